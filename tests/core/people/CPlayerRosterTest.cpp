/*
 * Checks the rules that tie a player to clubs and leagues: which leagues he may play in, which
 * number he wears, when he is on loan, may be sent down or counts against a roster limit, and
 * whether he would change continents. Two tests compare a club's stored player ids with a fresh
 * walk over g_Players. The tests place players through a shared helper, change single fields and
 * ask the player again. Changes carry over from one check to the next within a test, so the order
 * of its lines matters.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Extends ClubTest, whose m_pTeam, m_pLeague and m_World the tests use, with a way to place
// players and a slow but plain reckoning of who plays where.
class RosterTest : public ClubTest
{
protected:
    // Puts a new 25-year-old on the club and on the roster list for his position: 0 goes to the
    // goalies, 1 and 2 to the defence, 3 and above to the forwards. SetTeamId is called for the
    // playing club, while the club's lists are filled here by hand. A later SetTeamId in a test
    // therefore leaves the lists as this helper filled them, unless SetTeamId itself changes them.
    CPlayer* AddPlayer(int position, CTeam* team)
    {
        CPlayer* p = m_World.AddPlayer();
        MakePlayer(*p, position, 25, 10);
        p->SetTeamId(team->m_iId);
        team->m_lPlayers.append(p);
        (position == 0 ? team->m_lGoalieRoster
                       : (position < 3 ? team->m_lDefenceRoster : team->m_lForwardRoster))
            .append(p);
        return p;
    }
    // The full walk the club's index stands in for.
    static QVector<int> PlayingFor(const CTeam* team)
    {
        // Ids come out in ascending list order, so comparing the result with m_vPlayingIds tests
        // the order of the index as well as its members.
        QVector<int> ids;
        for (int i = 0; i < g_Players.size(); ++i)
            if (g_Players.at(i)->m_iTeamId == team->m_iId)
                ids.append(i);
        return ids;
    }
};
} // namespace

using CPlayerRoster = RosterTest;

TEST_F(CPlayerRoster, JuniorPathDecidesTheLeagues)
{
    // Rows are the junior path 0 to 3. Columns are the league's junior type shifted by one,
    // because the types start at -1: path 1 with type 0 reads expected[1][1], which is false.
    const bool expected[4][5] = {
        // league type -1, 0, 1, 2, 3
        {true, true, true, true, true},
        {true, false, true, true, true},
        {true, true, true, false, true},
        {false, false, true, false, false},
    };
    CPlayer p;
    for (int path = 0; path < 4; ++path)
        for (int type = -1; type <= 3; ++type)
        {
            p.m_iJuniorPath = static_cast<uint16_t>(path);
            m_pLeague->m_iJuniorType = type;
            EXPECT_EQ(p.IsEligibleForLeague(m_pLeague), expected[path][type + 1]) << path << "/" << type;
        }
}

TEST_F(CPlayerRoster, JerseyNumberOrder)
{
    // Short number lists make the fallback predictable: a goalie whose wish fails has just 1, 30
    // and 31 to choose from.
    g_pSim->World().m_lGoalieNumbers = {1, 30, 31};
    g_pSim->World().m_lForwardNumbers = {9, 10, 11};
    CTeam* farm = m_World.AddTeam();
    m_pTeam->m_aiAffiliates[0] = farm->m_iId;
    CPlayer* taken19 = AddPlayer(CPlayer::PosCentre, m_pTeam);
    taken19->m_iJerseyNumber = 19;
    // Loaned from the farm club, still wearing a number here.
    CPlayer* taken7 = AddPlayer(CPlayer::PosCentre, farm);
    // He now plays for m_pTeam but was put on the farm club's lists, so 7 must count as taken
    // through the club he plays for.
    taken7->SetTeamId(m_pTeam->m_iId);
    taken7->m_iJerseyNumber = 7;
    CPlayer* taken30 = AddPlayer(CPlayer::PosGoalie, m_pTeam);
    taken30->m_iJerseyNumber = 30;
    CPlayer* retired = AddPlayer(CPlayer::PosGoalie, m_pTeam);
    retired->m_iJerseyNumber = 1;
    // The number 1 stays on him, but as he is retired it must not block anyone; the goalie at the
    // end of the test depends on this.
    retired->m_bRetired = true;

    CPlayer* p = AddPlayer(CPlayer::PosLeftWing, m_pTeam);
    // The wish 19 is worn by taken19, so its digits are turned round to 91, which is free.
    p->m_iPreferredNumber = 19;
    p->AssignJerseyNumber(true);
    EXPECT_EQ(p->m_iJerseyNumber, 91);
    // A single digit is doubled instead: 7 is taken, so he gets 77. Passing true makes him give up
    // the 91 he already wears, although nobody else has it.
    p->m_iPreferredNumber = 7;
    p->AssignJerseyNumber(true);
    EXPECT_EQ(p->m_iJerseyNumber, 77);
    // A free wish is granted even without renumbering, so 77 gives way to 12.
    p->m_iPreferredNumber = 12;
    p->AssignJerseyNumber(false);
    EXPECT_EQ(p->m_iJerseyNumber, 12);
    p->m_iPreferredNumber = 19;
    p->AssignJerseyNumber(false);
    EXPECT_EQ(p->m_iJerseyNumber, 12) << "without renumbering his free number comes before the turned wish";
    // 44 is neither his wish, nor that wish turned round, nor in the forwards' list, so getting 44
    // back can only mean that he kept what he wore.
    p->m_iJerseyNumber = 44;
    p->m_iPreferredNumber = 19;
    taken19->m_iJerseyNumber = 19;
    p->AssignJerseyNumber(false);
    EXPECT_EQ(p->m_iJerseyNumber, 44) << "keeps his free number";

    CPlayer* g = AddPlayer(CPlayer::PosGoalie, m_pTeam);
    // The wish 30 is taken by the other goalie. The next choice is the goalies' list {1, 30, 31},
    // where 1 is the first entry no active player wears.
    g->m_iPreferredNumber = 30;
    g->AssignJerseyNumber(true);
    EXPECT_EQ(g->m_iJerseyNumber, 1) << "no turned wish for a goalie; the retired player's 1 is free";
}

TEST_F(CPlayerRoster, ClubIndexMatchesTheFullWalk)
{
    CTeam* other = m_World.AddTeam();
    QList<CPlayer*> players;
    // Players 0, 2 and 4 start with m_pTeam and 1, 3 and 5 with other. After the moves below,
    // m_pTeam has 0, 1 and 2, and other has 3, 4 and 5.
    for (int i = 0; i < 6; ++i)
        players.append(AddPlayer(CPlayer::PosCentre, i % 2 ? other : m_pTeam));
    players[4]->SetTeamId(other->m_iId);
    players[1]->SetTeamId(m_pTeam->m_iId);
    // Leaving and coming back must restore his old place: an index that merely appended would now
    // list him last, and the comparison with the ordered walk would fail.
    players[0]->SetTeamId(-1);
    players[0]->SetTeamId(m_pTeam->m_iId);
    EXPECT_EQ(m_pTeam->m_vPlayingIds, PlayingFor(m_pTeam));
    EXPECT_EQ(other->m_vPlayingIds, PlayingFor(other));

    // A load sets the field without the index; the rebuild restores it.
    players[2]->m_iTeamId = other->m_iId;
    // Player 2 changed clubs by a bare field write, so both indexes are out of date here: one
    // still names him and the other lacks him. The rebuild has to mend both sides.
    CPlayer::RebuildTeamIndexes();
    EXPECT_EQ(m_pTeam->m_vPlayingIds, PlayingFor(m_pTeam));
    EXPECT_EQ(other->m_vPlayingIds, PlayingFor(other));
}

// A club's index of rights stands in for a walk over every player when the
// day asks whether it holds an unsigned player's rights: it must name every
// player whose rights it holds, once each and in list order.
TEST_F(CPlayerRoster, RightsIndexNamesEveryPlayerWhoseRightsTheClubHolds)
{
    CTeam* other = m_World.AddTeam();
    const int league = m_pLeague->m_iId;
    QList<CPlayer*> players;
    for (int i = 0; i < 5; ++i)
    {
        players.append(AddPlayer(CPlayer::PosCentre, other));
        // The rights are grown before any are set, since the test writes entries for league and
        // league + 1 and later assigns one of them directly by subscript.
        players.back()->GrowRights(league + 1);
    }
    // The slow reference answer: it asks each player in g_Players in turn, so its ids are
    // ascending and free of duplicates.
    const auto heldBy = [](const CTeam* team)
    {
        std::vector<int> ids;
        for (int i = 0; i < g_Players.size(); ++i)
            if (g_Players.at(i)->HoldsRightsFor(team->m_iId))
                ids.push_back(i);
        return ids;
    };
    const auto indexed = [](const CTeam* team)
    { return std::vector<int>(team->m_vRightsIds.begin(), team->m_vRightsIds.end()); };
    // Checks one direction only: each player whose rights are held must be in the index, while
    // extra entries pass. The sort check has to hold for the duplicate check to mean anything,
    // because adjacent_find sees equal ids only when they are neighbours.
    const auto expectIndexed = [&](const CTeam* team, const char* step)
    {
        for (const int id : heldBy(team))
            EXPECT_NE(std::find(team->m_vRightsIds.begin(), team->m_vRightsIds.end(), id),
                      team->m_vRightsIds.end())
                << step << ": player " << id;
        const std::vector<int> ids = indexed(team);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << step;
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << step << ": a player twice";
    };

    // Player 3 is set before player 1, so an index that just appended would be out of order.
    // Player 1 then gives the same club his rights in a second league and must still be listed
    // once.
    players[3]->SetRightsHolder(league, m_pTeam->m_iId);
    players[1]->SetRightsHolder(league, m_pTeam->m_iId);
    players[1]->SetRightsHolder(league + 1, m_pTeam->m_iId);
    players[2]->SetRightsHolder(league, other->m_iId);
    expectIndexed(m_pTeam, "set");
    expectIndexed(other, "set");
    // Exact equality can be asked for here because m_pTeam has not yet lost any rights, so it has
    // no stale entries.
    EXPECT_EQ(indexed(m_pTeam), heldBy(m_pTeam));

    // Rights given up or passed on: the club may keep a stale entry, never
    // lose a live one.
    players[3]->SetRightsHolder(league, -2);
    // Player 2 passes from other to m_pTeam, which must gain him at once, whereas other may go on
    // listing him.
    players[2]->SetRightsHolder(league, m_pTeam->m_iId);
    expectIndexed(m_pTeam, "moved");
    expectIndexed(other, "moved");

    // A league's move of a player hands his rights there to his new club.
    m_World.AddRules(m_pLeague)->m_bLeagueRights = true;
    // His rights are cleared first, so if he is found under m_pTeam afterwards, the move itself
    // must have handed them over.
    players[4]->SetRightsHolder(league, -1);
    m_pLeague->MovePlayerToTeam(players[4], m_pTeam);
    expectIndexed(m_pTeam, "move to a club");

    // A load writes the rights without the index; the rebuild names them all,
    // and only them.
    players[0]->m_vLeagueRights[league] = m_pTeam->m_iId;
    // Besides adding player 0, the rebuild must drop what the earlier steps may have left behind,
    // such as player 3 at m_pTeam and player 2 at other. That is why the checks below compare the
    // whole lists again.
    CPlayer::RebuildTeamIndexes();
    EXPECT_EQ(indexed(m_pTeam), heldBy(m_pTeam));
    EXPECT_EQ(indexed(other), heldBy(other));
}

TEST_F(CPlayerRoster, LoansAndMinorOptions)
{
    CTeam* farm = m_World.AddTeam();
    CTeam* stranger = m_World.AddTeam();
    // The link is entered on the farm club's side and names the parent, and it is enough to keep a
    // stay there from being a loan.
    farm->m_aiAffiliates[0] = m_pTeam->m_iId;
    CPlayer* p = AddPlayer(CPlayer::PosCentre, m_pTeam);
    // A loan is judged by two clubs: the franchise that owns him, fixed here, and the club he
    // plays for, which the next lines change.
    p->m_iFranchiseTeamId = m_pTeam->m_iId;
    EXPECT_FALSE(p->IsOnLoan());
    p->SetTeamId(farm->m_iId);
    EXPECT_FALSE(p->IsOnLoan()) << "playing for an affiliate";
    p->SetTeamId(stranger->m_iId);
    EXPECT_TRUE(p->IsOnLoan());

    EXPECT_FALSE(p->HasMinorOption(false)) << "no contract";
    p->AppendContract();
    EXPECT_TRUE(p->HasMinorOption(false));
    CContract* c = p->GetContract();
    c->m_iClaimTeamId = stranger->m_iId;
    c->m_usClaimValue = 26; // sheltered up to this age unless both clubs share a league
    EXPECT_FALSE(p->HasMinorOption(false));
    EXPECT_TRUE(p->HasMinorOption(true)) << "next season he reaches the age";
    // Sharing a league lifts the shelter although he is still 25 and the limit is 26.
    stranger->m_iLeagueId = m_pLeague->m_iId;
    EXPECT_TRUE(p->HasMinorOption(false));
    // With the limit at 25 he has reached the age, so he has the option even after the clubs are
    // put in different leagues again.
    c->m_usClaimValue = 25;
    stranger->m_iLeagueId = -1;
    EXPECT_TRUE(p->HasMinorOption(false));
}

namespace
{
// The roster fixture with a rules record for its league.
class RosterRulesTest : public RosterTest
{
protected:
    // Runs while the fixture is being constructed, before any SetUp, so m_World and m_pLeague must
    // already be usable when the base classes have been built.
    CRules* m_pRules = m_World.AddRules(m_pLeague);
};
} // namespace

using CPlayerRosterRules = RosterRulesTest;

TEST_F(CPlayerRosterRules, EmergencyCallup)
{
    // Minimums by area: 2 goalies, 2 defencemen and 3 forwards. The club gets 2, 2 and 4, so the
    // goalies are exactly at the minimum and the forwards are one above it.
    m_pLeague->m_aiMinRoster[0] = 2;
    m_pLeague->m_aiMinRoster[1] = 2;
    m_pLeague->m_aiMinRoster[2] = 3;
    CPlayer* goalie = AddPlayer(CPlayer::PosGoalie, m_pTeam);
    CPlayer* backup = AddPlayer(CPlayer::PosGoalie, m_pTeam);
    for (int i = 0; i < 2; ++i)
        AddPlayer(CPlayer::PosLeftDefence, m_pTeam);
    QList<CPlayer*> forwards;
    for (int i = 0; i < 4; ++i)
        forwards.append(AddPlayer(CPlayer::PosCentre, m_pTeam));

    struct Case
    {
        bool waivers, setting;
        const CPlayer* who;
        bool expected;
        const char* what;
    } const cases[] = {
        {false, true, goalie, false, "a league without waivers has no emergency call-ups"},
        {true, false, goalie, false, "nor one with the waiver setting clear"},
        {true, true, goalie, true, "sending away one of exactly two goalies"},
        {true, true, forwards[0], false, "a forward of a club with more forwards than the minimum"},
    };
    for (const Case& c : cases)
    {
        // Both switches are written for each row, so no row depends on the one before. The last
        // row leaves both on, which the checks after the loop rely on.
        m_pRules->m_bWaivers = c.waivers;
        m_pRules->m_bWaiverSetting = c.setting;
        EXPECT_EQ(c.who->IsEmergencyCallupPossible(false), c.expected) << c.what;
    }

    AddPlayer(CPlayer::PosGoalie, m_pTeam);
    EXPECT_FALSE(goalie->IsEmergencyCallupPossible(false)) << "one of three goalies";

    // The live count leaves out the injured reserve, inactive players and those
    // now playing elsewhere; the club's lists still hold them.
    backup->m_iRosterStatus = 1;
    // Three goalies are on the club's list but two are available. Passing false counts the list
    // and finds one to spare; passing true takes the live count and finds exactly the minimum.
    EXPECT_FALSE(goalie->IsEmergencyCallupPossible(false));
    EXPECT_TRUE(goalie->IsEmergencyCallupPossible(true));
    backup->m_iRosterStatus = 0;
    EXPECT_FALSE(goalie->IsEmergencyCallupPossible(true));
    // The same difference for forwards: four are listed but three are active, which equals the
    // minimum of 3.
    forwards[1]->m_bInactive = true;
    EXPECT_TRUE(forwards[0]->IsEmergencyCallupPossible(true));
    EXPECT_FALSE(forwards[0]->IsEmergencyCallupPossible(false));
}

TEST_F(CPlayerRosterRules, MinorOptionUnderLeagueRules)
{
    m_World.BuildStandardWorld();
    m_pTeam->m_iCityId = 8; // Stockholm: Swedes are at home
    m_pRules->m_iMaxForeignPlayers = 4;
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    m_pRules->m_bMinorOption = true;
    // The limit is exclusive: in the table a home player of 25 has the option and one of 26 does
    // not.
    m_pRules->m_iMinorOptionMaxAge = 26;
    CPlayer* p = AddPlayer(CPlayer::PosCentre, m_pTeam);
    p->m_iFranchiseTeamId = m_pTeam->m_iId;
    CContract* contract = p->AppendContract();
    // A contract shelter that the league's own rule overrides.
    contract->m_iClaimTeamId = m_pTeam->m_iId;
    contract->m_usClaimValue = 40;

    struct Case
    {
        int age;
        bool foreignersToo;
        // Nation 2 is at home in the club's city and nation 3 is foreign. At 25 the foreigner is
        // refused until foreignersToo is set, while at 27 even a home player is refused with it
        // set.
        int nation;
        bool expected;
    } const cases[] = {
        {25, false, 2, true},  {26, false, 2, false}, {27, true, 2, false},
        {25, false, 3, false}, {25, true, 3, true},
    };
    for (const Case& c : cases)
    {
        // Born on 10 January, he turned c.age early in 2013.
        p->SetBirthDate(2013 - c.age, 1, 10);
        m_pRules->m_bSetting23 = c.foreignersToo;
        p->m_iNationId = static_cast<uint16_t>(c.nation);
        EXPECT_EQ(p->HasMinorOption(false), c.expected) << c.age << " " << c.foreignersToo << " " << c.nation;
    }

    // The last row had just allowed the option, so the missing contract alone turns the answer to
    // false.
    p->m_vContracts.clear();
    EXPECT_FALSE(p->HasMinorOption(false)) << "no contract, no option";
}

TEST_F(CPlayerRosterRules, RosterLimitCount)
{
    // The farm club is placed in the same league, so the rule switched in the loop belongs to both
    // clubs asked about.
    CTeam* farm = m_World.AddTeam(m_pLeague);
    m_pTeam->m_aiAffiliates[0] = farm->m_iId;
    CPlayer* p = AddPlayer(CPlayer::PosCentre, m_pTeam);
    p->m_iFranchiseTeamId = m_pTeam->m_iId;
    CContract* contract = p->AppendContract();
    // This is the first of the two salaries for year 0. The loop changes the second, so 900000
    // against 900000 is one-way and 900000 against 70000 is two-way.
    contract->SetYearSalary(0, 0, 900000);

    enum Plays
    {
        Parent,
        Farm
    };
    struct Case
    {
        bool rule;
        int minors; // -1 one-way
        Plays plays;
        bool askFarm;
        bool expected;
    } const cases[] = {
        {false, 70000, Farm, true, true},    // without the rule everybody counts
        {true, -1, Parent, false, true},     // one-way, with his own club
        {true, 70000, Parent, false, false}, // a two-way deal never counts
        {true, 900000, Parent, false, true}, // equal salaries are one-way
        {true, -1, Farm, true, false},       // sent down to the parent's affiliate
        {true, -1, Farm, false, true},       // asked about the parent, he counts there
    };
    for (const Case& c : cases)
    {
        m_pRules->m_bRosterLimitRule = c.rule;
        contract->SetYearSalary(0, 1, c.minors);
        // Only the club he plays for changes; his franchise stays m_pTeam, which is how a stay at
        // the farm club is recognised as being sent down.
        p->SetTeamId(c.plays == Farm ? farm->m_iId : m_pTeam->m_iId);
        EXPECT_EQ(p->CountsAgainstRosterLimit(c.askFarm ? farm : m_pTeam), c.expected)
            << c.rule << " " << c.minors << " " << c.plays << " " << c.askFarm;
    }

    // Without a team the player's own team is asked; without one he counts nowhere.
    m_pRules->m_bRosterLimitRule = true;
    contract->SetYearSalary(0, 1, -1);
    // With nullptr the farm club is looked up from his team id, giving the same answer as the row
    // that asks about the farm club by name.
    p->SetTeamId(farm->m_iId);
    EXPECT_FALSE(p->CountsAgainstRosterLimit(nullptr));
    p->SetTeamId(-1);
    EXPECT_FALSE(p->CountsAgainstRosterLimit(nullptr));
}

TEST_F(CPlayerRoster, ContinentMove)
{
    m_World.BuildStandardWorld(); // Sweden (2) in Europe; Toronto (city 0) in North America
    CTeam* toronto = m_World.AddTeam();
    toronto->m_iCityId = 0;
    CTeam* stockholm = m_World.AddTeam();
    stockholm->m_iCityId = 8;
    m_pTeam->m_iCityId = 0;
    m_pLeague->m_dLeagueValue = 1.0;
    CPlayer* p = AddPlayer(CPlayer::PosCentre, stockholm);
    // The helper made him 25; he is made again at 20 because the threshold of 15 used below
    // depends on his age.
    MakePlayer(*p, CPlayer::PosCentre, 20, 10);
    p->m_iNationId = 2;
    const auto decide = [&](int adaptability, const CTeam* team)
    {
        p->SetAttribute(CPlayer::AttrAdaptability, static_cast<uint16_t>(adaptability));
        // No decision gives 99, so a call that failed to write the field would show up. Clearing
        // the script afterwards keeps an unused scripted number from reaching a later call.
        p->m_iContinentMove = 99;
        g_Random.ScriptReals({0.5}); // threshold 10 + 5 for a 20-year-old
        p->DecideContinentMove(team);
        g_Random.ClearScript();
        return p->m_iContinentMove;
    };
    EXPECT_EQ(decide(12, m_pTeam), 0) << "the draw does not decide and he never played abroad";
    EXPECT_EQ(decide(15, m_pTeam), 1) << "adaptable enough";
    // With no club given, the same 12 that fell short for m_pTeam gives 1.
    EXPECT_EQ(decide(12, nullptr), 1);

    const auto addLine = [&](const CTeam* team, bool goalie)
    {
        if (goalie)
        {
            CGoalieSeasonLine line;
            line.m_iTeamId = static_cast<uint16_t>(team->m_iId);
            p->m_lGoalieSeasonLines.push_back(line);
            return;
        }
        CSkaterSeasonLine line;
        line.m_iTeamId = static_cast<uint16_t>(team->m_iId);
        p->m_lSkaterSeasonLines.push_back(line);
    };
    addLine(stockholm, false);
    EXPECT_EQ(decide(12, m_pTeam), 0) << "a club at home";
    addLine(toronto, true);
    EXPECT_EQ(decide(12, m_pTeam), 0) << "a skater's goalie lines do not count";
    // The line from Toronto is followed by one from Stockholm, so it must count even when it is
    // not his latest.
    addLine(toronto, false);
    addLine(stockholm, false);
    EXPECT_EQ(decide(12, m_pTeam), 1) << "once played in North America";

    // The Toronto line would already give 1, so the history is emptied before the junior path is
    // tested. His adaptability is still 12, too low to decide it.
    p->m_lSkaterSeasonLines.clear();
    p->m_iJuniorPath = 2;
    g_Random.ResetDrawCount();
    p->m_iContinentMove = 99;
    p->DecideContinentMove(m_pTeam);
    EXPECT_EQ(p->m_iContinentMove, 1);
    EXPECT_EQ(g_Random.DrawCount(), 0u) << "decided before the draw";
    // The path is reset so that it cannot decide, and an adaptability of 1 is far below 15, which
    // leaves the world kind as the reason for the 1.
    p->m_iJuniorPath = 0;
    g_pSim->World().m_iWorldKind = 2;
    EXPECT_EQ(decide(1, m_pTeam), 1) << "a historical start";
}
