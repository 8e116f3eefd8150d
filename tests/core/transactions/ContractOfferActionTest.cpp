/*
 * Drives the manager's offer page: opening it, checking and submitting terms, asking for an
 * answer, leaving, cancelling and withdrawing. The fixture makes one open offer and keeps its
 * index in the player's contracts; a new ContractOfferAction is built from that index for each
 * call, so what a call changes is looked for in the player, club and offer records. Loops reuse
 * the fixture's objects, so each case must write the state it depends on before it acts.
 */
#include "core/transactions/ContractOfferAction.h"

#include "../people/NegotiationTestSupport.h"

#include "core/sim/CSim.h"
#include "core/transactions/ContractNegotiation.h"
#include "support/SuiteNames.h"

#include <QSignalSpy>
#include <vector>

namespace
{
// The Ravens' manager at the keys offers Ola Nordmann, a free agent, three
// years at 900,000 on the offer page.
class OfferPage : public NegotiationTest
{
public:
    OfferPage()
    {
        MakeRavensHuman();
        g_HumanManagers.append(m_pManager);
        m_iOffer = Offer(m_pClub, 500000, 2, 900000);
        At(m_iOffer).m_bAskedForResponse = false;
    }
    // The list is global and outlives the fixture, so an entry left behind would carry this test's
    // manager into the next one.
    ~OfferPage() override { g_HumanManagers.clear(); }

    // Reads m_iOffer at the moment of the call. After a test replaces the offer and its index, a
    // new call addresses the new offer, while an action kept from before would still hold the old
    // index.
    ContractOfferAction Action() { return ContractOfferAction(*m_pPlayer, *m_pClub, m_iOffer, m_pManager); }
    // Builds one major and one minor salary per year, so the vectors match the length: three years
    // give three entries each, and zero years, the case with no length chosen, give empty ones.
    static ContractTerms Terms(uint16_t years = 3, int salary = 900000)
    {
        ContractTerms terms;
        terms.years = years;
        terms.major = QVector<int>(years, salary);
        terms.minor = QVector<int>(years, 100000);
        terms.role = 1;
        return terms;
    }

