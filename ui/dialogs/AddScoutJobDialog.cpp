/*
 * Edits one scout's assignment: the controls are built, filled from the records, set from a
 * running assignment if there is one, and read back into a ScoutingMoves::Job on OK. The target
 * lives in m_iRegion, m_iLeague and m_iTeam, with -1 for none; the combos are only a view of
 * these, redrawn by updateJobDialog after each change. A region excludes a league and club, and
 * the shortlist and free agents exclude all three. Nothing is written to the scout before
 * okReactionSlot.
 */
#include "ui/dialogs/AddScoutJobDialog.h"

#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/ScoutingMoves.h"
#include "ui/widgets/HeaderLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <algorithm>
#include <cmath>

namespace AddScoutJobLocal
{
constexpr int kRowHeight = 20;
constexpr int kFirstYear = 1900;
// Also the upper limit when a running assignment's remaining days are turned back into a row of
// the length combo.
constexpr int kMostWeeks = 16;
// Row of "End of Assignment" in the feedback combo; it must follow any change to the order of that
// combo's items.
constexpr int kEndOfAssignment = 3;

// One combo row before sorting. The text decides the position, so the record index has to travel
// with it as item data; a row number says nothing about the record.
struct Entry
{
    QString text;
    int data;
    bool home; // in the scout's own scouting area: drawn green
};

// Fills a record combo: " - " first where none may be chosen, then the
// entries in alphabetical order of their text, each carrying its record's
// index.
void Fill(QComboBox* combo, QList<Entry> entries, bool withNone)
{
    combo->blockSignals(true);
    combo->clear();
    // Plain QString comparison, so upper case sorts before lower case and no locale is applied.
    // Records of equal name keep the order they were added in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.text < b.text; });
    // Added after the sort so that it stays on top. Its data of -1 is the same value the target
    // fields use for "none".
    if (withNone)
        combo->addItem(QStringLiteral(" - "), -1);
    for (const Entry& e : entries)
    {
        combo->addItem(e.text, e.data);
        if (e.home)
            combo->setItemData(combo->count() - 1, QColor(Qt::darkGreen), Qt::ForegroundRole);
    }
    combo->blockSignals(false);
}

// Selects the entry that carries the record's index; none when it has none.
void Select(QComboBox* combo, int data)
{
    combo->blockSignals(true);
    // For -1, findData hits the " - " row where the combo has one. An index that is not listed
    // gives row -1, which leaves the combo showing nothing.
    combo->setCurrentIndex(combo->findData(data));
    combo->blockSignals(false);
}

// Translates a row into its record index. Row -1, as in an empty combo, has no valid data and
// yields -1, so callers need no check of their own.
int DataOf(const QComboBox* combo, int row)
{
    const QVariant data = combo->itemData(row);
    return data.isValid() ? data.toInt() : -1;
}

// Creates a control of the common row height. The object name identifies the widget to style
// sheets and findChild, so renaming one can break a lookup by name.
template <class T> T* Place(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, width, kRowHeight);
    return widget;
}

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width, bool left = false)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, kRowHeight);
    if (left)
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void SectionHeader(QWidget* parent, const QString& text, int y, int width)
{
    auto* header = new HeaderLabel(parent);
    header->setText(text);
    header->setGeometry(25, y, width, kRowHeight);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& text, int x, int y, int width)
{
    auto* box = Place<QCheckBox>(parent, name, x, y, width);
    box->setText(text);
    return box;
}

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, int x, int y, int width)
{
    auto* radio = Place<QRadioButton>(parent, name, x, y, width);
    radio->setText(text);
    return radio;
}

// Ratings run from 0.0 to 99.0 in half steps. The range is set before the value, because a spin
// box clamps its value to the range in force, and the default range ends at 99.99.
QDoubleSpinBox* RatingBox(QWidget* parent, const char* name, int x, int y, double value)
{
    auto* box = Place<QDoubleSpinBox>(parent, name, x, y, 90);
    box->setRange(0.0, 99.0);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setValue(value);
    return box;
}
} // namespace AddScoutJobLocal

