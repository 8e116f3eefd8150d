/*
 * Runs the daily pass in which a player weighs the offers he has agreed to, one
 * DecideOnContractOffers call standing for one day. A first pass marks the best offer as
 * preferred, later passes count its days down, and the last one signs it or, where another club
 * holds his rights, settles the offer sheet. Without offers, the same pass lowers a free agent's
 * demands in the offseason. The tests set up clubs, rules, dates and picks first, because the pass
 * reads them as they stand. The later groups check the foreigner count after a signing and what
 * changes when a human manager has to answer.
 */
#include "NegotiationTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/CRegion.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/OfferDecision.h"

#include <functional>
#include <optional>
#include <ostream>

namespace
{
class CPlayerOfferDecision : public NegotiationTest
{
public:
    // The free agent's restricted rights belong to the club in our league.
    void RightsWith(CTeam* holder)
    {
        // The holder counts for this setup once both rules are on, the league's entry names the
        // club, and the player's own rights league points to the same league. The four lines
        // belong together.
        m_pRules->SetLeagueRights(true);
        m_pRules->SetRestrictedFreeAgents(true);
        m_pPlayer->SetRightsHolder(m_pLeague->m_iId, holder->m_iId);
        m_pPlayer->m_iRightsLeagueId = m_pLeague->m_iId;
    }
    // The league between seasons, paying 500,000 / 1,000,000 / 2,000,000 /
    // 5,000,000 (poor, average, good, star).
    void SummerOnTheScale()
    {
        // The table runs from star down to poor, the reverse of the order in the comment above:
        // index 2 is the average man, the entry that later tests change.
        m_pLeague->m_aiContractBasis[0] = 5000000;
        m_pLeague->m_aiContractBasis[1] = 2000000;
        m_pLeague->m_aiContractBasis[2] = 1000000;
        m_pLeague->m_aiContractBasis[3] = 500000;
        m_pLeague->SetSeasonPhase(2);
    }
    // Four seasons of three rounds of the club's own picks from next year on.
    void OwnPicks(CTeam* club)
    {
        // The picks lie in one flat vector as triples of season, round and owner id, with the row
        // count kept beside it. Four seasons of three rounds make 12 rows and 36 values. Both are
        // reset first, so calling this again also undoes any trade entered before.
        club->m_viFirstPicks.clear();
        club->m_iFirstPickRows = 0;
        for (int season = 2015; season <= 2018; ++season)
            for (int round = 1; round <= 3; ++round)
            {
                club->m_viFirstPicks << int16_t(season) << int16_t(round) << int16_t(club->m_iId);
                ++club->m_iFirstPickRows;
            }
    }
};
} // namespace

TEST_F(CPlayerOfferDecision, OneOfferIsPreferredCountedDownAndSigned)
{
    m_pBears->m_iOfferedSalaryTotal = 1000000;
    // The last argument is the number of decision days. Two days take three passes: the first
    // prefers the offer and leaves the count at 2, the second brings it to 1, and the third signs.
    const int i = AgreedOffer(m_pBears, 1000000, 2, 2);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(i).m_bFinalOffer) << "preferred on the first day";
    EXPECT_EQ(At(i).m_iDecisionDays, 2);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(i).m_iDecisionDays, 1);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusCurrent) << "signed once the days run out";
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
}

TEST_F(CPlayerOfferDecision, TheEarlierOfTwoEqualOffersStaysBest)
{
    // With equal terms a later offer has to be better, not just as good, to take the lead. The
    // loser gets a grade of 9 and a salary verdict of -1 besides losing its agreement.
    const int first = AgreedOffer(m_pBears, 1000000, 2, 3);
    const int second = AgreedOffer(m_pWolves, 1000000, 2, 3);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(first).m_bFinalOffer);
    EXPECT_FALSE(At(second).m_bFinalOffer);
    EXPECT_FALSE(At(second).m_bAgreed) << "the other agreed offer is turned down";
    EXPECT_EQ(At(second).m_iLastAnswer, 9);
    EXPECT_EQ(At(second).m_iSalaryVerdict, -1);
    EXPECT_EQ(At(second).m_iStatus, CContract::StatusClosed) << "in September the talks end";
}

