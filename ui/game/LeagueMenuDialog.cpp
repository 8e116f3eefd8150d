/*
 * Builds the drop-down menu of one league and opens the pages it leads to. createDialog makes the
 * widgets once; updateDialog then decides, from the league, the manager and today's events, which
 * of the changeable entries are shown. Picking another league in the chooser runs SelectLeague,
 * which changes m_iLeague and refreshes the menu in place. The entries that open a page first call
 * Leave, which announces the league and asks for the menu to be closed, and then emit their own
 * signal.
 */
#include "ui/game/LeagueMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/transactions/CDraft.h"
#include "ui/game/ComplexMenuPanel.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/ComplexMenuHeaderLabel.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace MenuPanel = ComplexMenuPanel;

namespace LeagueMenuDialogLocal
{
constexpr int kSecondDraft = 23;
constexpr int kLeagueReleaseDay = 39;

const CPersonnel* LeagueMenuManager()
{
    return ActingManager();
}

bool LeagueMenuCommissioner()
{
    // Without an acting manager nobody counts as commissioner, so the entries tied to that mode
    // stay closed.
    const CPersonnel* manager = LeagueMenuManager();
    return manager && manager->IsCommissionerMode();
}

bool LeagueMenuSeveralManagers()
{
    return g_pSim && g_pSim->World().m_bSeveralHumanManagers;
}

int SeasonYear()
{
    return g_pSim ? g_pSim->World().m_iSeasonYear : 0;
}

using DraftRooms::ExpansionDraftOf;
using DraftRooms::InitialDraftOf;

bool LeagueHasEventToday(int type, int owner)
{
    return g_pDatabase && g_pDatabase->HasEventToday(type, owner);
}

const CLeagueEvent* LeagueEventToday(int type, int owner)
{
    return g_pDatabase ? g_pDatabase->FindEventToday(type, owner) : nullptr;
}

// The stored index is the league's position in g_Leagues. SelectLeague reads it back and passes it
// to DATABASE::GetLeague, so callers must hand over the list position and not another number.
QAction* LeagueAction(QMenu* menu, int index, const CLeague& league)
{
    QAction* action =
        menu->addAction(QIcon(QPixmap::fromImage(league.GetLogo())), MenuPanel::MenuText(league.GetName()));
    action->setData(index);
    return action;
}
} // namespace LeagueMenuDialogLocal

using namespace LeagueMenuDialogLocal;

LeagueMenuDialog::LeagueMenuDialog(QWidget* parent, LeagueRef league) : QWidget(parent), m_iLeague(league.league)
{
    MenuPanel::SetUpPanel(this, 648, 640, 310);
    createDialog();
}

