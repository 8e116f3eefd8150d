/*
 * Checks which question the PlayerMoves functions return when a player is to change roster or
 * club, and how they prepare trade, transfer and contract offers. A table of cases changes league
 * rules or contract fields and compares the returned code and club; where two obstacles meet, the
 * expected code fixes which check comes first. The remaining tests call the functions directly or
 * go through PlayerInfoScreen and read its signals with spies. They share a fixture with one
 * skater at Alpha, and each sets up rules, contract or manager before it asks, because the answer
 * depends on that state.
 */
#include "core/transactions/PlayerMoves.h"

#include "core/database/CCity.h"
#include "core/database/CState.h"
#include "core/transactions/CTradeOffer.h"
#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <functional>

namespace player_moves_test
{
using PlayerMoves::RosterQuestion;

// Base of both the table cases and the plain tests, so a change to this setup shifts the starting
// point of all of them. The unmodified skater must stay movable without any obstacle: the plain
// cases expect code 13 for the reserve and 4 for a club.
class PlayerMovesWorld : public PlayerScreenWorld
{
public:
    PlayerMovesWorld()
    {
        GiveAlphaAffiliates(false);
        player = AddSkater(alpha, "Mover");
    }

    // He has played long enough in the league that sending him down needs waivers.
    void MakeWaiverEligible()
    {
        // The waiver rule is switched on in the league and the contract is given an early sign
        // date; the two sides together make the player eligible.
        majorRules->m_bWaivers = true;
        majorRules->m_iWaiverCounter = 3;
        majorRules->m_bWaiverYears = true;
        majorRules->m_vWaiverYears = {18, 1, 1};
        majorRules->m_iWaiverYearsCount = 1;
        player->GetContract()->SetSignDate(QDate(2010, 9, 1));
        // A failed ASSERT in a helper returns from the helper but not from the calling test, so
        // the case would go on and report a wrong code as well.
        ASSERT_TRUE(player->IsWaiverEligible());
    }

