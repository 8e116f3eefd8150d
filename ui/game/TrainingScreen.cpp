/*
 * Shows a club's players above its head coach's training schedules and lets a permitted manager
 * edit the selected schedule. BuildPage creates the widgets once; updateScreen then refreshes the
 * club, the edit right and the selection before it refills the player table, the schedule table
 * and the editor. The selection is kept as a staff index and a schedule index, and
 * SelectedSchedule resolves it each time it is needed. Edits to the sliders, name and assistant do
 * not write to the schedule here: they are packed into a move by ScheduleMove and handed to
 * TrainingMoves::Execute. Content, filter, split and sorting go into the history entry, so the
 * page can be reopened as it was left.
 */
#include "ui/game/TrainingScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CTrainingSchedule.h"
#include "core/people/StaffStart.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/LineupMoves.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/PlayerFilter.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <utility>

namespace TrainingScreenLocal
{
// The sliders of the eight training areas, in the schedule's order.
struct Area
{
    // The slider's object name, by which FillEditor and SetArea find it again.
    const char* name;
    // Marked for translation here but translated by tr() when the caption is built, as a static
    // table has no chosen language yet.
    const char* label;
    void (TrainingScreen::*setter)();
};
// Row i edits m_aValues[i]: FillEditor uses one index for both, and the setters look their row up
// by the schedule's Value constants. Moving a row without its constant would tie a slider to the
// wrong area.
const Area kAreas[CTrainingSchedule::kValueCount] = {
    {"_Physical", QT_TRANSLATE_NOOP("TrainingScreen", "Physical"), &TrainingScreen::SetPhysicalSlot},
    {"_Offense", QT_TRANSLATE_NOOP("TrainingScreen", "Offense"), &TrainingScreen::SetOffenseSlot},
    {"_Defense", QT_TRANSLATE_NOOP("TrainingScreen", "Defense"), &TrainingScreen::SetDefenseSlot},
    {"_Shooting", QT_TRANSLATE_NOOP("TrainingScreen", "Shooting"), &TrainingScreen::SetShootingSlot},
    {"_Technique", QT_TRANSLATE_NOOP("TrainingScreen", "Technique"), &TrainingScreen::SetTechniqueSlot},
    {"_Tactic", QT_TRANSLATE_NOOP("TrainingScreen", "Tactic"), &TrainingScreen::SetTacticSlot},
    {"_GoaliePhysical", QT_TRANSLATE_NOOP("TrainingScreen", "Goalie Physical"),
     &TrainingScreen::SetGoaliePhysicalSlot},
    {"_GoalieTechnique", QT_TRANSLATE_NOOP("TrainingScreen", "Goalie Technique"),
     &TrainingScreen::SetGoalieTechniqueSlot},
};

// The full name of the assistant coach who runs the schedule; empty for none.
QString AssistantName(const CTrainingSchedule& schedule)
{
    // m_iClosing holds a personnel id and not a place in g_Personnel, hence the search by GetId().
    // A negative value means no assistant, and an id that matches nobody also gives an empty name.
    if (schedule.m_iClosing >= 0)
        for (const CPersonnel* staff : g_Personnel)
            if (staff && staff->GetId() == schedule.m_iClosing)
                return staff->GetFullName();
    return QString();
}
} // namespace TrainingScreenLocal

using namespace TrainingScreenLocal;

TrainingScreen::TrainingScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iTeamId(club.club)
{
    m_Sort.ascending = true;
    BuildPage();
    m_Sort.column = 1;
}

TrainingScreen::TrainingScreen(const HistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    // The values come from a stored entry, so content, filter and split are checked and replaced
    // by a default when out of range. This happens before BuildPage, which fills the tables from
    // them.
    m_iTeamId = entry.GetIntValue(0, -1);
    const int content = entry.GetIntValue(1, 0);
    m_usContent =
        content == 0 || PlayerListContent::PositionOf(PlayerListContent::Set::Protection, content, false) > 0
            ? static_cast<uint16_t>(content)
            : 0;
    const int filter = entry.GetIntValue(2, 0);
    // Code 0 stands for no filter, and 1 to 9 are the codes PassesPositionFilter knows.
    m_iFilter = filter >= 0 && filter <= 9 ? filter : 0;
    const int split = entry.GetIntValue(3, 1);
    // The split box offers just 1 and 5, so a stored 3 comes back as 1.
    m_usSplit = split == 5 ? 5 : 1;
    m_Sort.column = static_cast<uint16_t>(entry.GetIntValue(4, 1));
    m_Sort.ascending = entry.GetIntValue(5, 1) != 0;
    BuildPage();
}

