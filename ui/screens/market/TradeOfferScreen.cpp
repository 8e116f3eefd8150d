/*
 * Lets a manager put together a trade between two clubs: players, rights, draft picks and money on
 * either side. The offer is a database record that the screen knows by id, and Offer() finds it
 * again for each operation. The boxes choose the clubs and the list on show, a click on a row
 * stores the selection, and the menu slots pass that selection through Change to TradeMoves. After
 * a successful change updateScreen rebuilds both sides and the list below from the record, so the
 * widgets hold no trade state of their own apart from the typed money. Leaving the screen drops an
 * empty offer and saves the view to the history.
 */
#include "ui/screens/market/TradeOfferScreen.h"

#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/TradeMoves.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/market/MarketListScreen.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/tables/TextEdit.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace TradeOfferScreenLocal
{
constexpr auto kLayout = MarketListScreen::Layout::Search;
// Marks the money row of a side in its four data columns. It has to stay negative and differ from
// -1, because Remove tells rows apart by it: a player id is 0 or more, a pick row carries -1 as
// its player, money carries -3.
constexpr int kMoneyRow = -3;

// The columns of a side's rows: text, player, pick row, draft, pick's club.
void AddSideRow(Table* table, const QString& text, int player, int pickRow, int draft, int pickTeam)
{
    auto* item = new QTreeWidgetItem(table);
    item->setText(0, text);
    item->setData(1, Qt::DisplayRole, player);
    item->setData(2, Qt::DisplayRole, pickRow);
    item->setData(3, Qt::DisplayRole, draft);
    item->setData(4, Qt::DisplayRole, pickTeam);
}

// Gives null when the club or its league is missing, so callers have to test the result.
const CRules* RulesOf(const CTeam* club)
{
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    return league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
}
} // namespace TradeOfferScreenLocal

using namespace TradeOfferScreenLocal;

// The ref may name an offer that does not exist yet; BuildForm then opens a new one. The club on
// show starts as the ref's club.
TradeOfferScreen::TradeOfferScreen(QWidget* parent, TradeOfferRef offer)
    : ScreenBase(parent, kScreenType), m_iOfferId(offer.id), m_iClub(offer.club), m_iShownTeam(offer.club)
{
    m_Sort.column = 1;
    m_Sort.ascending = true;
    BuildForm();
}

TradeOfferScreen::TradeOfferScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    // The indexes repeat the order of the list in SaveHistoryEntry. The shown team is read first
    // because it is the fallback for the club at index 12, in case an entry lacks that value.
    m_iShownTeam = entry.GetValue(0).toInt();
    m_usContent = static_cast<uint16_t>(entry.GetValue(1).toInt());
    // Held to 0 to 3, the four kinds of list that MapListEntry can give; a stored 7 becomes 3.
    m_usKind = static_cast<uint16_t>(std::clamp(entry.GetValue(2).toInt(), 0, 3));
    m_bImmediate = entry.GetValue(3).toBool();
    m_usStatKind = static_cast<uint16_t>(entry.GetValue(4).toInt() == 5 ? 5 : 1);
    m_bTransferOnly = entry.GetValue(5).toBool();
    m_Sort.column = entry.GetValue(6).toInt();
    m_Sort.ascending = entry.GetValue(7).toBool();
    m_usListIndex = static_cast<uint16_t>(entry.GetValue(8).toInt());
    m_iLastRow = entry.GetValue(9).toInt();
    // The club he was trading with, for the offer made anew when the one he
    // left held nothing yet.
    m_iRememberedPartner = entry.GetIntValue(10, -1);
    m_iOfferId = entry.GetIntValue(11, -1);
    m_iClub = entry.GetIntValue(12, m_iShownTeam);
    BuildForm();
}

TradeOfferScreen::~TradeOfferScreen()
{
    // An offer left with nothing in it is not kept: each visit would leave
    // another record behind. Brought back, the screen starts a new one.
    if (CTradeOffer* offer = Offer(); offer && TradeMoves::DropIfEmpty(*offer))
        m_iOfferId = -1;
    // Saved after the drop, so that an entry for a dropped offer carries -1 as its offer id. The
    // partner then comes from m_iPartnerId, and the history constructor takes it up as the
    // remembered partner.
    SaveHistoryEntry();
}

void TradeOfferScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iShownTeam, int(m_usContent), int(m_usKind), m_bImmediate, int(m_usStatKind),
                      m_bTransferOnly, m_Sort.column, m_Sort.ascending, int(m_usListIndex), m_iLastRow,
                      Offer() ? Offer()->m_iPartnerId : m_iPartnerId, m_iOfferId, m_iClub});
}

// Callers get a pointer for the work at hand and must test it for null. The id is what the screen
// keeps, since the record can be set free while the screen or its history entry lives on.
CTradeOffer* TradeOfferScreen::Offer() const
{
    // A record set free since (an empty offer left) is no longer this screen's.
    CTradeOffer* offer = DATABASE::GetTradeOffer(m_iOfferId);
    return offer && offer->GetState() != CTradeOffer::StateFree ? offer : nullptr;
}

// Both conditions must hold: a commissioner in a game without several human managers gets the
// plain screen, with no own-club box and no force button.
bool TradeOfferScreen::CommissionerMode() const
{
    const CPersonnel* manager = MarketListScreen::ActiveManager();
    return manager && manager->IsCommissionerMode() && HasSeveralHumanManagers();
}