AddScoutJobDialog::AddScoutJobDialog(QWidget* parent, int scout, int width, int height, const QString& title,
                                     const QString& displayText, const QString& okButton,
                                     const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton),
      m_pScout(DATABASE::GetPersonnel(scout))
{
    // The order matters: the controls must exist before they are filled, and the drafts must be
    // listed before RestoreAssignment can select one. The league and club combos are filled last,
    // by updateJobDialog, because the clubs depend on the restored league.
    BuildLayout(width);
    FillRegionCombo();
    FillDraftCombo();
    if (HasAssignment())
        RestoreAssignment();
    updateJobDialog();
}

bool AddScoutJobDialog::HasAssignment() const
{
    // The size check guards the reads by index in RestoreAssignment: a list shorter than
    // JobValueCount counts as no assignment, and the dialog opens with its defaults.
    return m_pScout && m_pScout->m_iScoutJobActive != 0 &&
           m_pScout->m_lScoutJob.size() >= CPersonnel::JobValueCount;
}

void AddScoutJobDialog::BuildLayout(int width)
{
    using namespace AddScoutJobLocal;
    QWidget* box = m_pBox;
    const int w = width - 65;

    // Created first so that it lies beneath the controls, as later siblings are stacked on top. It
    // spans 75 to 555, and the last row ends at 545.
    auto* info = new QLabel(box);
    info->setObjectName(QStringLiteral("info"));
    info->setGeometry(25, 75, w, 480);
    SectionHeader(box, tr("REGION / LEAGUE / TEAM / DRAFT / SHORTLIST"), 75, w);

    Label(box, tr("Region"), 30, 105, 55);
    m_pRegion = Place<QComboBox>(box, "_RegionCombo", 85, 105, 245);
    Label(box, tr("League"), 30, 135, 55);
    m_pLeague = Place<QComboBox>(box, "_LeagueCombo", 85, 135, 245);
    Label(box, tr("Team"), 355, 135, 45);
    m_pTeam = Place<QComboBox>(box, "_TeamCombo", 400, 135, 210);
    m_pShortlist = CheckBox(box, "_Shortlist", tr("Shortlist"), 25, 165, 220);
    m_pFreeAgents = CheckBox(box, "_FreeAgents", tr("Free Agents"), 25, 195, 220);

    SectionHeader(box, tr("SCOUTING PRIORITIES"), 225, w);
    // Without a valid current date the year falls back to 1900, which narrows both year boxes to
    // that single year.
    const int thisYear = CPerson::Today().isValid() ? CPerson::Today().year() : kFirstYear;
    m_pUseBirthYear = CheckBox(box, "_UseBirthYear", tr("Use Range By Birth Year"), 25, 255, 220);
    Label(box, tr("Min. Year"), 270, 255, 60);
    m_pMinYear = Place<QSpinBox>(box, "_MinYear", 330, 255, 90);
    Label(box, tr("Max. Year"), 445, 255, 60);
    m_pMaxYear = Place<QSpinBox>(box, "_MaxYear", 505, 255, 90);
    for (QSpinBox* year : {m_pMinYear, m_pMaxYear})
        year->setRange(kFirstYear, std::max(kFirstYear, thisYear));
    // Set after the range, so the defaults are clamped to the world's date: in a world of 1950
    // both boxes start at 1950.
    m_pMinYear->setValue(1970);
    m_pMaxYear->setValue(1995);

    m_pUsePosition = CheckBox(box, "_UsePosition", tr("Use Position"), 25, 285, 220);
    Label(box, tr("Position"), 270, 285, 60, true);
    m_pPosition = Place<QComboBox>(box, "_PositionCombo", 330, 285, 160);
    // The order is part of the stored format: a position is saved as its row plus one, so Goalie
    // is 1 and Center, in row 7, is 8. Inserting or moving an entry would change the meaning of
    // saved assignments.
    m_pPosition->addItems({tr("Goalie"), tr("Skater"), tr("Defense"), tr("Forwards"), tr("Left Defender"),
                           tr("Right Defender"), tr("Left Wing"), tr("Center"), tr("Right Wing")});
    m_pUseDraft = CheckBox(box, "_UseDraft", tr("Use Draft Eligibility"), 25, 315, 220);
    Label(box, tr("Draft"), 270, 315, 60, true);
    m_pDraft = Place<QComboBox>(box, "_DraftCombo", 330, 315, 160);
    m_pRights = CheckBox(box, "_UseRights", tr("Rights Available"), 25, 345, 150);
    m_pForeigners = CheckBox(box, "_UseForeigners", tr("Do not include foreign players"), 195, 345, 220);

    Label(box, tr("Min. Ability"), 30, 375, 100);
    m_pMinAbility = RatingBox(box, "_MinAbility", 130, 375, 0.0);
    Label(box, tr("Max. Ability"), 245, 375, 100);
    m_pMaxAbility = RatingBox(box, "_MaxAbility", 345, 375, 99.0);
    Label(box, tr("Min. Potential"), 30, 405, 100);
    m_pMinPotential = RatingBox(box, "_MinPotential", 130, 405, 0.0);
    Label(box, tr("Max. Potential"), 245, 405, 100);
    m_pMaxPotential = RatingBox(box, "_MaxPotential", 345, 405, 99.0);

    // The four radio buttons share one parent, and Qt would make them a single exclusive set. Two
    // groups keep the choice of ability or potential apart from that of quality or quantity.
    auto* ranking = new QButtonGroup(this);
    auto* ability = Radio(box, "_UseAbility", tr("Scout for Ability"), 25, 435, 130);
    m_pPotential = Radio(box, "_UsePotential", tr("Scout for Potential"), 170, 435, 150);
    ranking->addButton(ability);
    ranking->addButton(m_pPotential);
    ability->setChecked(true);
    auto* order = new QButtonGroup(this);
    auto* quality = Radio(box, "_UseQuality", tr("Scout for Quality"), 25, 465, 130);
    m_pQuantity = Radio(box, "_UseQuantity", tr("Scout for Quantity"), 170, 465, 150);
    order->addButton(quality);
    order->addButton(m_pQuantity);
    quality->setChecked(true);

    SectionHeader(box, tr("ASSINGMENT LENGTH"), 495, w);
    Label(box, tr("Length of the Assignment"), 30, 525, 175, true);
    m_pLength = Place<QComboBox>(box, "_LengthCombo", 215, 525, 160);
    m_pLength->addItem(tr("1 Week"));
    // Row n stands for n + 1 weeks, up to row 15 for 16 weeks; okReactionSlot and
    // RestoreAssignment both count on it.
    for (int weeks = 2; weeks <= kMostWeeks; ++weeks)
        m_pLength->addItem(tr("%1 Weeks").arg(weeks));
    Label(box, tr("Report back every"), 420, 525, 125, true);
    m_pFeedback = Place<QComboBox>(box, "_FeedbackCombo", 555, 525, 160);
    m_pFeedback->addItems({tr("Week"), tr("2 Weeks"), tr("4 Weeks"), tr("End of Assignment")});
    m_pFeedback->setCurrentIndex(kEndOfAssignment);

    // The criteria boxes start unticked, so their inputs start disabled; from here on the Use...
    // slots keep the two in step.
    m_pMinYear->setEnabled(false);
    m_pMaxYear->setEnabled(false);
    m_pPosition->setEnabled(false);
    m_pDraft->setEnabled(false);

    // Connected last, so that setting the defaults runs no slot. The combos use activated, which
    // fires only on the user's choice, so Select cannot re-enter the slots. The check boxes use
    // toggled, which also fires when code changes them, hence the blocked signals elsewhere.
    connect(m_pRegion, &QComboBox::activated, this, &AddScoutJobDialog::SelectRegion);
    connect(m_pLeague, &QComboBox::activated, this, &AddScoutJobDialog::SelectLeague);
    connect(m_pTeam, &QComboBox::activated, this, &AddScoutJobDialog::SelectTeam);
    connect(m_pShortlist, &QCheckBox::toggled, this, &AddScoutJobDialog::SelectShortlist);
    connect(m_pFreeAgents, &QCheckBox::toggled, this, &AddScoutJobDialog::SelectFreeAgents);
    connect(m_pUseBirthYear, &QCheckBox::toggled, this, &AddScoutJobDialog::UseBirthYear);
    connect(m_pUsePosition, &QCheckBox::toggled, this, &AddScoutJobDialog::UsePosition);
    connect(m_pUseDraft, &QCheckBox::toggled, this, &AddScoutJobDialog::UseDraft);
}