TrainingScreen::~TrainingScreen()
{
    SaveHistoryEntry();
}

void TrainingScreen::SaveHistoryEntry()
{
    // The six values must keep this order, as the history constructor reads them back by index 0
    // to 5. The selected schedule is not among them, so a reopened page starts on the coach's
    // first one.
    PushHistoryEntry(kScreenType, {m_iTeamId, int(m_usContent), m_iFilter, int(m_usSplit), m_Sort.column,
                                   m_Sort.ascending});
}

// Fills in what the three kinds of edit have in common; the caller adds the area and value, the
// assistant or the name before it executes the move.
TrainingMoves::Move TrainingScreen::ScheduleMove(TrainingMoves::Kind kind) const
{
    TrainingMoves::Move move;
    move.kind = kind;
    move.club = m_pTeam;
    move.manager = ActingManager();
    // The rows are the head coach's schedules.
    move.schedule = m_iScheduleStaff == CoachIndex() ? m_iScheduleIndex : -1;
    return move;
}

int TrainingScreen::CoachIndex() const
{
    return m_pTeam ? m_pTeam->GetCoachIndex() : -1;
}

// The selection is cleared first, so a club without a coach, or a coach without schedules, ends
// with -1 for both indexes and no old selection stays behind.
void TrainingScreen::SelectFirstSchedule()
{
    m_iScheduleStaff = -1;
    m_iScheduleIndex = -1;
    const int coach = CoachIndex();
    if (const CPersonnel* staff = DATABASE::GetPersonnel(coach); staff && staff->GetTrainingSchedule(0))
    {
        m_iScheduleStaff = coach;
        m_iScheduleIndex = 0;
    }
}

// The pointer is looked up on each call and not stored, since the coach or his list can change
// between refreshes. Callers must be ready for null.
CTrainingSchedule* TrainingScreen::SelectedSchedule() const
{
    const CPersonnel* staff = DATABASE::GetPersonnel(m_iScheduleStaff);
    return staff ? staff->GetTrainingSchedule(m_iScheduleIndex) : nullptr;
}

// FillPlayers fills the content box with this flag and TableContentSlot reads a row with it. Both
// need the same answer, or a row number could stand for a different content.
bool TrainingScreen::Blind() const
{
    return g_pSim && g_pSim->World().m_bBlindMode;
}

