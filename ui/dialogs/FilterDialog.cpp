/*
 * Edits the one player list filter that ListFilter() hands out by reference. The constructor
 * creates the named widgets and ends with updateDialog, which copies the filter into them;
 * ChosenFilter makes the opposite trip and builds a new filter from the widgets. OK stores that
 * result and has the screen refreshed, while RESET changes the shared filter directly. Both
 * directions look widgets up by object name without a null check, so a renamed widget must be
 * renamed in all three places.
 */
#include "ui/dialogs/FilterDialog.h"
#include "ui/screens/ListFilter.h"

#include "core/database/CNation.h"
#include "core/database/RecordLists.h"
#include "ui/widgets/FitCaption.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace FilterDialogLocal
{
// The position boxes in the order of the filter's position flags.
const char* const kPositionBoxes[6] = {"goalieBox",   "leftDefenderBox", "rightDefenderBox",
                                       "leftWingBox", "centerBox",       "rightWingBox"};
// Matches kPositionBoxes entry by entry. The context must be the class name, because tr() in
// FilterDialog looks the texts up under it.
const char* const kPositionLabels[6] = {
    QT_TRANSLATE_NOOP("FilterDialog", "Goalie"),         QT_TRANSLATE_NOOP("FilterDialog", "Left Defender"),
    QT_TRANSLATE_NOOP("FilterDialog", "Right Defender"), QT_TRANSLATE_NOOP("FilterDialog", "Left Wing"),
    QT_TRANSLATE_NOOP("FilterDialog", "Center"),         QT_TRANSLATE_NOOP("FilterDialog", "Right Wing")};

constexpr int kFilterRow = 20;

QLabel* FilterLabel(QWidget* box, const QString& text, const char* name, int x, int y, int width)
{
    auto* label = new QLabel(text, box);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, width, kFilterRow);
    FitCaption(label);
    return label;
}

QSpinBox* FilterSpin(QWidget* box, const char* name, int minimum, int x, int y, int width)
{
    auto* spin = new QSpinBox(box);
    spin->setObjectName(QLatin1String(name));
    // The spin box also clamps what is set later: an age of 10 in the filter is shown as 13, and
    // OK then stores 13.
    spin->setRange(minimum, 99);
    spin->setGeometry(x, y, width, kFilterRow);
    return spin;
}

QCheckBox* FilterCheck(QWidget* box, const char* name, int x, int y)
{
    auto* check = new QCheckBox(box);
    check->setObjectName(QLatin1String(name));
    check->setGeometry(x, y, 54, kFilterRow);
    return check;
}
} // namespace FilterDialogLocal

using namespace FilterDialogLocal;

FilterDialog::FilterDialog(QWidget* parent, int width, int height, const QString& title,
                           const QString& displayText, const QString& okButton, const QString& cancelButton,
                           const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // The grid of a content width of 950: quarters and eighths.
    constexpr int quarter = 950 / 4;
    // Whole-number division makes these 237 and 118. Four quarters add up to 948, the width of the
    // title bars.
    constexpr int eighth = 950 / 8;
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);

    int y = 75;
    FilterLabel(m_pBox, tr("AGE"), "title_label", 25, y, 948);
    y += kFilterRow;
    FilterLabel(m_pBox, tr("Minimum Age"), "panel_profile_label", 25, y, quarter);
    FilterSpin(m_pBox, "minAgeBox", 13, 25 + quarter, y, quarter);
    FilterLabel(m_pBox, tr("Maximum Age"), "panel_profile_label", 25 + 2 * quarter, y, quarter);
    FilterSpin(m_pBox, "maxAgeBox", 13, 25 + 3 * quarter, y, quarter);
    y += kFilterRow;
    FilterLabel(m_pBox, tr("ABILITY / POTENTIAL"), "title_label", 25, y, 948);
    y += kFilterRow;
    const struct
    {
        const char* label;
        const char* box;
    } ranges[4] = {{QT_TR_NOOP("Min Ability"), "minAbilityBox"},
                   {QT_TR_NOOP("Max Ability"), "maxAbilityBox"},
                   {QT_TR_NOOP("Min Potential"), "minPotentialBox"},
                   {QT_TR_NOOP("Max Potential"), "maxPotentialBox"}};
    for (int i = 0; i < 4; ++i)
    {
        const int x = 25 + 2 * i * eighth;
        FilterLabel(m_pBox, tr(ranges[i].label), "panel_profile_label", x, y, eighth);
        // Eight eighths are only 944, so the last box is 5 wider: it starts at 733 + 118 = 851 and
        // ends at 974, next to the title bar's end at 973.
        FilterSpin(m_pBox, ranges[i].box, 0, x + eighth, y, i == 3 ? eighth + 5 : eighth);
    }
    y += kFilterRow;
    FilterLabel(m_pBox, tr("POSITION"), "title_label", 25, y, 948);
    y += kFilterRow;
    // Six pairs of 158 fill the 948 of the title bar.
    const int pair = 104 + 54; // a label and its box
    for (int i = 0; i < 6; ++i)
    {
        const int x = 25 + i * pair;
        FilterLabel(m_pBox, tr(kPositionLabels[i]), "panel_profile_label", x, y, 104);
        FilterCheck(m_pBox, kPositionBoxes[i], x + 104, y);
    }
    y += kFilterRow;
    FilterLabel(m_pBox, tr("MISC"), "title_label", 25, y, 948);
    y += kFilterRow;
    FilterLabel(m_pBox, tr("Signable"), "panel_profile_label", 25, y, 104);
    FilterCheck(m_pBox, "signableBox", 129, y);
    FilterLabel(m_pBox, tr("Nationality"), "panel_profile_label", 183, y, eighth);
    auto* nations = new QComboBox(m_pBox);
    nations->setObjectName(QStringLiteral("natCombo"));
    nations->setGeometry(183 + eighth, y, quarter, kFilterRow);
    nations->view()->setMinimumHeight(298);
    // The item data holds the nation's index in g_Nations, because sorting moves the rows and a
    // row number would no longer identify the nation. Empty slots are left out.
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i))
            nations->addItem(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->ShownName(), i);
    // Alphabetical in the combo's own model, " - " (any nation) on top.
    nations->model()->sort(0);
    // Inserted after the sort, which could otherwise move it. Its data -1 is also what the filter
    // holds for any nation, so findData leads back to this row.
    nations->insertItem(0, QStringLiteral(" - "), -1);

    auto* reset = new QPushButton(tr("RESET"), m_pBox);
    reset->setObjectName(QStringLiteral("action"));
    reset->setGeometry(20, height - 58, 97, 33);
    connect(reset, &QPushButton::clicked, this, &FilterDialog::resetFilter);

    // Comes last, since it needs all the widgets above to exist.
    updateDialog();
}