void AddScoutJobDialog::FillRegionCombo()
{
    using namespace AddScoutJobLocal;
    QList<Entry> entries;
    // A historical world has no scouting regions to offer.
    if (!IsHistoricalGame())
        for (const CRegion* region : g_Regions)
            if (region && region->m_bPrimary)
                entries.append({region->GetName(), region->GetListIndex(),
                                m_pScout && m_pScout->IsInScoutHomeArea(region, nullptr, nullptr)});
    Fill(m_pRegion, entries, true);
}

void AddScoutJobDialog::FillLeagueCombo()
{
    using namespace AddScoutJobLocal;
    QList<Entry> entries;
    // The loop index is stored as the entry's data, so it must be the index into g_Leagues that
    // DATABASE::GetLeague takes.
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (const CLeague* league = DATABASE::GetLeague(i); league && league->IsActive())
            entries.append(
                {league->GetName(), i, m_pScout && m_pScout->IsInScoutHomeArea(nullptr, league, nullptr)});
    Fill(m_pLeague, entries, true);
}

// Lists the active clubs of the chosen league. With no league chosen only " - " is offered; the
// check for m_iLeague >= 0 keeps -1 from matching a club whose own league is -1.
void AddScoutJobDialog::FillTeamCombo()
{
    using namespace AddScoutJobLocal;
    QList<Entry> entries;
    for (int i = 0; i < g_Teams.size(); ++i)
        if (const CTeam* team = DATABASE::GetTeam(i);
            team && team->IsActive() && m_iLeague >= 0 && team->GetLeagueId() == m_iLeague)
            entries.append({team->GetFullName(), i, false});
    Fill(m_pTeam, entries, true);
}