    // Set by the constructor, so it is valid in every test body.
    CPlayer* player = nullptr;
};

struct MoveCase
{
    const char* name;
    // Runs before the question is asked and may change both the league rules and the player. An
    // empty lambda leaves the plain move.
    std::function<void(PlayerMovesWorld&, CPlayer&)> set;
    // 0 the reserve list, 1 Farm One, 3 back to Alpha (he plays for Farm One).
    int target;
    int code;
    int club; // -1, 0 Alpha, 3 Farm One
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MoveCase; failures then show the case name.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerMovesCases : public PlayerMovesWorld, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(PlayerMovesCases, AskTheFirstQuestionThatApplies)
{
    const MoveCase& c = GetParam();
    c.set(*this, *player);
    RosterQuestion q;
    if (c.target == 0)
        q = PlayerMoves::ToReserve(*player, majorRules);
    else if (c.target == 1)
        q = PlayerMoves::ToClub(*player, farmOne, majorRules);
    else
    {
        // Only the club id is changed to make him a Farm One player; the question is then asked
        // for the way back to Alpha.
        player->m_iTeamId = farmOne->GetId();
        q = PlayerMoves::ToClub(*player, alpha, majorRules);
    }
    EXPECT_EQ(q.code, c.code);
    EXPECT_EQ(q.club, c.club);
}

// Turns the league rule on and sets the player's side of it. Both the missing option and the age
// limit lead to code 19: option false fails with limit 30, and option true still fails with limit
// 24. The cast narrows, so maxAge has to fit into 16 bits.
void MinorOptionRule(PlayerMovesWorld& w, CPlayer& p, bool option, int maxAge)
{
    w.majorRules->m_bMinorOption = true;
    w.majorRules->m_iMinorOptionMaxAge = static_cast<uint16_t>(maxAge);
    p.GetContract()->m_bMinorOption = option;
}

// Codes seen here: 13 and 4 for a free move, 5 for waivers, 6 for a player already on them, 19 for
// the minor option, 23 for the movement clause and 18 for the age limit of the target league. The
// combined cases matter most, because they alone show the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerMovesCases,
    ::testing::Values(
        MoveCase{"ReserveWithoutWaivers", [](PlayerMovesWorld&, CPlayer&) {}, 0, 13, -1},
        MoveCase{"ReserveNeedsWaivers", [](PlayerMovesWorld& w, CPlayer&) { w.MakeWaiverEligible(); }, 0, 5,
                 -1},
        MoveCase{"ReserveWithoutMinorOptionBeforeWaivers",
                 [](PlayerMovesWorld& w, CPlayer& p)
                 {
                     // Both obstacles are present: waivers alone would give 5, as in the case
                     // above, but the missing option has to win with 19.
                     w.MakeWaiverEligible();
                     MinorOptionRule(w, p, false, 30);
                 },
                 0, 19, -1},
        MoveCase{"AffiliatePlainMove", [](PlayerMovesWorld&, CPlayer&) {}, 1, 4, 3},
        MoveCase{"AffiliateWithoutMinorOption",
                 [](PlayerMovesWorld& w, CPlayer& p) { MinorOptionRule(w, p, false, 30); }, 1, 19, 3},
        MoveCase{"AffiliatePastTheMinorOptionAge",
                 [](PlayerMovesWorld& w, CPlayer& p) { MinorOptionRule(w, p, true, 24); }, 1, 19, 3},
        MoveCase{"NoMovementClauseBeforeTheAgeCheck",
                 [](PlayerMovesWorld& w, CPlayer& p)
                 {
                     p.GetContract()->m_bNoMovementClause = true;
                     // This limit alone gives 18, as the next case shows. With the clause set as
                     // well, 23 is expected, so the clause is looked at first.
                     w.farmRules->m_iMaximumAge = 20;
                 },
                 1, 23, 3},
        MoveCase{"AffiliateLeagueTooYoung",
                 [](PlayerMovesWorld& w, CPlayer&) { w.farmRules->m_iMaximumAge = 20; }, 1, 18, 3},
        MoveCase{"AffiliateNeedsWaivers", [](PlayerMovesWorld& w, CPlayer&) { w.MakeWaiverEligible(); }, 1, 5,
                 3},
        MoveCase{"StillOnWaiversFromToday",
                 [](PlayerMovesWorld&, CPlayer& p)
                 {
                     // The status and today's date are set together; the case is about a waiver
                     // period that began today and still counts as running.
                     p.m_iRosterStatus = 2;
                     p.m_dWaiverDate = CPerson::Today();
                 },
                 1, 6, 3},
        MoveCase{"BackToTheClubFollowsTheSameOrder",
                 [](PlayerMovesWorld&, CPlayer& p) { p.GetContract()->m_bNoMovementClause = true; }, 3, 23,
                 0},
        MoveCase{"BackToTheClub", [](PlayerMovesWorld&, CPlayer&) {}, 3, 4, 0}),
    PrintedParamName());

using PlayerMoves = PlayerMovesWorld;

// Five days left give code 3, none left gives 0; the club in the answer is the one passed in both
// times.
TEST_F(PlayerMoves, ActiveRosterWaitsForTheInjuredReserveDays)
{
    player->m_iIrlDaysLeft = 5;
    // The leading colons are needed: inside this namespace PlayerMoves now names the fixture, and
    // the functions under test live in the global namespace of the same name.
    EXPECT_EQ(::PlayerMoves::ToActiveRoster(*player, alpha), (RosterQuestion{3, alpha->GetId()}));
    player->m_iIrlDaysLeft = 0;
    EXPECT_EQ(::PlayerMoves::ToActiveRoster(*player, alpha), (RosterQuestion{0, alpha->GetId()}));
}

TEST_F(PlayerMoves, AssignmentChecksTheOptionAndTheClauseButNoAge)
{
    // Assign takes no club argument; the answer names the club stored as the claiming team in the
    // contract.
    player->GetContract()->m_iClaimTeamId = farmTwo->GetId();
    // With the option present, a limit of 20 does not matter here and the answer is 4, whereas
    // ToClub refuses the same player with 19 at a limit of 24.
    MinorOptionRule(*this, *player, true, 20);
    EXPECT_EQ(::PlayerMoves::Assign(*player, majorRules), (RosterQuestion{4, farmTwo->GetId()}));
    player->GetContract()->m_bMinorOption = false;
    EXPECT_EQ(::PlayerMoves::Assign(*player, majorRules), (RosterQuestion{19, farmTwo->GetId()}));
    // With the league rule off, the missing option no longer counts, so the 23 that follows can
    // come from the clause alone.
    majorRules->m_bMinorOption = false;
    player->GetContract()->m_bNoMovementClause = true;
    EXPECT_EQ(::PlayerMoves::Assign(*player, majorRules), (RosterQuestion{23, farmTwo->GetId()}));
}

TEST_F(PlayerMoves, ATradeRequestReopensOnlyTheManagersOwnOffer)
{
    majorRules->m_bTrading = true;
    CPlayer* target = AddSkater(beta, "Target");
    // An open offer for the same player, proposed by Gamma. A search by key player alone would
    // find it and reopen another club's offer.
    CTradeOffer* foreign = world.AddTradeOffer(CTradeOffer::StateOpen);
    foreign->m_iKeyPlayerId = target->GetId();
    foreign->m_iProposerId = gamma->GetId();

    PlayerInfoScreen screen(nullptr, {target->GetId()});
    // A spy records from its construction on, so it has to exist before the slots are called.
    QSignalSpy opened(&screen, &::PlayerFrame::openTradeOfferScreen);
    screen.openTradeOfferSlot();
    screen.openTradeOfferSlot();
    // ASSERT rather than EXPECT, because the following lines index both recorded signals.
    ASSERT_EQ(opened.size(), 2);
    const int first = opened.at(0).at(0).value<TradeOfferRef>().id;
    EXPECT_NE(first, foreign->m_iId);
    // The second request has to find the offer made by the first one instead of creating another.
    EXPECT_EQ(opened.at(1).at(0).value<TradeOfferRef>().id, first);
    const CTradeOffer* offer = DATABASE::GetTradeOffer(first);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_iProposerId, alpha->GetId());
    EXPECT_EQ(offer->m_iPartnerId, beta->GetId());
    EXPECT_EQ(offer->m_vecPartnerPlayers, QVector<int>({target->GetId()}));
    EXPECT_TRUE(offer->m_bTrade);
    EXPECT_EQ(offer->m_dateMade, CPerson::Today());
}