QString TradeOfferScreen::TradeLine(const CPlayer& player)
{
    const CContract* contract = player.GetContract();
    const QString salary = contract && g_pHelper ? g_pHelper->GetMoneyText(contract->GetAverageSalary(false))
                                                 : QStringLiteral("-");
    const int years = contract ? contract->GetRemainingYears() : 0;
    // The first arg call fills %1 and %2 together, and the single calls after it fill the lowest
    // number left, so age, salary and years must stay in this order. A player without a contract
    // reads "Contract: -" and "Length: 0".
    return QCoreApplication::translate("TradeOfferScreen",
                                       "%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5")
        .arg(player.GetFullName(), player.GetPositionShort())
        .arg(player.GetAge())
        .arg(salary)
        .arg(years);
}

// The order matters. Widgets come first, because filling the boxes and tables writes to them; then
// the own club, which FillTeamCombos and the money limit need; last the offer, either the existing
// one or a new one from IniNewTrade.
void TradeOfferScreen::BuildForm()
{
    MarketListScreen::BuildBands(this);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    m_pOfferButton = OfficeScreenFrame::BuildAction(this, tr("Offer Trade"), W - 3, 130);
    m_pOfferButton->setEnabled(false);
    m_pFinalizeButton = OfficeScreenFrame::BuildAction(this, tr("Finalize Trade"), W - 143, 130);
    m_pFinalizeButton->setEnabled(false);
    m_pForceButton = OfficeScreenFrame::BuildAction(this, tr("Force Trade"), W - 283, 130);
    m_pForceButton->hide();
    connect(m_pOfferButton, &QPushButton::clicked, this, &TradeOfferScreen::OfferTradeSlot);
    connect(m_pFinalizeButton, &QPushButton::clicked, this, &TradeOfferScreen::FinalizeTradeSlot);
    // Force and Finalize share one slot.
    connect(m_pForceButton, &QPushButton::clicked, this, &TradeOfferScreen::FinalizeTradeSlot);

    LeagueScreenFrame::BuildPanel(this, QRect(2, 54, W - 504, 225), tr("TRADE INFO"));
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("panel_profile_label"), QRect(2, 74, W - 504, 20))
        ->setText(tr("Select Team"));
    m_pTeamCombo = new QComboBox(this);
    m_pTeamCombo->setObjectName(QStringLiteral("team_combo"));
    m_pTeamCombo->setGeometry(W - 677, 74, 175, 20);
    m_pTeamCombo->view()->setMinimumHeight(75);
    // activated fires on the user's choice and not on setCurrentIndex, so the refills in
    // FillTeamCombos do not run the slots by themselves. Connecting currentIndexChanged instead
    // would make each refill change the offer.
    connect(m_pTeamCombo, &QComboBox::activated, this, &TradeOfferScreen::SelectTeamSlot);
    m_pOwnCombo = new QComboBox(this);
    m_pOwnCombo->setObjectName(QStringLiteral("team_combo"));
    m_pOwnCombo->setGeometry(W - 857, 74, 175, 20);
    m_pOwnCombo->view()->setMinimumHeight(75);
    connect(m_pOwnCombo, &QComboBox::activated, this, &TradeOfferScreen::SelectTeamTwoSlot);
    m_pTradeText = new TextEdit(this);
    m_pTradeText->setObjectName(QStringLiteral("trade"));
    m_pTradeText->setGeometry(5, 94, W - 509, 180);
    m_pTradeText->setReadOnly(true);

    auto sideTable = [this, W](int y, int h)
    {
        Table* table = LeagueScreenFrame::BuildList(this, QRect(W - 500, y, 498, h),
                                                    QStringLiteral("DBTable"), QSize(70, 45), false);
        table->setDragEnabled(true);
        return table;
    };
    m_pOneTable = sideTable(54, 78);
    connect(m_pOneTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerOneSlot);
    // Box and button are taken by reference to the member pointers, so that one routine can build
    // the rows of both sides. GenerateEvenNumber reads both boxes, so neither value may change
    // before the second row is built.
    auto moneyRow = [this, W](int y, const char* name, MoneySpinBox*& box, QPushButton*& confirm)
    {
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(W - 500, y, 498, 25))
            ->setText(tr("Money"));
        box = new MoneySpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(W - 252, y + 1, 150, 19);
        // Stored dollars, shown and typed in the currency of the settings.
        box->ShowChosenCurrency();
        // Without keyboard tracking valueChanged waits until the entry is finished. Otherwise
        // GenerateEvenNumber would round the number after each digit typed.
        box->setKeyboardTracking(false);
        box->setRange(0, 100000000);
        connect(box, &QSpinBox::valueChanged, this, &TradeOfferScreen::GenerateEvenNumber);
        confirm = new QPushButton(tr("Confirm"), this);
        confirm->setGeometry(W - 92, y + 2, 90, 18);
    };
    moneyRow(132, "money_one", m_pMoneyOne, m_pConfirmOne);
    connect(m_pConfirmOne, &QPushButton::clicked, this, &TradeOfferScreen::AddMoneyOneToTrade);
    m_pTwoTable = sideTable(156, 75);
    connect(m_pTwoTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerTwoSlot);
    moneyRow(231, "money_two", m_pMoneyTwo, m_pConfirmTwo);
    connect(m_pConfirmTwo, &QPushButton::clicked, this, &TradeOfferScreen::AddMoneyTwoToTrade);

    m_pSplitCombo = PlayerListContent::BuildSplitBox(this);
    m_pSplitCombo->setGeometry(W - 500, 257, 130, 22);
    m_pSplitCombo->setEnabled(false);
    connect(m_pSplitCombo, &QComboBox::activated, this, &TradeOfferScreen::TableSplitSlot);
    m_pContentCombo = new QComboBox(this);
    m_pContentCombo->setGeometry(W - 370, 257, 160, 22);
    m_pContentCombo->view()->setMinimumHeight(250);
    connect(m_pContentCombo, &QComboBox::activated, this, &TradeOfferScreen::TableSetSlot);
    m_pListCombo = new QComboBox(this);
    m_pListCombo->setGeometry(W - 210, 257, 208, 22);
    m_pListCombo->view()->setMinimumHeight(80);
    connect(m_pListCombo, &QComboBox::activated, this, &TradeOfferScreen::TableContentSlot);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setObjectName(QStringLiteral("DBTable"));
    m_pTable->setHeader(header);
    m_pTable->setGeometry(2, 281, W - 4, H - 309);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->EnableCustomSort();
    m_pTable->m_iStatsSplit = m_usStatKind;
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerSlot);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &TradeOfferScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &TradeOfferScreen::NextSlotClicked);
    // Takes the same rectangle as the player table. ShowTable shows one of the two and hides the
    // other.
    m_pPickTable = LeagueScreenFrame::BuildList(this, QRect(2, 281, W - 4, H - 309),
                                                QStringLiteral("DBTable"), QSize(70, 15), true);
    m_pPickTable->hide();
    connect(m_pPickTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerSlot);
    m_pAddMenu = new QMenu(this);
    m_pOneMenu = new QMenu(this);
    m_pTwoMenu = new QMenu(this);

    // The manager's own club offers, unless he runs the league as commissioner.
    const CPersonnel* manager = MarketListScreen::ActiveManager();
    m_pOwnTeam = CommissionerMode() ? DATABASE::GetTeam(m_iClub)
                                    : MarketListScreen::ClubOf(manager);
    m_pOwnCombo->setVisible(CommissionerMode());
    FillTeamCombos();
    // The proposer's money is capped by what his club has, and never above 10,000,000 or below 0:
    // 3,000,000 available gives 3,000,000, 25,000,000 gives 10,000,000 and a debt of 500,000 gives
    // 0. The partner's box keeps the wider range set in moneyRow.
    int limit = 10000000;
    if (m_pOwnTeam)
        limit = std::max(0, std::min(limit, m_pOwnTeam->GetAvailableMoney(true)));
    m_pMoneyOne->setMaximum(limit);
    // An offer that still exists opens on the first list entry, the proposer's players. Without
    // one, IniNewTrade makes a record first.
    if (Offer())
    {
        UpdateCombos();
        TableContentSlot(0);
    }
    else
        IniNewTrade();
}

