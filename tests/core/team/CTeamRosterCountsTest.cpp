/*
 * Builds a small club player by player and checks how a recount sorts its men into goalies,
 * defencemen and forwards, whom it moves to the injury list, and how many contract slots and
 * prospects it finds. A test sets players, rules or league minimums directly, calls
 * UpdateRosterCounts and then reads the lists and figures left on the club. Passing false only
 * counts, while true may also change a hurt player's roster status, so tests that need both call
 * false first. The later tests put questions to the club about its roster, lines and injuries.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

namespace
{
// A club with the league's minimums of 2 goalies, 4 defencemen and 9
// forwards, an injury list of 30 days and an active roster of 23.
class CTeamRosterCounts : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->SetInjuryCounter(30);
        m_pRules->SetActiveRosterSize(23);
        m_pRules->SetContractMaximum(50);
        m_pLeague->m_aiMinRoster[0] = 2;
        m_pLeague->m_aiMinRoster[1] = 4;
        m_pLeague->m_aiMinRoster[2] = 9;
        // Two pairs need 2 x 2 = 4 defencemen, which agrees with the minimum above. A recount
        // raises a minimum that is too small for the pairs, so changing one value without the
        // other would shift the expected figures.
        m_pLeague->m_iDefencePairs = 2;
    }
    // Both the club he plays for and the club that holds his contract are set to the same team,
    // the fixture's own unless another is given. A test that wants a lent player overwrites one of
    // them afterwards.
    CPlayer* Add(int position, int overall = 50, const CTeam* club = nullptr)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->SetTeamId((club ? club : m_pTeam)->m_iId);
        p->SetFranchiseTeamId((club ? club : m_pTeam)->m_iId);
        return p;
    }
    // Touches the injury alone. Roster status, dressed flag and line slots stay as they were, so a
    // test can see what the recount itself does to them.
    static void Injure(CPlayer* p, int days)
    {
        p->m_iInjuryId = 0;
        p->m_iInjuryDays = static_cast<uint16_t>(days);
    }
    // A full roster of healthy players: 2 goalies, 4 defencemen, 9 forwards.
    void AddFullRoster()
    {
        for (int i = 0; i < 2; ++i)
            Add(CPlayer::PosGoalie);
        for (int i = 0; i < 4; ++i)
            Add(CPlayer::PosLeftDefence);
        for (int i = 0; i < 9; ++i)
            Add(CPlayer::PosCentre);
    }

    CRules* m_pRules = nullptr;
};
} // namespace

TEST_F(CTeamRosterCounts, InjuredPlayersAgainstHalfTheInjuryListAndTheRosterLimit)
{
    // With a list of 30 days the border is 30 / 2 = 15: a man out for 14 days is still counted,
    // one out for 15 is not. A limit of 0 or 99 means no limit, and then even 40 days leave him
    // counted.
    struct Case
    {
        const char* name;
        int injuryDays;
        int rosterLimit;
        bool counted;
        bool movedWithMoves; // the group has enough fit players
    } const cases[] = {
        {"10 days of a 30-day list", 10, 23, true, false},
        {"14 days", 14, 23, true, false},
        {"15 days: half the list", 15, 23, false, true},
        {"40 days", 40, 23, false, true},
        {"40 days, no roster limit (0)", 40, 0, true, false},
        {"40 days, no roster limit (99)", 40, 99, true, false},
    };
    // Nine fit forwards already meet the minimum, so the hurt tenth is never needed to fill the
    // group and the rows differ only by injury length and roster limit.
    AddFullRoster();
    CPlayer* hurt = Add(CPlayer::PosCentre, 80);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetActiveRosterSize(static_cast<uint16_t>(c.rosterLimit));
        // The rows share one player, and a row that moved him leaves status 1 and 30 days behind.
        // Without this reset the next row would start with him already on the injury list.
        hurt->m_iRosterStatus = 0;
        hurt->m_iIrlDaysLeft = 0;
        Injure(hurt, c.injuryDays);
        m_pTeam->m_aLines[CTeam::LinesForwards][0] = hurt->m_iId;
        hurt->m_bDressed = true;

        m_pTeam->UpdateRosterCounts(false);
        EXPECT_EQ(m_pTeam->m_lForwardRoster.contains(hurt), c.counted);
        EXPECT_EQ(hurt->GetRosterStatus(), 0) << "no moves without moveInjured";
        // His 80 among fifteen men of 50 shows whether he was counted: (750 + 80) / 16 gives 51 in
        // whole numbers, against 50 without him.
        EXPECT_EQ(m_pTeam->m_iAverageOverall, c.counted ? (15 * 50 + 80) / 16 : 50);

        m_pTeam->UpdateRosterCounts(true);
        EXPECT_EQ(hurt->GetRosterStatus(), c.movedWithMoves ? 1 : 0);
        // He loses his dressed flag and his line slot in every row, also where he stays on the
        // active roster.
        EXPECT_FALSE(hurt->m_bDressed);
        EXPECT_EQ(m_pTeam->m_aLines[CTeam::LinesForwards][0], -1);
        // The days left come from the rules' injury counter of 30, not from his own injury of 15
        // or 40 days.
        EXPECT_EQ(hurt->m_iIrlDaysLeft, c.movedWithMoves ? 30 : 0);
    }
}

TEST_F(CTeamRosterCounts, AShortGroupMovesEveryUnfitPlayerItHas)
{
    // No roster limit: unfit players count, but a group short of fit players
    // sends them all to the injury list; the shortfall is worked out once.
    m_pRules->SetActiveRosterSize(99);
    // One fit goalie against a minimum of two is a shortfall of one, yet both hurt goalies move,
    // which leaves a single man in the list.
    Add(CPlayer::PosGoalie);
    CPlayer* hurtA = Add(CPlayer::PosGoalie);
    CPlayer* hurtB = Add(CPlayer::PosGoalie);
    Injure(hurtA, 5);
    Injure(hurtB, 5);
    for (int i = 0; i < 4; ++i)
        Add(CPlayer::PosRightDefence);
    CPlayer* hurtD = Add(CPlayer::PosRightDefence);
    Injure(hurtD, 5);
    for (int i = 0; i < 9; ++i)
        Add(CPlayer::PosLeftWing);

    m_pTeam->UpdateRosterCounts(true);
    EXPECT_EQ(hurtA->GetRosterStatus(), 1);
    EXPECT_EQ(hurtB->GetRosterStatus(), 1);
    EXPECT_EQ(m_pTeam->m_lGoalieRoster.size(), 1);
    EXPECT_EQ(hurtD->GetRosterStatus(), 0) << "four fit defencemen are enough";
    // The four fit men and the hurt one, who keeps status 0 and is still counted.
    EXPECT_EQ(m_pTeam->m_lDefenceRoster.size(), 5);
}

TEST_F(CTeamRosterCounts, ContractSlotsAndTheDefenceMinimum)
{
    // Free slots are the maximum less the contracts held: 5 - 3 = 2, and 2 - 3 = -1, which is not
    // cut off at zero. Without a maximum the answer is the fixed figure 999.
    struct Case
    {
        const char* name;
        int maximum;
        int players;
        int freeSlots;
    } const cases[] = {
        {"no maximum (99)", 99, 3, 999},
        {"no maximum (0)", 0, 3, 999},
        {"room for two", 5, 3, 2},
        {"over the maximum", 2, 3, -1},
    };
    CTeam* farm = m_World.AddTeam(m_pLeague);
    CPlayer* lent = Add(CPlayer::PosCentre, 50, farm);
    lent->SetFranchiseTeamId(m_pTeam->m_iId); // his contract is the club's, wherever he plays
    lent->m_iRosterStatus = 3;
    Add(CPlayer::PosCentre);
    Add(CPlayer::PosCentre);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetContractMaximum(static_cast<uint16_t>(c.maximum));
        m_pTeam->UpdateRosterCounts(false);
        EXPECT_EQ(m_pTeam->m_iFreeContractSlots, c.freeSlots);
    }
    // Three pairs need 3 x 2 = 6 defencemen, so the recount writes 6 over the league's minimum of
    // 4.
    m_pLeague->m_iDefencePairs = 3;
    m_pTeam->UpdateRosterCounts(false);
    EXPECT_EQ(m_pLeague->m_aiMinRoster[1], 6) << "a dressed roster fills its defence pairs";
}

// The recount reads the club's index of who plays for it; a walk over the whole
// player list must find the same players in the same order.
TEST_F(CTeamRosterCounts, TheIndexFindsWhatAWalkOfTheWorldFinds)
{
    CTeam* other = m_World.AddTeam(m_pLeague);
    AddFullRoster();
    Add(CPlayer::PosLeftDefence, 60, other);
    CPlayer* moved = Add(CPlayer::PosCentre, 70, other);
    moved->SetTeamId(m_pTeam->m_iId);
    // He joins the club and leaves again, so an index that only added players would still list
    // him.
    CPlayer* left = m_World.AddPlayer();
    left->m_iPosition = CPlayer::PosRightWing;
    left->SetTeamId(m_pTeam->m_iId);
    left->SetTeamId(other->m_iId);
    Add(CPlayer::PosGoalie)->m_bRetired = true;
    Add(CPlayer::PosCentre)->m_iRosterStatus = 3;

    m_pTeam->UpdateRosterCounts(false);
    // Nobody here is injured, so the walk can leave out the injury rule and test only retirement,
    // club and status. The lists are compared element by element, so a different order fails too.
    QList<CPlayer*> walked[3];
    for (CPlayer* p : g_Players)
        if (!p->m_bRetired && p->GetTeamId() == m_pTeam->m_iId && p->GetRosterStatus() == 0)
            walked[p->m_iPosition == 0 ? 0 : p->IsDefenceman() ? 1 : 2].append(p);
    EXPECT_EQ(m_pTeam->m_lGoalieRoster, walked[0]);
    EXPECT_EQ(m_pTeam->m_lDefenceRoster, walked[1]);
    EXPECT_EQ(m_pTeam->m_lForwardRoster, walked[2]);
    EXPECT_TRUE(m_pTeam->m_lForwardRoster.contains(moved));
    EXPECT_FALSE(m_pTeam->m_lForwardRoster.contains(left));
}

// A prospect is counted by his age on the league's first game day, or today
// while the league has no games: a player who turns 21 between today (15
// August) and the opening night is a prospect only by today's age.
TEST_F(CTeamRosterCounts, ProspectsAreCountedByTheirAgeOnTheLeaguesFirstGameDay)
{
    m_pRules->m_iProspectsAge = 21;
    AddFullRoster();
    for (CPlayer* p : g_Players)
        p->SetBirthDate(1985, 1, 1);
    // On 15 August 2013 these three are 20, 20 and 21, which makes two prospects under the limit
    // of 21. By 5 October the first has turned 21 and one is left.
    Add(CPlayer::PosCentre)->SetBirthDate(1992, 9, 20);
    Add(CPlayer::PosCentre)->SetBirthDate(1993, 3, 1);
    Add(CPlayer::PosLeftWing)->SetBirthDate(1992, 8, 1);

    m_pTeam->UpdateRosterCounts(false);
    EXPECT_EQ(m_pTeam->m_iProspectsCount, 2) << "by today's age, without games";
    EXPECT_EQ(m_pTeam->GetProspectAgeDay(), QDate(2013, 8, 15));

    CGame late, opening;
    late.m_dDate = QDate(2013, 10, 12);
    opening.m_dDate = QDate(2013, 10, 5);
    // The later game stands first in the schedule, so taking the first entry instead of the
    // earliest date would give 12 October.
    m_pLeague->m_vSchedule = {late, opening};
    m_pTeam->UpdateRosterCounts(false);
    EXPECT_EQ(m_pTeam->m_iProspectsCount, 1) << "by the age on the opening night";
    EXPECT_EQ(m_pTeam->GetProspectAgeDay(), QDate(2013, 10, 5));
    int prospects = 0;
    for (const CPlayer* p : g_Players)
        prospects += m_pTeam->IsProspect(p);
    EXPECT_EQ(prospects, m_pTeam->m_iProspectsCount);
}

TEST_F(CTeamRosterCounts, FitMinimumAndDressedComposition)
{
    AddFullRoster();
    EXPECT_TRUE(m_pTeam->IsRosterComplete());
    CPlayer* forward = m_pTeam->m_lForwardRoster.first();
    Injure(forward, 3); // counted, but not fit
    EXPECT_FALSE(m_pTeam->IsRosterComplete());
    forward->m_bDayToDay = true;
    forward->m_iInjuryValue = 10;
    EXPECT_TRUE(m_pTeam->IsRosterComplete()) << "a small day-to-day knock still plays";

    // Dressed: the rules' number, by best position against the league's minimums.
    m_pRules->SetPlayersDressed(15);
    for (CPlayer* p : g_Players)
    {
        p->m_bDressed = true;
        // The composition check goes by best position, so each man is rated at the one he is
        // listed under.
        p->SetPositionValue(p->m_iPosition, 0, 50);
    }
    EXPECT_TRUE(m_pTeam->CheckRosterComposition());
    m_pRules->SetPlayersDressed(16);
    EXPECT_FALSE(m_pTeam->CheckRosterComposition());
    m_pRules->SetPlayersDressed(15);
    // The total of 15 is right again, but nine forwards fall short of ten, so the number dressed
    // is not enough by itself.
    m_pLeague->m_aiMinRoster[2] = 10;
    EXPECT_FALSE(m_pTeam->CheckRosterComposition());
}

TEST_F(CTeamRosterCounts, LineSlotsThatCannotBePlayed)
{
    AddFullRoster();
    std::array<QVector<int32_t>, CTeam::LineUnitCount>& lines = m_pTeam->m_aLines;
    // Every slot filled with the first player: usable as far as this check goes.
    for (QVector<int32_t>& unit : lines)
        unit.fill(0);
    // The last value is zero in both lists, which is what lets the fourth line and the fourth pair
    // stay empty below.
    m_pTeam->m_Tactics.IcetimeForwards = {20, 19, 13, 0};
    m_pTeam->m_Tactics.IcetimeDefender = {25, 19, 16, 0};
    EXPECT_FALSE(m_pTeam->HasIncompleteLines(false));

    lines[CTeam::LinesForwards][9] = -1; // fourth line: no ice time
    // Two slots make a pair, so slot 7 belongs to the fourth pair (7 / 2 = 3), which has no ice
    // time.
    lines[CTeam::LinesDefence][7] = -1;
    lines[CTeam::LinesShootout][0] = -1;
    lines[CTeam::LinesExtraAttackers][1] = -1;
    EXPECT_FALSE(m_pTeam->HasIncompleteLines(false));

    lines[CTeam::LinesForwards][8] = -1; // third line has ice time
    EXPECT_TRUE(m_pTeam->HasIncompleteLines(false));
    EXPECT_FALSE(m_pTeam->HasIncompleteLines(true)) << "an empty slot passes the fitness check";
    // Ids run from 0 to size - 1, so with fifteen players 15 is the first one that is not valid.
    lines[CTeam::LinesForwards][8] = g_Players.size();
    EXPECT_TRUE(m_pTeam->HasIncompleteLines(false)) << "an id past the player list";
    EXPECT_TRUE(m_pTeam->HasIncompleteLines(true));
    lines[CTeam::LinesForwards][8] = 0;
    Injure(g_Players.at(0), 5);
    EXPECT_TRUE(m_pTeam->HasIncompleteLines(true));

    m_pTeam->RemoveFromLines(0);
    EXPECT_EQ(lines[CTeam::LinesGoalies].count(0), 0);
    // One shootout slot was emptied above and the other four still name him; ClearLines then
    // empties this unit as well.
    EXPECT_EQ(lines[CTeam::LinesShootout].count(0), 4) << "the shootout order keeps him";
    m_pTeam->ClearLines();
    for (const QVector<int32_t>& unit : lines)
        EXPECT_EQ(unit.count(-1), unit.size());
}

TEST_F(CTeamRosterCounts, InjuredPlayersAndPositionLists)
{
    AddFullRoster();
    CPlayer* first = g_Players.at(3);
    CPlayer* second = g_Players.at(10);
    // The later player is hurt first, so the expected list does not follow the order in which the
    // injuries were given.
    Injure(second, 2);
    Injure(first, 20);
    CPlayer* retired = Add(CPlayer::PosCentre);
    Injure(retired, 9);
    retired->m_bRetired = true;
    EXPECT_EQ(m_pTeam->GetInjuredPlayers(), (QList<CPlayer*>{first, second}));

    // An injury of 2 days is under the border of 15, so the recount still lists him among nine
    // forwards, and taking him out leaves eight.
    m_pTeam->UpdateRosterCounts(false);
    m_pTeam->RemoveFromPositionLists(second);
    EXPECT_FALSE(m_pTeam->m_lForwardRoster.contains(second));
    EXPECT_EQ(m_pTeam->m_lForwardRoster.size(), 8);
}