// Offers the one or two drafts of the league the scout's club plays in, whatever league is chosen
// as the target. A scout without a club or league gets an empty combo, as there is no " - " row
// here.
void AddScoutJobDialog::FillDraftCombo()
{
    using namespace AddScoutJobLocal;
    const CTeam* club = m_pScout ? DATABASE::GetTeam(m_pScout->GetTeamId()) : nullptr;
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    QList<Entry> entries;
    for (int i = 0; league && i < g_Drafts.size(); ++i)
        if (const CDraft* draft = DATABASE::GetDraft(i);
            draft && (i == league->GetDraftOneId() || i == league->GetDraftTwoId()))
            entries.append({draft->GetName(), i, false});
    Fill(m_pDraft, entries, false);
}

// Reads the stored values, all of them doubles or convertible to int, back into the controls. It
// relies on HasAssignment having been checked, and on updateJobDialog running afterwards to show
// the target and the position.
void AddScoutJobDialog::RestoreAssignment()
{
    using namespace AddScoutJobLocal;
    const auto value = [this](int index) { return m_pScout->ScoutJobValue(index); };
    const auto toInt = [&](int index) { return static_cast<int>(value(index)); };
    m_iRegion = toInt(CPersonnel::JobRegion);
    m_iLeague = toInt(CPersonnel::JobLeague);
    m_iTeam = toInt(CPersonnel::JobTeam);

    // Ticking the shortlist or free agents box would otherwise run ChooseList and wipe the region,
    // league and club just read.
    const QList<QWidget*> quiet = {m_pShortlist, m_pFreeAgents, m_pUseBirthYear, m_pUsePosition, m_pUseDraft};
    for (QWidget* w : quiet)
        w->blockSignals(true);
    // These two flags are stored the other way round: 0 means ticked. The optional criteria below
    // use -1 for "not used" and any higher value for "used".
    m_pShortlist->setChecked(toInt(CPersonnel::JobShortlist) == 0);
    m_pFreeAgents->setChecked(toInt(CPersonnel::JobFreeAgents) == 0);
    m_pUseBirthYear->setChecked(toInt(CPersonnel::JobMinBirthYear) > -1);
    m_pUsePosition->setChecked(toInt(CPersonnel::JobPosition) > -1);
    m_pUseDraft->setChecked(toInt(CPersonnel::JobDraft) > -1);
    for (QWidget* w : quiet)
        w->blockSignals(false);

    // For an assignment without birth years the stored -1 is clamped to 1900, the lowest year the
    // boxes accept.
    m_pMinYear->setValue(toInt(CPersonnel::JobMinBirthYear));
    m_pMaxYear->setValue(toInt(CPersonnel::JobMaxBirthYear));
    // UseDraft did not run while signals were blocked, so its work is done here; the year and
    // position inputs are enabled by updateJobDialog.
    m_pDraft->setEnabled(m_pUseDraft->isChecked());
    // If the stored draft is no longer one of those listed, the combo shows nothing and reads back
    // as -1.
    if (m_pUseDraft->isChecked())
        Select(m_pDraft, toInt(CPersonnel::JobDraft));
    m_pRights->setChecked(toInt(CPersonnel::JobRightsOnly) == 0);
    m_pForeigners->setChecked(toInt(CPersonnel::JobNoForeigners) == 0);
    m_pMinAbility->setValue(value(CPersonnel::JobMinAbility));
    m_pMaxAbility->setValue(value(CPersonnel::JobMaxAbility));
    m_pMinPotential->setValue(value(CPersonnel::JobMinPotential));
    m_pMaxPotential->setValue(value(CPersonnel::JobMaxPotential));
    // Ticking this button unticks its partner through the button group. If the value is not 1, the
    // partner keeps the tick it got in BuildLayout.
    m_pPotential->setChecked(toInt(CPersonnel::JobFocus) == 1);
    m_pQuantity->setChecked(toInt(CPersonnel::JobOrderMode) == 1);
    // Days left are rounded up to whole weeks: 10 days give ceil(1.43) = 2, which is row 1, "2
    // Weeks". The clamp shows 0 days as one week and anything above 16 weeks as 16.
    const int weeks = static_cast<int>(std::ceil(value(CPersonnel::JobDaysLeft) / 7.0));
    m_pLength->setCurrentIndex(std::clamp(weeks, 1, kMostWeeks) - 1);
    m_pFeedback->setCurrentIndex(toInt(CPersonnel::JobInterval));
    // Stands in for the part of ChooseList that was kept from running: with either list as the
    // target, the three combos are locked.
    if (m_pShortlist->isChecked() || m_pFreeAgents->isChecked())
        EnableTargets(false);
}