// Fills both club boxes with the active clubs of the proposer's league. The own box gets all of
// them, the partner box all but the proposer, so a club cannot be picked to trade with itself.
// Each item carries the club id as its data, which is what the slots read.
void TradeOfferScreen::FillTeamCombos()
{
    m_LeagueTeams.clear();
    const CTradeOffer* offer = Offer();
    const CTeam* own = offer ? DATABASE::GetTeam(offer->m_iProposerId) : m_pOwnTeam;
    if (!own)
        own = m_pOwnTeam;
    if (own)
        for (CTeam* club : g_Teams)
            if (club && club->IsActive() && club->GetLeagueId() == own->GetLeagueId())
                m_LeagueTeams << club;
    // The stable sort leaves clubs with equal names in the order of g_Teams.
    std::stable_sort(m_LeagueTeams.begin(), m_LeagueTeams.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName() < b->GetFullName(); });
    m_pTeamCombo->clear();
    m_pOwnCombo->clear();
    for (CTeam* club : m_LeagueTeams)
    {
        m_pOwnCombo->addItem(club->GetFullName(), club->GetId());
        if (club != own)
            m_pTeamCombo->addItem(club->GetFullName(), club->GetId());
    }
    // Without a partner chosen the box shows none, and no offer goes out.
    m_pTeamCombo->setCurrentIndex(offer ? m_pTeamCombo->findData(offer->m_iPartnerId) : -1);
    m_pOwnCombo->setCurrentIndex(own ? m_pOwnCombo->findData(own->GetId()) : -1);
    // The partner is taken from the box and not from the offer, so a partner that is not among the
    // league's clubs counts as none, -1.
    m_iPartnerId = m_pTeamCombo->currentIndex() >= 0 ? m_pTeamCombo->currentData().toInt() : -1;
}

// Needs FillTeamCombos to have run, because it searches the partner box and relies on the
// m_iPartnerId set there.
void TradeOfferScreen::IniNewTrade()
{
    // The manager's club offers (the shown club in commissioner mode); a club
    // is only the partner once he picks one.
    if (const int index = m_iRememberedPartner >= 0 ? m_pTeamCombo->findData(m_iRememberedPartner) : -1;
        m_iPartnerId < 0 && index >= 0)
    {
        m_iPartnerId = m_iRememberedPartner;
        m_pTeamCombo->setCurrentIndex(index);
    }
    // Cleared after one use, so that a later new offer does not bring the old partner back.
    m_iRememberedPartner = -1;
    CTradeOffer* offer =
        TradeMoves::Open(m_pOwnTeam ? m_pOwnTeam->GetId() : m_iClub, m_iPartnerId);
    // When no offer could be opened the id becomes -1, and the rest of the screen works as without
    // an offer.
    m_iOfferId = offer ? offer->m_iId : -1;
    UpdateCombos();
}

// Turns an entry of the list box into a side and a kind. A side has 2 entries without a first
// draft, 3 with one and 4 with two. With two drafts entry 6 is the second side (6 >= 4) and kind 2
// (6 % 4), its first-draft picks; with one draft entry 4 is the second side and kind 1, its
// rights. An index out of range returns false and leaves both outputs alone.
bool TradeOfferScreen::MapListEntry(int index, int firstDraft, int secondDraft, bool& second, uint16_t& kind)
{
    const int perSide = firstDraft < 0 ? 2 : (secondDraft < 0 ? 3 : 4);
    if (index < 0 || index >= 2 * perSide)
        return false;
    second = index >= perSide;
    kind = static_cast<uint16_t>(index % perSide);
    return true;
}

