// The draft room's page: its widgets, the prospects list with its column sets
// and pages, the coming picks and the picks of the day, the context menu and
// the manager's draft list.
#include "ui/screens/DraftScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/DraftRoomRun.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/PlayerTabBar.h"
#include "ui/widgets/ReadableColour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

namespace DraftScreenLocal
{
// One line of the column-set box. The content number selects the table's view type and is what the
// page stores; the position in the box changes with blind mode.
struct SetEntry
{
    const char* text;
    int content;   // -1 a separator
    bool detailed; // left out in blind mode
};
// The order here is the order in the box. Entries are told apart by content and not by text, as
// "Goalie Ratings" appears twice, with 4 and 9.
const SetEntry kSets[] = {
    {QT_TRANSLATE_NOOP("DraftScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Contract"), 14, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Health Status"), 2, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Skater Ratings"), 3, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Ratings"), 4, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Mental Ratings"), 5, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Physical Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Offensive Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Defensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Ratings"), 9, true},
    {"", -1, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Skater Stats 1"), 10, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Skater Stats 2"), 11, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Skater Stats 3"), 12, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Stats"), 13, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Draft Info"), 22, false},
};
// Must equal the content of the last entry in kSets, as the page falls back to this set.
constexpr int kDraftInfo = 22;
constexpr int kDraftPageSize = 100;
// Column of the picks list that holds the player's id; it is hidden from view.
constexpr int kDraftPickIdColumn = 14;

// Blind mode drops the five detailed rating sets and their separator, so 13 of the 19 entries
// remain and "Draft Info" moves from position 18 to 12. The pointers lead into the static table
// and stay valid.
QList<const SetEntry*> DraftSetEntries(bool blind)
{
    QList<const SetEntry*> out;
    for (const SetEntry& entry : kSets)
        if (!blind || !entry.detailed)
            out << &entry;
    return out;
}

// The statistics sets and "Draft Info" sum the room's league and offer the
// season-type box.
bool DraftUsesLeagueStatistics(int content)
{
    return PlayerListContent::IsStatistics(content) || content == kDraftInfo;
}

QString DraftClubName(int id)
{
    const CTeam* club = DATABASE::GetTeam(id);
    return club ? club->GetFullName() : QStringLiteral("-");
}

// Stores the value as a number rather than as text. It returns the item so that a row can be
// created and its first cell filled in one expression.
TableItem* DraftNumberCell(TableItem* item, int column, int value)
{
    item->setData(column, Qt::DisplayRole, value);
    item->setTextAlignment(column, Qt::AlignCenter);
    return item;
}
} // namespace DraftScreenLocal

using namespace DraftScreenLocal;

DraftScreen::DraftScreen(QWidget* parent, DraftRef draft)
    : ScreenBase(parent, kScreenType), m_usLeagueId(static_cast<uint16_t>(std::max(0, draft.league))),
      m_iDraftId(draft.draft)
{
    m_Sort.column = 2;
    m_Sort.ascending = true;
    // Opening the room afresh starts with an empty filter; coming back through the history leaves
    // the filter as it is.
    ListFilter().Reset();
    BuildPage();
}

// The positions read here are those SaveHistoryEntry writes. Missing values get the defaults of a
// newly opened room, and a negative page becomes 0 before the unsigned cast.
DraftScreen::DraftScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_usLeagueId(static_cast<uint16_t>(entry.GetIntValue(0, 0))),
      m_usTableSet(static_cast<uint16_t>(entry.GetIntValue(1, kDraftInfo))),
      m_iDraftId(entry.GetIntValue(2, -1)), m_iReserved(entry.GetIntValue(3, 0)),
      m_usSplit(static_cast<uint16_t>(entry.GetIntValue(4, 1))),
      m_usPage(static_cast<uint16_t>(std::max(0, entry.GetIntValue(7, 0)))),
      m_bKeepSort(entry.GetValue(8).toBool()), m_bProtectionDone(entry.GetValue(9).toBool()),
      m_usContent(static_cast<uint16_t>(entry.GetIntValue(10, 0) == 1 ? 1 : 0))
{
    // An entry naming no column set or split falls back to the room's own.
    if (ContentAt(PositionOf(m_usTableSet, false), false) != m_usTableSet)
        m_usTableSet = kDraftInfo;
    // 1 and 5 are the only splits the page knows; FillProspects maps them to the two entries of
    // the split box.
    if (m_usSplit != 1 && m_usSplit != 5)
        m_usSplit = 1;
    m_Sort.column = entry.GetIntValue(5, 2);
    m_Sort.ascending = entry.GetValue(6).toBool();
    BuildPage();
}

