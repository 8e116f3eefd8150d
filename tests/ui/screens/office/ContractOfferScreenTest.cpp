/*
 * Drives the page on which a club negotiates a player's contract, from finding or starting the
 * offer to asking, signing, matching or withdrawing it. The fixture supplies one free agent and
 * helpers that append contracts to him; the page takes up a fitting contract or appends a new one,
 * so tests prepare the player before they call Open. Results are read from the contract, from the
 * club's total of offered salaries and from the page's signals. Three groups of parameterised or
 * derived tests cover the opening, the junior age limit and the ranges of the salary boxes.
 */
#include "ui/screens/office/ContractOfferScreen.h"
#include "support/ChosenCurrency.h"
#include "support/NavigationSupport.h"

#include "core/database/CRandom.h"
#include "core/people/CContract.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/office/OfficeScreenWorld.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

namespace contract_offer_screen_test
{
// The members are public because the setup functions of the case tables are lambdas outside the
// class and reach the player through a reference to it.
class ContractOfferScreenPage : public OfficeScreenWorld
{
public:
    ContractOfferScreenPage()
    {
        rules->SetProtectedListSize(99);
        // This minimum is the lower end of the standard salary boxes and also raises junior
        // salaries, so cases about smaller amounts set it to zero.
        rules->m_iMinimumSalary = 50000;
        clubs[0]->m_iBudget = 20000000;
        player = world.AddPlayer();
        world.SetName(player, QStringLiteral("Free"), QStringLiteral("Agent"));
        player->m_iPosition = CPlayer::PosCentre;
        player->SetBirthDate(1989, 3, 1);
        // A content player is willing to talk; the unwilling case lowers this to 10.
        player->m_iHappiness = 60;
        player->m_iOverall = 60;
    }

    std::unique_ptr<ContractOfferScreen> Open()
    {
        return std::make_unique<ContractOfferScreen>(nullptr, player->m_iId);
    }

    // An offer of the club already under way, with three years at that salary.
    CContract* StandingOffer(uint16_t kind, int salary)
    {
        // Builds the offer by hand, so nothing is booked in the club's total of offered salaries;
        // a test that needs the booking calls ReserveOfferMoney itself.
        CContract* offer = player->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = clubs[0]->m_iId;
        offer->m_iKind = kind;
        offer->m_iRoundsLeft = 10;
        // The demand lies above the 300000 most tests offer, so the offer counts as accepted just
        // where a test sets the agreed flag.
        offer->m_iAskedSalary = 400000;
        offer->m_usAskedYears = 3;
        offer->m_bAgreed = false;
        for (int year = 0; year < 3; ++year)
            offer->SetYearSalary(year, 0, salary);
        return offer;
    }

    // A contract that ended on the given day, from which the page judges whether the club has only
    // just let the player go.
    CContract* Ended(const QDate& end, int team)
    {
        CContract* c = player->AppendContract();
        c->m_iStatus = CContract::StatusEnded;
        c->m_iContractTeamId = team;
        c->m_dEndDate = end;
        return c;
    }

    QPushButton* Button(const ContractOfferScreen& screen, const char* text)
    {
        // Buttons are found by caption because they share an object name; the result is null when
        // there is no such button.
        for (QPushButton* b : screen.findChildren<QPushButton*>(QStringLiteral("action")))
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }

    CPlayer* player = nullptr;
};

// --- Opening a negotiation ---
struct OpenCase
{
    const char* name;
    // Receives the fixture before the page opens and changes the player or his contracts.
    std::function<void(ContractOfferScreenPage&)> setUp;
    uint16_t status;
    bool talks; // 10 to 20 rounds; otherwise none
    // Zero leaves the demand unchecked, because the demand of a new negotiation is not fixed by
    // the case.
    int demand; // checked unless 0
};
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContractOfferScreenOpening : public ContractOfferScreenPage,
                                   public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(ContractOfferScreenOpening, FindsOrStartsTheClubsOffer)
{
    // The setup may append old contracts, so the count is taken after it. The page must then add
    // exactly one contract, even where the talks are closed from the start.
    GetParam().setUp(*this);
    const int before = player->GetContractCount();
    auto screen = Open();
    ASSERT_EQ(player->GetContractCount(), before + 1);
    const CContract* offer = screen->Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_iContractTeamId, clubs[0]->m_iId);
    EXPECT_EQ(offer->m_iStatus, GetParam().status);
    if (GetParam().talks)
    {
        EXPECT_GE(offer->m_iRoundsLeft, 10);
        EXPECT_LE(offer->m_iRoundsLeft, 20);
    }
    else
    {
        EXPECT_EQ(offer->m_iRoundsLeft, 0);
    }
    if (GetParam().demand != 0)
    {
        EXPECT_EQ(offer->m_iAskedSalary, GetParam().demand);
    }
}

