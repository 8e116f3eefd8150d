/*
 * Checks the parts of CScoutReport that work without a full scouting pass: finding or creating a
 * player's report for a club, setting the seen values from given amounts of scouting, and the line
 * that tells when and by whom the report was last updated. Each test builds its own world, so none
 * depends on what another leaves behind.
 */
#include "core/people/CScoutReport.h"
#include "core/helper/CHelper.h"
#include "tests/core/development/ScoutingTestSupport.h"

TEST(CScoutReport, FindOrCreate)
{
    DevelopmentWorld w;
    CPlayer* p = w.AddPlayer(CPlayer::PosCentre, 25);
    CTeam* other = w.m_World.AddTeam(w.m_pLeague);
    bool created = false;
    CScoutReport* first = CScoutReport::FindOrCreate(*p, *other, &created);
    EXPECT_TRUE(created);
    CScoutReport* ours = CScoutReport::FindOrCreate(*p, *w.m_pTeam, &created);
    EXPECT_TRUE(created);
    // The other club's report came first and holds index 0: the index counts within the player's
    // list, across clubs.
    EXPECT_EQ(ours->m_iReportIndex, 1);
    EXPECT_EQ(ours->m_iTeamId, w.m_pTeam->m_iId);
    EXPECT_EQ(CScoutReport::FindOrCreate(*p, *w.m_pTeam, &created), ours);
    EXPECT_FALSE(created);
    EXPECT_EQ(first->m_iReportIndex, 0);
    EXPECT_EQ(p->m_lScoutReports.size(), 2);

    // Two reports of one club (only a damaged file makes that): the club's own
    // lookup finds the first, the creators keep the last.
    auto* twin = new CScoutReport();
    twin->m_iTeamId = w.m_pTeam->m_iId;
    // Appending puts the twin behind ours, which makes it the last one for this club.
    p->m_lScoutReports.append(twin);
    EXPECT_EQ(w.m_pTeam->GetScoutReport(p), ours);
    EXPECT_EQ(CScoutReport::FindOrCreate(*p, *w.m_pTeam), twin);
}

TEST(CScoutReport, QuickUpdate)
{
    DevelopmentWorld w;
    CLeague* otherLeague = w.m_World.AddLeague();
    CTeam* otherClub = w.m_World.AddTeam(otherLeague);
    // Our league's strengths at 50: a league term of 0.8.
    for (uint16_t& gap : w.m_pLeague->m_aiLevelGaps)
        gap = 50;
    // An error of 20 with scouting 50 leaves 10 %: the potential moves from 8 to 8.8, and the
    // ability, with half of that, from 6 to 6.3. Scouting 150 takes off one and a half times the
    // error and leaves -10 %, so they fall to 7.2 and 5.7.
    struct Case
    {
        const char* name;
        int club; // 0 ours, 1 another league's, -1 none
        int error;
        double abilityScouting;
        double potentialScouting;
        int age;
        // Needs an ability scouting above 25, with exactly 25 too little, or a player whose club
        // is in our league.
        bool complete;
        double seenAbility; // before the league term
        double seenPotential;
    } cases[] = {
        {"an ability scouting of 25 is not enough", 1, 0, 25, 0, 20, false, 6, 8},
        {"25.01 is", 1, 0, 25.01, 0, 20, true, 6, 8},
        {"our own league's players are known", 0, 0, 0, 0, 20, true, 6, 8},
        {"a free agent needs the scouting", -1, 0, 10, 0, 20, false, 6, 8},
        // Error 20: the ability sees half of it, each moved toward zero by the scouting.
        {"an error of 20 and scouting 50", 1, 20, 50, 50, 20, true, 6 * 1.05, 8 * 1.1},
        {"a negative error shrinks the same way", 1, -20, 50, 50, 20, true, 6 * 0.95, 8 * 0.9},
        {"scouting above 100 turns the sign", 1, 20, 150, 150, 20, true, 6 * 0.95, 8 * 0.9},
        {"at Aging + 15 the potential is what he shows", 1, 0, 0, 0, 25, false, 6, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int club = c.club == 0 ? w.m_pTeam->m_iId : (c.club == 1 ? otherClub->m_iId : -1);
        CPlayer* p = w.AddPlayer(CPlayer::PosCentre, c.age, club);
        p->m_dAbility = 6;
        p->m_dPotential = 8;
        p->m_iScoutingError = c.error;
        CScoutReport r;
        // Preset, as is the strength text, because SetSeenValues must leave both alone, unlike a
        // pass of Generate.
        r.m_usLevel = 2;
        r.m_sStrength = "kept";
        r.SetSeenValues(*p, *w.m_pTeam, c.abilityScouting, c.potentialScouting);
        EXPECT_EQ(r.m_iTeamId, w.m_pTeam->m_iId);
        EXPECT_EQ(r.m_iPlayerId, p->m_iId);
        EXPECT_EQ(r.m_bComplete, c.complete);
        EXPECT_NEAR(r.m_dSeenAbility, 0.8 + c.seenAbility, 1e-9);
        EXPECT_NEAR(r.m_dSeenPotential, 0.8 + c.seenPotential, 1e-9);
        EXPECT_EQ(r.m_dateUpdated, QDate(2014, 3, 31));
        EXPECT_EQ(r.m_usLevel, 2);
        EXPECT_EQ(r.m_sStrength, QByteArray("kept"));
    }
}

TEST(CScoutReport, QuickUpdateFromAClubWithoutALeague)
{
    DevelopmentWorld w;
    CTeam* loose = w.m_World.AddTeam();
    CPlayer* p = w.AddPlayer(CPlayer::PosCentre, 20, -1);
    p->m_dAbility = 6;
    p->m_dPotential = 8;
    CScoutReport r;
    r.SetSeenValues(*p, *loose, 0, 0);
    EXPECT_DOUBLE_EQ(r.m_dSeenAbility, 6);
    // The player has no club and the club has no league; two missing leagues must not count as the
    // same one, or the report would be complete.
    EXPECT_FALSE(r.m_bComplete);
}

TEST(CScoutReport, LastUpdatedLine)
{
    DevelopmentWorld w;
    CPersonnel* scout = w.m_World.AddStaff(CPersonnel::RoleScout, w.m_pTeam->m_iId);
    w.m_World.SetName(scout, QStringLiteral("Ada"), QStringLiteral("Birch"));
    CScoutReport r;
    r.m_dateUpdated = QDate(2014, 2, 3);
    // Taken from the helper, so that the test does not fix a date format.
    const QString date = HelperOrDefault().GetDateTextLong(r.m_dateUpdated);
    EXPECT_EQ(r.GetLastUpdatedText(), QStringLiteral("This report was last updated on %1").arg(date));
    r.m_iScoutId = scout->m_iId;
    EXPECT_EQ(r.GetLastUpdatedText(),
              QStringLiteral("This report was last updated on %1 by Ada Birch").arg(date));
    // An id with no person behind it drops the "by" part and keeps the rest of the line.
    r.m_iScoutId = 999;
    EXPECT_EQ(r.GetLastUpdatedText(), QStringLiteral("This report was last updated on %1").arg(date));
}
