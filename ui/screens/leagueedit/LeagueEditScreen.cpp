/*
 * Runs the league editor's frame: it builds the five pages, switches between them, loads the form
 * from the records and writes the user's changes back. Construction ends in updateScreen, which
 * resets the working copy of the structure and then calls updateLeagueEditScreen to fill the form.
 * Remember stores the value a widget was filled with under its object name, and IsChanged later
 * compares the widget with it. saveSlot runs the sections' saves in a fixed order and refills the
 * form, so the stored values become the new basis for comparison.
 */
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace LeagueEditScreenLocal
{
// The object name doubles as a style name and is shared by several buttons ("sub_first", for one),
// so these buttons are reached through their members and not by name.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    return button;
}

// What a value widget holds, in one comparable form; a selector without a
// current entry holds nothing.
QVariant ValueOf(const QWidget* widget)
{
    // A selector is compared by its entry's data, not by the text shown. Widget kinds not listed
    // here give an invalid value, which IsChanged treats as unchanged.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(widget))
        return box->value();
    if (const auto* box = qobject_cast<const QSpinBox*>(widget))
        return box->value();
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
        return check->isChecked();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    return QVariant();
}
// The page the next fresh editor opens on (League Settings asks for the
// structure); taken once.
uint16_t g_usNextPage = LeagueEditScreen::PageLeague;
} // namespace LeagueEditScreenLocal

// A page outside the range falls back to the league page, since the constructor takes the stored
// number over unchecked.
void LeagueEditScreen::OpenNextOnPage(Page page)
{
    LeagueEditScreenLocal::g_usNextPage = page < PageCount ? page : PageLeague;
}

// The requested page is copied into m_usPage and then reset, so the request holds for one editor
// only. This has to happen before BuildLayout, which already shows the page m_usPage names.
LeagueEditScreen::LeagueEditScreen(QWidget* parent, LeagueRef league)
    : ScreenBase(parent, kScreenType), m_usPage(LeagueEditScreenLocal::g_usNextPage), m_iLeagueId(league.league)
{
    LeagueEditScreenLocal::g_usNextPage = PageLeague;
    BuildLayout();
}

// Value 0 is the league id and value 1 the page, in the order SaveHistoryEntry writes them. A page
// number out of range opens the league page. A page requested through OpenNextOnPage is neither
// used nor cleared here.
LeagueEditScreen::LeagueEditScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iLeagueId(entry.GetValue(0).toInt())
{
    const int page = entry.GetValue(1).toInt();
    m_usPage = static_cast<uint16_t>(page >= 0 && page < PageCount ? page : PageLeague);
    BuildLayout();
}

// The entry is written at the end of the editor's life, so it holds the page that was open last.
LeagueEditScreen::~LeagueEditScreen()
{
    SaveHistoryEntry();
}

void LeagueEditScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {QVariant(m_iLeagueId), QVariant(int(m_usPage))});
}

// Works on the league found by the last LookUpLeague; an id without a league makes the form
// read-only.
bool LeagueEditScreen::CanEdit() const
{
    const CPersonnel* manager = ActingManager();
    return m_pLeague && manager && manager->IsCommissionerMode();
}

// CanEdit comes first because it also ensures that m_pLeague is not null before the season phase
// is read.
bool LeagueEditScreen::CanChangeStructure() const
{
    return CanEdit() && m_pLeague->GetSeasonPhase() == kOffseason;
}

// The missing league is handled first: CanEdit is false for it too, and the text about
// commissioner mode would give the wrong reason.
QString LeagueEditScreen::NoticeText() const
{
    if (!m_pLeague)
        return QString();
    if (!CanEdit())
        return tr("Only a manager in commissioner mode can change the league: switch it on in the "
                  "manager options.");
    if (!CanChangeStructure())
        return tr("Clubs, conferences, divisions, competitions and the schedule can be changed only in the "
                  "off-season, after the playoffs. Names, rules, salaries and awards save today.");
    return QString();
}