TEST_F(CPlayerOfferDecision, ABetterOfferTakesOverAndTheHumanClubIsTold)
{
    MakeRavensHuman();
    const int ravens = AgreedOffer(m_pClub, 1000000, 2, 3);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    ASSERT_TRUE(At(ravens).m_bFinalOffer);
    EXPECT_TRUE(Last()->GetSubject().startsWith(QStringLiteral("C22: "))) << "Kari hears he is preferred";

    const int bears = AgreedOffer(m_pBears, 1500000, 2, 3);
    // The count is taken after the news of being preferred, so the difference of one covers just
    // the second pass. The Bears have no human manager here, and their new lead adds no message of
    // its own.
    const int before = Filed();
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(bears).m_bFinalOffer);
    EXPECT_FALSE(At(ravens).m_bFinalOffer);
    EXPECT_FALSE(At(ravens).m_bAgreed);
    EXPECT_EQ(At(ravens).m_iStatus, CContract::StatusOffer) << "a human manager's own offer stays open";
    EXPECT_EQ(Filed(), before + 1);
    EXPECT_TRUE(Last()->GetSubject().startsWith(QStringLiteral("C16: "))) << "Kari hears he lost";
}

TEST_F(CPlayerOfferDecision, TurnedDownOffersStayOpenOverTheSummerMarket)
{
    m_pLeague->SetSeasonPhase(2);
    // In the offseason phase the date decides what becomes of the loser: on 10 June it stays open
    // without its agreement, on 20 May it is closed.
    SetToday(QDate(2014, 6, 10));
    const int first = AgreedOffer(m_pBears, 1000000, 2, 3);
    const int second = AgreedOffer(m_pWolves, 900000, 2, 3);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(first).m_bFinalOffer);
    EXPECT_EQ(At(second).m_iStatus, CContract::StatusOffer);
    EXPECT_FALSE(At(second).m_bAgreed);

    // Moving the date back lets the same player serve both cases. The Bears' offer began with
    // three days, so it is still unsigned and beats the 800,000 of the new one.
    SetToday(QDate(2014, 5, 20));
    const int third = AgreedOffer(m_pWolves, 800000, 2, 3);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(third).m_iStatus, CContract::StatusClosed) << "in May it closes";
}

TEST_F(CPlayerOfferDecision, TheJulyRuleOfATopLeague)
{
    m_pLeague->m_dLeagueValue = 1.0;
    // The average salary is set to 900,000 so that an offer of 1,000,000 lies above it. On 21 July
    // the four decision days are then skipped; one day later they count again.
    m_pLeague->m_aiContractBasis[2] = 900000;
    SetToday(QDate(2014, 7, 21));
    const int i = AgreedOffer(m_pBears, 1000000, 2, 4);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusCurrent) << "signed at once";

    // The first player is signed by now, so the second date needs a man who is still free. His
    // rights table gets one entry of -1 for each league, which leaves him without a holder.
    CPlayer* other =
        AddNamedPlayer(QStringLiteral("Jon"), QStringLiteral("Berg"), CPlayer::PosGoalie, nullptr);
    other->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    // AgreedOffer takes no player and works on the fixture's own, so the new man has to stand in
    // m_pPlayer before an offer is made to him.
    std::swap(m_pPlayer, other);
    SetToday(QDate(2014, 7, 22));
    const int j = AgreedOffer(m_pBears, 1000000, 2, 4);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(j).m_iStatus, CContract::StatusOffer) << "after 21 July he takes his days";
}

TEST_F(CPlayerOfferDecision, AFreeAgentWithoutOffersAsksLessEachSummerDay)
{
    m_pLeague->SetSeasonPhase(2);
    // A day takes one twenty-fifth off: 1,000,000 becomes 960,000. From 410,000 the cut would give
    // 393,600, so the minimum of 400,000 takes over. In phase 0 nothing is cut.
    m_pPlayer->m_lLeagueDemands = {1000000};
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.at(0), 960000);
    m_pPlayer->m_lLeagueDemands = {410000};
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.at(0), 400000) << "never below the minimum salary";
    m_pLeague->SetSeasonPhase(0);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.at(0), 400000) << "only in the offseason";
}

