/*
 * Backs the market pages' player lists: it turns box positions into content codes, fills the table
 * and offers the row actions. A page has to build the list and both boxes first, because
 * ApplyContent uses all three widgets. Choosing a content or a split changes the state held here
 * and calls updateScreen. The row menu is rebuilt from MenuActions when it opens. Its contract,
 * trade and transfer slots look up player and manager again, ask PlayerMoves, and then emit a
 * signal that leads to the next screen or shows a refusal.
 */
#include "ui/screens/market/MarketListScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace MarketListScreenLocal
{
constexpr auto kBaseSet = PlayerListContent::Set::Protection;

// Counts the places of the base box, separators included. One negative code may be a separator, so
// the count stops only where two places in a row are negative. For the codes 4, -1, 7 and nothing
// after, place 1 still counts because 7 follows, place 3 ends the loop, and the result is 3.
int BaseCount(bool blind)
{
    int count = 0;
    while (PlayerListContent::ContentAt(kBaseSet, count, blind) >= 0 ||
           PlayerListContent::ContentAt(kBaseSet, count + 1, blind) >= 0)
        ++count;
    return count;
}
} // namespace MarketListScreenLocal

using namespace MarketListScreenLocal;

MarketListScreen::MarketListScreen(QWidget* parent, int screenType, Layout layout)
    : ScreenBase(parent, screenType), m_Layout(layout)
{
}

// The draftees box is the base box with two more places. With a base count of 12, place 12 is the
// separator (-1) and place 13 is kDraftInfo; other places are answered by the base set.
int MarketListScreen::ContentAt(Layout layout, int position, bool blind)
{
    if (layout == Layout::Draftees)
    {
        // A separator and "Draft Info" close the draftees page's box.
        const int base = BaseCount(blind);
        if (position == base)
            return -1;
        if (position == base + 1)
            return kDraftInfo;
    }
    return PlayerListContent::ContentAt(kBaseSet, position, blind);
}

int MarketListScreen::PositionOf(Layout layout, int content, bool blind)
{
    // The added 1 steps over the separator, so this stays the inverse of ContentAt. A change to
    // one needs the same change in the other.
    if (content == kDraftInfo)
        return layout == Layout::Draftees ? BaseCount(blind) + 1 : 0;
    return PlayerListContent::PositionOf(kBaseSet, content, blind);
}

bool MarketListScreen::HasEntry(Layout layout, int content, bool blind)
{
    // PositionOf answers 0 both for the first entry and for a code the box lacks. Mapping the
    // place back to a code tells the two apart.
    return content >= 0 && ContentAt(layout, PositionOf(layout, content, blind), blind) == content;
}

uint16_t MarketListScreen::IdColumnOf(int content)
{
    return content == kDraftInfo ? 9 : PlayerListContent::IdColumnOf(content);
}

void MarketListScreen::FillContentBox(QComboBox* box, Layout layout, int content, bool blind)
{
    PlayerListContent::FillBox(box, kBaseSet, content, blind);
    if (layout != Layout::Draftees)
        return;
    // Signals stay blocked so that listeners do not take the filling for a choice. The separator
    // takes up an index of its own, which keeps box indexes equal to the places ContentAt counts.
    // The index is set again at the end because Draft Info did not exist yet when FillBox ran.
    box->blockSignals(true);
    box->insertSeparator(box->count());
    box->addItem(QCoreApplication::translate("PlayerListContent", "Draft Info"));
    box->setCurrentIndex(PositionOf(layout, content, blind));
    box->blockSignals(false);
}

CPersonnel* MarketListScreen::ActiveManager()
{
    return ActingManager();
}

// A club reference held by the screen wins. Otherwise the scope comes from the active manager's
// club, and it is left at its defaults when he has none.
ListScope MarketListScreen::ShownScope() const
{
    if (ShownRef().isValid())
        return ScreenBase::ShownScope();
    const CTeam* club = ClubOf(ActiveManager());
    return club ? ListScope{club->GetId(), club->GetLeagueId()} : ListScope{};
}

CTeam* MarketListScreen::ClubOf(const CPersonnel* manager)
{
    // Team id 0 is a real club; a negative id means the manager has none. Callers must expect
    // null.
    return manager && manager->m_iTeamId >= 0 ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
}

void MarketListScreen::BuildBands(QWidget* screen)
{
    LeagueScreenFrame::SetUpScreen(screen, true);
    auto* top = new QLabel(screen);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, LeagueScreenFrame::ScreenWidth(), 28);
    LeagueScreenFrame::BuildSubBar(screen);
    LeagueScreenFrame::BuildBottomBar(screen);
}

