/*
 * Builds the page of game options from a table and writes an option back as soon as its widget
 * changes. Rows() describes each option, kPanels cuts that list into titled boxes, and BuildLayout
 * makes one widget per row, filled through the row's read function. The row's name ties everything
 * together: it is the widget's object name, the key to its slot in kSlots and the argument its
 * slot hands to WriteOption, which finds the widget again and passes its value to the row's write
 * function. A new option therefore needs a row, a place in a panel, a kSlots entry and a slot,
 * with the same name throughout.
 */
#include "ui/screens/league/SettingsScreen.h"

#include "ui/screens/ScreenHistory.h"
#include "core/league/CHallOfFame.h"
#include "core/sim/CSim.h"
#include "core/sim/GameOptions.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <cmath>
#include <functional>

namespace SettingsScreenLocal
{
// The kind decides which class BuildLayout creates and which class WriteOption searches for, so
// both switches must treat a kind alike. A new kind needs a case in each.
enum class Widget
{
    Combo,
    Spin,
    Fraction,
    Check
};

// One option of the page: its widget and how the option is read and written.
// The value travels as a double: a combo's index, a box's number, 0 or 1.
struct OptionRow
{
    // The untranslated source text, marked for translation in the table and passed through tr()
    // when the page is built.
    const char* text;
    Widget widget;
    // Must be unique among the rows, because WriteOption stops at the first match.
    const char* name;
    // The limits reach the spin and fraction boxes only; for combos and check boxes they have no
    // effect.
    double minimum;
    double maximum;
    // Step and decimals are applied to fraction boxes only; a plain spin box keeps Qt's step of 1.
    double step;
    int decimals;
    // The entries of a combo, untranslated. Their order is part of the stored data, since the
    // value written is the index: moving an entry changes the meaning of values already saved.
    std::vector<const char*> entries;
    std::function<double()> read;
    std::function<void(double)> write;
};

// Asked anew at each read and write instead of being kept, so the table of rows, which is built
// only once, never holds a pointer to an earlier world. Gives null while there is no simulation.
CWorld* World()
{
    return g_pSim ? &g_pSim->World() : nullptr;
}

CHallOfFame* Hall()
{
    return g_pHallOfFame;
}

// An option of the game, read and saved through the game's options; without
// its record it reads 0 and takes nothing.
std::pair<std::function<double()>, std::function<void(double)>> Option(GameOptions::Option option)
{
    // Both functions capture the option alone. World() and Hall() run when a function is called,
    // not when the row is made.
    return {[option] { return GameOptions::Value(World(), Hall(), option); },
            [option](double value) { GameOptions::Set(World(), Hall(), option, value); }};
}

// Fills in the usual step of 1 and the decimals, two for a fraction and none otherwise. Rows that
// need something finer change the returned row before adding it to the list.
OptionRow Row(const char* text, Widget widget, const char* name, double minimum, double maximum,
              std::pair<std::function<double()>, std::function<void(double)>> option,
              std::vector<const char*> entries = {})
{
    const bool fraction = widget == Widget::Fraction;
    return {text,
            widget,
            name,
            minimum,
            maximum,
            1.0,
            fraction ? 2 : 0,
            std::move(entries),
            std::move(option.first),
            std::move(option.second)};
}

// The thresholds start at 1: a minimum above a stored threshold would store
// the minimum at the first touch of the box.
constexpr double kThresholdMin = 1;
// A stored threshold above this shows as 5000, because the box cuts a value to its range. The
// stored number itself stays until the user changes the box.
constexpr double kThresholdMax = 5000;

// The list is made on the first call and shared from then on. The order of the rows matters:
// kPanels refers to them by position, with 0 to 14 for the hall of fame, 15 to 17 for injuries, 18
// to 21 for development, 22 for the auto-save and 23 for blind mode.
const std::vector<OptionRow>& Rows()
{
    static const std::vector<OptionRow> rows = []
    {
        std::vector<OptionRow> r;
        // The two zeros are the unused limits of a combo. Disabled is stored as 0, Automatic as 1
        // and Committee as 2.
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Induction Type"), Widget::Combo,
                        "HofInductionType", 0, 0, Option(GameOptions::Option::HofInductionType),
                        {QT_TRANSLATE_NOOP("SettingsScreen", "Disabled"),
                         QT_TRANSLATE_NOOP("SettingsScreen", "Automatic"),
                         QT_TRANSLATE_NOOP("SettingsScreen", "Committee")}));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Min. Years Retired"), Widget::Spin,
                        "HofYearsRetired", 1, 10, Option(GameOptions::Option::HofYearsRetired)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Min. Fulfilled Criteria"), Widget::Spin,
                        "HofMinCriteria", 1, 4, Option(GameOptions::Option::HofMinCriteria)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Games"), Widget::Spin,
                        "HofMinGamesGoalies", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofGoalieGames)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Wins"), Widget::Spin,
                        "HofMinWinsGoalies", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofGoalieWins)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Shutouts"), Widget::Spin,
                        "HofMinShutoutsGoalies", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofGoalieShutouts)));
        OptionRow savePct =
            Row(QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Save Pct."), Widget::Fraction,
                "HofMinSvPctGoalies", 0, 1, Option(GameOptions::Option::HofGoalieSavePercentage));
        // The percentage is held as a fraction from 0 to 1, so it needs three decimals: with the
        // usual two, a step from 0.900 to 0.905 could not be kept. Both changes come before
        // push_back, which copies the row.
        savePct.step = 0.005;
        savePct.decimals = 3;
        r.push_back(savePct);
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Games"), Widget::Spin,
                        "HofMinGamesDef", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofDefenceGames)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Points"), Widget::Spin,
                        "HofMinPointsDef", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofDefencePoints)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Goals"), Widget::Spin,
                        "HofMinGoalsDef", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofDefenceGoals)));
        // The plus/minus thresholds share the lower limit of 1 as well, so the box accepts neither
        // zero nor a negative number.
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Plus/Minus"), Widget::Spin,
                        "HofMinPlusMinusDef", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofDefencePlusMinus)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Points"), Widget::Spin,
                        "HofMinPointsOff", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofForwardPoints)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Goals"), Widget::Spin,
                        "HofMinGoalsOff", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofForwardGoals)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Assists"), Widget::Spin,
                        "HofMinAssistsOff", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofForwardAssists)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Plus/Minus"), Widget::Spin,
                        "HofMinPlusMinusOff", kThresholdMin, kThresholdMax,
                        Option(GameOptions::Option::HofForwardPlusMinus)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Enable Injuries"), Widget::Check,
                        "_EnableInjury", 0, 1, Option(GameOptions::Option::InjuriesEnabled)));
        OptionRow injuries = Row(QT_TRANSLATE_NOOP("SettingsScreen", "Injury Frequency"), Widget::Fraction,
                                 "injury_box", 0, 3, Option(GameOptions::Option::InjuryFrequency));
        // Row's step of 1 would cross the whole range of 0 to 3 in three clicks; 0.01 matches the
        // two decimals shown.
        injuries.step = 0.01;
        r.push_back(injuries);
        OptionRow training =
            Row(QT_TRANSLATE_NOOP("SettingsScreen", "Injury Frequency Training"), Widget::Fraction,
                "injury_box_training", 0, 3, Option(GameOptions::Option::TrainingInjuryFrequency));
        training.step = 0.01;
        r.push_back(training);
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Enable Development"), Widget::Check,
                        "_EnableDevelopment", 0, 1, Option(GameOptions::Option::DevelopmentEnabled)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Player Peak Age"), Widget::Spin, "PlayerPeakAge",
                        10, 99, Option(GameOptions::Option::PlayerPeakAge)));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Physical Peak Age"), Widget::Spin,
                        "PhysicalPeakAge", 10, 99, Option(GameOptions::Option::PhysicalPeakAge)));
        // Written out in the order of OptionRow's members, with the values Row would fill in for a
        // combo. Option is called twice because each call supplies one half of the pair, and both
        // halves address the same option. A stored 2 shows as Normal.
        r.push_back(
            {QT_TRANSLATE_NOOP("SettingsScreen", "Aging Speed"),
             Widget::Combo,
             "AgingSpeed",
             0,
             0,
             1,
             0,
             {QT_TRANSLATE_NOOP("SettingsScreen", "Very Slow"), QT_TRANSLATE_NOOP("SettingsScreen", "Slow"),
              QT_TRANSLATE_NOOP("SettingsScreen", "Normal"), QT_TRANSLATE_NOOP("SettingsScreen", "Fast"),
              QT_TRANSLATE_NOOP("SettingsScreen", "Very Fast")},
             Option(GameOptions::Option::AgingSpeed).first,
             Option(GameOptions::Option::AgingSpeed).second});
        // Disabled is the last entry here, stored as 4, unlike the induction type, where it is 0.
        // An option that reads 0 for want of its record shows as Daily.
        r.push_back(Row(
            QT_TRANSLATE_NOOP("SettingsScreen", "Auto-Save Frequency"), Widget::Combo, "AutosaveFreq", 0, 0,
            Option(GameOptions::Option::Autosave),
            {QT_TRANSLATE_NOOP("SettingsScreen", "Daily"), QT_TRANSLATE_NOOP("SettingsScreen", "Weekly"),
             QT_TRANSLATE_NOOP("SettingsScreen", "Monthly"), QT_TRANSLATE_NOOP("SettingsScreen", "Yearly"),
             QT_TRANSLATE_NOOP("SettingsScreen", "Disabled")}));
        r.push_back(Row(QT_TRANSLATE_NOOP("SettingsScreen", "Enable Blind Mode"), Widget::Check, "_BlindMode",
                        0, 1, Option(GameOptions::Option::BlindMode)));
        return r;
    }();
    return rows;
}