// Builds the list box in the order MapListEntry counts on: players, rights, first-draft picks,
// second-draft picks, for the proposer and then for the partner. A new kind of entry has to be
// added in both methods.
void TradeOfferScreen::UpdateCombos()
{
    if (CommissionerMode())
        FillTeamCombos();
    const CTradeOffer* offer = Offer();
    m_pListCombo->clear();
    int firstEntries = 0;
    if (offer)
    {
        for (int side = 0; side < 2; ++side)
        {
            const CTeam* club = DATABASE::GetTeam(side == 0 ? offer->m_iProposerId : offer->m_iPartnerId);
            // Without a partner the box holds the proposer's entries alone.
            if (!club)
                continue;
            const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
            const CDraft* one = league ? DATABASE::GetDraft(league->GetDraftOneId()) : nullptr;
            const CDraft* two = league ? DATABASE::GetDraft(league->GetDraftTwoId()) : nullptr;
            m_pListCombo->addItem(
                QCoreApplication::translate("General", "%1 Players").arg(club->GetNickname()));
            m_pListCombo->addItem(
                QCoreApplication::translate("General", "%1 Rights").arg(club->GetNickname()));
            if (one)
                m_pListCombo->addItem(QCoreApplication::translate("General", "%1 %2 Picks")
                                          .arg(club->GetNickname(), one->GetName()));
            // A second draft is listed only beside a first one, as MapListEntry gives a side
            // without a first draft two entries whatever the second id says.
            if (one && two)
                m_pListCombo->addItem(QCoreApplication::translate("General", "%1 %2 Picks")
                                          .arg(club->GetNickname(), two->GetName()));
            if (side == 0)
                firstEntries = m_pListCombo->count();
        }
        // firstEntries is where the partner's half begins. With two drafts it is 4, so a kept
        // index of 5 goes on showing the partner, while index 1 shows the proposer's side.
        if (m_usListIndex >= firstEntries && firstEntries > 0)
            m_iShownTeam = m_iPartnerId;
        else
            m_iShownTeam = HasSeveralHumanManagers() ? offer->m_iProposerId : m_iClub;
    }
    updateScreen();
}

// Remembers the chosen entry and works out whose list and which kind it stands for. When the index
// cannot be mapped, the club and kind stay as they were and the same list is drawn again.
void TradeOfferScreen::TableContentSlot(int index)
{
    m_usListIndex = static_cast<uint16_t>(std::max(0, index));
    const CTradeOffer* offer = Offer();
    const CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    const CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    // Either club will do for the drafts, since FillTeamCombos offers partners from the proposer's
    // league; the proposer stands in until a partner is chosen.
    const CTeam* draftsOf = partner ? partner : proposer;
    const CLeague* league = draftsOf ? DATABASE::GetLeague(draftsOf->GetLeagueId()) : nullptr;
    bool second = false;
    uint16_t kind = KindPlayers;
    if (offer && league &&
        MapListEntry(index, league->GetDraftOneId(), league->GetDraftTwoId(), second, kind))
    {
        m_iShownTeam = second ? offer->m_iPartnerId : offer->m_iProposerId;
        m_usKind = kind;
    }
    ShowTable();
}

void TradeOfferScreen::TableSetSlot(int index)
{
    const int chosen = MarketListScreen::ContentAt(kLayout, index, PlayerListContent::Blind());
    if (chosen >= 0)
        m_usContent = static_cast<uint16_t>(chosen);
    // Another content brings other columns, so the sort goes back to column 1.
    m_Sort.column = 1;
    ShowTable();
}

void TradeOfferScreen::TableSplitSlot(int index)
{
    uint16_t split = m_usStatKind;
    if (PlayerListContent::ChooseSplit(m_pSplitCombo, index, m_pTable, split))
    {
        m_usStatKind = split;
        updateScreen();
    }
}