QList<MarketListScreen::Action> MarketListScreen::MenuActions(CPlayer* player, const CPersonnel* manager)
{
    QList<Action> actions;
    if (!player || !manager)
        return actions;
    const CTeam* club = ClubOf(manager);
    const bool deals = manager->m_iRole == CPersonnel::RoleManagerCoach ||
                       manager->m_iRole == CPersonnel::RoleGeneralManager;
    // Contract, trade and transfer entries need a club and one of the two roles that make deals.
    // The shortlist entry below is outside this condition, so a manager without a club still gets
    // it.
    if (club && deals && !player->HasTryoutContract())
    {
        const bool signable = club->is_signing_possible(player, true);
        const bool elsewhere = player->GetFranchiseTeamId() != club->GetId();
        // The first match wins, so a player who can be signed gets the contract entry even if a
        // trade were possible too. One from another club who cannot be signed, but can be traded
        // for, gets the trade entry. The club's own player who cannot be signed gets none of the
        // three.
        if (signable)
            actions << ActionOfferContract;
        else if (elsewhere && club->CanTradeForPlayer(player))
            actions << ActionTradeOffer;
        else if (elsewhere && club->CanTransferPlayer(player))
            actions << ActionTransferOffer;
        else if (elsewhere)
            actions << ActionOfferContract; // which then says why not
    }
    actions << (manager->IsOnShortlist(player->GetId()) ? ActionRemoveFromShortlist : ActionAddToShortlist);
    return actions;
}

// Has to run before the row menu is used, since m_pMenu is created here too. The split is copied
// once from m_sStatKind; later choices reach the table through TableSplitSlot.
PlayerTable* MarketListScreen::BuildList(const QRect& rect)
{
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setHeader(header);
    m_pTable->setGeometry(rect);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->EnableCustomSort();
    m_pTable->m_nFirstColumnMode = 0;
    m_pTable->m_iStatsSplit = m_sStatKind;
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &MarketListScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &MarketListScreen::NextSlotClicked);
    m_pMenu = new QMenu(this);
    return m_pTable;
}

QComboBox* MarketListScreen::BuildContentBox(const QRect& rect, int listHeight)
{
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(rect);
    m_pContentBox->view()->setMinimumHeight(listHeight);
    connect(m_pContentBox, &QComboBox::activated, this, &MarketListScreen::TableContentSlot);
    return m_pContentBox;
}

QComboBox* MarketListScreen::BuildSplitBox(const QRect& rect, int listHeight)
{
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    m_pSplitBox->setGeometry(rect);
    m_pSplitBox->view()->setMinimumHeight(listHeight);
    connect(m_pSplitBox, &QComboBox::activated, this, &MarketListScreen::TableSplitSlot);
    return m_pSplitBox;
}

// The id column, sort, column mode and statistics league are set before FillSorted, which fills
// the table under those settings. Sets without statistics get league -1.
void MarketListScreen::ApplyContent(int statsLeague, bool ownDefaults, int tableType)
{
    m_sIdColumn = IdColumnOf(m_sContent);
    // Without own defaults the sort column is left as it was, and just the direction is forced to
    // ascending for contents 0 and 10.
    if (ownDefaults)
        PlayerListContent::ApplyOwnSort(m_sContent, m_Sort);
    else if (m_sContent == 0 || m_sContent == 10)
        m_Sort.ascending = true;
    m_pTable->m_nFirstColumnMode = static_cast<uint16_t>(tableType);
    m_pTable->m_iStatsLeagueId = PlayerListContent::IsStatistics(m_sContent) ? statsLeague : -1;
    PlayerListContent::FillSorted(m_pTable, m_pTable->m_PlayerList, m_sContent, m_sIdColumn);
    const bool blind = PlayerListContent::Blind();
    FillContentBox(m_pContentBox, m_Layout, m_sContent, blind);
    // A content that has no entry in this layout's box is treated as content 0 for the split box.
    PlayerListContent::ShowSplit(m_pSplitBox, m_sStatKind,
                                 HasEntry(m_Layout, m_sContent, blind) ? m_sContent : 0);
}

void MarketListScreen::TableContentSlot(int number)
{
    // A separator gives -1 and leaves the content unchanged, but the sort column still goes back
    // to 1 and the page refreshes. The reset matters because column sets differ, so the old column
    // number could point at other data.
    const int chosen = ContentAt(m_Layout, number, PlayerListContent::Blind());
    if (chosen >= 0)
        m_sContent = static_cast<uint16_t>(chosen);
    m_Sort.column = 1;
    updateScreen();
}

void MarketListScreen::TableSplitSlot(int number)
{
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, m_pTable, m_sStatKind))
        updateScreen();
}

