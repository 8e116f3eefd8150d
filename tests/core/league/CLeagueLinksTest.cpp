/*
 * Checks the HTML links a league builds for games and for itself, and the head-to-head texts of
 * two clubs. The fixture sets up three clubs and an empty schedule; tests append games and compare
 * the whole string, markup included. Link texts are HTML-escaped, whereas the head-to-head records
 * are plain text. The link colour depends on the global settings, so the fixture puts its own
 * object in their place and restores the old pointer at the end.
 */
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/league/CGameEvent.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// A league of three clubs; the active manager runs the first.
class CLeagueLinks : public ::testing::Test
{
protected:
    // The global settings pointer is saved before it is redirected to m_Settings, which dies with
    // the fixture; TearDown has to put the old one back or later tests would read a destroyed
    // object. The league starts with no games, so the indices AddGame returns count from 0.
    void SetUp() override
    {
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pLeague = m_World.AddLeague(0);
        m_pLeague->m_sName = QStringLiteral("Northern League");
        m_pLeague->m_sAbbreviation = QStringLiteral("NL");
        m_pOwn = AddClub("Harbour Hawks", "HAR");
        // The ampersand and angle brackets are there on purpose: they show whether a name was
        // escaped on its way into a link.
        m_pRival = AddClub("Ridge & Rock <Rovers>", "R&R");
        m_pThird = AddClub("Valley Vipers", "VAL");
        m_World.AddActiveManager(m_pOwn);
    }
    void TearDown() override { g_pSettings = m_pSavedSettings; }

    CTeam* AddClub(const char* name, const char* abbreviation)
    {
        CTeam* t = m_World.AddTeam(m_pLeague);
        t->m_sName = QString::fromUtf8(name);
        t->m_sAbbreviation = QString::fromUtf8(abbreviation);
        return t;
    }
    // A game of the league's schedule; played when goals are given.
    int AddGame(const CTeam* home, const CTeam* away, int homeGoals = -1, int awayGoals = -1,
                std::initializer_list<int> eventPeriods = {})
    {
        CGame g;
        g.m_iHomeTeam = home->m_iId;
        g.m_iAwayTeam = away->m_iId;
        if (homeGoals >= 0)
        {
            g.m_bPlayed = true;
            g.m_iHomeGoals = static_cast<uint16_t>(homeGoals);
            g.m_iAwayGoals = static_cast<uint16_t>(awayGoals);
        }
        for (int period : eventPeriods)
        {
            CGameEvent e;
            e.m_iPeriod = static_cast<uint16_t>(period);
            g.m_vEvents.append(e);
        }
        m_pLeague->m_vSchedule.append(g);
        return m_pLeague->m_vSchedule.size() - 1;
    }

    TestWorld m_World;
    CSettings m_Settings;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pOwn = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pThird = nullptr;

private:
    CSettings* m_pSavedSettings = nullptr;
};

QString Link(const QString& target, const QString& text)
{
    // The two-argument form of arg fills both places in one pass, so a percent sign and digit
    // inside the target would not be taken for a place to fill.
    return QStringLiteral("<a href=%1 style=\"color: #FFFFFF;text-decoration:none\">%2</a>")
        .arg(target, text);
}

TEST_F(CLeagueLinks, APlayedGameLinksToItsReportWithTheWinnersGoalsFirst)
{
    // The text takes the club's view, but the score puts the higher number first whoever won: a
    // 2-4 defeat at home reads "LOST VS ..., 4-2", and a 1-5 win away "WON AT ..., 5-1".
    struct Case
    {
        const char* name;
        bool ownAtHome;
        int homeGoals, awayGoals;
        const char* text;
    } const cases[] = {
        {"won at home", true, 4, 2, "WON VS R&amp;R, 4-2"},
        {"lost at home", true, 2, 4, "LOST VS R&amp;R, 4-2"},
        {"drawn at home", true, 3, 3, "DRAWN VS R&amp;R, 3-3"},
        {"won away", false, 1, 5, "WON AT R&amp;R, 5-1"},
        {"lost away", false, 6, 0, "LOST AT R&amp;R, 6-0"},
        {"drawn away", false, 2, 2, "DRAWN AT R&amp;R, 2-2"},
    };
    for (const Case& c : cases)
    {
        const int game = c.ownAtHome ? AddGame(m_pOwn, m_pRival, c.homeGoals, c.awayGoals)
                                     : AddGame(m_pRival, m_pOwn, c.homeGoals, c.awayGoals);
        EXPECT_EQ(m_pLeague->GetGameResultLink(game, nullptr, m_pOwn),
                  Link(QStringLiteral("game_result#%1").arg(game), QLatin1String(c.text)))
            << c.name;
    }
}