// Draws the list for the current club and kind, either in the player table or in the pick table.
// It reads m_iShownTeam, m_usKind, m_usContent and m_usListIndex, so callers set these first.
void TradeOfferScreen::ShowTable()
{
    m_pTable->hide();
    m_pTable->clear();
    const CTeam* shown = DATABASE::GetTeam(m_iShownTeam);
    const CLeague* league = shown ? DATABASE::GetLeague(shown->GetLeagueId()) : nullptr;
    const CTradeOffer* offer = Offer();
    if (m_usKind == KindPlayers || m_usKind == KindRights)
    {
        m_pPickTable->hide();
        m_BrowsePlayers.clear();
        if (shown && g_pHelper)
            for (int id : g_pHelper->GetTeamPlayerIndexList(m_usKind == KindPlayers ? -2 : -7, m_iShownTeam))
                if (CPlayer* player = DATABASE::GetPlayer(id))
                    if (!offer || !offer->IsPlayerListed(id, m_usKind == KindRights))
                        m_BrowsePlayers << player;
        m_pTable->m_nFirstColumnMode = 0;
        // The league id goes along for a statistics content alone; the others, and a club without
        // a league, get -1.
        m_pTable->m_iStatsLeagueId =
            PlayerListContent::IsStatistics(m_usContent) && league ? league->GetId() : -1;
        if (m_usContent == 0 || m_usContent == 10)
            m_Sort.ascending = true;
        // The id's column depends on the content. OpenPlayerSlot reads the id from this column, so
        // it has to be set together with the fill.
        m_usIdColumn = MarketListScreen::IdColumnOf(m_usContent);
        PlayerListContent::FillSorted(m_pTable, m_BrowsePlayers, m_usContent, m_usIdColumn);
        m_pTable->show();
        const bool blind = PlayerListContent::Blind();
        MarketListScreen::FillContentBox(m_pContentCombo, kLayout, m_usContent, blind);
        // A content with no entry in the box is passed on as 0.
        PlayerListContent::ShowSplit(m_pSplitCombo, m_usStatKind,
                                     MarketListScreen::HasEntry(kLayout, m_usContent, blind) ? m_usContent
                                                                                             : 0);
        m_pContentCombo->setEnabled(true);
    }
    else
    {
        m_pPickTable->hide();
        m_pPickTable->clear();
        m_pPickTable->setColumnCount(5);
        m_pPickTable->SetColumns({75, 75, -1, 0, 0},
                                 {tr("Year"), tr("Round"), tr("Team"), QString(), QString()});
        // Columns 3 and 4 stay out of sight but carry the pick row and the id of the club the pick
        // belongs to by origin; OpenPlayerSlot needs both.
        m_pPickTable->setColumnHidden(3, true);
        m_pPickTable->setColumnHidden(4, true);
        const bool first = m_usKind == KindFirstPicks;
        const CDraft* draft =
            league ? DATABASE::GetDraft(first ? league->GetDraftOneId() : league->GetDraftTwoId()) : nullptr;
        if (draft)
        {
            const int rounds = draft->GetRounds();
            for (int season = 0; season <= 2; ++season)
                for (int round = 0; round < rounds; ++round)
                    for (CTeam* club : g_Teams)
                    {
                        if (!club || !club->IsActive() || club->GetLeagueId() != league->GetId())
                            continue;
                        // Picks are numbered across three seasons: with 7 rounds, season 1 and
                        // round 2 (both counted from 0) give row 9. GetDraftPicks answers for the
                        // first draft and GetDaftPicks for the second, with the same row.
                        const int row = season * rounds + round;
                        // The picks are kept with the club they came from, and field 2 names the
                        // present owner. So the loop goes through the clubs of the league and not
                        // just the shown one: a pick it got in an earlier trade is found under
                        // another club.
                        const int owner = first ? club->GetDraftPicks(row, 2) : club->GetDaftPicks(row, 2);
                        if (owner != m_iShownTeam ||
                            (offer && offer->IsPickListed(row, club->GetId(), first)) ||
                            draft->IsPickUsed(static_cast<uint16_t>(round), club->GetId()))
                            continue;
                        auto* item = new QTreeWidgetItem(m_pPickTable);
                        item->setText(0, QString::number(first ? club->GetDraftPicks(row, 0)
                                                               : club->GetDaftPicks(row, 0)));
                        item->setText(
                            1, tr("Round %1")
                                   .arg(first ? club->GetDraftPicks(row, 1) : club->GetDaftPicks(row, 1)));
                        item->setText(2, club->GetFullName());
                        // Stored as a number and not as text, because the sort below compares this
                        // column: as text row 10 would come before row 9.
                        item->setData(3, Qt::DisplayRole, row);
                        item->setData(4, Qt::DisplayRole, club->GetId());
                        item->setTextAlignment(1, Qt::AlignCenter);
                        item->setTextAlignment(2, Qt::AlignCenter);
                    }
        }
        // Sorting by the hidden row number puts the seasons in order and the rounds in order
        // within them.
        m_pPickTable->sortItems(3, Qt::AscendingOrder);
        m_pPickTable->show();
        // The contents are sets of player columns and have no meaning for picks.
        m_pContentCombo->setEnabled(false);
    }
    m_pListCombo->blockSignals(true);
    // An index past the end shows entry 0: 6 in a list of 4 entries, for example. m_usListIndex
    // itself is not changed by this.
    m_pListCombo->setCurrentIndex(m_usListIndex < m_pListCombo->count() ? m_usListIndex : 0);
    m_pListCombo->blockSignals(false);
}

// Rebuilds one side's table from the offer, 0 for the proposer and 1 for the partner. Without an
// offer the table keeps its heading, with "-" for the club, and no rows.
void TradeOfferScreen::FillSide(Table* table, int side)
{
    const CTradeOffer* offer = Offer();
    table->clear();
    table->setColumnCount(5);
    const CTeam* club =
        offer ? DATABASE::GetTeam(side == 0 ? offer->m_iProposerId : offer->m_iPartnerId) : nullptr;
    table->SetColumns({table->width(), -1, 0, 0, 0},
                      {tr("%1 OFFER:").arg(club ? club->GetFullName().toUpper() : QStringLiteral("-")),
                       QStringLiteral("ID"), QString(), QString(), QString()});
    for (int column = 2; column < 5; ++column)
        table->setColumnHidden(column, true);
    if (!offer)
        return;
    const QVector<int>& players = side == 0 ? offer->m_vecProposerPlayers : offer->m_vecPartnerPlayers;
    const QVector<int>& rights = side == 0 ? offer->m_vecProposerRights : offer->m_vecPartnerRights;
    for (int id : players)
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            AddSideRow(table, TradeLine(*player), id, -1, -1, -1);
    for (int id : rights)
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            AddSideRow(table, tr("Rights: ") + TradeLine(*player), id, -1, -1, -1);
    for (int draft = 1; draft <= 2; ++draft)
    {
        const QVector<int>& picks =
            draft == 1 ? (side == 0 ? offer->m_vecProposerPicks : offer->m_vecPartnerPicks)
                       : (side == 0 ? offer->m_vecProposerPicksTwo : offer->m_vecPartnerPicksTwo);
        // The picks lie flat in pairs of row and club: {9, 4, 2, 11} is row 9 of club 4 and row 2
        // of club 11. The test on i + 1 keeps a last value without its partner from being read as
        // a pair.
        for (int i = 0; i + 1 < picks.size(); i += 2)
        {
            const CTeam* pickClub = DATABASE::GetTeam(picks[i + 1]);
            AddSideRow(table, pickClub ? pickClub->GetPickDescription(picks[i], draft == 1) : QString(), -1,
                       picks[i], draft, picks[i + 1]);
        }
    }
    const int money = side == 0 ? offer->m_iProposerMoney : offer->m_iPartnerMoney;
    // No money means no row, so an amount of 0 leaves nothing to click on or remove.
    if (money > 0 && g_pHelper)
        AddSideRow(table, tr("Money: %1").arg(g_pHelper->GetMoneyText(money)), kMoneyRow, kMoneyRow,
                   kMoneyRow, kMoneyRow);
}