void TrainingScreen::BuildPage()
{
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    SelectFirstSchedule();
    LeagueScreenFrame::SetUpScreen(this, true);
    const int W = width();
    const int H = height();

    auto label = [this](const char* name, const QRect& rect)
    {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        return l;
    };
    // Widgets of one parent are stacked in the order they are created, so the bar is made before
    // the tabs; made later, it would cover them.
    label("background_top", QRect(0, 0, W, 28));
    struct Tab
    {
        const char* text;
        int width;
        void (TrainingScreen::*slot)();
    };
    const Tab tabs[] = {{QT_TR_NOOP("ROSTER"), 78, &TrainingScreen::openRosterSlot},
                        {QT_TR_NOOP("LINEUP"), 90, &TrainingScreen::openLineupSlot},
                        {QT_TR_NOOP("TACTICS"), 90, &TrainingScreen::openTacticSlot}};
    // The tabs stand edge to edge, each starting where the last one ended: at 0, 78 and 168.
    int x = 0;
    for (const Tab& tab : tabs)
    {
        auto* button = new QPushButton(tr(tab.text), this);
        button->setObjectName(QStringLiteral("tab_first"));
        button->setGeometry(x, 0, tab.width, 28);
        connect(button, &QPushButton::clicked, this, tab.slot);
        x += tab.width;
    }
    label("background_sub", QRect(0, 28, W, 25));
    label("background_sub_shadow", QRect(0, 28, W, 25));
    label("bottom_bar_bg", QRect(0, H - 26, W, 26));

    // The second menu is kept for a list of schedules to copy; it offers nothing yet.
    m_pScheduleMenu = new QMenu(this);
    m_pCoachMenu = new QMenu(this);
    // The menu is connected once and its actions are replaced at each opening, so the actions
    // themselves need no connection.
    connect(m_pCoachMenu, &QMenu::triggered, this, &TrainingScreen::AssignNewCoach);

    m_pInfoLine = new HeaderLabel(this);
    m_pInfoLine->setObjectName(QStringLiteral("HeaderInfo"));
    m_pInfoLine->setText(tr("NO INFO AVAILABLE"));
    m_pInfoLine->setGeometry(0, m_iTableTop, W, 25);
    m_pInfoLine->hide();

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_pTable->setHeader(header);
    m_pTable->EnableCustomSort();
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->m_iStatsSplit = m_usSplit;
    m_pTable->setGeometry(0, m_iTableTop, W, H - 330);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &TrainingScreen::OpenPlayerSlot);
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &TrainingScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &TrainingScreen::NextSlotClicked);
    // The line lies at the same top edge as the table but was created before it. Without the raise
    // the table would hide the message.
    m_pInfoLine->raise();

    label("background_top", QRect(0, 53, W, 24));
    m_pFilter = new PlayerFilter(this);
    m_pFilter->setGeometry(W - 160, 54, 160, 22);
    m_pFilter->view()->setMinimumHeight(155);
    connect(m_pFilter, &QComboBox::activated, this, &TrainingScreen::SetActiveFilter);
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 320, 54, 160, 22);
    m_pContentBox->view()->setMinimumHeight(252);
    connect(m_pContentBox, &QComboBox::activated, this, &TrainingScreen::TableContentSlot);
    m_pSplitBox = new QComboBox(this);
    m_pSplitBox->setGeometry(W - 480, 54, 160, 22);
    m_pSplitBox->view()->setMinimumHeight(34);
    // The item data is the split's code, which TableSplitSlot reads; the row number is not used.
    m_pSplitBox->addItem(tr("Regular Season"), 1);
    m_pSplitBox->addItem(tr("Playoffs"), 5);
    m_pSplitBox->setCurrentIndex(0);
    m_pSplitBox->hide();
    connect(m_pSplitBox, &QComboBox::activated, this, &TrainingScreen::TableSplitSlot);

    // The schedules share the lower band with the editor of the selected one.
    constexpr int kEditorWidth = 540;
    auto* scheduleHeader = new Header(Qt::Horizontal, this);
    scheduleHeader->setObjectName(QStringLiteral("Header"));
    m_pScheduleTable = new Table(this);
    m_pScheduleTable->setObjectName(QStringLiteral("DBTable"));
    m_pScheduleTable->setHeader(scheduleHeader);
    m_pScheduleTable->setUniformRowHeights(true);
    m_pScheduleTable->setIconSize(QSize(70, 15));
    m_pScheduleTable->setSortingEnabled(false);
    // The table ends 5 pixels before the editor: at a width of 1300 it stops at 755 and the editor
    // starts at 760. Both end 35 pixels above the lower edge, clear of the 26 pixel bottom bar.
    m_pScheduleTable->setGeometry(0, H - 250, W - kEditorWidth - 5, 215);
    m_pScheduleTable->setColumnCount(6);
    m_pScheduleTable->SetColumns({-1, 100, 60, 180, 1, 1}, {tr("SCHEDULE"), tr("INTENSITY"), tr("TOTAL"),
                                                            tr("ASSISTANT COACH"), QString(), QString()});
    m_pScheduleTable->setColumnHidden(4, true);
    // The hidden column holds the schedule's index in the coach's list. FillSchedules leaves out
    // empty places, so the row number cannot be used for it.
    m_pScheduleTable->setColumnHidden(kScheduleIndexColumn, true);
    connect(m_pScheduleTable, &QTreeWidget::itemClicked, this, &TrainingScreen::OpenScheduleSlot);
    connect(scheduleHeader, &Header::changeEnter, m_pScheduleTable, &Table::prepareTooltip);
    BuildEditor(QRect(W - kEditorWidth, H - 250, kEditorWidth, 215));

    // The filter box needs its items before the stored filter can be set, and updateScreen comes
    // last because it uses the tables, boxes and editor created above.
    m_pFilter->FillItems(true);
    m_pFilter->SetFilter(m_iFilter);
    updateScreen();
}