TEST_F(CLeagueLinks, AGameStillToPlayLinksToTheLineupWithTheOpponent)
{
    // The nickname alone changes nothing; it replaces the name only once m_bAlwaysNickname is set.
    // An unplayed game shows the full name where a played one shows the abbreviation. The name is
    // put in capitals before it is escaped, since the entities &amp; and &lt; have to stay in
    // small letters.
    m_pRival->m_sNickname = QStringLiteral("Rovers");
    const int home = AddGame(m_pOwn, m_pRival);
    const int away = AddGame(m_pRival, m_pOwn);
    EXPECT_EQ(m_pLeague->GetGameResultLink(home, nullptr, m_pOwn),
              Link(QStringLiteral("page#5"), QStringLiteral("VS RIDGE &amp; ROCK &lt;ROVERS&gt;")));
    m_pRival->m_bAlwaysNickname = true;
    EXPECT_EQ(m_pLeague->GetGameResultLink(away, nullptr, m_pOwn),
              Link(QStringLiteral("page#5"), QStringLiteral("AT ROVERS")));
}

TEST_F(CLeagueLinks, ACompetitionGameCarriesTheGameAndTheCompetition)
{
    // The tournament gets 4 games, so index 3 is its last. The target must name both the game's
    // index and the tournament's id (3 and 7), because the index alone would point into the
    // league's own schedule.
    CTournament* cup = m_World.AddTournament(4);
    cup->m_iId = 7;
    CGame& g = cup->m_vGames[3];
    g.m_iHomeTeam = m_pThird->m_iId;
    g.m_iAwayTeam = m_pOwn->m_iId;
    g.m_bPlayed = true;
    g.m_iHomeGoals = 1;
    g.m_iAwayGoals = 2;
    EXPECT_EQ(m_pLeague->GetGameResultLink(3, cup, m_pOwn),
              Link(QStringLiteral("game_result_po#3#7"), QStringLiteral("WON AT VAL, 2-1")));
}

TEST_F(CLeagueLinks, LeagueLinkLooks)
{
    // Phase 1 makes the short text in the top bar carry "PLAYOFFS"; the long name and links
    // elsewhere stay without it.
    m_pLeague->m_iSeasonPhase = 1;
    m_pOwn->m_cPrimary = QColor(0x00, 0x00, 0x80); // navy on white
    m_pOwn->m_cText = QColor(0xFF, 0xFF, 0xFF);
    const QString id = QString::number(m_pLeague->GetId());
    // Outside the top bar the link is blue whatever the club and the setting say. In the top bar
    // it takes the club's primary colour only if team colours are on and a club is given;
    // otherwise it is black.
    struct Case
    {
        const char* name;
        bool shortText, upperArea, teamColours;
        const CTeam* team;
        const char* colour;
        const char* text;
    } const cases[] = {
        {"the name in link blue", false, false, false, nullptr, "#8fd3ff", "Northern League"},
        {"the abbreviation", true, false, true, m_pOwn, "#8fd3ff", "NL"},
        {"the top bar without team colours", true, true, false, m_pOwn, "#000000", "NL PLAYOFFS"},
        {"the top bar in the club's colour", true, true, true, m_pOwn, "#000080", "NL PLAYOFFS"},
        {"the top bar without a club", true, true, true, nullptr, "#000000", "NL PLAYOFFS"},
        {"the top bar with the long name", false, true, true, m_pOwn, "#000080", "Northern League"},
    };
    for (const Case& c : cases)
    {
        m_Settings.m_bTeamColors = c.teamColours;
        EXPECT_EQ(m_pLeague->GetLink(c.shortText, c.upperArea, c.team),
                  QStringLiteral("<a href=league#%1 style=\"color: %2;text-decoration:none\">%3</a>")
                      .arg(id, QLatin1String(c.colour), QLatin1String(c.text)))
            << c.name;
    }
    m_pLeague->m_sName = QStringLiteral("A < B");
    EXPECT_EQ(m_pLeague->GetHeadlineLink(),
              QStringLiteral("<a href=league#%1 style=\"color: #FFFFFF;font-family: Rimeholt Headline; "
                             "font-size: 38px;text-decoration:none\">A &lt; B</a>")
                  .arg(id));
}

