/*
 * Puts a signed player into a managed league, ties him to his club and checks what is left of
 * those ties after he is released, retires or changes clubs. Most tests follow one path: Veteran()
 * makes the player, the test hangs him into lists, lines, offers or awards, one leaving action
 * runs, and the links are read back. The calendar steers retirement: on 30 June the record moves
 * to g_RetiredPlayers, while on other days it stays in the player list. The league's transaction
 * list is read through LastTransaction(), so what counts there is the newest entry.
 */
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CAward.h"
#include "core/league/CTransaction.h"
#include "core/people/PlayerEdits.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/RosterMoves.h"
#include "support/LogCapture.h"
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// Fixture on top of ContractsWorld, which supplies the league, the club, the rival and the rules.
// Its league is fully managed, so a retiring player is filed with a transaction. Tests that need
// the other behaviour switch the flag off before they retire anybody.
class ReleaseWorld : public ContractsWorld
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line already writes to the league it
        // creates.
        ContractsWorld::SetUp();
        m_pLeague->m_bFullyManaged = true;
    }

    // A skater of the club with one season line for it in the league.
    CPlayer* Veteran()
    {
        // Two yearly salaries make a contract of two seasons. Later checks lean on that length:
        // compensation in two yearly slots and "Length: 2" in the trade block text.
        CPlayer* p = Signed(m_pClub, m_pClub, {900000, 900000});
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->m_iPosition = CPlayer::PosCentre;
        p->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
        CSkaterSeasonLine line;
        line.m_iSeason = 2012;
        // This team id matters once he has no contract: a free agent who retires is filed under
        // the club of his latest season line.
        line.m_iTeamId = static_cast<uint16_t>(m_pClub->m_iId);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iCompetitionId = -1;
        p->m_lSkaterSeasonLines.push_back(line);
        return p;
    }

    // Newest entry of the league's transactions, or null while there are none. The pointer leads
    // into the vector, so it holds only until the next transaction is appended; the tests fetch it
    // afresh for each check.
    const CTransaction* LastTransaction() const
    {
        return m_pLeague->m_vTransactions.isEmpty() ? nullptr : &m_pLeague->m_vTransactions.last();
    }
};
} // namespace

using CPlayerRelease = ReleaseWorld;

// Calls Release directly and checks that its two flags decide different things. byTeam picks the
// transaction kind, 7 for a release and 8 for a contract that ran out. The rights go free (-2)
// when the club acts or the rules have free agency, unless keepRights is set.
TEST_F(CPlayerRelease, ReleaseFreesTheRightsOnlyWhenTheClubActs)
{
    const int league = m_pLeague->m_iId;
    struct Case
    {
        const char* name;
        bool freeAgency;
        bool byTeam;
        bool keepRights;
        // 0 stands for the club's own id, which is known only at run time; other values are
        // compared as they are.
        int rights;
        int kind;
    };
    // The second row, for example, has neither free agency nor a release by the club, so the
    // rights stay with the club and kind 8 is written. In the last row both would free him, yet
    // keepRights wins.
    const Case cases[] = {
        {"a club's release without free agency", false, true, false, -2, 7},
        {"a contract running out without free agency", false, false, false, 0, 8},
        {"a contract running out with free agency", true, false, false, -2, 8},
        {"a club's release that keeps the rights", true, true, true, 0, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetFreeAgency(c.freeAgency);
        CPlayer* p = Veteran();
        // Signed() left the running contract at index 0, so this one lands at index 1. It shows
        // that a club's release also ends a contract that has not begun, while a contract running
        // out leaves the next one waiting.
        CContract* next = p->AppendContract();
        next->m_iStatus = CContract::StatusNext;
        p->Release(c.byTeam, c.keepRights);
        EXPECT_EQ(p->GetRightsHolder(league), c.rights == 0 ? m_pClub->m_iId : c.rights);
        EXPECT_EQ(p->GetFranchiseTeamId(), -1);
        EXPECT_EQ(p->GetTeamId(), -1);
        EXPECT_EQ(p->GetTeamRole(), CPlayer::RoleNone);
        EXPECT_EQ(p->m_vContracts[0].m_iStatus, CContract::StatusEnded);
        EXPECT_EQ(p->m_vContracts[0].m_dEndDate, CPerson::Today());
        EXPECT_EQ(p->m_vContracts[1].m_iStatus, c.byTeam ? CContract::StatusEnded : CContract::StatusNext);
        // Stops here when nothing was filed, since the following checks dereference the pointer.
        ASSERT_TRUE(LastTransaction());
        EXPECT_EQ(LastTransaction()->m_iKind, c.kind);
        EXPECT_EQ(LastTransaction()->m_iTeamTo, m_pClub->m_iId);
        EXPECT_EQ(LastTransaction()->m_sText, c.byTeam ? QStringLiteral("Released") : QString());
    }
}

// Goes through the club's ReleasePlayer instead of the player's Release, and expects that one call
// to clear the club's lists and lines, the league's waivers and trading block, and the open trade
// offers that name him.
TEST_F(CPlayerRelease, ReleaseUnhooksHimFromTheClubsLists)
{
    CPlayer* p = Veteran();
    m_pClub->m_lPlayers = {p};
    m_pClub->m_lForwardRoster = {p};
    m_pClub->m_lResigningList = {p->m_iId};
    m_pClub->SetOffenceLineSlot(p->m_iId, 4);
    m_pLeague->AddWaiverEntry(p->m_iId, 2);
    m_pLeague->m_lTradingBlock = {p};
    // The offer starts in state 0 and names him only among the partner's players. Ending in state
    // 2 shows that this list is searched as well.
    CTradeOffer* offer = m_World.AddTradeOffer(0);
    offer->m_vecPartnerPlayers = {p->m_iId};

    m_pClub->ReleasePlayer(p, true);
    EXPECT_TRUE(m_pClub->m_lPlayers.isEmpty());
    EXPECT_TRUE(m_pClub->m_lForwardRoster.isEmpty());
    EXPECT_TRUE(m_pClub->m_lResigningList.isEmpty());
    EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesForwards, p->m_iId));
    // The waiver list held his entry alone, so the first row reads -1 once he is off it.
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), -1);
    EXPECT_TRUE(m_pLeague->m_lTradingBlock.isEmpty());
    EXPECT_EQ(offer->GetState(), 2);
    EXPECT_GT(m_pClub->m_viCompensation[0], 0) << "two years left: compensation is owed";
}

