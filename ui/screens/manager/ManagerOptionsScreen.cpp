/*
 * Builds the options page from panels of captions, boxes and combos, and writes what the user
 * changes into the acting manager's record. BuildLayout creates the widgets with the record's
 * values and then lets updateScreen fill in the texts and combo positions. Most slots pass a small
 * edit to Save, which reads the current options, changes one of them and applies the set; the area
 * combos go through WriteArea instead. The manager found while building supplies the shown values,
 * whereas the writing code asks ActingManager again. Scout assignment and the password wait for
 * the destructor, which runs them in that order before it pushes the history entry.
 */
#include "ui/screens/manager/ManagerOptionsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "ui/screens/ScreenHistory.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/ManagerSettings.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/news/NewsSubscriptionBoxes.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ManagerOptionsScreenLocal
{
constexpr int kOptionRow = 20;
constexpr int kBodyTop = 54;

// The team control areas as the form lists them, with the record's area.
struct AreaRow
{
    const char* name;
    const char* text;
    int area;
};
// Rows stand in display order, which differs from the order of the area numbers, so code that
// starts from a row has to go through its area field. The first two rows must stay lineups and
// tactics, because BuildLayout greys the rows from index 2 on for a head coach. The names double
// as findChild keys there.
const AreaRow kAreaRows[ManagerOptionsScreen::kAreaCount] = {
    {"_LineupBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Lineups"), CTeam::AiLineups},
    {"_TacticsBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Tactics"), CTeam::AiTactics},
    {"_RosterMovesBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Roster Moves (Demotions, Promotions etc)"),
     CTeam::AiRosterMoves},
    {"_TransactionsBox",
     QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Transactions (Signing, Releasing Players etc)"),
     CTeam::AiTransactions},
    {"_TradesBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Initiate and react to trades"),
     CTeam::AiTrades},
    {"_DraftBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Draft Players"), CTeam::AiDraft},
    {"_ScoutingBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Scouting"), CTeam::AiScouting},
    {"_TrainingBox", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Training"), CTeam::AiTraining},
};

// The stop boxes of the run of days: button ids 11 to 15.
struct StopBox
{
    int id;
    const char* name;
    const char* text;
};
// The position in this table is also the index into Options::stops, and the ids must run on
// without a gap: id 13 minus the first id 11 gives stops[2]. The first two rows are the ones that
// get a filter combo, so their places matter too.
const StopBox kStopBoxes[5] = {
    {11, "_Injury_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player is injured:")},
    {12, "_DTD_Injury_Break",
     QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player suffers a DTD injury:")},
    {13, "_DL_Break",
     QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player is eligible to come off the DL")},
    {14, "_PM_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When you receive a personal message")},
    {15, "_Trade_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When you receive a trade proposal")},
};

// The position of an entry is what the record stores as its injury limit, so reordering or
// inserting entries changes the meaning of limits already stored. Picking "Out for at least 1
// week" saves 3.
const char* const kInjuryFilters[8] = {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "No Injury Limit"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 3 days"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 5 days"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 1 week"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 2 weeks"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 3 weeks"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out for at least 1 month"),
                                       QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Out 2 months or more")};
// The stored DTD limit is likewise the position here. Each step adds five percent, so index 3
// reads as a 15% drop.
const char* const kDtdFilters[7] = {
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "No Limit"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Min. 5% performance drop"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Min. 10% performance drop"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Min. 15% performance drop"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Min. 20% performance drop"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Min. 25% performance drop"),
    QT_TRANSLATE_NOOP("ManagerOptionsScreen", "30% or more performance drop")};

// The screen is the label's parent and deletes it. All captions share one object name, so
// findChild can't be used to fetch a particular one.
QLabel* OptionCaption(QWidget* screen, const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, screen);
    label->setObjectName(QStringLiteral("panel_profile_label"));
    label->setGeometry(rect);
    return label;
}

// A check box reads "&" as the mark of its shortcut key.
QString CheckText(const QString& text)
{
    // "A & B" becomes "A && B", which Qt draws as a single ampersand. Left as it was, the sign
    // would vanish and the character after it would turn into a shortcut.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Without a running sim the answer is false, so the commissioner box then stays open.
bool SeveralHumanManagers()
{
    return g_pSim && g_pSim->World().m_bSeveralHumanManagers;
}
} // namespace ManagerOptionsScreenLocal

using namespace ManagerOptionsScreenLocal;

