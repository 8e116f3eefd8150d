/*
 * Builds the pop-up menu of one club's screens and announces each choice by signal. The
 * constructor stores the club and league and calls createDialog, which fills the club chooser and
 * the three columns and then calls updateDialog to enable the entries that depend on rules and
 * manager. m_iClub is the shared state: the chooser sets it through selectTeam, updateDialog may
 * replace it, and the entry slots read it. An entry slot first calls Leave, which announces the
 * club and asks for the menu to close, and then emits the signal for its screen.
 */
#include "ui/game/TeamMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/game/ComplexMenuPanel.h"
#include "ui/screens/ShellState.h"

#include <QComboBox>
#include <QPixmap>

namespace MenuPanel = ComplexMenuPanel;

namespace TeamMenuDialogLocal
{
// Without a club there are no rules, and the result is null.
const CRules* RulesOf(const CTeam* club)
{
    return club ? DATABASE::GetLeagueRules(DATABASE::GetLeague(club->GetLeagueId())) : nullptr;
}
} // namespace TeamMenuDialogLocal

using namespace TeamMenuDialogLocal;

// The club and league are set before createDialog runs, since it reads both to fill and position
// the chooser.
TeamMenuDialog::TeamMenuDialog(QWidget* parent, ClubRef club, LeagueRef league)
    : QWidget(parent), m_iClub(club.club), m_iLeague(league.league)
{
    MenuPanel::SetUpPanel(this, 648, 640, 400);
    createDialog();
}

QComboBox* TeamMenuDialog::Chooser() const
{
    // The chooser is found by its object name, which must stay the same as the one given in
    // createDialog; before that the result is null.
    return findChild<QComboBox*>(QStringLiteral("complexMenu"));
}

void TeamMenuDialog::createDialog()
{
    auto* chooser = new QComboBox(this);
    chooser->setObjectName(QStringLiteral("complexMenu"));
    chooser->setGeometry(20, 10, 265, 26);
    const CLeague* league = MenuPanel::MenuLeague(m_iLeague);
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* club = g_Teams.at(i);
        // The item carries the club's index in g_Teams, the same number m_iClub holds. Without a
        // league no club passes the test and the chooser stays empty.
        if (club && club->IsActive() && league && club->GetLeagueId() == league->GetId())
            chooser->addItem(QIcon(QPixmap::fromImage(club->GetLogo())), club->GetFullName(-1), i);
    }
    // The list opens at full length: 30 clubs show 30 rows without scrolling, and an empty list
    // still asks for one.
    chooser->setMaxVisibleItems(std::max(1, chooser->count()));
    // Alphabetical by the clubs' names, sorted in the combo's own model.
    chooser->model()->sort(0);
    // The menu opens on the club it was given.
    chooser->setCurrentIndex(m_iClub < 0 ? 0 : chooser->findData(m_iClub));
    // Qt sends activated for a user's choice only, so sorting and preselecting do not run
    // selectTeam. Sorting also moves the rows, which is why the slot takes the club from the
    // item's data and not from the row number.
    connect(chooser, &QComboBox::activated, this, &TeamMenuDialog::selectTeam);

    MenuPanel::AddRule(this, 20, 46, 600, 1);
    MenuPanel::AddRule(this, 213, 56, 1, 308);
    MenuPanel::AddRule(this, 426, 56, 1, 308);

    const CPersonnel* manager = ActingManager();
    // Commissioner mode alone decides the Edit Team entry here. The trade entries in updateDialog
    // also ask for a game of several managers before they treat the manager as commissioner.
    const bool commissioner = manager && manager->IsCommissionerMode();

    MenuPanel::Column left(this, 20, 192, 56);
    left.Header(MenuPanel::kIconBasic, tr("BASICS"));
    left.Entry(tr("Team Home Screen"), this, &TeamMenuDialog::openTeamHomeSlot);
    left.Entry(tr("Scores / Schedule"), this, &TeamMenuDialog::openTeamScheduleSlot);
    left.Gap(3);
    left.Header(MenuPanel::kIconJob, tr("MANAGEMENT"));
    left.Entry(tr("Roster Overview"), this, &TeamMenuDialog::openRosterSlot);
    left.Entry(tr("Lines Setup"), this, &TeamMenuDialog::openLineupSlot);
    left.Entry(tr("Tactics"), this, &TeamMenuDialog::openTacticSlot);
    left.Entry(tr("Training"), this, &TeamMenuDialog::openTrainingSlot);
    left.Gap(3);
    left.Header(MenuPanel::kIconTransactions, tr("TRANSACTIONS"));
    m_pFreeAgents = left.Entry(tr("Free Agent Center"), this, &TeamMenuDialog::openFreeAgentsSlot);
    left.Entry(tr("Injury Reserve List"), this, &TeamMenuDialog::openInjuryListSlot);
    left.Entry(tr("Waiver"), this, &TeamMenuDialog::openWaiverSlot);
    m_pTradePlayers = left.Entry(tr("Trade Player(s)"), this, &TeamMenuDialog::openTradePlayersSlot);
    m_pTradingBlock = left.Entry(tr("Trading Block"), this, &TeamMenuDialog::openTradeListSlot);
    left.Entry(tr("Unsigned Draftees"), this, &TeamMenuDialog::openUnsignedDrafteesSlot);

    MenuPanel::Column middle(this, 224, 192, 55);
    middle.Header(MenuPanel::kIconFrontOffice, tr("FRONT OFFICE"));
    middle.Entry(tr("Team Finances"), this, &TeamMenuDialog::openFinanceSlot);
    middle.Entry(tr("Salary Obligations"), this, &TeamMenuDialog::openSalaryObligationsSlot);
    middle.Entry(tr("Possible Free Agents"), this, &TeamMenuDialog::openPossibleFreeAgentsSlot);
    middle.Entry(tr("Scouting"), this, &TeamMenuDialog::openScoutingSlot);
    middle.Entry(tr("Personnel"), this, &TeamMenuDialog::openTeamStaffSlot);

    MenuPanel::Column right(this, 437, 192, 55);
    right.Header(MenuPanel::kIconInfo, tr("INFO & REPORTS"));
    right.Entry(tr("Team News"), this, &TeamMenuDialog::openTeamNewsSlot);
    right.Entry(tr("Transaction Report"), this, &TeamMenuDialog::openTeamTransactionsSlot);
    right.Entry(tr("Team History"), this, &TeamMenuDialog::openHistoryTeamSlot);
    m_pEditTeam = right.Entry(tr("Edit Team"), this, &TeamMenuDialog::openTeamEditSlot, commissioner, true);

    // This has to come last: updateDialog uses the trade, trading block and free agent entries
    // without a null test.
    updateDialog();
}