// The waiting time after a release is tested on both sides of its limit: 119 days close the talks,
// 120 open them. A contract that ended on 30 June does not block them, nor does a recent release
// by another club.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractOfferScreenOpening,
    ::testing::Values(
        OpenCase{"NewFreeAgent", [](ContractOfferScreenPage&) {}, CContract::StatusOffer, true, 0},
        OpenCase{"OwnUnwillingUnrestricted",
                 [](ContractOfferScreenPage& t)
                 {
                     t.player->SetFranchiseTeamId(t.clubs[0]->m_iId);
                     t.player->m_bUnrestrictedFreeAgent = true;
                     // Too unhappy to negotiate with his own club. The offer is still created, but
                     // it is closed at once and has no rounds.
                     t.player->m_iHappiness = 10;
                 },
                 CContract::StatusClosed, false, -98},
        OpenCase{"ReleasedByTheClub119DaysAgo",
                 [](ContractOfferScreenPage& t)
                 { t.Ended(CPerson::Today().addDays(-119), t.clubs[0]->m_iId); },
                 CContract::StatusClosed, false, 0},
        OpenCase{"ReleasedByTheClub120DaysAgo",
                 [](ContractOfferScreenPage& t)
                 { t.Ended(CPerson::Today().addDays(-120), t.clubs[0]->m_iId); },
                 CContract::StatusOffer, true, 0},
        OpenCase{"ContractEndedOn30June",
                 [](ContractOfferScreenPage& t) { t.Ended(QDate(2014, 6, 30), t.clubs[0]->m_iId); },
                 CContract::StatusOffer, true, 0},
        OpenCase{"ReleasedByAnotherClub",
                 [](ContractOfferScreenPage& t)
                 { t.Ended(CPerson::Today().addDays(-10), t.clubs[1]->m_iId); },
                 CContract::StatusOffer, true, 0}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(ContractOfferScreenPage, ReopeningTakesUpTheStandingOffer)
{
    int index = -1;
    {
        auto screen = Open();
        // The number is copied out because the page is destroyed at the end of the scope and the
        // contract is looked up afresh by the next one.
        index = screen->Offer()->m_iNumber;
    }
    const int count = player->GetContractCount();
    auto again = Open();
    EXPECT_EQ(player->GetContractCount(), count);
    EXPECT_EQ(again->Offer()->m_iNumber, index);
}

TEST_F(ContractOfferScreenPage, ARefusedOfferIsTakenUpAndAWithdrawnOneIsNot)
{
    CContract* refused = StandingOffer(CContract::KindStandard, 300000);
    // A closed offer is one the player refused. The page returns to it, so a refusal cannot be
    // wiped out by opening the page again.
    refused->m_iStatus = CContract::StatusClosed;
    {
        auto screen = Open();
        EXPECT_EQ(screen->Offer()->m_iNumber, refused->m_iNumber);
    }
    // A withdrawn offer is finished. The page appends a second contract beside it, which gets
    // number 1 because numbering starts at 0.
    player->GetContractAt(0)->m_iStatus = CContract::StatusWithdrawn;
    auto screen = Open();
    EXPECT_EQ(player->GetContractCount(), 2);
    EXPECT_EQ(screen->Offer()->m_iNumber, 1);
}

TEST_F(ContractOfferScreenPage, ARestrictedPlayerIsOfferedTheRulesShortestLength)
{
    // This setting is the shortest contract a restricted player may be offered, so the list of
    // lengths starts at two years instead of one.
    rules->m_iContractSetting10 = 2;
    player->m_bUnrestrictedFreeAgent = false;
    auto screen = Open();
    EXPECT_EQ(screen->GetMinLength(), 2);
    const auto* lengths = screen->findChild<QComboBox*>(QStringLiteral("LengthCombo"));
    ASSERT_GT(lengths->count(), 0);
    // The list items carry the number of years as data, so the test does not depend on their
    // captions.
    EXPECT_EQ(lengths->itemData(0).toInt(), 2);
    EXPECT_EQ(lengths->itemData(lengths->count() - 1).toInt(), screen->GetMaxLength());
}

TEST_F(ContractOfferScreenPage, AShortestLengthAboveTheLongestOffersNoContract)
{
    // Nine years lie above the longest length allowed, which leaves no length to choose.
    rules->m_iContractSetting10 = 9;
    player->m_bUnrestrictedFreeAgent = false;
    auto screen = Open();
    ASSERT_LT(screen->GetMaxLength(), 9);
    EXPECT_TRUE(Text(*screen, "clip_content_background").startsWith(QStringLiteral("No contract possible")));
    EXPECT_FALSE(Button(*screen, "ASK FOR RESPONSE")->isEnabled());
    EXPECT_FALSE(Button(*screen, "SUBMIT OFFER")->isEnabled());
    // The slots are called directly, as a disabled button would not stop such a call. They must
    // leave the offer as it is.
    screen->AskForRespond();
    screen->ContinueSlot();
    EXPECT_EQ(screen->Offer()->m_iStatus, CContract::StatusOffer);
}

// --- The junior age limit of an entry-level offer ---
// A junior league of two clubs keeping their juniors to 20, a second of one
// club keeping them to 19; the player is new to the major league, so the club
// offers him an entry-level contract.
class ContractOfferScreenJuniorLimit : public ContractOfferScreenPage
{
public:
    ContractOfferScreenJuniorLimit()
    {
        rules->SetEntryLevelContracts(true);
        // Born in 1995 he is young enough for an entry-level contract; the fixture's birth year of
        // 1989 is replaced for that reason.
        player->SetBirthDate(1995, 3, 1);
        juniors = world.AddLeague();
        juniors->m_iSigningSeasons = 20;
        juniorClub = world.AddTeam(juniors);
        otherJunior = world.AddTeam(juniors);
        college = world.AddLeague();
        college->m_iSigningSeasons = 19;
        collegeClub = world.AddTeam(college);
        // The rights hold one club for each league in the order the leagues were added: the major
        // league, the juniors, then the college. -1 means that nobody holds them there.
        player->m_vLeagueRights = QVector<int>{clubs[0]->m_iId, -1, -1};
    }

    // A draft row: the draft, year, round, pick, the drafting club, the overall
    // pick and the organisation he was drafted from.
    void Drafted(int club, int from)
    {
        player->m_lDraftRecords.append({0, 2013, 0, 4, club, 4, from});
        // The list and its count are separate fields and have to grow together.
        ++player->m_iDraftRecordCount;
    }

    // Opens and closes the page, then returns the contract it appended, which is the last one. The
    // reference points to the player's contract and not into the page, so it can be read after the
    // page is gone.
    const CContract& Opened()
    {
        auto screen = Open();
        EXPECT_EQ(screen->Offer()->m_iKind, CContract::KindEntryLevel);
        return *player->GetContractAt(static_cast<uint16_t>(player->GetContractCount() - 1));
    }

    CLeague* juniors = nullptr;
    CLeague* college = nullptr;
    CTeam* juniorClub = nullptr;
    CTeam* otherJunior = nullptr;
    CTeam* collegeClub = nullptr;
};

TEST_F(ContractOfferScreenJuniorLimit, ADrafteeCarriesTheAgeOfTheJuniorClubHeWasDraftedFrom)
{
    // The rejected row would give the college's limit of 19, so a result of 20 shows that the
    // right row was chosen.
    Drafted(clubs[1]->m_iId, collegeClub->m_iId); // another club's pick counts for nothing
    Drafted(clubs[0]->m_iId, juniorClub->m_iId);
    const CContract& offer = Opened();
    EXPECT_EQ(offer.m_usClaimValue, 20);
    EXPECT_EQ(offer.m_iClaimTeamId, juniorClub->m_iId);
}

TEST_F(ContractOfferScreenJuniorLimit, AGoneJuniorClubGivesWayToTheFirstLeagueHoldingHisRights)
{
    // Two junior leagues hold rights here, with limits of 20 and 19. The first in order wins, and
    // the major league's entry in front of them is passed over.
    player->m_vLeagueRights = QVector<int>{clubs[0]->m_iId, otherJunior->m_iId, collegeClub->m_iId};
    // No club has the id 99, so the draft row exists but leads to no junior league.
    Drafted(clubs[0]->m_iId, 99);
    const CContract& offer = Opened();
    EXPECT_EQ(offer.m_usClaimValue, 20);
    EXPECT_EQ(offer.m_iClaimTeamId, otherJunior->m_iId);
}

TEST_F(ContractOfferScreenJuniorLimit, WithoutTheClubsDraftHisOrganisationDecides)
{
    // With no draft row the organisation he belongs to is used: the college club keeps its juniors
    // to 19.
    player->SetFranchiseTeamId(collegeClub->m_iId);
    const CContract& offer = Opened();
    EXPECT_EQ(offer.m_usClaimValue, 19);
    EXPECT_EQ(offer.m_iClaimTeamId, collegeClub->m_iId);
}

TEST_F(ContractOfferScreenJuniorLimit, AStandardOfferCarriesNoAge)
{
    rules->SetEntryLevelContracts(false);
    // The draft row is there on purpose: it would give 20 for an entry-level offer, but a standard
    // one keeps 0 and no claiming club.
    Drafted(clubs[0]->m_iId, juniorClub->m_iId);
    auto screen = Open();
    EXPECT_EQ(screen->Offer()->m_iKind, CContract::KindStandard);
    EXPECT_EQ(screen->Offer()->m_usClaimValue, 0);
    EXPECT_EQ(screen->Offer()->m_iClaimTeamId, -1);
}

// --- Salary boxes ---
struct RangeCase
{
    const char* name;
    uint16_t kind;
    // Whether the player already belongs to the club; his contract then starts next season, which
    // changes the money that limits the first year.
    bool own;
    int year;
    // May be null for cases that need no change to the fixture.
    std::function<void(ContractOfferScreenPage&)> setUp;
    // The expected range given the club's money.
    std::function<std::pair<int, int>(ContractOfferScreenPage&)> expected;
};
void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContractOfferScreenSalaryBoxes : public ContractOfferScreenPage,
                                       public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(ContractOfferScreenSalaryBoxes, TakeTheirRangeFromKindYearAndOrganisation)
{
    const RangeCase& c = GetParam();
    // Calling an empty std::function throws, so the cases without a setup are skipped here.
    if (c.setUp)
        c.setUp(*this);
    if (c.own)
    {
        player->SetFranchiseTeamId(clubs[0]->m_iId);
        player->m_bUnrestrictedFreeAgent = true;
    }
    // The kind of the standing offer decides the range, so the offer must exist before the page
    // opens and takes it up.
    StandingOffer(c.kind, 300000);
    auto screen = Open();
    // The boxes are named after the contract year, counted from 1, while SetYearSalary counts from
    // 0.
    const auto* box = screen->findChild<MoneySpinBox*>(QStringLiteral("major%1").arg(c.year));
    ASSERT_NE(box, nullptr);
    const auto range = c.expected(*this);
    EXPECT_EQ(box->minimum(), range.first);
    EXPECT_EQ(box->maximum(), range.second);
}

// The expected range of a standard contract. Year 1 is limited by the money at hand, or by next
// season's payroll room for the club's own player; year 2 by next season's room; later years by
// the league maximum alone. If a club has 20000 left, the upper end is raised to 50000, so the
// range never turns upside down.
std::pair<int, int> Standard(ContractOfferScreenPage& t, int year, bool own)
{
    const int leagueMax = t.league->GetMaximumSalary();
    const int money = own ? t.clubs[0]->GetPayrollRoomNextSeason() : t.clubs[0]->GetAvailableMoney(true);
    const int max =
        year == 1 ? std::min(money, leagueMax)
                  : (year == 2 ? std::min(t.clubs[0]->GetPayrollRoomNextSeason(), leagueMax) : leagueMax);
    return {50000, std::max(50000, max)};
}

// An entry-level cap of zero means no cap, so the standard range applies. Junior contracts have
// equal ends, which fixes the salary: 3000 in a major junior league, 1000 elsewhere, or the league
// minimum where that is higher.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractOfferScreenSalaryBoxes,
    ::testing::Values(RangeCase{"StandardFirstYear", CContract::KindStandard, false, 1, nullptr,
                                [](ContractOfferScreenPage& t) { return Standard(t, 1, false); }},
                      RangeCase{"StandardFirstYearOwnPlayer", CContract::KindStandard, true, 1, nullptr,
                                [](ContractOfferScreenPage& t) { return Standard(t, 1, true); }},
                      RangeCase{"StandardSecondYear", CContract::KindStandard, false, 2, nullptr,
                                [](ContractOfferScreenPage& t) { return Standard(t, 2, false); }},
                      RangeCase{"StandardThirdYear", CContract::KindStandard, false, 3, nullptr,
                                [](ContractOfferScreenPage& t) { return Standard(t, 3, false); }},
                      RangeCase{"EntryLevelCapped", CContract::KindEntryLevel, false, 1,
                                [](ContractOfferScreenPage& t) { t.rules->SetEntryLevelMax(900000); },
                                [](ContractOfferScreenPage&) { return std::pair<int, int>(50000, 900000); }},
                      RangeCase{"EntryLevelCapZeroKeepsTheStandard", CContract::KindEntryLevel, false, 3,
                                [](ContractOfferScreenPage& t) { t.rules->SetEntryLevelMax(0); },
                                [](ContractOfferScreenPage& t) { return Standard(t, 3, false); }},
                      RangeCase{"JuniorInAMajorJuniorLeague", CContract::KindJunior, false, 1,
                                [](ContractOfferScreenPage& t)
                                {
                                    t.league->m_iJuniorType = CLeague::KindMajorJunior;
                                    // With the fixture's minimum of 50000 left in place the 3000
                                    // would be raised to it, as in the last case.
                                    t.rules->m_iMinimumSalary = 0;
                                },
                                [](ContractOfferScreenPage&) { return std::pair<int, int>(3000, 3000); }},
                      RangeCase{"JuniorElsewhere", CContract::KindJunior, false, 1,
                                [](ContractOfferScreenPage& t)
                                {
                                    t.league->m_iJuniorType = CLeague::KindCollege;
                                    t.rules->m_iMinimumSalary = 0;
                                },
                                [](ContractOfferScreenPage&) { return std::pair<int, int>(1000, 1000); }},
                      RangeCase{"JuniorBelowTheMinimumSalary", CContract::KindJunior, false, 1,
                                [](ContractOfferScreenPage& t)
                                { t.league->m_iJuniorType = CLeague::KindCollege; },
                                [](ContractOfferScreenPage&) { return std::pair<int, int>(50000, 50000); }}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// A free agent signs for the running season, the club's own player extends
// from the next one; in March the running season is the one that began the
// autumn before, not the one the calendar year names.
TEST_F(ContractOfferScreenPage, TheFirstYearRowsStartThisSeasonOrNextForTheClubsOwn)
{
    struct Case
    {
        QDate today;
        const char* freeAgent;
        const char* own;
    };
    StandingOffer(CContract::KindStandard, 300000);
    // In August 2014 the running season is 2014/2015. On 1 March 2014 it is still 2013/2014, so
    // taking the calendar year would be one season too late.
    for (const Case& c : {Case{QDate(2014, 8, 15), "ML 2014/2015", "ML 2015/2016"},
                          Case{QDate(2014, 3, 1), "ML 2013/2014", "ML 2014/2015"}})
    {
        GameDate today(c.today);
        // The end of the pass makes him the club's own player, so the second date has to set him
        // free again.
        player->SetFranchiseTeamId(-1);
        {
            auto screen = Open();
            EXPECT_EQ(Text(*screen, "moneymajor1"), QString::fromLatin1(c.freeAgent))
                << c.today.toString().toStdString();
        }
        // The same standing offer is read again; only his organisation has changed, and that moves
        // the first row one season on.
        player->SetFranchiseTeamId(clubs[0]->m_iId);
        auto screen = Open();
        EXPECT_EQ(Text(*screen, "moneymajor1"), QString::fromLatin1(c.own))
            << c.today.toString().toStdString();
    }
}

// --- Buttons, answers and signing ---
TEST_F(ContractOfferScreenPage, AnAcceptedOfferCanBeSubmittedUntilATermChanges)
{
    // Agreement enables submitting and disables asking, since there is nothing left to ask.
    StandingOffer(CContract::KindStandard, 300000)->m_bAgreed = true;
    auto screen = Open();
    QPushButton* submit = Button(*screen, "SUBMIT OFFER");
    QPushButton* ask = Button(*screen, "ASK FOR RESPONSE");
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_FALSE(ask->isEnabled());
    // The player agreed to the old terms, so a changed salary must take his agreement away and
    // send the manager back to asking.
    screen->findChild<MoneySpinBox*>(QStringLiteral("major1"))->setValue(350000);
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_TRUE(ask->isEnabled());
}

TEST_F(ContractOfferScreenPage, MeetingADemandAboveTheBudgetWarnsAndTakesSubmitAway)
{
    StandingOffer(CContract::KindStandard, 300000)->m_bAgreed = true;
    // The demand is raised far above an empty budget, so that meeting it cannot be paid for.
    player->GetContractAt(0)->m_iAskedSalary = 9000000;
    clubs[0]->m_iBudget = 0;
    auto screen = Open();
    QSignalSpy warning(screen.get(), &ContractOfferScreen::openMessageDialog);
    screen->MeetDemand();
    ASSERT_EQ(warning.count(), 1);
    // The second argument of the signal is the message text.
    EXPECT_EQ(warning.at(0).at(1).toString(), QStringLiteral("This contract demand exceeds your budget!"));
    EXPECT_FALSE(Button(*screen, "SUBMIT OFFER")->isEnabled());
}

TEST_F(ContractOfferScreenPage, AskingBooksTheFirstYearOnceAndSigningGivesItBack)
{
    clubs[0]->m_iOfferedSalaryTotal = 0;
    // A junior contract has a fixed salary, so asking may replace the 300000 with another amount.
    // The total has to follow the offer as it now stands.
    CContract* standing = StandingOffer(CContract::KindJunior, 300000);
    standing->m_bAgreed = true;
    // The offer was built by hand, so its money is booked here as it would be for an offer already
    // made. Asking must give this back before booking the new amount, or both would stay in the
    // total.
    clubs[0]->ReserveOfferMoney(*standing);
    auto screen = Open();
    screen->AskForRespond();
    const int booked = clubs[0]->m_iOfferedSalaryTotal;
    EXPECT_EQ(booked, screen->Offer()->GetFirstYearSalary());
    // Asking a second time with the same terms must not add the salary again.
    screen->AskForRespond();
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, booked);
    QSignalSpy back(screen.get(), &ContractOfferScreen::BackSlot);
    screen->ContinueSlot();
    EXPECT_EQ(back.count(), 1);
    // Once the contract is signed the money is no longer merely offered, so the booking returns to
    // zero.
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, 0);
    EXPECT_EQ(player->GetFranchiseTeamId(), clubs[0]->m_iId);
}