ManagerOptionsScreen::ManagerOptionsScreen(QWidget* parent) : ManagerTabScreen(parent, kScreenType)
{
    BuildLayout();
}

// The history entry carries nothing this page needs: SaveHistoryEntry stores an empty one, and
// coming back shows whoever is the acting manager at that time.
ManagerOptionsScreen::ManagerOptionsScreen(const HistoryEntry&, QWidget* parent)
    : ManagerTabScreen(parent, kScreenType)
{
    BuildLayout();
}

// The child widgets are still alive in this body, since the QWidget base deletes them afterwards;
// that is why the password fields can still be read here. The virtual SaveHistoryEntry resolves to
// this class's own version during destruction.
ManagerOptionsScreen::~ManagerOptionsScreen()
{
    AssignScoutsIfHandedOver();
    HandOverPassword();
    SaveHistoryEntry();
}

void ManagerOptionsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {});
}

void ManagerOptionsScreen::BuildLayout()
{
    m_pManager = ActingManager();
    m_bAssignScoutsOnClose = false;
    // Without a manager the page stays bare and its widget pointers stay null. The methods that
    // can still run then, updateScreen and the closing steps among them, test for this before they
    // touch a widget.
    if (!m_pManager)
    {
        LeagueScreenFrame::SetUpScreen(this, true);
        return;
    }
    ManagerScreenFrame::BuildManagerFrame(this, ManagerScreenFrame::TabOptions);
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();

    m_pHumanButton = new QPushButton(tr("SET TEAM CONTROL TO HUMAN"), this);
    m_pHumanButton->setObjectName(QStringLiteral("action"));
    m_pHumanButton->setGeometry(w - 233, h - 25, 230, 24);
    connect(m_pHumanButton, &QPushButton::clicked, this, &ManagerOptionsScreen::setTeamControlToHuman);
    m_pAssistantButton = new QPushButton(tr("SET TEAM CONTROL TO ASSISTANT"), this);
    m_pAssistantButton->setObjectName(QStringLiteral("action"));
    m_pAssistantButton->setGeometry(w - 508, h - 25, 270, 24);
    connect(m_pAssistantButton, &QPushButton::clicked, this, &ManagerOptionsScreen::setTeamControlToAi);

    // Two columns with a gap of two pixels. With w = 1000 the left one is 494 wide and covers x 2
    // to 495, because QRect::right() is the last pixel inside; the right column then starts at 498
    // and is 500 wide. The same "+ 3" after bottom() leaves two pixels between stacked panels, and
    // the stops panel takes the height left above the bottom 28 pixels.
    const int columnWidth = w / 2 - 6;
    const QRect profile(2, kBodyTop, columnWidth, 232);
    const QRect news(2, profile.bottom() + 3, columnWidth, 172);
    const QRect stops(2, news.bottom() + 3, columnWidth, h - 28 - (news.bottom() + 3));
    const int rightX = profile.right() + 3;
    // One group serves the news boxes and the stop boxes, so their ids must not overlap. Exclusive
    // mode is switched off because a group otherwise allows a single ticked button at a time.
    m_pBoxes = new QButtonGroup(this);
    m_pBoxes->setExclusive(false);
    BuildProfileBox(profile);
    BuildNewsBox(news);
    BuildStopsBox(stops);
    const QRect control(rightX, kBodyTop, w - 2 - rightX, 232);
    BuildTeamControlBox(control);
    BuildSeasonChangeBox(QRect(rightX, control.bottom() + 3, control.width(), 3 * kOptionRow));
    // idClicked answers to clicks and not to setChecked, so the ticks set while building save
    // nothing.
    connect(m_pBoxes, &QButtonGroup::idClicked, this, &ManagerOptionsScreen::changeSubsciptions);

    // A game of several human managers lets a manager leave commissioner mode,
    // never enter it.
    auto* commish = findChild<QCheckBox*>(QStringLiteral("_CommishMode"));
    // The box is greyed in one case: the mode is off and there are several human managers.
    // BuildProfileBox must have run before, as the lookup result is used without a null test.
    commish->setEnabled(m_pManager->m_bCommissionerMode || !SeveralHumanManagers());
    // A head coach runs his bench; the front office's areas are not his.
    if (m_pManager->GetRole() == CPersonnel::RoleHeadCoach)
        for (int row = 2; row < kAreaCount; ++row)
            findChild<QComboBox*>(QLatin1String(kAreaRows[row].name))->setEnabled(false);
    // This has to come last: updateScreen uses the filter and area combos without testing them, so
    // the panels that create them must already exist.
    updateScreen();
}