    int m_iOffer = -1;
};

TEST_F_IN(ContractOfferAction, OfferPage, ChecksTheTalksAreOpen)
{
    struct Case
    {
        const char* name;
        uint16_t rounds;
        int status;
        uint16_t years;
        bool refused;
    };
    // The first row passes and the others spoil one condition each: rounds, status or length. The
    // three refusals share the same sentence.
    const Case cases[] = {
        {"open talks", 3, CContract::StatusOffer, 3, false},
        {"no rounds left", 0, CContract::StatusOffer, 3, true},
        {"talks broken off", 3, CContract::StatusClosed, 3, true},
        {"no length chosen", 3, CContract::StatusOffer, 0, true},
    };
    for (const Case& c : cases)
    {
        At(m_iOffer).m_iRoundsLeft = c.rounds;
        At(m_iOffer).m_iStatus = c.status;
        // An empty string means that the terms can be submitted.
        const QString refusal = Action().Check(Terms(c.years));
        EXPECT_EQ(refusal.isEmpty(), !c.refused) << c.name;
        if (c.refused)
        {
            EXPECT_EQ(refusal, QStringLiteral("I'm not interested in further negotiations!")) << c.name;
        }
    }
}

// A submitted offer waits for the player's days of thought, or he decides at
// once: a free agent in the regular season when one manager plays. The terms
// he answered stand; a restricted free agent's offer takes the page's terms.
TEST_F_IN(ContractOfferAction, OfferPage, SubmitsWithTheDecisionDaysRule)
{
    struct Case
    {
        const char* name;
        uint16_t phase;
        bool severalManagers;
        bool restricted;
        bool decidesAtOnce;
        int firstYear; // the offer's first-year salary after submitting
    };
    // The offer is written at 500,000 and the page's terms say 900,000, so the first year's salary
    // afterwards tells which of the two was submitted.
    const Case cases[] = {
        {"off-season", CLeague::PhaseOffSeason, false, false, false, 500000},
        {"off-season, restricted free agent", CLeague::PhaseOffSeason, false, true, false, 900000},
        {"regular season", CLeague::PhaseRegularSeason, false, false, true, 500000},
        {"regular season, several managers", CLeague::PhaseRegularSeason, true, false, false, 500000},
        {"playoffs", CLeague::PhasePlayoffs, false, false, false, 500000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An offer decided at once can end in a signed contract, which must not be there when the
        // next case makes its offer.
        m_pPlayer->m_vContracts.clear();
        m_iOffer = Offer(m_pClub, 500000, 2, 900000);
        m_pLeague->SetSeasonPhase(c.phase);
        CurrentWorld()->m_bSeveralHumanManagers = c.severalManagers;
        m_pRules->m_bRestrictedFreeAgents = c.restricted;
        // The rules' switch and the player's own status are set as opposites: he is restricted
        // when the league knows restricted free agents and he isn't an unrestricted one.
        m_pPlayer->m_bUnrestrictedFreeAgent = !c.restricted;
        // What the club's books held for the offer before.
        m_pClub->m_iOfferedSalaryTotal = CPlayer::OfferHoldsClubMoney(At(m_iOffer)) ? 500000 : 0;
        // The expected days come from DecisionDays itself with a draw of 0.1. The script is loaded
        // again afterwards, because that call uses up its draw and Submit has to meet the same
        // value.
        g_Random.ScriptReals({0.1});
        const int days = ContractNegotiation::DecisionDays(*m_pPlayer, m_pLeague);
        g_Random.ScriptReals(std::vector<double>(200, 0.1));

        Action().Submit(Terms());

        const CContract& offer = At(m_iOffer);
        if (c.decidesAtOnce)
        {
            // He can accept or decline here, so the test checks just that no days of waiting
            // remain and leaves the outcome open.
            EXPECT_EQ(offer.m_iDecisionDays, 0);
            g_Random.ClearScript();
            continue;
        }
        EXPECT_TRUE(offer.m_bAgreed);
        EXPECT_EQ(offer.m_iStatus, CContract::StatusOffer);
        EXPECT_EQ(offer.m_iDecisionDays, days);
        EXPECT_EQ(offer.GetYearSalary(0, 0), c.firstYear);
        // The new amount replaces what was held before. For the restricted free agent the books
        // must show 900,000, not 500,000 + 900,000 = 1,400,000.
        EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, c.firstYear) << "the club holds the first year's money";
        g_Random.ClearScript();
    }
    CurrentWorld()->m_bSeveralHumanManagers = false;
}

// A junior contract skips the wait: after the one call to Submit the player belongs to the club
// and has a contract.
TEST_F_IN(ContractOfferAction, OfferPage, SignsAJuniorAtOnce)
{
    At(m_iOffer).m_iKind = CContract::KindJunior;
    g_Random.ScriptReals(std::vector<double>(200, 0.1));
    Action().Submit(Terms(2, 500000));
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pClub->GetId());
    ASSERT_NE(m_pPlayer->GetContract(), nullptr);
    // The second index picks the salary, 0 for the major and 1 for the minor league. Terms passed
    // 100,000 for the minor league, so -1 shows that the signing dropped it.
    EXPECT_EQ(m_pPlayer->GetContract()->GetYearSalary(0, 1), -1) << "a junior contract is one-way";
}