// Submitting always tells the manager what became of the offer.
// The salary boxes speak the currency of the demands and the money labels:
// in a euro game a manager reads and types euros, and the offer holds the
// dollars the amount is worth.
TEST_F(ContractOfferScreenPage, TheSalaryBoxesReadAndTakeTheChosenCurrency)
{
    struct Case
    {
        int currency;
        const char* shown; // the standing offer's 300,000 dollars
        const char* typed;
        // Typed amounts turn back into dollars at 0.94 Canadian dollars or 0.69 euros: 470,000 /
        // 0.94 and 345.000 / 0.69 both give 500000.
        int stored;
    } const cases[] = {
        {0, "US$ 300,000", "US$ 450,000", 450000},
        {1, "C$ 282,000", "C$ 470,000", 500000},
        {2, "\u20AC 207.000", "\u20AC 345.000", 500000},
    };
    ChosenCurrency currency;
    StandingOffer(CContract::KindStandard, 300000);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        currency.settings.m_iCurrency = c.currency;
        // A new page starts from the offer's 300000 again, so what was typed in the pass before
        // has not reached the offer.
        auto screen = Open();
        auto* box = screen->findChild<MoneySpinBox*>(QStringLiteral("major1"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value(), 300000);
        // The euro text uses a point between the thousands, which the box must also accept when
        // the amount is typed.
        EXPECT_EQ(box->text().toStdString(), c.shown);
        // The text goes into the box's own line edit, as typing does; interpretText then parses
        // it, so the value can be read without the box losing the focus.
        box->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        box->interpretText();
        EXPECT_EQ(box->value(), c.stored);
    }
}

