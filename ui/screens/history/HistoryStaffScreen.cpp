/*
 * Lists the staff members who hold the job of the chosen register, general managers or head
 * coaches. The frame and the list are built once in BuildForm; the two register slots set
 * m_bManagers and call showTable, which picks the people anew, hands them to the list and sorts
 * it. A click turns the row's key back into a staff index and sends it out by signal. League and
 * view are kept in the history entry.
 */
#include "ui/screens/history/HistoryStaffScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/PersonnelTable.h"

#include <QHeaderView>
#include <QPushButton>

namespace HistoryStaffScreenLocal
{
// The career register of the list.
constexpr int kCareerView = 3;

// A man who holds both jobs stands in both registers.
bool FitsRegister(const CPersonnel& staff, bool managers)
{
    const int role = staff.GetRole();
    if (role == CPersonnel::RoleManagerCoach)
        return true;
    // With managers false a general manager is turned away and a head coach is kept. Any other
    // single role is in neither register.
    return role == (managers ? CPersonnel::RoleGeneralManager : CPersonnel::RoleHeadCoach);
}
} // namespace HistoryStaffScreenLocal

using namespace HistoryStaffScreenLocal;

HistoryStaffScreen::HistoryStaffScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = league.league;
    BuildForm();
}

HistoryStaffScreen::HistoryStaffScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    // Two values are read, in the order SaveHistoryEntry writes them. The chosen register is not
    // among them.
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usView = static_cast<uint16_t>(entry.GetValue(1).toInt());
    BuildForm();
}

HistoryStaffScreen::~HistoryStaffScreen()
{
    SaveHistoryEntry();
}

void HistoryStaffScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usView)});
}

void HistoryStaffScreen::BuildForm()
{
    m_PageButtons =
        HistoryFrame::Build(this, HistoryFrame::Tab::Staff,
                            {{QT_TRANSLATE_NOOP("HistoryFrame", "CAREER GM REGISTER"), 200, "setGms"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "CAREER COACH REGISTER"), 200, "setCoaches"}},
                            true);
    const int W = g_iScreenWidth;
    const int H = g_iScreenHeight;
    auto* frame = new QWidget(this);
    // The list starts 25 pixels down and is H - 106 high, which is the frame's H - 81 less those
    // 25. At a screen height of 800 the frame is 719 high and the list 694, so both end together.
    frame->setGeometry(2, HistoryFrame::kContentTop, W - 4, H - 81);
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pList = new PersonnelTable(frame);
    m_pList->setHeader(header);
    m_pList->setGeometry(0, 25, W - 2, H - 106);
    m_pList->setIconSize(QSize(70, 16));
    m_pList->EnableCustomSort();
    connect(header, &Header::changeEnter, m_pList, &PersonnelTable::prepareTooltip);
    connect(m_pList, &PersonnelTable::BackSlotClicked, this, &HistoryStaffScreen::BackSlotClicked);
    connect(m_pList, &PersonnelTable::NextSlotClicked, this, &HistoryStaffScreen::NextSlotClicked);
    connect(m_pList, &QTreeWidget::itemClicked, this, &HistoryStaffScreen::OpenStaffSlot);
    // This has to stay the last step, because showTable uses m_pList without checking it for null.
    updateScreen();
}

void HistoryStaffScreen::updateScreen()
{
    showTable();
}

void HistoryStaffScreen::setGms()
{
    m_bManagers = true;
    showTable();
}

void HistoryStaffScreen::setCoaches()
{
    m_bManagers = false;
    showTable();
}

void HistoryStaffScreen::showTable()
{
    m_Guard.Run(
        [this]()
        {
            // The selection starts from an empty local list on each call, so switching registers
            // leaves nobody behind from the other one. The role alone decides who is taken.
            QList<CPersonnel*> staff;
            for (int i = 0; i < g_Personnel.size(); ++i)
                if (CPersonnel* s = g_Personnel.at(i); s && FitsRegister(*s, m_bManagers))
                    staff << s;
            // The people, the view and the id column are set before the sort, which needs them.
            // The id column is also the one OpenStaffSlot reads back.
            m_pList->m_PersonnelList = staff;
            m_pList->m_iViewType = kCareerView;
            m_pList->m_SortColumns = TableSortColumns::None();
            m_pList->m_SortColumns.m_iIdColumn = kIdColumn;
            // The register opens in the order the last sorted list of players or
            // staff was left in.
            HistoryFrame::SortAsRemembered(m_pList);
            m_pList->show();
        });
}

void HistoryStaffScreen::OpenStaffSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    // An empty or non-numeric cell clears ok, so a failed conversion is not mistaken for the staff
    // member with index 0.
    bool ok = false;
    const int id = item->text(kIdColumn).toInt(&ok);
    // A key that names no staff member opens nothing.
    if (!ok || !DATABASE::GetPersonnel(id))
        return;
    emit openStaffInfoScreen(id);
}