void TeamMenuDialog::selectTeam(int iNumber)
{
    QComboBox* chooser = Chooser();
    const QVariant data = chooser ? chooser->itemData(iNumber) : QVariant();
    if (!data.isValid())
        return;
    m_iClub = data.toInt();
    // The club is announced before the update signals, so a directly connected receiver already
    // knows it when it is asked to redraw.
    emit showClub({m_iClub});
    // In mode 2 the upper area is given the new club, with -1 in the other four places; in other
    // modes just its buttons are refreshed.
    if (g_sUpperAreaInfoMode == 2)
        emit updateUpperArea(-1, -1, m_iClub, -1, -1);
    else
        emit updateUpperAreaButtons();
    emit updateMainScreen();
    updateDialog();
}

void TeamMenuDialog::updateDialog()
{
    // A club that is gone or out of play gives way to the first active one.
    CTeam* shown = DATABASE::GetTeam(m_iClub);
    // The replacement is written to m_iClub too, so Club() and the entry slots follow the club
    // that took over.
    if (!shown || !shown->IsActive())
    {
        for (int i = 0; i < g_Teams.size(); ++i)
        {
            if (g_Teams.at(i) && g_Teams.at(i)->IsActive())
            {
                m_iClub = i;
                shown = g_Teams.at(i);
                break;
            }
        }
    }
    // An inactive club can only be left here if the search found no active one. The menu then
    // counts as having no club, while m_iClub keeps its number.
    if (shown && !shown->IsActive())
        shown = nullptr;
    const CRules* rules = RulesOf(shown);
    // The trading block depends on the shown club's league alone, not on who manages the club.
    m_pTradingBlock->setEnabled(MenuPanel::TradingOpen(rules));

    // Who acts for the club: a commissioner of a game of several managers for
    // any club, else the active manager for his own.
    const CPersonnel* manager = ActingManager();
    const bool several = g_pSim && g_pSim->World().m_bSeveralHumanManagers;
    const bool commissioner = several && manager && manager->IsCommissionerMode();
    const CTeam* acting = shown;
    // For a manager who is no commissioner the acting club is his own, and the rules are switched
    // to that club's league along with it.
    if (!commissioner)
    {
        acting = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
        rules = RulesOf(acting);
    }
    // A manager of club 5 who looks at club 8 may not trade, as the acting club is not the shown
    // one. On club 5 he may while trading is open, unless several people manage in this game: then
    // trading is left to the commissioner.
    const bool mayTrade = acting && rules && (acting == shown || commissioner) &&
                          MenuPanel::TradingOpen(rules) && (!several || commissioner);
    m_pTradePlayers->setEnabled(mayTrade);
    // For a commissioner in a game of several managers the acting club is the shown one, so the
    // entry is open for each active club. Without a manager there is no acting club and it is
    // closed.
    m_pFreeAgents->setEnabled(acting && acting == shown);
}