TEST_F_IN(ContractOfferAction, OfferPage, AskingWritesANewRound)
{
    struct Case
    {
        const char* name;
        bool twoWay;
        int minor;
    };
    m_pRules->m_bSetting85 = true; // minor-league salaries
    // Both cases pass the same minor salary of 100,000. It is kept only for the two-way contract;
    // the one-way offer stores -1 instead.
    for (const Case& c : {Case{"one-way", false, -1}, Case{"two-way", true, 100000}})
    {
        m_pPlayer->m_vContracts.clear();
        m_iOffer = Offer(m_pClub, 500000, 2, 900000);
        ContractTerms terms = Terms();
        terms.twoWay = c.twoWay;
        terms.noTrade = true;
        g_Random.ScriptReals(std::vector<double>(200, 0.5));
        Action().AskForResponse(terms);
        const CContract* offer = Action().Offer();
        ASSERT_NE(offer, nullptr) << c.name;
        // The offer was opened at 500,000, so 900,000 shows that asking wrote the page's terms
        // into it.
        EXPECT_EQ(offer->GetYearSalary(0, 0), 900000) << c.name;
        EXPECT_EQ(offer->GetYearSalary(0, 1), c.minor) << c.name;
        EXPECT_TRUE(offer->m_bNoTradeClause) << c.name;
        EXPECT_EQ(offer->m_iTeamRole, 1) << c.name;
        // An upper bound instead of an exact count, since the answer itself can affect how many
        // rounds are left.
        EXPECT_LT(offer->m_iRoundsLeft, 3) << c.name << ": a round of the talks is used";
        g_Random.ClearScript();
    }
}
} // namespace

