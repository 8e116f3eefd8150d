// DRAFT ONE and DRAFT TWO: the settings of the league's two draft records,
// and what a save does to the league's draft events and its clubs' pick tables.
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/leagueedit/LeagueEditForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace LeagueEditScreenDraftsLocal
{
constexpr int kLabelWidth = 200;
// SaveDraftEventsAndPicks recognises the league's existing draft events by these type numbers.
// With a changed number the stored events would no longer match, and a save would add new ones
// beside them.
constexpr int kFirstDraftEvent = 2;
constexpr int kSecondDraftEvent = 23;

// The object names of one section's value widgets.
struct DraftNames
{
    const char* name;
    const char* rounds;
    const char* undrafted;
    const char* day;
    const char* month;
    const char* orderType;
    const char* nationOne;
    const char* regionOne;
    const char* minAgeOne;
    const char* maxAgeOne;
    const char* secondGroup;
    const char* nationTwo;
    const char* regionTwo;
    const char* minAgeTwo;
    const char* maxAgeTwo;
};
// The entries are assigned by position and are all plain strings, so a swapped pair compiles
// without complaint and binds a value to the wrong widget. Both tables must follow the member
// order of DraftNames; the fourth entry, for instance, is the day.
const DraftNames kDraftOne = {
    "_DraftName",           "_DraftRounds",      "_UndraftedEligibility",    "_DraftDateDay",
    "_DraftDateMonth",      "_DraftOrderType",   "_DraftNationOneCombo",     "_DraftRegionOneCombo",
    "_DraftMinimumAge1",    "_DraftMaximumAge1", "_DraftSecondNationRegion", "_DraftNationTwoCombo",
    "_DraftRegionTwoCombo", "_DraftMinimumAge2", "_DraftMaximumAge2"};
const DraftNames kDraftTwo = {"_DraftTwoName",
                              "_DraftTwoRounds",
                              "_UndraftedEligibilityTwo",
                              "_DraftTwoDateDay",
                              "_DraftTwoDateMonth",
                              "_DraftTwoOrderType",
                              "_DraftTwoNationOneCombo",
                              "_DraftTwoRegionOneCombo",
                              "_DraftTwoMinimumAge1",
                              "_DraftTwoMaximumAge1",
                              "_DraftTwoSecondNationRegion",
                              "_DraftTwoNationTwoCombo",
                              "_DraftTwoRegionTwoCombo",
                              "_DraftTwoMinimumAge2",
                              "_DraftTwoMaximumAge2"};

// The flag false stands for draft one and true for draft two throughout this code. The reference
// points to a constant with static lifetime, so callers can hold on to it.
const DraftNames& NamesOf(bool second)
{
    return second ? kDraftTwo : kDraftOne;
}

// FillDraft uses this list to show, hide and forget a section's widgets. A member added to
// DraftNames must be added here as well, or its widget stays visible when no draft is chosen.
QStringList AllNames(const DraftNames& n)
{
    QStringList names;
    for (const char* name :
         {n.name, n.rounds, n.undrafted, n.day, n.month, n.orderType, n.nationOne, n.regionOne, n.minAgeOne,
          n.maxAgeOne, n.secondGroup, n.nationTwo, n.regionTwo, n.minAgeTwo, n.maxAgeTwo})
        names << QLatin1String(name);
    return names;
}

// Setting the range also moves the box's initial 0 up to the minimum, so the rounds box starts at
// 1. The page becomes the parent and deletes the box with itself.
QSpinBox* MakeSpin(QWidget* page, const char* name, const QRect& rect, int minimum, int maximum)
{
    auto* box = new QSpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    box->setRange(minimum, maximum);
    return box;
}
} // namespace LeagueEditScreenDraftsLocal