void FilterDialog::updateDialog()
{
    const PlayerListFilter& filter = ListFilter();
    const auto spin = [this](const char* name) { return findChild<QSpinBox*>(QLatin1String(name)); };
    spin("minAgeBox")->setValue(filter.m_iMinAge);
    spin("maxAgeBox")->setValue(filter.m_iMaxAge);
    // The spin boxes hold whole numbers, so the fraction is cut off: 62.7 is shown as 62, and OK
    // writes 62 back.
    spin("minAbilityBox")->setValue(static_cast<int>(filter.m_dMinAbility));
    spin("maxAbilityBox")->setValue(static_cast<int>(filter.m_dMaxAbility));
    spin("minPotentialBox")->setValue(static_cast<int>(filter.m_dMinPotential));
    spin("maxPotentialBox")->setValue(static_cast<int>(filter.m_dMaxPotential));
    for (int i = 0; i < 6; ++i)
        findChild<QCheckBox*>(QLatin1String(kPositionBoxes[i]))->setChecked(filter.m_abPositions[i]);
    findChild<QCheckBox*>(QStringLiteral("signableBox"))->setChecked(filter.m_bSignableOnly);
    auto* nations = findChild<QComboBox*>(QStringLiteral("natCombo"));
    // A nation that is not in the list gives -1 here, which leaves the combo without a selection.
    nations->setCurrentIndex(nations->findData(filter.m_iNation));
}

PlayerListFilter FilterDialog::ChosenFilter() const
{
    // Starts from a default filter, not from the shared one, so nothing of the old filter is
    // carried over.
    PlayerListFilter filter;
    const auto spin = [this](const char* name) { return findChild<QSpinBox*>(QLatin1String(name))->value(); };
    filter.m_iMinAge = spin("minAgeBox");
    filter.m_iMaxAge = spin("maxAgeBox");
    filter.m_dMinAbility = spin("minAbilityBox");
    filter.m_dMaxAbility = spin("maxAbilityBox");
    filter.m_dMinPotential = spin("minPotentialBox");
    filter.m_dMaxPotential = spin("maxPotentialBox");
    for (int i = 0; i < 6; ++i)
        filter.m_abPositions[i] = findChild<QCheckBox*>(QLatin1String(kPositionBoxes[i]))->isChecked();
    filter.m_bSignableOnly = findChild<QCheckBox*>(QStringLiteral("signableBox"))->isChecked();
    const QVariant nation = findChild<QComboBox*>(QStringLiteral("natCombo"))->currentData();
    // Without a selection currentData is invalid, and the filter falls back to any nation.
    filter.m_iNation = nation.isValid() ? nation.toInt() : -1;
    return filter;
}

void FilterDialog::okReactionSlot()
{
    // Stored before the signal, so that a screen refreshing on it already sees the new filter.
    ListFilter() = ChosenFilter();
    emit updateMainScreen();
    close();
}

void FilterDialog::resetFilter()
{
    // Clears the shared filter itself, so the reset holds without OK; the widgets are then filled
    // from it again.
    ListFilter().Reset();
    updateDialog();
}