DraftScreen::~DraftScreen()
{
    SaveHistoryEntry();
}

void DraftScreen::SaveHistoryEntry()
{
    // Eleven values read back by position in the history constructor; changing their order here
    // without changing it there would restore the wrong state.
    PushHistoryEntry(kScreenType, {int(m_usLeagueId), int(m_usTableSet), m_iDraftId, m_iReserved,
                                   int(m_usSplit), m_Sort.column, m_Sort.ascending, int(m_usPage),
                                   m_bKeepSort, m_bProtectionDone, int(m_usContent)});
}

// Gives -1 both for a position outside the box and for a separator, so a caller can treat the two
// alike.
int DraftScreen::ContentAt(int position, bool blind)
{
    const QList<const SetEntry*> entries = DraftSetEntries(blind);
    return position >= 0 && position < entries.size() ? entries[position]->content : -1;
}

// Unknown content gives position 0, which is "Info". The history constructor relies on this: a
// stored 99 leads to position 0, ContentAt gives back 0, and the mismatch shows that 99 names no
// set.
int DraftScreen::PositionOf(int content, bool blind)
{
    const QList<const SetEntry*> entries = DraftSetEntries(blind);
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i]->content == content)
            return i;
    return 0;
}

// The id column differs between column sets, so it must be looked up again whenever the set
// changes.
uint16_t DraftScreen::IdColumnOf(int content)
{
    return content == kDraftInfo ? 18 : PlayerListContent::IdColumnOf(content);
}

CPersonnel* DraftScreen::Manager()
{
    return ActingManager();
}

CTeam* DraftScreen::ManagerClub()
{
    const CPersonnel* manager = Manager();
    return manager && manager->m_iTeamId >= 0 ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
}

// Commissioner mode counts only in a game with several human managers.
bool DraftScreen::IsCommissioner()
{
    const CPersonnel* manager = Manager();
    return manager && HasSeveralHumanManagers() && manager->IsCommissionerMode();
}

CTeam* DraftScreen::PickingClub() const
{
    // A commissioner picks for whichever club is on the clock.
    return IsCommissioner() ? DATABASE::GetTeam(ClockClub()) : ManagerClub();
}

// Bundles the page's current draft and league with the acting manager and his club. The first two
// come from the last LookUpRecords, and either pointer may be null.
DraftRoomMoves::Room DraftScreen::Room() const
{
    return {m_pDraft, m_pLeague, ManagerClub(), ActingManager()};
}

// -1 when there is no draft. It depends on m_pDraft and m_pLeague, so LookUpRecords has to run
// first.
int DraftScreen::ClockClub() const
{
    return m_pDraft ? m_pDraft->GetClockOwner(m_pLeague) : -1;
}