// The same release as in the test before, with the same two seasons left. Only the kind of the
// contract differs, so a zero here comes from the junior exemption and not from a lack of
// remaining years.
TEST_F(CPlayerRelease, JuniorContractsOweNoCompensation)
{
    CPlayer* p = Veteran();
    p->m_vContracts[0].m_iKind = CContract::KindJunior;
    m_pClub->ReleasePlayer(p, true);
    EXPECT_EQ(m_pClub->m_viCompensation[0], 0);
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
}

// State 2 marks a closed record. Offers in states 1 and 4 end there, whether he is the key player
// or one of several proposed players, and an offer that does not name him keeps its state 0.
TEST_F(CPlayerRelease, CloseTradeOffersLeavesFreeRecordsAlone)
{
    CPlayer* p = Veteran();
    CTradeOffer* free = m_World.AddTradeOffer(2);
    free->m_iKeyPlayerId = p->m_iId;
    CTradeOffer* key = m_World.AddTradeOffer(1);
    key->m_iKeyPlayerId = p->m_iId;
    CTradeOffer* proposer = m_World.AddTradeOffer(4);
    proposer->m_vecProposerPlayers = {7, p->m_iId};
    CTradeOffer* other = m_World.AddTradeOffer(0);
    // The neighbouring id shows that the match is on his exact number.
    other->m_vecProposerPlayers = {p->m_iId + 1};
    p->CloseTradeOffers();
    EXPECT_EQ(free->GetState(), 2);
    EXPECT_EQ(key->GetState(), 2);
    EXPECT_EQ(proposer->GetState(), 2);
    EXPECT_EQ(other->GetState(), 0);
}