TEST_F(ContractOfferScreenPage, SubmittingTellsTheManagerWhatBecameOfTheOffer)
{
    // The club's own junior agrees at once to a contract from next season.
    player->SetFranchiseTeamId(clubs[0]->m_iId);
    StandingOffer(CContract::KindJunior, 300000)->m_bAgreed = true;
    auto screen = Open();
    // The spy has to exist before the slot runs, because it records just the signals sent after it
    // was connected.
    QSignalSpy told(screen.get(), &ContractOfferScreen::openMessageDialog);
    screen->ContinueSlot();
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(),
              QStringLiteral("Free Agent agrees to a new contract from next season."));
    // The page is closed before the contract is changed by hand, so no open page works on it
    // meanwhile.
    screen.reset();

    // Another club's player waits for the club's standard offer and thinks it over.
    CContract* offer = player->GetContractAt(static_cast<uint16_t>(player->GetContractCount() - 1));
    // An ended contract is no longer an offer to take up, so the next page finds the new standing
    // offer instead.
    offer->m_iStatus = CContract::StatusEnded;
    player->SetFranchiseTeamId(clubs[1]->m_iId);
    StandingOffer(CContract::KindStandard, 300000)->m_bAgreed = true;
    screen = Open();
    // A spy is bound to one object, so the second page needs its own.
    QSignalSpy waiting(screen.get(), &ContractOfferScreen::openMessageDialog);
    screen->ContinueSlot();
    ASSERT_EQ(waiting.count(), 1);
    // The number of days is not fixed, so it is read after submitting and put into the expected
    // text, with the singular for one day.
    const int days = screen->Offer()->m_iDecisionDays;
    ASSERT_GT(days, 0);
    EXPECT_EQ(waiting.at(0).at(1).toString(),
              QStringLiteral("Free Agent will answer your offer within %1 %2.")
                  .arg(days)
                  .arg(days == 1 ? QStringLiteral("day") : QStringLiteral("days")));
}

