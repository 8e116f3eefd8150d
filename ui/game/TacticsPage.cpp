/*
 * Builds the widgets shared by the tactics pages: the box with the zone map, tactical choices and
 * ice-time targets of the selected line, the club-wide settings below it on the left, and the
 * players of the line on the right. BuildPage lays everything out in fixed pixels from the page's
 * current size, so the page must have its final size before the call, and a second call would add
 * a second set of widgets. The controls are kept in members indexed by choice, zone, slot or
 * place, and their signals lead to the page's slots. Starting values are set before the signals
 * are connected, so building the page changes no tactics.
 */
#include "ui/game/TacticsPage.h"

#include "core/database/GlobalState.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/BoxAlternateRowLabel.h"
#include "ui/widgets/BoxRowLabel.h"
#include "ui/widgets/GroupRatingsLine.h"
#include "ui/widgets/PlayoffLabel.h"
#include "ui/widgets/PositionLabel.h"
#include "ui/widgets/ZoneLabel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

namespace TacticsPageLocal
{
// The zone grid of the rink picture: 8 columns by 3 rows, each cell one pixel
// over its neighbours.
constexpr int kZoneColumnX[8] = {0, 42, 118, 194, 270, 346, 422, 498};
// Each cell starts on the last pixel of the one before it: 0 + 43 - 1 = 42, then 42 + 77 - 1 =
// 118. Rows follow the same rule with 0 + 96 - 1 = 95 and 95 + 81 - 1 = 175. Starts and widths
// must be changed together, or gaps appear between the zones.
constexpr int kZoneColumnWidth[8] = {43, 77, 77, 77, 77, 77, 77, 43};
constexpr int kZoneRowY[3] = {0, 95, 175};
constexpr int kZoneRowHeight[3] = {96, 81, 96};
} // namespace TacticsPageLocal

using namespace TacticsPageLocal;

TacticsPage::TacticsPage(QWidget* parent, int screenType) : ScreenBase(parent, screenType)
{
    // With tracking on, the page gets mouse moves while no button is held down.
    setMouseTracking(true);
}