// Creates every widget once and leaves the contents to updateScreen at its end. Positions are
// computed from the window size; several widgets share a place and are shown in turn.
void DraftScreen::BuildPage()
{
    using namespace LeagueScreenFrame;
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    SetUpScreen(this, true);

    auto label = [this](const char* name, const QRect& rect)
    { return OfficeScreenFrame::MakeLabel(this, QLatin1String(name), rect); };
    auto button = [this](const QString& text, const char* name, const QRect& rect)
    {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(rect);
        return b;
    };
    // A button keeps its width unless the skin's font needs more for its text.
    auto fitted = [](QPushButton* b, int width)
    {
        // Without polishing, the size hint would be taken with the default font and not with the
        // skin's.
        b->ensurePolished();
        return std::max(width, b->sizeHint().width());
    };

    label("background_top", QRect(0, 0, W, 28));
    // A null slot marks the tab of this page itself, which gets no connection and is disabled.
    struct TabRow
    {
        QString text;
        const char* name;
        int width;
        void (DraftScreen::*slot)();
    };
    const TabRow tabs[] = {
        {tr("INFO"), "tab_first", 78, &DraftScreen::openLeagueInfoSlot},
        {tr("STANDINGS"), "tab_first", 95, &DraftScreen::openLeagueStandingsSlot},
        {tr("SCHEDULE"), "tab_first", 95, &DraftScreen::openLeagueScheduleSlot},
        {tr("DRAFT"), "tab_first_selected", 95, nullptr},
    };
    // Looked up here because m_pLeague is not filled until updateScreen runs LookUpRecords.
    const CLeague* league = DATABASE::GetLeague(m_usLeagueId);
    int x = 0;
    for (const TabRow& tab : tabs)
    {
        QPushButton* b = button(tab.text, tab.name, QRect(x, 0, tab.width, 28));
        b->resize(fitted(b, tab.width), 28);
        // Uses the button's real width, so a tab widened for its text pushes the following ones to
        // the right.
        x += b->width();
        if (tab.slot)
            connect(b, &QPushButton::clicked, this, tab.slot);
        else
            b->setEnabled(false);
        // The schedule can be opened only for a league that exists and is fully managed.
        if (tab.slot == &DraftScreen::openLeagueScheduleSlot)
            b->setEnabled(league && league->IsFullyManaged());
    }

    BuildSubBar(this);
    m_pRoundLabel = label("title_label_no_bg_white", QRect(177, 28, W - 177, 25));
    m_pRoundLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* filter = button(tr("FILTER"), "sub_first", QRect(0, 29, 170, 22));
    connect(filter, &QPushButton::clicked, this, &DraftScreen::openFilterDialog);

    m_pContentBox = new QComboBox(this);
    m_pContentBox->addItem(tr("Draft Class"));
    m_pContentBox->addItem(tr("Draft List"));
    m_pContentBox->view()->setMinimumHeight(36);
    m_pContentBox->setGeometry(W - 172, 30, 170, 22);
    connect(m_pContentBox, &QComboBox::activated, this, &DraftScreen::TableContentSlot);
    m_pSetBox = new QComboBox(this);
    m_pSetBox->view()->setMinimumHeight(270);
    m_pSetBox->setGeometry(W - 344, 30, 170, 22);
    connect(m_pSetBox, &QComboBox::activated, this, &DraftScreen::TableSetSlot);
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    m_pSplitBox->setGeometry(W - 516, 30, 170, 22);
    connect(m_pSplitBox, &QComboBox::activated, this, &DraftScreen::TableSplitSlot);

    m_pTabBar = new PlayerTabBar(this);
    m_pTabBar->setGeometry(2, 53, W - 2, 20);
    connect(m_pTabBar, &QTabBar::currentChanged, this, &DraftScreen::changeTab);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pProspects = new PlayerTable(this);
    m_pProspects->setObjectName(QStringLiteral("DraftProspects"));
    m_pProspects->setHeader(header);
    m_pProspects->EnableCustomSort();
    // Taken from the member and not fixed, since the history may have restored the other split.
    m_pProspects->m_iStatsSplit = m_usSplit;
    m_pProspects->setIconSize(QSize(70, 15));
    m_pProspects->setGeometry(2, 73, W - 2, H / 2 - 19);
    connect(header, &Header::changeEnter, m_pProspects, &PlayerTable::prepareTooltip);
    connect(m_pProspects, &QTreeWidget::itemClicked, this, &DraftScreen::OpenPlayerSlot);
    connect(m_pProspects, &PlayerTable::BackSlotClicked, this, &DraftScreen::BackSlotClicked);
    connect(m_pProspects, &PlayerTable::NextSlotClicked, this, &DraftScreen::NextSlotClicked);

    const int lowerBar = H / 2 + 54;
    label("background_sub", QRect(0, lowerBar, W, 26));
    m_pBudgetLabel = label("title_label_no_bg_white", QRect(0, lowerBar, W - 5, 24));
    m_pBudgetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const int listTop = H / 2 + 80;
    // Makes the lower lists end at H - 28: for H = 800 they start at 480 and are 292 high, which
    // ends at 772.
    const int listHeight = H - 53 - (H / 2 - 1) - 30 - 26;
    // About two thirds of the width: W = 1200 gives 796 for the picks. The order list then starts
    // at 800 and takes the remaining 400.
    const int picksWidth = static_cast<int>(W / 1.5 - 4);
    m_pPicks = BuildList(this, QRect(2, listTop, picksWidth, listHeight), QStringLiteral("DraftPicks"),
                         QSize(35, 23), true);
    connect(m_pPicks, &QTreeWidget::itemClicked, this, &DraftScreen::OpenPlayerSlotTwo);
    // Covers the left part of the budget bar and the whole picks list. It is created hidden, and
    // updateScreen shows either this text or the picks.
    m_pInfoText = new QTextEdit(this);
    m_pInfoText->setObjectName(QStringLiteral("infoText"));
    m_pInfoText->setReadOnly(true);
    m_pInfoText->setGeometry(2, lowerBar, picksWidth, H - 28 - lowerBar);
    m_pInfoText->hide();
    m_pOrder = BuildList(this, QRect(picksWidth + 4, listTop, W - picksWidth - 4, listHeight),
                         QStringLiteral("DraftOrder"), QSize(35, 23), true);

    // The columns are laid out once: the sections must exist before their
    // widths are set, and the picks list keeps the player's id in a hidden one.
    QStringList pickLabels = {tr("PICK"), tr("RND"),      tr("POS"),     tr("PLAYER"),
                              tr("AGE"),  tr("OLD TEAM"), tr("NEW TEAM")};
    // Adds empty captions up to the hidden id column, so there are 15 labels for 15 columns.
    while (pickLabels.size() <= kDraftPickIdColumn)
        pickLabels << QString();
    m_pPicks->setColumnCount(kDraftPickIdColumn + 1);
    m_pPicks->setHeaderLabels(pickLabels);
    TableWidgets::SetColumns(m_pPicks, {45, 45, 50, 155, 50, 175, -1}, pickLabels);
    for (int c = 7; c <= kDraftPickIdColumn; ++c)
        m_pPicks->setColumnHidden(c, true);
    m_pOrder->setColumnCount(2);
    m_pOrder->setHeaderLabels({tr("PICK"), tr("TEAM")});
    TableWidgets::SetColumns(m_pOrder, {45, -1}, {tr("PICK"), tr("TEAM")});

    BuildBottomBar(this);
    // The row's index is also the index into m_apButtons, so the table must keep the same order as
    // the button constants used elsewhere in the class.
    struct ButtonRow
    {
        const char* text;
        int width;
        void (DraftScreen::*slot)();
    };
    const ButtonRow rows[RunButtonCount] = {
        {QT_TR_NOOP("FINISH DRAFT"), 115, &DraftScreen::FinishDraftSlot},
        {QT_TR_NOOP("CPU FINISH DRAFT"), 140, &DraftScreen::KiFinishDraftSlot},
        {QT_TR_NOOP("PICK UNTIL HUMAN"), 145, &DraftScreen::ContinueUntilHumanSlot},
        {QT_TR_NOOP("FORFEIT PICK"), 110, &DraftScreen::ForfeitPickSlot},
        {QT_TR_NOOP("NEXT PICK"), 100, &DraftScreen::ContinueSlot},
        {QT_TR_NOOP("USE DRAFT LIST"), 120, &DraftScreen::UseDraftListSlot},
        {QT_TR_NOOP("CLEAR DRAFT LIST"), 125, &DraftScreen::ClearDraftListSlot},
        {QT_TR_NOOP("PROTECT PLAYER"), 120, nullptr},
    };
    // The run buttons fill the bottom row from the right; on a narrow window
    // they close up to their captions' widths so that none runs off the left.
    int widths[RunButtonCount];
    // The nominal widths add up to 975, and eight gaps of 5 bring the total to 1015; a window
    // narrower than 1020 therefore switches to the tighter widths.
    int total = 0;
    for (int i = 0; i < RunButtonCount; ++i)
    {
        m_apButtons[i] = button(tr(rows[i].text), "action", QRect(0, H - 25, rows[i].width, 24));
        widths[i] = fitted(m_apButtons[i], rows[i].width);
        total += widths[i] + 5;
    }
    if (total > W - 5)
        for (int i = 0; i < RunButtonCount; ++i)
            widths[i] = m_apButtons[i]->fontMetrics().horizontalAdvance(m_apButtons[i]->text()) + 28;
    // The first entry ends up at the far right, and each following one is placed to the left of
    // it.
    int right = W - 5;
    for (int i = 0; i < RunButtonCount; ++i)
    {
        QPushButton* b = m_apButtons[i];
        const int width = widths[i];
        b->setGeometry(right - width, H - 25, width, 24);
        right -= width + 5;
        // Every button starts disabled; SetButtonStates decides in updateScreen which of them can
        // be used.
        b->setEnabled(false);
        // The one entry without a slot has no work to do on this page, so its click is passed on
        // as a signal.
        if (rows[i].slot)
            connect(b, &QPushButton::clicked, this, rows[i].slot);
        else
            connect(b, &QPushButton::clicked, this, [this] { emit openProtectPlayersScreen(); });
    }
    m_pContextMenu = new QMenu(this);

    // Receives null when the page has no draft. It comes before the first fill, so the page shows
    // the room as it is after opening.
    DraftRoomRun::OpenRoom(m_iDraftId >= 0 ? DATABASE::GetDraft(m_iDraftId) : nullptr);
    updateScreen();
}