// A summer without an offer brings a man's demand down towards what a man of
// his quality earns in the league, not to its minimum: before, a good veteran
// still unsigned in mid-July asked the minimum, and a third of a summer's
// signings went for it whatever the men were worth.
TEST_F(CPlayerOfferDecision, ASummerWithoutOffersBringsADemandDownToHisWorthNotToTheMinimum)
{
    SummerOnTheScale();
    struct Case
    {
        const char* name;
        double ability;
        bool worthMoreThanTheMinimum;
    };
    const Case cases[] = {{"a first-line man", 8.0, true}, {"a fringe man", 0.5, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = c.ability;
        const int price = m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false);
        // This guards the setup: if the pricing changes so that a man no longer falls on the
        // intended side of twice the minimum, the test stops here and the checks below do not
        // judge the wrong case.
        ASSERT_EQ(price > 2 * m_pRules->m_iMinimumSalary, c.worthMoreThanTheMinimum) << price;
        const int asked = 3 * price / 2;
        m_pPlayer->m_lLeagueDemands = {asked};
        OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
        EXPECT_EQ(m_pPlayer->m_lLeagueDemands.at(0), std::max(asked * 24 / 25, m_pRules->m_iMinimumSalary))
            << "a little less each day";
        // With the pass above this makes 75 days. Starting at one and a half times his price, cuts
        // of 4% alone would leave about 7% of it, so staying at half the price or more shows that
        // a floor held him.
        for (int day = 1; day < 75; ++day)
            OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
        const int demand = m_pPlayer->m_lLeagueDemands.at(0);
        if (c.worthMoreThanTheMinimum)
        {
            EXPECT_LT(demand, price) << "he comes down below his price";
            EXPECT_GE(demand, price / 2) << "but not to a fringe player's salary";
        }
        else
            EXPECT_EQ(demand, m_pRules->m_iMinimumSalary) << "a man worth the minimum comes down to it";
    }
}

// The day's pass over every player reads the leagues' phases and least
// salaries once; each free agent's demands come out as his own look gives.
TEST_F(CPlayerOfferDecision, TheDaysReadingOfTheLeaguesLowersDemandsAsHisOwnLookDoes)
{
    struct Case
    {
        const char* name;
        int phase;
        bool active;
        // The lists are read by league position. In the first case 700,000 sits at a position
        // without a league and stays as it is, and a demand of -1 also passes through without
        // being cut or raised to the minimum.
        QList<int> demands; // one a league; the second names no league of the world
        QList<int> expected;
    };
    const Case cases[] = {
        {"Offseason", 2, true, {1000000, 700000}, {960000, 700000}},
        {"AtTheMinimum", 2, true, {410000}, {400000}},
        {"NoDemandThere", 2, true, {-1}, {-1}},
        {"RegularSeason", 0, true, {1000000}, {1000000}},
        {"InactiveLeague", 2, false, {1000000}, {1000000}},
    };
    for (const Case& c : cases)
        for (const bool dayOpen : {false, true})
        {
            m_pLeague->SetSeasonPhase(static_cast<uint16_t>(c.phase));
            m_pLeague->m_bActive = c.active;
            m_pPlayer->m_lLeagueDemands = c.demands;
            {
                // The reading is in force as long as this object lives. The optional lets one
                // block run with and without it, and the inner braces end it before the next case
                // changes the league's phase or activity.
                std::optional<OfferDecision::OffseasonDay> day;
                if (dayOpen)
                    day.emplace();
                OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
            }
            EXPECT_EQ(m_pPlayer->m_lLeagueDemands, c.expected) << c.name << (dayOpen ? " (day open)" : "");
        }
}

// A free agent whose demand has come down to his floor keeps it there, day
// after day, without being priced again; whatever changes what his floor is
// read from (he, the league, his demand itself) lowers it from that day on as
// a look of his own would.
TEST_F(CPlayerOfferDecision, ADemandAtItsFloorFollowsEveryChangeOfWhatTheFloorIsReadFrom)
{
    SummerOnTheScale();
    const auto openDay = [this]
    {
        // The named object keeps the reading alive during the decision and drops it when the
        // lambda returns, so each call is a day of its own with a fresh reading.
        const OfferDecision::OffseasonDay day;
        OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    };
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing changes", [] {}},
        {"his ability falls", [this] { m_pPlayer->m_dAbility -= 1.5; }},
        {"his ability rises", [this] { m_pPlayer->m_dAbility += 0.5; }},
        {"he grows less greedy", [this] { m_pPlayer->SetAttribute(CPlayer::AttrGreed, 0); }},
        {"he is ten years older", [this] { m_pPlayer->m_dBirthDate = QDate(1979, 3, 1); }},
        {"he asks anew", [this] { m_pPlayer->m_lLeagueDemands = {m_pPlayer->m_lLeagueDemands.at(0) * 3}; }},
        {"the league pays less", [this] { m_pLeague->m_aiContractBasis[2] = 600000; }},
        {"the league's minimum rises past him", [this] { m_pRules->m_iMinimumSalary = 4000000; }},
    };
    // The league's changes add up from case to case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Everything a case may change on the player is put back here, so each case starts from
        // the same man. The price is taken afresh because the league's changes stay.
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0;
        m_pPlayer->m_dBirthDate = QDate(1989, 3, 1);
        m_pPlayer->SetAttribute(CPlayer::AttrGreed, 10);
        const int price = m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false);
        // From twice his price, cuts of 4% pass half the price on the 34th day, so 60 days leave
        // ample time to settle. The extra day then proves that the demand really stands still
        // before the change.
        m_pPlayer->m_lLeagueDemands = {2 * price};
        for (int day = 0; day < 60; ++day)
            openDay();
        const QList<int> settled = m_pPlayer->m_lLeagueDemands;
        openDay();
        ASSERT_EQ(m_pPlayer->m_lLeagueDemands, settled) << "the demand has come down to his floor";
        c.change();
        for (int day = 0; day < 3; ++day)
        {
            // His own look, without the day's reading, gives what the day must.
            const QList<int> before = m_pPlayer->m_lLeagueDemands;
            OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
            const QList<int> expected = m_pPlayer->m_lLeagueDemands;
            m_pPlayer->m_lLeagueDemands = before;
            openDay();
            EXPECT_EQ(m_pPlayer->m_lLeagueDemands, expected) << "day " << day << " after the change";
        }
    }
}