TEST_F(CLeagueLinks, HeadToHeadRecords)
{
    // The same two strings are passed again after the games are added, so the call has to replace
    // their content and not append to it.
    QString own, rival;
    m_pLeague->GetHeadToHeadTexts(m_pOwn->m_iId, m_pRival->m_iId, own, rival);
    EXPECT_EQ(own, QStringLiteral("0-0-0 vs. R&R"));
    EXPECT_EQ(rival, QStringLiteral("0-0-0 vs. HAR"));

    AddGame(m_pOwn, m_pRival, 3, 1, {1, 3}); // own regulation win
    AddGame(m_pRival, m_pOwn, 2, 3, {2, 4}); // own overtime win
    AddGame(m_pRival, m_pOwn, 3, 2, {1, 5}); // rival win decided in the shootout alone
    AddGame(m_pOwn, m_pRival, 0, 2, {3});    // rival regulation win
    AddGame(m_pOwn, m_pRival, 1, 0, {});     // own regulation win without events
    AddGame(m_pOwn, m_pRival, 2, 2, {4});    // tie after overtime
    AddGame(m_pOwn, m_pRival);               // not played yet
    AddGame(m_pOwn, m_pThird, 9, 0, {3});    // another opponent
    // Six games count. The club's three wins are 3-1, 3-2 and 1-0, its regulation loss is 0-2, and
    // the 2-3 shootout loss and the 2-2 tie share the last number: 3-1-2. For the rival the
    // overtime loss and the tie give the last 2. An event in a period after the third marks extra
    // time, so the 1-0 game without events counts as regulation.
    m_pLeague->GetHeadToHeadTexts(m_pOwn->m_iId, m_pRival->m_iId, own, rival);
    // Wins, regulation losses, extra-time losses plus ties.
    EXPECT_EQ(own, QStringLiteral("3-1-2 vs. R&R"));
    EXPECT_EQ(rival, QStringLiteral("2-2-2 vs. HAR"));
}
// A link the caller keeps is his own: later links of other leagues leave it as it was.
TEST_F(CLeagueLinks, AKeptLinkOutlastsTheNextOnes)
{
    CLeague* other = m_World.AddLeague(0);
    other->m_sName = QStringLiteral("Southern League");
    // Bound by reference on purpose: a link returned by value lives on in the reference, while a
    // reference to a shared buffer would show the other league's text after the loop.
    const QString& kept = m_pLeague->GetLink(false, false, nullptr);
    const QString& headline = m_pLeague->GetHeadlineLink();
    for (int i = 0; i < 4; ++i)
    {
        other->GetLink(false, false, nullptr);
        other->GetHeadlineLink();
    }
    EXPECT_TRUE(kept.contains(QStringLiteral("Northern League"))) << kept.toStdString();
    EXPECT_TRUE(headline.contains(QStringLiteral("Northern League"))) << headline.toStdString();
}

} // namespace

// The caller names the club whose side the result is told from: the same game
// reads as a loss away for the visitors' club, whoever sits at the keys.
TEST_F(CLeagueLinks, AResultIsToldFromTheSideOfTheClubShown)
{
    // The active manager runs the home club, yet asking for the visitors must still give "LOST
    // AT". Only the club passed in decides the side.
    const int game = AddGame(m_pOwn, m_pRival, 4, 2);
    EXPECT_EQ(m_pLeague->GetGameResultLink(game, nullptr, m_pRival),
              Link(QStringLiteral("game_result#%1").arg(game), QStringLiteral("LOST AT HAR, 4-2")));
    EXPECT_EQ(m_pLeague->GetGameResultLink(game, nullptr, nullptr),
              Link(QStringLiteral("game_result#%1").arg(game), QStringLiteral("WON VS R&amp;R, 4-2")))
        << "without a club it is told from the home side";
}