// Refreshes the record pointers at each update instead of keeping them from the last one.
// Everything is reset before the early return, so no linked league of an earlier draft remains.
void DraftScreen::LookUpRecords()
{
    m_pDraft = m_iDraftId >= 0 ? DATABASE::GetDraft(m_iDraftId) : nullptr;
    m_pLeague = DATABASE::GetLeague(m_usLeagueId);
    m_pLinkedLeagueOne = m_pLinkedLeagueTwo = nullptr;
    m_usEventType = m_usLinkedEventTypeOne = m_usLinkedEventTypeTwo = 2;
    if (!m_pDraft)
        return;
    // The draft may be shared by several leagues. value() gives null where the list is shorter, so
    // one or both linked leagues can be missing.
    const QList<CLeague*> sharing = m_pDraft->GetSharingLeagues(m_pLeague);
    m_pLinkedLeagueOne = sharing.value(0, nullptr);
    m_pLinkedLeagueTwo = sharing.value(1, nullptr);
    // The event type is 23 when this draft is the league's second draft, and 2 otherwise or when
    // there is no league. Each league is asked separately, as the same draft can be the first of
    // one and the second of another.
    auto typeOf = [this](const CLeague* l) -> uint16_t
    { return l && l->GetDraftTwoId() == m_pDraft->GetId() ? 23 : 2; };
    m_usEventType = typeOf(m_pLeague);
    m_usLinkedEventTypeOne = typeOf(m_pLinkedLeagueOne);
    m_usLinkedEventTypeTwo = typeOf(m_pLinkedLeagueTwo);
}