void TrainingScreen::BuildEditor(const QRect& area)
{
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("info"));
    panel->setGeometry(area);
    const int left = area.x() + 10;
    int y = area.y() + 8;
    auto* nameCaption = new StandartLabel(this);
    nameCaption->setText(tr("Schedule:"));
    nameCaption->setGeometry(left, y, 90, 24);
    m_pScheduleName = new QLineEdit(this);
    m_pScheduleName->setObjectName(QStringLiteral("_ScheduleName"));
    m_pScheduleName->setMaxLength(40);
    m_pScheduleName->setGeometry(left + 95, y, 250, 24);
    // Qt sends editingFinished on Return and also when the field loses the focus, so
    // SetScheduleName has to cope with a name nobody changed.
    connect(m_pScheduleName, &QLineEdit::editingFinished, this, &TrainingScreen::SetScheduleName);
    y += 32;
    auto* intensityCaption = new StandartLabel(this);
    intensityCaption->setText(tr("Intensity:"));
    intensityCaption->setGeometry(left, y, 90, 20);
    m_pIntensity = new StandartLabel(this);
    m_pIntensity->setObjectName(QStringLiteral("_Intensity"));
    m_pIntensity->setGeometry(left + 95, y, 150, 20);
    m_pCoachLabel = new StandartLabel(this);
    m_pCoachLabel->setObjectName(QStringLiteral("_AssistantCoach"));
    m_pCoachLabel->setGeometry(left + 250, y, area.width() - 270, 20);
    y += 30;
    // Two columns of four areas: the skaters' six, then the goalies' two.
    const int columnWidth = (area.width() - 20) / 2;
    for (int i = 0; i < CTrainingSchedule::kValueCount; ++i)
    {
        // Areas run down the first column and then the second: area 5 falls in column 1, row 1,
        // which is 34 pixels below the top row. An editor 540 wide gives columns of 260 and
        // sliders of 130.
        const int cx = left + (i / 4) * columnWidth;
        const int cy = y + (i % 4) * 34;
        auto* caption = new StandartLabel(this);
        caption->setText(tr(kAreas[i].label));
        caption->setGeometry(cx, cy, 115, 24);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QLatin1String(kAreas[i].name));
        slider->setRange(0, kAreaMaximum);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setGeometry(cx + 118, cy, columnWidth - 130, 24);
        // valueChanged is sent for changes made in code as well as by hand, which is why
        // FillEditor blocks the sliders' signals while it fills them.
        connect(slider, &QSlider::valueChanged, this, kAreas[i].setter);
    }
}

void TrainingScreen::updateScreen()
{
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    const CPersonnel* manager = ActingManager();
    // The edit right is renewed at each refresh and before FillEditor, which enables the name
    // field and the sliders by it.
    m_bEditable = LineupMoves::MayEdit(m_pTeam, manager);
    // A selection that no longer names a schedule (the coach left, the list
    // shrank) falls back to the coach's first one.
    if (!SelectedSchedule())
        SelectFirstSchedule();
    // The selection is settled by now: FillSchedules marks its row and FillEditor shows its
    // values, so both work on the same schedule.
    FillPlayers();
    FillSchedules();
    FillEditor();
}

// Decides whether a player belongs to the chosen group. Codes 1 and 2 split goalies from skaters,
// 3 takes positions 1 and 2 together, 4 takes positions 3 to 5, and codes 5 to 9 each take a
// single position. Code 0 and unknown codes let everyone through.
bool TrainingScreen::PassesPositionFilter(const CPlayer* player, int code)
{
    const int position = player->m_iPosition;
    switch (code)
    {
    case 1:
        return position == CPlayer::PosGoalie;
    case 2:
        return position != CPlayer::PosGoalie;
    case 3:
        return position == 1 || position == 2;
    case 4:
        return position >= 3 && position <= 5;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Left defence to right wing, in position-code order.
        return position == code - 4;
    // Reached by code 0, the unfiltered list. For the codes above, the shift by 4 turns 5 into
    // position 1 and 9 into position 5.
    default:
        return true;
    }
}