// The slot of each widget, by the widget's object name.
const std::pair<const char*, const char*> kSlots[] = {
    {"HofInductionType", SLOT(changeHofInductionType())},
    {"HofYearsRetired", SLOT(changeHofYearsRetired())},
    {"HofMinCriteria", SLOT(changeHofMinCriteria())},
    {"HofMinGamesGoalies", SLOT(changeHofMinGamesGoalies())},
    {"HofMinWinsGoalies", SLOT(changeHofMinWinsGoalies())},
    {"HofMinShutoutsGoalies", SLOT(changeHofMinShutoutsGoalies())},
    {"HofMinSvPctGoalies", SLOT(changeHofMinSvPctGoalies())},
    {"HofMinGamesDef", SLOT(changeHofMinGamesDef())},
    {"HofMinPointsDef", SLOT(changeHofMinPointsDef())},
    {"HofMinGoalsDef", SLOT(changeHofMinGoalsDef())},
    {"HofMinPlusMinusDef", SLOT(changeHofMinPlusMinusDef())},
    {"HofMinPointsOff", SLOT(changeHofMinPointsOff())},
    {"HofMinGoalsOff", SLOT(changeHofMinGoalsOff())},
    {"HofMinAssistsOff", SLOT(changeHofMinAssistsOff())},
    {"HofMinPlusMinusOff", SLOT(changeHofMinPlusMinusOff())},
    {"_EnableInjury", SLOT(changeEnableInjuries())},
    {"injury_box", SLOT(changeInjuryFreq())},
    {"injury_box_training", SLOT(changeInjuryFreqTraining())},
    {"_EnableDevelopment", SLOT(changeEnableDevelopment())},
    {"PlayerPeakAge", SLOT(changePlayerPeakAge())},
    {"PhysicalPeakAge", SLOT(changePhysicalPeakAge())},
    {"AgingSpeed", SLOT(changeAgingSpeed())},
    {"AutosaveFreq", SLOT(changeAutosaveFrequency())},
    {"_BlindMode", SLOT(changeBlindMode())},
};