TEST_F(CPlayerOfferDecision, AComputerRightsHolderMatchesWhatItCanAfford)
{
    RightsWith(m_pWolves);
    // With no decision days left, one pass settles the sheet. Matching does not write a new
    // contract: the same one passes from the Bears to the Wolves.
    m_pBears->m_bOfferSheetReady = true;
    const int sheet = AgreedOffer(m_pBears, 0, 2, 0); // a sheet that costs the holder nothing
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pWolves->m_iId) << "matched";
    EXPECT_EQ(At(sheet).m_iContractTeamId, m_pWolves->m_iId);
}

TEST_F(CPlayerOfferDecision, AnUnmatchedSheetCostsPicksAndSigns)
{
    RightsWith(m_pWolves);
    m_pBears->m_bOfferSheetReady = true;
    // A sheet of 1,000,000 lies above the first threshold and far below the others at 90,000,000,
    // so the first row of the pick table sets the price. Its columns are rounds counted from 0,
    // which makes index 2 the third round.
    m_pLeague->m_aiOfferSheetThresholds[0] = 500000;
    for (int b = 1; b < 6; ++b)
        m_pLeague->m_aiOfferSheetThresholds[b] = 90000000;
    m_pLeague->m_aiOfferSheetPicks[0][2] = 1; // a third-round pick
    OwnPicks(m_pBears);
    m_pWolves->m_iBudget = 0; // no money to match
    const int sheet = AgreedOffer(m_pBears, 1000000, 2, 0);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
    EXPECT_EQ(At(sheet).m_iStatus, CContract::StatusCurrent);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pBears, 2015, 3), m_pWolves->m_iId)
        << "the compensation is paid";
    EXPECT_FALSE(m_pBears->m_bOfferSheetReady);
}

TEST_F(CPlayerOfferDecision, ASheetTheClubCannotPayForIsTurnedDown)
{
    MakeRavensHuman();
    RightsWith(m_pWolves);
    m_pLeague->m_aiOfferSheetThresholds[0] = 500000;
    for (int b = 1; b < 6; ++b)
        m_pLeague->m_aiOfferSheetThresholds[b] = 90000000;
    m_pLeague->m_aiOfferSheetPicks[0][0] = 1; // a first-round pick
    OwnPicks(m_pClub);
    // This has to follow OwnPicks, which would write the Ravens back in as owners. They still hold
    // their first-round picks of 2016 to 2018, but those do not stand in for the one of 2015.
    TeamDraftPicks::SetPickOwner(*m_pClub, 2015, 1, m_pBears->m_iId); // already traded
    m_pWolves->m_iBudget = 0;
    const int sheet = AgreedOffer(m_pClub, 1000000, 2, 0);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1) << "no signing";
    EXPECT_FALSE(At(sheet).m_bAgreed);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pClub, 2015, 1), m_pBears->m_iId)
        << "the traded pick stays where it went";
}