// Brings the whole screen in line with the offer. It works out the flags first, since the list box
// and the tables depend on them, then fills both sides, the text and the list.
void TradeOfferScreen::updateScreen()
{
    CTradeOffer* offer = Offer();
    const CPersonnel* manager = MarketListScreen::ActiveManager();
    const CTeam* managerClub = MarketListScreen::ClubOf(manager);
    m_pForceButton->setVisible(CommissionerMode());
    // Worked out anew at each refresh, as is m_bTransferOnly below, so the values restored from
    // the history last until here.
    m_bImmediate = false;
    const CLeague* ownLeague = m_pOwnTeam ? DATABASE::GetLeague(m_pOwnTeam->GetLeagueId()) : nullptr;
    if (m_pOwnTeam && managerClub && ownLeague && g_pDatabase)
        m_bImmediate = g_pDatabase->HasEventToday(5, ownLeague->GetId()) ||
                       g_pDatabase->HasUpcomingEvent(5, ownLeague->GetId(), 7) ||
                       g_pDatabase->FindEventToday(2, ownLeague->GetId()) != nullptr;
    const CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    OfficeScreenFrame::ApplyTeamColours(this, m_pOwnTeam);

    const CRules* rules = RulesOf(m_pOwnTeam);
    const CPlayer* subject = offer ? DATABASE::GetPlayer(offer->m_iKeyPlayerId) : nullptr;
    // With a key player the answer depends on him: the own club may not trade for him and it is no
    // trade with a human-managed club. Without one the league's rules decide.
    if (subject && offer)
    {
        const CTeam* organisation = DATABASE::GetTeam(subject->GetFranchiseTeamId());
        const bool humanTrade = organisation && organisation->m_bHumanManaged && offer->m_bTrade;
        m_bTransferOnly = m_pOwnTeam && !m_pOwnTeam->CanTradeForPlayer(subject) && !humanTrade;
    }
    else
        m_bTransferOnly =
            rules && (!rules->m_bTrading ||
                      (rules->HasTradingDeadline() && rules->GetTradingDeadlineDate() < CPerson::Today()));
    m_pFinalizeButton->setEnabled(false);
    // With transfers only, the list is held on the partner's players and the box that could change
    // it is locked. BuildAddMenu offers nothing in this state.
    if (m_bTransferOnly && offer)
    {
        m_pListCombo->setEnabled(false);
        m_iShownTeam = offer->m_iPartnerId;
        m_usKind = KindPlayers;
        const CLeague* league = partner ? DATABASE::GetLeague(partner->GetLeagueId()) : ownLeague;
        const int firstDraft = league ? league->GetDraftOneId() : -1;
        const int secondDraft = league ? league->GetDraftTwoId() : -1;
        // The first entry of the partner's half, by the same count of entries per side as in
        // MapListEntry. The two must change together.
        m_usListIndex = static_cast<uint16_t>(firstDraft < 0 ? 2 : (secondDraft < 0 ? 3 : 4));
    }
    else
        m_pListCombo->setEnabled(true);
    FillSide(m_pOneTable, 0);
    FillSide(m_pTwoTable, 1);
    ShowInfoText();
    ShowTable();
    // Brings the last clicked row back into view after the refill. topLevelItem gives null for a
    // row the shorter list no longer has, and then nothing scrolls.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iLastRow))
        m_pTable->scrollToItem(item);
}

// The first column leads to ClickRow for a player and does nothing for a pick. The other columns
// store the selection and open the add menu.
void TradeOfferScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    m_iLastRow = m_pTable->currentIndex().row();
    if (!item)
        return;
    const bool pick = m_usKind == KindFirstPicks || m_usKind == KindSecondPicks;
    const int idColumn = pick ? 3 : m_usIdColumn;
    const int id = item->text(idColumn).toInt();
    if (column != 0)
    {
        SelectItem(id, pick ? item->text(4).toInt() : -1);
        OpenContextMenu();
        return;
    }
    if (!pick)
        ClickRow({id}, column, m_pTable);
}

// The id goes in as the player and as the pick row, whichever it is; the kind of item decides in
// Change which of the two is read.
void TradeOfferScreen::SelectItem(int id, int pickTeam)
{
    SetMenuPlayer(id);
    m_iPickRow = id;
    m_iPickTeam = pickTeam;
}

// Stores the clicked row of a side for the remove menu. A pick row sets the menu player to -1 and
// a money row sets it to kMoneyRow, which Remove and the click slots rely on.
void TradeOfferScreen::SelectSideItem(int side, int row)
{
    const QTreeWidgetItem* item = SideTable(side)->topLevelItem(row);
    if (!item)
        return;
    SetMenuPlayer(item->text(1).toInt());
    m_iPickRow = item->text(2).toInt();
    m_iDraftNumber = item->text(3).toInt();
    m_iPickTeam = item->text(4).toInt();
}