// Puts a caption and a new combo box side by side in one row 25 pixels high. The caption must
// already be a child of the box, as both are placed in the box's coordinates. The order of the
// items matters beyond the display, because the combo box reports a choice by its index.
QComboBox* TacticsPage::MakeChoiceRow(QWidget* box, QLabel* caption, int x, int y, int captionWidth,
                                      int boxWidth, const QStringList& items)
{
    caption->setGeometry(x, y, captionWidth, 25);
    auto* combo = new QComboBox(box);
    combo->setGeometry(x + captionWidth, y, boxWidth, 25);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

void TacticsPage::BuildPage(const Layout& layout)
{
    // The page keeps its own copy, so the caller's layout need not outlive this call.
    m_Layout = layout;
    const int W = width();
    const int H = height();
    // The upper box gets about three quarters of the height. With H = 700 and top = 60, H1 is 518,
    // the lower boxes start at 518 + 60 + 5 = 583 and are 112 high, which ends them at 695, 5
    // pixels above the page's edge.
    const int H1 = static_cast<int>(H / 1.35);
    // Width of the team box; the selected-line box takes the rest. On a page 1280 wide in a window
    // of the same width that one starts at 590 and is 685 wide, ending 5 pixels before the right
    // edge.
    const int T = g_usWindowWidth >= 1280 ? 580 : 400;
    const int top = layout.boxTop;

    m_pLinesBox = new BackgroundLabel(this, tr("LINES SETTINGS"));
    m_pLinesBox->setGeometry(5, top, W - 10, H1);
    m_pTeamBox = new BackgroundLabel(this, tr("TEAM SETTINGS"));
    m_pTeamBox->setGeometry(5, H1 + top + 5, T, H - H1 - top - 10);
    m_pSelectedBox = new BackgroundLabel(this, tr("SELECTED LINE"));
    // A light card under the players' names and their ratings lines.
    m_pSelectedBox->setObjectName(QStringLiteral("selected_line_box"));
    m_pSelectedBox->setGeometry(T + 10, H1 + top + 5, W - T - 15, H - H1 - top - 10);
    const int L = m_pLinesBox->width();

    // Zone map header and the two modes.
    auto* mapHeader = new QLabel(tr("ZONE ASSIGNMENT"), m_pLinesBox);
    mapHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    mapHeader->setGeometry(5, 35, 150, 25);
    m_pOffensiveButton = new QRadioButton(tr("Offensive Settings"), m_pLinesBox);
    m_pDefensiveButton = new QRadioButton(tr("Defensive Settings"), m_pLinesBox);
    m_pOffensiveButton->setObjectName(QStringLiteral("white"));
    m_pDefensiveButton->setObjectName(QStringLiteral("white"));
    m_pOffensiveButton->setGeometry(155, 35, 175, 25);
    m_pDefensiveButton->setGeometry(330, 35, 175, 25);
    auto* modes = new QButtonGroup(m_pLinesBox);
    modes->setExclusive(true);
    modes->addButton(m_pOffensiveButton);
    modes->addButton(m_pDefensiveButton);
    if (layout.inGame)
    {
        m_pOffensiveButton->setToolTip(tr("While your team is in possession of the puck in that zone."));
        m_pDefensiveButton->setToolTip(tr("While the opposing team is in possession of the puck in that zone."));
    }
    else
    {
        m_pOffensiveButton->setToolTip(
            tr("Your players' assigned locations while your team is in possession of the puck in that zone. "
               "The left side of this diagram is always the defensive zone of the team controlling the puck.  "
               "Click and drag a player's number to change his zone."));
        m_pDefensiveButton->setToolTip(
            tr("Your players' assigned locations while the opposing team is in possession of the puck in that "
               "zone. The left side of this diagram is always the defensive zone of the team controlling the "
               "puck.  Click and drag a player's number to change his zone."));
    }
    // Checked before the connections below, so neither slot runs while the page is being built.
    // Later a switch fires toggled on both buttons, with true on one and false on the other.
    m_pOffensiveButton->setChecked(true);
    connect(m_pOffensiveButton, &QRadioButton::toggled, this, &TacticsPage::SetOffensiveSettings);
    connect(m_pDefensiveButton, &QRadioButton::toggled, this, &TacticsPage::SetDefensiveSettings);

    // The line selector: fifteen lines, grouped by situation.
    m_pLineCombo = new QComboBox(m_pLinesBox);
    m_pLineCombo->setGeometry(L - 155, 5, 150, 25);
    m_pLineCombo->view()->setMinimumHeight(layout.lineListHeight);
    // The position in this array is the line number stored with the entry, so the order must match
    // the numbering used for m_usSelectedLine. The names are just marked for translation here and
    // translated when they are added.
    const char* const lines[TacticsTarget::kLines] = {
        QT_TR_NOOP("1st Line"),      QT_TR_NOOP("2nd Line"),      QT_TR_NOOP("3rd Line"),
        QT_TR_NOOP("4th Line"),      QT_TR_NOOP("1st PP 5 on 4"), QT_TR_NOOP("2nd PP 5 on 4"),
        QT_TR_NOOP("1st PP 5 on 3"), QT_TR_NOOP("2nd PP 5 on 3"), QT_TR_NOOP("1st PK 4 on 5"),
        QT_TR_NOOP("2nd PK 4 on 5"), QT_TR_NOOP("3rd PK 4 on 5"), QT_TR_NOOP("1st PK 3 on 5"),
        QT_TR_NOOP("2nd PK 3 on 5"), QT_TR_NOOP("1st 4 on 4"),    QT_TR_NOOP("2nd 4 on 4")};
    for (int line = 0; line < TacticsTarget::kLines; ++line)
        m_pLineCombo->addItem(tr(lines[line]), line);
    for (int row : {4, 7, 10, 14, 17})
        m_pLineCombo->insertSeparator(row);
    // Because of the separators a row is not a line number, so the line is searched by its data.
    // If it isn't found, findData gives -1 and the first line is shown.
    m_pLineCombo->setCurrentIndex(std::max(0, m_pLineCombo->findData(int(m_usSelectedLine))));
    connect(m_pLineCombo, &QComboBox::activated, this, &TacticsPage::SelectLineSlot);

    // The rink with its 24 zones and the six markers above them.
    m_pRink = new QLabel(m_pLinesBox);
    m_pRink->setObjectName(QStringLiteral("rink_tactics"));
    m_pRink->setGeometry(15, 70, 540, 270);
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 3; ++row)
        {
            // Zones are numbered down the columns: column 2, row 1 is zone 3 * 2 + 1 = 7, and the
            // last is 23. The loops run in the same order, so a label's index in m_lZones is its
            // zone number as well.
            const int zone = 3 * column + row;
            auto* label = new ZoneLabel(m_pRink);
            label->m_usLabel = static_cast<USHORT>(zone);
            label->m_usX = static_cast<USHORT>(kZoneColumnX[column]);
            label->m_usY = static_cast<USHORT>(kZoneRowY[row]);
            label->setGeometry(kZoneColumnX[column], kZoneRowY[row], kZoneColumnWidth[column], kZoneRowHeight[row]);
            label->setObjectName(QStringLiteral("normal_z%1").arg(ZoneStyle(zone)));
            connect(label, &ZoneLabel::posDroped, this, &TacticsPage::MovePositionLabel);
            connect(label, &ZoneLabel::labelClicked, this, &TacticsPage::SelectActiveZone);
            m_lZones << label;
        }
    // Sibling widgets made later lie on top, so the markers have to follow the zones, and
    // kStackOrder decides which marker covers which. The array is filled by slot, not by the order
    // of creation.
    for (int slot : kStackOrder)
    {
        auto* marker = new PositionLabel(m_pRink);
        marker->m_usLabel = static_cast<USHORT>(slot);
        marker->setAlignment(Qt::AlignCenter);
        connect(marker, &PositionLabel::OpenPlayerPopup, this, &TacticsPage::OpenPlayerPopupSlot);
        connect(marker, &PositionLabel::ClosePlayerPopup, this, &TacticsPage::ClosePlayerPopup);
        m_aMarkers[static_cast<size_t>(slot)] = marker;
    }
    // Shown for the lines whose zone tables no game reads.
    m_pMapNote = new QLabel(tr("Not used in games"), m_pLinesBox);
    m_pMapNote->setObjectName(QStringLiteral("zone_map_note"));
    // The rink ends at 70 + 270 = 340, so the note fits just below it.
    m_pMapNote->setGeometry(15, 342, 540, 20);
    m_pMapNote->hide();

    auto* rule = new PlayoffLabel(m_pLinesBox);
    rule->setObjectName(QStringLiteral("line_v"));
    rule->setGeometry(585, 70, 1, H1 - 80);

    // Tactical choices of the selected line.
    const int A = L - 605;
    const int V = static_cast<int>(A / 2.5);
    const int U = A - V - 5;
    auto* choicesHeader = new QLabel(tr("TACTICAL CHOICES"), m_pLinesBox);
    choicesHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    // The header's width follows the box but stays between 150 and 540 pixels.
    choicesHeader->setGeometry(605, 45, std::max(150, std::min(540, L - 610)), 25);
    // One row of the table below. Caption and tip are untranslated keys that the loop passes
    // through tr, while the items are translated already.
    struct ChoiceRow
    {
        Choice choice;
        const char* caption;
        const char* tip;
        QStringList items;
    };
    const ChoiceRow rows[] = {
        {ChoiceShotPass, QT_TR_NOOP("Shoot/Pass Preference"),
         QT_TR_NOOP("Whether your team tends to shoot at every opportunity, or prefers to pass to improve the "
                    "scoring chance."),
         {tr("Shoot"), tr("Neutral"), tr("Pass")}},
        {ChoicePhysical, QT_TR_NOOP("Physical Instructions"),
         QT_TR_NOOP("Whether your team plays physically at the risk of more penalties, or backs off to lower "
                    "the odds of being penalized."),
         {tr("Avoid Penalties"), tr("Normal Play"), tr("Physical Play")}},
        {ChoiceZoneEntry, QT_TR_NOOP("Offensive Zone Entry"),
         QT_TR_NOOP("Whether you prefer to skate the puck into the zone, set up a pass near the blueline, or "
                    "dump the puck in and attempt to recover it."),
         {tr("Dump"), tr("Skate"), tr("Pass")}},
        {ChoiceCheckingEffort, QT_TR_NOOP("Checking Effort"),
         QT_TR_NOOP("The level at which you pressure the puck carrier; more active pressure increases the "
                    "likelihood of a turnover but also leaves you more vulnerable to defensive breakdowns."),
         {tr("Very Passive"), tr("Passive"), tr("Normal"), tr("Active"), tr("Very Active")}},
        {ChoiceRiskTaking, QT_TR_NOOP("Offensive Risk-Taking"),
         QT_TR_NOOP("The number of offensive risks you take; more risks lead to more scoring, but also to more "
                    "turnovers by your team."),
         {tr("Very Low-Risk"), tr("Low-Risk"), tr("Normal"), tr("High-Risk"), tr("Very High-Risk")}},
        {ChoiceTempo, QT_TR_NOOP("Tempo"),
         QT_TR_NOOP("The pace of the game you attempt to enforce while controlling the puck; slower tempos "
                    "will make your team's actions take slightly longer."),
         {tr("Very Low"), tr("Low"), tr("Normal"), tr("High"), tr("Very High")}},
    };
    // Six rows at a step of 26 run from 75 to 205 and end at 230, above the rule at 250. A seventh
    // row would reach 256 and cross it.
    int y = 75;
    bool alternate = true;
    for (const ChoiceRow& row : rows)
    {
        // The casts give both branches of the conditional the same type; the two label classes
        // alternate from row to row.
        QLabel* caption = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(m_pLinesBox))
                                    : static_cast<QLabel*>(new BoxRowLabel(m_pLinesBox));
        caption->setText(tr(row.caption));
        if (!layout.inGame)
            caption->setToolTip(tr(row.tip));
        // Stored under the choice's own index, so rows of the table can be reordered without
        // upsetting the connections below.
        m_aChoices[row.choice] = MakeChoiceRow(m_pLinesBox, caption, 605, y, U, V, row.items);
        y += 26;
        alternate = !alternate;
    }
    // These come after the loop because the combo boxes must exist first. activated fires on a
    // choice by the user and not on setCurrentIndex, so code can show another line's values
    // without triggering the slots.
    connect(m_aChoices[ChoiceShotPass], &QComboBox::activated, this, &TacticsPage::SetShotPass);
    connect(m_aChoices[ChoicePhysical], &QComboBox::activated, this, &TacticsPage::SetPhysicalInstructions);
    connect(m_aChoices[ChoiceZoneEntry], &QComboBox::activated, this, &TacticsPage::SetOffenseZoneEntry);
    connect(m_aChoices[ChoiceCheckingEffort], &QComboBox::activated, this, &TacticsPage::SetCheckingEffort);
    connect(m_aChoices[ChoiceRiskTaking], &QComboBox::activated, this, &TacticsPage::SetOffenseRiskTaking);
    connect(m_aChoices[ChoiceTempo], &QComboBox::activated, this, &TacticsPage::SetTempo);

    // Ice-time targets of the selected line.
    auto* ruleH = new PlayoffLabel(m_pLinesBox);
    ruleH->setObjectName(QStringLiteral("line_h"));
    ruleH->setGeometry(610, 250, A - 20, 1);
    auto* icetimeHeader = new QLabel(tr("ICETIME TARGET"), m_pLinesBox);
    icetimeHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    icetimeHeader->setGeometry(605, 255, A - 5, 25);
    auto* forwardsCaption = new BoxAlternateRowLabel(m_pLinesBox);
    forwardsCaption->setObjectName(QStringLiteral("IcetimeForwards"));
    forwardsCaption->setText(tr("Forwards (Minutes)"));
    forwardsCaption->setGeometry(605, 285, U, 25);
    auto* defenceCaption = new BoxRowLabel(m_pLinesBox);
    defenceCaption->setObjectName(QStringLiteral("IcetimeDefender"));
    defenceCaption->setText(tr("Defender (Minutes)"));
    defenceCaption->setGeometry(605, 311, U, 25);
    m_pIcetimeForwards = new QSpinBox(m_pLinesBox);
    m_pIcetimeDefender = new QSpinBox(m_pLinesBox);
    m_pIcetimeForwards->setGeometry(605 + U, 285, V, 25);
    m_pIcetimeDefender->setGeometry(605 + U, 311, V, 25);
    // Range and value are set before the connections below because valueChanged, unlike the combo
    // boxes' activated, also fires when code changes the value. The same holds whenever code loads
    // a line's minutes later.
    for (QSpinBox* box : {m_pIcetimeForwards, m_pIcetimeDefender})
    {
        box->setRange(0, 60);
        box->setValue(0);
    }
    connect(m_pIcetimeForwards, &QSpinBox::valueChanged, this, &TacticsPage::SelectIcetimeForwards);
    connect(m_pIcetimeDefender, &QSpinBox::valueChanged, this, &TacticsPage::SelectIcetimeDefender);

    // Club-wide settings.
    const int V2 = static_cast<int>(T / 2.5);
    const int U2 = T - V2 - 10;
    // Shared by both goalie rows, so an index means the same speed in each.
    const QStringList speeds = {tr("Very Fast"), tr("Fast"), tr("Normal"), tr("Slow"), tr("Very Slow")};
    auto* pullCaption = new BoxAlternateRowLabel(m_pTeamBox);
    pullCaption->setText(tr("Pull Goalie (Down by 1 Goal)"));
    m_aChoices[ChoicePullGoalie] = MakeChoiceRow(m_pTeamBox, pullCaption, 5, 30, U2, V2, speeds);
    auto* pullTwoCaption = new BoxAlternateRowLabel(m_pTeamBox);
    pullTwoCaption->setText(tr("Pull Goalie (Down by 2 Goals)"));
    m_aChoices[ChoicePullGoalieTwo] = MakeChoiceRow(m_pTeamBox, pullTwoCaption, 5, 56, U2, V2, speeds);
    auto* targetCaption = new BoxRowLabel(m_pTeamBox);
    targetCaption->setText(tr("Shot Targeting"));
    m_aChoices[ChoiceShotTargeting] =
        MakeChoiceRow(m_pTeamBox, targetCaption, 5, 82, U2, V2,
                      {tr("Variable"), tr("High-Glove"), tr("High-Stick"), tr("Low Shots")});
    connect(m_aChoices[ChoicePullGoalie], &QComboBox::activated, this, &TacticsPage::SetPullGoalie);
    connect(m_aChoices[ChoicePullGoalieTwo], &QComboBox::activated, this, &TacticsPage::SetPullGoalieTwo);
    connect(m_aChoices[ChoiceShotTargeting], &QComboBox::activated, this, &TacticsPage::SetShotTargeting);

    // The places of the selected line: names in plain text (a name is never
    // markup), the ratings line below each.
    const int S = m_pSelectedBox->width();
    // Three places share the upper row and two the lower one, whose height on the page comes from
    // the layout. The divisions drop the remainder: with S = 685 the thirds are 228 wide and end
    // at 684, the halves are 342 wide.
    const QRect names[PlaceCount] = {
        QRect(0, 35, S / 3, 25), QRect(S / 3, 35, S / 3, 25), QRect(2 * (S / 3), 35, S / 3, 25),
        QRect(0, layout.defencePlaceY, S / 2, 25), QRect(S / 2, layout.defencePlaceY, S / 2, 25)};
    for (int place = 0; place < PlaceCount; ++place)
    {
        auto* name = new QLabel(m_pSelectedBox);
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(names[place]);
        connect(name, &QLabel::linkActivated, this, &TacticsPage::openLabelLink);
        auto* ratings = new GroupRatingsLine(m_pSelectedBox);
        // The ratings line has the size of the name's rectangle but sits 15 pixels lower, so the
        // two overlap by 10. Being created after the name, it is drawn above it there.
        ratings->setGeometry(names[place].translated(0, 15));
        // Name and ratings share the place as their index, so both arrays must be filled in the
        // same pass.
        m_aPlaceNames[static_cast<size_t>(place)] = name;
        m_aPlaceRatings[static_cast<size_t>(place)] = ratings;
    }
}