void AddScoutJobDialog::EnableTargets(bool enabled)
{
    m_pRegion->setEnabled(enabled);
    m_pLeague->setEnabled(enabled);
    m_pTeam->setEnabled(enabled);
}

// Brings the combos in line with the target fields. The league must be settled before
// FillTeamCombo, which lists only that league's clubs, and each Select must follow its Fill, since
// filling clears the combo.
void AddScoutJobDialog::updateJobDialog()
{
    using namespace AddScoutJobLocal;
    Select(m_pRegion, m_iRegion);
    FillLeagueCombo();
    Select(m_pLeague, m_iLeague);
    FillTeamCombo();
    Select(m_pTeam, m_iTeam);
    m_pMinYear->setEnabled(m_pUseBirthYear->isChecked());
    m_pMaxYear->setEnabled(m_pUseBirthYear->isChecked());
    // The inverse of the row plus one stored on OK: 8 selects row 7, Center. A stored -1 would
    // give -2 and is raised to -1, which selects no row.
    if (HasAssignment())
        m_pPosition->setCurrentIndex(
            std::max(-1, static_cast<int>(m_pScout->ScoutJobValue(CPersonnel::JobPosition)) - 1));
    m_pPosition->setEnabled(m_pUsePosition->isChecked());
}

// The argument is the row that was picked, not a record index; DataOf translates it. A region
// stands alone as a target, so the league and club are dropped.
void AddScoutJobDialog::SelectRegion(int id)
{
    using namespace AddScoutJobLocal;
    m_iRegion = DataOf(m_pRegion, id);
    m_iLeague = -1;
    m_iTeam = -1;
    updateJobDialog();
}

