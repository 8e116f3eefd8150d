/*
 * Builds the shared tab frame from one table of texts and widths, and turns a click on a tab into
 * the signal that asks for that page. The page keeps only the club's index between refreshes;
 * StartRefresh looks the club up again and stores the pointer in m_pTeam, so a page calls it
 * before it reads that member.
 */
#include "ui/screens/finance/FinanceFrame.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace FinanceFrameLocal
{
struct FinanceTabRow
{
    const char* text;
    int width;
};
// Indexed by Tab, so the rows must stay in the order of the enum. QT_TRANSLATE_NOOP only marks the
// texts for translation; BuildFrame translates them, and its context must match the one given
// here.
constexpr FinanceTabRow kFinanceTabs[FinanceTabScreen::TabCount] = {
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "FINANCES"), 90},
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "SALARY OBLIGATIONS"), 160},
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "POSSIBLE FREE AGENTS"), 195},
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "SCOUTING"), 90},
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "PERSONNEL"), 95},
    {QT_TRANSLATE_NOOP("FinanceTabScreen", "TRANSACTION REPORT"), 160},
};
} // namespace FinanceFrameLocal

using namespace FinanceFrameLocal;

FinanceTabScreen::FinanceTabScreen(QWidget* parent, int screenType, ClubRef club)
    : ScreenBase(parent, screenType), m_iTeamId(club.club)
{
}

const char* FinanceTabScreen::TabText(Tab tab)
{
    return kFinanceTabs[tab].text;
}

int FinanceTabScreen::TabWidth(Tab tab)
{
    return kFinanceTabs[tab].width;
}

void FinanceTabScreen::BuildFrame(Tab selected)
{
    LeagueScreenFrame::SetUpScreen(this, false);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"),
                                 QRect(0, 0, LeagueScreenFrame::ScreenWidth(), 28));
    // Each tab starts where the widths before it end: 0, 90, 250, 445, 535 and 630, with the last
    // one ending at 790.
    int x = 0;
    for (int i = 0; i < TabCount; ++i)
    {
        const Tab tab = static_cast<Tab>(i);
        auto* button =
            new QPushButton(QCoreApplication::translate("FinanceTabScreen", kFinanceTabs[i].text), this);
        button->setGeometry(x, 0, kFinanceTabs[i].width, 28);
        x += kFinanceTabs[i].width;
        if (tab == selected)
        {
            button->setObjectName(QStringLiteral("tab_first_selected"));
            // The page's own tab is disabled and gets no click handler, so it cannot open itself
            // again.
            button->setEnabled(false);
            continue;
        }
        button->setObjectName(QStringLiteral("tab_first"));
        connect(button, &QPushButton::clicked, this,
                [this, tab]
                {
                    // The tab is captured by value because the click comes long after the loop has
                    // ended. TabCount never reaches this switch, as the loop stops before it.
                    switch (tab)
                    {
                    case TabFinances:
                        emit openFinanceScreen(false);
                        break;
                    case TabSalaryObligations:
                        emit openSalaryObligationsScreen(false);
                        break;
                    case TabPossibleFreeAgents:
                        emit openPossibleFreeAgentsScreen(false);
                        break;
                    case TabScouting:
                        emit openScoutingScreen(false);
                        break;
                    case TabPersonnel:
                        emit openTeamStaffScreen(false);
                        break;
                    case TabTransactions:
                    case TabCount:
                        emit openTeamTransactionsScreen(false);
                        break;
                    }
                });
    }
    LeagueScreenFrame::BuildSubBar(this);
    LeagueScreenFrame::BuildBottomBar(this);
}

CTeam* FinanceTabScreen::StartRefresh(bool tellTopBar)
{
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    // The signal carries the stored index, not the pointer, so it goes out even when the lookup
    // gave null.
    if (tellTopBar)
        emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
    OfficeScreenFrame::ApplyTeamColours(this, m_pTeam);
    return m_pTeam;
}

CPersonnel* FinanceTabScreen::ActiveManager()
{
    return ActingManager();
}

int FinanceTabScreen::StaffIdOfRow(const QTreeWidgetItem* item, int column)
{
    if (!item)
        return -1;
    bool ok = false;
    // Text that is not a number makes toInt return 0, which could pass for a real id, so ok is
    // checked before the lookup.
    const int id = item->text(column).toInt(&ok);
    return ok && DATABASE::GetPersonnel(id) ? id : -1;
}