void LeagueMenuDialog::createDialog()
{
    // The menu opens on the league it was given.
    const CLeague* league = MenuPanel::MenuLeague(m_iLeague);
    // The id is taken from the league actually found, which may differ from the one asked for; -1
    // stands for none.
    m_iLeague = league ? league->GetId() : -1;
    m_pChooser = new QPushButton(league ? MenuPanel::MenuText(league->GetName()) : QString(), this);
    m_pChooser->setObjectName(QStringLiteral("LeagueCombo"));
    m_pChooser->setGeometry(20, 10, 265, 26);
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("complexMenu"));
    m_pMenu->setFixedWidth(265);
    // One connection on the top menu is enough, because Qt also reports actions triggered in its
    // submenus there.
    connect(m_pMenu, &QMenu::triggered, this, &LeagueMenuDialog::SelectLeague);
    FillChooser();
    m_pChooser->setMenu(m_pMenu);

    // One horizontal line under the chooser and two vertical ones between the columns, which are
    // 192 wide and start at 20, 224 and 437.
    MenuPanel::AddRule(this, 20, 46, 600, 1);
    MenuPanel::AddRule(this, 213, 56, 1, 218);
    MenuPanel::AddRule(this, 426, 56, 1, 218);

    MenuPanel::Column left(this, 20, 192, 56);
    left.Header(MenuPanel::kIconBasic, tr("BASICS"));
    left.Entry(tr("League Home Screen"), this, &LeagueMenuDialog::openHomeSlot);
    left.Entry(tr("Standings"), this, &LeagueMenuDialog::openStandingsSlot);
    left.Entry(tr("Scores / Schedule"), this, &LeagueMenuDialog::openScheduleSlot);
    left.Entry(tr("Stats && Leaders"), this, &LeagueMenuDialog::openLeagueStatsSlot);
    left.Gap(3);
    left.Header(MenuPanel::kIconTransactions, tr("TRANSACTIONS"));
    left.Entry(tr("Free Agents"), this, &LeagueMenuDialog::openFreeAgentsSlot);
    // Kept in a member because updateDialog switches it on and off with the state of trading.
    m_pTradingBlock = left.Entry(tr("Trading Block"), this, &LeagueMenuDialog::openTradeListSlot);
    left.Entry(tr("Waiver Wire"), this, &LeagueMenuDialog::openWaiverSlot);
    left.Entry(tr("RFA / Offer Sheets"), this, &LeagueMenuDialog::openOfferSheetsSlot);
    // This header is made by hand at the column's current height so that it can be hidden on days
    // without events. The Gap after it reserves its row, as the column knows nothing of the label.
    m_pEventsHeader = new ComplexMenuHeaderLabel(this);
    m_pEventsHeader->setText(tr("Events"));
    m_pEventsHeader->setObjectName(QStringLiteral("events_header"));
    m_pEventsHeader->setGeometry(45, left.Y(), 167, MenuPanel::kRow);
    m_pEventsHeader->hide();
    left.Gap(MenuPanel::kRow);
    // The draft, protection and release entries share one row.
    m_pDraft = left.Entry(QString(), false, true);
    // openDraftScreen names both this slot without arguments and a signal that takes a DraftRef;
    // qOverload<> selects the slot.
    connect(m_pDraft, &QPushButton::clicked, this, qOverload<>(&LeagueMenuDialog::openDraftScreen));
    m_pProtection = new QPushButton(this);
    m_pProtection->setObjectName(QStringLiteral("complex_menu_button"));
    // Copying the geometry puts this button exactly on the draft entry's row, so updateDialog has
    // to hide all three before it shows one.
    m_pProtection->setGeometry(m_pDraft->geometry());
    m_pProtection->hide();
    connect(m_pProtection, &QPushButton::clicked, this, &LeagueMenuDialog::openDraftProtectionSlot);
    m_pRelease = new QPushButton(this);
    m_pRelease->setObjectName(QStringLiteral("complex_menu_button"));
    m_pRelease->setGeometry(m_pDraft->geometry());
    m_pRelease->hide();
    connect(m_pRelease, &QPushButton::clicked, this, &LeagueMenuDialog::openEditReleasePlayersSlot);

    MenuPanel::Column middle(this, 224, 192, 55);
    middle.Header(MenuPanel::kIconLogs, tr("LOGS"));
    // The three log entries have no text yet. updateDialog names and shows as many as the league
    // has drafts to list, and m_aiLogDraft holds the draft id for the same index.
    m_apLog[0] = middle.Entry(QString(), this, &LeagueMenuDialog::openDraftLogSlot, false, true);
    m_apLog[1] = middle.Entry(QString(), this, &LeagueMenuDialog::openDraftLogTwoSlot, false, true);
    m_apLog[2] = middle.Entry(QString(), this, &LeagueMenuDialog::openDraftLogThreeSlot, false, true);

    MenuPanel::Column right(this, 437, 192, 55);
    right.Header(MenuPanel::kIconInfo, tr("INFO & REPORTS"));
    right.Entry(tr("League News"), this, &LeagueMenuDialog::openLeagueNewsSlot);
    right.Entry(tr("League Events"), this, &LeagueMenuDialog::openLeagueEventsSlot);
    right.Entry(tr("Milestone Watch"), this, &LeagueMenuDialog::openMilestoneWatchSlot);
    right.Entry(tr("League History"), this, &LeagueMenuDialog::openHistoryLeagueSlot);
    right.Gap(10);
    right.Header(MenuPanel::kIconBasic, tr("ADVANCED"));
    right.Entry(tr("League Rules"), this, &LeagueMenuDialog::openInfoSlot);
    // Commissioner mode is read here once, when the menu is built; updateDialog does not touch
    // this entry.
    m_pSettings = right.Entry(tr("League Settings"), this, &LeagueMenuDialog::openSettingsSlot,
                              LeagueMenuCommissioner(), true);
    m_pEditLeague = right.Entry(tr("Edit League"), this, &LeagueMenuDialog::openLeagueEditSlot, false, true);

    // Comes last because it uses the widgets created above.
    updateDialog();
}