void AddScoutJobDialog::SelectLeague(int id)
{
    using namespace AddScoutJobLocal;
    // A new league also drops the club, which belonged to the league chosen before and would not
    // be in the refilled list.
    m_iLeague = DataOf(m_pLeague, id);
    m_iRegion = -1;
    m_iTeam = -1;
    updateJobDialog();
}

void AddScoutJobDialog::SelectTeam(int id)
{
    using namespace AddScoutJobLocal;
    // The league is kept, unlike in SelectRegion, because the club list is built from it and the
    // club could not be shown without it.
    m_iTeam = DataOf(m_pTeam, id);
    m_iRegion = -1;
    updateJobDialog();
}

void AddScoutJobDialog::ChooseList(QCheckBox* chosen, QCheckBox* other)
{
    // The shortlist and the free agents are targets of their own: either one
    // empties the region, league and club, and the two exclude each other.
    m_iRegion = m_iLeague = m_iTeam = -1;
    // The toggled signal arrives after the change, so this is the box's new state; the same code
    // serves ticking and unticking.
    if (chosen->isChecked())
    {
        EnableTargets(false);
        // Blocked so that unticking the other box does not call ChooseList a second time with the
        // roles swapped.
        other->blockSignals(true);
        other->setChecked(false);
        other->blockSignals(false);
    }
    else if (!other->isChecked())
        EnableTargets(true);
    updateJobDialog();
}

void AddScoutJobDialog::SelectShortlist()
{
    ChooseList(m_pShortlist, m_pFreeAgents);
}

void AddScoutJobDialog::SelectFreeAgents()
{
    ChooseList(m_pFreeAgents, m_pShortlist);
}

void AddScoutJobDialog::UseBirthYear()
{
    m_pMinYear->setEnabled(m_pUseBirthYear->isChecked());
    m_pMaxYear->setEnabled(m_pUseBirthYear->isChecked());
}

void AddScoutJobDialog::UsePosition()
{
    m_pPosition->setEnabled(m_pUsePosition->isChecked());
}

void AddScoutJobDialog::UseDraft()
{
    m_pDraft->setEnabled(m_pUseDraft->isChecked());
}

void AddScoutJobDialog::okReactionSlot()
{
    using namespace AddScoutJobLocal;
    // A scout who is gone (a stale selection) gets nothing: the dialog closes.
    if (m_pScout)
    {
        // An unticked criterion is passed as -1 whatever its disabled input shows, and
        // RestoreAssignment reads that -1 as "not used".
        const bool years = m_pUseBirthYear->isChecked();
        // A league without a draft leaves the combo empty: no draft is asked for.
        const int draft = m_pUseDraft->isChecked() ? DataOf(m_pDraft, m_pDraft->currentIndex()) : -1;
        ScoutingMoves::Job job;
        job.region = m_iRegion;
        job.league = m_iLeague;
        job.team = m_iTeam;
        job.draft = draft;
        job.minBirthYear = years ? m_pMinYear->value() : -1;
        job.maxBirthYear = years ? m_pMaxYear->value() : -1;
        job.position = m_pUsePosition->isChecked() ? m_pPosition->currentIndex() + 1 : -1;
        job.rightsOnly = m_pRights->isChecked();
        // Only one button of each pair is read, since exactly one of the two is ticked: potential
        // unticked means ability, and quantity unticked means quality.
        job.focusAbility = !m_pPotential->isChecked();
        job.minAbility = m_pMinAbility->value();
        job.maxAbility = m_pMaxAbility->value();
        job.minPotential = m_pMinPotential->value();
        job.maxPotential = m_pMaxPotential->value();
        // Row 2, "3 Weeks", gives 7 * 3 = 21 days.
        job.days = 7 * (m_pLength->currentIndex() + 1);
        job.rescanWeekly = !m_pQuantity->isChecked();
        job.noForeigners = m_pForeigners->isChecked();
        job.shortlist = m_pShortlist->isChecked();
        // The row number itself is the stored interval, and RestoreAssignment uses it as a row
        // again.
        job.interval = m_pFeedback->currentIndex();
        job.freeAgents = m_pFreeAgents->isChecked();
        ScoutingMoves::Assign(m_pScout, job);
        // Sent after Assign, so that whoever redraws on it finds the new assignment in place.
        emit updateMainScreen();
    }
    emit closeDialog();
}