TEST_F(ContractOfferScreenPage, AnUnsetFirstYearNeverBooksANegativeAmount)
{
    clubs[0]->m_iOfferedSalaryTotal = 0;
    // A salary of -1 marks a year without an amount. Taking it off as a number would turn a total
    // of 0 into 1, so it has to count as nothing.
    CContract* offer = StandingOffer(CContract::KindStandard, -1);
    offer->m_iStatus = CContract::StatusOffer;
    clubs[0]->ReleaseOfferMoney(*offer);
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, 0);
}

TEST_F(ContractOfferScreenPage, AnUndraftedPlayerBlocksTheTalksAndTheOfferIsWithdrawnOnClosing)
{
    league->m_iDraftOneId = 0;
    // Nobody holds his rights, and with the draft set above he counts as a player still to be
    // drafted.
    player->m_vLeagueRights = QVector<int>(1, -1);
    {
        auto screen = Open();
        EXPECT_EQ(Text(*screen, "clip_content_background"),
                  QStringLiteral("Free Agent has not yet been drafted!"));
        EXPECT_FALSE(Button(*screen, "ASK FOR RESPONSE")->isEnabled());
        EXPECT_FALSE(Button(*screen, "SUBMIT OFFER")->isEnabled());
        // The offer stays open while the page shows it and is withdrawn when the page goes, so
        // none is left behind.
        EXPECT_EQ(screen->Offer()->m_iStatus, CContract::StatusOffer);
    }
    EXPECT_EQ(player->GetContractAt(0)->m_iStatus, CContract::StatusWithdrawn);
}