void TeamMenuDialog::Leave()
{
    // The page chosen shows the menu's club, also one without a club of its own.
    emit showClub({m_iClub});
    // The calling slot goes on to read m_iClub and emit its own signal, so a receiver must not
    // delete the dialog directly in answer to this one.
    emit closeComplexMenu();
}

void TeamMenuDialog::openRosterSlot()
{
    Leave();
    // The roster screen serves several entries, told apart by the second value: -1 for the
    // overview, -3 for injuries, -4 for waivers and -8 for the trading block.
    emit openRosterScreen(false, -1, {m_iClub});
}

void TeamMenuDialog::openFreeAgentsSlot()
{
    Leave();
    // This signal carries no club; the showClub sent by Leave is what names it.
    emit openTransferCenterScreen(false);
}

void TeamMenuDialog::openInjuryListSlot()
{
    Leave();
    emit openRosterScreen(false, -3, {m_iClub});
}

void TeamMenuDialog::openWaiverSlot()
{
    Leave();
    emit openRosterScreen(false, -4, {m_iClub});
}

void TeamMenuDialog::openTradeListSlot()
{
    Leave();
    emit openRosterScreen(false, -8, {m_iClub});
}

void TeamMenuDialog::openTradePlayersSlot()
{
    // The trade offer screen starts a new offer.
    Leave();
    emit openTradeOfferScreen(TradeOfferRef{});
}

void TeamMenuDialog::openLineupSlot()
{
    Leave();
    emit openLineupScreen(false, {m_iClub});
}

void TeamMenuDialog::openScoutingSlot()
{
    Leave();
    emit openScoutingScreen(false, {m_iClub});
}

void TeamMenuDialog::openTacticSlot()
{
    Leave();
    emit openTacticScreen(false, {m_iClub});
}

void TeamMenuDialog::openTrainingSlot()
{
    Leave();
    emit openTrainingScreen(false, {m_iClub});
}

void TeamMenuDialog::openFinanceSlot()
{
    Leave();
    emit openFinanceScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamStaffSlot()
{
    Leave();
    emit openTeamStaffScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamNewsSlot()
{
    Leave();
    emit openTeamNewsScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamHomeSlot()
{
    Leave();
    emit openTeamHomeScreen(false, {m_iClub});
}

void TeamMenuDialog::openSalaryObligationsSlot()
{
    Leave();
    emit openSalaryObligationsScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamScheduleSlot()
{
    Leave();
    emit openTeamScheduleScreen(false, {m_iClub});
}

void TeamMenuDialog::openPossibleFreeAgentsSlot()
{
    Leave();
    emit openPossibleFreeAgentsScreen(false, {m_iClub});
}

void TeamMenuDialog::openUnsignedDrafteesSlot()
{
    Leave();
    emit openUnsignedDrafteesScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamTransactionsSlot()
{
    Leave();
    emit openTeamTransactionsScreen(false, {m_iClub});
}

void TeamMenuDialog::openTeamEditSlot()
{
    Leave();
    emit openTeamEditScreen(false, {m_iClub});
}

void TeamMenuDialog::openHistoryTeamSlot()
{
    Leave();
    // The reference has two parts: the menu's club goes in the second, and the first stays at -1.
    emit openHistoryTeamScreen(false, {-1, m_iClub});
}