void TradeOfferScreen::OpenPlayerOneSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The selection has to be stored first, because the menu and the player screen both work from
    // it. Pick and money rows have a negative player id, so a click on their first column opens
    // nothing.
    SelectSideItem(0, m_pOneTable->indexOfTopLevelItem(item));
    if (column != 0)
        OpenContextOneMenu();
    else if (MenuPlayerId() >= 0)
        emit openPlayerInfoScreen({MenuPlayerId()});
}

void TradeOfferScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    SelectSideItem(1, m_pTwoTable->indexOfTopLevelItem(item));
    if (column != 0)
        OpenContextTwoMenu();
    else if (MenuPlayerId() >= 0)
        emit openPlayerInfoScreen({MenuPlayerId()});
}

// Builds the menu without showing it; an empty menu means that nothing may be added. Clearing it
// deletes the actions it owns along with their connections, so a click cannot run the slot of an
// earlier build.
QMenu* TradeOfferScreen::BuildAddMenu()
{
    m_pAddMenu->clear();
    const CPlayer* player = MenuPlayer();
    // The kind has to be tested before the player: SelectItem also puts a pick's row number in as
    // the menu player, so pick row 9 would be judged by the player with id 9.
    if ((m_usKind == KindPlayers || m_usKind == KindRights) && player && player->HasTryoutContract())
        return m_pAddMenu;
    if (m_bTransferOnly)
        return m_pAddMenu;
    switch (m_usKind)
    {
    case KindPlayers:
        connect(m_pAddMenu->addAction(tr("Add Player")), &QAction::triggered, this,
                &TradeOfferScreen::AddPlayerSlot);
        break;
    case KindRights:
        connect(m_pAddMenu->addAction(tr("Add Rights")), &QAction::triggered, this,
                &TradeOfferScreen::AddRightsSlot);
        break;
    case KindFirstPicks:
        connect(m_pAddMenu->addAction(tr("Add Pick")), &QAction::triggered, this,
                &TradeOfferScreen::AddPickSlot);
        break;
    default:
        connect(m_pAddMenu->addAction(tr("Add Pick")), &QAction::triggered, this,
                &TradeOfferScreen::AddPickTwoSlot);
        break;
    }
    return m_pAddMenu;
}

void TradeOfferScreen::OpenContextMenu()
{
    if (!BuildAddMenu()->isEmpty())
        m_pAddMenu->exec(QCursor::pos());
}

// Works like BuildAddMenu, with one menu for each side, so that the slot knows the side without
// further state.
QMenu* TradeOfferScreen::BuildRemoveMenu(int side)
{
    QMenu* menu = side == 0 ? m_pOneMenu : m_pTwoMenu;
    menu->clear();
    const CTradeOffer* offer = Offer();
    // The player the offer is about stays in it.
    if (offer && MenuPlayerId() >= 0 && MenuPlayerId() == offer->m_iKeyPlayerId)
        return menu;
    connect(menu->addAction(tr("Remove")), &QAction::triggered, this,
            side == 0 ? &TradeOfferScreen::RemoveOneSlot : &TradeOfferScreen::RemoveTwoSlot);
    return menu;
}

void TradeOfferScreen::OpenContextOneMenu()
{
    if (!BuildRemoveMenu(0)->isEmpty())
        m_pOneMenu->exec(QCursor::pos());
}

void TradeOfferScreen::OpenContextTwoMenu()
{
    if (!BuildRemoveMenu(1)->isEmpty())
        m_pTwoMenu->exec(QCursor::pos());
}

// The one way from the menus and confirm buttons to the offer. Side 0 is the proposer, 1 the
// partner, and -1 the club on show, which is what the add slots pass for players, rights and
// picks.
void TradeOfferScreen::Change(bool add, TradeMoves::Item item, int side)
{
    CTradeOffer* offer = Offer();
    if (!offer)
        return;
    TradeMoves::Change change;
    change.item = item;
    change.club = side == 0 ? offer->m_iProposerId : side == 1 ? offer->m_iPartnerId : m_iShownTeam;
    // Players and rights are named by the menu player, picks by their row; a pick also needs the
    // club it came from.
    change.id =
        item == TradeMoves::Item::Player || item == TradeMoves::Item::Rights ? MenuPlayerId() : m_iPickRow;
    change.pickTeam = m_iPickTeam;
    if (item == TradeMoves::Item::Money)
        change.amount = (side == 0 ? m_pMoneyOne : m_pMoneyTwo)->value();
    // Only an addition is checked for a refusal. It is asked for before Add, so the manager reads
    // the reason and the offer stays untouched.
    if (add)
    {
        const QString refusal = TradeMoves::AddRefusal(*offer, change);
        if (!refusal.isEmpty())
        {
            Refuse(refusal);
            return;
        }
    }
    // Redraws when TradeMoves reports a change, and leaves the tables alone otherwise.
    if (add ? TradeMoves::Add(*offer, change) : TradeMoves::Remove(*offer, change))
        updateScreen();
}

void TradeOfferScreen::Refuse(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), QStringLiteral("Cancel"), QString());
}