void ManagerOptionsScreen::BuildProfileBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("PROFILE"));
    const int labelWidth = box.width() / 3;
    const int fieldX = box.x() + labelWidth;
    const int fieldWidth = box.width() - labelWidth;
    int y = box.y() + kOptionRow;
    // Each call places one caption, returns the field beside it and moves y down a row, so the
    // order of the calls is the order on screen. With the panel at y 54, the first row lies at 74
    // and the sixth, the password row, at 174.
    const auto row = [&](const QString& caption) -> QRect
    {
        OptionCaption(this, caption, QRect(box.x(), y, labelWidth, kOptionRow));
        const QRect field(fieldX, y, fieldWidth, kOptionRow);
        y += kOptionRow;
        return field;
    };
    // These labels start empty; updateScreen finds them by object name and fills them, so a name
    // changed here must change there as well. Plain text format shows a name containing markup
    // characters literally.
    const auto value = [this](const char* name, const QRect& field)
    {
        auto* label = new StandartLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(field);
    };
    value("_FirstName", row(tr("First Name")));
    value("_LastName", row(tr("Last Name")));
    value("_NickName", row(tr("Nick Name")));
    value("_DOB", row(tr("Date of Birth")));
    value("_Nationality", row(tr("Nationality")));

    const QRect passwordRow = row(tr("Password"));
    m_pUsePassword = new QCheckBox(tr("Use password for login"), this);
    m_pUsePassword->setObjectName(QStringLiteral("_UsePassword"));
    // The check box takes up to 200 pixels and the warning gets the rest: a field 330 wide leaves
    // it 130. On a field narrower than 200 the lower bound of 0 keeps the warning's width from
    // going negative.
    m_pUsePassword->setGeometry(passwordRow.x(), passwordRow.y(), std::min(200, fieldWidth), kOptionRow);
    m_pUsePassword->setChecked(m_pManager->m_bUsePassword);
    m_pPasswordWarning = new QLabel(this);
    m_pPasswordWarning->setObjectName(QStringLiteral("_PasswordWarning"));
    m_pPasswordWarning->setTextFormat(Qt::PlainText);
    m_pPasswordWarning->setGeometry(passwordRow.x() + 200, passwordRow.y(), std::max(0, fieldWidth - 200),
                                    kOptionRow);
    m_pPasswordWarning->hide();
    // Both fields recheck the warning with every change of text. Nothing is saved from here; the
    // typed text stays in the fields until HandOverPassword collects it.
    const auto passwordField = [this](const char* name, const QRect& field)
    {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setEchoMode(QLineEdit::Password);
        edit->setGeometry(field.adjusted(0, 0, -1, -1));
        connect(edit, &QLineEdit::textChanged, this, &ManagerOptionsScreen::ShowPasswordWarning);
        return edit;
    };
    m_pPasswordOne = passwordField("_PasswordOne", row(tr("Enter Password")));
    m_pPasswordTwo = passwordField("_PasswordTwo", row(tr("Confirm Password")));
    connect(m_pUsePassword, &QCheckBox::toggled, this, &ManagerOptionsScreen::ShowPasswordWarning);

    value("_Team", row(tr("Current Team")));
    const QRect modeRow = row(tr("Play Mode"));
    auto* commish = new QCheckBox(tr("Commissioner Mode"), this);
    commish->setObjectName(QStringLiteral("_CommishMode"));
    commish->setGeometry(modeRow);
    // Set before the connect below, because stateChanged also fires on a change made by code and
    // would write the record while the page is being built.
    commish->setChecked(m_pManager->m_bCommissionerMode);
    connect(commish, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeCommishState);
}

