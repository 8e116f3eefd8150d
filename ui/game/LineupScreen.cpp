/*
 * Builds the lineup page of one club, fills its dressed list and menus, and records the page's
 * state in the history when it closes. Both constructors end in BuildLayout, which makes the
 * widgets once and then calls updateScreen, the refresh that most changes here go through. The
 * club is kept as an id, and ReadClub turns it into club, league and rules pointers before they
 * are used. m_bEditable, worked out in updateScreen, decides whether menus, dragging and dropping
 * are available. Clicks on rows and menu entries lead to the dress and scratch slots, which act on
 * MenuPlayer() and refresh the page.
 */
#include "ui/game/LineupScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/transactions/PlayerChoices.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/LineupLabel.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace LineupScreenLocal
{
bool IsColumnMode(int mode)
{
    // Only 30, 32, 34 and 36 pass. BuildLayout halves the distance from 30 to get the combo box
    // index, so a value such as 31 must not become the column mode.
    return mode == LineupScreen::kInfoColumns || mode == LineupScreen::kOffenceColumns ||
           mode == LineupScreen::kDefenceColumns || mode == LineupScreen::kGoalieColumns;
}
} // namespace LineupScreenLocal

using namespace LineupScreenLocal;

LineupScreen::LineupScreen(QWidget* parent, ClubRef club) : ScreenBase(parent, kScreenType), m_iTeamId(club.club)
{
    // A fresh lineup lists every dressed player of the club.
    ListFilter().Reset();
    // The filter is reset before this call because BuildLayout already fills the table through it.
    // The history constructor leaves the filter as it stands.
    BuildLayout();
}

LineupScreen::LineupScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iTeamId(entry.GetIntValue(0, -1))
{
    // The in-game lineup records entries of this type too, with fewer values:
    // what an entry does not hold keeps the fresh screen's value.
    const int mode = entry.GetIntValue(1, kInfoColumns);
    m_usColumnMode = IsColumnMode(mode) ? static_cast<uint16_t>(mode) : kInfoColumns;
    const int split = entry.GetIntValue(4, 1);
    // The range check comes before the cast because a 16-bit value would wrap: 65536 would become
    // 0. Anything outside the range falls back to split 1.
    m_usStatsSplit = split >= 0 && split <= 0xFFFF ? static_cast<uint16_t>(split) : 1;
    // A negative row becomes 0. A row beyond the end of the list needs no check here, as
    // ShowLineupTable then finds no item to scroll to.
    m_iSelectedRow = std::max(0, entry.GetIntValue(7, 0));
    BuildLayout();
}

LineupScreen::~LineupScreen()
{
    // The members are still alive in the destructor body, so the entry holds the state the page
    // had when it was left.
    SaveHistoryEntry();
}

void LineupScreen::SaveHistoryEntry()
{
    // The order is a contract with the history constructor, which reads positions 0 (club), 1
    // (column mode), 4 (split) and 7 (row). Moving a value here means changing the index there.
    // The highlight and the sorting are written but not read back, since BuildLayout and
    // ShowLineupTable set them anew.
    PushHistoryEntry(kScreenType, {m_iTeamId, int(m_usColumnMode), m_iHighlightedPlayer, 0,
                                   int(m_usStatsSplit), m_Sort.column, m_Sort.ascending, m_iSelectedRow});
}

void LineupScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int SW = width();
    const int SH = height();

    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("background_top"));
    strip->setGeometry(0, 0, SW, 28);
    auto* roster = new QPushButton(tr("ROSTER"), this);
    roster->setObjectName(QStringLiteral("tab_first"));
    roster->setGeometry(0, 0, 78, 28);
    connect(roster, &QPushButton::clicked, this, [this] { emit openRosterScreen(false, -1); });
    auto* lineup = new QPushButton(tr("LINEUP"), this);
    lineup->setObjectName(QStringLiteral("tab_first_selected"));
    lineup->setGeometry(78, 0, 90, 28);
    lineup->setEnabled(false);
    auto* tactics = new QPushButton(tr("TACTICS"), this);
    tactics->setObjectName(QStringLiteral("tab_first"));
    tactics->setGeometry(168, 0, 90, 28);
    connect(tactics, &QPushButton::clicked, this, [this] { emit openTacticScreen(false); });

    m_pActionButton = new QPushButton(tr("ACTION"), this);
    m_pActionButton->setObjectName(QStringLiteral("action_menu"));
    m_pActionButton->setGeometry(SW - 165, SH - 30, 160, 28);
    connect(m_pActionButton, &QPushButton::clicked, this, &LineupScreen::openActionMenu);
    m_pActionMenu = new QMenu(this);
    // As wide as its button at least, and as wide as its longest entry.
    m_pActionMenu->setMinimumWidth(160);
    m_pContextMenu = new QMenu(this);
    // A QMenu also reports the entries of its submenus through this signal, so setAction is called
    // for the players of the dress submenu too.
    connect(m_pActionMenu, &QMenu::triggered, this, &LineupScreen::setAction);

    // The frames: the dressed list down the left, the units in two columns.
    const int wD = int(SW / 3.3);
    // All sizes derive from the screen's width and height. At 1366 by 768, wD is 413, x1 423, wE
    // 758 and x2 1186, which leaves 175 for the goalies. Downwards hE is 174 and hP 118, so the
    // rows start at 212, 335, 458 and 581. hK is then 152 and the last row ends at 733, just above
    // the action button at 738.
    const int hD = SH - 38;
    const int x1 = wD + 10;
    const int wE = int(SW / 1.8);
    const int hE = int(SH / 4.4);
    const int x2 = x1 + wE + 5;
    const int hP = int(SH / 6.5);
    const int y1 = hE + 38;
    const int y2 = y1 + hP + 5;
    const int y3 = y2 + hP + 5;
    const int y4 = y3 + hP + 5;
    const int wK = int(SW / 2.6);
    const int hK = SH - y4 - 35;
    struct Frame
    {
        const char* title;
        QRect rect;
    };
    // The shootout frame is two rows and their gap high, so it ends level with the 4 ON 4 frame
    // beside it. QT_TR_NOOP only marks the titles for translation; tr() in the loop translates
    // them.
    const Frame frames[] = {
        {QT_TR_NOOP("DRESSED LIST"), QRect(5, 33, wD, hD)},
        {QT_TR_NOOP("EVEN STRENGTH"), QRect(x1, 33, wE, hE)},
        {QT_TR_NOOP("GOALIES"), QRect(x2, 33, SW - x2 - 5, hE)},
        {QT_TR_NOOP("POWER PLAY 5 ON 4"), QRect(x1, y1, wE, hP)},
        {QT_TR_NOOP("EXTRA ATTACKERS"), QRect(x2, y1, int(SW - x2 - 6.5), hP)},
        {QT_TR_NOOP("POWER PLAY 5 ON 3"), QRect(x1, y2, wE, hP)},
        {QT_TR_NOOP("SHOOTOUT SPOTS"), QRect(x2, y2, SW - x2 - 5, 2 * hP + 5)},
        {QT_TR_NOOP("4 ON 4"), QRect(x1, y3, wE, hP)},
        {QT_TR_NOOP("PENALTY KILL 4 ON 5"), QRect(x1, y4, wK, hK)},
        {QT_TR_NOOP("PENALTY KILL 3 ON 5"), QRect(x1 + wK + 5, y4, SW - x1 - wK - 10, hK)},
    };
    for (const Frame& frame : frames)
    {
        auto* label = new BackgroundLabel(this, tr(frame.title));
        label->setGeometry(frame.rect);
        m_lFrames << label;
    }

    // The dressed list must stay the first entry of the frames array, because the table and both
    // combo boxes become children of this label.
    BackgroundLabel* dressed = m_lFrames.at(0);
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(dressed);
    m_pTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_pTable->setHeader(header);
    m_pTable->EnableCustomSort();
    m_pTable->m_iStatsSplit = m_usStatsSplit;
    m_pTable->setGeometry(0, 35, wD - 5, hD - 40);
    m_pTable->setIconSize(QSize(70, 16));
    connect(m_pTable, &QTreeWidget::itemClicked, this, &LineupScreen::OpenPlayerSlot);
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &LineupScreen::NextSlotClicked);

    const int T = m_pTable->width();
    m_pContentBox = new QComboBox(dressed);
    m_pContentBox->setGeometry(T - 155, 5, 150, 25);
    m_pContentBox->view()->setMinimumHeight(60);
    m_pContentBox->addItems({tr("Info"), tr("Offense Stats"), tr("Defense Stats"), tr("Goalie Stats")});
    // Turns the mode back into an index: 34 gives (34 - 30) / 2 = 2, the defense stats.
    // TableContentSlot does the reverse, so the order of the items and the spacing of the
    // constants belong together. The activated signal comes only from the user's choice, so
    // setting the index does not refill the table.
    m_pContentBox->setCurrentIndex((m_usColumnMode - kInfoColumns) / 2);
    connect(m_pContentBox, &QComboBox::activated, this, &LineupScreen::TableContentSlot);
    m_pSplitBox = new QComboBox(dressed);
    m_pSplitBox->setGeometry(T - 310, 5, 150, 25);
    m_pSplitBox->view()->setMinimumHeight(34);
    connect(m_pSplitBox, &QComboBox::activated, this, &LineupScreen::TableSplitSlot);
    m_pSplitBox->setCurrentIndex(0);
    m_pSplitBox->hide();

    m_iHighlightedPlayer = kNoHighlight;
    // The button was made before the frames and would lie beneath one that overlapped it.
    m_pActionButton->raise();
    SetLineupLabel();
    updateScreen();
}

