/*
 * Follows a player from an agreed offer through signing and checks what it changes: the contract's
 * status, his clubs, the money the clubs have set aside, the transaction log and the news. A test
 * gives him a starting contract if it needs one, makes an agreed offer, and then calls
 * SignContract or lets a club match an offer sheet. Contracts are looked up again by number
 * through At, because further offers and signings work on the same player's contracts. Expected
 * sums follow from totals the tests set beforehand.
 */
#include "NegotiationTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/league/CTransaction.h"

#include <algorithm>

namespace
{
// Adds to NegotiationTest a look at the newest transaction and a maker of extra club members,
// which the protected list tests use to fill a club up to its limit.
class CPlayerSignContract : public NegotiationTest
{
public:
    // The reference points into the league's own list, so fetch it again after another signing
    // instead of keeping it.
    const CTransaction& LastTransaction()
    {
        EXPECT_FALSE(m_pLeague->m_vTransactions.isEmpty());
        return m_pLeague->m_vTransactions.constLast();
    }

    // A player of the club, with a one-year contract, on the roster status given.
    CPlayer* Member(CTeam* club, int overall, int rosterStatus, bool contract)
    {
        CPlayer* p = AddNamedPlayer(QStringLiteral("Per"), QStringLiteral("Hansen %1").arg(overall),
                                    CPlayer::PosLeftWing, contract ? club : nullptr);
        // One entry for each league, with -1 for no holder, must exist before SetRightsHolder
        // writes to it. A member without a contract gets his tie to the club through that entry
        // alone.
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->m_iRosterStatus = rosterStatus;
        if (contract)
        {
            p->SetFranchiseTeamId(club->m_iId);
            CContract* c = p->AppendContract();
            c->m_iContractTeamId = club->m_iId;
            c->m_iStatus = CContract::StatusCurrent;
            c->SetYearSalary(0, 0, 500000);
        }
        else
            p->SetRightsHolder(m_pLeague->m_iId, club->m_iId);
        return p;
    }
};
} // namespace

TEST_F(CPlayerSignContract, FreeAgentSigning)
{
    // Signing releases the 1000000 set aside for his offer, so 500000 of this total must remain.
    m_pBears->m_iOfferedSalaryTotal = 1500000;
    // The Bears need nobody more: the roster check that places him brings in no tryouts.
    std::fill(std::begin(m_pLeague->m_aiMinRoster), std::end(m_pLeague->m_aiMinRoster), 0);
    m_pLeague->m_iDefencePairs = 0;
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    m_pPlayer->SignContract(&At(i), false, true, ActingManager());

    EXPECT_EQ(At(i).m_iStatus, CContract::StatusCurrent);
    EXPECT_EQ(At(i).GetSignDate(), QDate(2014, 9, 1));
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pBears->m_iId) << "the club finds him a place";
    EXPECT_TRUE(m_pBears->m_lPlayers.contains(m_pPlayer));
    EXPECT_EQ(m_pBears->m_iOfferedSalaryTotal, 500000);
    EXPECT_FALSE(m_pBears->m_lResigningList.contains(m_pPlayer->m_iId)) << "two years left";
    const CTransaction& t = LastTransaction();
    EXPECT_EQ(t.m_sText, QStringLiteral("Free Agent Signing"));
    EXPECT_EQ(t.m_iKind, 0);
    EXPECT_EQ(t.m_iTeamFrom, -1);
    EXPECT_EQ(t.m_iTeamTo, m_pBears->m_iId);
    EXPECT_EQ(m_pBears->m_iTransferFeesPaid, 0);
}

TEST_F(CPlayerSignContract, TransferMovesTheFee)
{
    Contract(m_pWolves, 800000, 2);
    // The agreed fee of 250000 must appear once as paid by the Bears and once as received by the
    // Wolves.
    m_pBears->m_lTransferAgreements = {{m_pPlayer->m_iId, 250000, 5}};
    const int i = AgreedOffer(m_pBears, 1000000, 1, 0);
    CContract* old = m_pPlayer->GetContract();
    // The number outlives the signing as a way to find the old contract, whereas the pointer is
    // not used again.
    const int oldIndex = old->m_iNumber;
    m_pPlayer->SignContract(&At(i), true, false, ActingManager());

    EXPECT_EQ(At(oldIndex).m_iStatus, CContract::StatusEnded);
    EXPECT_EQ(At(oldIndex).m_dEndDate, QDate(2014, 9, 1));
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pBears->m_iId);
    EXPECT_FALSE(m_pWolves->m_lPlayers.contains(m_pPlayer));
    EXPECT_EQ(m_pBears->m_iTransferFeesPaid, 250000);
    EXPECT_EQ(m_pWolves->m_iTransferFeesReceived, 250000);
    EXPECT_TRUE(m_pBears->m_lResigningList.contains(m_pPlayer->m_iId)) << "one year left";
    const CTransaction& t = LastTransaction();
    // The expected text is built with the same money formatting helper, so it does not fix one
    // currency style.
    EXPECT_EQ(t.m_sText, QStringLiteral("Transfer (%1)").arg(m_Helper.GetMoneyText(250000)));
    EXPECT_EQ(t.m_iKind, 1);
    EXPECT_EQ(t.m_iTeamFrom, m_pWolves->m_iId);
    EXPECT_EQ(t.m_iTeamTo, m_pBears->m_iId);
}