void ManagerOptionsScreen::BuildNewsBox(const QRect& box)
{
    using namespace NewsSubscriptionBoxes;
    LeagueScreenFrame::BuildPanel(this, box, tr("NEWS SUBSCRIPTION SETTINGS"));
    const int labelWidth = box.width() / 3;
    const int fieldWidth = box.width() - labelWidth;
    OptionCaption(this, tr("Subscribe to:"), QRect(box.x(), box.y() + kOptionRow, labelWidth, kOptionRow));
    m_pSubscriptionBox = new QComboBox(this);
    m_pSubscriptionBox->setObjectName(QStringLiteral("_News_Subscription"));
    m_pSubscriptionBox->setGeometry(box.x() + labelWidth, box.y() + kOptionRow, fieldWidth - 1,
                                    kOptionRow - 1);
    // The position of an item is the news level that gets stored, so kLevels must keep its order.
    for (const char* level : kLevels)
        m_pSubscriptionBox->addItem(QCoreApplication::translate("ManagerNewsScreen", level));
    m_pSubscriptionBox->view()->setMinimumHeight(75);
    const int level = m_pManager->m_iNewsLevel;
    // A stored level outside 0 to 5 is shown as the first item and the record is left as it is.
    // Filling and positioning come before the connect because currentIndexChanged also reports
    // changes made by code.
    m_pSubscriptionBox->setCurrentIndex(level >= 0 && level < 6 ? level : 0);
    connect(m_pSubscriptionBox, &QComboBox::currentIndexChanged, this,
            &ManagerOptionsScreen::changeNewsSubsription);
    OptionCaption(this, tr("Subscriptions include:"),
                  QRect(box.x(), box.y() + 2 * kOptionRow, box.width(), kOptionRow));
    for (const Box& entry : kBoxes)
    {
        auto* check =
            new QCheckBox(CheckText(QCoreApplication::translate("ManagerNewsScreen", entry.text)), this);
        check->setObjectName(QLatin1String(entry.name));
        // Odd ids go left and even ids right, two to a row. Ids 1 and 2 share row 0, while id 5
        // gives (5 - 1) / 2 = 2 and lands on the left, 100 pixels below the panel's top. The 3
        // skips the title, the level combo and the caption.
        const int rowIndex = (entry.id - 1) / 2;
        const bool left = entry.id % 2 == 1;
        check->setGeometry(left ? box.x() : box.x() + labelWidth, box.y() + (3 + rowIndex) * kOptionRow,
                           left ? labelWidth : fieldWidth, kOptionRow);
        check->setChecked(NewsSubscriptionBoxes::IsOn(*m_pManager, entry.id));
        // At level 0 the shortlist box alone stays usable. changeNewsSubsription repeats this rule
        // when the level changes, so the two places must agree.
        check->setEnabled(entry.id == kShortlistBox || m_pManager->m_iNewsLevel != 0);
        m_pBoxes->addButton(check, entry.id);
    }
}

void ManagerOptionsScreen::BuildStopsBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("EXIT AUTO-PLAY..."));
    const int labelWidth = box.width() / 3 + 100;
    const int fieldWidth = box.width() - labelWidth;
    for (int i = 0; i < 5; ++i)
    {
        const StopBox& entry = kStopBoxes[i];
        auto* check = new QCheckBox(tr(entry.text), this);
        check->setObjectName(QLatin1String(entry.name));
        const int y = box.y() + (i + 1) * kOptionRow;
        // The check box spans the full panel width. In the first two rows the filter covers its
        // right part and receives the clicks there, since a sibling created later lies on top.
        check->setGeometry(box.x(), y, box.width(), kOptionRow);
        check->setChecked(ManagerSettings::OptionsOf(*m_pManager).stops[i]);
        m_pBoxes->addButton(check, entry.id);
        if (i < 2)
        {
            auto* filter = new QComboBox(this);
            filter->setGeometry(box.x() + labelWidth, y, fieldWidth - 1, kOptionRow - 1);
            filter->view()->setMinimumHeight(75);
            if (i == 0)
            {
                for (const char* item : kInjuryFilters)
                    filter->addItem(tr(item));
                m_pInjuryFilterBox = filter;
                // activated reports a choice by the user and not setCurrentIndex. updateScreen can
                // therefore position the combo without causing a save; with currentIndexChanged
                // each refresh could write back.
                connect(filter, &QComboBox::activated, this, &ManagerOptionsScreen::changeInjuryFilter);
            }
            else
            {
                for (const char* item : kDtdFilters)
                    filter->addItem(tr(item));
                m_pDtdFilterBox = filter;
                connect(filter, &QComboBox::activated, this, &ManagerOptionsScreen::changeDtdFilter);
            }
        }
    }
}