// Lays out one draft's section; called once per draft with different names and a different top.
// The widgets carry no values until FillDraft runs, and both it and SaveDraft depend on the object
// names set here.
void LeagueEditScreen::BuildDraftSection(QWidget* page, bool second)
{
    using namespace LeagueEditScreenDraftsLocal;
    using namespace LeagueEditForm;
    const DraftNames& n = NamesOf(second);
    const int sw = LeagueScreenFrame::ScreenWidth();
    // The same expression as DetailsWidth() in the details section, so that this column starts
    // just right of it. For a screen 1300 wide w1 is 496, x is 501 and w2 is 586.
    const int w1 = static_cast<int>(sw / 2.6 - 4);
    const int w2 = static_cast<int>(sw / 2.2 - 4);
    const int x = w1 + 5;
    // Draft one covers 3 to 271 with its height of 268, which leaves a gap of 4 before draft two
    // at 275.
    const int top = second ? 275 : 3;
    const int vx = x + kLabelWidth;
    const int v = w2 - kLabelWidth;
    // The first half takes the odd pixel: a v of 387 splits into 194 and 193, so paired boxes
    // always fill the full width.
    const int firstHalf = v - v / 2;
    BuildSection(page, QRect(x, top, w2, 268), second ? tr("DRAFT TWO") : tr("DRAFT ONE"));
    // Row 0 falls on the section's heading, which is why the fields begin at row 1.
    const auto y = [top](int row) { return top + kRowPitch * row; };
    const auto label = [&](int row, const QString& text, int width)
    { BuildRowLabel(page, text, QRect(x, y(row), width, 20)); };

    label(1, tr("Name"), kLabelWidth);
    auto* name = new QLineEdit(page);
    name->setObjectName(QLatin1String(n.name));
    name->setGeometry(vx, y(1), v, 20);
    label(2, tr("Rounds"), w2);
    MakeSpin(page, n.rounds, QRect(vx, y(2), v, 19), 1, 20);
    label(3, tr("Undrafted League Eligible"), kLabelWidth);
    auto* undrafted = new QCheckBox(page);
    undrafted->setObjectName(QLatin1String(n.undrafted));
    undrafted->setGeometry(vx, y(3), v, 20);
    label(4, tr("Draft Date (Day / Month)"), second ? w2 : kLabelWidth);
    QSpinBox* day = MakeSpin(page, n.day, QRect(vx, y(4), firstHalf, 19), 1, 31);
    QSpinBox* month = MakeSpin(page, n.month, QRect(vx + firstHalf, y(4), v / 2, 19), 1, 12);
    // Both boxes report to the same slot, because the length of February depends on the year, and
    // the day takes part in choosing that year. The connections are made after the ranges are set,
    // so building the boxes does not trigger them.
    const auto clamp =
        second ? &LeagueEditScreen::DraftTwoDateChanged : &LeagueEditScreen::DraftOneDateChanged;
    connect(month, &QSpinBox::valueChanged, this, clamp);
    connect(day, &QSpinBox::valueChanged, this, clamp);
    label(5, tr("Draft Order Type"), w2);
    auto* order = new QComboBox(page);
    order->setObjectName(QLatin1String(n.orderType));
    order->setGeometry(vx, y(5), v, 19);
    order->addItem(tr("Standings"), 0);
    order->addItem(tr("Lottery"), 1);
    order->view()->setMinimumHeight(75);
    // Group two's ages start at 14 in the second draft only.
    const int minimumAge = second ? 14 : 0;
    // Group one takes rows 6 to 8 and group two rows 10 to 12. Row 9 between them holds the check
    // box that switches the second group on.
    for (const bool groupTwo : {false, true})
    {
        const int base = groupTwo ? 10 : 6;
        label(base, groupTwo ? tr("Nation Two") : tr("Nation One"), w2);
        QComboBox* nation = BuildRecordCombo(page, groupTwo ? n.nationTwo : n.nationOne,
                                             QRect(vx, y(base), v, 19), CDraft::kAnyNation, 298);
        AddNations(nation);
        SortRecords(nation);
        label(base + 1, groupTwo ? tr("Region Two") : tr("Region One"), w2);
        QComboBox* region = BuildRecordCombo(page, groupTwo ? n.regionTwo : n.regionOne,
                                             QRect(vx, y(base + 1), v, 19), -1, 298);
        AddRegions(region);
        SortRecords(region);
        const int ages = base + 2;
        const int agesLabel = !second && groupTwo ? kLabelWidth + firstHalf : w2;
        label(ages, groupTwo ? tr("Age Two (Minimum / Maximum)") : tr("Age One (Minimum / Maximum)"),
              agesLabel);
        // The lower limit of 14 in the second draft reaches the minimum box of both groups, since
        // the loop uses one value for the two. The maximum boxes start at 14 in either draft.
        MakeSpin(page, groupTwo ? n.minAgeTwo : n.minAgeOne, QRect(vx, y(ages), firstHalf, 19), minimumAge,
                 99);
        MakeSpin(page, groupTwo ? n.maxAgeTwo : n.maxAgeOne, QRect(vx + firstHalf, y(ages), v / 2, 19), 14,
                 99);
        if (!groupTwo)
        {
            label(9, tr("Use second Nation/Region"), second ? w2 : kLabelWidth);
            auto* group = new QCheckBox(page);
            group->setObjectName(QLatin1String(n.secondGroup));
            group->setGeometry(vx, y(9), v, 20);
        }
    }
}