// Fills the chooser with one submenu for each nation that has a league, plus one for the leagues
// marked as other. It runs once, so the lists reflect the leagues as they are when the menu is
// built.
void LeagueMenuDialog::FillChooser()
{
    QList<const CNation*> nations;
    // Without the helper no nation qualifies, and only the other leagues can appear.
    for (const CNation* nation : g_Nations)
        if (nation && g_pHelper && g_pHelper->HasLeagueInNation(nation->m_iId, false))
            nations.append(nation);
    // The stable sort keeps nations that compare equal in the order of g_Nations.
    std::stable_sort(nations.begin(), nations.end(), CompareNationName);
    for (const CNation* nation : std::as_const(nations))
    {
        QMenu* submenu = m_pMenu->addMenu(QIcon(QPixmap::fromImage(nation->GetFlag())),
                                          MenuPanel::MenuText(nation->ShownName()));
        submenu->setObjectName(QStringLiteral("complexMenu"));
        // The leagues that human managers can play first, then the others.
        for (bool managed : {true, false})
        {
            if (!managed)
                submenu->addSeparator();
            // A counting loop is needed because the position i is stored in the action. Each pass
            // takes the active leagues of this nation whose managed state matches.
            for (int i = 0; i < g_Leagues.size(); ++i)
            {
                const CLeague* league = g_Leagues.at(i);
                if (league && league->IsActive() && league->IsFullyManaged() == managed &&
                    league->GetNationRecordId() == nation->m_iId)
                    LeagueAction(submenu, i, *league);
            }
        }
    }
    bool anyOther = false;
    for (const CLeague* league : g_Leagues)
        anyOther |= league && league->m_bOtherLeague;
    // Returning here avoids an empty submenu when no league carries the mark.
    if (!anyOther)
        return;
    QMenu* other = m_pMenu->addMenu(tr("Other Leagues"));
    other->setObjectName(QStringLiteral("complexMenu"));
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        const CLeague* league = g_Leagues.at(i);
        if (league && league->IsActive() && league->m_bOtherLeague)
            LeagueAction(other, i, *league);
    }
}

