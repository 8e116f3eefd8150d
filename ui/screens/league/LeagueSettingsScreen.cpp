/*
 * Shows a league's ability levels as read-only numbers and lets three averages of its rules be
 * edited and saved. Two tables drive the page: BuildLayout makes a widget for each row under the
 * row's object name, and updateScreen and saveSlot find it again by that name. Both constructors
 * end in updateScreen, which also runs after the league choice changes. Edits stay in the spin
 * boxes until saveSlot hands them to LeagueRules, so a refill before that discards them.
 */
#include "ui/screens/league/LeagueSettingsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"
#include "ui/widgets/StandartLabel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

namespace LeagueSettingsScreenLocal
{
// The value field is the object name of the label showing the number, not the number itself. It
// must be unique on the page, or findChild() would return the wrong label.
struct AbilityRow
{
    const char* label;
    const char* value;
    CLeague::Area area;
    CLeague::Level level;
};
// Each area takes four consecutive rows from minimum to maximum; the layout puts a gap after every
// fourth row and relies on this grouping.
const AbilityRow kAbilities[20] = {
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Minimum"), "MentalMinBox", CLeague::AreaMental,
     CLeague::LevelMinimum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Average"), "MentalAvBox", CLeague::AreaMental,
     CLeague::LevelAverage},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Good"), "MentalGoodBox", CLeague::AreaMental,
     CLeague::LevelGood},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Max"), "MentalMaxBox", CLeague::AreaMental,
     CLeague::LevelMaximum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Minimum"), "PhysicalMinBox", CLeague::AreaPhysical,
     CLeague::LevelMinimum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Average"), "PhysicalAvBox", CLeague::AreaPhysical,
     CLeague::LevelAverage},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Good"), "PhysicalGoodBox", CLeague::AreaPhysical,
     CLeague::LevelGood},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Max"), "PhysicalMaxBox", CLeague::AreaPhysical,
     CLeague::LevelMaximum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Minimum"), "OffenseMinBox", CLeague::AreaOffence,
     CLeague::LevelMinimum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Average"), "OffenseAvBox", CLeague::AreaOffence,
     CLeague::LevelAverage},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Good"), "OffenseGoodBox", CLeague::AreaOffence,
     CLeague::LevelGood},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Max"), "OffenseMaxBox", CLeague::AreaOffence,
     CLeague::LevelMaximum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Minimum"), "DefenseMinBox", CLeague::AreaDefence,
     CLeague::LevelMinimum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Average"), "DefenseAvBox", CLeague::AreaDefence,
     CLeague::LevelAverage},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Good"), "DefenseGoodBox", CLeague::AreaDefence,
     CLeague::LevelGood},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Max"), "DefenseMaxBox", CLeague::AreaDefence,
     CLeague::LevelMaximum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Minimum"), "GoalieMinBox", CLeague::AreaGoalie,
     CLeague::LevelMinimum},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Average"), "GoalieAvBox", CLeague::AreaGoalie,
     CLeague::LevelAverage},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Good"), "GoalieGoodBox", CLeague::AreaGoalie,
     CLeague::LevelGood},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Max"), "GoalieMaxBox", CLeague::AreaGoalie,
     CLeague::LevelMaximum},
};

// The limits become the range of the spin box, which keeps typed and loaded values within them.
struct EngineRow
{
    const char* label;
    const char* value;
    double minimum;
    double maximum;
};
// The row order goals, assists, penalties is repeated by position in updateScreen and saveSlot;
// reordering one place alone would swap the averages.
const EngineRow kEngine[3] = {
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goals/Game"), "value_one",
     LeagueSettingsScreen::kGoalsPerGameMin, LeagueSettingsScreen::kGoalsPerGameMax},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Assists/Goal"), "value_two", 0.0,
     LeagueSettingsScreen::kAssistsPerGoalMax},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Penalties/Game"), "value_three", 0.0,
     LeagueRules::kPenaltiesPerGameMax},
};
} // namespace LeagueSettingsScreenLocal