void ManagerOptionsScreen::BuildTeamControlBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("TEAM CONTROL SETTINGS"));
    constexpr int kLabelWidth = 300;
    using Slot = void (ManagerOptionsScreen::*)(int);
    // Ordered by area number and not by form row, hence the lookup by entry.area below. Tactics,
    // for instance, is the second row on the form but the fifth slot here. A slot in the wrong
    // place would write another area than the one its caption names.
    const Slot areaSlots[kAreaCount] = {
        &ManagerOptionsScreen::changeLineupSetting,      &ManagerOptionsScreen::changeRosterMovesSetting,
        &ManagerOptionsScreen::changeTransactionSetting, &ManagerOptionsScreen::changeTradeSetting,
        &ManagerOptionsScreen::changeTacticsSetting,     &ManagerOptionsScreen::changeDraftSetting,
        &ManagerOptionsScreen::changeScoutingSetting,    &ManagerOptionsScreen::changeTrainingSetting};
    for (int row = 0; row < kAreaCount; ++row)
    {
        const AreaRow& entry = kAreaRows[row];
        const int y = box.y() + (row + 1) * kOptionRow;
        OptionCaption(this, tr(entry.text), QRect(box.x(), y, kLabelWidth, kOptionRow));
        auto* combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(entry.name));
        combo->setGeometry(box.x() + kLabelWidth, y, box.width() - kLabelWidth - 1, kOptionRow - 1);
        // The item positions carry meaning: 0 is the manager himself, 1 the assistant. WriteArea
        // and updateScreen both count on this order.
        combo->addItem(m_pManager->GetFullName());
        combo->addItem(tr("Assistant"));
        connect(combo, &QComboBox::activated, this, areaSlots[entry.area]);
        // Stored by area number, so AreaBox and updateScreen can go by area without knowing the
        // form's order.
        m_apAreaBoxes[entry.area] = combo;
    }
}

// What the new season leaves of the manager's own lists: without these the
// season change empties his club's part of the trade list and the computer
// rebuilds his protected list.
void ManagerOptionsScreen::BuildSeasonChangeBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("AT THE NEW SEASON"));
    // Each row ties a box to its starting tick and to the slot that saves it, so a further setting
    // needs one more row here and a taller panel: BuildLayout gives it three rows, the title and
    // these two.
    const struct
    {
        const char* name;
        QString text;
        bool checked;
        void (ManagerOptionsScreen::*slot)(int);
    } boxes[] = {
        {"_KeepTradingBlock", tr("Keep my players on the Trade List"), m_pManager->m_bKeepTradingBlock,
         &ManagerOptionsScreen::changeKeepTradingBlock},
        {"_KeepProtectedList", tr("Keep my Protected List as I set it"), m_pManager->m_bKeepProtectedList,
         &ManagerOptionsScreen::changeKeepProtectedList},
    };
    int y = box.y() + kOptionRow;
    for (const auto& entry : boxes)
    {
        auto* check = new QCheckBox(entry.text, this);
        check->setObjectName(QLatin1String(entry.name));
        check->setGeometry(box.x() + 4, y, box.width() - 8, kOptionRow);
        // The tick is set ahead of the connect, as stateChanged would otherwise call the slot and
        // save during building.
        check->setChecked(entry.checked);
        connect(check, &QCheckBox::stateChanged, this, entry.slot);
        y += kOptionRow;
    }
}