TEST_F(CPlayerOfferDecision, OwnClubsAnswerReSignsOrWaitsForSheets)
{
    Contract(m_pClub, 800000, 1);
    // The club's running total of offered salaries is set to match this one offer, so that signing
    // can bring it back to exactly 0.
    m_pClub->m_iOfferedSalaryTotal = 1000000;
    const int resign = AgreedOffer(m_pClub, 1000000, 2, 3);
    At(resign).m_bOwnTeamOffer = true;
    At(resign).m_iTeamRole = CPlayer::RoleCorePlayer;
    // One pass is enough although the offer has three decision days: he does not wait with his own
    // club. The new contract becomes the next one, as the current contract still has a year to
    // run.
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_EQ(At(resign).m_iStatus, CContract::StatusNext) << "grade 0: he re-signs";
    EXPECT_EQ(m_pPlayer->m_iContentment, 70);
    EXPECT_EQ(m_pPlayer->GetTeamRole(), CPlayer::RoleCorePlayer);
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 0);
    EXPECT_EQ(m_pLeague->m_vTransactions.constLast().m_iKind, 9);

    // Ending the signed contract clears the way for a second round with the same club. Now
    // 2,000,000 is asked against an offer of 1,000,000, and his restricted status turns the
    // failure into a sheet instead of a break.
    At(resign).m_iStatus = CContract::StatusEnded;
    m_pPlayer->m_bUnrestrictedFreeAgent = false;
    const int low = AgreedOffer(m_pClub, 1000000, 2, 3);
    At(low).m_bOwnTeamOffer = true;
    At(low).m_iAskedSalary = 2000000;
    At(low).m_iRoundsLeft = 2;
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(low).m_bOfferSheet) << "restricted: it stands as an offer sheet";
    EXPECT_TRUE(m_pPlayer->m_bQualifyingOfferMade);
    EXPECT_EQ(At(low).m_iRoundsLeft, 0);
    EXPECT_EQ(At(low).m_iStatus, CContract::StatusOffer);
}

TEST_F(CPlayerOfferDecision, APlayerUnderContractGoesWhereTheRightsAndRulesAllow)
{
    Contract(m_pWolves, 800000, 2);
    m_pBears->m_lTransferAgreements = {{m_pPlayer->m_iId, 100000, 9}};
    const int bears = AgreedOffer(m_pBears, 1000000, 2, 1);
    // The Ravens pay more, yet money does not count without an agreement. Their computer-run offer
    // is withdrawn, where a human manager's lost offer stays open.
    const int ravens = AgreedOffer(m_pClub, 1200000, 2, 1); // no agreement: not a candidate
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    EXPECT_TRUE(At(bears).m_bFinalOffer);
    EXPECT_EQ(At(ravens).m_iStatus, CContract::StatusWithdrawn) << "turned down, the computer withdraws";
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    // The offer had one day, so the second pass signs it. It becomes current at once, although his
    // contract with the Wolves had two years left.
    EXPECT_EQ(At(bears).m_iStatus, CContract::StatusCurrent);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
}

namespace
{
// A foreign free agent signs with the Bears; the count they keep and a
// recount of their roster afterwards.
class CPlayerOfferDecisionForeigner : public CPlayerOfferDecision
{
public:
    // Returns the foreigner count as the signing left it and the count after a full recount. If
    // the two differ, the signing has counted him twice or not at all.
    std::pair<int, int> CountAndRecount(bool managerPlaces)
    {
        CNation* home = m_World.AddNation(0);
        m_World.AddNation(1);
        CRegion* region = m_World.AddRegion(0);
        // The region lists just the first nation and the player belongs to nation 1, so he is a
        // foreigner for a club of that region. The limits of 4 leave room for him.
        region->m_lNations.append(home);
        m_pLeague->m_bRegionForeigners = true;
        m_pRules->m_iMaxForeignPlayers = 4;
        m_pRules->m_iMaxForeignPlayersRoster = 4;
        m_pBears->m_iRegionId = region->m_iId;
        m_pPlayer->m_iNationId = 1;
        // EXPECT is used here because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(m_pLeague->IsPlayerForeigner(m_pPlayer, m_pBears));
        if (managerPlaces)
        {
            m_pBears->m_bHumanManaged = true;
            m_pBears->m_iGeneralManagerId = m_pManager->m_iId;
            SetActingManager(static_cast<uint16_t>(m_pManager->m_iId));
            m_pManager->m_bOwnRosterMoves = true;
        }
        m_pBears->UpdateRosterCounts(false);
        AgreedOffer(m_pBears, 1000000, 2, 0);
        OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pBears->m_iId);
        // The recount writes to this same field, so the signing's own figure has to be saved
        // before it runs.
        const int counted = m_pBears->m_iForeignersCount;
        m_pBears->UpdateRosterCounts(false);
        return {counted, m_pBears->m_iForeignersCount};
    }
};
} // namespace