// On 30 June his record goes to the retired list under the number 0 and a new, inactive one takes
// over its index in the player list. Whatever stored the old number must therefore be rewritten or
// closed: the awards, the transaction and the offers.
TEST_F(CPlayerRelease, RetirementOnThirtiethOfJuneMovesTheRecord)
{
    CPlayer* p = Veteran();
    m_World.SetName(p, QStringLiteral("Sven"), QStringLiteral("Tumba"));
    const int oldId = p->m_iId;
    CAward award;
    award.AddWinner(2011, oldId);
    // A second winner in the same award, whose id and retired mark must come through unchanged.
    award.AddWinner(2012, oldId + 1);
    m_pLeague->m_vAwards = {award};
    CAward coaching;
    // An award of type 5 counts its winners in the staff list, so the same number there means
    // somebody else and must not be rewritten.
    coaching.m_iType = 5;
    coaching.AddWinner(2011, oldId);
    m_pLeague->m_vAwards.append(coaching);
    CTradeOffer* offer = m_World.AddTradeOffer(1);
    offer->m_iKeyPlayerId = oldId;

    // The date has to be set before Retire(), which reads it to choose between moving the record
    // and leaving it in place.
    m_Date.SetToday(QDate(2014, 6, 30));
    p->Retire();
    ASSERT_EQ(g_RetiredPlayers.size(), 1);
    EXPECT_EQ(g_RetiredPlayers.at(0), p);
    EXPECT_EQ(p->m_iId, 0);
    EXPECT_EQ(p->m_iCareerFirstSeason, oldId) << "the old index stays with the record";
    EXPECT_TRUE(p->m_bRetired);

    const CPlayer* placeholder = DATABASE::GetPlayer(oldId);
    ASSERT_TRUE(placeholder);
    // The index stays occupied, so ids of other players remain valid, but by a different object
    // than the retired man's.
    EXPECT_NE(placeholder, p);
    EXPECT_TRUE(placeholder->m_bInactive);
    EXPECT_TRUE(placeholder->m_bRetired);
    EXPECT_EQ(placeholder->m_iId, oldId);
    EXPECT_EQ(placeholder->GetBestPosition(), CPlayer::PosCentre);
    // The day the place was left tells when a prospect may take it; the retired
    // record keeps the date of his file, from which the hall of fame counts.
    EXPECT_EQ(placeholder->m_dRetiredDate, QDate(2014, 6, 30));
    EXPECT_FALSE(p->m_dRetiredDate.isValid());

    // One entry and no more: retiring must not also file a release. Its kind is 14 when the record
    // moves, against 6 for a retirement during the season.
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1);
    EXPECT_EQ(LastTransaction()->m_iKind, 14);
    EXPECT_EQ(LastTransaction()->m_iTeamTo, m_pClub->m_iId);
    // His number after the move, which is his index in the retired list, and not the one he had as
    // an active player.
    EXPECT_EQ(LastTransaction()->m_iPlayerId, 0);

    const CAward& won = m_pLeague->m_vAwards[0];
    EXPECT_EQ(won.GetWinnerValue(0, CAward::WinnerId), 0);
    EXPECT_EQ(won.GetWinnerValue(0, 3), 1) << "the winner is marked retired";
    EXPECT_EQ(won.GetWinnerValue(1, CAward::WinnerId), oldId + 1);
    EXPECT_EQ(won.GetWinnerValue(1, 3), 0);
    EXPECT_EQ(m_pLeague->m_vAwards[1].GetWinnerValue(0, CAward::WinnerId), oldId)
        << "coaching awards name staff";
    EXPECT_EQ(offer->GetState(), 2) << "an offer for a retired player is void";
    EXPECT_EQ(p->GetRightsHolder(m_pLeague->m_iId), -1);
    EXPECT_EQ(p->m_vContracts[0].m_iStatus, CContract::StatusEnded);
}

// The retired list keeps a career for good: the record gives back the results
// of his last sums when it moves, and what a page or a board reads of him
// afterwards is summed again from his lines.
TEST_F(CPlayerRelease, ARetiredRecordGivesBackTheResultsOfHisLastSums)
{
    CPlayer* p = Veteran();
    p->m_lSkaterSeasonLines.back().m_iGoals = 31;
    p->m_lSkaterSeasonLines.back().m_iGamesPlayed = 70;
    const int oldId = p->m_iId;
    // Fills the skater sums from the season line, so there is a result to give back. The goalie
    // totals on the next line are written by hand for the same reason.
    p->SumSkaterCareer(m_pLeague->m_iId, 1, 0);
    p->GoalieTotals().m_iWins = 4;
    ASSERT_TRUE(p->HoldsSums());
    ASSERT_EQ(p->SkaterTotals().m_iGoals, 31);

    m_Date.SetToday(QDate(2014, 6, 30));
    p->Retire();
    ASSERT_EQ(g_RetiredPlayers.size(), 1);
    ASSERT_EQ(g_RetiredPlayers.at(0), p);
    EXPECT_FALSE(p->HoldsSums());
    const CPlayer* placeholder = DATABASE::GetPlayer(oldId);
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->HoldsSums());

    // A reader of the retired record sees empty totals and makes nothing by looking.
    const CPlayer& retired = *p;
    EXPECT_EQ(retired.SkaterTotals().m_iGoals, 0);
    EXPECT_EQ(retired.GoalieTotals().m_iWins, 0);
    EXPECT_FALSE(p->HoldsSums());

    // His career page sums his lines again.
    p->SumSkaterCareer(m_pLeague->m_iId, 1, 0);
    // The season lines moved with the record, so the same 31 goals come back although the earlier
    // sums were dropped.
    EXPECT_EQ(p->SkaterTotals().m_iGoals, 31);
    EXPECT_EQ(p->SkaterTotals().m_iGamesPlayed, 70);
}