// Both pointers are fetched again by id at each refresh instead of being kept from an earlier one.
// The rules are null whenever the league is.
void LeagueEditScreen::LookUpLeague()
{
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    m_pRules = m_pLeague ? DATABASE::GetRules(m_pLeague->GetRulesId()) : nullptr;
}

void LeagueEditScreen::BuildLayout()
{
    BuildFrame();
    const int sw = LeagueScreenFrame::ScreenWidth();
    const int sh = LeagueScreenFrame::ScreenHeight();
    for (QWidget*& page : m_apPages)
    {
        page = new QWidget(this);
        // The pages start at 52 and end at sh - 30, which leaves the bottom strip to the save
        // button and the notice.
        page->setGeometry(0, 52, sw, sh - 82);
    }
    QWidget* league = m_apPages[PageLeague];
    BuildDetailsSection(league);
    BuildToolsSection(league);
    BuildDraftSection(league, false);
    BuildDraftSection(league, true);
    BuildCompetitionsPage(m_apPages[PagePlayoffs]);
    // The page builders above run while m_pLeague and m_pRules are still null; the two below are
    // the first that can use them.
    LookUpLeague();
    BuildFinancesPage(m_apPages[PageFinances]);
    BuildRulesPage(m_apPages[PageRules]);

    QWidget* names = m_apPages[PageNames];
    auto* background = new QLabel(names);
    background->setObjectName(QStringLiteral("info"));
    background->setGeometry(2, 3, sw - 4, sh - 83);
    m_pStructureTable = LeagueScreenFrame::BuildList(this, QRect(2, 3, sw - 4, sh - 83),
                                                     QStringLiteral("NoHover"), QSize(70, 15), true);
    m_pStructureTable->setParent(names);
    // Changing a widget's parent hides it in Qt, so the table has to be shown again.
    m_pStructureTable->show();
    updateScreen();
}

void LeagueEditScreen::BuildFrame()
{
    using namespace LeagueEditScreenLocal;
    using LeagueScreenFrame::ScreenHeight;
    using LeagueScreenFrame::ScreenWidth;
    LeagueScreenFrame::SetUpScreen(this, false);
    const int sw = ScreenWidth();
    const int sh = ScreenHeight();
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, sw, 30);
    QPushButton* info = MakeButton(this, "tab_first", tr("INFO"), QRect(0, 0, 110, 28));
    info->hide();
    connect(info, &QPushButton::clicked, this, [this] { emit openNextSeasonScreen(); });
    QPushButton* edit = MakeButton(this, "tab_first_selected", tr("EDIT LEAGUE"), QRect(0, 0, 120, 28));
    edit->setEnabled(false);
    for (const char* name : {"background_sub", "background_sub_shadow"})
    {
        auto* bar = new QLabel(this);
        bar->setObjectName(QLatin1String(name));
        bar->setGeometry(0, 28, sw, 25);
    }
    // The sub-tabs stand side by side, each after the one before.
    int x = 0;
    // Each call moves x to the new button's right edge, so the tabs begin at 0, 120, 260, 410 and
    // 570. A changed width shifts the later tabs without further edits.
    const auto subTab = [this, &x](const QString& text, int width)
    {
        QPushButton* button = MakeButton(this, "sub_first", text, QRect(x, 29, width, 24));
        x = button->x() + button->width();
        return button;
    };
    m_pLeagueButton = subTab(tr("LEAGUE INFO"), 120);
    connect(m_pLeagueButton, &QPushButton::clicked, this, &LeagueEditScreen::openLeagueWidget);
    m_pRulesButton = subTab(tr("LEAGUE RULES"), 140);
    // This button and the one for names stay disabled until updateLeagueEditScreen enables them.
    m_pRulesButton->setEnabled(false);
    connect(m_pRulesButton, &QPushButton::clicked, this, &LeagueEditScreen::openRulesWidget);
    m_pFinanceButton = subTab(tr("AWARDS / FINANCES"), 150);
    connect(m_pFinanceButton, &QPushButton::clicked, this, &LeagueEditScreen::openFinanceWidget);
    m_pNamesButton = subTab(tr("NAMES / STRUCTURE"), 160);
    m_pNamesButton->setEnabled(false);
    connect(m_pNamesButton, &QPushButton::clicked, this, &LeagueEditScreen::openNamesWidget);
    // The playoffs, pre-playoffs, relegation and interleague tournament of the league.
    m_pPlayoffButton = subTab(tr("PLAYOFFS"), 110);
    connect(m_pPlayoffButton, &QPushButton::clicked, this, &LeagueEditScreen::openPlayoffWidget);
    LeagueScreenFrame::BuildBottomBar(this);
    m_pSaveButton = MakeButton(this, "action", tr("SAVE CHANGES"), QRect(sw - 143, sh - 25, 140, 24));
    connect(m_pSaveButton, &QPushButton::clicked, this, &LeagueEditScreen::saveSlot);
    // Why a button is greyed, on every page, beside the save.
    m_pNotice = new QLabel(this);
    m_pNotice->setObjectName(QStringLiteral("edit_notice"));
    m_pNotice->setWordWrap(true);
    m_pNotice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The left edge at a quarter of the width cancels out in the sum, so the notice ends at sw -
    // 150, 7 pixels before the save button. With sw = 1024 it runs from 256 to 874, and the button
    // starts at 881.
    m_pNotice->setGeometry(sw / 4, sh - 30, sw - 150 - sw / 4, 30);
    m_pNotice->hide();
}