// Rebuilds the whole page from the records. The lookup must come first, since the running flag,
// the clock and all three lists depend on its pointers.
void DraftScreen::updateScreen()
{
    CTeam* managerClub = ManagerClub();
    LookUpRecords();
    m_pProspects->hide();
    m_pProspects->clear();
    m_bDraftRunning = m_pDraft && m_pDraft->IsRunningToday();
    const int clock = ClockClub();

    FillProspects(managerClub, clock);
    FillOrderList();
    // The date decides and not the running flag, so the picks remain visible on the draft day even
    // when no draft is running.
    if (m_pDraft && m_pDraft->GetDate() == CPerson::Today())
    {
        FillPicksList();
        m_pInfoText->hide();
    }
    else
    {
        // Old rows are removed as well as hidden, so none are left from a draft day that has
        // passed.
        m_pPicks->clear();
        m_pPicks->hide();
        if (m_pDraft)
            m_pInfoText->setText(
                tr("The %1 starts on %2.")
                    .arg(m_pDraft->GetName(), HelperOrDefault().GetDateTextLong(m_pDraft->GetDate())));
        else
            m_pInfoText->setText(
                tr("The %1 has no draft.").arg(m_pLeague ? m_pLeague->GetAbbreviation() : QString()));
        m_pInfoText->show();
    }

    SetButtonStates(managerClub, clock);
    if (m_bDraftRunning)
    {
        const CTeam* club = DATABASE::GetTeam(clock);
        // With no club on the clock there is no budget to show and no round to name.
        if (!club)
        {
            m_pBudgetLabel->setText(QStringLiteral("-"));
            m_pRoundLabel->clear();
        }
        else
        {
            const CHelper& helper = HelperOrDefault();
            m_pBudgetLabel->setText(tr("Payroll Budget %1 / Spare: %2")
                                        .arg(helper.GetMoneyText(club->m_iBudget),
                                             helper.GetMoneyText(club->GetAvailableMoney(true))));
            // Stays empty for an ordinary draft and for an expansion round open to any position,
            // which clears the label.
            QString round;
            if (m_pDraft->m_bExpansionDraft)
            {
                // The draft counts rounds from 0, while the caption counts from 1.
                const int n = m_pDraft->GetCurrentRound() + 1;
                switch (m_pDraft->GetRoundPosition())
                {
                case CDraft::RoundPosition::Goalie:
                    round = tr("Current Round: %1 (Goalie Draft)").arg(n);
                    break;
                case CDraft::RoundPosition::Defender:
                    round = tr("Current Round: %1 (Defender Draft)").arg(n);
                    break;
                case CDraft::RoundPosition::Forward:
                    round = tr("Current Round: %1 (Forwards Draft)").arg(n);
                    break;
                case CDraft::RoundPosition::Skater:
                    round = tr("Current Round: %1 (Skater Draft)").arg(n);
                    break;
                case CDraft::RoundPosition::Any:
                    break;
                }
            }
            m_pRoundLabel->setText(round);
        }
    }
    // Holds for one update only: changeTab sets it, FillProspects reads it, and it is cleared here
    // so that the next fill may choose its own sort column again.
    m_bKeepSort = false;
}