TEST_F(PlayerMoves, APlayerOfAnotherLeagueIsTradedForByHisRights)
{
    CPlayer* target = AddSkater(farmTwo, "Abroad");
    target->ClearLeagueRights();
    // Both entries start as -1, so that Gamma, set on the next line for the major league, is the
    // only rights holder.
    target->m_vLeagueRights = QVector<int>(2, -1);
    target->SetRightsHolder(major->GetId(), gamma->GetId());
    const int first = ::PlayerMoves::PrepareTradeOffer(target, alpha);
    // He is the offer's main player, so a second click takes up the same offer.
    EXPECT_EQ(::PlayerMoves::PrepareTradeOffer(target, alpha), first);
    const CTradeOffer* offer = DATABASE::GetTradeOffer(first);
    ASSERT_NE(offer, nullptr);
    // The partner is the holder of the rights, not Farm Two where he plays, and he is listed under
    // the partner's rights instead of its players.
    EXPECT_EQ(offer->m_iPartnerId, gamma->GetId());
    EXPECT_EQ(offer->m_vecPartnerRights, QVector<int>({target->GetId()}));
    EXPECT_EQ(offer->m_iKeyPlayerId, target->GetId());
}

TEST_F(PlayerMoves, NoTradeOfferForAPlayerWhoseRightsNobodyHolds)
{
    CPlayer* target = AddSkater(farmTwo, "Unowned");
    target->ClearLeagueRights();
    target->m_vLeagueRights = QVector<int>(2, -1);
    // Counted after the setup and before the call, so that a difference can come from
    // PrepareTradeOffer alone.
    const int offers = g_TradeOffers.size();
    EXPECT_EQ(::PlayerMoves::PrepareTradeOffer(target, alpha), -1);
    EXPECT_EQ(g_TradeOffers.size(), offers) << "no empty offer is left behind";
}

TEST_F(PlayerMoves, ATransferBuysThePlayerFromHisClub)
{
    CPlayer* target = AddSkater(farmTwo, "Bought");
    const int id = ::PlayerMoves::PrepareTransferOffer(target, alpha);
    const CTradeOffer* offer = DATABASE::GetTradeOffer(id);
    ASSERT_NE(offer, nullptr);
    // A transfer is the same CTradeOffer with m_bTrade false, made with the club he plays for.
    EXPECT_FALSE(offer->m_bTrade);
    EXPECT_EQ(offer->m_iPartnerId, farmTwo->GetId());
    // Repeating the request returns the existing offer. A null club yields -1 from
    // PrepareTradeOffer instead of an offer.
    EXPECT_EQ(::PlayerMoves::PrepareTransferOffer(target, alpha), id);
    EXPECT_EQ(::PlayerMoves::PrepareTradeOffer(target, nullptr), -1);
}

