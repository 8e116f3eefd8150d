#include "core/transactions/TradeMoves.h"
#include "core/database/ActingManager.h"
#include "core/transactions/TradeAnswer.h"
#include "tests/core/transactions/TradeTestSupport.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace trade_moves_test
{
class TradeMovesWorld : public TradeWorld
{
};

struct CheckCase
{
    const char* name;
    int maximum;         // the rules' contract maximum, 0 none
    int extraOwn;        // players more under contract with the proposer
    const char* refusal; // %1 the proposer's name
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class TradeMovesCheck : public TradeWorld, public ::testing::WithParamInterface<CheckCase>
{
};

// The proposer gives one man and asks two: the trade takes it one player up.
TEST_P(TradeMovesCheck, TheContractMaximum)
{
    const CheckCase& c = GetParam();
    m_pRules->SetContractMaximum(c.maximum);
    CPlayer* given = Player(m_pProposer, 6.0);
    for (int i = 0; i < c.extraOwn; ++i)
        Player(m_pProposer, 5.0);
    CTradeOffer* offer = Offer({given}, {Player(m_pPartner, 6.0), Player(m_pPartner, 6.0)});
    EXPECT_EQ(TradeMoves::Check(*offer), QString::fromLatin1(c.refusal).arg(m_pProposer->GetFullName()));
}

INSTANTIATE_TEST_SUITE_P(
    TradeMoves, TradeMovesCheck,
    ::testing::Values(CheckCase{"NoMaximum", 0, 5, ""}, CheckCase{"ExactlyAtTheMaximumAfter", 3, 1, ""},
                      CheckCase{"PastTheMaximum", 3, 2, "%1 have already 3 players under contract."}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The manager's club proposes: its offer waits the drawn reply delay, and the
// message that asked for it is answered.
TEST_F(TradeMovesWorld, AnOfferOfAHumanClubWaitsItsReplyDelay)
{
    m_pProposer->m_bHumanManaged = true;
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    g_Random.ScriptReals({0.5});
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    CTradeOffer* sent = TradeMoves::Send(*offer, false, ActingManager());
    EXPECT_EQ(sent, offer);
    EXPECT_TRUE(offer->m_bTrade);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateHumanProposal);
    EXPECT_EQ(offer->m_usReplyDelay, 2) << "1 + floor(0.5 * 3)";
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Trades);
}

TEST_F(TradeMovesWorld, AComputerClubsProposalIsTurnedRound)
{
    CPlayer* given = Player(m_pProposer, 6.0);
    CTradeOffer* offer = Offer({given}, {Player(m_pPartner, 6.0)});
    g_Random.ScriptReals({0.0});
    CTradeOffer* sent = TradeMoves::Send(*offer, true, ActingManager());
    ASSERT_NE(sent, offer);
    EXPECT_EQ(sent->m_iProposerId, m_pPartner->m_iId);
    EXPECT_EQ(sent->m_vecPartnerPlayers, QVector<int>{given->m_iId});
}

// An accepted offer is carried out; one whose player has moved on since is
// freed and changes nothing.
TEST_F(TradeMovesWorld, CompletionCarriesOutOnlyAnOfferThatStands)
{
    AddDraft();
    CPlayer* given = Player(m_pProposer, 7.0);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CTradeOffer* offer = Offer({given}, {asked});
    offer->SetState(CTradeOffer::StateAccepted);
    EXPECT_EQ(TradeMoves::CompletionRefusal(*offer), QString());
    EXPECT_TRUE(TradeMoves::Complete(*offer, ActingManager()));
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(asked->GetFranchiseTeamId(), m_pProposer->m_iId);

    CTeam* third = m_World.AddTeam(m_pLeague);
    CPlayer* wanted = Player(m_pPartner, 6.0);
    CPlayer* own = Player(m_pProposer, 6.0);
    CTradeOffer* stale = Offer({own}, {wanted});
    stale->SetState(CTradeOffer::StateAccepted);
    wanted->SetFranchiseTeamId(third->m_iId);
    EXPECT_EQ(
        TradeMoves::CompletionRefusal(*stale),
        QStringLiteral("This offer is void: a player, a right or a pick of it has changed clubs since."));
    EXPECT_FALSE(TradeMoves::Complete(*stale, ActingManager()));
    EXPECT_EQ(stale->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(own->GetFranchiseTeamId(), m_pProposer->m_iId) << "nothing moved";
}
// What the manager puts into a side of the offer, or takes out of it, as the
// offer page's menus and money boxes do. An accepted or refused offer that
// changes is open for a new answer; a refused change leaves it as it was.
struct ChangeCase
{
    const char* name;
    bool add;
    TradeMoves::Item item;
    bool partnerSide;   // the partner's side rather than the proposer's
    bool noTradeClause; // the player's contract names the receiving club
    bool keyPlayer;     // the player is the one the offer was built around
    bool done;
    const char* refusal; // %1 the player's short name
    // The side's lists after: players, rights, first picks (row, club), money.
    int players;
    int rights;
    int picks;
    int money;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TradeMovesChange : public TradeWorld, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(TradeMovesChange, TheSideChangesAndTheOfferWaitsANewAnswer)
{
    const ChangeCase& c = GetParam();
    using Item = TradeMoves::Item;
    CTeam* side = c.partnerSide ? m_pPartner : m_pProposer;
    CTeam* other = c.partnerSide ? m_pProposer : m_pPartner;
    CPlayer* listed = Player(side, 6.0);
    CPlayer* player = c.item == Item::Rights ? RightsPlayer(side, 6.0) : Player(side, 6.0);
    if (c.noTradeClause)
    {
        player->GetContract()->m_bNoTradeClause = true;
        player->GetContract()->m_lNoTradeTeams << other->m_iId;
    }
    const int row = AddPick(side, 1);
    CTradeOffer* offer = c.partnerSide ? Offer({}, {listed}) : Offer({listed}, {});
    offer->SetState(CTradeOffer::StateAccepted);
    QVector<int>& players = c.partnerSide ? offer->m_vecPartnerPlayers : offer->m_vecProposerPlayers;
    if (!c.add)
    {
        // What is taken out stands in the offer first.
        if (c.item == Item::Player)
            players.append(player->m_iId);
        if (c.item == Item::FirstPick)
            c.partnerSide ? offer->AddPartnerPick(row, side->m_iId)
                          : offer->AddProposerPick(row, side->m_iId);
        (c.partnerSide ? offer->m_iPartnerMoney : offer->m_iProposerMoney) = 250000;
    }
    if (c.keyPlayer)
        offer->m_iKeyPlayerId = player->m_iId;

    TradeMoves::Change change;
    change.item = c.item;
    change.club = side->m_iId;
    change.id = c.item == Item::FirstPick ? row : player->m_iId;
    change.pickTeam = side->m_iId;
    change.amount = 500000;
    const QString expected =
        *c.refusal ? QString::fromLatin1(c.refusal).arg(player->GetShortName()) : QString();
    if (c.add)
    {
        EXPECT_EQ(TradeMoves::AddRefusal(*offer, change), expected);
    }
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(c.add ? TradeMoves::Add(*offer, change) : TradeMoves::Remove(*offer, change), c.done);
    EXPECT_EQ(changed.size(), c.done ? 1 : 0);
    EXPECT_EQ(offer->GetState(), c.done ? CTradeOffer::StateOpen : CTradeOffer::StateAccepted);
    EXPECT_EQ(players.size(), c.players);
    EXPECT_EQ((c.partnerSide ? offer->m_vecPartnerRights : offer->m_vecProposerRights).size(), c.rights);
    EXPECT_EQ((c.partnerSide ? offer->m_vecPartnerPicks : offer->m_vecProposerPicks).size(), c.picks);
    EXPECT_EQ(c.partnerSide ? offer->m_iPartnerMoney : offer->m_iProposerMoney, c.money);
    EXPECT_EQ((c.partnerSide ? offer->m_vecProposerPlayers : offer->m_vecPartnerPlayers).size(), 0)
        << "the other side is untouched";
}

using Item = TradeMoves::Item;
const ChangeCase kChangeCases[] = {
    {"AddOwnPlayer", true, Item::Player, false, false, false, true, "", 2, 0, 0, 0},
    {"AddPartnersPlayer", true, Item::Player, true, false, false, true, "", 2, 0, 0, 0},
    {"OwnPlayerNamesThePartnerInHisClause", true, Item::Player, false, true, false, false,
     "%1 is using his No Trade Clause!", 1, 0, 0, 0},
    {"PartnersPlayerNamesTheManagersClub", true, Item::Player, true, true, false, false,
     "%1 is using his No Trade Clause!", 1, 0, 0, 0},
    {"AddRights", true, Item::Rights, false, false, false, true, "", 1, 1, 0, 0},
    {"AddPick", true, Item::FirstPick, true, false, false, true, "", 1, 0, 2, 0},
    {"SetMoney", true, Item::Money, false, false, false, true, "", 1, 0, 0, 500000},
    {"RemovePlayer", false, Item::Player, true, false, false, true, "", 1, 0, 0, 250000},
    {"TheKeyPlayerStays", false, Item::Player, true, false, true, false, "", 2, 0, 0, 250000},
    {"RemovePick", false, Item::FirstPick, false, false, false, true, "", 1, 0, 0, 250000},
    {"RemoveMoney", false, Item::Money, true, false, false, true, "", 1, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(TradeMoves, TradeMovesChange, ::testing::ValuesIn(kChangeCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& info)
                         { return std::string(info.param.name); });

// A club that is neither side of the offer gives nothing into it.
TEST_F(TradeMovesWorld, AThirdClubIsNoSide)
{
    CTeam* third = m_World.AddTeam(m_pLeague);
    CTradeOffer* offer = Offer({}, {});
    TradeMoves::Change change{TradeMoves::Item::Player, third->m_iId, Player(third, 6.0)->m_iId, -1, 0};
    EXPECT_FALSE(TradeMoves::Add(*offer, change));
    EXPECT_TRUE(offer->m_vecProposerPlayers.isEmpty());
    EXPECT_TRUE(offer->m_vecPartnerPlayers.isEmpty());
}

// A new offer is open from today; left holding nothing it is freed, while
// one holding a player, or already sent, stays.
TEST_F(TradeMovesWorld, AnOfferMadeAndLeftEmptyIsFreed)
{
    CTradeOffer* offer = TradeMoves::Open(m_pProposer->m_iId, -1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateOpen);
    EXPECT_EQ(offer->m_dateMade, QDate(2013, 10, 15));
    EXPECT_EQ(offer->m_iProposerId, m_pProposer->m_iId);
    EXPECT_EQ(offer->m_iPartnerId, -1);
    EXPECT_TRUE(TradeMoves::DropIfEmpty(*offer));
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);

    CTradeOffer* holding = TradeMoves::Open(m_pProposer->m_iId, m_pPartner->m_iId);
    holding->m_iPartnerMoney = 1;
    EXPECT_FALSE(TradeMoves::DropIfEmpty(*holding));
    CTradeOffer* sent = Offer({}, {});
    sent->SetState(CTradeOffer::StateHumanProposal);
    EXPECT_FALSE(TradeMoves::DropIfEmpty(*sent));
}

// Choosing another club to trade with empties what was asked of the old one,
// the players offered to it and the player the offer was about; the
// commissioner's choice of the offering club empties that club's side.
TEST_F(TradeMovesWorld, AnotherClubChosenEmptiesItsSide)
{
    AddDraft();
    CTeam* third = m_World.AddTeam(m_pLeague);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {asked});
    offer->m_vecProposerRights << RightsPlayer(m_pProposer, 5.0)->m_iId;
    offer->m_vecPartnerRights << RightsPlayer(m_pPartner, 5.0)->m_iId;
    offer->AddPartnerPick(AddPick(m_pPartner, 1), m_pPartner->m_iId);
    offer->m_iKeyPlayerId = asked->m_iId;
    TradeMoves::ChoosePartner(*offer, third->m_iId);
    EXPECT_EQ(offer->m_iPartnerId, third->m_iId);
    EXPECT_TRUE(offer->m_vecPartnerPlayers.isEmpty());
    EXPECT_TRUE(offer->m_vecPartnerRights.isEmpty());
    EXPECT_TRUE(offer->m_vecPartnerPicks.isEmpty());
    EXPECT_EQ(offer->m_usPartnerPickCount, 0);
    EXPECT_TRUE(offer->m_vecProposerPlayers.isEmpty());
    EXPECT_EQ(offer->m_vecProposerRights.size(), 1) << "rights offered stay";
    EXPECT_EQ(offer->m_iKeyPlayerId, -1);

    offer->m_vecPartnerPlayers << Player(third, 6.0)->m_iId;
    TradeMoves::ChooseProposer(*offer, m_pPartner->m_iId);
    EXPECT_EQ(offer->m_iProposerId, m_pPartner->m_iId);
    EXPECT_TRUE(offer->m_vecProposerRights.isEmpty());
    EXPECT_TRUE(offer->m_vecPartnerPlayers.isEmpty());
}

// The scout's word grades the offer as the partner would, yet the offer keeps
// the answer it held.
TEST_F(TradeMovesWorld, TheScoutsWordLeavesTheAnswer)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 4.0)}, {Player(m_pPartner, 9.0)});
    offer->m_iReason = 7;
    EXPECT_FALSE(TradeMoves::ScoutAppraisal(*offer).isEmpty());
    EXPECT_EQ(offer->m_iReason, 7);
}