// Collects the players, corrects the page number, hands the list and its settings to the table,
// and finally brings the boxes into line with the members. The table settings must be complete
// before the sort is called.
void DraftScreen::FillProspects(const CTeam* managerClub, int clockClub)
{
    const CHelper& helper = HelperOrDefault();
    m_BrowsePlayers.clear();
    if (m_usContent == 0)
    {
        if (m_pDraft)
            for (CPlayer* p : std::as_const(m_pDraft->m_lstClass))
                if (p && helper.PassesPlayerFilter(p, ListFilter(), ActingManager()))
                    m_BrowsePlayers.append(p);
    }
    else
    {
        // The manager's own list goes first. Without a club, the list of the club on the clock is
        // shown while the draft runs; otherwise the list is empty.
        const CTeam* owner = managerClub       ? managerClub
                             : m_bDraftRunning ? DATABASE::GetTeam(clockClub)
                                               : nullptr;
        if (owner)
            for (CPlayer* p : owner->m_lDraftList)
                if (p && helper.PassesPlayerFilter(p, ListFilter(), ActingManager()))
                    m_BrowsePlayers.append(p);
    }
    // A page past the list's end (a shorter list after a filter) is the first.
    if (m_usPage * kDraftPageSize >= m_BrowsePlayers.size())
        m_usPage = 0;
    // Comes after the page has been corrected. With 150 players, page 1 starts at 100 and is kept,
    // while page 2 would start at 200 and becomes 0.
    m_pTabBar->RebuildTabs(m_usPage, static_cast<int>(m_BrowsePlayers.size()));

    m_usIdColumn = IdColumnOf(m_usTableSet);
    // These two sets start on a column of their own, 1 for set 0 and 6 for set 10. Turning a page
    // must not undo the user's sorting, hence the check of m_bKeepSort.
    if (!m_bKeepSort && (m_usTableSet == 0 || m_usTableSet == 10))
    {
        m_Sort.column = m_usTableSet == 0 ? 1 : 6;
        m_Sort.ascending = true;
    }
    m_pProspects->m_PlayerList = m_BrowsePlayers;
    m_pProspects->m_iViewType = m_usTableSet;
    m_pProspects->m_iPage = m_usPage;
    m_pProspects->m_iStatsSplit = m_usSplit;
    // -1 for column sets that do not use the league's statistics.
    m_pProspects->m_iStatsLeagueId = DraftUsesLeagueStatistics(m_usTableSet) ? m_usLeagueId : -1;
    m_pProspects->m_iDraftId = m_iDraftId;
    m_pProspects->m_SortColumns = TableSortColumns::None();
    m_pProspects->m_SortColumns.m_iIdColumn = m_usIdColumn;
    m_pProspects->m_SortColumns.m_iPosition = 1;
    m_pProspects->m_SortColumns.m_iLastName = 2;
    // Set before the sort, which reads its column back from the header.
    m_pProspects->header()->setSortIndicator(m_Sort.column,
                                             m_Sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_pProspects->customSortByColumn(m_pProspects->header()->sortIndicatorSection());
    m_pProspects->show();

    const bool blind = PlayerListContent::Blind();
    // The box is emptied and filled again because blind mode changes its entries; its signals are
    // held back meanwhile.
    m_pSetBox->blockSignals(true);
    m_pSetBox->clear();
    for (const SetEntry* entry : DraftSetEntries(blind))
    {
        // A separator takes up a position in the box too, so box positions and DraftSetEntries
        // positions stay equal, as ContentAt and PositionOf require.
        if (entry->content < 0)
            m_pSetBox->insertSeparator(m_pSetBox->count());
        else
            m_pSetBox->addItem(tr(entry->text));
    }
    m_pSetBox->setCurrentIndex(PositionOf(m_usTableSet, blind));
    m_pSetBox->blockSignals(false);
    m_pContentBox->blockSignals(true);
    m_pContentBox->setCurrentIndex(m_usContent);
    m_pContentBox->blockSignals(false);
    m_pSplitBox->blockSignals(true);
    // The first entry stands for split 1 and the second for split 5.
    m_pSplitBox->setCurrentIndex(m_usSplit == 5 ? 1 : 0);
    m_pSplitBox->blockSignals(false);
    m_pSplitBox->setVisible(DraftUsesLeagueStatistics(m_usTableSet));
}

// Shows the picks still to come, starting with the one on the clock, which is coloured green.
void DraftScreen::FillOrderList()
{
    m_pOrder->hide();
    m_pOrder->clear();
    if (m_pDraft)
    {
        // Position in the whole order, counted from 0: round 1 with 30 picks a round and current
        // pick 4 gives 34, which is shown as pick 35.
        const int first =
            m_pDraft->GetCurrentRound() * m_pDraft->GetOrderCount() + m_pDraft->GetCurrentPick();
        for (int position = first; position < m_pDraft->GetOrderSize(); ++position)
        {
            auto* item = DraftNumberCell(new TableItem(m_pOrder), 0, position + 1);
            const int club = m_pDraft->GetPickOwner(position, m_pLeague);
            // A position without an owner keeps its number but gets no club name.
            if (const CTeam* team = club >= 0 ? DATABASE::GetTeam(club) : nullptr)
                item->setText(1, team->GetFullName());
            item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
            if (position == first)
                item->setForeground(1, ReadableColour::OnRows(QColor(0, 150, 0), m_pOrder));
        }
    }
    m_pOrder->show();
}

// Gathers the picks from the players' own draft records, not from the draft. m_pDraft must be set,
// which updateScreen checks before calling.
void DraftScreen::FillPicksList()
{
    m_pPicks->clear();
    // Overall and round count from 0 as in the records, and 1 is added when they are shown; from
    // and to are club ids.
    struct Pick
    {
        int overall;
        int round;
        CPlayer* player;
        int from;
        int to;
    };
    QList<Pick> picks;
    const int year = CPerson::Today().year();
    const int perRound = m_pDraft->GetOrderCount();
    for (CPlayer* p : g_Players)
    {
        // Most players were never drafted: their empty record list is skipped at once.
        if (!p || p->m_bRetired || p->m_bInactive || p->GetDraftEntryCount() == 0)
            continue;
        // A player can have several draft entries, so both the draft and the year must match;
        // entries from earlier years of the same draft are passed over.
        for (int row = 0; row < p->GetDraftEntryCount(); ++row)
            if (p->GetDraftEntryValue(row, 0) == m_pDraft->GetId() && p->GetDraftEntryValue(row, 1) == year)
            {
                const int round = p->GetDraftEntryValue(row, 2);
                // Field 3 is the place within the round: round 2 with 30 picks a round and place 5
                // gives 65, shown as 66.
                picks.append({round * perRound + p->GetDraftEntryValue(row, 3), round, p,
                              p->GetDraftEntryValue(row, 6), p->GetDraftEntryValue(row, 4)});
            }
    }
    // The latest pick comes first. The stable sort keeps equal numbers in the order of the player
    // list.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b) { return a.overall > b.overall; });
    for (const Pick& pick : std::as_const(picks))
    {
        auto* item = DraftNumberCell(new TableItem(m_pPicks), 0, pick.overall + 1);
        DraftNumberCell(item, 1, pick.round + 1);
        item->setText(2, pick.player->GetPositionShort());
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setText(3, pick.player->GetFullName());
        DraftNumberCell(item, 4, pick.player->GetAge());
        item->setText(5, DraftClubName(pick.from));
        item->setText(6, DraftClubName(pick.to));
        // Lets OpenPlayerSlotTwo find the player again from the clicked row.
        item->setText(kDraftPickIdColumn, QString::number(pick.player->GetId()));
    }
    m_pPicks->show();
}

// Passes the shown players along with the id, and the context menu as the action to run for the
// row.
void DraftScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    ClickRow({PlayerListContent::RowPlayerId(item, m_usIdColumn)}, column, &m_BrowsePlayers,
             [this] { openContextMenu(); });
}