// The argument is the position in the combo, not a draft id: position 3 may carry the id 12, and
// 12 is what is kept. Only the screen's choice changes here; the league gets it in SaveDetails.
// The refill that follows replaces whatever was typed into the section and not yet saved.
void LeagueEditScreen::setDraftOne(int id)
{
    if (const auto* combo = findChild<QComboBox*>(QStringLiteral("_DraftOneCombo")))
        m_iDraftOneId = combo->itemData(id).toInt();
    updateDraftOne();
}

// Works as setDraftOne does, for the second section and its own id.
void LeagueEditScreen::setDraftTwo(int id)
{
    if (const auto* combo = findChild<QComboBox*>(QStringLiteral("_DraftTwoCombo")))
        m_iDraftTwoId = combo->itemData(id).toInt();
    updateDraftTwo();
}

void LeagueEditScreen::updateDraftOne()
{
    FillDraft(false);
}

void LeagueEditScreen::updateDraftTwo()
{
    FillDraft(true);
}

// Loads the chosen draft into its section, each value being set and then remembered for IsChanged.
// Without a draft the value widgets are hidden and the function ends early. With one, the widgets
// are used unchecked, so BuildDraftSection must have run before.
void LeagueEditScreen::FillDraft(bool second)
{
    using namespace LeagueEditScreenDraftsLocal;
    const DraftNames& n = NamesOf(second);
    const CDraft* draft = DATABASE::GetDraft(second ? m_iDraftTwoId : m_iDraftOneId);
    for (const QString& name : AllNames(n))
    {
        QWidget* widget = ValueWidget(name);
        if (widget)
            widget->setVisible(draft != nullptr);
        // The entry is dropped even if no draft is found, so nothing held for the previously
        // chosen draft outlives the switch.
        m_Filled.remove(name);
    }
    if (!draft)
        return;
    const auto spin = [this](const char* name, int value)
    {
        auto* box = findChild<QSpinBox*>(QLatin1String(name));
        box->setValue(value);
        Remember(box);
    };
    const auto check = [this](const char* name, bool value)
    {
        auto* box = findChild<QCheckBox*>(QLatin1String(name));
        box->setChecked(value);
        Remember(box);
    };
    const auto select = [this](const char* name, int value)
    {
        auto* combo = findChild<QComboBox*>(QLatin1String(name));
        LeagueEditForm::SelectData(combo, value);
        Remember(combo);
    };
    auto* name = findChild<QLineEdit*>(QLatin1String(n.name));
    name->setText(draft->GetName());
    Remember(name);
    spin(n.rounds, draft->GetRounds());
    check(n.undrafted, draft->m_bUndraftedEligible);
    // Month first, so the day's range is the month's when the day is set.
    spin(n.month, draft->GetDate().isValid() ? draft->GetDate().month() : 1);
    spin(n.day, draft->GetDate().isValid() ? draft->GetDate().day() : 1);
    Remember(ValueWidget(QLatin1String(n.month)));
    select(n.orderType, draft->m_usOrderType);
    select(n.nationOne, draft->m_usNationOne);
    select(n.regionOne, draft->m_iRegionOne);
    spin(n.minAgeOne, draft->m_iMinAgeOne);
    spin(n.maxAgeOne, draft->m_iMaxAgeOne);
    // The box shows the answer of UsesSecondGroup(), whereas SaveDraft writes m_bUseGroupTwo, and
    // does so only if the box was changed.
    check(n.secondGroup, draft->UsesSecondGroup());
    select(n.nationTwo, draft->m_usNationTwo);
    select(n.regionTwo, draft->m_iRegionTwo);
    spin(n.minAgeTwo, draft->m_iMinAgeTwo);
    spin(n.maxAgeTwo, draft->m_iMaxAgeTwo);
}