// The full refresh: unsaved changes to the structure are dropped, whereas updateLeagueEditScreen
// alone keeps the working copy. The flag is set before the fill so that FillStructure does not
// take names typed into the old rows over the fresh copy.
void LeagueEditScreen::updateScreen()
{
    LookUpLeague();
    ResetStructure();
    m_bStructureRebuild = true;
    showActiveWidget();
    updateLeagueEditScreen();
}

void LeagueEditScreen::updateLeagueEditScreen()
{
    LookUpLeague();
    // Values remembered from the previous fill must go first. If no league is found the memory
    // stays empty, and IsChanged then reports false for every widget.
    m_Filled.clear();
    m_pRulesButton->setEnabled(true);
    m_pNamesButton->setEnabled(true);
    if (!m_pLeague)
    {
        LogLine(QStringLiteral("League Edit Screen - League -> NULL "));
        m_pSaveButton->setEnabled(false);
        for (QPushButton* tool : m_lToolButtons)
            tool->setEnabled(false);
        m_pNotice->hide();
        // None of the fills runs without a league, so the code after this point can rely on
        // m_pLeague.
        return;
    }
    // The draft ids are taken over before the fills and the two draft updates below, so these meet
    // the league's current drafts.
    m_iDraftOneId = m_pLeague->GetDraftOneId();
    m_iDraftTwoId = m_pLeague->GetDraftTwoId();
    // A manager without commissioner mode sees the league read-only; in
    // season the structure's buttons are greyed and the notice says why.
    const bool editable = CanEdit();
    m_pSaveButton->setEnabled(editable);
    for (QPushButton* tool : m_lToolButtons)
        tool->setEnabled(editable);
    m_pNotice->setText(NoticeText());
    m_pNotice->setVisible(!m_pNotice->text().isEmpty());
    FillDetails();
    FillFinances();
    FillCompetitions();
    FillRules();
    FillStructure();
    updateDraftOne();
    updateDraftTwo();
}

void LeagueEditScreen::showActiveWidget()
{
    if (m_usPage >= PageCount)
        return;
    for (int page = 0; page < PageCount; ++page)
        m_apPages[page]->setVisible(page == m_usPage);
    // The tab buttons are not checkable; the pressed look marks the open page and has to be set
    // again after each switch, because a click releases the button.
    m_pLeagueButton->setDown(m_usPage == PageLeague);
    m_pRulesButton->setDown(m_usPage == PageRules);
    m_pNamesButton->setDown(m_usPage == PageNames);
    m_pFinanceButton->setDown(m_usPage == PageFinances);
    m_pPlayoffButton->setDown(m_usPage == PagePlayoffs);
}