// Compares the characters, not the pointers, since the names in the two tables are separate
// literals. A name without an entry gives null, and connect() then makes no connection: the widget
// would appear, but its changes would reach no option. SLOT() names are resolved at run time, so a
// misspelt one is not caught when compiling either.
const char* SlotOf(const char* name)
{
    for (const auto& slot : kSlots)
        if (qstrcmp(slot.first, name) == 0)
            return slot.second;
    return nullptr;
}

// A titled box on the page and the run of rows it holds.
struct Panel
{
    const char* title;
    // Position in Rows() of the panel's first option; firstRow + rows must not pass the end of the
    // list, as BuildLayout indexes it unchecked.
    int firstRow;
    int rows;
    bool right;
    int y;
    // Equals 20 for the title, 20 for each row and 12 to spare: 15 rows give 20 + 300 + 12 = 332.
    // Change it together with the number of rows.
    int height;
};
// A row inserted in Rows() shifts firstRow of the panels after it. In the right column each panel
// starts 2 below the one above, as in 55 + 92 + 2 = 149, so a taller panel also moves those
// beneath it.
const Panel kPanels[5] = {
    {QT_TRANSLATE_NOOP("SettingsScreen", "HALL OF FAME"), 0, 15, false, 55, 332},
    {QT_TRANSLATE_NOOP("SettingsScreen", "INJURY OPTIONS"), 15, 3, true, 55, 92},
    {QT_TRANSLATE_NOOP("SettingsScreen", "DEVELOPMENT OPTIONS"), 18, 4, true, 149, 112},
    {QT_TRANSLATE_NOOP("SettingsScreen", "AUTO-SAVE OPTIONS"), 22, 1, true, 263, 52},
    {QT_TRANSLATE_NOOP("SettingsScreen", "BLIND MODE"), 23, 1, true, 317, 52},
};
} // namespace SettingsScreenLocal

