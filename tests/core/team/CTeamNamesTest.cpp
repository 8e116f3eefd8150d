/*
 * Checks the texts a club is shown with: names, links, standing lines, logo file names and
 * abbreviations. The fixture gives the club known names, its league an abbreviation and a points
 * rule, and puts a settings object of its own behind the global g_pSettings, which decides whether
 * styled links use team colours. The tests change fields directly and ask again, so each text has
 * to follow the club's present state. Cases in a table run on one world, and for the abbreviations
 * their order is part of what is tested.
 */
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/RecordLists.h"
#include "support/ClubTest.h"

namespace
{
class CTeamNames : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->SetPointsWin(2);
        m_pRules->SetPointsLossOvertime(1);
        m_pLeague->SetAbbreviation(QStringLiteral("NHL"));
        m_pTeam->m_sName = QStringLiteral("Boston");
        m_pTeam->m_sNickname = QStringLiteral("Bears");
        // The former pointer is kept for TearDown. m_Settings dies with the fixture, so a global
        // still pointing at it would dangle in the next test.
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
    }
    void TearDown() override
    {
        // The global goes back before the base class tears down, so nothing done there works with
        // this fixture's settings.
        g_pSettings = m_pSavedSettings;
        ClubTest::TearDown();
    }
    // Adds a further club without naming a league. It stays in the world until the test ends, so
    // an abbreviation it takes is no longer free for the clubs added after it.
    CTeam* Club(const QString& name, const QString& nickname)
    {
        CTeam* club = m_World.AddTeam();
        club->m_sName = name;
        club->m_sNickname = nickname;
        return club;
    }
    CRules* m_pRules = nullptr;
    CSettings m_Settings;
    CSettings* m_pSavedSettings = nullptr;
};

TEST_F(CTeamNames, FullAndDisplayNames)
{
    EXPECT_EQ(m_pTeam->GetFullName(), QStringLiteral("Boston Bears"));
    m_pTeam->m_bNicknameFirst = true;
    EXPECT_EQ(m_pTeam->GetFullName(), QStringLiteral("Bears Boston"));

    // A past season speaks with that season's names, in today's order.
    CTeamHistoryEntry& past = ArchiveSeason(m_pTeam, m_pLeague->GetId(), 2009);
    past.m_sName = QStringLiteral("Hartford");
    past.m_sNickname = QStringLiteral("Whalers");
    EXPECT_EQ(m_pTeam->GetFullName(2009), QStringLiteral("Whalers Hartford"));
    EXPECT_EQ(m_pTeam->GetFullName(2010), QStringLiteral("Bears Boston")) << "no entry: today's names";

    // The nickname-first order is still on here; an empty nickname must not leave a blank in front
    // of the name.
    m_pTeam->m_sNickname.clear();
    EXPECT_EQ(m_pTeam->GetFullName(), QStringLiteral("Boston"));

    m_pTeam->m_sNickname = QStringLiteral("Bears");
    // With this flag the nickname replaces the name in GetDisplayName(false) and in
    // GetNameWithLeague, while GetDisplayName(true) still gives the name.
    m_pTeam->m_bAlwaysNickname = true;
    EXPECT_EQ(m_pTeam->GetDisplayName(false), QStringLiteral("Bears"));
    EXPECT_EQ(m_pTeam->GetDisplayName(true), QStringLiteral("Boston"));
    EXPECT_EQ(m_pTeam->GetNameWithLeague(), QStringLiteral("Bears (NHL)"));
    m_pTeam->m_bAlwaysNickname = false;
    EXPECT_EQ(m_pTeam->GetNameWithLeague(), QStringLiteral("Boston (NHL)"));
    // A club without a league gets its bare name, with no empty brackets behind it.
    m_pTeam->m_iLeagueId = -1;
    EXPECT_EQ(m_pTeam->GetNameWithLeague(), QStringLiteral("Boston"));
}