void LeagueEditScreen::DraftOneDateChanged()
{
    ClampDraftDay(false);
}

void LeagueEditScreen::DraftTwoDateChanged()
{
    ClampDraftDay(true);
}

// Fits the day box's upper limit to the chosen month. April after 31 March sets the limit to 30
// and moves the day to 30. Going back to March raises the limit to 31 again, but the day stays at
// 30.
void LeagueEditScreen::ClampDraftDay(bool second)
{
    using namespace LeagueEditScreenDraftsLocal;
    const DraftNames& n = NamesOf(second);
    auto* day = findChild<QSpinBox*>(QLatin1String(n.day));
    const auto* month = findChild<QSpinBox*>(QLatin1String(n.month));
    if (!day || !month)
        return;
    const CDraft* draft = DATABASE::GetDraft(second ? m_iDraftTwoId : m_iDraftOneId);
    const QDate stored = draft ? draft->GetDate() : QDate();
    const int year = LeagueEditDates::YearFor(stored, month->value(), day->value(), CPerson::Today());
    // Counted from the first of the month, because a date such as 30 February is invalid and would
    // report 0 days.
    const int last = QDate(year, month->value(), 1).daysInMonth();
    // Lowering the limit can change the day, which sends valueChanged and enters this function
    // again. The comparison ends that: the nested call finds the limit already in place as long as
    // the year comes out the same.
    if (day->maximum() != last)
        day->setMaximum(last); // lowers a day beyond the month's end to its last day
}

// Has to run before SaveDraftEventsAndPicks, which reads dates and rounds from the draft records
// and not from the widgets. Should both sections show the same record, the second is saved last
// and wins where both changed a field.
void LeagueEditScreen::SaveDrafts()
{
    SaveDraft(false);
    SaveDraft(true);
}

// Works on the draft chosen on the screen and writes only the fields the user changed. Without a
// draft nothing is saved, and the hidden widgets are not read.
void LeagueEditScreen::SaveDraft(bool second)
{
    using namespace LeagueEditScreenDraftsLocal;
    const DraftNames& n = NamesOf(second);
    CDraft* draft = DATABASE::GetDraft(second ? m_iDraftTwoId : m_iDraftOneId);
    if (!draft)
        return;
    const auto changed = [this](const char* name) { return IsChanged(QLatin1String(name)); };
    const auto spin = [this](const char* name) { return findChild<QSpinBox*>(QLatin1String(name))->value(); };
    const auto check = [this](const char* name)
    { return findChild<QCheckBox*>(QLatin1String(name))->isChecked(); };
    const auto data = [this](const char* name)
    { return findChild<QComboBox*>(QLatin1String(name))->currentData(); };
    if (changed(n.name))
        draft->SetName(findChild<QLineEdit*>(QLatin1String(n.name))->text());
    if (changed(n.rounds))
        draft->SetRounds(static_cast<uint16_t>(spin(n.rounds)));
    if (changed(n.undrafted))
        draft->m_bUndraftedEligible = check(n.undrafted);
    // Either box is enough to rebuild the date, and both are then read, since the two together
    // with the stored date and today's go into the new one.
    if (changed(n.day) || changed(n.month))
    {
        draft->SetDate(
            LeagueEditDates::DateFor(draft->GetDate(), spin(n.month), spin(n.day), CPerson::Today()));
        // The first draft's players are aged on its day; the second keeps its own cut-off.
        if (!second)
        {
            // Taken from the draft after SetDate, so the cut-off follows the new date: 28 June
            // gives month 6 and day 28.
            draft->m_usCutOffMonth = static_cast<uint16_t>(draft->GetDate().month());
            draft->m_usCutOffDay = static_cast<uint16_t>(draft->GetDate().day());
        }
    }
    if (changed(n.orderType))
        draft->SetOrderType(static_cast<uint16_t>(data(n.orderType).toInt()));
    if (changed(n.nationOne))
        draft->m_usNationOne = static_cast<uint16_t>(data(n.nationOne).toInt());
    if (changed(n.regionOne))
        draft->m_iRegionOne = data(n.regionOne).toInt();
    // Group one's ages go through setters, while group two's are written straight to the fields
    // below. A check added to the setters would therefore not cover group two.
    if (changed(n.minAgeOne))
        draft->SetMinAgeOne(spin(n.minAgeOne));
    if (changed(n.maxAgeOne))
        draft->SetMaxAgeOne(spin(n.maxAgeOne));
    if (changed(n.secondGroup))
        draft->m_bUseGroupTwo = check(n.secondGroup);
    if (changed(n.nationTwo))
        draft->m_usNationTwo = static_cast<uint16_t>(data(n.nationTwo).toInt());
    if (changed(n.regionTwo))
        draft->m_iRegionTwo = data(n.regionTwo).toInt();
    if (changed(n.minAgeTwo))
        draft->m_iMinAgeTwo = spin(n.minAgeTwo);
    if (changed(n.maxAgeTwo))
        draft->m_iMaxAgeTwo = spin(n.maxAgeTwo);
}