SettingsScreen::SettingsScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    using namespace SettingsScreenLocal;
    BuildLayout();
}

// The entry is not read: the page has no state of its own, and a page reached through the history
// is built like a new one.
SettingsScreen::SettingsScreen(const HistoryEntry&, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    using namespace SettingsScreenLocal;
    BuildLayout();
}

SettingsScreen::~SettingsScreen()
{
    using namespace SettingsScreenLocal;
    SaveHistoryEntry();
}

void SettingsScreen::SaveHistoryEntry()
{
    using namespace SettingsScreenLocal;
    // The screen type alone is enough to bring the page back, hence the empty list of values.
    PushHistoryEntry(kScreenType, {});
}

// Runs once for each page. Widgets are children of the page itself, which lets WriteOption find
// them by name and lets Qt delete them with the page.
void SettingsScreen::BuildLayout()
{
    using namespace SettingsScreenLocal;
    using namespace LeagueScreenFrame;
    SetUpScreen(this, false);
    BuildSetupTabRow(this, SetupGameSettings);
    BuildBottomBar(this);

    // Width of a panel in either column. At a screen width of 1920 it is 768 - 4 = 764: the left
    // column runs from 2 to 766, the right one starts at 768.
    const int p = static_cast<int>(ScreenWidth() / 2.5 - 4);
    const std::vector<OptionRow>& rows = Rows();
    for (const Panel& panel : kPanels)
    {
        const int x = panel.right ? p + 4 : 2;
        BuildPanel(this, QRect(x, panel.y, p, panel.height), tr(panel.title));
        // The first row starts below the panel's title, and rows follow at a pitch of 20.
        int y = panel.y + 20;
        for (int i = panel.firstRow; i < panel.firstRow + panel.rows; ++i, y += 20)
        {
            const OptionRow& row = rows[i];
            QWidget* widget = nullptr;
            // A check box carries its text itself; the other kinds get a label 200 wide with the
            // widget to its right.
            if (row.widget != Widget::Check)
            {
                auto* text = new StandartLabel(this);
                text->setObjectName(QStringLiteral("panel_profile_label"));
                text->setText(tr(row.text));
                text->setGeometry(x, y, 200, 20);
            }
            // Each widget gets its value before it is connected, so building
            // the page writes no option.
            switch (row.widget)
            {
            case Widget::Combo:
            {
                auto* box = new QComboBox(this);
                box->setObjectName(QLatin1String(row.name));
                box->setGeometry(x + 200, y, p - 200, 20);
                for (const char* entry : row.entries)
                    box->addItem(tr(entry));
                // Gives the drop-down list a minimum height, apart from the 20 of the closed box.
                box->view()->setMinimumHeight(75);
                // The entries must be in place by now, since an index beyond them would leave the
                // box with nothing selected.
                box->setCurrentIndex(static_cast<int>(row.read()));
                connect(box, SIGNAL(currentIndexChanged(int)), this, SlotOf(row.name));
                widget = box;
                break;
            }
            case Widget::Spin:
            {
                auto* box = new QSpinBox(this);
                box->setObjectName(QLatin1String(row.name));
                box->setGeometry(x + 200, y, p - 200, 20);
                // The range comes before the value. A new QSpinBox ends at 99, so a threshold of
                // 500 set first would be cut to 99.
                box->setRange(static_cast<int>(row.minimum), static_cast<int>(row.maximum));
                box->setValue(static_cast<int>(row.read()));
                // With Qt's default keyboard tracking this fires while typing: 150 typed into a
                // cleared box writes 1, then 15, then 150.
                connect(box, SIGNAL(valueChanged(int)), this, SlotOf(row.name));
                widget = box;
                break;
            }
            case Widget::Fraction:
            {
                auto* box = new QDoubleSpinBox(this);
                box->setObjectName(QLatin1String(row.name));
                box->setGeometry(x + 200, y, p - 200, 20);
                box->setRange(row.minimum, row.maximum);
                // The decimals too must be set before the value, as the box rounds what it is
                // given. With the default of two, 0.905 would lose its last digit.
                box->setDecimals(row.decimals);
                box->setSingleStep(row.step);
                box->setValue(row.read());
                connect(box, SIGNAL(valueChanged(double)), this, SlotOf(row.name));
                widget = box;
                break;
            }
            case Widget::Check:
            {
                auto* box = new QCheckBox(tr(row.text), this);
                box->setObjectName(QLatin1String(row.name));
                box->setGeometry(x, y, p - 200, 20);
                // Any value other than 0 counts as checked; WriteOption stores 1 or 0.
                box->setChecked(row.read() != 0);
                connect(box, SIGNAL(stateChanged(int)), this, SlotOf(row.name));
                widget = box;
                break;
            }
            }
            // The peak ages show the world's values; they are not the user's to change.
            if (qstrcmp(row.name, "PlayerPeakAge") == 0 || qstrcmp(row.name, "PhysicalPeakAge") == 0)
                widget->setEnabled(false);
        }
    }
    updateScreen();
}