// Makes sure the club whose item is being added takes part in the offer. Returns false after
// telling the manager, and the add slots then stop.
bool TradeOfferScreen::ShownClubInTrade(CTradeOffer& offer)
{
    if (m_iShownTeam >= 0 && (m_iShownTeam == offer.m_iProposerId || m_iShownTeam == offer.m_iPartnerId))
        return true;
    // A club he looks at before choosing one to trade with becomes the partner.
    const int index = m_iShownTeam >= 0 ? m_pTeamCombo->findData(m_iShownTeam) : -1;
    if (offer.m_iPartnerId < 0 && index >= 0)
    {
        // SelectTeamSlot runs UpdateCombos, which can set the shown club back to the proposer. The
        // club is kept and put back, as Change adds the item for m_iShownTeam. The slot is called
        // by hand because setCurrentIndex does not emit activated.
        const int shown = m_iShownTeam;
        m_pTeamCombo->setCurrentIndex(index);
        SelectTeamSlot(index);
        m_iShownTeam = shown;
        return true;
    }
    Refuse(tr("Choose the club to trade with first."));
    return false;
}

void TradeOfferScreen::AddPlayerSlot()
{
    // A player has to be found for the selection. The pick slots below have no such test, because
    // they go by row and club.
    if (CTradeOffer* offer = Offer(); offer && MenuPlayer() && ShownClubInTrade(*offer))
        Change(true, TradeMoves::Item::Player, -1);
}

void TradeOfferScreen::AddRightsSlot()
{
    if (CTradeOffer* offer = Offer(); offer && MenuPlayer() && ShownClubInTrade(*offer))
        Change(true, TradeMoves::Item::Rights, -1);
}

void TradeOfferScreen::AddPickSlot()
{
    if (CTradeOffer* offer = Offer(); offer && ShownClubInTrade(*offer))
        Change(true, TradeMoves::Item::FirstPick, -1);
}

void TradeOfferScreen::AddPickTwoSlot()
{
    if (CTradeOffer* offer = Offer(); offer && ShownClubInTrade(*offer))
        Change(true, TradeMoves::Item::SecondPick, -1);
}

// Tells the rows apart by the values AddSideRow stored. The player id comes first, then the money
// mark; what is left is a pick, whose draft number 1 or 2 names the draft.
void TradeOfferScreen::Remove(int side)
{
    if (MenuPlayerId() >= 0)
        Change(false, TradeMoves::Item::Player, side);
    else if (MenuPlayerId() == kMoneyRow)
        Change(false, TradeMoves::Item::Money, side);
    else if (m_iDraftNumber == 1)
        Change(false, TradeMoves::Item::FirstPick, side);
    else if (m_iDraftNumber == 2)
        Change(false, TradeMoves::Item::SecondPick, side);
}

void TradeOfferScreen::RemoveOneSlot()
{
    Remove(0);
}

void TradeOfferScreen::RemoveTwoSlot()
{
    Remove(1);
}

// Serves both money boxes and finds the changed one by comparing with the amounts of the last
// round: with {0, 500000} kept and the boxes at 200000 and 500000, only the first is rounded.
void TradeOfferScreen::GenerateEvenNumber()
{
    if (!g_pHelper)
        return;
    MoneySpinBox* boxes[2] = {m_pMoneyOne, m_pMoneyTwo};
    for (int i = 0; i < 2; ++i)
    {
        const int value = boxes[i]->value();
        if (value == m_iPreviousAmount[i])
            continue;
        // The amount is rounded as the manager reads it, in the chosen
        // currency: 150.000 euros typed stay 150.000 euros.
        const qint64 shown = boxes[i]->ShownOf(value);
        // RoundMoney is also told whether the amount rose or fell. Its result is in the shown
        // currency and is turned back into stored dollars before it goes into the box.
        const int rounded = static_cast<int>(boxes[i]->ValueOfShown(
            g_pHelper->RoundMoney(static_cast<int>(shown), value > m_iPreviousAmount[i])));
        m_iPreviousAmount[i] = rounded;
        // setValue would emit valueChanged and run this slot again from inside itself. The earlier
        // blocking state is put back, not simply switched off.
        const bool blocked = boxes[i]->blockSignals(true);
        boxes[i]->setValue(rounded);
        boxes[i]->blockSignals(blocked);
    }
}

void TradeOfferScreen::AddMoneyOneToTrade()
{
    Change(true, TradeMoves::Item::Money, 0);
}

void TradeOfferScreen::AddMoneyTwoToTrade()
{
    Change(true, TradeMoves::Item::Money, 1);
}

// Also called by ShownClubInTrade. The offer must have its partner before UpdateCombos runs, which
// builds the partner's list entries and the second side from the record.
void TradeOfferScreen::SelectTeamSlot(int index)
{
    CTradeOffer* offer = Offer();
    if (!offer || index < 0)
        return;
    m_iPartnerId = m_pTeamCombo->itemData(index).toInt();
    TradeMoves::ChoosePartner(*offer, m_iPartnerId);
    UpdateCombos();
}

void TradeOfferScreen::SelectTeamTwoSlot(int index)
{
    CTradeOffer* offer = Offer();
    if (!offer || index < 0)
        return;
    m_iShownTeam = m_pOwnCombo->itemData(index).toInt();
    m_pOwnTeam = DATABASE::GetTeam(m_iShownTeam);
    // Has to come before UpdateCombos, because FillTeamCombos takes the proposer from the offer
    // and would otherwise select the former club again.
    TradeMoves::ChooseProposer(*offer, m_iShownTeam);
    UpdateCombos();
    if (HasSeveralHumanManagers())
        TableContentSlot(0);
}

// Runs the whole of TradeMoves::Check on the offer and shows the reason if it refuses. Without an
// offer there is no refusal and the result is true, so a caller has to test for the offer itself.
bool TradeOfferScreen::CheckContractMax()
{
    const CTradeOffer* offer = Offer();
    const QString refusal = offer ? TradeMoves::Check(*offer) : QString();
    if (refusal.isEmpty())
        return true;
    Refuse(refusal);
    return false;
}