TEST_F(CTeamNames, LinkLabelsAndColours)
{
    m_pTeam->m_cPrimary = QColor(0x00, 0x00, 0x80); // navy
    m_pTeam->m_cText = QColor(0xFF, 0xFF, 0xFF);
    // A plain link has a fixed colour. A styled one puts the label in capitals and is black, or
    // takes m_cPrimary when the settings ask for team colours: 0x00, 0x00, 0x80 becomes #000080.
    struct Case
    {
        const char* name;
        bool withNickname, shortName, styled, nicknameFirst, teamColors;
        const char* colour;
        const char* label;
    } const cases[] = {
        {"name and nickname", true, false, false, false, false, "#8fd3ff", "Boston Bears"},
        {"name only", false, false, false, false, false, "#8fd3ff", "Boston"},
        {"short", false, true, false, false, false, "#8fd3ff", "Bears"},
        {"nickname first", true, false, false, true, false, "#8fd3ff", "Bears Boston"},
        {"nickname first without it", false, false, false, true, false, "#8fd3ff", "Boston"},
        {"styled, no team colours", true, false, true, false, false, "#000000", "BOSTON BEARS"},
        {"styled in team colours", true, false, true, false, true, "#000080", "BOSTON BEARS"},
    };
    for (const Case& c : cases)
    {
        // Both switches are set anew for each case, so no case depends on the one before it.
        m_pTeam->m_bNicknameFirst = c.nicknameFirst;
        m_Settings.m_bTeamColors = c.teamColors;
        EXPECT_EQ(m_pTeam->GetLink(c.withNickname, c.shortName, c.styled),
                  QStringLiteral("<a href=team#%1 style=\"color: %2;text-decoration:none\">%3</a>")
                      .arg(m_pTeam->m_iId)
                      .arg(QLatin1String(c.colour), QLatin1String(c.label)))
            << c.name;
    }

    m_pTeam->m_bNicknameFirst = false;
    // The short form normally shows the nickname alone; without one it falls back to the name, so
    // the link never has an empty label.
    m_pTeam->m_sNickname.clear();
    EXPECT_TRUE(m_pTeam->GetLink(false, true, false).endsWith(QStringLiteral(">Boston</a>")))
        << "a short link without a nickname shows the name";
}

TEST_F(CTeamNames, NamesInLinksAreEscaped)
{
    // The two names together hold the characters &, <, > and the double quote, which would break
    // the markup if they went into the link as they are.
    m_pTeam->m_sName = QStringLiteral("Cats & <Dogs>");
    m_pTeam->m_sNickname = QStringLiteral("\"Q\"");
    EXPECT_TRUE(m_pTeam->GetLink(true, false, false)
                    .endsWith(QStringLiteral(">Cats &amp; &lt;Dogs&gt; &quot;Q&quot;</a>")));
    EXPECT_EQ(
        m_pTeam->GetTeamInfoLink(-1),
        QStringLiteral("<a href=team_info#%1 style=\"color: #FFFFFF;font-family: Rimeholt Headline; "
                       "font-size: 38px;text-decoration:none\">Cats &amp; &lt;Dogs&gt; &quot;Q&quot;</a>")
            .arg(m_pTeam->m_iId));
    // The league's abbreviation ends up inside the link as well, so it needs the same escaping as
    // the club's names.
    m_pLeague->SetAbbreviation(QStringLiteral("A&B"));
    EXPECT_TRUE(m_pTeam->GetStandingsLink(false).contains(QStringLiteral("Points, A&amp;B</a>")));
}