// The way back from widget to option. The slots receive no value, so the current one is read from
// the widget, found by its class and object name together. An unknown name or a widget not found
// writes nothing.
void SettingsScreen::WriteOption(const char* name)
{
    using namespace SettingsScreenLocal;
    for (const OptionRow& row : Rows())
    {
        if (qstrcmp(row.name, name) != 0)
            continue;
        const QString objectName = QLatin1String(name);
        switch (row.widget)
        {
        case Widget::Combo:
            // Stores the position of the chosen entry, so the translated text plays no part.
            if (const auto* box = findChild<QComboBox*>(objectName))
                row.write(box->currentIndex());
            break;
        case Widget::Spin:
            if (const auto* box = findChild<QSpinBox*>(objectName))
                row.write(box->value());
            break;
        case Widget::Fraction:
            // The value is already rounded to the box's decimals, so that is the precision the
            // option receives.
            if (const auto* box = findChild<QDoubleSpinBox*>(objectName))
                row.write(box->value());
            break;
        case Widget::Check:
            if (const auto* box = findChild<QCheckBox*>(objectName))
                row.write(box->isChecked() ? 1 : 0);
            break;
        }
        return;
    }
}

void SettingsScreen::updateScreen()
{
    using namespace SettingsScreenLocal;
    // Nothing but this page changes these options while it is shown.
}

