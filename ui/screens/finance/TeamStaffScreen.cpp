/*
 * Shows a club's owner, general manager, head coach and staff finances in four panels, above a
 * list of its own staff and a list of staff it could hire. BuildPage creates the labels under
 * object names, and FillLeaders finds them again by those names. updateScreen sorts g_Personnel
 * into the two lists and has FillList show each. A click in either list runs through RowClicked,
 * which opens the profile or stores the person in m_iMenuStaffId and opens the menu. The menu's
 * slots change nothing themselves: they emit a question with that id.
 */
#include "ui/screens/finance/TeamStaffScreen.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPixmap>

namespace TeamStaffScreenLocal
{
constexpr int kStaffPanelTop = 55;
constexpr int kStaffPanelHeight = 120;
constexpr int kStaffCaption = 130;

template <class Value>
Value* StaffRow(QWidget* screen, const QRect& panel, int row, const QString& caption, const char* name)
{
    // Row 0 starts one row height below the panel's top, leaving that space to the title, so row 2
    // starts three row heights down. The name passed here is the one FillLeaders searches for, so
    // the two must be changed together.
    return OfficeScreenFrame::BuildRow<Value>(screen, "infoBlue", caption, QLatin1String(name),
                                              QRect(panel.x(),
                                                    panel.y() + OfficeScreenFrame::kRowHeight * (row + 1),
                                                    panel.width(), OfficeScreenFrame::kRowHeight),
                                              kStaffCaption);
}

// The flag of the staff member's first nation; "-" without one.
void ShowStaffNation(QLabel* label, const CPersonnel* person)
{
    if (!label)
        return;
    const CNation* nation =
        person->GetNationId() != CPerson::kNoNation ? DATABASE::GetNation(person->GetNationId()) : nullptr;
    // A nation whose flag image is empty is treated like no nation, or the label would be blank.
    if (nation && !nation->GetFlag().isNull())
        label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    else
        label->setText(QStringLiteral("-"));
}
} // namespace TeamStaffScreenLocal

using namespace TeamStaffScreenLocal;

TeamStaffScreen::TeamStaffScreen(QWidget* parent, ClubRef club)
    : FinanceTabScreen(parent, kScreenType, club)
{
    BuildPage();
}

// The entry holds the available list's content at index 1 and the club list's at index 2, the
// reverse of the order here. Compare with SaveHistoryEntry before moving a value.
TeamStaffScreen::TeamStaffScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(0).toInt()}),
      m_usScoutContent(static_cast<uint16_t>(entry.GetValue(2).toInt())),
      m_usStaffContent(static_cast<uint16_t>(entry.GetValue(1).toInt())),
      m_iScoutRow(entry.GetValue(3).toInt()), m_iStaffRow(entry.GetValue(4).toInt())
{
    // Only the three staff views exist.
    if (m_usScoutContent > 2)
        m_usScoutContent = 0;
    // The cast to an unsigned type turns a negative value into a large one, so -1 becomes 65535
    // and also ends up as 0.
    if (m_usStaffContent > 2)
        m_usStaffContent = 0;
    // Runs after the checks because it fills the lists with these contents at once.
    BuildPage();
}

TeamStaffScreen::~TeamStaffScreen()
{
    SaveHistoryEntry();
}

void TeamStaffScreen::SaveHistoryEntry()
{
    // The position of each value is fixed by the constructor that reads it back; a new value
    // belongs at the end.
    PushHistoryEntry(kScreenType,
                     {m_iTeamId, int(m_usStaffContent), int(m_usScoutContent), m_iScoutRow, m_iStaffRow});
}

// Gives the calendar year in which the last contract year ends, or 0 when none is left. With 3
// years left and a season ending in June, October 2024 gives 2024 + 3 = 2027, and March 2025 gives
// 2025 + 3 - 1 = 2027 as well. The month of the season's end itself still counts as the old
// season.
int TeamStaffScreen::ContractExpiryYear(int yearsLeft, const QDate& today, const QDate& seasonEnd)
{
    if (yearsLeft <= 0)
        return 0;
    // Past the month of the season's end the contract year just begun counts.
    return today.month() > seasonEnd.month() ? today.year() + yearsLeft : today.year() + yearsLeft - 1;
}