bool LineupScreen::ReadClub()
{
    // Each lookup depends on the one before, so a missing link leaves the later pointers null.
    // True only promises a club: league and rules may still be null and need their own check.
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    m_pLeague = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    m_pRules = m_pLeague ? DATABASE::GetRules(m_pLeague->GetRulesId()) : nullptr;
    return m_pTeam != nullptr;
}

bool LineupScreen::CanEdit(const CTeam* club, const CPersonnel* manager)
{
    return LineupMoves::MayEdit(club, manager);
}

void LineupScreen::updateScreen()
{
    ReadClub();
    // Showing the lineup answers the injury alert of the last simulated days.
    if (m_pTeam)
        LineupMoves::ReadInjuryReport(*m_pTeam);
    const CPersonnel* manager = ActingManager();
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
    emit updateActionMenu(kScreenType, -1);

    // The menu is rebuilt on every refresh, so entries do not pile up. The dress menu pointer is
    // reset as well, so that it stays null when the club is read-only or nobody is left to dress.
    m_pActionMenu->clear();
    m_pDressMenu = nullptr;
    // Without its league or rules the club cannot be dressed: shown, not edited.
    m_bEditable = m_pLeague && m_pRules && CanEdit(m_pTeam, manager);
    m_pTable->setDragEnabled(m_bEditable);
    if (m_bEditable)
    {
        m_pActionMenu->addAction(tr("Clear Lines"))->setData(0);
        m_pActionMenu->addAction(tr("Ask Assistant"))->setData(1);
        m_pActionMenu->addAction(tr("AI Setup Organization"))->setData(2);
        FillDressMenu();
    }
    // Dropping, dragging and clearing are switched together with the table's dragging, so a
    // read-only club offers none of them.
    for (const QList<LineupLabel*>& unit : m_aSlots)
        for (LineupLabel* slot : unit)
        {
            slot->setAcceptDrops(m_bEditable);
            slot->m_bDragEnabled = m_bEditable;
            slot->m_bClearEnabled = m_bEditable;
        }
    ShowLineupTable();
    ShowPlayer();
}

void LineupScreen::ShowLineupTable()
{
    // Read again because TableContentSlot comes here without passing through updateScreen.
    ReadClub();
    m_pTable->hide();
    m_pTable->clear();
    QList<CPlayer*> players;
    if (m_pTeam)
        players = HelperOrDefault().BuildPlayerList(-10, m_iTeamId, 0, &ListFilter(), ActingManager());
    if (m_usColumnMode != kInfoColumns && m_pLeague)
        m_pTable->m_iStatsLeagueId = m_pLeague->GetId();
    // Every column set comes up sorted by position, however it was sorted before.
    m_Sort.column = 1;
    m_Sort.ascending = true;
    // The view code depends on the window width as well as on the column set. Without a club the
    // player list is empty and the table comes up without rows.
    PlayerListContent::FillSorted(m_pTable, players,
                                  PlayerTable::LineupViewCode(m_usColumnMode, g_usWindowWidth), kIdColumn);
    m_pTable->header()->setSortIndicatorShown(true);
    m_pTable->show();
    // The saved row is a position, not a player. After a change it may hold someone else, and if
    // the list has become too short the lookup gives null and nothing scrolls.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iSelectedRow))
        m_pTable->scrollToItem(item);
}

void LineupScreen::TableContentSlot(int number)
{
    // Index 2, for example, gives 30 + 2 * 2 = 34. Any other number keeps the present column set,
    // but the table is still filled again.
    if (number >= 0 && number <= 3)
        m_usColumnMode = static_cast<uint16_t>(kInfoColumns + 2 * number);
    m_Sort.column = 1;
    ShowLineupTable();
}

void LineupScreen::TableSplitSlot(int number)
{
    const QVariant split = m_pSplitBox->itemData(number);
    // An entry without data, or an index outside the box, gives an invalid variant; converting it
    // would turn the split into 0.
    if (!split.isValid())
        return;
    m_usStatsSplit = static_cast<uint16_t>(split.toInt());
    m_pTable->m_iStatsSplit = m_usStatsSplit;
    updateScreen();
}

void LineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Kept for the scroll position of the next fill and for the history entry.
    m_iSelectedRow = m_pTable->currentIndex().row();
    if (item)
        ClickRow({item->text(kIdColumn).toInt()}, column, m_pTable, [this] { openContextMenu(); });
}

void LineupScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Only the first column brings up the player's pop-up; entering any other column closes it.
    if (column != 0)
    {
        emit ClosePlayerPopup();
        return;
    }
    const int id = item->text(kIdColumn).toInt();
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