// Like the other change slots, it takes no argument, which lets a signal carrying an int or a
// double connect to it; the value sent along is dropped. Choosing Fast writes 3.
void SettingsScreen::changeAgingSpeed()
{
    using namespace SettingsScreenLocal;
    WriteOption("AgingSpeed");
}

// Its box is disabled, so no input of the user leads here; a change of the box's value by code
// still would.
void SettingsScreen::changePhysicalPeakAge()
{
    using namespace SettingsScreenLocal;
    WriteOption("PhysicalPeakAge");
}

void SettingsScreen::changePlayerPeakAge()
{
    using namespace SettingsScreenLocal;
    WriteOption("PlayerPeakAge");
}

// Writes the index from 0 for Daily to 4 for Disabled, not a number of days.
void SettingsScreen::changeAutosaveFrequency()
{
    using namespace SettingsScreenLocal;
    WriteOption("AutosaveFreq");
}

// The box ranges from 1 to 10, so a wait of 0 years cannot be chosen.
void SettingsScreen::changeHofYearsRetired()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofYearsRetired");
}

void SettingsScreen::changeHofInductionType()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofInductionType");
}

// Limited to 1 to 4 by the box, so at least one criterion is always asked for when set here.
void SettingsScreen::changeHofMinCriteria()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinCriteria");
}

void SettingsScreen::changeHofMinGamesGoalies()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinGamesGoalies");
}

void SettingsScreen::changeHofMinWinsGoalies()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinWinsGoalies");
}

void SettingsScreen::changeHofMinShutoutsGoalies()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinShutoutsGoalies");
}

// Writes the fraction as shown, 0.905 and not 90.5.
void SettingsScreen::changeHofMinSvPctGoalies()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinSvPctGoalies");
}

void SettingsScreen::changeHofMinGamesDef()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinGamesDef");
}

void SettingsScreen::changeHofMinPointsDef()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinPointsDef");
}

void SettingsScreen::changeHofMinGoalsDef()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinGoalsDef");
}

void SettingsScreen::changeHofMinPlusMinusDef()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinPlusMinusDef");
}

void SettingsScreen::changeHofMinPlusMinusOff()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinPlusMinusOff");
}

void SettingsScreen::changeHofMinPointsOff()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinPointsOff");
}

void SettingsScreen::changeHofMinGoalsOff()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinGoalsOff");
}

void SettingsScreen::changeHofMinAssistsOff()
{
    using namespace SettingsScreenLocal;
    WriteOption("HofMinAssistsOff");
}

// The widget's name differs in style from most others; what counts is that it equals the name in
// the row and in kSlots.
void SettingsScreen::changeInjuryFreq()
{
    using namespace SettingsScreenLocal;
    WriteOption("injury_box");
}

void SettingsScreen::changeInjuryFreqTraining()
{
    using namespace SettingsScreenLocal;
    WriteOption("injury_box_training");
}

// The leading underscore belongs to the name. Without it no row would match and the change would
// be lost silently.
void SettingsScreen::changeEnableInjuries()
{
    using namespace SettingsScreenLocal;
    WriteOption("_EnableInjury");
}

void SettingsScreen::changeEnableDevelopment()
{
    using namespace SettingsScreenLocal;
    WriteOption("_EnableDevelopment");
}

void SettingsScreen::changeBlindMode()
{
    using namespace SettingsScreenLocal;
    WriteOption("_BlindMode");
}