// Only the first column reacts here, and a row without a readable id is ignored. No context menu
// is offered for players already picked.
void DraftScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int column)
{
    const int id = PlayerListContent::RowPlayerId(item, kDraftPickIdColumn);
    if (column != 0 || id < 0)
        return;
    ClickRow({id}, column, m_pProspects);
}

// Rebuilds the one menu object at each opening, because its entries depend on the player, the
// club's list and the clock. An empty menu is returned when there is no player.
QMenu* DraftScreen::BuildContextMenu()
{
    m_pContextMenu->clear();
    CPlayer* player = MenuPlayer();
    // No pick or list change may start while a run is processing events.
    if (!player || m_bRunning)
        return m_pContextMenu;
    const CTeam* club = ManagerClub();
    auto* positions = new QMenu(tr("Change Draft List Position"), m_pContextMenu);
    connect(positions, &QMenu::triggered, this, &DraftScreen::ChangeDraftListPositionSlot);
    if (club)
    {
        // Places count from 1, and the player's current place is left out, as moving him there
        // would change nothing.
        const int current = club->GetDraftListPosition(player->GetId());
        for (int place = 1; place <= club->m_lDraftList.size(); ++place)
            if (place != current)
                positions->addAction(place < 10 ? QStringLiteral("0%1").arg(place) : QString::number(place))
                    ->setData(place);
    }
    const int clock = ClockClub();
    // A pick is offered only from the draft class, while the draft runs, and to the club on the
    // clock or a commissioner.
    if (m_bDraftRunning && m_usContent == 0 && ((club && clock == club->GetId()) || IsCommissioner()))
        connect(m_pContextMenu->addAction(tr("Pick %1").arg(player->GetShortName())), &QAction::triggered,
                this, &DraftScreen::DraftPlayerSlot);
    if (club)
    {
        // A player is either on the list, and can be removed or moved, or not on it, and can be
        // added; a manager without a club gets none of these.
        if (club->IsOnDraftList(player))
        {
            connect(m_pContextMenu->addAction(tr("Remove %1 from Draft List").arg(player->GetShortName())),
                    &QAction::triggered, this, &DraftScreen::RemoveFromDraftListSlot);
            m_pContextMenu->addMenu(positions);
        }
        else
            connect(m_pContextMenu->addAction(tr("Add %1 to Draft List").arg(player->GetShortName())),
                    &QAction::triggered, this, &DraftScreen::AddToDraftListSlot);
    }
    return m_pContextMenu;
}