void TrainingScreen::FillPlayers()
{
    // The table stays hidden while its rows are replaced, so the half-filled state is not drawn.
    m_pTable->hide();
    m_pTable->clear();
    QList<CPlayer*> roster;
    // Without a club the roster stays empty, and the info line appears below just as it does when
    // the filter leaves no player.
    if (m_pTeam)
        roster = HelperOrDefault().BuildPlayerList(-1, m_iTeamId, 0, &ListFilter(), ActingManager());
    QList<CPlayer*> players;
    for (CPlayer* player : std::as_const(roster))
        if (player && PassesPositionFilter(player, m_iFilter))
            players << player;
    // The column with the player's id depends on the content shown. It is renewed together with
    // the rows because OpenPlayerSlot reads a clicked player's id from it.
    m_usIdColumn = PlayerListContent::IdColumnOf(m_usContent);
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    // The league and split have to be set on the table before FillSorted builds the rows from its
    // statistics settings.
    m_pTable->m_iStatsLeagueId = league ? league->GetId() : -1;
    m_pTable->m_iStatsSplit = m_usSplit;
    PlayerListContent::FillSorted(m_pTable, players, m_usContent, m_usIdColumn);
    m_pTable->header()->setSortIndicatorShown(true);
    m_pTable->show();
    // An empty list says so instead of showing bare headers.
    m_pInfoLine->setVisible(players.isEmpty());

    PlayerListContent::FillBox(m_pContentBox, PlayerListContent::Set::Protection, m_usContent, Blind());
    PlayerListContent::ShowSplit(m_pSplitBox, m_usSplit, m_usContent);
}

void TrainingScreen::FillSchedules()
{
    m_pScheduleTable->clear();
    const CPersonnel* coach = DATABASE::GetPersonnel(CoachIndex());
    // The table has already been cleared, so a club without a coach shows no schedules instead of
    // those of the coach before.
    if (!coach)
        return;
    const CTrainingSchedule* selected = SelectedSchedule();
    for (int i = 0; i < static_cast<int>(coach->m_vTrainingSchedules.size()); ++i)
    {
        // An empty place is skipped but still counted, so i remains the schedule's index in the
        // coach's list. With place 1 empty, the second row carries index 2.
        const CTrainingSchedule* schedule = coach->GetTrainingSchedule(i);
        if (!schedule)
            continue;
        auto* row = new TableItem(m_pScheduleTable);
        row->setText(0, ShownTrainingScheduleName(schedule->m_sName));
        row->setText(1, schedule->GetIntensityText());
        row->setText(2, QString::number(schedule->GetIntensityTotal()));
        const QString assistant = AssistantName(*schedule);
        row->setText(3, assistant.isEmpty() ? QStringLiteral("-") : assistant);
        row->setText(kScheduleIndexColumn, QString::number(i));
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
        // Marking the row in code does not send itemClicked, so OpenScheduleSlot is not run again
        // by the refill.
        if (schedule == selected)
            m_pScheduleTable->setCurrentItem(row);
    }
}

void TrainingScreen::FillEditor()
{
    const CTrainingSchedule* schedule = SelectedSchedule();
    const bool editing = schedule && m_bEditable;
    {
        // Signals are held back within this block, so filling or disabling the field is not taken
        // for a rename by the user.
        const QSignalBlocker block(m_pScheduleName);
        m_pScheduleName->setText(schedule ? ShownTrainingScheduleName(schedule->m_sName) : QString());
        m_pScheduleName->setEnabled(editing);
    }
    for (int i = 0; i < CTrainingSchedule::kValueCount; ++i)
    {
        auto* slider = findChild<QSlider*>(QLatin1String(kAreas[i].name));
        // Without the blocker, setValue would run the area's setter and send the value just read
        // back as an edit.
        const QSignalBlocker block(slider);
        // With no schedule selected the sliders go to 0 and, by the next line, are disabled.
        slider->setValue(schedule ? schedule->m_aValues[i] : 0);
        slider->setEnabled(editing);
    }
    const QString coach = schedule ? AssistantName(*schedule) : QString();
    m_pCoachLabel->setText(coach.isEmpty() ? QString() : tr("Assistant Coach: %1").arg(coach));
    UpdateIntensity();
}