TEST_F(CTeamNames, StandingTexts)
{
    // A point for the overtime and the shootout loser alike, as in today's leagues.
    m_pRules->SetPointsLossPenalties(1);
    CStandingRecord& r = m_pTeam->m_currentSeason;
    // The expected 4-2-2 adds up as 3 + 1 wins, 2 regulation losses, and 1 + 1 losses in overtime
    // and shootout, which earn a point each under these rules and so go into the third figure.
    r.m_iRegulationWins = 3;
    r.m_iOvertimeWins = 1;
    r.m_iRegulationLosses = 2;
    r.m_iOvertimeLosses = 1;
    r.m_iShootoutLosses = 1;
    struct Case
    {
        // The text shows the stored points and doesn't work them out: this record would be worth 4
        // * 2 + 2 = 10, yet the cases expect 0, 1 and 2. The singular is used for exactly 1.
        uint16_t points;
        const char* full;
        const char* shortText;
    } const cases[] = {
        {0, "4-2-2, 0 Points, NHL", "4-2-2, 0 Pts"},
        {1, "4-2-2, 1 Point, NHL", "4-2-2, 1 Pt"},
        {2, "4-2-2, 2 Points, NHL", "4-2-2, 2 Pts"},
    };
    for (const Case& c : cases)
    {
        r.m_iPoints = c.points;
        EXPECT_EQ(m_pTeam->GetStandingText(), QLatin1String(c.full)) << c.points;
        EXPECT_EQ(m_pTeam->GetShortStandingText(), QLatin1String(c.shortText)) << c.points;
    }
    // The loop has left the points at 2, and both link texts below rely on that.
    EXPECT_EQ(
        m_pTeam->GetStandingsLink(true),
        QStringLiteral("<a href=league_standings#%1 style=\"color: #FFFFFF;font-family: Rimeholt Headline; "
                       "font-size: 16px;text-decoration:none\">4-2-2, 2 Points, NHL</a>")
            .arg(m_pLeague->GetId()));
    EXPECT_EQ(m_pTeam->GetStandingsLink(false),
              QStringLiteral("<a href=league_standings#%1 style=\"color: #FFFFFF;text-decoration:none\">"
                             "4-2-2, 2 Points, NHL</a>")
                  .arg(m_pLeague->GetId()));
    m_pTeam->m_iLeagueId = -1;
    EXPECT_TRUE(m_pTeam->GetStandingText().isEmpty()) << "a club without a league has no standing";
}

TEST_F(CTeamNames, AnOvertimeLossWithoutAPointIsALossInTheStandingText)
{
    // Overtime that may end in a draw, a point for a draw and for a shootout loss, none for
    // an overtime loss: the record's third figure holds the draws alone.
    m_pRules->SetPointsLossOvertime(0);
    m_pRules->SetPointsLossPenalties(1);
    m_pRules->SetPointsDraw(1);
    CStandingRecord& r = m_pTeam->m_currentSeason;
    // The 15 regulation losses and the pointless overtime loss make 16, and the 4 ties stand alone
    // in third place. The points agree with the rules: 10 * 2 + 4 * 1 = 24.
    r.m_iRegulationWins = 10;
    r.m_iRegulationLosses = 15;
    r.m_iOvertimeLosses = 1;
    r.m_iTies = 4;
    r.m_iPoints = 24;
    EXPECT_EQ(m_pTeam->GetStandingText(), QLatin1String("10-16-4, 24 Points, NHL"));
}

TEST_F(CTeamNames, LogoFileNamesStayInTheirFolder)
{
    // File names come out in lower case and without path separators: the slash turns into a
    // hyphen, the apostrophe is dropped, and a final dot goes. An older name is expected just for
    // the final dot; in the other cases it is empty, even where the name was changed.
    struct Case
    {
        const char* name;
        const char* nickname;
        const char* file;
        const char* older; // the name the file had before names were made safe
    } const cases[] = {
        {"Boston", "Bears", "boston bears.png", ""},     {"A/B", "Club's", "a-b clubs.png", ""},
        {"Malmö", "Redhawks", "malmö redhawks.png", ""}, {"What?", "Who:", "what_ who_.png", ""},
        {"..\\..\\evil", "", "_._evil.png", ""},         {"The Club.", "", "the club.png", "the club."},
    };
    for (const Case& c : cases)
    {
        // The names are read as UTF-8 because of the ö in Malmö; read as Latin-1 it would turn
        // into two characters.
        m_pTeam->m_sName = QString::fromUtf8(c.name);
        m_pTeam->m_sNickname = QString::fromUtf8(c.nickname);
        EXPECT_EQ(m_pTeam->GetLogoFileName(true), QString::fromUtf8(c.file)) << c.name;
        EXPECT_EQ(m_pTeam->GetLogoFileName(false) + QStringLiteral(".png"), m_pTeam->GetLogoFileName(true));
        const QString older = m_pTeam->GetOlderLogoFileName(false);
        EXPECT_EQ(older, QString::fromUtf8(c.older)) << c.name;
    }
}