// Like the other page slots, this only changes which page is visible. Nothing is refilled, so
// input not yet saved survives moving between pages.
void LeagueEditScreen::openLeagueWidget()
{
    m_usPage = PageLeague;
    showActiveWidget();
}

void LeagueEditScreen::openRulesWidget()
{
    m_usPage = PageRules;
    showActiveWidget();
}

void LeagueEditScreen::openNamesWidget()
{
    m_usPage = PageNames;
    showActiveWidget();
}

void LeagueEditScreen::openFinanceWidget()
{
    m_usPage = PageFinances;
    showActiveWidget();
}

void LeagueEditScreen::openPlayoffWidget()
{
    m_usPage = PagePlayoffs;
    showActiveWidget();
}

// The permission is checked here again and not left to the greyed button, since the slot is public
// and the manager's mode may have changed since the last fill. The sections are saved before the
// refill at the end, which replaces the remembered values IsChanged needs.
void LeagueEditScreen::saveSlot()
{
    // The save writes the league the editor was opened for, and only when it
    // may be changed.
    if (!m_pLeague || !CanEdit())
    {
        LogLine(QStringLiteral("League Edit Screen - save refused: the league cannot be edited now"));
        return;
    }
    SaveDetails();
    bool newSchedule = false;
    SaveFinances();
    SaveDrafts();
    // Rules are saved before the structure because SaveStructure needs to know which limits were
    // tightened.
    const RulesChanges rulesChanges = SaveRules();
    // Conferences, divisions, clubs and their names; the clubs follow the
    // rules on the way. A club taken in, left out or moved asks for a new
    // schedule.
    newSchedule = SaveStructure(rulesChanges);
    SaveDraftEventsAndPicks();
    SaveRulesEvents();
    SaveCompetitions();

    // Affiliates that name a club which no longer plays are dropped.
    for (CTeam* team : g_Teams)
    {
        // The loop covers the clubs of the whole world, not only this league's, as a club
        // elsewhere may name one that the structure save has just taken out of play.
        if (!team)
            continue;
        for (AffiliateSlot& affiliate : team->m_aiAffiliates)
        {
            // A negative number marks an empty slot. The loop variable is a reference, so the -1
            // below is written into the club's own record.
            if (affiliate < 0)
                continue;
            const CTeam* other = DATABASE::GetTeam(affiliate);
            if (!other || !other->IsActive())
                affiliate = -1;
        }
    }
    if (newSchedule)
        emit openMessageDialog(tr("Attention"), tr("You have to generate a new Schedule!"), tr("OK"),
                               QString(), QString());
    // Refilling remembers the saved values, so a second save without new input finds no changed
    // widget.
    updateLeagueEditScreen();
}

// To be called after the widget has received its stored value. The object name is the key, so a
// name used twice would keep only the later value; remembered widgets need names of their own.
void LeagueEditScreen::Remember(QWidget* widget)
{
    if (widget)
        m_Filled.insert(widget->objectName(), LeagueEditScreenLocal::ValueOf(widget));
}

// Searches all pages, hidden ones included, and gives null for an unknown name, which IsChanged
// accepts as unchanged.
QWidget* LeagueEditScreen::ValueWidget(const QString& name) const
{
    return findChild<QWidget*>(name);
}

bool LeagueEditScreen::IsChanged(const QString& name) const
{
    return IsChanged(ValueWidget(name));
}

bool LeagueEditScreen::IsChanged(const QWidget* widget) const
{
    // A disabled widget never counts as changed, nor does one the last fill did not remember, so
    // neither can overwrite a record.
    if (!widget || !widget->isEnabled() || !m_Filled.contains(widget->objectName()))
        return false;
    const QVariant now = LeagueEditScreenLocal::ValueOf(widget);
    // A box filled with 3 is changed at 5 and unchanged again once set back to 3. A selector
    // without a current entry gives an invalid value and is left out, so a stored value missing
    // from its list is not overwritten.
    return now.isValid() && now != m_Filled.value(widget->objectName());
}