// Kept apart from FillEditor so that SetArea can renew the text after a slider step without
// setting the sliders again while one is being dragged.
void TrainingScreen::UpdateIntensity()
{
    const CTrainingSchedule* schedule = SelectedSchedule();
    findChild<QLabel*>(QStringLiteral("_Intensity"))
        ->setText(schedule ? schedule->GetIntensityText() : QString());
}

// Runs for each step of a slider. The value is taken from the slider found by name, and the
// intensity text is renewed only if the move was carried out.
void TrainingScreen::SetArea(const char* sliderName, int area)
{
    CTrainingSchedule* schedule = SelectedSchedule();
    const auto* slider = findChild<QSlider*>(QLatin1String(sliderName));
    if (!schedule || !slider || !m_bEditable)
        return;
    TrainingMoves::Move move = ScheduleMove(TrainingMoves::Kind::SetArea);
    move.area = area;
    move.value = slider->value();
    if (TrainingMoves::Execute(move))
        UpdateIntensity();
}

// This setter and the seven after it take no value: Qt drops the signal's argument, and SetArea
// reads the slider itself. One method for each area lets kAreas hold them as plain member
// pointers.
void TrainingScreen::SetPhysicalSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValuePhysical].name, CTrainingSchedule::ValuePhysical);
}
void TrainingScreen::SetOffenseSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueOffense].name, CTrainingSchedule::ValueOffense);
}
void TrainingScreen::SetDefenseSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueDefense].name, CTrainingSchedule::ValueDefense);
}
void TrainingScreen::SetShootingSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueShooting].name, CTrainingSchedule::ValueShooting);
}
void TrainingScreen::SetTechniqueSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueTechnique].name, CTrainingSchedule::ValueTechnique);
}
void TrainingScreen::SetTacticSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueTactic].name, CTrainingSchedule::ValueTactic);
}
void TrainingScreen::SetGoaliePhysicalSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueGoaliePhysical].name, CTrainingSchedule::ValueGoaliePhysical);
}
void TrainingScreen::SetGoalieTechniqueSlot()
{
    SetArea(kAreas[CTrainingSchedule::ValueGoalieTechnique].name, CTrainingSchedule::ValueGoalieTechnique);
}

void TrainingScreen::OpenScheduleSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    bool ok = false;
    // A column text that is not a number leaves ok false, and the row then counts as naming no
    // schedule.
    const int index = item->text(kScheduleIndexColumn).toInt(&ok);
    // The rows are the coach's schedules, whichever button chose one.
    const int coach = CoachIndex();
    const CPersonnel* staff = DATABASE::GetPersonnel(coach);
    const bool exists = ok && staff && staff->GetTrainingSchedule(index);
    // A click on the name selects the schedule and refreshes the whole page. A click on another
    // column selects it too, but opens the menu of assistant coaches and needs a club managed by a
    // human.
    if (column == 0)
    {
        if (exists)
        {
            m_iScheduleStaff = coach;
            m_iScheduleIndex = index;
        }
        // The refresh clears the table and deletes the clicked item with it, so item must not be
        // used after this call.
        updateScreen();
        return;
    }
    if (!m_pTeam || !m_pTeam->m_bHumanManaged || !exists)
        return;
    m_iScheduleStaff = coach;
    m_iScheduleIndex = index;
    // Only the editor is refilled here, so the table rows stay as they are while the menu is open.
    FillEditor();
    openContextMenuCoach();
}

void TrainingScreen::FillCoachMenu()
{
    m_pCoachMenu->clear();
    // The menu is already cleared, so a failed test leaves it empty, and openContextMenuCoach does
    // not open an empty menu.
    if (!m_pTeam || !m_pTeam->m_bHumanManaged || !m_bEditable || !SelectedSchedule())
        return;
    for (int i = 0; i < g_Personnel.size(); ++i)
    {
        const CPersonnel* staff = g_Personnel.at(i);
        // Only assistant coaches employed by this club are offered.
        if (!staff || staff->GetTeamId() != m_pTeam->m_iId ||
            staff->GetRole() != CPersonnel::RoleAssistantCoach)
            continue;
        // A menu entry reads "&" as its shortcut mark: a name keeps its own.
        QString name = staff->GetFullName();
        // A name such as "A & B" becomes "A && B", which the menu shows with a single "&".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The action carries the place in g_Personnel, which AssignNewCoach passes to
        // DATABASE::GetPersonnel. It is not the id that a schedule stores for its assistant.
        m_pCoachMenu->addAction(tr("Assign %1").arg(name))->setData(i);
    }
}

