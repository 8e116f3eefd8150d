/*
 * Builds the strip of days for the acting manager's club and reads back the heading and the game
 * text of each day. The fixture puts its own window width, settings and date in place, because the
 * strip takes its number of days, its language and its dates from them. The width has to be set
 * before a strip is built, and games have to be in the league's schedule or a cup's list before
 * setDaysLabel fills in the days.
 */
#include "ui/screens/ShellState.h"
#include "ui/widgets/Calendar.h"
#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/widgets/CalendarDay.h"
#include "ui/widgets/StandartLabelClickCalendar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{
// The expected headings and games are counted from this day: the first day of the strip is the
// 19th and the third is the 21st.
const QDate kToday(2013, 11, 20);

// The active manager's club in a league of three, on a day in November.
class Calendar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_usSavedWidth = g_usWindowWidth;
        // This width gives three days, which is why the tests can read m_Days[0] to m_Days[2].
        g_usWindowWidth = 1280;
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pLeague = m_World.AddLeague(0);
        m_pOwn = AddClub("Harbour Hawks", "HAR");
        m_pRival = AddClub("Ridge Rovers", "RID");
        m_pThird = AddClub("Valley Vipers", "VAL");
        m_World.AddActiveManager(m_pOwn);
    }
    void TearDown() override
    {
        g_usWindowWidth = m_usSavedWidth;
        // m_Settings is destroyed with the fixture, so the global pointer must not be left on it.
        g_pSettings = m_pSavedSettings;
    }

    CTeam* AddClub(const char* name, const char* abbreviation)
    {
        CTeam* t = m_World.AddTeam(m_pLeague);
        t->m_sName = QString::fromUtf8(name);
        t->m_sAbbreviation = QString::fromUtf8(abbreviation);
        return t;
    }
    // Without scores the game stays unplayed and shows as a fixture. A played game needs both
    // scores: an away score left at -1 would turn into 65535 in the cast.
    static CGame MakeGame(const CTeam* home, const CTeam* away, const QDate& date, int homeGoals = -1,
                          int awayGoals = -1)
    {
        CGame g;
        g.m_iHomeTeam = home->m_iId;
        g.m_iAwayTeam = away->m_iId;
        g.m_dDate = date;
        if (homeGoals >= 0)
        {
            g.m_bPlayed = true;
            g.m_iHomeGoals = static_cast<uint16_t>(homeGoals);
            g.m_iAwayGoals = static_cast<uint16_t>(awayGoals);
        }
        return g;
    }
    // Returns the game's place in the schedule, which is also the number in its result link: the
    // first game added gives game_result#0.
    int AddLeagueGame(const CGame& g)
    {
        m_pLeague->m_vSchedule.append(g);
        return m_pLeague->m_vSchedule.size() - 1;
    }
    static QString SubText(const CalendarDay* day) { return day->m_pDisplaySub->text(); }

    uint16_t m_usSavedWidth = 0;
    CSettings* m_pSavedSettings = nullptr;
    CSettings m_Settings;
    TestWorld m_World;
    GameDate m_Date{kToday};
    CLeague* m_pLeague = nullptr;
    CTeam* m_pOwn = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pThird = nullptr;
};

TEST_F(Calendar, DaysFromTheWidth)
{
    struct Case
    {
        // The figures fit one day for each full 181 pixels beyond 662: 842 leaves 180 and gives
        // none, 843 leaves 181 and gives one, 1280 leaves 618 and gives three.
        int width, days;
    } const cases[] = {{800, 0}, {842, 0}, {843, 1}, {1024, 2}, {1280, 3}, {1920, 6}};
    for (const Case& c : cases)
    {
        // The leading :: picks the widget; inside these tests a plain Calendar would name the
        // fixture.
        EXPECT_EQ(::Calendar::DaysForScreenWidth(c.width), c.days) << c.width;
        g_usWindowWidth = static_cast<uint16_t>(c.width);
        ::Calendar strip;
        ASSERT_EQ(static_cast<int>(strip.m_Days.size()), c.days) << c.width;
        for (int i = 0; i < c.days; ++i)
            EXPECT_EQ(strip.m_Days[i]->geometry(), QRect(i * 181, 0, 181, 36)) << c.width << " day " << i;
        strip.setDaysLabel(); // an empty strip has nothing to date
    }
}

TEST_F(Calendar, HeadingsStartWithYesterday)
{
    ::Calendar strip;
    strip.setDaysLabel();
    ASSERT_EQ(strip.m_Days.size(), 3u);
    EXPECT_EQ(strip.m_Days[0]->m_pHeadline->text(), QStringLiteral("YESTERDAY"));
    EXPECT_EQ(strip.m_Days[1]->m_pHeadline->text(), QStringLiteral("TODAY"));
    EXPECT_EQ(strip.m_Days[2]->m_pHeadline->text(), QStringLiteral("NOVEMBER 21ST, 2013"));
    for (const CalendarDay* day : strip.m_Days)
        EXPECT_EQ(SubText(day), QStringLiteral("NO GAME"));
    // The parts the style sheet draws.
    const CalendarDay* day = strip.m_Days[0];
    EXPECT_EQ(day->m_pSeparator->objectName(), QStringLiteral("upper_area_seperator"));
    EXPECT_EQ(day->m_pHeadline->objectName(), QStringLiteral("upper_area_calendar_headline"));
    EXPECT_EQ(day->m_pDisplaySub->objectName(), QStringLiteral("upper_area_calendar_display_sub"));
}