// Brings the changeable entries in line with m_iLeague. It first resets them all and then shows
// what applies, so it can be called again after each change of league without leaving entries of
// the previous one behind.
void LeagueMenuDialog::updateDialog()
{
    const CLeague* league = MenuPanel::MenuLeague(m_iLeague);
    const CPersonnel* manager = LeagueMenuManager();
    const bool commissioner = LeagueMenuCommissioner();
    const bool hasClub = manager && manager->GetTeamId() >= 0;
    for (QPushButton* entry : {m_pDraft, m_pProtection, m_pRelease})
        entry->hide();
    m_pEventsHeader->hide();
    for (int i = 0; i < 3; ++i)
    {
        // -1 marks a log entry without a draft; the loop further down overwrites those in use.
        m_aiLogDraft[i] = -1;
        m_apLog[i]->hide();
    }
    m_pEditLeague->hide();
    m_pTradingBlock->setEnabled(false);
    // With no league the menu stays in its reset state: no events, no logs, and the trading block
    // disabled.
    if (!league)
        return;
    const int owner = league->GetId();

    // Editing is offered only to a commissioner, and only while the league is in its off-season.
    m_pEditLeague->setVisible(commissioner && league->GetSeasonPhase() == CLeague::PhaseOffSeason);

    // The logs of the league's drafts: first, second and expansion draft.
    const CDraft* first = DATABASE::GetDraft(league->GetDraftOneId());
    const CDraft* second = DATABASE::GetDraft(league->GetDraftTwoId());
    const CDraft* expansion = league->GetExpansionDraft();
    // The list closes gaps, so the entries fill from the top: a league with a first and an
    // expansion draft but no second shows them as entries 0 and 1. There are at most three drafts,
    // which matches the size of m_apLog and m_aiLogDraft.
    QList<const CDraft*> logs;
    if (!first && second)
        logs = {second};
    else
        for (const CDraft* draft : {first, second, expansion})
            if (draft)
                logs.append(draft);
    for (int i = 0; i < logs.size(); ++i)
    {
        m_aiLogDraft[i] = logs.at(i)->GetId();
        m_apLog[i]->setText(tr("%1 Log").arg(MenuPanel::MenuText(logs.at(i)->GetName())));
        m_apLog[i]->show();
    }

    // Shared by all draft events, since they use the same header and button. A null draft shows
    // the button without text.
    const auto showDraft = [this](const CDraft* draft)
    {
        m_pEventsHeader->show();
        m_pDraft->setText(draft ? MenuPanel::MenuText(draft->GetName()) : QString());
        m_pDraft->show();
    };
    // The first draft takes precedence over protection lists, and these over the expansion draft,
    // so one branch at most uses the shared row. For the first draft the manager needs a club, or
    // must be a commissioner in a world with several human managers.
    if ((hasClub || (LeagueMenuSeveralManagers() && commissioner)) &&
        LeagueEventToday(CLeagueEvent::TypeDraft, owner) && first)
        showDraft(first);
    else if (LeagueHasEventToday(CLeagueEvent::TypeProtectionLists, owner))
    {
        const CLeagueEvent* event = LeagueEventToday(CLeagueEvent::TypeProtectionLists, owner);
        m_pEventsHeader->show();
        m_pProtection->setText(event ? MenuPanel::MenuText(event->m_sText) : QString());
        m_pProtection->show();
    }
    else if (LeagueHasEventToday(CLeagueEvent::TypeExpansionDraft, owner))
        showDraft(ExpansionDraftOf(owner, SeasonYear()));

    // Release day is tested apart from the chain above, so it does not depend on which branch was
    // taken.
    if (LeagueHasEventToday(kLeagueReleaseDay, owner))
    {
        const CLeagueEvent* event = LeagueEventToday(kLeagueReleaseDay, owner);
        m_pEventsHeader->show();
        m_pRelease->setText(event ? MenuPanel::MenuText(event->m_sText) : QString());
        m_pRelease->show();
    }
    // These two checks run after the chain and write to the same button, so the last one that
    // matches sets the text. If the second and the initial draft both fell on today, the initial
    // draft's name would stand.
    if (hasClub && second && LeagueHasEventToday(kSecondDraft, owner))
        showDraft(second);
    const CDraft* initial = InitialDraftOf(*league);
    if (hasClub && initial && LeagueHasEventToday(CLeagueEvent::TypeInitialDraft, owner))
        showDraft(initial);

    // Enabled last, once the league is known, because the rules of that league decide whether
    // trading is open.
    m_pTradingBlock->setEnabled(MenuPanel::TradingOpen(DATABASE::GetLeagueRules(league)));
}

void LeagueMenuDialog::SelectLeague(QAction* action)
{
    // The action carries the index set by LeagueAction. A null action or an unknown league leaves
    // the menu and the screen behind it as they are.
    const CLeague* league = action ? DATABASE::GetLeague(action->data().toInt()) : nullptr;
    if (!league)
        return;
    // The new id is stored before any signal goes out, so a receiver that calls back into the menu
    // already finds the new league.
    m_iLeague = league->GetId();
    emit showLeague({m_iLeague});
    m_pChooser->setText(MenuPanel::MenuText(league->GetName()));
    // In mode 1 the upper area is given the league's id to show; in the other modes only its
    // buttons are refreshed.
    if (g_sUpperAreaInfoMode == 1)
        emit updateUpperArea(-1, league->GetId(), -1, -1, -1);
    else
        emit updateUpperAreaButtons();
    emit updateMainScreen();
    // The menu stays open after a choice, so its own entries must follow the new league too.
    updateDialog();
}

