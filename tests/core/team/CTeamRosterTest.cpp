/*
 * Checks what a club answers about its franchise roster, its contracts, its offers and its waiver
 * claims, and how the computer claims players. The fixture supplies a club, a rival and a farm
 * club; Player makes a man for them and Offer adds an entry to his contract list. The larger tests
 * change the world step by step and compare each answer with a plain walk over g_Players, because
 * the club reads indexes that must follow every change. Organisation, club played for and contract
 * entries all sit on the player, so most changes are made there.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamOffers.h"
#include "support/LogCapture.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <random>

namespace
{
// The contracts world with a contract maximum of 50, in the standard world
// (city 0 is Toronto).
class CTeamRoster : public ContractsWorld
{
protected:
    // The base set-up goes first, since the world and the rules used here come from it.
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_World.BuildStandardWorld();
        // The tests of free slots count down from this 50.
        m_pRules->SetContractMaximum(50);
    }

    // A one-year contract of the organisation (none without one).
    CPlayer* Player(const CTeam* organisation, const CTeam* playsFor, int salary = 1000000)
    {
        // A null organisation makes a free agent without a contract; a null playsFor leaves him
        // without a club.
        return Signed(organisation, playsFor, {salary});
    }

    // An offer of the club to the player; its place in his contract list.
    int Offer(CPlayer* p, const CTeam* team, int salary, bool agreed = true,
              uint16_t status = CContract::StatusOffer)
    {
        // The pointer is used only in this function. Callers get the entry's index instead, since
        // a later append may move the entries. An index counts the signed contract too: for a
        // player under contract the first offer is entry 1, for a free agent it is entry 0.
        CContract* c = p->AppendContract();
        c->m_iStatus = status;
        c->m_iContractTeamId = team->m_iId;
        // Only the player's entry is written. A test that checks the club's m_iOfferedSalaryTotal
        // has to set that sum itself.
        c->SetYearSalary(0, 0, salary);
        c->m_bAgreed = agreed;
        // Rounds left keep the talks alive; a test sets 0 for a player who no longer talks.
        c->m_iRoundsLeft = 3;
        return p->GetContractCount() - 1;
    }
};

// The club whose franchise roster the player belongs on: the club he is lent
// to, else his organisation.
int RosterClubOf(const CPlayer* p)
{
    // A farm assignment is not a loan, so a man on the farm belongs on his organisation's roster
    // although he plays elsewhere.
    return p->IsOnLoan() ? p->GetTeamId() : p->GetFranchiseTeamId();
}
} // namespace

TEST_F(CTeamRoster, FranchiseRosterHoldsAPlayerOnceAndLosesHimWithoutAGhost)
{
    LogCapture log;
    CPlayer* p = Player(m_pClub, m_pClub);
    m_pClub->AddToFranchiseRoster(p);
    m_pClub->AddToFranchiseRoster(p);
    EXPECT_EQ(m_pClub->m_lPlayers.size(), 1);
    // Exactly one line also shows that the first add and its lookup were silent.
    EXPECT_EQ(log.Lines().size(), 1) << "the second add is logged";
    p->RemoveFromFranchiseRoster();
    EXPECT_TRUE(m_pClub->m_lPlayers.isEmpty()) << "no ghost entry stays behind";
    // A null player is ignored and leaves the roster as it was.
    m_pClub->AddToFranchiseRoster(nullptr);
    EXPECT_TRUE(m_pClub->m_lPlayers.isEmpty());
}

TEST_F(CTeamRoster, RemovalLooksWhereHePlaysAndLogsAMiss)
{
    LogCapture log;
    CPlayer* lent = Player(m_pClub, m_pRival);
    CPlayer* farmed = Player(m_pClub, m_pFarm);
    CPlayer* other = Player(m_pRival, m_pRival);
    m_pRival->AddToFranchiseRoster(other);
    // The lent player now stands on two rosters, the rival's and his organisation's, so the
    // removal below shows which one is searched.
    m_pRival->AddToFranchiseRoster(lent);
    m_pClub->AddToFranchiseRoster(lent); // a stale entry of his organisation
    m_pClub->AddToFranchiseRoster(farmed);

    lent->RemoveFromFranchiseRoster();
    EXPECT_EQ(m_pRival->m_lPlayers, (QList<CPlayer*>{other})) << "he is on loan to the rival";
    // The stale entry is not cleaned up: the lent player and the farmed one both remain.
    EXPECT_EQ(m_pClub->m_lPlayers.size(), 2);
    farmed->RemoveFromFranchiseRoster();
    EXPECT_EQ(m_pClub->m_lPlayers, (QList<CPlayer*>{lent})) << "a farm assignment is no loan";
    EXPECT_TRUE(log.Lines().isEmpty());

    // A prospect of the club who plays junior hockey for no club of the world.
    CPlayer* prospect = Player(m_pClub, nullptr);
    m_pClub->AddToFranchiseRoster(prospect);
    prospect->RemoveFromFranchiseRoster();
    EXPECT_EQ(m_pClub->m_lPlayers, (QList<CPlayer*>{lent})) << "his organisation's roster";
    EXPECT_TRUE(log.Lines().isEmpty());

    // The club's roster still holds the lent player, so a search that finds nothing counts as a
    // miss and is logged. On an empty roster, as in the next case, it is not.
    farmed->RemoveFromFranchiseRoster(); // not there any more, the roster is not empty
    CPlayer* alone = Player(m_pFarm, m_pFarm);
    alone->RemoveFromFranchiseRoster(); // the farm's roster is empty: nothing to say
    CPlayer* drifter = Player(nullptr, nullptr);
    drifter->RemoveFromFranchiseRoster();
    const QStringList lines = log.Lines();
    // One line is the farmed player's second removal, the other the drifter, who has neither
    // organisation nor club to look in.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("RemoveFromFranchiseRoster - Ola Nordmann %1 not found / ").arg(farmed->m_iId)));
    EXPECT_TRUE(
        lines[1].startsWith(QStringLiteral("RemoveFromFranchiseRoster - team not found / Ola Nordmann")));
}

// Signings, loans, returns and releases done the way the game does them keep
// every franchise roster equal to what a walk over the world finds.
TEST_F(CTeamRoster, FranchiseRostersFollowTheMovesOfTheGame)
{
    const QVector<CTeam*> clubs = {m_pClub, m_pRival, m_pFarm};
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 draw(27);
    QVector<CPlayer*> players;
    for (int i = 0; i < 40; ++i)
        players.append(Player(nullptr, nullptr));
    for (int step = 0; step < 600; ++step)
    {
        CPlayer* p = players[draw() % players.size()];
        CTeam* club = clubs[draw() % clubs.size()];
        const int franchise = p->GetFranchiseTeamId();
        switch (draw() % 4)
        {
        case 0: // signs with the club, which places him on its own roster
            // Removal finds the roster from the player's present club and organisation, so it must
            // come before either id is changed. After the change it would search the new club and
            // leave the old entry behind.
            if (franchise >= 0)
                p->RemoveFromFranchiseRoster();
            p->SetFranchiseTeamId(club->m_iId);
            p->SetTeamId(club->m_iId);
            club->AddToFranchiseRoster(p);
            break;
        case 1: // lent to another organisation's club, or sent to the farm
            // Without an organisation nobody can lend him, and a move to his own organisation is
            // the next case.
            if (franchise < 0 || club->m_iId == franchise)
                break;
            p->RemoveFromFranchiseRoster();
            p->SetTeamId(club->m_iId);
            // The new club id decides which roster he goes on. Lent by the club to the rival he
            // goes on the rival's; sent by the club to the farm he goes back on the club's.
            DATABASE::GetTeam(RosterClubOf(p))->AddToFranchiseRoster(p);
            break;
        case 2: // back with his organisation
            if (franchise < 0)
                break;
            p->RemoveFromFranchiseRoster();
            p->SetTeamId(franchise);
            DATABASE::GetTeam(franchise)->AddToFranchiseRoster(p);
            break;
        default: // released
            if (franchise < 0)
                break;
            // He leaves the roster while the ids still lead to it; afterwards he is a free agent
            // on no list.
            p->RemoveFromFranchiseRoster();
            p->SetFranchiseTeamId(-1);
            p->SetTeamId(-1);
            break;
        }
    }
    for (const CTeam* club : clubs)
    {
        // The expected roster is rebuilt from the players' ids alone, without the lists that the
        // moves kept.
        QList<CPlayer*> walked;
        for (CPlayer* p : g_Players)
            if (p->GetFranchiseTeamId() >= 0 && RosterClubOf(p) == club->m_iId)
                walked.append(p);
        QList<CPlayer*> kept = club->m_lPlayers;
        // Both lists are sorted by address, as the order within a roster does not matter here. A
        // player held twice would still make them differ.
        std::sort(kept.begin(), kept.end());
        std::sort(walked.begin(), walked.end());
        EXPECT_EQ(kept, walked) << "club " << club->m_iId;
    }
}

TEST_F(CTeamRoster, CountsOfRosterProtectedListAndContracts)
{
    // The rule leaves some players out of the roster count, such as the one with the two-way
    // contract below, while the contract count keeps them.
    m_pRules->m_bRosterLimitRule = true;
    Player(m_pClub, m_pClub);
    Player(m_pClub, m_pClub)->m_iRosterStatus = 1; // injured reserve: off the roster count
    Player(m_pClub, m_pClub)->m_bRetired = true;
    Player(m_pRival, m_pClub); // lent to the club: on its roster
    Player(m_pClub, m_pFarm);  // on the farm
    CPlayer* twoWay = Player(m_pClub, m_pClub);
    // The second column drops to 50,000 beside 1,000,000 in the first; the difference between the
    // two makes the contract two-way.
    twoWay->m_vContracts[0].SetYearSalary(0, 1, 50000); // a two-way contract: not counted by the rule
    CPlayer* tryout = Player(m_pClub, m_pClub);
    tryout->m_vContracts[0].m_iKind = CContract::KindTryout;
    CPlayer* rights = Player(nullptr, nullptr);
    rights->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    CPlayer* removed = Player(nullptr, nullptr);
    removed->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    // He has the same rights holder as the player above, but an inactive record is not counted.
    removed->m_bInactive = true;
    CPlayer* waived = Player(m_pClub, m_pClub);
    // The -2 marks a player who is to be released if nobody claims him. The count with true leaves
    // him out, the count with false does not.
    waived->m_iWaiverTeamId = -2;
    m_pLeague->AddWaiverEntry(waived->m_iId, 5);

    EXPECT_EQ(m_pClub->CountRosterPlayers(), 4) << "active, lent here, the tryout and the waived";
    // The five are the active man, the injured one, the one on the farm, the one with the two-way
    // contract and the waived one. The player lent by the rival belongs to the rival's count.
    EXPECT_EQ(m_pClub->CountContractedPlayers(false), 5) << "every contract but the retired and the tryout";
    EXPECT_EQ(m_pClub->CountContractedPlayers(true), 4) << "less the one waived to be released";
    waived->m_iWaiverTeamId = m_pClub->m_iId;
    EXPECT_EQ(m_pClub->CountContractedPlayers(true), 5) << "waived to the farm: he stays";
    EXPECT_EQ(m_pClub->CountProtectedListPlayers(), 6) << "the contracts and the rights";
    EXPECT_TRUE(m_pClub->IsCountedOnProtectedList(rights));
    EXPECT_FALSE(m_pClub->IsCountedOnProtectedList(tryout));
    EXPECT_FALSE(m_pClub->IsCountedOnProtectedList(removed));
    EXPECT_FALSE(m_pClub->IsCountedOnProtectedList(nullptr));

    // 50 allowed less 5 contracts leaves 45, so a request for 45 fits and one for 46 does not.
    EXPECT_EQ(m_pClub->GetFreeContractSlots(), 45);
    EXPECT_TRUE(m_pClub->HasContractSlots(45));
    EXPECT_FALSE(m_pClub->HasContractSlots(46));
    m_pRules->SetContractMaximum(3);
    // The number is not cut off at zero: 3 allowed less 5 held gives -2.
    EXPECT_EQ(m_pClub->GetFreeContractSlots(), -2);
    EXPECT_FALSE(m_pClub->HasContractSlots(0)) << "an organisation above the maximum has no slot";
    // Both 0 and 99 stand for no maximum. The answer is then 99 free slots, and even 500 fit.
    for (uint16_t none : {uint16_t(0), uint16_t(99)})
    {
        m_pRules->SetContractMaximum(none);
        EXPECT_EQ(m_pClub->GetFreeContractSlots(), 99);
        EXPECT_TRUE(m_pClub->HasContractSlots(500));
    }
}

TEST_F(CTeamRoster, OffersOfTheClub)
{
    LogCapture log;
    CPlayer* target = Player(m_pRival, m_pRival);
    Offer(target, m_pRival, 999); // another club's offer
    const int open = Offer(target, m_pClub, 2000000);
    Offer(target, m_pClub, 3000000, false);
    CPlayer* free = Player(nullptr, nullptr);
    const int closed = Offer(free, m_pClub, 100, true, CContract::StatusClosed);
    const int tired = Offer(free, m_pClub, 400000);
    // The offer stays open by its status but has no round of talks left. It therefore still counts
    // as an offer and can also be given as a rejected one.
    free->GetContractAt(tired)->m_iRoundsLeft = 0;
    CPlayer* own = Player(m_pClub, m_pClub);
    Offer(own, m_pClub, 5000000); // an extension offer to his own player
    // The sum covers the club's four open offers, 10,400,000 in all; the closed one of 100 is left
    // out.
    m_pClub->m_iOfferedSalaryTotal = 2000000 + 3000000 + 400000 + 5000000;

    // The rival's offer stands at entry 1 and is passed over. The club has two open offers to him,
    // and the first of them is the answer.
    EXPECT_EQ(m_pClub->GetContractOffer(target->m_iId), open);
    EXPECT_EQ(m_pClub->GetContractOffer(free->m_iId), tired);
    EXPECT_EQ(m_pRival->GetContractOffer(free->m_iId), -1);
    // A closed entry is a rejection. Once it is marked withdrawn it no longer counts, and the open
    // offer without rounds left is found instead.
    EXPECT_EQ(m_pClub->GetRejectedOffer(free), free->GetContractAt(closed));
    free->GetContractAt(closed)->m_iStatus = CContract::StatusWithdrawn;
    EXPECT_EQ(m_pClub->GetRejectedOffer(free), free->GetContractAt(tired)) << "open, but he no longer talks";
    EXPECT_EQ(m_pClub->GetRejectedOffer(target), nullptr);
    EXPECT_FALSE(m_pClub->GetIsContractOfferClosed(free->m_iId));
    free->GetContractAt(closed)->m_iStatus = CContract::StatusClosed;
    EXPECT_TRUE(m_pClub->GetIsContractOfferClosed(free->m_iId));
    // The two are the first offer to the rival's player and the tired one to the free agent. The
    // unagreed offer and the extension for the club's own player do not count.
    EXPECT_EQ(m_pClub->CountPendingContractOffers(), 2) << "agreed offers to other organisations' players";
    EXPECT_TRUE(m_pClub->HasOpenContractOffers());
    EXPECT_FALSE(m_pFarm->HasOpenContractOffers());

    // Missing players are logged and answered neutrally.
    EXPECT_EQ(m_pClub->GetContractOffer(999), -1);
    EXPECT_EQ(m_pClub->GetRejectedOffer(nullptr), nullptr);
    EXPECT_FALSE(m_pClub->GetIsContractOfferClosed(999));
    EXPECT_FALSE(m_pClub->CheckWaiverForPlayer(999));
    const QStringList expected = {QStringLiteral("GetContractOffer - Player -> NULL "),
                                  QStringLiteral("GetRejectedOffer - Player -> NULL "),
                                  QStringLiteral("GetIsContractOfferClosed - Player -> NULL "),
                                  QStringLiteral("CheckWaiverForPlayer - Player -> NULL ")};
    EXPECT_EQ(log.Lines(), expected);

    m_pClub->WithdrawAllContractOffers();
    EXPECT_FALSE(m_pClub->HasOpenContractOffers());
    // All four offers are gone, the unagreed one and the extension included, so nothing of the
    // 10,400,000 is left.
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 0);
    EXPECT_EQ(target->GetContractAt(open)->m_iStatus, CContract::StatusWithdrawn);
    EXPECT_EQ(target->GetContractAt(1)->m_iStatus, CContract::StatusOffer) << "the rival's offer stands";
}

// The club's questions about its offers read the world's index of offer
// holders; over days of offers made, withdrawn, closed and reopened they give
// what a walk over every player's entries gives.
TEST_F(CTeamRoster, OfferQuestionsAnswerAsTheWholeWorldOverDaysOfOffers)
{
    // Counts entries, not players: two open offers to one man count as two. With the flag it gives
    // the pending offers, agreed and to players of other organisations; without it every open
    // offer of the club.
    const auto walk = [](const CTeam* club, bool agreedElsewhereOnly)
    {
        int count = 0;
        for (const CPlayer* p : g_Players)
        {
            if (!p || p->m_bRetired || p->m_bInactive)
                continue;
            for (const CContract& c : p->m_vContracts)
                if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == club->m_iId &&
                    (!agreedElsewhereOnly || (c.m_bAgreed && p->GetFranchiseTeamId() != club->m_iId)))
                    ++count;
        }
        return count;
    };
    CPlayer* a = Player(nullptr, nullptr);
    CPlayer* b = Player(m_pRival, m_pRival);
    CPlayer* c = Player(nullptr, nullptr);
    int aOffer = -1;
    int bOffer = -1;
    // The steps build on each other and must run in this order, since later ones look up entries
    // through aOffer and bOffer.
    const struct
    {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"no offers yet", [] {}},
        {"an offer to a free agent", [&] { aOffer = Offer(a, m_pClub, 900000); }},
        {"the next day an offer to the rival's player",
         [&]
         {
             m_Date.SetToday(CPerson::Today().addDays(1));
             bOffer = Offer(b, m_pClub, 1200000);
         }},
        {"the free agent's offer is withdrawn",
         [&] { a->GetContractAt(aOffer)->m_iStatus = CContract::StatusWithdrawn; }},
        {"a day on, the other offer is closed",
         [&]
         {
             // The day changes before the entry does, and no question is asked in between.
             m_Date.SetToday(CPerson::Today().addDays(1));
             b->GetContractAt(bOffer)->m_iStatus = CContract::StatusClosed;
         }},
        {"a new offer after the day's first question", [&] { Offer(c, m_pClub, 700000, false); }},
        {"the closed offer is reopened", [&] { b->ReopenContractOffer(*b->GetContractAt(bOffer)); }},
        {"two days on, the offers stand", [&] { m_Date.SetToday(CPerson::Today().addDays(2)); }},
        {"the free agent offered again signs elsewhere",
         [&]
         {
             aOffer = Offer(a, m_pClub, 950000);
             // His offer stays open, so it still counts as pending with another organisation's
             // player, but he drops out of the list of free agents.
             a->SetFranchiseTeamId(m_pRival->m_iId);
         }},
        {"another free agent is offered, one with an offer retires",
         [&]
         {
             Offer(Player(nullptr, nullptr), m_pClub, 650000);
             c->m_bRetired = true;
         }},
    };
    // The free agents whose offers the club reviews, as the list of every
    // free agent shows them.
    const auto offered = [this](const QList<CPlayer*>& list)
    {
        // Both lists pass through this filter, so only the free agents with an open offer from
        // this club are compared.
        QList<CPlayer*> out;
        for (CPlayer* p : list)
            if (m_pClub->GetContractOffer(p->m_iId) >= 0)
                out.append(p);
        return out;
    };
    // A league that counts its foreigners, and a club of Toronto that has
    // offers out to Swedes and Canadians alike.
    m_pRules->m_iMaxForeignPlayersRoster = 4;
    m_pRules->m_iMaxForeignPlayers = 4;
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    m_pClub->m_iCityId = 0;
    for (CPlayer* p : {a, b, c})
        p->m_iNationId = p->m_iSecondNationId = 0;
    // Only he gets a nation other than the club's, so the foreigner question follows his offer: no
    // before it is made, yes while it is open, no while it is closed and yes again once it is
    // reopened.
    b->m_iNationId = 2;
    const auto foreignWalk = [this]
    {
        const CLeague* league = m_pClub->GetLeague();
        for (const CPlayer* p : g_Players)
            if (p && !p->m_bRetired && !p->m_bInactive && league->IsPlayerForeigner(p, m_pClub))
                for (const CContract& c : p->m_vContracts)
                    if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_pClub->m_iId)
                        return true;
        return false;
    };
    // Collects the answers so that the test can insist on having seen both; a run with one answer
    // throughout would prove little.
    QSet<bool> foreignAnswers;
    int reviewed = 0;
    for (const auto& step : steps)
    {
        step.change();
        EXPECT_EQ(m_pClub->HasOpenContractOffers(), walk(m_pClub, false) > 0) << step.what;
        EXPECT_EQ(m_pClub->CountPendingContractOffers(), walk(m_pClub, true)) << step.what;
        EXPECT_FALSE(m_pRival->HasOpenContractOffers()) << step.what;
        const bool foreign = foreignWalk();
        EXPECT_EQ(m_pClub->HasOpenOfferToForeigner(), foreign) << step.what;
        foreignAnswers.insert(foreign);
        const QList<CPlayer*> everyFreeAgent =
            offered(HelperOrDefault().BuildPlayerList(-5, m_pClub->m_iId, 0, nullptr, nullptr));
        // The lists are compared with their order, so the short way must also give the players in
        // the same sequence as the full list.
        EXPECT_EQ(offered(TeamOffers::FreeAgentsHoldingOffers()), everyFreeAgent) << step.what;
        reviewed += everyFreeAgent.size();
    }
    // Guards against a run in which both lists were empty at every step and agreed for that
    // reason.
    EXPECT_GT(reviewed, 0);
    EXPECT_EQ(foreignAnswers.size(), 2) << "an offer to a foreigner stood on some days and not on others";
    // Three entries stand at the end: the reopened one, the second offer to the man who signed
    // with the rival and the last free agent's. The retired player's is no longer counted.
    EXPECT_EQ(walk(m_pClub, false), 3) << "the rival's player and the last free agent hold offers";
}

TEST_F(CTeamRoster, AnAssistantKeepsOnlyTheAgreedOffers)
{
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pClub->m_iId);
    m_pClub->m_iGeneralManagerId = manager->m_iId;
    CPlayer* a = Player(nullptr, nullptr);
    const int agreed = Offer(a, m_pClub, 1000000);
    const int unagreed = Offer(a, m_pClub, 300000, false);
    CPlayer* retired = Player(nullptr, nullptr);
    const int frozen = Offer(retired, m_pClub, 700000, false);
    retired->m_bRetired = true;
    // The sum of the three offers: 1,000,000 and 300,000 to one player and 700,000 to the one who
    // retires.
    m_pClub->m_iOfferedSalaryTotal = 2000000;

    // While the manager handles transactions himself, the call must leave every offer alone.
    manager->m_bOwnTransactions = true;
    m_pClub->CancelUnagreedOffers();
    EXPECT_EQ(a->GetContractAt(unagreed)->m_iStatus, CContract::StatusOffer) << "he handles them himself";

    manager->m_bOwnTransactions = false;
    m_pClub->CancelUnagreedOffers();
    EXPECT_EQ(a->GetContractAt(unagreed)->m_iStatus, CContract::StatusClosed);
    EXPECT_EQ(a->GetContractAt(agreed)->m_iStatus, CContract::StatusOffer);
    EXPECT_EQ(retired->GetContractAt(frozen)->m_iStatus, CContract::StatusOffer);
    // Only the 300,000 of the closed offer comes off. The retired player's 700,000 stays in the
    // sum along with his offer.
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 1700000);
}

TEST_F(CTeamRoster, OpenOffersToForeigners)
{
    // The league's limits on foreigners are set first, as in the test above that counts them.
    m_pRules->m_iMaxForeignPlayers = 4;
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    CPlayer* swede = Player(nullptr, nullptr);
    swede->SetNationality(2);
    CPlayer* canadian = Player(nullptr, nullptr);
    canadian->SetNationality(0);
    Offer(canadian, m_pClub, 500000);
    EXPECT_TRUE(m_pClub->HasOpenContractOffers());
    // An open offer alone is not enough: the answer depends on the player's nation.
    EXPECT_FALSE(m_pClub->HasOpenOfferToForeigner());
    const int offer = Offer(swede, m_pClub, 500000);
    EXPECT_TRUE(m_pClub->HasOpenOfferToForeigner());
    swede->GetContractAt(offer)->m_iStatus = CContract::StatusWithdrawn;
    // Withdrawing the offer on the player's entry is enough to change the answer; the club is not
    // told separately.
    EXPECT_FALSE(m_pClub->HasOpenOfferToForeigner());
}

TEST_F(CTeamRoster, WaiverClaimSlots)
{
    // Slot i holds player 100 + i afterwards, which is why 103 is looked for in slot 3 below.
    for (int player = 0; player < CTeam::kWaiverClaimSlots; ++player)
        m_pClub->AddWaiverClaim(100 + player);
    m_pClub->AddWaiverClaim(7); // every slot taken
    EXPECT_FALSE(m_pClub->m_viWaiverClaims.contains(7));
    m_pClub->RemoveWaiverClaim(7); // not held: nothing changes
    // A free slot holds -1, so none may appear when the player to remove is not on the list.
    EXPECT_EQ(m_pClub->m_viWaiverClaims.count(-1), 0);
    m_pClub->RemoveWaiverClaim(103);
    // The slot is emptied in place and the later claims do not move up.
    EXPECT_EQ(m_pClub->m_viWaiverClaims[3], -1);
    m_pClub->AddWaiverClaim(7);
    EXPECT_EQ(m_pClub->m_viWaiverClaims[3], 7) << "the first free slot";
    CPlayer* p = Player(nullptr, nullptr);
    EXPECT_FALSE(m_pClub->CheckWaiverForPlayer(p->m_iId));
    m_pClub->AddWaiverClaim(p->m_iId);
    EXPECT_FALSE(m_pClub->CheckWaiverForPlayer(p->m_iId)) << "no slot was free";
    // Frees slot 4, and the claim refused a moment ago now succeeds.
    m_pClub->RemoveWaiverClaim(104);
    m_pClub->AddWaiverClaim(p->m_iId);
    EXPECT_TRUE(m_pClub->CheckWaiverForPlayer(p->m_iId));
}

// A repeated claim keeps the player's one slot; a full list stores nothing and
// says so.
TEST_F(CTeamRoster, AWaiverClaimIsHeldOnceAndAFullListRefuses)
{
    EXPECT_TRUE(m_pClub->AddWaiverClaim(7));
    // True means that the claim is held, not that a slot was newly filled, so a repeat also gives
    // true.
    EXPECT_TRUE(m_pClub->AddWaiverClaim(7));
    EXPECT_EQ(m_pClub->m_viWaiverClaims.count(7), 1);
    // Starts at 1 because player 7 already has a slot; the loop takes the rest.
    for (int player = 1; player < CTeam::kWaiverClaimSlots; ++player)
        EXPECT_TRUE(m_pClub->AddWaiverClaim(100 + player));
    EXPECT_FALSE(m_pClub->AddWaiverClaim(8));
    EXPECT_FALSE(m_pClub->m_viWaiverClaims.contains(8));
    // The list is full, yet the answer is true: a claim already held needs no free slot.
    EXPECT_TRUE(m_pClub->AddWaiverClaim(7)) << "already claimed";
}

// The computer claims a waived player who rates more than 75 above one of its
// dressed players of his position, when it has room under the cap.
TEST_F(CTeamRoster, ComputerClaimsFromWaivers)
{
    m_pRules->SetSalaryCap(70000000);
    m_pClub->m_iRunningSalaryCeiling = 70000000;
    CPlayer* waived = Player(m_pRival, m_pRival);
    waived->SetPositionValue(CPlayer::PosCentre, 0, 20);
    // With 700 here the limit lies between 624 and 625: 624 + 75 is 699, which he beats, while 625
    // + 75 is 700, which he only equals.
    waived->m_iOverall = 700;
    // The entry without a player stands ahead of the real one, so the search has to step over it
    // and go on.
    m_pLeague->AddWaiverEntry(-1, 3); // a freed entry
    m_pLeague->AddWaiverEntry(waived->m_iId, 3);
    CPlayer* dressed = Player(m_pClub, m_pClub, 10000000);
    dressed->SetPositionValue(CPlayer::PosCentre, 0, 20);
    dressed->m_bDressed = true;
    m_pClub->m_iBudget = 100000000;
    // Empties every slot before the computer runs, so a claim from the case before cannot pass for
    // a new one.
    const auto claims = [&]
    {
        m_pClub->m_viWaiverClaims.fill(-1);
        m_pClub->KiClaimFromWaivers();
        return m_pClub->CheckWaiverForPlayer(waived->m_iId);
    };

    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        bool claimed;
    };
    // Each case changes one thing in a setting where the claim is made. A tenth of the 70,000,000
    // cap is 7,000,000: a salary of 63,000,000 leaves exactly that and is enough, one of
    // 63,000,004 leaves 6,999,996 and is not. For next season 61,500,000 is committed; the room of
    // 8,500,000 less 1,500,000 for three minimum salaries is again exactly 7,000,000, and one more
    // in commitments stops the claim.
    const Case cases[] = {
        {"overall 624 against 700", [&] { dressed->m_iOverall = 624; }, true},
        {"overall 625 is not far enough below", [&] { dressed->m_iOverall = 625; }, false},
        {"the weak player is not dressed", [&] { dressed->m_bDressed = false; }, false},
        {"the weak player plays another position",
         [&]
         {
             dressed->SetPositionValue(CPlayer::PosCentre, 0, 0);
             dressed->SetPositionValue(CPlayer::PosLeftWing, 0, 20);
         },
         false},
        {"cap room now exactly a tenth of the cap",
         [&] { dressed->m_vContracts[0].SetYearSalary(0, 0, 63000000); }, true},
        {"cap room now below a tenth (a cap hit the cap counts exactly)",
         [&] { dressed->m_vContracts[0].SetYearSalary(0, 0, 63000004); }, false},
        {"next season's room below a tenth with three minimum salaries",
         [&] { m_pClub->m_viCompensation[1] = 70000000 - 7000000 - 1500000 + 1; }, false},
        {"next season's room just enough",
         [&] { m_pClub->m_viCompensation[1] = 70000000 - 7000000 - 1500000; }, true},
        {"no money for him", [&] { m_pClub->m_iBudget = 0; }, false},
        {"no contract slot", [&] { m_pRules->SetContractMaximum(1); }, false},
        {"three players claimed off waivers",
         [&]
         {
             for (int i = 0; i < 3; ++i)
             {
                 // A salary of 0 keeps the cap room as it was, so it is the number of earlier
                 // claims that stops this one.
                 CPlayer* claimedBefore = Player(m_pClub, m_pClub, 0);
                 claimedBefore->m_bWaiverClaimed = true;
                 m_pClub->AddToFranchiseRoster(claimedBefore);
             }
         },
         false},
        {"his own organisation's player", [&] { waived->SetFranchiseTeamId(m_pClub->m_iId); }, false},
        {"too old for the league",
         [&]
         {
             waived->SetBirthDate(1970, 1, 1);
             m_pRules->SetMaxAge(35);
         },
         false},
    };
    for (const Case& c : cases)
    {
        // Restores everything that a case may have changed, so the cases do not depend on their
        // order. With these values the claim is made: 600 is well below 700, and both the cap and
        // the money have room.
        dressed->m_iOverall = 600;
        dressed->m_bDressed = true;
        dressed->SetPositionValue(CPlayer::PosLeftWing, 0, 0);
        dressed->SetPositionValue(CPlayer::PosCentre, 0, 20);
        dressed->m_vContracts[0].SetYearSalary(0, 0, 10000000);
        m_pClub->m_viCompensation[1] = 0;
        m_pClub->m_iBudget = 100000000;
        m_pRules->SetContractMaximum(50);
        m_pRules->SetMaxAge(99);
        // Takes the three earlier waiver claims off the franchise roster again.
        m_pClub->m_lPlayers.clear();
        waived->SetFranchiseTeamId(m_pRival->m_iId);
        waived->SetBirthDate(1990, 3, 3);
        c.setUp();
        EXPECT_EQ(claims(), c.claimed) << c.name;
    }
}

TEST_F(CTeamRoster, AtMostOneClaimADay)
{
    CPlayer* dressed = Player(m_pClub, m_pClub);
    dressed->SetPositionValue(CPlayer::PosGoalie, 0, 20);
    dressed->m_bDressed = true;
    dressed->m_iOverall = 100;
    m_pClub->m_iBudget = 100000000;
    CPlayer* first = Player(m_pRival, m_pRival);
    CPlayer* second = Player(m_pRival, m_pRival);
    // Both goalies beat the dressed one by 800, so either would be claimed if he stood alone on
    // waivers; the one entered first is taken.
    for (CPlayer* waived : {first, second})
    {
        waived->SetPositionValue(CPlayer::PosGoalie, 0, 20);
        waived->m_iOverall = 900;
        m_pLeague->AddWaiverEntry(waived->m_iId, 3);
    }
    m_pClub->KiClaimFromWaivers();
    EXPECT_TRUE(m_pClub->CheckWaiverForPlayer(first->m_iId));
    EXPECT_FALSE(m_pClub->CheckWaiverForPlayer(second->m_iId));
    // The two waived goalies belong to the rival, so the club's list holds only the man they are
    // compared with.
    EXPECT_EQ(HelperOrDefault().BuildPlayerList(-1, m_pClub->m_iId, 0, nullptr, nullptr),
              (QList<CPlayer*>{dressed}))
        << "the claim weighs the club's active roster";
}

// The counts, offers and payroll a club reads from its indexes give what a walk
// over the whole world gives, through signings, moves, offers, answers, days
// passing and records reused for new players.
TEST_F(CTeamRoster, IndexesAnswerAsTheWholeWorld)
{
    const QVector<CTeam*> clubs = {m_pClub, m_pRival, m_pFarm};
    m_pLeague->m_iSeasonPhase = 2;
    std::mt19937 draw(2727);
    QVector<CPlayer*> players;
    for (int i = 0; i < 60; ++i)
        players.append(Player(nullptr, nullptr));
    // Gives 0 to n - 1. The draws come from one seeded generator, so the sequence of steps repeats
    // on every run.
    const auto pick = [&](int n) { return int(draw() % uint32_t(n)); };
    // One draw in four gives -1, no club at all; the other three pick a club.
    const auto anyClub = [&] { return pick(4) == 3 ? -1 : clubs[pick(3)]->m_iId; };

    // Works out each answer from the players alone and sets it against what the clubs say. It
    // changes nothing in the world, so it can run after every step.
    const auto compare = [&](int step)
    {
        for (const CTeam* club : clubs)
        {
            const int t = club->m_iId;
            uint16_t contracted = 0, pending = 0, onRoster = 0;
            bool open = false;
            for (const CPlayer* p : g_Players)
            {
                // A contract counts for the organisation that holds it, whatever club the player
                // is with; tryouts do not count.
                if (!p->m_bInactive && !p->m_bRetired && p->GetFranchiseTeamId() == t &&
                    !p->HasTryoutContract())
                    ++contracted;
                if (!p->m_bRetired && p->GetTeamId() == t && p->GetRosterStatus() == 0 &&
                    p->CountsAgainstRosterLimit(club))
                    ++onRoster;
                for (const CContract& c : p->m_vContracts)
                {
                    if (c.m_iStatus != CContract::StatusOffer || c.m_iContractTeamId != t)
                        continue;
                    // An offer to the club's own player makes this true, but it does not add to
                    // the pending ones below.
                    open = open || (!p->m_bRetired && !p->m_bInactive);
                    if (!p->m_bRetired && !p->m_bInactive && p->GetFranchiseTeamId() != t && c.m_bAgreed)
                        ++pending;
                }
            }
            // The cap hits are added up as doubles and cut to a whole number once, at the
            // comparison. Cutting each of them would give a lower sum.
            double capHits = 0;
            int salaries = 0;
            for (const CPlayer* p : g_Players)
            {
                const CContract* c = p->GetContract();
                if (p->m_bRetired || p->HasTryoutContract() || !c)
                    continue;
                // Salaries go by the club a player is with and ignore his roster status, whereas
                // the cap hits below ask for both.
                if (p->GetTeamId() == t)
                    salaries += p->GetSalary();
                const bool status = p->GetRosterStatus() == 0 || p->GetRosterStatus() == 2;
                // The organisation carries its player's cap hit unless he is on loan, so a man on
                // the farm still counts here. For a loan the club that uses him counts him
                // instead, with false passed to GetCapHit.
                if (p->GetFranchiseTeamId() == t && !p->IsOnLoan() && status)
                    capHits += c->GetCapHit(p, true);
                else if (p->GetFranchiseTeamId() != t && p->GetTeamId() == t && status)
                    capHits += c->GetCapHit(p, false);
            }
            // A failed ASSERT leaves only this lambda, so the loop that calls it has to check for
            // the failure itself.
            ASSERT_EQ(club->CountContractedPlayers(false), contracted) << "step " << step;
            ASSERT_EQ(club->CountRosterPlayers(), onRoster) << "step " << step;
            ASSERT_EQ(club->CountPendingContractOffers(), pending) << "step " << step;
            ASSERT_EQ(club->HasOpenContractOffers(), open) << "step " << step;
            ASSERT_EQ(club->GetPayroll(false, false), salaries) << "step " << step;
            ASSERT_EQ(club->GetPayroll(true, true), static_cast<int>(capHits)) << "step " << step;
        }
    };

    for (int step = 0; step < 1500; ++step)
    {
        CPlayer* p = players[pick(players.size())];
        // Two of the nine numbers lead to the answers, so entries change status more often than
        // any other single thing happens.
        switch (pick(9))
        {
        case 0:
            p->SetFranchiseTeamId(anyClub());
            break;
        case 1:
            p->SetTeamId(anyClub());
            break;
        case 2: // a new offer, or a new contract
        {
            CContract* c = p->AppendContract();
            // The clubs may be asked before the maker has said what the entry is.
            m_pClub->HasOpenContractOffers();
            // Club and status are written straight into the entry after a question has been asked.
            // An index that judged the entry when it was appended would miss the offer.
            c->m_iContractTeamId = anyClub();
            c->m_iStatus = pick(2) ? CContract::StatusOffer : CContract::StatusCurrent;
            c->m_bAgreed = pick(2);
            c->SetYearSalary(0, 0, 100000 * (1 + pick(30)));
            break;
        }
        case 3: // an answer: an open offer is signed, withdrawn or closed;
        case 4: // or talks reopened, or a contract ended
            if (!p->m_vContracts.isEmpty())
            {
                // Any entry of the player may be drawn, old ones included, so a signed contract
                // can end while an offer behind it stays open.
                CContract& c = p->m_vContracts[pick(p->m_vContracts.size())];
                if (c.m_iStatus == CContract::StatusOffer)
                    c.m_iStatus = uint16_t(pick(3) == 0 ? CContract::StatusCurrent : 4 + pick(2));
                else if (c.m_iStatus == CContract::StatusWithdrawn || c.m_iStatus == CContract::StatusClosed)
                    p->ReopenContractOffer(c);
                else if (c.m_iStatus == CContract::StatusCurrent)
                    c.m_iStatus = CContract::StatusEnded;
            }
            break;
        case 5:
            // Draws a status from 0 to 3. Only 0 is on the roster count; 0 and 2 count against the
            // cap.
            p->m_iRosterStatus = pick(4);
            break;
        case 6: // a day passes
            m_Date.SetToday(CPerson::Today().addDays(1));
            break;
        case 7:
            // Four draws in five set the flag back to false, so retired players return and must be
            // counted again.
            p->m_bRetired = pick(5) == 0;
            break;
        default: // the record is emptied for a new player
            if (pick(10) == 0)
            {
                // The reset clears the record while the player keeps his place in the world, so
                // clubs must drop whatever they knew of him.
                p->Reset();
                // The record needs one entry for each league again; -1 means that no club holds
                // the rights.
                p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
            }
            break;
        }
        compare(step);
        // Stops at the first step that went wrong; the steps after it would only repeat the
        // failure.
        if (HasFatalFailure())
            return;
    }
    // A rebuild from the world gives the same indexes.
    QVector<QVector<int>> organisations;
    // Keeps the lists as the single moves left them. The rebuild must give the same ids in the
    // same order, and the last comparison then asks every question once more, with -1 as its step.
    for (const CTeam* club : clubs)
        organisations.append(club->m_vOrganisationIds);
    CPlayer::RebuildTeamIndexes();
    for (int i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(clubs[i]->m_vOrganisationIds, organisations[i]);
    compare(-1);
}

// A club that asked whether it has offers out asks again the next moment: the
// answer follows what became of the offer it found, as a walk over every
// player's entries does.
TEST_F(CTeamRoster, AskingAgainFollowsWhatBecameOfTheOfferFound)
{
    // Each case says what becomes of the offer and whether the club still has one out afterwards.
    // The second argument of the change is the entry's index in the player's list.
    const struct
    {
        const char* what;
        std::function<void(CPlayer&, int)> change;
        bool stands;
    } cases[] = {
        {"nothing changed", [](CPlayer&, int) {}, true},
        {"he retires", [](CPlayer& p, int) { p.m_bRetired = true; }, false},
        {"he stops playing", [](CPlayer& p, int) { p.m_bInactive = true; }, false},
        {"the offer is withdrawn",
         [](CPlayer& p, int at) { p.GetContractAt(at)->m_iStatus = CContract::StatusWithdrawn; }, false},
        {"his entries are pruned", [](CPlayer& p, int) { p.m_vContracts.clear(); }, false},
        {"the entry goes to the rival",
         [this](CPlayer& p, int at) { p.GetContractAt(at)->m_iContractTeamId = m_pRival->m_iId; }, false},
        {"another entry goes before it", [](CPlayer& p, int) { p.m_vContracts.prepend(CContract()); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPlayer* p = Player(nullptr, nullptr);
        // A free agent has no other entry, so the offer is entry 0. In the last case the new entry
        // pushes it to 1, and it must be found there.
        const int at = Offer(p, m_pClub, 800000);
        // The first question makes the club find the offer, so the second one, after the change,
        // tests an answer that may have been remembered.
        ASSERT_TRUE(m_pClub->HasOpenContractOffers());
        c.change(*p, at);
        bool walked = false;
        for (const CPlayer* q : g_Players)
            if (q && !q->m_bRetired && !q->m_bInactive)
                for (const CContract& entry : q->m_vContracts)
                    walked = walked || (entry.m_iStatus == CContract::StatusOffer &&
                                        entry.m_iContractTeamId == m_pClub->m_iId);
        // Checks the case itself first: the walk must see what the table expects before the club
        // is measured against it.
        EXPECT_EQ(walked, c.stands);
        EXPECT_EQ(m_pClub->HasOpenContractOffers(), walked);
        // The next case starts without an offer out.
        p->m_vContracts.clear();
        // With his entries gone and himself retired, he cannot give the next case an offer of its
        // own.
        p->m_bRetired = true;
    }
}