LeagueSettingsScreen::LeagueSettingsScreen(QWidget* parent, LeagueRef league)
    : LeagueSetupScreen(parent, kScreenType, league)
{
    BuildLayout();
}

// Value 0 of the entry is the league id, as LeagueSetupScreen::SaveHistoryEntry stores it.
LeagueSettingsScreen::LeagueSettingsScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueSetupScreen(parent, kScreenType, LeagueRef{entry.GetValue(0).toInt()})
{
    BuildLayout();
}

LeagueSettingsScreen::~LeagueSettingsScreen()
{
    using namespace LeagueSettingsScreenLocal;
    // Leaving the page puts it into the history. The league id is still valid here because it
    // lives in the base class, which is destroyed after this body.
    SaveHistoryEntry();
}

void LeagueSettingsScreen::BuildLayout()
{
    using namespace LeagueSettingsScreenLocal;
    using namespace LeagueScreenFrame;
    const int sw = ScreenWidth();
    const int sh = ScreenHeight();
    // Integer division: a width of 1280 gives columns of 426 pixels.
    const int third = sw / 3;
    SetUpScreen(this, false);
    BuildSetupTabRow(this, SetupLeagueSettings);
    BuildBottomBar(this);

    auto* save = new QPushButton(tr("SAVE CHANGES"), this);
    save->setObjectName(QStringLiteral("action"));
    save->setGeometry(sw - 123, sh - 25, 120, 24);
    connect(save, &QPushButton::clicked, this, &LeagueSettingsScreen::saveSlot);
    // Must exist before updateScreen() runs at the end, which uses the pointer without a test.
    m_pStructure = new QPushButton(tr("EDIT LEAGUE STRUCTURE"), this);
    m_pStructure->setObjectName(QStringLiteral("action"));
    m_pStructure->setGeometry(sw - 318, sh - 25, 190, 24);
    connect(m_pStructure, &QPushButton::clicked, this, &LeagueSettingsScreen::editStructureSlot);

    BuildPanel(this, QRect(2, 54, third - 2, 512), tr("LEAGUE ABILITIES"));
    // Row 3 lies at y 134 and row 4 at 174, one empty row further down. The last, row 19, lies at
    // 74 + 380 + 80 = 534 and ends at 554, inside the panel that ends at 566.
    for (int i = 0; i < 20; ++i)
    {
        // Groups of four with an empty row between them.
        const int y = 74 + 20 * i + 20 * (i / 4);
        auto* label = new QLabel(tr(kAbilities[i].label), this);
        label->setObjectName(QStringLiteral("infoBlue"));
        label->setGeometry(2, y, third - 2, 20);
        // Name label, background and value overlap from x 212 on, and later siblings lie on top,
        // so the value has to be created last. It is one pixel lower than its background, which
        // stays visible as a line beneath it.
        auto* background = new StandartLabel(this);
        background->setObjectName(QStringLiteral("bg"));
        background->setGeometry(212, y, third - 212, 20);
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(kAbilities[i].value));
        value->setGeometry(212, y, third - 212, 19);
    }

    BuildPanel(this, QRect(third + 2, 54, third - 2, 92), tr("GAME ENGINE SETTINGS"));
    for (int j = 0; j < 3; ++j)
    {
        const int y = 74 + 20 * j;
        auto* label = new QLabel(tr(kEngine[j].label), this);
        label->setObjectName(QStringLiteral("infoBlue"));
        label->setGeometry(third + 2, y, third - 2, 20);
        auto* background = new StandartLabel(this);
        background->setGeometry(third + 212, y, third - 212, 20);
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(QLatin1String(kEngine[j].value));
        box->setGeometry(third + 212, y, third - 212, 19);
        // The range has to be in place before updateScreen() sets the values, since the box clamps
        // to the range it has at that moment.
        box->setMinimum(kEngine[j].minimum);
        box->setMaximum(kEngine[j].maximum);
        box->setSingleStep(0.01);
        // The box rounds what it is given to two decimals: an average of 2.756 shows as 2.76, and
        // saving reads 2.76 back.
        box->setDecimals(2);
    }
    updateScreen();
}