void TeamStaffScreen::BuildPage()
{
    BuildFrame(TabPersonnel);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    const int quarter = W / 4 - 4;
    // QRect::right() is the last pixel inside, so adding 3 leaves a gap of two pixels between
    // panels. For a width of 1024 each panel is 252 wide: the first covers 2 to 253 and the second
    // starts at 256.
    const QRect owner(2, kStaffPanelTop, quarter, kStaffPanelHeight);
    const QRect gm(owner.right() + 3, kStaffPanelTop, quarter, kStaffPanelHeight);
    const QRect coach(gm.right() + 3, kStaffPanelTop, quarter, kStaffPanelHeight);
    // The last panel takes what is left up to two pixels from the edge, so the remainder of
    // dividing by four ends up here.
    const QRect money(coach.right() + 3, kStaffPanelTop, W - 2 - (coach.right() + 3), kStaffPanelHeight);

    LeagueScreenFrame::BuildPanel(this, owner, tr("OWNER"));
    StaffRow<StandartLabelClick>(this, owner, 0, tr("Name"), "TeamownerName");
    StaffRow<StandartLabel>(this, owner, 1, tr("Age"), "TeamownerAge");
    StaffRow<StandartLabel>(this, owner, 2, tr("Nationality"), "TeamownerNat");
    StaffRow<StandartLabel>(this, owner, 3, tr("Confidence"), "TeamownerConf");
    StaffRow<StandartLabel>(this, owner, 4, tr("Patience"), "TeamownerPatience");
    LeagueScreenFrame::BuildPanel(this, gm, tr("GENERAL MANAGER"));
    StaffRow<StandartLabelClick>(this, gm, 0, tr("Name"), "GeneralManagerName");
    StaffRow<StandartLabel>(this, gm, 1, tr("Age"), "GeneralManagerAge");
    StaffRow<StandartLabel>(this, gm, 2, tr("Nationality"), "GeneralManagerNat");
    StaffRow<StandartLabel>(this, gm, 3, tr("Salary"), "GeneralManagerSalary");
    StaffRow<StandartLabel>(this, gm, 4, tr("Contract Expiry"), "_SignedThrough");
    LeagueScreenFrame::BuildPanel(this, coach, tr("HEAD COACH"));
    StaffRow<StandartLabelClick>(this, coach, 0, tr("Name"), "CoachName");
    StaffRow<StandartLabel>(this, coach, 1, tr("Age"), "CoachAge");
    StaffRow<StandartLabel>(this, coach, 2, tr("Nationality"), "CoachNat");
    StaffRow<StandartLabel>(this, coach, 3, tr("Salary"), "CoachSalary");
    LeagueScreenFrame::BuildPanel(this, money, tr("STAFF FINANCES"));
    StaffRow<StandartLabel>(this, money, 0, tr("Budget"), "StuffBudget");
    StaffRow<StandartLabel>(this, money, 1, tr("Payroll"), "StuffPayroll");
    StaffRow<StandartLabel>(this, money, 2, tr("Compensation"), "StaffCompensations");
    StaffRow<StandartLabel>(this, money, 3, tr("Money Spare"), "StaffPayrollSpare");
    // Collects the name labels by type, so it has to follow the rows above; one built later would
    // not react to a click.
    for (auto* link : findChildren<StandartLabelClick*>())
        connect(link, &QLabel::linkActivated, this, &TeamStaffScreen::openLabelLink);

    const int listTop = kStaffPanelTop + kStaffPanelHeight + 2;
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, listTop, W, 24));
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 132, listTop + 1, 130, 22);
    // The order of the entries is the content number itself, 0 to 2, the range that the history
    // constructor and the content slots enforce.
    m_pContentBox->addItems({tr("Info"), tr("Scouting"), tr("Training")});
    m_pContentBox->view()->setMinimumHeight(45);
    // activated comes only from a choice by the user, so setting the index in updateScreen does
    // not start another refresh.
    connect(m_pContentBox, &QComboBox::activated, this, &TeamStaffScreen::ScoutTableContentSlot);

    // Both lists are built alike; just their place, their object name and the slot for clicks
    // differ.
    const auto makeList = [this](const QRect& rect)
    {
        auto* header = new Header(Qt::Horizontal, this);
        header->setObjectName(QStringLiteral("Header"));
        auto* list = new PersonnelTable(this);
        list->setHeader(header);
        list->setGeometry(rect);
        list->setIconSize(QSize(70, 16));
        list->EnableCustomSort();
        connect(header, &Header::changeEnter, list, &PersonnelTable::prepareTooltip);
        connect(list, &PersonnelTable::BackSlotClicked, this, &TeamStaffScreen::BackSlotClicked);
        connect(list, &PersonnelTable::NextSlotClicked, this, &TeamStaffScreen::NextSlotClicked);
        return list;
    };
    const int clubTop = listTop + 24;
    // m_pScoutTable holds the whole staff of the club, not only scouts, and m_pStaffTable the
    // people available for hire. The other members and slots with these two words in their names
    // follow the same split.
    m_pScoutTable = makeList(QRect(2, clubTop, W - 4, 129));
    m_pScoutTable->setObjectName(QStringLiteral("ClubStaffList"));
    const int freeTop = clubTop + 129 + 2;
    m_pStaffTable = makeList(QRect(2, freeTop, W - 4, H - 28 - freeTop));
    m_pStaffTable->setObjectName(QStringLiteral("AvailableStaffList"));
    connect(m_pScoutTable, &QTreeWidget::itemClicked, this, &TeamStaffScreen::OpenScoutSlot);
    connect(m_pStaffTable, &QTreeWidget::itemClicked, this, &TeamStaffScreen::OpenStaffSlot);
    m_pContextMenu = new QMenu(this);
    // The first fill needs the content box and both tables, so it stays at the end.
    updateScreen();
}