void TrainingScreen::openContextMenuCoach()
{
    FillCoachMenu();
    // exec waits until the menu is closed. A choice reaches AssignNewCoach through the menu's
    // triggered signal, so no result is read here.
    if (!m_pCoachMenu->isEmpty())
        m_pCoachMenu->exec(QCursor::pos());
}

void TrainingScreen::AssignNewCoach(QAction* action)
{
    if (!action || !m_bEditable)
        return;
    TrainingMoves::Move move = ScheduleMove(TrainingMoves::Kind::AssignAssistant);
    move.assistant = DATABASE::GetPersonnel(action->data().toInt());
    TrainingMoves::Execute(move);
    // The page is refreshed whether or not the move was carried out, so it shows the assistant the
    // schedule really has.
    updateScreen();
}

// Runs when the name field is left or Return is pressed, and sends a rename only for a changed
// name on an editable schedule.
void TrainingScreen::SetScheduleName()
{
    if (!m_bEditable)
        return;
    const QString name = m_pScheduleName->text();
    // Leaving the field as shown keeps the stored name, so a standard
    // schedule's name follows the language chosen later.
    if (const CTrainingSchedule* schedule = SelectedSchedule();
        !schedule || name == ShownTrainingScheduleName(schedule->m_sName))
        return;
    TrainingMoves::Move move = ScheduleMove(TrainingMoves::Kind::Rename);
    // The move holds a pointer to this local text, so it must be executed before the method
    // returns.
    move.name = &name;
    if (TrainingMoves::Execute(move))
        updateScreen();
}

void TrainingScreen::openContextMenu() {}

void TrainingScreen::setCoachSlot() {}

void TrainingScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The id is read from the column set at the last fill. The callback goes on to the context
    // menu only if the acting manager belongs to the shown club.
    ClickRow({item->text(m_usIdColumn).toInt()}, column, m_pTable,
             [this]
             {
                 const CPersonnel* manager = ActingManager();
                 if (manager && m_pTeam && manager->GetTeamId() == m_pTeam->m_iId)
                     openContextMenu();
             });
}

void TrainingScreen::TableContentSlot(int number)
{
    const int content = PlayerListContent::ContentAt(PlayerListContent::Set::Protection, number, Blind());
    // A row without a content gives a negative number, and the present content is then kept.
    if (content >= 0)
        m_usContent = static_cast<uint16_t>(content);
    // Each content can have its own columns, so a sort column chosen for the old one is not
    // carried over.
    m_Sort.column = 1;
    updateScreen();
}

void TrainingScreen::TableSplitSlot(int number)
{
    const int split = m_pSplitBox->itemData(number).toInt();
    // A row without data reads as 0 and is turned away here, so m_usSplit remains 1 or 5.
    if (split != 1 && split != 5)
        return;
    m_usSplit = static_cast<uint16_t>(split);
    m_pTable->m_iStatsSplit = split;
    updateScreen();
}

void TrainingScreen::SetActiveFilter(int iNumber)
{
    m_pFilter->SetFilter(iNumber);
    // The code is read back from the box after it has taken the row, so the page filters by what
    // the box holds. The history entry stores the same number.
    m_iFilter = m_pFilter->m_iFilter;
    updateScreen();
}

void TrainingScreen::openLineupSlot()
{
    emit openLineupScreen(false);
}

void TrainingScreen::openTacticSlot()
{
    emit openTacticScreen(false);
}

void TrainingScreen::openRosterSlot()
{
    // The roster value -1 is the one the team menu sends for its roster overview. Like the other
    // page changes below, the signal carries no club.
    emit openRosterScreen(false, -1);
}

void TrainingScreen::openScoutingSlot()
{
    emit openScoutingScreen(false);
}

void TrainingScreen::openFinanceSlot()
{
    emit openFinanceScreen(false);
}

void TrainingScreen::openStaffSlot()
{
    emit openTeamStaffScreen(false);
}

void TrainingScreen::openNewsSlot()
{
    emit openTeamNewsScreen(false);
}