TEST_F(CPlayerOfferDecisionForeigner, TheOrganisationPlacesHimAndCountsHimOnce)
{
    const auto [counted, recount] = CountAndRecount(false);
    EXPECT_EQ(counted, recount);
}

TEST_F(CPlayerOfferDecisionForeigner, TheManagerPlacesHimAndHeIsCounted)
{
    const auto [counted, recount] = CountAndRecount(true);
    // Fixing the recount at 1 keeps the comparison below from passing on two zeros.
    EXPECT_EQ(recount, 1) << "he is on the active roster";
    EXPECT_EQ(counted, recount);
}

namespace
{
// Who sits at the Ravens' keys: Kari Lund as a human manager, or as a
// computer coach (a world just made, before its human manager joins). Both
// say they make their own roster moves; only the human does.
struct KeysCase
{
    const char* name;
    bool human;
};

const KeysCase kKeysCases[] = {{"HumanManager", true}, {"ComputerCoachAtTheKeys", false}};

// GoogleTest finds this overload through the namespace of KeysCase and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const KeysCase& c, std::ostream* os)
{
    *os << c.name;
}

class CPlayerOfferDecisionAtTheKeys : public CPlayerOfferDecision,
                                      public ::testing::WithParamInterface<KeysCase>
{
public:
    void SetUp() override
    {
        MakeRavensHuman();
        // MakeRavensHuman comes first and the flag is overwritten after it, so both cases share
        // the same club and manager and differ in this one value.
        m_pManager->m_bHumanManager = GetParam().human;
        m_pManager->m_bOwnRosterMoves = true;
        m_pManager->m_bOwnTransactions = true;
    }
};

// The Ravens hold his rights and another club's sheet is accepted: a human
// manager is asked whether to match, a computer coach's club matches at once.
TEST_P(CPlayerOfferDecisionAtTheKeys, TheRightsHolderMatchesOnlyWhenNoHumanAnswers)
{
    RightsWith(m_pClub);
    m_pBears->m_bOfferSheetReady = true;
    const int sheet = AgreedOffer(m_pBears, 0, 2, 0); // a sheet that costs the holder nothing
    // The Ravens must be able to match. Otherwise the human case, where nothing is signed, could
    // pass for lack of means and not because the manager's answer is awaited.
    ASSERT_TRUE(m_pClub->CanMatchOfferSheet(m_pPlayer, &At(sheet)));
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    if (GetParam().human)
    {
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1) << "the manager's answer decides";
        EXPECT_EQ(At(sheet).m_iContractTeamId, m_pBears->m_iId);
    }
    else
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pClub->m_iId) << "matched by the computer";
}

// The Ravens' sheet is not matched: a human manager is told the compensation
// and answers it, a computer coach's club pays it and signs the player at once.
TEST_P(CPlayerOfferDecisionAtTheKeys, TheSigningClubPaysAtOnceWhenNoHumanAnswers)
{
    RightsWith(m_pWolves);
    m_pLeague->m_aiOfferSheetThresholds[0] = 500000;
    for (int b = 1; b < 6; ++b)
        m_pLeague->m_aiOfferSheetThresholds[b] = 90000000;
    m_pLeague->m_aiOfferSheetPicks[0][2] = 1; // a third-round pick
    OwnPicks(m_pClub);
    m_pWolves->m_iBudget = 0; // no money to match
    const int sheet = AgreedOffer(m_pClub, 1000000, 2, 0);
    OfferDecision::DecideOnContractOffers(*m_pPlayer, ActingManager());
    // The 2015 third-round pick changing hands is the sign of payment. Signing and payment go
    // together: both happen in this pass for the computer, and neither does while a human's answer
    // is open.
    const bool paid = TeamDraftPicks::GetPickOwner(*m_pClub, 2015, 3) == m_pWolves->m_iId;
    if (GetParam().human)
    {
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1) << "the manager's answer completes it";
        EXPECT_FALSE(paid);
    }
    else
    {
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pClub->m_iId);
        EXPECT_EQ(At(sheet).m_iStatus, CContract::StatusCurrent);
        EXPECT_TRUE(paid) << "the compensation is paid";
    }
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, CPlayerOfferDecisionAtTheKeys, ::testing::ValuesIn(kKeysCases),
                         [](const ::testing::TestParamInfo<KeysCase>& info) { return info.param.name; });
} // namespace