// Shows the record's current values again and can be called repeatedly. The check boxes and the
// news level are not read back here; they keep what the build or the user gave them. The filter
// and area combos may be moved freely because their slots listen to activated.
void ManagerOptionsScreen::updateScreen()
{
    if (!m_pManager)
        return;
    const auto show = [this](const char* name, const QString& text)
    {
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    show("_FirstName", m_pManager->GetFirstName());
    show("_LastName", m_pManager->GetLastName());
    show("_NickName", m_pManager->GetNickName());
    show("_DOB", HelperOrDefault().GetBirthDateText(*m_pManager) + QStringLiteral(" (") +
                     m_pManager->GetAgeText() + QStringLiteral(")"));
    // The id for "no nation" is sorted out before the lookup, and a lookup that finds nothing
    // gives the same dash.
    const CNation* nation = m_pManager->m_iNationId == CPerson::kNoNation
                                ? nullptr
                                : DATABASE::GetNation(m_pManager->m_iNationId);
    show("_Nationality", nation ? nation->ShownName() : QStringLiteral("-"));
    // A negative team id means no club. That case and an unknown id both read "Unemployed".
    const CTeam* club = m_pManager->m_iTeamId < 0 ? nullptr : DATABASE::GetTeam(m_pManager->m_iTeamId);
    show("_Team", club ? club->GetFullName(-1) : tr("Unemployed"));

    m_pInjuryFilterBox->setCurrentIndex(m_pManager->m_iInjuryBreakLimit);
    // A filter can be used just while its stop box is on. changeSubsciptions calls updateScreen
    // after saving so that this follows the click.
    m_pInjuryFilterBox->setEnabled(m_pManager->m_bBreakInjury);
    m_pDtdFilterBox->setCurrentIndex(m_pManager->m_iDtdBreakLimit);
    m_pDtdFilterBox->setEnabled(m_pManager->m_bBreakDtdInjury);

    if (CPersonnel* manager = ActingManager())
        for (int area = 0; area < kAreaCount; ++area)
            m_apAreaBoxes[area]->setCurrentIndex(ManagerSettings::RunsArea(*manager, area) ? 0 : 1);
    ShowPasswordWarning();
}

// The loop in updateScreen hands each number below this class's count to ManagerSettings, so the
// build stops if the two counts drift apart.
static_assert(ManagerOptionsScreen::kAreaCount == ManagerSettings::kAreaCount);

namespace ManagerOptionsScreenLocal
{
// One area's combo: the assistant's item hands the area over, any other takes
// it back. Returns the manager when the area was set.
CPersonnel* WriteArea(int area, int index)
{
    CPersonnel* manager = ActingManager();
    // Index 1 passes false and gives the area away; index 0 passes true. The result is null when
    // there is no acting manager or SetArea reports false, so a caller can tell whether anything
    // was written.
    return manager && ManagerSettings::SetArea(*manager, area, index != 1) ? manager : nullptr;
}
} // namespace ManagerOptionsScreenLocal

void ManagerOptionsScreen::changeLineupSetting(int index)
{
    WriteArea(CTeam::AiLineups, index);
}

void ManagerOptionsScreen::changeTacticsSetting(int index)
{
    WriteArea(CTeam::AiTactics, index);
}

void ManagerOptionsScreen::changeRosterMovesSetting(int index)
{
    WriteArea(CTeam::AiRosterMoves, index);
}

void ManagerOptionsScreen::changeTransactionSetting(int index)
{
    WriteArea(CTeam::AiTransactions, index);
}

void ManagerOptionsScreen::changeTradeSetting(int index)
{
    WriteArea(CTeam::AiTrades, index);
}

void ManagerOptionsScreen::changeDraftSetting(int index)
{
    WriteArea(CTeam::AiDraft, index);
}

void ManagerOptionsScreen::changeScoutingSetting(int index)
{
    // The flag follows the record after a successful write, so the last choice counts: handing
    // scouting over and taking it back before leaving clears it again. When nothing was written,
    // the flag keeps its value.
    if (CPersonnel* manager = WriteArea(CTeam::AiScouting, index))
        m_bAssignScoutsOnClose = !manager->m_bOwnScouting;
}

void ManagerOptionsScreen::changeTrainingSetting(int index)
{
    WriteArea(CTeam::AiTraining, index);
}

void ManagerOptionsScreen::setTeamControlToHuman()
{
    setTeamControl(true);
}

void ManagerOptionsScreen::setTeamControlToAi()
{
    setTeamControl(false);
}

void ManagerOptionsScreen::setTeamControl(bool human)
{
    CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    // All areas change in one call, scouting included, so the closing flag has to be worked out
    // again here just as in changeScoutingSetting. The combos were not touched by the user and
    // need updateScreen to show the result.
    ManagerSettings::SetAllAreas(*manager, human);
    m_bAssignScoutsOnClose = !manager->m_bOwnScouting;
    updateScreen();
}

void ManagerOptionsScreen::changeNewsSubsription(int level)
{
    // A combo without a selection reports -1, which is no level to store.
    if (level < 0)
        return;
    Save([level](ManagerSettings::Options& o) { o.newsLevel = level; });
    // Level 0 greys the news boxes and any other level opens them; their ticks stay as they are.
    // The shortlist box is left out because it works at each level.
    for (const NewsSubscriptionBoxes::Box& entry : NewsSubscriptionBoxes::kBoxes)
        if (entry.id != NewsSubscriptionBoxes::kShortlistBox)
            m_pBoxes->button(entry.id)->setEnabled(level != 0);
}

void ManagerOptionsScreen::changeSubsciptions(int id)
{
    QAbstractButton* check = m_pBoxes ? m_pBoxes->button(id) : nullptr;
    if (!check)
        return;
    // The button has already switched when idClicked arrives, so this is the new state.
    const bool on = check->isChecked();
    Save(
        [id, on](ManagerSettings::Options& o)
        {
            // News ids are offered to Turn first, and the stops are tried when it returns false.
            // Id 13 gives stop 2; a news id such as 3 gives -8, which the range test keeps away
            // from the array.
            const int stop = id - kStopBoxes[0].id;
            if (!NewsSubscriptionBoxes::Turn(o, id, on) && stop >= 0 && stop < ManagerSettings::kStops)
                o.stops[stop] = on;
        });
    // A stop box enables or greys its filter at once.
    updateScreen();
}

void ManagerOptionsScreen::changeInjuryFilter(int index)
{
    // A negative index means no selection and is not saved; any other index is the limit itself,
    // as listed in kInjuryFilters.
    if (index >= 0)
        Save([index](ManagerSettings::Options& o) { o.injuryBreakLimit = index; });
}

void ManagerOptionsScreen::changeDtdFilter(int index)
{
    if (index >= 0)
        Save([index](ManagerSettings::Options& o) { o.dtdBreakLimit = index; });
}

void ManagerOptionsScreen::changeCommishState(int state)
{
    // The slot receives a Qt::CheckState number and not a bool, so anything but Unchecked counts
    // as on.
    Save([state](ManagerSettings::Options& o) { o.commissionerMode = state != Qt::Unchecked; });
}

void ManagerOptionsScreen::changeKeepTradingBlock(int state)
{
    Save([state](ManagerSettings::Options& o) { o.keepTradingBlock = state != Qt::Unchecked; });
}

void ManagerOptionsScreen::changeKeepProtectedList(int state)
{
    Save([state](ManagerSettings::Options& o) { o.keepProtectedList = state != Qt::Unchecked; });
}

// Runs on each edit of the two fields, on the tick box and from updateScreen. The text comes from
// ManagerSettings, and an empty one hides the label.
void ManagerOptionsScreen::ShowPasswordWarning()
{
    if (!m_pPasswordWarning || !m_pManager)
        return;
    const QString warning = ManagerSettings::PasswordWarning(*m_pManager, PasswordTyped());
    m_pPasswordWarning->setText(warning);
    m_pPasswordWarning->setVisible(!warning.isEmpty());
}

// Waiting for the page to close means that switching scouting back and forth assigns no scouts in
// between. The flag is cleared at the end, even without an acting manager, so a second call does
// nothing.
void ManagerOptionsScreen::AssignScoutsIfHandedOver()
{
    if (!m_bAssignScoutsOnClose)
        return;
    if (CPersonnel* manager = ActingManager())
        ManagerSettings::AssignScouts(*manager);
    m_bAssignScoutsOnClose = false;
}

void ManagerOptionsScreen::HandOverPassword()
{
    // A null tick box means the page was built without a manager, so there is no form to read.
    if (!ActingManager() || !m_pUsePassword)
        return;
    const ManagerSettings::PasswordForm form = PasswordTyped();
    // Capturing the form by reference works because Save runs the edit before it returns and keeps
    // no hold on it.
    Save([&form](ManagerSettings::Options& o) { o.password = form; });
    // The typed text leaves no copy in the form.
    m_pPasswordOne->clear();
    // Clearing a field that holds text fires textChanged and so runs ShowPasswordWarning again,
    // which needs the label and both fields alive. The form sent to Save was read before this.
    m_pPasswordTwo->clear();
}

// Options are read afresh for each edit, so an edit starts from what earlier ones stored and
// changes just the fields it names. Without an acting manager the edit isn't run at all.
void ManagerOptionsScreen::Save(const std::function<void(ManagerSettings::Options&)>& edit)
{
    CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    ManagerSettings::Options options = ManagerSettings::OptionsOf(*manager);
    edit(options);
    ManagerSettings::Apply(*manager, options);
}

ManagerSettings::PasswordForm ManagerOptionsScreen::PasswordTyped() const
{
    ManagerSettings::PasswordForm form;
    // Missing widgets count as "no password" with two empty texts, so the form can also be asked
    // for while the page is still being built.
    form.use = m_pUsePassword && m_pUsePassword->isChecked();
    form.typed = m_pPasswordOne ? m_pPasswordOne->text() : QString();
    form.again = m_pPasswordTwo ? m_pPasswordTwo->text() : QString();
    return form;
}
