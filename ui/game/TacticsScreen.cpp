/*
 * Shows one club's tactics on the shared tactics page and lets a permitted manager edit them,
 * apply a stored template or save the tactics as a new one. Both constructors settle the club and
 * line first and then run BuildLayout, which creates the widgets and ends in updateScreen.
 * updateScreen looks the club up by its id, wraps it in a fresh target for the page and works out
 * the edit right that both template slots test. The destructor pushes a history entry from which
 * the second constructor reopens the page.
 */
#include "ui/game/TacticsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "ui/game/ClubTacticsTarget.h"
#include "core/transactions/LineupMoves.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TacticsScreen::TacticsScreen(QWidget* parent, ClubRef club) : TacticsPage(parent, kScreenType), m_iTeamId(club.club)
{
    BuildLayout();
}

TacticsScreen::TacticsScreen(const HistoryEntry& entry, QWidget* parent)
    : TacticsPage(parent, kScreenType), m_iTeamId(entry.GetIntValue(0, -1))
{
    // The entry's club and line come back; the map starts again on zone 0.
    const int line = entry.GetIntValue(1, 0);
    // A line outside 0 to kLines - 1 leaves the page's initial line in place. The check has to
    // come before BuildLayout, which fills the page for the selected line.
    if (line >= 0 && line < TacticsTarget::kLines)
        m_usSelectedLine = static_cast<uint16_t>(line);
    BuildLayout();
}

TacticsScreen::~TacticsScreen()
{
    // A virtual call made in a destructor runs this class's own version, while the members it
    // stores are still alive.
    SaveHistoryEntry();
}

void TacticsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, int(m_usSelectedLine), int(m_usActiveZone)});
}

void TacticsScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int W = width();

    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("background_top"));
    strip->setGeometry(0, 0, g_iScreenWidth, 28);
    auto* roster = new QPushButton(tr("ROSTER"), this);
    roster->setObjectName(QStringLiteral("tab_first"));
    roster->setGeometry(0, 0, 78, 28);
    connect(roster, &QPushButton::clicked, this, [this] { emit openRosterScreen(false, -1); });
    auto* lineup = new QPushButton(tr("LINEUP"), this);
    lineup->setObjectName(QStringLiteral("tab_first"));
    lineup->setGeometry(78, 0, 90, 28);
    connect(lineup, &QPushButton::clicked, this, [this] { emit openLineupScreen(false); });
    auto* tactics = new QPushButton(tr("TACTICS"), this);
    tactics->setObjectName(QStringLiteral("tab_first_selected"));
    tactics->setGeometry(168, 0, 90, 28);
    tactics->setEnabled(false);

    BuildPage(Layout{});

    // The templates stand in the tab row, at the page's right edge.
    m_pTemplateCombo = new QComboBox(this);
    m_pTemplateCombo->setObjectName(QStringLiteral("template_selector"));
    // Placed from the right edge: at a width of 1000 the selector spans 790 to 990 and the save
    // button 655 to 785, with 5 pixels between them.
    m_pTemplateCombo->setGeometry(W - 210, 2, 200, 25);
    m_pTemplateCombo->view()->setMinimumHeight(260);
    // Only the manager's own templates: the coach's templates for game
    // situations stay out of the list.
    for (const CTacticTemplate* t : g_TacticTemplates)
        if (t && t->SituationCode == CTacticTemplate::kNoSituation)
            m_pTemplateCombo->addItem(t->m_sName, t->m_iId);
    // Qt sends activated for a user's choice but not for items added in code, so filling the list
    // does not apply a template to the club.
    connect(m_pTemplateCombo, &QComboBox::activated, this, &TacticsScreen::SelectTemplateSlot);
    m_pSaveTemplateButton = new QPushButton(tr("SAVE TEMPLATE"), this);
    m_pSaveTemplateButton->setObjectName(QStringLiteral("save_template"));
    m_pSaveTemplateButton->setGeometry(W - 345, 2, 130, 25);
    m_pSaveTemplateButton->setToolTip(tr("Stores this club's tactics, its zone assignments included, as a new "
                                         "template."));
    connect(m_pSaveTemplateButton, &QPushButton::clicked, this, &TacticsScreen::SaveSettingsSlot);

    SelectActiveZone(0);
    updateScreen();
}

void TacticsScreen::updateScreen()
{
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    const CPersonnel* manager = ActingManager();
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    // The target is made anew on each refresh for the club just found, and is null without a club.
    m_pTarget = m_pTeam ? std::make_unique<ClubTacticsTarget>(*m_pTeam) : nullptr;
    // Without its league's rules the club's minutes have no total: shown, not edited.
    m_bEditable = m_pTeam && rules && LineupMoves::MayEdit(m_pTeam, manager);
    // Three periods of regulation time: a period length of 20 gives 60, which is also the value
    // used when there are no rules.
    m_usRegulationTotal = rules ? static_cast<uint16_t>(3 * rules->GetPeriodLength()) : 60;
    m_pTemplateCombo->setEnabled(m_bEditable);
    m_pSaveTemplateButton->setEnabled(m_bEditable);
    if (m_bEditable)
        emit enableTacticTemplateMenu();
    else
        emit disableTacticTemplateMenu();
    FillPage();
}

void TacticsScreen::SelectTemplateSlot(int val)
{
    // The row's id names the template: the list also holds the coach's
    // templates, which the selector leaves out.
    const QVariant id = m_pTemplateCombo->itemData(val);
    if (!m_bEditable || !m_pTeam || !id.isValid())
        return;
    const CTacticTemplate* chosen = nullptr;
    // The template is searched again by its id, so one removed since the list was filled is simply
    // not found and the club stays unchanged.
    for (const CTacticTemplate* t : g_TacticTemplates)
        if (t && t->m_iId == id.toInt() && t->SituationCode == CTacticTemplate::kNoSituation)
        {
            chosen = t;
            break;
        }
    if (!chosen)
        return;
    chosen->ApplyTo(m_pTeam->m_Tactics);
    SelectActiveZone(0);
    updateScreen();
}

void TacticsScreen::SaveSettingsSlot()
{
    // The slot is public and can run while its button is disabled, so it repeats the test itself.
    if (!m_bEditable || !m_pTeam)
        return;
    const CTacticTemplate* made = CTacticTemplate::AddFromClub(m_pTeam->m_Tactics);
    // The new template can be applied at once, without leaving the page.
    m_pTemplateCombo->addItem(made->m_sName, made->m_iId);
    emit openMessageDialog(tr("Attention!"), tr("%1 Saved").arg(made->m_sName), tr("OK"), QString(), QString());
}