// Brings the league's events and the clubs' pick tables in line with the two drafts chosen on the
// screen. Index 0 is the first draft and index 1 the second in all three arrays.
void LeagueEditScreen::SaveDraftEventsAndPicks()
{
    using namespace LeagueEditScreenDraftsLocal;
    const CDraft* drafts[2] = {DATABASE::GetDraft(m_iDraftOneId), DATABASE::GetDraft(m_iDraftTwoId)};
    const int types[2] = {kFirstDraftEvent, kSecondDraftEvent};
    bool met[2] = {false, false};
    for (CLeagueEvent* event : g_pDatabase->LeagueEvents())
    {
        if (!event || event->m_iOwnerId != m_iLeagueId)
            continue;
        for (int d = 0; d < 2; ++d)
        {
            if (event->m_iType != types[d] || !drafts[d])
                continue;
            // Every event of this league and type is moved to the draft's date, not just the first
            // one found. Clearing m_bDisabled puts a switched-off event back into use, which
            // avoids adding a second. Its name is left alone; only a newly added event receives
            // the draft's name.
            event->m_Date = drafts[d]->GetDate();
            event->m_bDisabled = false;
            met[d] = true;
        }
    }
    // Runs after the search, so that the event list does not grow while it is being walked. A
    // draft whose event was met needs nothing more, one without an event gets a new one, and a
    // missing draft has its events disabled.
    for (int d = 0; d < 2; ++d)
    {
        if (drafts[d] && !met[d])
            g_pDatabase->AddEvent(drafts[d]->GetDate(), types[d], m_iLeagueId, drafts[d]->GetName());
        else if (!drafts[d])
            g_pDatabase->DisableEvents(types[d], m_iLeagueId);
    }
    // A pick table that no longer holds four seasons of its draft's rounds is
    // rebuilt from the draft's year; without the draft it is emptied.
    for (CTeam* team : LeagueTeams())
    {
        // A draft of 7 rounds expects 4 * 7 = 28 entries; raising it to 8 asks for 32, so the
        // table is reset. If only the date changed, the size still fits and the picks stay as they
        // are. The null test must come first, as the size check reads the draft.
        if (!drafts[0] || team->GetDraftPickTableSize() != 4 * drafts[0]->GetRounds())
            team->ResetDraftPicks(false);
        if (!drafts[1] || team->GetDraftTwoPickTableSize() != 4 * drafts[1]->GetRounds())
            team->ResetDraftTwoPicks(false);
    }
}