// Going back to the free agents centre builds that page before the closed
// offer page is deleted: the blocked offer must be gone by then, or the
// centre lists an open offer of $0 that was never made.
TEST_F(ContractOfferScreenPage, ABlockedOfferIsWithdrawnAsSoonAsThePageCloses)
{
    league->m_iDraftOneId = 0;
    player->m_vLeagueRights = QVector<int>(1, -1);
    auto screen = Open();
    ASSERT_EQ(screen->Offer()->m_iStatus, CContract::StatusOffer);
    // The page object still exists after close, so this shows that the withdrawal happens on
    // closing and does not wait for the destructor.
    screen->close();
    EXPECT_EQ(player->GetContractAt(0)->m_iStatus, CContract::StatusWithdrawn);
}

TEST_F(ContractOfferScreenPage, AnOfferSheetIsMatchedThroughTheCore)
{
    // The club holds the rights of a restricted player who has agreed to another club's offer
    // sheet, which puts the page into match mode.
    rules->SetRestrictedFreeAgents(true);
    player->SetFranchiseTeamId(clubs[0]->m_iId);
    player->m_bUnrestrictedFreeAgent = false;
    player->m_vLeagueRights = QVector<int>(1, clubs[0]->m_iId);
    CContract* sheet = player->AppendContract();
    sheet->m_iStatus = CContract::StatusOffer;
    sheet->m_iContractTeamId = clubs[1]->m_iId;
    sheet->m_bAgreed = true;
    sheet->m_bOfferSheet = true;
    sheet->SetYearSalary(0, 0, 400000);
    sheet->SetYearSalary(1, 0, 400000);
    clubs[1]->m_iOfferedSalaryTotal = 0;
    // The sheet was built by hand, so the other club's money for it is booked here; matching has
    // to release it.
    clubs[1]->ReserveOfferMoney(*sheet);
    auto screen = Open();
    ASSERT_TRUE(screen->IsMatchMode());
    EXPECT_EQ(Text(*screen, "clip_content_background"), QStringLiteral("Do you want to match this offer?"));
    EXPECT_FALSE(Button(*screen, "MATCH OFFER")->isHidden());
    QSignalSpy home(screen.get(), &ContractOfferScreen::openHomeScreen);
    screen->MatchOfferSheetSlot();
    EXPECT_EQ(home.count(), 1);
    // The rival loses the player and gets its booked salary back, while he stays with his club.
    EXPECT_EQ(clubs[1]->m_iOfferedSalaryTotal, 0);
    EXPECT_EQ(player->GetFranchiseTeamId(), clubs[0]->m_iId);
    // The sheet must not stay open after the match, or the other club's offer could still be
    // accepted.
    EXPECT_NE(player->GetContractAt(0)->m_iStatus, CContract::StatusOffer);
    EXPECT_FALSE(player->GetContractAt(0)->m_bOfferSheet);
}