QMenu* MarketListScreen::BuildContextMenu()
{
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // reopening the menu does not pile up entries or trigger a slot twice.
    m_pMenu->clear();
    for (Action action : MenuActions(MenuPlayer(), ActiveManager()))
    {
        switch (action)
        {
        case ActionOfferContract:
            connect(m_pMenu->addAction(tr("Offer Contract")), &QAction::triggered, this,
                    &MarketListScreen::openOfferContractSlot);
            break;
        case ActionTradeOffer:
            connect(m_pMenu->addAction(tr("Trade Offer")), &QAction::triggered, this,
                    &MarketListScreen::openTradeOfferSlot);
            break;
        case ActionTransferOffer:
            connect(m_pMenu->addAction(tr("Transfer Offer")), &QAction::triggered, this,
                    &MarketListScreen::openTransferSlot);
            break;
        case ActionAddToShortlist:
            connect(m_pMenu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                    &MarketListScreen::addToShortListSlot);
            break;
        case ActionRemoveFromShortlist:
            connect(m_pMenu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                    &MarketListScreen::removeFromShortListSlot);
            break;
        }
    }
    return m_pMenu;
}

void MarketListScreen::openContextMenu()
{
    // A disabled menu is neither filled nor shown. exec waits until the menu closes, so a chosen
    // action's slot runs before this returns.
    if (m_pMenu->isEnabled())
        BuildContextMenu()->exec(QCursor::pos());
}

void MarketListScreen::Refuse(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), QStringLiteral("Cancel"), QString());
}

void MarketListScreen::openOfferContractSlot()
{
    bool ok = false;
    const QString refusal =
        PlayerMoves::ContractOfferRefusal(MenuPlayer(), ActiveManager(), ClubOf(ActiveManager()), &ok);
    // There are three outcomes: ok opens the offer screen, a refusal text is shown as a message,
    // and neither of them ends the action silently.
    if (ok)
        emit openContractOfferScreen(MenuPlayerId());
    else if (!refusal.isEmpty())
        Refuse(refusal);
}

void MarketListScreen::openTransferSlot()
{
    const CTeam* club = ClubOf(ActiveManager());
    const CPlayer* player = MenuPlayer();
    if (!club || !player)
        return;
    // The limit is checked before the offer is prepared, so a refused attempt leaves no prepared
    // offer behind.
    if (PlayerMoves::ForeignerLimitReached(player, club))
    {
        Refuse(tr("Too many Foreigners on the Active Roster."));
        return;
    }
    // A player no club could sell gives no offer (a transfer from club -1).
    const int offer = PlayerMoves::PrepareTransferOffer(player, club);
    if (offer < 0)
        return;
    emit openTradeOfferScreen({offer});
}

void MarketListScreen::openTradeOfferSlot()
{
    const CTeam* club = ClubOf(ActiveManager());
    const CPlayer* player = MenuPlayer();
    if (!club || !player)
        return;
    // Unlike the transfer, this path makes no foreigner check here. A negative result means there
    // is no offer to open, and the action ends without a message.
    const int offer = PlayerMoves::PrepareTradeOffer(player, club);
    if (offer < 0)
        return;
    emit openTradeOfferScreen({offer});
}

void MarketListScreen::addToShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
    // The refresh follows the change so that a page listing the shortlist state shows the new one.
    if (m_bShortlistRefreshes)
        updateScreen();
}

void MarketListScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
    if (m_bShortlistRefreshes)
        updateScreen();
}

std::pair<QPushButton*, QPushButton*> MarketListScreen::BuildFreeAgencyTabs(QWidget* screen,
                                                                            bool signingsShown)
{
    auto* title = new QPushButton(tr("FREE AGENTS CENTER"), screen);
    title->setObjectName(QStringLiteral("tab_first_selected"));
    title->setGeometry(0, 0, 155, 28);
    title->setEnabled(false);
    // The sub bar comes before the two sub-tabs, because later siblings lie on top in Qt and the
    // buttons must stay visible and clickable.
    LeagueScreenFrame::BuildSubBar(screen);
    auto* agents =
        new QPushButton(QCoreApplication::translate("TransferCenterScreen", "FREE AGENTS"), screen);
    agents->setObjectName(QStringLiteral("sub_first"));
    agents->setGeometry(0, 28, 100, 25);
    auto* signings =
        new QPushButton(QCoreApplication::translate("TransferCenterScreen", "FA SIGNINGS BY TEAM"), screen);
    signings->setObjectName(QStringLiteral("sub_first"));
    signings->setGeometry(100, 28, 140, 25);
    (signingsShown ? signings : agents)->setEnabled(false);
    // With signingsShown the pair is agents, then signings. The first button is thus the enabled
    // one, and a caller can connect it without asking which page is shown.
    return signingsShown ? std::make_pair(agents, signings) : std::make_pair(signings, agents);
}