// The day after tomorrow is headed in capitals, as YESTERDAY and TODAY are,
// in every language.
TEST_F(Calendar, ALaterDaysDateIsHeadedInCapitals)
{
    struct Case
    {
        int language;
        const char* headline;
    } const cases[] = {{0, "NOVEMBER 21ST, 2013"}, {1, "21. NOVEMBER 2013"}, {2, "21 NOVEMBRE 2013"}};
    for (const Case& c : cases)
    {
        // Set before the strip is built and dated, and with a new strip for each language, so no
        // heading is carried over from the last case.
        m_Settings.m_iLanguage = static_cast<uint16_t>(c.language);
        ::Calendar strip;
        strip.setDaysLabel();
        ASSERT_EQ(strip.m_Days.size(), 3u);
        EXPECT_EQ(strip.m_Days[2]->m_pHeadline->text(), QString::fromUtf8(c.headline)) << c.language;
    }
}

TEST_F(Calendar, ResultsAndFixturesOfTheManagersClub)
{
    const int played = AddLeagueGame(MakeGame(m_pOwn, m_pRival, kToday.addDays(-1), 4, 2));
    AddLeagueGame(MakeGame(m_pRival, m_pThird, kToday, 1, 0)); // not the club's game
    AddLeagueGame(MakeGame(m_pRival, m_pOwn, kToday.addDays(1)));
    ::Calendar strip;
    strip.setDaysLabel();
    EXPECT_EQ(SubText(strip.m_Days[0]), m_pLeague->GetGameResultLink(played, nullptr, m_pOwn));
    // The blank after the number stops a match on a longer number that begins with the same
    // digits.
    EXPECT_TRUE(SubText(strip.m_Days[0]).contains(QStringLiteral("game_result#%1 ").arg(played)));
    // The result is told from the club's side and names the opponent by its abbreviation. The
    // fixture below uses the full name instead, with AT because the club plays away.
    EXPECT_TRUE(SubText(strip.m_Days[0]).contains(QStringLiteral("WON VS RID, 4-2")));
    EXPECT_EQ(SubText(strip.m_Days[1]), QStringLiteral("NO GAME"));
    EXPECT_TRUE(SubText(strip.m_Days[2]).contains(QStringLiteral("page#5 ")));
    EXPECT_TRUE(SubText(strip.m_Days[2]).contains(QStringLiteral(">AT RIDGE ROVERS<")));
}

TEST_F(Calendar, CompetitionGamesOfTheClubsLeagueOnly)
{
    CLeague* otherLeague = m_World.AddLeague(0);
    CTournament* otherCup = m_World.AddTournament(0);
    otherCup->m_iLeagueId = otherLeague->m_iId;
    // The club does play in this game, so only the cup's league can keep it off yesterday.
    otherCup->m_vGames.append(MakeGame(m_pOwn, m_pThird, kToday.addDays(-1), 9, 9));
    CTournament* cup = m_World.AddTournament(0);
    cup->m_iLeagueId = m_pLeague->m_iId;
    // This game of two other clubs comes first in the list on the same day; the strip has to pass
    // over it to find the club's own game.
    cup->m_vGames.append(MakeGame(m_pRival, m_pThird, kToday));
    cup->m_vGames.append(MakeGame(m_pThird, m_pOwn, kToday));
    cup->m_vGames.append(MakeGame(m_pOwn, m_pThird, kToday.addDays(1)));
    // A league game on the same day as a cup game wins.
    AddLeagueGame(MakeGame(m_pOwn, m_pRival, kToday.addDays(1)));

    ::Calendar strip;
    strip.setDaysLabel();
    EXPECT_EQ(SubText(strip.m_Days[0]), QStringLiteral("NO GAME")) << "another league's cup";
    EXPECT_TRUE(SubText(strip.m_Days[1]).contains(QStringLiteral(">AT VALLEY VIPERS<")));
    EXPECT_TRUE(SubText(strip.m_Days[2]).contains(QStringLiteral(">VS RIDGE ROVERS<")));
}

TEST_F(Calendar, WithoutAClubNoDayHasAGame)
{
    AddLeagueGame(MakeGame(m_pOwn, m_pRival, kToday, 1, 0));
    m_pOwn->m_iLeagueId = m_pLeague->m_iId;
    // The club has a game today, so NO GAME on every day comes from there being no acting manager.
    SetActingManager(kNoManager);
    ::Calendar strip;
    strip.setDaysLabel();
    for (const CalendarDay* day : strip.m_Days)
        EXPECT_EQ(SubText(day), QStringLiteral("NO GAME"));
}

TEST_F(Calendar, AClickedLinkLeavesTheStrip)
{
    ::Calendar strip;
    QSignalSpy links(&strip, &::Calendar::openLabelLink);
    // Emitting the label's signal takes the place of a real click. The flag checked at the end is
    // what lets a QLabel react to the mouse on a link.
    emit strip.m_Days[2]->m_pDisplaySub->linkActivated(QStringLiteral("page#5"));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("page#5"));
    EXPECT_TRUE(strip.m_Days[0]->m_pDisplaySub->textInteractionFlags() & Qt::LinksAccessibleByMouse);
}
} // namespace