// The trade info is of the other club; a transfer's first look fixes the
// asking price, and a second look keeps it.
TEST_F(TradeMovesWorld, TheInfoTextTellsOfTheOtherClub)
{
    m_pProposer->m_bHumanManaged = true;
    m_pPartner->m_sName = QStringLiteral("Otters");
    CTradeOffer* trade = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_TRUE(TradeMoves::InfoText(*trade).contains(QStringLiteral("Otters")));
    CTradeOffer* open = Offer({}, {});
    open->m_iPartnerId = -1;
    EXPECT_EQ(TradeMoves::InfoText(*open), QString()) << "no partner yet";

    CPlayer* key = Player(m_pPartner, 6.0);
    CTradeOffer* transfer = TransferOffer(key, 0);
    g_Random.ScriptReals({0.0});
    TradeMoves::InfoText(*transfer);
    const int asking = transfer->m_iAskingPrice;
    EXPECT_GT(asking, 0);
    TradeMoves::InfoText(*transfer);
    EXPECT_EQ(transfer->m_iAskingPrice, asking);
}

// Before the deadline the partner answers at once: the manager's club's offer
// is graded as it stands, a computer club's proposal first turned round.
TEST_F(TradeMovesWorld, TheAnswerGivenAtOnce)
{
    m_pProposer->m_bHumanManaged = true;
    CTradeOffer* offer = Offer({Player(m_pProposer, 3.0)}, {Player(m_pPartner, 9.0)});
    const TradeMoves::Answer own = TradeMoves::AnswerNow(*offer);
    EXPECT_EQ(own.offer, offer);
    EXPECT_NE(TradeAnswer::VerdictOf(own.code), TradeAnswer::Verdict::Deal) << "3.0 for 9.0";

    m_pProposer->m_bHumanManaged = false;
    m_pPartner->m_bHumanManaged = true;
    CPlayer* given = Player(m_pProposer, 6.0);
    CTradeOffer* proposal = Offer({given}, {Player(m_pPartner, 6.0)});
    const TradeMoves::Answer turned = TradeMoves::AnswerNow(*proposal);
    ASSERT_NE(turned.offer, nullptr);
    EXPECT_NE(turned.offer, proposal);
    EXPECT_EQ(turned.offer->m_iProposerId, m_pPartner->m_iId);
    EXPECT_EQ(turned.offer->m_vecPartnerPlayers, QVector<int>{given->m_iId});
}

// Finalized as a transfer, the offer moves the fee and waits the buyer's
// contract; as a trade the players change clubs.
TEST_F(TradeMovesWorld, CompletedAsATransferOrATrade)
{
    AddDraft();
    CPlayer* key = Player(m_pPartner, 6.0);
    CTradeOffer* offer = TransferOffer(key, 1000000, CTradeOffer::StateAccepted);
    offer->m_bTrade = true;
    EXPECT_TRUE(TradeMoves::Complete(*offer, ActingManager(), true));
    EXPECT_FALSE(offer->m_bTrade);

    CPlayer* given = Player(m_pProposer, 6.0);
    CTradeOffer* trade = Offer({given}, {Player(m_pPartner, 6.0)});
    trade->SetState(CTradeOffer::StateAccepted);
    trade->m_bTrade = false;
    EXPECT_TRUE(TradeMoves::Complete(*trade, ActingManager(), false));
    EXPECT_TRUE(trade->m_bTrade);
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
}
} // namespace trade_moves_test