// A player who leaves a club of a fully managed league leaves it its lines to
// rebuild, unless the human manager at the keys keeps that club's roster
// himself; a computer coach at the keys keeps nothing himself.
TEST_F(CPlayerSignContract, TheClubHeLeavesRebuildsItsLinesUnlessItsHumanManagerKeepsThem)
{
    struct Case
    {
        const char* name;
        bool human;
        bool rebuilds;
    };
    // The second pass reuses the player, whom the first left with the Bears; Contract ties him to
    // m_pClub again so that he can leave it once more.
    for (const Case& c : {Case{"a computer coach at the keys", false, true}, Case{"the human manager", true, false}})
    {
        SCOPED_TRACE(c.name);
        m_pLeague->m_bFullyManaged = true;
        Contract(m_pClub, 800000, 2);
        m_pManager->SetTeamId(m_pClub->m_iId);
        m_pManager->m_bHumanManager = c.human;
        // Set in both passes, so m_bHumanManager is the one manager setting that differs between
        // them. With the computer coach the flag has no effect and the lines are still rebuilt.
        m_pManager->m_bOwnRosterMoves = true;
        // The first pass leaves this set, so without clearing it the second would see a rebuild it
        // did not cause.
        m_pClub->m_bLineupRebuildPending = false;
        m_pBears->m_lTransferAgreements = {{m_pPlayer->m_iId, 0, 5}};
        const int i = AgreedOffer(m_pBears, 1000000, 1, 0);
        m_pPlayer->SignContract(&At(i), true, false, m_pManager);
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
        EXPECT_EQ(m_pClub->m_bLineupRebuildPending, c.rebuilds);
    }
}

TEST_F(CPlayerSignContract, JuniorAndTerminationClauseRows)
{
    Contract(m_pWolves, 100000, 2);
    // The old contract's kind picks the wording: a junior deal gives "Signed from" and kind 0,
    // where the transfer test gets its own text and kind 1. No transfer agreement is set up here.
    m_pPlayer->GetContract()->m_iKind = CContract::KindJunior;
    int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    m_pPlayer->SignContract(&At(i), true, false, ActingManager());
    EXPECT_EQ(LastTransaction().m_sText, QStringLiteral("Signed from %1").arg(m_pWolves->GetDisplayName()));
    EXPECT_EQ(LastTransaction().m_iKind, 0);
    EXPECT_EQ(LastTransaction().m_iTeamFrom, m_pWolves->m_iId);

    // GetContract now returns the Bears contract signed above, so the clause sits on that one and
    // the Bears are the club he leaves.
    m_pPlayer->GetContract()->m_iTerminationLeagueId = m_pLeague->m_iId;
    i = AgreedOffer(m_pClub, 1000000, 2, 0);
    m_pPlayer->SignContract(&At(i), true, false, ActingManager());
    EXPECT_EQ(LastTransaction().m_sText, QStringLiteral("Signed with Termination Clause"));
    EXPECT_EQ(LastTransaction().m_iTeamFrom, m_pBears->m_iId);
}

TEST_F(CPlayerSignContract, OtherOffersCloseAndHumanClubsHear)
{
    MakeRavensHuman();
    const int ravens = Offer(m_pClub, 900000, 2, 1000000);
    // The whole 900000 belongs to the offer that is about to close, so the total must come down to
    // 0.
    m_pClub->m_iOfferedSalaryTotal = 900000;
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    const int before = Filed();
    m_pPlayer->SignContract(&At(i), false, true, ActingManager());
    EXPECT_EQ(At(ravens).m_iStatus, CContract::StatusClosed);
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 0) << "a human manager's own offer gives its money back";
    // ASSERT stops the test here if the count is wrong, before Last() is read.
    ASSERT_EQ(Filed(), before + 2) << "the league's signing news and the word to the Ravens";
    EXPECT_TRUE(Last()->GetSubject().contains(QStringLiteral(" signs with ")))
        << Last()->GetSubject().toStdString();
}

