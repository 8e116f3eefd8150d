// The major league's schedules of the shipped world: the first season the
// sets carry and the second one the turn of the season makes with the
// league's own call. Each club plays its division rivals six times, the rest
// of its conference four times and the other conference once or twice, half
// of its games at home, and its first weeks go round its opponents instead
// of meeting a few of them again and again.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/ShippedSeasonFixture.h"

#include <QHash>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class ShippedSchedule : public ShippedSeasonFixture
{
};

// One club's season as the schedule dates it.
struct ClubSeason
{
    int games = 0;
    int home = 0;
    int division = 0;
    int conference = 0; // the conference's other divisions
    QVector<int> opponents; // in date order
    QHash<int, QVector<QDate>> meetings;
};

QHash<int, ClubSeason> ReadSchedule(const CLeague& league)
{
    QHash<int, ClubSeason> seasons;
    QVector<CGame> games = league.m_vSchedule;
    std::stable_sort(games.begin(), games.end(),
                     [](const CGame& a, const CGame& b) { return a.m_dDate < b.m_dDate; });
    for (const CGame& game : games)
    {
        const CTeam* home = DATABASE::GetTeam(game.m_iHomeTeam);
        const CTeam* away = DATABASE::GetTeam(game.m_iAwayTeam);
        if (!home || !away)
            continue;
        for (const CTeam* club : {home, away})
        {
            const CTeam* other = club == home ? away : home;
            ClubSeason& season = seasons[club->m_iId];
            ++season.games;
            season.home += club == home;
            if (club->m_iDivisionId == other->m_iDivisionId)
                ++season.division;
            else if (club->m_iConferenceId == other->m_iConferenceId)
                ++season.conference;
            season.opponents.append(other->m_iId);
            season.meetings[other->m_iId].append(game.m_dDate);
        }
    }
    return seasons;
}

// Every club's share of the league's 82 games and their spacing.
void ExpectBalancedAndSpaced(const CLeague& major)
{
    const CRules* rules = DATABASE::GetLeagueRules(&major);
    ASSERT_NE(rules, nullptr);
    const int games = rules->GetRegularSeasonGames();
    ASSERT_EQ(games, 82);
    const QHash<int, ClubSeason> seasons = ReadSchedule(major);
    ASSERT_EQ(seasons.size(), 30);
    for (auto it = seasons.cbegin(); it != seasons.cend(); ++it)
    {
        const CTeam* club = DATABASE::GetTeam(it.key());
        ASSERT_NE(club, nullptr);
        SCOPED_TRACE(club->GetFullName().toStdString());
        const ClubSeason& season = it.value();
        EXPECT_EQ(season.games, games);
        EXPECT_EQ(season.home, games / 2);
        // Before, the league kept no division or conference share and every
        // game went to the other conference.
        EXPECT_EQ(season.division, 24) << "six against each of four division rivals";
        EXPECT_EQ(season.conference, 40) << "four against each of the conference's other ten";
        // The first twenty games go round at least a dozen opponents and meet
        // none of them more than twice.
        QHash<int, int> early;
        for (int g = 0; g < 20 && g < season.opponents.size(); ++g)
            ++early[season.opponents.at(g)];
        EXPECT_GE(early.size(), 12);
        for (auto e = early.cbegin(); e != early.cend(); ++e)
            EXPECT_LE(e.value(), 2) << "opponent " << e.key();
        // Two clubs that meet again wait at least a week.
        for (auto m = season.meetings.cbegin(); m != season.meetings.cend(); ++m)
            for (int k = 1; k < m.value().size(); ++k)
                EXPECT_GE(m.value().at(k - 1).daysTo(m.value().at(k)), 7)
                    << "opponent " << m.key() << " on " << m.value().at(k).toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ShippedSchedule, TheFirstSeasonOfTheOpeningSetIsBalancedAndSpaced)
{
    ASSERT_NO_FATAL_FAILURE(StartSet(QStringLiteral("OpeningDay.quick"), QStringLiteral("Schedule")));
    const CLeague* major = DATABASE::GetLeague(0);
    ASSERT_NE(major, nullptr);
    ExpectBalancedAndSpaced(*major);
}

TEST_F(ShippedSchedule, TheSecondSeasonIsBalancedAndSpaced)
{
    ASSERT_NO_FATAL_FAILURE(StartSet(QStringLiteral("Majors.quick"), QStringLiteral("Schedule")));
    CLeague* major = DATABASE::GetLeague(0);
    ASSERT_NE(major, nullptr);
    // The league's own call at the turn of the season.
    ASSERT_TRUE(major->BuildSchedule(false, false));
    ExpectBalancedAndSpaced(*major);
}
} // namespace