namespace
{
// What leaving the page and its CANCEL do to the offer the page shows.
TEST_F_IN(ContractOfferAction, OfferPage, LeavingOrCancellingThePageKeepsOrWithdrawsTheOffer)
{
    struct Case
    {
        const char* name;
        int salary;          // the first year's salary written
        bool answerReady;    // the player's answer stands
        bool blocked;        // the page stood blocked on the offer
        bool cancel;         // CANCEL instead of leaving
        bool started;        // the page started the talks
        int status;          // the offer's status after
        bool answerAfter;
        bool askedAfter;
    };
    // Leaving withdraws the offer in two situations: the page was blocked, or an answer stands
    // with no salary written. Either way the answer flag ends false and the asked flag stays.
    // Cancelling doesn't withdraw; it takes back the asked flag, and only when the page itself
    // started the talks.
    const Case cases[] = {
        {"a written offer stays", 900000, true, false, false, false, CContract::StatusOffer, true, true},
        {"a blocked page withdraws it", 900000, false, true, false, false, CContract::StatusWithdrawn, false,
         true},
        {"an answer without salary goes", 0, true, false, false, false, CContract::StatusWithdrawn, false, true},
        {"an unanswered offer without salary stays", 0, false, false, false, false, CContract::StatusOffer, false,
         true},
        {"cancel on talks the page started leaves them unasked", 900000, false, false, true, true,
         CContract::StatusOffer, false, false},
        {"cancel on earlier talks changes nothing", 900000, false, false, true, false, CContract::StatusOffer,
         false, true},
    };
    for (const Case& c : cases)
    {
        // A new offer for each case moves m_iOffer on, and the earlier ones stay in the player's
        // contracts.
        m_iOffer = Offer(m_pClub, c.salary, 2, 900000);
        CContract& offer = At(m_iOffer);
        // Written directly as well, so the two cases without salary have a real zero in the first
        // year.
        offer.SetYearSalary(0, 0, c.salary);
        offer.m_bAnswerReady = c.answerReady;
        offer.m_bAskedForResponse = true;
        if (c.cancel)
            Action().Cancel(c.started);
        else
            Action().Leave(c.blocked);
        EXPECT_EQ(At(m_iOffer).m_iStatus, c.status) << c.name;
        EXPECT_EQ(At(m_iOffer).m_bAnswerReady, c.answerAfter) << c.name;
        EXPECT_EQ(At(m_iOffer).m_bAskedForResponse, c.askedAfter) << c.name;
        At(m_iOffer).m_iStatus = CContract::StatusClosed; // the next case opens its own
    }
}

// Opening the page takes up the club's open offer (an agreed one shows its
// answer again) or starts new talks.
TEST_F_IN(ContractOfferAction, OfferPage, OpeningThePageTakesUpTheClubsOfferOrStartsTalks)
{
    // Agreed but with the answer flag off, so the flag can become true only through Open.
    At(m_iOffer).m_bAgreed = true;
    At(m_iOffer).m_bAnswerReady = false;
    const ContractOfferAction::Opened open = ContractOfferAction::Open(*m_pPlayer, *m_pClub, m_pLeague);
    EXPECT_TRUE(open.existed);
    EXPECT_EQ(open.offerIndex, m_iOffer);
    EXPECT_TRUE(At(m_iOffer).m_bAnswerReady);

    // A withdrawn offer can't be taken up again. It keeps its place in the list, which is why the
    // new talks must come back with a different index.
    At(m_iOffer).m_iStatus = CContract::StatusWithdrawn;
    const ContractOfferAction::Opened fresh = ContractOfferAction::Open(*m_pPlayer, *m_pClub, m_pLeague);
    EXPECT_FALSE(fresh.existed);
    ASSERT_GE(fresh.offerIndex, 0);
    EXPECT_NE(fresh.offerIndex, m_iOffer);
    EXPECT_EQ(At(fresh.offerIndex).m_iContractTeamId, m_pClub->m_iId);
}
// REMOVE OFFER on the club's lists takes the open offer back once and tells
// the screens.
TEST_F_IN(ContractOfferAction, OfferPage, WithdrawingTakesTheOpenOfferBackOnce)
{
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_TRUE(ContractOfferAction::Withdraw(*m_pClub, *m_pPlayer));
    // Checks only that the offer is no longer open, without fixing which status it gets.
    EXPECT_NE(At(m_iOffer).m_iStatus, CContract::StatusOffer);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Offers);
    // The second call finds no open offer: it returns false, and the signal count staying at 1
    // shows that the screens aren't told again.
    EXPECT_FALSE(ContractOfferAction::Withdraw(*m_pClub, *m_pPlayer));
    EXPECT_EQ(changed.size(), 1);
}
// The talks' standing before the player answers: the page shows the refusal
// and closes, or waits for his words.
TEST_F_IN(ContractOfferAction, OfferPage, TheTalksStandingNamesWhyThePageCloses)
{
    using Kind = ContractOfferAction::Standing::Kind;
    struct Case
    {
        const char* name;
        int minAge;
        uint16_t contractMax;
        int minLength;
        int maxLength;
        Kind kind;
        const char* refusal;
    };
    // Ola is 25, so a minimum age of 18 lets him through and 30 doesn't. A longest length of 0
    // leaves no contract to sign and reads as too old. With a shortest of 4 and a longest of 2 no
    // length fits, and the message quotes the 4.
    const Case cases[] = {
        {"open talks", 18, 0, 1, 3, Kind::Open, ""},
        {"too young for the league", 30, 0, 1, 3, Kind::Refused, "Ola Nordmann is too young!"},
        {"too old for any length", 18, 0, 1, 0, Kind::Refused, "Ola Nordmann is too old!"},
        {"a shortest length longer than the longest", 18, 0, 4, 2, Kind::Refused,
         "No contract possible: Ola Nordmann must sign for at least 4 years."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rules object is shared by the cases, so both limits are written every time;
        // otherwise the age of 30 from the second row would refuse the rows after it.
        m_pRules->SetMinAge(c.minAge);
        m_pRules->SetContractMaximum(c.contractMax);
        // The lengths are handed in by the caller, so the rows can set impossible pairs without
        // arranging contract rules that produce them.
        const ContractOfferAction::Standing standing = Action().TalksStanding(c.minLength, c.maxLength);
        EXPECT_EQ(standing.kind, c.kind);
        EXPECT_EQ(standing.refusal, QLatin1String(c.refusal));
    }
}
} // namespace