void LineupScreen::DressPlayerSlot()
{
    if (!ReadClub())
        return;
    CPlayer* player = MenuPlayer();
    // A club without league rules has no dressing limit to keep: nobody is dressed.
    if (player && m_pRules)
    {
        const PlayerChoices::Choice dress{PlayerChoices::Kind::Dress, player, m_pTeam};
        // A result of 0 or more is the question to put to the manager, and the player is not
        // dressed here; a negative one means he can be dressed at once. The page is refreshed
        // either way.
        if (const int refusal = PlayerChoices::DressRefusalQuestion(dress); refusal >= 0)
            emit openRosterLimitDialog(refusal, m_iTeamId, player->GetId());
        else
            PlayerChoices::Execute(dress);
    }
    updateScreen();
}

void LineupScreen::ScratchPlayerSlot()
{
    if (!ReadClub())
        return;
    // Unlike dressing, scratching asks no question first and does not need the league's rules.
    if (CPlayer* player = MenuPlayer())
        PlayerChoices::Execute({PlayerChoices::Kind::Scratch, player, m_pTeam});
    updateScreen();
}

void LineupScreen::setAction(QAction* action)
{
    if (!action)
        return;
    // Dress entries carry -1 and end in the default branch, as they have their own handler. An
    // entry without data would read as 0 and clear the lines.
    switch (action->data().toInt())
    {
    case 0:
        ClearLinesSlot();
        break;
    case 1:
        AskAssistantSlot();
        break;
    case 2:
        SetupOrgSlot();
        break;
    default:
        break;
    }
}

void LineupScreen::openActionMenu()
{
    // The button sits at the bottom edge of the screen, so the menu is placed 70 pixels above the
    // button's top.
    m_pActionMenu->exec(m_pActionButton->mapToGlobal(QPoint(0, -70)));
}

void LineupScreen::openContextMenu()
{
    const CPlayer* player = MenuPlayer();
    if (!m_bEditable || !player)
        return;
    // Clearing removes the entry of the previous player, so the menu holds just the one command
    // that fits this player's state.
    m_pContextMenu->clear();
    // The dressed list holds the dressed: each of them can be scratched.
    if (player->m_bDressed)
        connect(m_pContextMenu->addAction(tr("Scratch Player")), &QAction::triggered, this,
                &LineupScreen::ScratchPlayerSlot);
    else
        connect(m_pContextMenu->addAction(tr("Dress Player")), &QAction::triggered, this,
                &LineupScreen::DressPlayerSlot);
    m_pContextMenu->popup(QCursor::pos());
}

void LineupScreen::FillDressMenu()
{
    // The players of the active roster who are not dressed, by name; the
    // dressed list cannot show them.
    QList<CPlayer*> undressed;
    if (m_pTeam)
        for (int id : m_pTeam->m_vPlayingIds)
            if (CPlayer* p = DATABASE::GetPlayer(id);
                p && !p->m_bRetired && !p->m_bDressed && p->GetTeamId() == m_iTeamId &&
                p->GetRosterStatus() == RosterActive)
                undressed << p;
    if (undressed.isEmpty())
        return;
    // Players with the same full name keep the order they have in the club's list.
    std::stable_sort(undressed.begin(), undressed.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->GetFullName() < b->GetFullName(); });
    m_pDressMenu = m_pActionMenu->addMenu(tr("Dress Player"));
    for (CPlayer* p : undressed)
    {
        // The id is captured rather than the pointer, so the player is looked up when the entry is
        // clicked, not when the menu is built.
        const int id = p->GetId();
        QAction* entry = m_pDressMenu->addAction(QStringLiteral("%1 (%2)").arg(p->GetFullName(), p->GetPositionShort()));
        // Not one of the action menu's own entries.
        entry->setData(-1);
        connect(entry, &QAction::triggered, this,
                [this, id]
                {
                    SetMenuPlayer(id);
                    DressPlayerSlot();
                });
    }
}

void LineupScreen::openRosterSlot()
{
    // Like the page slots below, this only passes the request on as a signal, with the same
    // arguments as the tab button.
    emit openRosterScreen(false, -1);
}

void LineupScreen::openTacticSlot()
{
    emit openTacticScreen(false);
}

void LineupScreen::openTrainingSlot()
{
    // This signal and those of the slots below declare no default argument, so false has to be
    // given.
    emit openTrainingScreen(false);
}

void LineupScreen::openScoutingSlot()
{
    emit openScoutingScreen(false);
}

void LineupScreen::openFinanceSlot()
{
    emit openFinanceScreen(false);
}

void LineupScreen::openStaffSlot()
{
    emit openTeamStaffScreen(false);
}

void LineupScreen::openNewsSlot()
{
    emit openTeamNewsScreen(false);
}