void LeagueSettingsScreen::updateScreen()
{
    using namespace LeagueSettingsScreenLocal;
    const CPersonnel* manager = ActingManager();
    // Set before the league is looked up, so the button is right even when the function returns
    // early. No acting manager hides it, as does one outside commissioner mode.
    m_pStructure->setVisible(manager && manager->IsCommissionerMode());
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    // An unknown league leaves the numbers and the league box as they were.
    if (!league)
    {
        LogLine(QStringLiteral("League Settings Screen - League -> NULL "));
        return;
    }
    const CRules* rules = DATABASE::GetRules(league->GetRulesId());
    // BuildLayout does not keep the pointer to the box, so it is looked up by its object name.
    if (auto* combo = findChild<QComboBox*>(QStringLiteral("LeagueCombo")))
        LeagueScreenFrame::FillLeagueCombo(combo, m_iLeague);
    // The levels come from the league itself and are filled in before the rules are tested, so
    // they show even for a league without rules.
    for (const AbilityRow& row : kAbilities)
        if (auto* value = findChild<QLabel*>(QLatin1String(row.value)))
            value->setNum(league->GetLevel(row.area, row.level));
    if (!rules)
    {
        // The averages belong to the rules: without them there is nothing to edit.
        LogLine(QStringLiteral("League Settings Screen - Rules -> NULL "));
        for (const EngineRow& row : kEngine)
            if (auto* box = findChild<QDoubleSpinBox*>(QLatin1String(row.value)))
                box->setEnabled(false);
        return;
    }
    // Same order as the rows of kEngine, which the loop below indexes alongside.
    const double values[3] = {rules->GetGoalsPerGame(), rules->GetAssistsPerGoal(),
                              rules->GetPenaltiesPerGame()};
    for (int j = 0; j < 3; ++j)
    {
        if (auto* box = findChild<QDoubleSpinBox*>(QLatin1String(kEngine[j].value)))
        {
            // A league without rules shown earlier may have left the boxes disabled.
            box->setEnabled(true);
            box->setValue(values[j]);
        }
    }
}

void LeagueSettingsScreen::saveSlot()
{
    using namespace LeagueSettingsScreenLocal;
    // The league is looked up afresh by id at each save; the page keeps no pointer to it.
    CLeague* league = DATABASE::GetLeague(m_iLeague);
    if (!league)
    {
        LogLine(QStringLiteral("League Settings Screen - League -> NULL "));
        return;
    }
    // Reads a spin box by its object name; a box that is not found counts as 0.0.
    const auto value = [this](const char* name)
    {
        const auto* box = findChild<QDoubleSpinBox*>(QLatin1String(name));
        return box ? box->value() : 0.0;
    };
    // Filled by position, so the table's row order must match the member order of EngineAverages.
    const LeagueRules::EngineAverages typed{value(kEngine[0].value), value(kEngine[1].value),
                                            value(kEngine[2].value)};
    // When Apply reports false the slot ends without the confirmation, and the typed values stay
    // in the boxes.
    if (!LeagueRules::Apply(*league, typed))
        return;
    emit openMessageDialog(
        tr("Saved"),
        tr("The game engine settings of the %1 are saved.").arg(league->GetName().toHtmlEscaped()),
        QStringLiteral("OK"), QString(), QString());
}

void LeagueSettingsScreen::editStructureSlot()
{
    // The page is chosen before the signal, because a directly connected slot runs during the emit
    // and would come too early for a later choice.
    LeagueEditScreen::OpenNextOnPage(LeagueEditScreen::PageNames);
    emit openLeagueEditScreen(false, {m_iLeague});
}