void DraftScreen::openContextMenu()
{
    // exec() waits until the menu is closed, and the chosen action's slot runs before it returns.
    BuildContextMenu()->exec(QCursor::pos());
}

void DraftScreen::openLeagueInfoSlot()
{
    // Saved before the page closes, so that going back finds this state; the other two tab slots
    // keep the same order.
    SaveHistoryEntry();
    close();
    emit openLeagueInfoScreen(false);
}

void DraftScreen::openLeagueStandingsSlot()
{
    SaveHistoryEntry();
    close();
    emit openStandingsScreen(false);
}

void DraftScreen::openLeagueScheduleSlot()
{
    SaveHistoryEntry();
    close();
    emit openScheduleScreen(false);
}

void DraftScreen::TableContentSlot(int number)
{
    m_usContent = number == 1 ? 1 : 0;
    updateScreen();
}

void DraftScreen::TableSetSlot(int number)
{
    // Translates the position with the blind mode of the moment, as the same position names
    // different sets with and without it. A result below 0 leaves the set unchanged.
    const int content = ContentAt(number, PlayerListContent::Blind());
    if (content >= 0)
        m_usTableSet = static_cast<uint16_t>(content);
    // A new set has other columns, so the old sort column no longer fits; FillProspects may
    // replace this 1 with the set's own choice.
    m_Sort.column = 1;
    updateScreen();
}

void DraftScreen::TableSplitSlot(int number)
{
    // Works on a copy, so m_usSplit changes only when ChooseSplit reports success.
    uint16_t split = m_usSplit;
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, m_pProspects, split))
    {
        m_usSplit = split;
        updateScreen();
    }
}

void DraftScreen::changeTab(int index)
{
    // A tab bar reports -1 when it has no current tab, which is treated as the first page.
    m_usPage = static_cast<uint16_t>(std::max(0, index));
    m_bKeepSort = true;
    updateScreen();
}

void DraftScreen::AddToDraftListSlot()
{
    CTeam* club = ManagerClub();
    // Does nothing when the manager has no club or no player is selected for the menu.
    if (CPlayer* player = MenuPlayer(); club && player)
        DraftRoomMoves::AddToList(*club, *player);
}

void DraftScreen::RemoveFromDraftListSlot()
{
    CTeam* club = ManagerClub();
    if (CPlayer* player = MenuPlayer(); club && player)
        DraftRoomMoves::RemoveFromList(*club, *player);
}

// The action carries the target place, counted from 1, which BuildContextMenu stored as its data;
// the caption with its leading zero is for display only.
void DraftScreen::ChangeDraftListPositionSlot(QAction* action)
{
    CTeam* club = ManagerClub();
    if (CPlayer* player = MenuPlayer(); club && player && action)
        DraftRoomMoves::MoveInList(*club, *player, action->data().toInt());
}