// Called by the slots before they emit the signal for their page, so the league is announced
// before that page opens. The slots go on using this object after it returns, so a receiver of
// closeComplexMenu must not delete the menu at once; deleteLater would do.
void LeagueMenuDialog::Leave()
{
    // The page chosen shows the menu's league, also one without a league of
    // its own (the draft's screens, the lists of protected and released).
    emit showLeague({m_iLeague});
    emit closeComplexMenu();
}

void LeagueMenuDialog::openInfoSlot()
{
    Leave();
    emit openLeagueInfoScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openSettingsSlot()
{
    Leave();
    emit openLeagueSettingsScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openHomeSlot()
{
    Leave();
    emit openLeagueHomeScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openStandingsSlot()
{
    Leave();
    emit openStandingsScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openScheduleSlot()
{
    Leave();
    emit openScheduleScreen(false, {m_iLeague});
}

// The signal carries no league, so this page depends on the showLeague sent by Leave. The same
// holds for the release page below.
void LeagueMenuDialog::openDraftProtectionSlot()
{
    Leave();
    emit openProtectPlayersScreen(false);
}

void LeagueMenuDialog::openEditReleasePlayersSlot()
{
    Leave();
    emit openRemovePlayersScreen(false);
}

void LeagueMenuDialog::openLeagueNewsSlot()
{
    Leave();
    emit openLeagueNewsScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openLeagueEventsSlot()
{
    Leave();
    emit openLeagueEventsScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openLeagueStatsSlot()
{
    Leave();
    emit openLeagueStatsScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openFreeAgentsSlot()
{
    Leave();
    // Four entries share this roster signal and differ in the negative number that picks the list:
    // -5 free agents, -4 waivers, -12 offer sheets and -8 the trading block.
    emit openLeagueRosterScreen(false, -5, {m_iLeague});
}

void LeagueMenuDialog::openWaiverSlot()
{
    Leave();
    emit openLeagueRosterScreen(false, -4, {m_iLeague});
}

void LeagueMenuDialog::openOfferSheetsSlot()
{
    Leave();
    emit openLeagueRosterScreen(false, -12, {m_iLeague});
}

void LeagueMenuDialog::openTradeListSlot()
{
    Leave();
    emit openLeagueRosterScreen(false, -8, {m_iLeague});
}

// entry is the index into m_aiLogDraft, 0 to 2, and is not checked here; the three slots below
// pass fixed values.
void LeagueMenuDialog::OpenLog(int entry)
{
    // Each log entry opens the log of the draft it names, in the league whose
    // menu it is.
    const CLeague* league = MenuPanel::MenuLeague(m_iLeague);
    // The id is looked up again at the click and replaced by -1 if the draft no longer exists;
    // without a league the second value is 0. The reference is built before Leave, so receivers of
    // its signals cannot affect it.
    const DraftRef log{DATABASE::GetDraft(m_aiLogDraft[entry]) ? m_aiLogDraft[entry] : -1,
                       league ? league->GetId() : 0};
    Leave();
    emit openDraftLogScreen(log);
}

void LeagueMenuDialog::openDraftLogSlot()
{
    OpenLog(0);
}

void LeagueMenuDialog::openDraftLogTwoSlot()
{
    OpenLog(1);
}

void LeagueMenuDialog::openDraftLogThreeSlot()
{
    OpenLog(2);
}

// The room comes from TodaysRoom, not from the text on the button, and is worked out before Leave
// sends its signals. Without a league a default DraftRef is sent.
void LeagueMenuDialog::openDraftScreen()
{
    const CLeague* league = MenuPanel::MenuLeague(m_iLeague);
    const DraftRef room = league ? DraftRooms::TodaysRoom(*league) : DraftRef{};
    Leave();
    emit openDraftScreen(room);
}

// updateDialog shows this entry only to a commissioner in the off-season, and the slot relies on
// that condition.
void LeagueMenuDialog::openLeagueEditSlot()
{
    Leave();
    emit openLeagueEditScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openHistoryLeagueSlot()
{
    Leave();
    emit openHistoryLeagueScreen(false, {m_iLeague});
}

void LeagueMenuDialog::openMilestoneWatchSlot()
{
    Leave();
    emit openMilestoneWatchScreen(false, {m_iLeague});
}