TEST_F(ContractOfferScreenPage, AMissingPlayerLeavesAnEmptyPage)
{
    HistoryEntry entry;
    entry.m_iScreenType = ContractOfferScreen::kScreenType;
    // An entry made by hand with an id that belongs to no player, as a history can hold after a
    // player is gone.
    entry.SetValues({9999});
    ContractOfferScreen screen(entry, nullptr);
    EXPECT_EQ(screen.Offer(), nullptr);
    // Without an offer each of these calls has to return quietly; the page stays up with its
    // submit button disabled.
    screen.updateScreen();
    screen.AskForRespond();
    screen.ContinueSlot();
    screen.MeetDemand();
    EXPECT_FALSE(Button(screen, "SUBMIT OFFER")->isEnabled());
    EXPECT_FALSE(screen.grab().isNull());
}

TEST_F(ContractOfferScreenPage, MoneyAtZeroLosesTheColourOfItsLastSign)
{
    QLabel label;
    // One label is used for all three amounts on purpose: a style sheet stays until it is
    // replaced, so the red of -5000 would remain on the zero unless it is cleared.
    OfficeScreenFrame::ShowSignedMoney(&label, -5000, false);
    EXPECT_TRUE(label.styleSheet().contains(QStringLiteral("#ff7a7a")));
    OfficeScreenFrame::ShowSignedMoney(&label, 0, false);
    EXPECT_TRUE(label.styleSheet().isEmpty());
    // The last argument decides how zero looks: true colours it like a gain, false leaves it
    // without a colour.
    OfficeScreenFrame::ShowSignedMoney(&label, 0, true);
    EXPECT_TRUE(label.styleSheet().contains(QStringLiteral("#6fdc6f")));
}

TEST_F(ContractOfferScreenPage, TheHistoryKeepsThePlayer)
{
    {
        auto screen = Open();
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, ContractOfferScreen::kScreenType);
    // The first value of the entry is the player's id, the same value the page with a missing
    // player is restored from.
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), player->m_iId);
}

TEST_F(ContractOfferScreenPage, RendersWithoutSkinFiles)
{
    auto screen = Open();
    screen->updateScreen();
    EXPECT_FALSE(screen->grab().isNull());
    EXPECT_EQ(Text(*screen, "SalaryCap"), QStringLiteral("No Salary Cap"));
    // Without a salary cap no penalty can count against it, so a dash stands in place of an
    // amount.
    EXPECT_EQ(Text(*screen, "CapHitPenalties"), QStringLiteral("-"));
}
} // namespace contract_offer_screen_test