// A retired player holds no rights, and the retired list keeps every career
// for good: the retired players share one list of the rights they do not
// hold, instead of a block each. A change to one of them leaves the others'.
TEST_F(CPlayerRelease, RetiredPlayersShareTheListOfRightsTheyNoLongerHold)
{
    CPlayer* first = Veteran();
    CPlayer* second = Veteran();
    ASSERT_EQ(first->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    m_Date.SetToday(QDate(2014, 6, 30));
    first->Retire();
    second->Retire();
    ASSERT_EQ(g_RetiredPlayers.size(), 2);
    // Guards the comparison below: two empty vectors could share their data without proving
    // anything about the rights.
    ASSERT_FALSE(second->m_vLeagueRights.isEmpty());
    // Equal data pointers mean one shared block. constData() is needed because data() on a
    // non-const vector would detach it and give each player a copy of his own.
    EXPECT_EQ(second->m_vLeagueRights.constData(), first->m_vLeagueRights.constData());
    for (const CPlayer* p : {first, second})
    {
        EXPECT_EQ(p->m_vLeagueRights, QVector<int>(p->m_vLeagueRights.size(), -1));
        EXPECT_EQ(p->GetRightsHolder(m_pLeague->m_iId), -1);
    }

    // Writing detaches the second player's vector first (copy on write), so the club id goes into
    // his own copy and the first player still reads -1.
    second->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    EXPECT_EQ(second->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    EXPECT_EQ(first->GetRightsHolder(m_pLeague->m_iId), -1);
}

// An emptied record starts the next player without the last one's sums.
TEST_F(CPlayerRelease, AnEmptiedRecordHoldsNoSums)
{
    // In a league that is not fully managed the record is emptied in place instead of moving to
    // the retired list, so p still points at the record that the next player will get.
    m_pLeague->m_bFullyManaged = false;
    CPlayer* p = Veteran();
    p->SumSkaterCareer(m_pLeague->m_iId, 1, 0);
    m_Date.SetToday(QDate(2014, 6, 30));
    p->Retire();
    ASSERT_TRUE(p->m_bInactive);
    EXPECT_FALSE(p->HoldsSums());
    EXPECT_EQ(std::as_const(*p).SkaterTotals().m_iGamesPlayed, 0);
}

// One day before 30 June he keeps his place and his id in the player list. He is marked retired
// but not inactive, so the record is not yet free for a new prospect.
TEST_F(CPlayerRelease, RetirementDuringTheSeasonStaysInThePlayerList)
{
    CPlayer* p = Veteran();
    const int oldId = p->m_iId;
    // A rival's open offer at index 1. The salary is also entered in the rival's total of offered
    // salaries, so withdrawing the offer has to take it out again: 400000 - 400000 = 0.
    CContract* offer = p->AppendContract();
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_iContractTeamId = m_pRival->m_iId;
    offer->SetYearSalary(0, 0, 400000);
    m_pRival->m_iOfferedSalaryTotal = 400000;

    m_pClub->m_lPlayers = {p};
    m_Date.SetToday(QDate(2014, 6, 29));
    // Must exist before Retire() runs to catch its lines. A line naming RemoveFromFranchiseRoster
    // would mean that he was taken off a roster he had already left.
    LogCapture log;
    p->Retire();
    EXPECT_TRUE(m_pClub->m_lPlayers.isEmpty());
    EXPECT_TRUE(log.Lines().filter(QStringLiteral("RemoveFromFranchiseRoster")).isEmpty())
        << "nothing is missing when he leaves his club's roster";
    EXPECT_EQ(g_RetiredPlayers.size(), 0);
    EXPECT_EQ(DATABASE::GetPlayer(oldId), p);
    EXPECT_TRUE(p->m_bRetired);
    EXPECT_FALSE(p->m_bInactive);
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
    ASSERT_TRUE(LastTransaction());
    EXPECT_EQ(LastTransaction()->m_iKind, 6);
    EXPECT_EQ(LastTransaction()->m_iTeamTo, m_pClub->m_iId);
    EXPECT_EQ(p->m_vContracts[1].m_iStatus, CContract::StatusWithdrawn);
    EXPECT_EQ(m_pRival->m_iOfferedSalaryTotal, 0);
}

// Two separate points: a contract marked for it charges its fixed cap hit after retirement, and a
// player without a club still gets a transaction with a club's name on it.
TEST_F(CPlayerRelease, RetirementChargesTheCapAndAFreeAgentIsFiledUnderHisLastClub)
{
    CPlayer* p = Veteran();
    p->m_vContracts[0].m_bRetirementCharge = true;
    p->m_vContracts[0].m_iFixedCapHit = 250000;
    p->Retire();
    // The charge is repeated for each season left on the contract: two seasons give 250000 in
    // slots 0 and 1 and nothing in slot 2.
    EXPECT_EQ(m_pClub->m_viCompensation[0], 250000);
    EXPECT_EQ(m_pClub->m_viCompensation[1], 250000);
    EXPECT_EQ(m_pClub->m_viCompensation[2], 0);

    CPlayer* freeAgent = Veteran();
    // The release clears his franchise, so Retire() can find a club only through his season lines.
    freeAgent->Release(true, false);
    freeAgent->Retire();
    EXPECT_EQ(LastTransaction()->m_iKind, 6);
    EXPECT_EQ(LastTransaction()->m_iTeamTo, m_pClub->m_iId) << "the club of his latest season line";
}

// Here even 30 June does not move him. The same record stays at its index, loses its career and
// becomes free, and no transaction is filed.
TEST_F(CPlayerRelease, APlayerOfBackgroundLeaguesIsClearedInstead)
{
    m_pLeague->m_bFullyManaged = false;
    CPlayer* p = Veteran();
    const int oldId = p->m_iId;
    m_Date.SetToday(QDate(2014, 6, 30));
    p->Retire();
    EXPECT_EQ(g_RetiredPlayers.size(), 0);
    EXPECT_EQ(DATABASE::GetPlayer(oldId), p);
    EXPECT_TRUE(p->m_bInactive);
    EXPECT_TRUE(p->m_lSkaterSeasonLines.empty());
    EXPECT_EQ(p->m_dRetiredDate, QDate(2014, 6, 30)) << "the day his record was freed";
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
}

TEST_F(CPlayerRelease, LineNumberAndTradeBlockText)
{
    CPlayer* p = Veteran();
    m_World.SetName(p, QStringLiteral("Sven"), QStringLiteral("Tumba"));
    m_pClub->SetOffenceLineSlot(p->m_iId, 4);
    // Slots and lines both count from zero, with three forwards to a line: 4 / 3 = 1.
    EXPECT_EQ(p->GetLineNumber(), 1) << "the fifth forward skates on the second line";
    m_pClub->SetDefenceLineSlot(p->m_iId, 7);
    // Slot 7 gives 3, as two defencemen to a pair would: 7 / 2 = 3.
    EXPECT_EQ(p->GetLineNumber(), 3);
    m_pClub->SetGoaliePlayer(p->m_iId, 0);
    EXPECT_EQ(p->GetLineNumber(), 99);

    const QString text = HelperOrDefault().GetTradeBlockText(*p, true);
    // The text is checked by its beginning and its end, which leaves the salary in between open.
    // The flag adds only the "Rights: " in front.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rights: Sven Tumba - Pos: C - Age: 23 - Contract: ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" - Length: 2"))) << text.toStdString();
    EXPECT_TRUE(HelperOrDefault().GetTradeBlockText(*p, false).startsWith(QStringLiteral("Sven Tumba - Pos")));
}

// LeaveClubLinks clears the places where club and league name him, but leaves his own team and
// franchise ids for the caller. The second player sits beside him in several of these places, so
// clearing a whole list would show up.
TEST_F(CPlayerRelease, LeavingTheClubByHandClearsEveryRosterLinkButTheClubs)
{
    CPlayer* p = Veteran();
    CPlayer* other = Veteran();
    m_pClub->SetOffenceLineSlot(p->m_iId, 4);
    m_pClub->m_iCaptain = p->m_iId;
    m_pClub->m_iAlternateCaptain2 = p->m_iId;
    m_pClub->m_iAlternateCaptain1 = other->m_iId;
    m_pClub->m_iWaiverWonNotice = p->m_iId;
    m_pClub->m_iInjuredPlayerToReport = p->m_iId;
    m_pClub->m_iHealthyOnInjuryListId = p->m_iId;
    m_pClub->m_lProtectedList = {p, other};
    m_pClub->m_lReleaseDecisions = {p};
    m_pLeague->AddWaiverEntry(p->m_iId, 2);
    m_pLeague->m_lTradingBlock = {p, other};
    p->m_bDressed = true;
    p->m_iRosterStatus = 2;

    PlayerEdits::LeaveClubLinks(*p);
    EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesForwards, p->m_iId));
    EXPECT_EQ(m_pClub->m_iCaptain, -1);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain2, -1);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain1, other->m_iId) << "another player's captaincy stays";
    EXPECT_EQ(m_pClub->m_iWaiverWonNotice, -1);
    EXPECT_EQ(m_pClub->m_iInjuredPlayerToReport, -1);
    EXPECT_EQ(m_pClub->m_iHealthyOnInjuryListId, -1);
    EXPECT_EQ(m_pClub->m_lProtectedList, QList<CPlayer*>{other});
    EXPECT_TRUE(m_pClub->m_lReleaseDecisions.isEmpty());
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), -1);
    EXPECT_EQ(m_pLeague->m_lTradingBlock, QList<CPlayer*>{other});
    EXPECT_FALSE(p->m_bDressed);
    EXPECT_EQ(p->GetRosterStatus(), 0);
    EXPECT_EQ(p->GetTeamId(), m_pClub->m_iId) << "the caller moves him";
    EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);
}