TEST_F(PlayerMoves, AContractOfferIsRefusedWithItsReason)
{
    CPlayer* target = AddSkater(beta, "Signed");
    // Starts as the opposite of the expected result, so the check fails if the function leaves the
    // flag untouched.
    bool ok = true;
    manager->m_bOwnTransactions = false;
    EXPECT_EQ(::PlayerMoves::ContractOfferRefusal(target, manager, alpha, &ok),
              QStringLiteral("Manage Transactions is set to AI!"));
    EXPECT_FALSE(ok);
    manager->m_bOwnTransactions = true;
    // Under contract elsewhere: the club's own reason, whatever it is.
    ASSERT_FALSE(alpha->is_signing_possible(target, true));
    EXPECT_EQ(::PlayerMoves::ContractOfferRefusal(target, manager, alpha, &ok),
              alpha->is_signing_possible_string(target, true));
    EXPECT_FALSE(ok);
    // Without a club the text is empty and yet ok is false. An empty text therefore does not mean
    // consent; callers have to read the flag.
    EXPECT_TRUE(::PlayerMoves::ContractOfferRefusal(target, manager, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(PlayerMoves, TheClubsOwnPlayerAndProspectMayBeOfferedAnExtension)
{
    manager->m_bOwnTransactions = true;
    CPlayer* prospect = AddSkater(alpha, "Prospect");
    // He plays junior hockey elsewhere; the club holds him.
    prospect->SetTeamId(-1);
    for (CPlayer* own : {player, prospect})
    {
        // No signing path leads to a club's own player: the talks are an extension.
        ASSERT_FALSE(alpha->is_signing_possible(own, true));
        // Starts as false so that a true can only have been written by the call.
        bool ok = false;
        EXPECT_TRUE(::PlayerMoves::ContractOfferRefusal(own, manager, alpha, &ok).isEmpty());
        EXPECT_TRUE(ok) << own->GetFullName().toStdString();
    }
}

TEST_F(PlayerMoves, TheOfferEntryShowsTheRefusalInAMessage)
{
    CPlayer* target = AddSkater(beta, "Signed");
    manager->m_bOwnTransactions = false;
    PlayerInfoScreen screen(nullptr, {target->GetId()});
    QSignalSpy message(&screen, &::PlayerFrame::openMessageDialog);
    QSignalSpy offer(&screen, &::PlayerFrame::openContractOfferScreen);
    QAction offerEntry(QStringLiteral("Offer Contract"));
    // The action id travels in the entry's data; setAction receives the entry as if it had been
    // picked from the menu.
    offerEntry.setData(::PlayerFrame::ActionOfferContract);
    screen.setAction(&offerEntry);
    ASSERT_EQ(message.size(), 1);
    // The signal's arguments are read by position: 0 is the title, 1 the text and 3 the button.
    EXPECT_EQ(message[0][0].toString(), QStringLiteral("Attention!"));
    EXPECT_EQ(message[0][1].toString(), QStringLiteral("Manage Transactions is set to AI!"));
    EXPECT_EQ(message[0][3].toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(offer.size(), 0);
}
TEST_F(PlayerMoves, ATransferForAForeignerNeedsAFreeForeignerSlot)
{
    // Whether a player is a foreigner depends on the club too. Alpha is tied to Canada through its
    // city and that city's state, so the Swede counts as foreign to it.
    CNation* canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
    CNation* sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100);
    CState* ontario = world.AddState(canada->m_iId, QStringLiteral("Ontario"), QStringLiteral("ON"));
    CCity* city = world.AddCity(ontario->m_iId, QStringLiteral("Toronto"), 1000);
    alpha->m_iCityId = city->m_iId;
    majorRules->m_iMaxForeignPlayers = 0;
    majorRules->m_iMaxForeignPlayersAbroad = 0;
    CPlayer* swede = AddSkater(beta, "Swede");
    swede->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    // These two checks secure the setup: were he no foreigner, or a slot free, the refusal below
    // would not test the limit.
    ASSERT_TRUE(major->IsPlayerForeigner(swede, alpha));
    ASSERT_FALSE(alpha->HasForeignerSlotFree());

    ::PlayerInfoScreen screen(nullptr, {swede->GetId()});
    QSignalSpy message(&screen, &::PlayerFrame::openMessageDialog);
    QSignalSpy trade(&screen, &::PlayerFrame::openTradeOfferScreen);
    screen.openTransferSlot();
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message[0][1].toString(), QStringLiteral("Too many Foreigners on the Active Roster."));
    EXPECT_EQ(trade.size(), 0);

    // With room for 99 the limit never refuses.
    majorRules->m_iMaxForeignPlayers = 99;
    majorRules->m_iMaxForeignPlayersAbroad = 99;
    screen.openTransferSlot();
    // The spies keep counting over both calls, so a size still at 1 means that the second call
    // brought no new message.
    EXPECT_EQ(message.size(), 1);
    ASSERT_EQ(trade.size(), 1);
    EXPECT_FALSE(DATABASE::GetTradeOffer(trade.at(0).at(0).value<TradeOfferRef>().id)->m_bTrade);
}
} // namespace player_moves_test