TEST_F(CTeamNames, AbbreviationsAreUniqueAndTakenInOrder)
{
    m_pTeam->m_sName = QStringLiteral("Oakridge");
    m_pTeam->m_sNickname = QStringLiteral("Hawks");
    // One call fills the abbreviation, its key and the season's abbreviation with the same text.
    m_pTeam->GenerateAbbreviation();
    EXPECT_EQ(m_pTeam->m_sAbbreviation, QStringLiteral("OAK"));
    EXPECT_EQ(m_pTeam->m_sAbbreviationKey, QStringLiteral("OAK"));
    EXPECT_EQ(m_pTeam->m_sSeasonAbbreviation, QStringLiteral("OAK"));

    // The rows build on each other, since each club keeps what it took. The name patterns use
    // letters 1-2-3, then 1-2-4, then 1-3-4: Oakmore finds OAK and OAM taken and gets OKM. For St
    // Paul the first pattern holds the blank, and letters 1-2-4 give STP.
    struct Case
    {
        const char* name;
        const char* nickname;
        const char* abbreviation;
    } const cases[] = {
        {"Oakmont", "Owls", "OAM"},   // OAK is taken
        {"Oakmore", "Owls", "OKM"},   // then OAM
        {"Oakmire", "Otters", "OTT"}, // the three name patterns are gone: the nickname's
        {"Oakmere", "Otters", "OAO"}, // then name and the nickname's first letter
        {"St Paul", "Saints", "STP"}, // the candidate with the blank is passed over
        {"Ox", "", "OX1"},            // too short for the letter patterns
        {"Ox", "", "OX2"},            // the next digit
        {"Key", "", "KEY"},
    };
    for (const Case& c : cases)
    {
        CTeam* club = Club(QLatin1String(c.name), QLatin1String(c.nickname));
        club->GenerateAbbreviation();
        EXPECT_EQ(club->m_sAbbreviation, QLatin1String(c.abbreviation)) << c.name << " " << c.nickname;
    }

    // A candidate that another club keeps as its key is taken too.
    m_World.AddTeam()->m_sAbbreviationKey = QStringLiteral("ICE");
    // The other club has ICE as its key alone, which is enough to block it. A name of three
    // letters has no fourth for the next patterns, so its first two letters and a digit follow.
    CTeam* ice = Club(QStringLiteral("Ice"), QString());
    ice->GenerateAbbreviation();
    EXPECT_EQ(ice->m_sAbbreviation, QStringLiteral("IC1"));

    // Without a free candidate the club keeps what it had.
    CTeam* dots = Club(QStringLiteral("..."), QStringLiteral("--"));
    // Neither name offers a letter to build from. The old value is set first so that an
    // overwritten or emptied abbreviation would show up.
    dots->m_sAbbreviation = QStringLiteral("OLD");
    dots->GenerateAbbreviation();
    EXPECT_EQ(dots->m_sAbbreviation, QStringLiteral("OLD"));
    CTeam* empty = Club(QString(), QString());
    empty->GenerateAbbreviation();
    EXPECT_TRUE(empty->m_sAbbreviation.isEmpty()) << "an empty candidate is never taken";
}
} // namespace