void TeamStaffScreen::updateScreen()
{
    const CTeam* team = StartRefresh(true);
    // The box shows the content of the club's list. The available list may hold another one, as
    // the two are stored apart.
    m_pContentBox->setCurrentIndex(m_usScoutContent);
    if (!team)
    {
        // A selection that names no club: an empty page.
        for (QLabel* label : findChildren<StandartLabel*>())
            label->setText(QStringLiteral("-"));
        for (QLabel* label : findChildren<StandartLabelClick*>())
            label->setText(QStringLiteral("-"));
        m_pScoutTable->clear();
        m_pStaffTable->clear();
        return;
    }
    FillLeaders();

    QList<CPersonnel*> clubStaff;
    QList<CPersonnel*> freeStaff;
    // A person goes into one list at most. The available list takes people without a club who are
    // not retired and would join this club's league, but no owners, general managers or
    // manager-coaches. Staff employed by other clubs appear in neither.
    for (CPersonnel* person : g_Personnel)
    {
        if (!person)
            continue;
        if (person->m_iTeamId == m_iTeamId)
            clubStaff << person;
        else if (person->m_iTeamId == -1 && person->m_iRole != CPersonnel::RoleOwner &&
                 person->m_iRole != CPersonnel::RoleGeneralManager &&
                 person->m_iRole != CPersonnel::RoleManagerCoach && !person->m_bRetired &&
                 person->WouldJoinLeague(m_pTeam->GetLeague()))
            freeStaff << person;
    }
    m_pScoutTable->m_sFirstColumnHeader = tr("%1 STAFF").arg(m_pTeam->GetDisplayName(false).toUpper());
    FillList(m_pScoutTable, clubStaff, m_usScoutContent);
    m_pStaffTable->m_sFirstColumnHeader = tr("AVAILABLE STAFF");
    FillList(m_pStaffTable, freeStaff, m_usStaffContent);
    // Each list returns to the row last clicked in it. If the list has become shorter,
    // topLevelItem returns null and nothing is scrolled.
    if (QTreeWidgetItem* item = m_pScoutTable->topLevelItem(m_iScoutRow))
        m_pScoutTable->scrollToItem(item);
    if (QTreeWidgetItem* item = m_pStaffTable->topLevelItem(m_iStaffRow))
        m_pStaffTable->scrollToItem(item);
}