// A player who leaves the club for good leaves its shootout order with its
// other lines: the lineup page showed a released man, and one whose contract
// ran out, among the shooters into the next season.
TEST_F(CPlayerRelease, LeavingTheClubForGoodEmptiesHisPlaceInTheShootoutOrder)
{
    struct Case
    {
        const char* name;
        // Each way of leaving is a plain function pointer; the lambdas convert to it because they
        // capture nothing.
        void (*leave)(CTeam& club, CPlayer& p);
    };
    const Case cases[] = {
        {"released", [](CTeam& club, CPlayer& p) { club.ReleasePlayer(&p, true); }},
        {"his contract ran out", [](CTeam&, CPlayer& p) { p.Release(false, false); }},
        {"retired in the season", [](CTeam&, CPlayer& p) { p.Retire(); }},
        {"left by hand", [](CTeam&, CPlayer& p) { PlayerEdits::LeaveClubLinks(p); }},
    };
    // A date within the season keeps the retiring player in the list, so his case can be compared
    // with the other three.
    m_Date.SetToday(QDate(2014, 1, 15));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Veteran();
        CPlayer* other = Veteran();
        // A reference to the club's own vector, so the checks after leaving read the current
        // order. The club is the same in every round, and both slots are written anew each time.
        QVector<int32_t>& shootout = m_pClub->m_aLines[CTeam::LinesShootout];
        if (shootout.size() < 2)
            shootout.resize(5, -1);
        shootout[0] = other->m_iId;
        shootout[1] = p->m_iId;
        m_pClub->SetOffenceLineSlot(p->m_iId, 4);
        // Kept aside because retiring can change the number on the record, and the lines have to
        // be searched for the one they stored.
        const int id = p->m_iId;
        c.leave(*m_pClub, *p);
        EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesForwards, id));
        EXPECT_EQ(shootout.at(1), -1);
        EXPECT_EQ(shootout.at(0), other->m_iId) << "a shooter who stays keeps his place";
    }
}

// A player who goes to play for another club, sent down or traded, leaves the
// old club's shootout order: released later from the new club, he was still
// among the old one's shooters as a free agent.
TEST_F(CPlayerRelease, APlayerWhoGoesToAnotherClubLeavesItsShootoutOrder)
{
    CPlayer* p = Veteran();
    CTeam* farm = m_World.AddTeam(m_pLeague);
    QVector<int32_t>& shootout = m_pClub->m_aLines[CTeam::LinesShootout];
    if (shootout.size() < 5)
        shootout.resize(5, -1);
    shootout[3] = p->m_iId;
    // He keeps a club here, unlike in the cases above: his team becomes the farm team while his
    // place among the old club's shooters is emptied.
    RosterMoves::ChangeClub(*p, farm);
    EXPECT_EQ(p->GetTeamId(), farm->m_iId);
    EXPECT_EQ(shootout.at(3), -1);
}