TEST_F(CPlayerSignContract, ProtectedListGivesUpTheWeakestRightsFirst)
{
    // The signing brings the Bears to four players against a limit of 3, so one has to go. The
    // reserve's 30 is the lowest rating, yet the rights-only player with 40 goes first, because
    // rights are given up before contracts.
    m_pRules->SetProtectedListSize(3);
    CPlayer* rights = Member(m_pBears, 40, 0, false);
    CPlayer* strongRights = Member(m_pBears, 70, 0, false);
    CPlayer* reserve = Member(m_pBears, 30, 3, true);
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    m_pPlayer->m_iOverall = 60;
    m_pPlayer->SignContract(&At(i), true, false, ActingManager());
    EXPECT_EQ(rights->GetRightsHolder(m_pLeague->m_iId), -2) << "the weakest rights-only player";
    EXPECT_EQ(strongRights->GetRightsHolder(m_pLeague->m_iId), m_pBears->m_iId);
    EXPECT_EQ(reserve->GetFranchiseTeamId(), m_pBears->m_iId) << "one player at most per signing";
}

TEST_F(CPlayerSignContract, ProtectedListReleasesAReservePlayerWhenAllAreUnderContract)
{
    m_pRules->SetProtectedListSize(2);
    CPlayer* reserve = Member(m_pBears, 30, 3, true);
    // He is rated 20, below the reserve's 30, but his roster status of 0 keeps him off the reserve
    // list. With three players against a limit of 2, the reserve is released although he is the
    // better one.
    CPlayer* active = Member(m_pBears, 20, 0, true);
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    m_pPlayer->m_iOverall = 60;
    m_pPlayer->SignContract(&At(i), true, false, ActingManager());
    EXPECT_EQ(active->GetFranchiseTeamId(), m_pBears->m_iId) << "only the reserve list is released";
    EXPECT_NE(reserve->GetFranchiseTeamId(), m_pBears->m_iId);
}

TEST_F(CPlayerSignContract, MatchingAnOfferSheetMovesTheReservedMoney)
{
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);
    At(i).m_bOfferSheet = true;
    m_pBears->m_iOfferedSalaryTotal = 1000000;
    // Matching adds the sheet's 1000000 to the Wolves' 300000, and the signing that follows takes
    // it off again, so the total ends where it began. The Bears lose their 1000000 for good.
    m_pWolves->m_iOfferedSalaryTotal = 300000;
    // The offer is not copied: the same contract passes to the Wolves, loses its offer sheet mark
    // and becomes current, so the checks below still look at At(i).
    m_pWolves->match_offer_sheet(m_pPlayer, &At(i), ActingManager());
    EXPECT_EQ(m_pBears->m_iOfferedSalaryTotal, 0);
    EXPECT_EQ(m_pWolves->m_iOfferedSalaryTotal, 300000) << "taken on and signed off again";
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pWolves->m_iId);
    EXPECT_EQ(At(i).m_iContractTeamId, m_pWolves->m_iId);
    EXPECT_FALSE(At(i).m_bOfferSheet);
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusCurrent);
}

// Terms agreed with the club he leaves for next season end with his contract
// there: kept, they would start under the club he signs with now, at the pay
// of the other club's league. Terms with the club he signs with stay.
TEST_F(CPlayerSignContract, NextSeasonTermsWithTheClubHeLeavesEnd)
{
    Contract(m_pWolves, 800000, 1);
    CContract* wolvesNext = m_pPlayer->AppendContract();
    wolvesNext->m_iContractTeamId = m_pWolves->m_iId;
    wolvesNext->m_iStatus = CContract::StatusNext;
    wolvesNext->SetYearSalary(0, 0, 60000);
    // The number is noted before the next contract is appended, and from then on this contract is
    // reached through At.
    const int wolvesNextIndex = wolvesNext->m_iNumber;
    CContract* bearsNext = m_pPlayer->AppendContract();
    bearsNext->m_iContractTeamId = m_pBears->m_iId;
    bearsNext->m_iStatus = CContract::StatusNext;
    const int bearsNextIndex = bearsNext->m_iNumber;
    m_pBears->m_lTransferAgreements = {{m_pPlayer->m_iId, 0, 5}};
    const int i = AgreedOffer(m_pBears, 1000000, 2, 0);

    m_pPlayer->SignContract(&At(i), true, false, ActingManager());

    EXPECT_EQ(At(wolvesNextIndex).m_iStatus, CContract::StatusEnded);
    EXPECT_EQ(At(wolvesNextIndex).m_dEndDate, QDate(2014, 9, 1));
    EXPECT_EQ(At(bearsNextIndex).m_iStatus, CContract::StatusNext) << "his terms with the Bears stand";
    EXPECT_EQ(m_pPlayer->GetContract(), &At(i));
    // Passing true asks for next season's contract. With the Wolves' terms ended, that must be the
    // Bears' one, while the plain call gives the contract just signed.
    EXPECT_EQ(m_pPlayer->GetContract(true), &At(bearsNextIndex));
}