void TeamStaffScreen::FillList(PersonnelTable* list, const QList<CPersonnel*>& staff, uint16_t content)
{
    list->m_PersonnelList = staff;
    list->m_iViewType = content;
    list->m_SortColumns = TableSortColumns::None();
    list->m_SortColumns.m_iIdColumn = kIdColumn;
    // Every refresh lists the staff by their jobs, in the order lists were
    // last sorted.
    m_Sort.column = 1;
    // The column is always set back to 1 but the direction is kept, and since m_Sort is shared
    // both lists run the same way. The header must be set before the next line, which reads the
    // section from it.
    list->header()->setSortIndicator(1, m_Sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    list->customSortByColumn(list->header()->sortIndicatorSection());
    list->show();
}

void TeamStaffScreen::FillLeaders()
{
    // Returns null when no label has the name, which both show and ShowStaffNation accept.
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    const auto show = [&](const char* name, const QString& text)
    {
        if (QLabel* l = label(name))
            l->setText(text);
    };
    const CPersonnel* owner = nullptr;
    const CPersonnel* gm = nullptr;
    const CPersonnel* coach = nullptr;
    // One pass finds all three leaders. If a role occurs twice, the last owner counts but the
    // first general manager and the first head coach.
    for (const CPersonnel* person : g_Personnel)
    {
        if (!person || person->m_iTeamId != m_iTeamId)
            continue;
        switch (person->m_iRole)
        {
        case CPersonnel::RoleOwner:
            owner = person;
            break;
        case CPersonnel::RoleGeneralManager:
            if (!gm)
                gm = person;
            break;
        case CPersonnel::RoleHeadCoach:
            if (!coach)
                coach = person;
            break;
        // Fills both posts and replaces whoever was found before. A general manager or head coach
        // met later does not displace him, because those cases only fill an empty post, so he wins
        // wherever he stands in the list.
        case CPersonnel::RoleManagerCoach:
            gm = person;
            coach = person;
            break;
        default:
            break;
        }
    }
    const QString dash = QStringLiteral("-");
    const auto money = [](int amount) { return OfficeScreenFrame::Money(amount); };
    // Every label of the panel is overwritten when the post is vacant, since it may still show the
    // previous person.
    if (!owner)
        for (const char* name :
             {"TeamownerName", "TeamownerAge", "TeamownerNat", "TeamownerConf", "TeamownerPatience"})
            show(name, dash);
    else
    {
        show("TeamownerName", owner->GetLink(false, false));
        show("TeamownerAge", QString::number(owner->GetAge()));
        ShowStaffNation(label("TeamownerNat"), owner);
        show("TeamownerConf", owner->GetConfidenceText());
        show("TeamownerPatience", owner->GetPatienceText(false));
    }
    if (!gm)
        for (const char* name : {"GeneralManagerName", "GeneralManagerAge", "GeneralManagerNat",
                                 "GeneralManagerSalary", "_SignedThrough"})
            show(name, dash);
    else
    {
        show("GeneralManagerName", gm->GetLink(false, false));
        show("GeneralManagerAge", QString::number(gm->GetAge()));
        ShowStaffNation(label("GeneralManagerNat"), gm);
        show("GeneralManagerSalary", money(gm->GetSalary()));
        const CLeague* league = DATABASE::GetLeague(m_pTeam->GetLeagueId());
        // Without a league the date is null and its month is 0, so the current month is always
        // later and the result is this year plus the years left. With no years left the result is
        // 0, shown as a dash.
        const int year = ContractExpiryYear(gm->m_iContractYears, CPerson::Today(),
                                            league ? league->GetSeasonEndDate() : QDate());
        show("_SignedThrough", year > 0 ? QString::number(year) : dash);
    }
    if (!coach)
        for (const char* name : {"CoachName", "CoachAge", "CoachNat", "CoachSalary"})
            show(name, QStringLiteral(" - "));
    else
    {
        show("CoachName", coach->GetLink(false, false));
        show("CoachAge", QString::number(coach->GetAge()));
        ShowStaffNation(label("CoachNat"), coach);
        show("CoachSalary", money(coach->GetSalary()));
    }
    show("StuffBudget", money(m_pTeam->m_iStaffBudget));
    show("StuffPayroll", money(m_pTeam->GetStaffPayroll()));
    show("StaffCompensations", money(m_pTeam->m_iOtherStaffExpenses));
    show("StaffPayrollSpare", money(m_pTeam->GetStaffBudgetLeft()));
}

void TeamStaffScreen::RowClicked(PersonnelTable* list, int& row, QTreeWidgetItem* item, int button)
{
    // The row is a reference to the member of the list that was clicked, so each list remembers
    // its own place. It is stored before the id is tested and thus also for a row without a
    // person.
    row = list->currentIndex().row();
    const int id = StaffIdOfRow(item, m_usIdColumn);
    if (id < 0)
        return;
    // 0 opens the profile, which is open to everyone; any other value asks for the menu and has to
    // pass the manager test below.
    if (button == 0)
    {
        emit openStaffInfoScreen(id);
        return;
    }
    const CPersonnel* manager = ActiveManager();
    // The menu is reserved for a general manager, a manager-coach or a manager in commissioner
    // mode. For others the click ends here.
    if (!manager || !(manager->m_iRole == CPersonnel::RoleGeneralManager ||
                      manager->m_iRole == CPersonnel::RoleManagerCoach || manager->IsCommissionerMode()))
        return;
    // openContextMenu takes no argument and builds the menu for the person stored here.
    m_iMenuStaffId = id;
    openContextMenu();
}

void TeamStaffScreen::OpenStaffSlot(QTreeWidgetItem* item, int button)
{
    RowClicked(m_pStaffTable, m_iStaffRow, item, button);
}

void TeamStaffScreen::OpenScoutSlot(QTreeWidgetItem* item, int button)
{
    RowClicked(m_pScoutTable, m_iScoutRow, item, button);
}

// Returns the one menu the page owns, refilled for this person. It comes back empty when the
// person or the manager's club can't be found, or when there is nothing to offer, so callers
// should test isEmpty() before showing it.
QMenu* TeamStaffScreen::BuildContextMenu(int staffId)
{
    m_pContextMenu->clear();
    // Stored here too, so that the slots act on the right person when the menu is built without a
    // click.
    m_iMenuStaffId = staffId;
    const CPersonnel* staff = DATABASE::GetPersonnel(staffId);
    const CPersonnel* manager = ActiveManager();
    const CTeam* managerClub = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    if (!staff || !managerClub)
        return m_pContextMenu;
    const auto add = [this](const QString& text, void (TeamStaffScreen::*slot)())
    { connect(m_pContextMenu->addAction(text), &QAction::triggered, this, slot); };
    // The manager's own club is compared, not the one on the page: on another club's page its
    // staff fall through to the hiring rules below. His own staff can be released in three roles
    // and never reach those rules.
    if (staff->m_iTeamId == managerClub->GetId())
    {
        switch (staff->m_iRole)
        {
        case CPersonnel::RoleScout:
            add(tr("Release Scout"), &TeamStaffScreen::ReleaseScout);
            break;
        case CPersonnel::RoleHeadCoach:
            add(tr("Release Head Coach"), &TeamStaffScreen::ReleaseCoach);
            break;
        case CPersonnel::RoleAssistantCoach:
            add(tr("Release Assistant Coach"), &TeamStaffScreen::ReleaseAssistantCoach);
            break;
        default:
            break;
        }
        return m_pContextMenu;
    }
    const CTeam* staffClub = DATABASE::GetTeam(staff->m_iTeamId);
    const CLeague* staffLeague = staffClub ? DATABASE::GetLeague(staffClub->GetLeagueId()) : nullptr;
    const CLeague* managerLeague = DATABASE::GetLeague(managerClub->GetLeagueId());
    // Free staff, and the staff of clubs in weaker leagues during their offseason.
    const bool hireable =
        !staffLeague || (managerLeague && managerLeague->GetLeagueValue() > staffLeague->GetLeagueValue() &&
                         staffLeague->GetSeasonPhase() == CLeague::PhaseOffSeason);
    if (!hireable)
        return m_pContextMenu;
    // Of the people who may be hired, only scouts and assistant coaches get an entry; for any
    // other role the menu stays empty.
    if (staff->m_iRole == CPersonnel::RoleScout)
        add(tr("Hire Scout"), &TeamStaffScreen::HireScout);
    else if (staff->m_iRole == CPersonnel::RoleAssistantCoach)
        add(tr("Hire Assistant Coach"), &TeamStaffScreen::HireAssistantCoach);
    return m_pContextMenu;
}

void TeamStaffScreen::openContextMenu()
{
    // A member of staff with nothing to do about him opens no empty box.
    if (QMenu* menu = BuildContextMenu(m_iMenuStaffId); !menu->isEmpty())
        menu->exec(QCursor::pos());
}

// Like the five slots after it, this one only emits the kind of question and the stored id. It
// neither moves the person nor refreshes the page.
void TeamStaffScreen::HireCoach()
{
    emit openQuestionDialog(QuestionDialog::kHireHeadCoach, m_iMenuStaffId);
}

void TeamStaffScreen::ReleaseCoach()
{
    emit openQuestionDialog(QuestionDialog::kReleaseHeadCoach, m_iMenuStaffId);
}

void TeamStaffScreen::HireScout()
{
    emit openQuestionDialog(QuestionDialog::kHireScout, m_iMenuStaffId);
}

void TeamStaffScreen::ReleaseScout()
{
    emit openQuestionDialog(QuestionDialog::kReleaseScout, m_iMenuStaffId);
}

void TeamStaffScreen::HireAssistantCoach()
{
    emit openQuestionDialog(QuestionDialog::kHireAssistant, m_iMenuStaffId);
}

void TeamStaffScreen::ReleaseAssistantCoach()
{
    emit openQuestionDialog(QuestionDialog::kReleaseAssistant, m_iMenuStaffId);
}

void TeamStaffScreen::StaffTableContentSlot(int content)
{
    // Changes the available list alone and leaves the club's list and the content box as they are.
    // The clamp keeps the number within the three views.
    m_usStaffContent = static_cast<uint16_t>(std::clamp(content, 0, 2));
    updateScreen();
}

void TeamStaffScreen::ScoutTableContentSlot(int content)
{
    // The content box drives both lists, so a choice there also replaces a content set for the
    // available list alone.
    m_usScoutContent = m_usStaffContent = static_cast<uint16_t>(std::clamp(content, 0, 2));
    updateScreen();
}

