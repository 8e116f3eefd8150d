// PLAYOFF page: the league's playoffs, pre-playoffs, relegation and
// interleague tournament, the slots that give and take them, and what a save
// writes back into them (names, dates, counts and calendar events).
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CompetitionMoves.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/leagueedit/LeagueEditForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <span>

namespace LeagueEditScreenCompetitionsLocal
{
// The four sections, in the order of the buttons' arrays.
enum Section
{
    SectionPlayoffs = 0,
    SectionPrePlayoffs = 1,
    SectionRelegation = 2,
    SectionInterleague = 3,
};

// The league's calendar events of its competitions.
constexpr int kPlayoffsEvent = CLeagueEvent::TypePlayoffsStart;       // 17
constexpr int kPrePlayoffsEvent = CLeagueEvent::TypePrePlayoffsStart; // 18
constexpr int kRelegationEvent = CLeagueEvent::TypeRelegationStart;
constexpr int kInterleagueEvent = CLeagueEvent::TypeInterleagueStart;

// The rows of one knockout round; rounds count back from the final (1) to
// the round of sixteen (4).
struct RoundRow
{
    int round;
    // The four names are object names, not captions. The page gives them to its widgets and the
    // fill and the save find the widgets again by them, so a name has to be unique within the
    // screen.
    const char* name;
    const char* bestOf;
    const char* rest;
    const char* arena;
};

// The order of the entries is the order of the rows on the page, earliest round first. Lookups go
// by the round number and not by the position here, so a shorter table such as the one for the
// pre-playoffs works with the same code.
const RoundRow kPlayoffRounds[] = {
    {4, "_NameRound4", "_Round4BestOf", "_RestRound4", "_ArenaRound4"},
    {3, "_NameRound3", "_Round3BestOf", "_RestRound3", "_ArenaRound3"},
    {2, "_NameRound2", "_Round2BestOf", "_RestRound2", "_ArenaRound2"},
    {1, "_NameRound1", "_Round1BestOf", "_RestRound1", "_ArenaRound1"},
};
const RoundRow kPreRounds[] = {
    {2, "_PreNameRound2", "_PreRound2BestOf", "_PreRestRound2", "_PreArenaRound2"},
    {1, "_PreNameRound1", "_PreRound1BestOf", "_PreRestRound1", "_PreArenaRound1"},
};
const RoundRow kInterRounds[] = {
    {4, "_InterNameRound4", "_InterRound4BestOf", "_InterRestRound4", "_InterArenaRound4"},
    {3, "_InterNameRound3", "_InterRound3BestOf", "_InterRestRound3", "_InterArenaRound3"},
    {2, "_InterNameRound2", "_InterRound2BestOf", "_InterRestRound2", "_InterArenaRound2"},
    {1, "_InterNameRound1", "_InterRound1BestOf", "_InterRestRound1", "_InterArenaRound1"},
};

// The record keeps its rounds from the round of sixteen (index 0) to the final (3).
int RoundIndex(int round)
{
    // Round 4 gives index 0 and round 1 gives index 3. The pre-playoffs have rows for rounds 2 and
    // 1, so their rows touch indexes 2 and 3 of the record. A round above 4 would give a negative
    // index, so callers have to stay within 1 to 4.
    return 4 - round;
}

// The loops over this array compare the pointer with kPlayoffModes[0] to tell the two rows apart.
// That holds because they walk this same array; an equal string from elsewhere need not have the
// same address.
const char* const kPlayoffModes[] = {"_CalcParticipants", "_CalcFixtures"};
// The fill and the save each keep an array of four seeding values in this same order: participants
// by division, participants by conference, fixtures by division, fixtures by conference.
// Reordering one means reordering all three.
const char* const kPlayoffSeedings[] = {"_ParticipantsDivSeeded", "_ParticipantsConfSeeded",
                                        "_FixturesDivSeeded", "_FixturesConfSeeded"};
constexpr const char* kPreQualify = "_PreTeamsQualify";
const char* const kRelegationRows[] = {"_RelPoName", "_RelLeague1", "_RelLeague2", "_RelLeague"};
constexpr const char* kInterDay = "_InterPoDay";
constexpr const char* kInterMonth = "_InterPoMonth";
constexpr const char* kHostTeam = "_HostTeam";
// FillInterleague pairs these by position with its array of four flags, so both have to keep the
// same order.
const char* const kInterOptions[] = {"_GroupStage", "_DoubleRoundRobin", "_FirstTeamSeeded", "_TieBreaker"};

// A list entry: its text and its item data.
using Entry = QPair<QString, int>;

// Adds the entries in the order of their texts: plain character codes, so
// upper case before lower case and a leading blank first; equal texts keep
// the order they came in.
void AddSorted(QComboBox* combo, QList<Entry> entries)
{
    // The list was taken by value, so sorting it leaves the caller's list alone. One arena list
    // can therefore be passed for many rows.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    for (const Entry& e : std::as_const(entries))
        combo->addItem(e.first, e.second);
}

// A relegation needs pairs: an odd total loses one club of the larger side,
// and a side of one (against none) is matched by one.
void MakeRelegationCountsEven(uint16_t& own, uint16_t& promoted)
{
    if ((own + promoted) % 2 == 0)
        return;
    // An odd total means that the sides differ, so there is always one larger side. 3 and 2 become
    // 2 and 2, and 1 and 4 become 1 and 3. With 1 and 0, taking one away would leave no clubs at
    // all, so both become 1. 0 and 0 is even and has already returned unchanged.
    uint16_t& larger = own >= promoted ? own : promoted;
    if (larger <= 1)
        own = promoted = 1;
    else
        --larger;
}

// Lays out one section's rows: label first, then its value widget in the
// value column at x + L.
class SectionRows
{
public:
    // The object holds only the position of the current row. The widgets it makes are children of
    // the page, which owns them, so it can be a local variable that ends with the build.
    SectionRows(QWidget* page, const QRect& box, int labelWidth)
        : m_pPage(page), m_Box(box), m_iLabelWidth(labelWidth)
    {
    }

    // The row's label, L wide or across the whole row.
    void Label(const QString& text, bool wide)
    {
        // The step down comes before the drawing, so the first row sits one pitch below the top of
        // the box and leaves the top strip to the section's buttons. Label is also the one place
        // that moves the row: every value widget has to be placed after its label.
        m_iY += LeagueEditForm::kRowPitch;
        LeagueEditForm::BuildRowLabel(m_pPage, text,
                                      QRect(m_Box.x(), m_iY, wide ? m_Box.width() : m_iLabelWidth, 20));
    }
    // Reads the current row without moving it. For a box at x 2 that is 363 wide with a label
    // width of 200, the value column starts at x 202 and is 163 wide.
    QRect Value(int height) const
    {
        return QRect(m_Box.x() + m_iLabelWidth, m_iY, m_Box.width() - m_iLabelWidth, height);
    }
    // Sets the object name as well as the place, because the fill and the save keep no pointers to
    // these widgets and look them up by that name.
    template <class W> W* Place(W* widget, const char* name, int height)
    {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(Value(height));
        return widget;
    }
    QLineEdit* Text(const QString& label, const char* name)
    {
        Label(label, false);
        return Place(new QLineEdit(m_pPage), name, 20);
    }
    // The range also binds the fill: QSpinBox moves a value outside it to the nearest limit, so a
    // stored 0 in a row of 1 to 4 shows as 1.
    QSpinBox* Spin(const QString& label, const char* name, int minimum, int maximum, bool wide = true)
    {
        Label(label, wide);
        auto* box = Place(new QSpinBox(m_pPage), name, wide ? 19 : 20);
        box->setRange(minimum, maximum);
        return box;
    }
    // Unsorted entries keep their given order, which matters where other code selects by index. An
    // empty list is allowed for rows whose entries depend on the league and are added by the fill.
    QComboBox* Combo(const QString& label, const char* name, const QList<Entry>& entries, bool sorted)
    {
        Label(label, true);
        auto* combo = Place(new QComboBox(m_pPage), name, 19);
        if (sorted)
            AddSorted(combo, entries);
        else
            for (const Entry& e : entries)
                combo->addItem(e.first, e.second);
        return combo;
    }
    QCheckBox* Check(const QString& label, const char* name, const QString& text)
    {
        Label(label, false);
        auto* box = Place(new QCheckBox(text, m_pPage), name, 20);
        return box;
    }
    // Day and month side by side; the day takes the larger half. No range
    // is set: they only show the stored date.
    void Date(const QString& label, const char* day, const char* month)
    {
        Label(label, false);
        const QRect column = Value(20);
        // The division rounds down, so an odd pixel goes to the day: a column of 101 gives the
        // month 50 and the day 51.
        const int monthWidth = column.width() / 2;
        // Without a range QSpinBox allows 0 to 99. That fits all days and months and also lets the
        // fill show 0 when there is no valid date.
        auto* dayBox = new QSpinBox(m_pPage);
        dayBox->setObjectName(QLatin1String(day));
        dayBox->setGeometry(column.x(), column.y(), column.width() - monthWidth, 20);
        auto* monthBox = new QSpinBox(m_pPage);
        monthBox->setObjectName(QLatin1String(month));
        monthBox->setGeometry(column.x() + column.width() - monthWidth, column.y(), monthWidth, 20);
    }

private:
    QWidget* m_pPage;
    QRect m_Box;
    int m_iLabelWidth;
    // This initializer reads m_Box, so m_Box has to stay declared above it: members are
    // initialized in the order of their declaration.
    int m_iY = m_Box.y();
};

// A code of n wins stands for a best of 2n - 1, so code 3 is a best of five. The save also uses
// the code to work out how long the pre-playoffs may last.
QList<Entry> BestOfEntries()
{
    // The data is the stored series code: the wins that take a series.
    return {{QCoreApplication::translate("LeagueEditScreen", "Best Of 1"), 1},
            {QCoreApplication::translate("LeagueEditScreen", "Best Of 3"), 2},
            {QCoreApplication::translate("LeagueEditScreen", "Best Of 5"), 3},
            {QCoreApplication::translate("LeagueEditScreen", "Best Of 7"), 4}};
}

// The order matters: FillCompetitions selects index 0 to show the complete league, so that entry
// has to stay first and the rows must not be sorted.
QList<Entry> ModeEntries()
{
    return {
        {QCoreApplication::translate("LeagueEditScreen", "Complete League"), CTournament::ModeCompleteLeague},
        {QCoreApplication::translate("LeagueEditScreen", "Conferences Separate"),
         CTournament::ModeConferences},
        {QCoreApplication::translate("LeagueEditScreen", "Divisions Separate"), CTournament::ModeDivisions}};
}

// " None", then every arena of the world.
QList<Entry> ArenaEntries()
{
    // The leading blank is what puts this entry on top once AddSorted has run. Its data of -1 is
    // what the save stores as the fixed arena when it is chosen.
    QList<Entry> entries{{QCoreApplication::translate("LeagueEditScreen", " None"), -1}};
    // The item data is the arena's id rather than the loop index, since the save writes it
    // straight into the tournament. Indexes without an arena are skipped.
    for (int i = 0; i < g_Arenas.size(); ++i)
        if (const CArena* arena = DATABASE::GetArena(i))
            entries.append({arena->GetName(), arena->GetId()});
    return entries;
}

// The leagues that can play the edited league's relegation from below.
bool IsPromotionLeague(const CLeague& candidate, const CLeague& league)
{
    // The league value has to be strictly lower, so a league of equal value is refused. The last
    // two tests drop leagues that name the edited league as one of their affiliated leagues.
    return candidate.GetId() != league.GetId() && candidate.IsActive() && !candidate.m_bOtherLeague &&
           candidate.GetJuniorType() == CLeague::KindProfessional &&
           candidate.GetLeagueValue() < league.GetLeagueValue() &&
           candidate.m_iAffiliatedLeagueOne != league.GetId() &&
           candidate.m_iAffiliatedLeagueTwo != league.GetId();
}

// The next start plays from the first round; a competition under way keeps its round.
void RestartRounds(CTournament& t)
{
    // The rounds code is one less than the number of rounds, so it is also the round to begin
    // with: a competition of three rounds has code 2. This has to run after the rounds were saved,
    // or it would start from the old code.
    if (!t.IsRunning())
        t.SetCurrentRound(t.GetRounds());
}

// The clubs of the first round by the rounds code; another code keeps the count.
void SetFirstRoundTeams(CTournament& t)
{
    // GetRoundSize returning 0 is taken as a code it does not know, and the stored count then
    // stays as it is instead of becoming 0.
    if (const int clubs = CTournament::GetRoundSize(t.GetRounds()))
        t.m_iFirstRoundTeams = static_cast<uint16_t>(clubs);
}
} // namespace LeagueEditScreenCompetitionsLocal

// The rows of a knockout section: its name, its rounds and each round's rows.
struct LeagueEditScreen::KnockoutRows
{
    const char* name;
    const char* rounds;
    // The span does not own its rows. It points into one of the constant tables above, which live
    // as long as the program.
    std::span<const LeagueEditScreenCompetitionsLocal::RoundRow> roundRows;
};

namespace LeagueEditScreenCompetitionsLocal
{
// The page builder repeats the name and rounds strings as literals. A change here has to be made
// there as well, because the lookups use the result of findChild without testing it for null.
const LeagueEditScreen::KnockoutRows kPlayoffRows{"_PoName", "_PoRounds", kPlayoffRounds};
const LeagueEditScreen::KnockoutRows kPreRows{"_PrePoName", "_PrePoRounds", kPreRounds};
const LeagueEditScreen::KnockoutRows kInterRows{"_InterPoName", "_InterPoRounds", kInterRounds};

// Gives two names for the section and four for each of its rounds: 18 for the playoffs, 10 for the
// pre-playoffs. ShowCompetitionRows uses the list to show or hide the section as a whole.
QStringList NamesOf(const LeagueEditScreen::KnockoutRows& rows)
{
    QStringList names{QLatin1String(rows.name), QLatin1String(rows.rounds)};
    for (const RoundRow& r : rows.roundRows)
        names << QLatin1String(r.name) << QLatin1String(r.bestOf) << QLatin1String(r.rest)
              << QLatin1String(r.arena);
    return names;
}
} // namespace LeagueEditScreenCompetitionsLocal

// Creates and wires the widgets without reading the league; FillCompetitions puts the values in
// later and needs them to exist by then. The arena list is read here once, so the arena rows offer
// the arenas known when the page was built.
void LeagueEditScreen::BuildCompetitionsPage(QWidget* page)
{
    using namespace LeagueEditScreenCompetitionsLocal;
    using LeagueEditForm::BuildSection;
    const int sw = LeagueScreenFrame::ScreenWidth();
    const int sh = LeagueScreenFrame::ScreenHeight();
    // The section boxes are derived from this width. With a screen 1000 wide, w4 is 359: the
    // playoffs start at x 2, the middle column at 363 with a width of 269, and the interleague box
    // at 634, which is 2 pixels after the middle column ends.
    const int w4 = static_cast<int>(sw / 2.75 - 4);
    const QList<Entry> arenas = ArenaEntries();
    const auto button = [page](const QString& text, const QRect& box, int width, int offset)
    {
        auto* b = new QPushButton(text, page);
        b->setObjectName(QStringLiteral("action"));
        // The offset is the distance from the right edge of the box to the left edge of the
        // button. An offset equal to the width puts the button flush right, and a larger one
        // leaves a gap or room for another button.
        b->setGeometry(box.x() + box.width() - offset, box.y() + 1, width, 18);
        // Buttons start hidden and disabled. ShowCompetitionButtons later decides which one of a
        // pair appears and whether it can be pressed.
        b->hide();
        b->setEnabled(false);
        return b;
    };
    // Both buttons get the same place, which works because just one of them is visible at a time.
    const auto buttons =
        [&](int section, const QRect& box, const QString& create, const QString& remove, int width)
    {
        m_apCreateCompetition[section] = button(create, box, width, width);
        m_apRemoveCompetition[section] = button(remove, box, width, width);
    };
    // Groups the rows by kind: all names first, then the series lengths, the rest days and the
    // arenas. It returns the widgets except the name fields, so that a caller can lock the rest
    // and leave the names editable. The playoffs ignore the result because all their rows stay
    // open.
    const auto roundRows = [&](SectionRows& rows, std::span<const RoundRow> rounds)
    {
        // Texts of the rows of each round, from the final (1) to the round of sixteen (4).
        static const char* const kTexts[4][4] = {
            {QT_TR_NOOP("Name Finals"), QT_TR_NOOP("Finals"), QT_TR_NOOP("Days Rest before Finals"),
             QT_TR_NOOP("Fix Arena (Finals)")},
            {QT_TR_NOOP("Name Semifinals"), QT_TR_NOOP("Semifinals"),
             QT_TR_NOOP("Days Rest before Semifinals"), QT_TR_NOOP("Fix Arena (Semifinals)")},
            {QT_TR_NOOP("Name Quarterfinals"), QT_TR_NOOP("Quarterfinals"),
             QT_TR_NOOP("Days Rest before Quarterfinals"), QT_TR_NOOP("Fix Arena (Quarterfinals)")},
            {QT_TR_NOOP("Name Round of 16"), QT_TR_NOOP("Round Of 16"),
             QT_TR_NOOP("Days Rest before Round of 16"), QT_TR_NOOP("Fix Arena (Round of 16)")}};
        // The table starts with the final, so round 3 reads kTexts[2], the quarterfinals.
        // QT_TR_NOOP merely marks the texts for translation; the translation itself happens in
        // this tr call.
        const auto text = [](const RoundRow& r, int row) { return tr(kTexts[r.round - 1][row]); };
        for (const RoundRow& r : rounds)
            rows.Text(text(r, 0), r.name);
        QList<QWidget*> made;
        for (const RoundRow& r : rounds)
            made << rows.Combo(text(r, 1), r.bestOf, BestOfEntries(), false);
        for (const RoundRow& r : rounds)
            made << rows.Spin(text(r, 2), r.rest, 0, 7);
        for (const RoundRow& r : rounds)
            made << rows.Combo(text(r, 3), r.arena, arenas, true);
        return made;
    };

    // PLAYOFFS: every row editable.
    const QRect playoffs(2, 3, w4, sh - 33);
    BuildSection(page, playoffs, tr("PLAYOFFS"));
    buttons(SectionPlayoffs, playoffs, tr("CREATE PLAYOFFS"), tr("REMOVE PLAYOFFS"), 160);
    connect(m_apCreateCompetition[SectionPlayoffs], &QPushButton::clicked, this,
            &LeagueEditScreen::addPlayoffsSlot);
    connect(m_apRemoveCompetition[SectionPlayoffs], &QPushButton::clicked, this,
            &LeagueEditScreen::removePlayoffsSlot);
    SectionRows po(page, playoffs, 200);
    po.Text(tr("Name"), "_PoName");
    // The row shows the number of rounds, 1 to 4, while the record holds that number less one.
    // FillKnockout and SaveKnockout convert between the two.
    po.Spin(tr("Rounds"), "_PoRounds", 1, 4);
    roundRows(po, kPlayoffRounds);
    po.Combo(tr("Calculate Participants"), kPlayoffModes[0], ModeEntries(), false);
    po.Combo(tr("Calculate Fixtures"), kPlayoffModes[1], ModeEntries(), false);
    po.Spin(tr("Calculate Participants (Div. Leader Seeded)"), kPlayoffSeedings[0], 0, 4, false);
    po.Spin(tr("Calculate Participants (Conf. Leader Seeded)"), kPlayoffSeedings[1], 0, 4, false);
    po.Spin(tr("Calculate Fixtures (Div. Leader Seeded)"), kPlayoffSeedings[2], 0, 4, false);
    po.Spin(tr("Calculate Fixtures (Conf. Leader Seeded)"), kPlayoffSeedings[3], 0, 4, false);

    // PRE-PLAYOFFS: only the names can be edited.
    const QRect pre(w4 + 4, 3, w4 - 90, 260);
    BuildSection(page, pre, tr("PRE-PLAYOFFS"));
    buttons(SectionPrePlayoffs, pre, tr("CREATE PLAYOFFS"), tr("REMOVE PLAYOFFS"), 160);
    connect(m_apCreateCompetition[SectionPrePlayoffs], &QPushButton::clicked, this,
            &LeagueEditScreen::addPrePlayoffsSlot);
    connect(m_apRemoveCompetition[SectionPrePlayoffs], &QPushButton::clicked, this,
            &LeagueEditScreen::removePrePlayoffsSlot);
    SectionRows pr(page, pre, 180);
    // Collects the widgets to disable at the end of the build. Disabled widgets still take values
    // from the fill and can still be read by the save, which does so for the interleague date and
    // the qualifier count.
    QList<QWidget*> locked;
    pr.Text(tr("Name"), "_PrePoName");
    locked << pr.Spin(tr("Rounds"), "_PrePoRounds", 1, 2);
    // The data is the number of clubs that go on to the playoffs.
    locked << pr.Combo(tr("Teams Qualify for Playoffs"), kPreQualify, {{tr("1 Team"), 1}, {tr("2 Teams"), 2}},
                       false);
    locked << roundRows(pr, kPreRounds);

    // RELEGATION: only the name can be edited.
    const QRect relegation(w4 + 4, 265, w4 - 90, sh - 33);
    BuildSection(page, relegation, tr("RELEGATION"));
    buttons(SectionRelegation, relegation, tr("CREATE RELEGATION"), tr("REMOVE RELEGATION"), 175);
    connect(m_apCreateCompetition[SectionRelegation], &QPushButton::clicked, this,
            &LeagueEditScreen::addRelegationSlot);
    connect(m_apRemoveCompetition[SectionRelegation], &QPushButton::clicked, this,
            &LeagueEditScreen::removeRelegationSlot);
    SectionRows rel(page, relegation, 180);
    rel.Text(tr("Name"), kRelegationRows[0]);
    // This text takes a row of its own: no value widget is placed before the next label moves on.
    rel.Label(tr("The total number of Teams has to be even"), true);
    locked << rel.Spin(tr("Teams (Rel. League)"), kRelegationRows[1], 1, 4);
    locked << rel.Spin(tr("Teams (Prom. League)"), kRelegationRows[2], 1, 4);
    // Left empty here because the choice depends on the edited league; FillRelegation clears and
    // refills it.
    locked << rel.Combo(tr("Promotion League"), kRelegationRows[3], {}, false);

    // INTERLEAGUE TOURNAMENT: the name and the round names can be edited.
    const QRect inter(2 * w4 - 84, 3, sw - (2 * w4 - 84) - 3, sh - 33);
    BuildSection(page, inter, tr("INTERLEAGUE TOURNAMENT"));
    // This section does not use the shared helper because its buttons are narrower and stand 5
    // pixels in from the edge. With an offset of 170, SELECT ends 5 pixels before the button that
    // starts at 85.
    m_apCreateCompetition[SectionInterleague] = button(tr("CREATE"), inter, 80, 85);
    // Joining another league's tournament is not offered: SELECT stays hidden.
    m_pSelectInterleague = button(tr("SELECT"), inter, 80, 170);
    m_apRemoveCompetition[SectionInterleague] = button(tr("DELETE"), inter, 80, 85);
    connect(m_apCreateCompetition[SectionInterleague], &QPushButton::clicked, this,
            &LeagueEditScreen::addInterleagueSlot);
    connect(m_pSelectInterleague, &QPushButton::clicked, this,
            &LeagueEditScreen::selectInterleagueTournament);
    connect(m_apRemoveCompetition[SectionInterleague], &QPushButton::clicked, this,
            &LeagueEditScreen::removeInterleagueSlot);
    SectionRows in(page, inter, 190);
    in.Text(tr("Name"), "_InterPoName");
    in.Date(tr("Date (Day / Month)"), kInterDay, kInterMonth);
    // Date returns nothing, so its two boxes are looked up by name. The search starts at the
    // screen, so the page must already be a descendant of it when this runs.
    locked << findChild<QWidget*>(QLatin1String(kInterDay))
           << findChild<QWidget*>(QLatin1String(kInterMonth));
    locked << in.Spin(tr("Rounds"), "_InterPoRounds", 1, 4);
    locked << roundRows(in, kInterRounds);
    locked << in.Combo(tr("Host Team"), kHostTeam, {}, false);
    locked << in.Check(tr("Fixtures"), kInterOptions[0], tr("Group Stage"));
    locked << in.Check(tr("Fixtures"), kInterOptions[1], tr("Double Round Robin"));
    locked << in.Check(tr("Fixtures"), kInterOptions[2], tr("First Team Seeded"));
    locked << in.Check(tr("Fixtures"), kInterOptions[3], tr("Tie Breaker"));
    for (QWidget* widget : std::as_const(locked))
        widget->setEnabled(false);
}

void LeagueEditScreen::ShowCompetitionButtons(int section, bool present)
{
    // A greyed button says why in its tooltip, as the notice beside the save does.
    const QString refusal = CompetitionMoves::ChangeRefusal(ActingManager(), m_pLeague);
    // Both buttons get the same state, although one of them is hidden. An empty refusal means that
    // the change is allowed, and setting the empty text also clears a tooltip left from an earlier
    // league.
    for (QPushButton* b : {m_apCreateCompetition[section], m_apRemoveCompetition[section]})
    {
        b->setEnabled(refusal.isEmpty());
        b->setToolTip(refusal);
    }
    m_apCreateCompetition[section]->setVisible(!present);
    m_apRemoveCompetition[section]->setVisible(present);
}

// Has to run before the rows are remembered, because it drops what was remembered for them. Called
// afterwards, it would throw away the values that the save compares with.
void LeagueEditScreen::ShowCompetitionRows(const QStringList& names, bool shown)
{
    for (const QString& name : names)
    {
        // Dropping the old entry keeps a value remembered for a league shown earlier from being
        // compared with this one, also when the section is now hidden and gets no new value.
        m_Filled.remove(name);
        ValueWidget(name)->setVisible(shown);
    }
}

void LeagueEditScreen::RememberAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        Remember(widget);
}

void LeagueEditScreen::FillCompetitions()
{
    using namespace LeagueEditScreenCompetitionsLocal;
    // The flag selects the competition: true for the pre-playoffs, false for the playoffs. Null
    // means that the league has none. Both are fetched first because the playoff rows depend on
    // whether there are pre-playoffs.
    const CTournament* pre = m_pLeague->GetPlayoffs(true);
    const CTournament* playoffs = m_pLeague->GetPlayoffs(false);

    ShowCompetitionButtons(SectionPrePlayoffs, pre != nullptr);
    FillKnockout(pre, kPreRows);
    auto* qualify = findChild<QComboBox*>(QLatin1String(kPreQualify));
    // The save reads the entry shown (or keeps the count when none is), changed or not.
    if (!pre)
        qualify->hide();
    else if (playoffs)
    {
        // "1 Team" and "2 Teams" are all the row offers: four or eight show no entry.
        const uint16_t q = playoffs->m_iPrePlayoffQualifiers;
        // The entries stand in the order of their counts, so a count of 2 is index 1. Index -1 for
        // four or eight is also a signal to SaveCompetitions, which then keeps the stored count.
        if (q == 1 || q == 2)
            qualify->setCurrentIndex(q - 1);
        else if (q == 4 || q == 8)
            qualify->setCurrentIndex(-1);
        qualify->show();
    }

    ShowCompetitionButtons(SectionPlayoffs, playoffs != nullptr);
    FillKnockout(playoffs, kPlayoffRows);
    for (const char* name : kPlayoffModes)
    {
        auto* combo = findChild<QComboBox*>(QLatin1String(name));
        combo->setVisible(playoffs != nullptr);
        if (!playoffs)
            continue;
        const uint16_t mode =
            name == kPlayoffModes[0] ? playoffs->m_iParticipantsMode : playoffs->m_iFixturesMode;
        // After pre-playoffs the playoffs take the complete league.
        combo->setCurrentIndex(pre ? 0 : combo->findData(mode));
        // With pre-playoffs the row is greyed as well as set to the complete league. It opens
        // again on the next fill once they are gone.
        combo->setEnabled(!pre);
        // Remembering comes after the value is set, so that what the fill itself put there does
        // not count as an edit.
        Remember(combo);
    }
    // Copies the values up front with 0 for missing playoffs, so the array never reads through a
    // null pointer. The loop below leaves the rows hidden in that case and does not use the zeros.
    const uint16_t seeding[] = {playoffs ? playoffs->m_iParticipantsDivisionSeeding : uint16_t(0),
                                playoffs ? playoffs->m_iParticipantsConferenceSeeding : uint16_t(0),
                                playoffs ? playoffs->m_iFixturesDivisionSeeding : uint16_t(0),
                                playoffs ? playoffs->m_iFixturesConferenceSeeding : uint16_t(0)};
    for (int i = 0; i < 4; ++i)
    {
        auto* box = findChild<QSpinBox*>(QLatin1String(kPlayoffSeedings[i]));
        box->setVisible(playoffs != nullptr);
        if (!playoffs)
            continue;
        box->setValue(pre ? 0 : seeding[i]);
        box->setEnabled(!pre);
        Remember(box);
    }

    FillRelegation();
    FillInterleague();
}

// Serves playoffs, pre-playoffs and interleague tournament alike; the rows passed in decide which
// widgets are used. A null competition hides the section and changes no values.
void LeagueEditScreen::FillKnockout(const CTournament* competition, const KnockoutRows& rows)
{
    using namespace LeagueEditScreenCompetitionsLocal;
    ShowCompetitionRows(NamesOf(rows), competition != nullptr);
    if (!competition)
        return;
    const CTournament& t = *competition;
    auto* name = findChild<QLineEdit*>(QLatin1String(rows.name));
    name->setText(t.GetName());
    Remember(name);
    auto* rounds = findChild<QSpinBox*>(QLatin1String(rows.rounds));
    // The record's code is one less than the number of rounds: code 3 shows as 4 rounds, code 0 as
    // 1. SaveKnockout subtracts the one again.
    rounds->setValue(t.GetRounds() + 1);
    Remember(rounds);
    for (const RoundRow& r : rows.roundRows)
    {
        const int i = RoundIndex(r.round);
        auto* roundName = findChild<QLineEdit*>(QLatin1String(r.name));
        roundName->setText(t.m_asRoundNames[i]);
        auto* bestOf = findChild<QComboBox*>(QLatin1String(r.bestOf));
        // A code the row does not offer leaves the row as it was.
        if (const int at = bestOf->findData(t.m_aiSeriesLength[i]); at >= 0)
            bestOf->setCurrentIndex(at);
        auto* rest = findChild<QSpinBox*>(QLatin1String(r.rest));
        rest->setValue(t.m_aiRestBeforeRound[i]);
        auto* arena = findChild<QComboBox*>(QLatin1String(r.arena));
        LeagueEditForm::SelectData(arena, t.m_aiFixedArena[i]);
        RememberAll({roundName, bestOf, rest, arena});
    }
}

void LeagueEditScreen::FillRelegation()
{
    using namespace LeagueEditScreenCompetitionsLocal;
    const CTournament* relegation = m_pLeague->GetOwnRelegation();
    ShowCompetitionButtons(SectionRelegation, relegation != nullptr);
    QStringList names;
    for (const char* name : kRelegationRows)
        names << QLatin1String(name);
    ShowCompetitionRows(names, relegation != nullptr);
    if (!relegation)
        return;
    auto* name = findChild<QLineEdit*>(QLatin1String(kRelegationRows[0]));
    name->setText(relegation->GetName());
    auto* own = findChild<QSpinBox*>(QLatin1String(kRelegationRows[1]));
    // A count outside 1 to 4 shows as the nearest limit. As the shown value is the one remembered,
    // the stored count is left alone unless one of the two boxes is changed.
    own->setValue(relegation->m_iRelegationLeagueTeams);
    auto* promoted = findChild<QSpinBox*>(QLatin1String(kRelegationRows[2]));
    promoted->setValue(relegation->m_iPromotionLeagueTeams);
    auto* leagues = findChild<QComboBox*>(QLatin1String(kRelegationRows[3]));
    // The list is rebuilt on each fill, so the old entries have to go first or they would appear
    // twice.
    leagues->clear();
    QList<Entry> entries;
    for (const CLeague* candidate : g_Leagues)
        if (candidate && IsPromotionLeague(*candidate, *m_pLeague))
            entries.append({candidate->GetName(), candidate->GetId()});
    AddSorted(leagues, entries);
    // Without a promotion league the first listed league is offered.
    if (relegation->m_iOtherLeagueId == -1)
        leagues->setCurrentIndex(leagues->count() > 0 ? 0 : -1);
    else
        LeagueEditForm::SelectData(leagues, relegation->m_iOtherLeagueId);
    RememberAll({name, own, promoted, leagues});
}

void LeagueEditScreen::FillInterleague()
{
    using namespace LeagueEditScreenCompetitionsLocal;
    const CTournament* tournament = m_pLeague->GetInterleagueTournament();
    ShowCompetitionButtons(SectionInterleague, tournament != nullptr);
    FillKnockout(tournament, kInterRows);
    auto* day = findChild<QSpinBox*>(QLatin1String(kInterDay));
    auto* month = findChild<QSpinBox*>(QLatin1String(kInterMonth));
    ShowCompetitionRows({QLatin1String(kInterDay), QLatin1String(kInterMonth)}, tournament != nullptr);
    // The host and the fixture options stay as they are without a tournament.
    if (!tournament)
        return;
    const QDate start = tournament->GetStartDate();
    // 0 stands for no valid date. The save recognises it and leaves the tournament's date and
    // event alone.
    day->setValue(start.isValid() ? start.day() : 0);
    month->setValue(start.isValid() ? start.month() : 0);
    RememberAll({day, month});

    auto* host = findChild<QComboBox*>(QLatin1String(kHostTeam));
    host->clear();
    // The blanks in front sort these two above the clubs, with " No Host Team" first. The branch
    // without a host relies on that when it selects index 0.
    QList<Entry> entries{{tr(" No Host Team"), -2}, {tr(" Random Team"), -1}};
    // Clubs qualify through their league: it has to be one that the tournament includes. Empty
    // slots and clubs with a negative league id are passed over.
    for (const CTeam* team : g_Teams)
        if (team && team->GetLeagueId() >= 0 && tournament->IncludesLeague(team->GetLeagueId()))
            entries.append({team->GetNickname(), team->GetId()});
    AddSorted(host, entries);
    if (tournament->m_bHostMode)
        LeagueEditForm::SelectData(host, tournament->m_iHostTeam);
    else
        host->setCurrentIndex(0);
    const bool options[] = {tournament->m_bGroupStage, tournament->m_bDoubleRoundRobin,
                            tournament->m_bFirstTeamSeeded, tournament->m_bTieBreaker};
    // These boxes are shown but not remembered, and SaveCompetitions writes neither them nor the
    // host back.
    for (int i = 0; i < 4; ++i)
        findChild<QCheckBox*>(QLatin1String(kInterOptions[i]))->setChecked(options[i]);
}

// The order of the sections matters: the pre-playoffs are saved first because the playoffs take
// their qualifier limit and start date from the pre-playoffs' new rounds, series and rest days.
// Within a section the rows are saved before anything is derived from them.
void LeagueEditScreen::SaveCompetitions()
{
    using namespace LeagueEditScreenCompetitionsLocal;
    if (!m_pLeague)
        return;
    // The regular season's end is the base for the dates of all competitions except the
    // interleague tournament, which has a day and month of its own.
    const QDate lastGame = m_pLeague->GetLastGameDate();

    if (CTournament* pre = m_pLeague->GetPlayoffs(true))
    {
        // Comes first because the current round, the number of clubs and the name of a new event
        // are taken from what it writes.
        SaveKnockout(*pre, kPreRows);
        pre->SetActive(true);
        RestartRounds(*pre);
        pre->m_bPrePlayoffs = true;
        // Pre-playoffs have no stage before them: -1 is the id for none, and no clubs come in from
        // one.
        pre->m_iPrePlayoffsId = -1;
        pre->m_iPrePlayoffQualifiers = 0;
        SetFirstRoundTeams(*pre);
        DateCompetition(*pre, lastGame.addDays(3), kPrePlayoffsEvent);
    }

    if (CTournament* playoffs = m_pLeague->GetPlayoffs(false))
    {
        SaveKnockout(*playoffs, kPlayoffRows);
        for (const char* name : kPlayoffModes)
            if (IsChanged(QLatin1String(name)))
                (name == kPlayoffModes[0] ? playoffs->m_iParticipantsMode : playoffs->m_iFixturesMode) =
                    static_cast<uint16_t>(findChild<QComboBox*>(QLatin1String(name))->currentData().toInt());
        // Pointers to the fields, in the order of kPlayoffSeedings, let one loop write a changed
        // box to its own field.
        uint16_t* seeding[] = {
            &playoffs->m_iParticipantsDivisionSeeding, &playoffs->m_iParticipantsConferenceSeeding,
            &playoffs->m_iFixturesDivisionSeeding, &playoffs->m_iFixturesConferenceSeeding};
        for (int i = 0; i < 4; ++i)
            if (IsChanged(QLatin1String(kPlayoffSeedings[i])))
                *seeding[i] =
                    static_cast<uint16_t>(findChild<QSpinBox*>(QLatin1String(kPlayoffSeedings[i]))->value());
        playoffs->SetActive(true);
        RestartRounds(*playoffs);
        playoffs->m_bPrePlayoffs = false;
        SetFirstRoundTeams(*playoffs);
        // The start without pre-playoffs is the day after the last game. With pre-playoffs it is
        // replaced below.
        QDate start = lastGame.addDays(1);
        if (const CTournament* pre = m_pLeague->GetPlayoffs(true))
        {
            playoffs->m_iPrePlayoffsId = pre->GetId();
            // The row offers one or two clubs; a count it cannot show stays.
            const auto* qualify = findChild<QComboBox*>(QLatin1String(kPreQualify));
            // No entry selected means that the stored count is one the row cannot show, such as 4.
            // It is then taken from the record and still passes through the limits below.
            uint16_t q = qualify->currentIndex() >= 0 ? static_cast<uint16_t>(qualify->currentData().toInt())
                                                      : playoffs->m_iPrePlayoffQualifiers;
            // No more clubs go on than the pre-playoffs' first round has series.
            const uint16_t r = pre->GetRounds();
            // The first round of code r has 2 to the power of r series. Code 2 has four, so 8
            // falls to 4; code 1 has two, so 4 or 8 falls to 2; code 0 is a single series, so
            // anything above 1 falls to 1. Code 3 has eight series and needs no limit here.
            if (r == 2 && q == 8)
                q = 4;
            else if (r == 1 && q >= 4)
                q = 2;
            else if (r == 0 && q >= 2)
                q = 1;
            playoffs->m_iPrePlayoffQualifiers = q;
            // The playoffs start once every round of the pre-playoffs could
            // have gone the distance: three days a possible win of a series,
            // plus the rest before each round.
            uint16_t extra = 0;
            // The rounds run from the final to the first round, r + 1 in all. The test of r keeps
            // RoundIndex from going below 0; a code beyond the round of sixteen adds no days.
            for (int round = 1; r <= CTournament::RoundOfSixteen && round <= r + 1; ++round)
            {
                const int i = RoundIndex(round);
                // Two rounds of best of five (code 3) with one day of rest before each come to 3 *
                // 3 + 1 = 10 days a round, so the playoffs start 20 days after the last game.
                extra =
                    static_cast<uint16_t>(extra + 3 * pre->m_aiSeriesLength[i] + pre->m_aiRestBeforeRound[i]);
            }
            start = lastGame.addDays(extra);
        }
        else
        {
            // Clears the link, so that playoffs whose pre-playoffs were removed do not go on
            // naming them or expecting clubs from them.
            playoffs->m_iPrePlayoffsId = -1;
            playoffs->m_iPrePlayoffQualifiers = 0;
        }
        DateCompetition(*playoffs, start, kPlayoffsEvent);
    }

    if (CTournament* tournament = m_pLeague->GetInterleagueTournament())
    {
        SaveKnockout(*tournament, kInterRows);
        tournament->SetActive(false);
        RestartRounds(*tournament);
        tournament->m_bPrePlayoffs = false;
        tournament->m_iPrePlayoffsId = -1;
        tournament->m_iPrePlayoffQualifiers = 0;
        SetFirstRoundTeams(*tournament);
        // The day and month shown, in the season's second calendar year; a
        // day the month lacks that year becomes its last day.
        const int day = findChild<QSpinBox*>(QLatin1String(kInterDay))->value();
        const int month = findChild<QSpinBox*>(QLatin1String(kInterMonth))->value();
        // Boxes at 0 mean that there was no valid date. Skipping them keeps the stored date and
        // avoids building an invalid QDate below.
        if (month >= 1 && month <= 12 && day >= 1)
        {
            const QDate today = CPerson::Today();
            // From July on, the season's second year is the next calendar year; from January to
            // June it is the current one. In October 2024, 29 February therefore means 2025, which
            // has no such day, and it becomes 28 February.
            const int year = today.year() + (today.month() >= 7 ? 1 : 0);
            DateCompetition(*tournament,
                            QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())),
                            kInterleagueEvent);
        }
    }

    if (CTournament* relegation = m_pLeague->GetOwnRelegation())
    {
        if (IsChanged(QLatin1String(kRelegationRows[0])))
            relegation->SetName(findChild<QLineEdit*>(QLatin1String(kRelegationRows[0]))->text());
        // The two counts are read and written together, because making the total even may change
        // either one. Raising the first from 2 to 3 against 2 gives an odd 5 and ends at 2 and 2
        // again.
        if (IsChanged(QLatin1String(kRelegationRows[1])) || IsChanged(QLatin1String(kRelegationRows[2])))
        {
            auto own =
                static_cast<uint16_t>(findChild<QSpinBox*>(QLatin1String(kRelegationRows[1]))->value());
            auto promoted =
                static_cast<uint16_t>(findChild<QSpinBox*>(QLatin1String(kRelegationRows[2]))->value());
            MakeRelegationCountsEven(own, promoted);
            relegation->m_iRelegationLeagueTeams = own;
            relegation->m_iPromotionLeagueTeams = promoted;
        }
        if (IsChanged(QLatin1String(kRelegationRows[3])))
            relegation->m_iOtherLeagueId =
                findChild<QComboBox*>(QLatin1String(kRelegationRows[3]))->currentData().toInt();
        // Derived on each save, also when neither count was changed, so that the total cannot
        // drift from its two parts: 2 and 2 give 4.
        relegation->m_iFirstRoundTeams =
            static_cast<uint16_t>(relegation->m_iRelegationLeagueTeams + relegation->m_iPromotionLeagueTeams);
        QDate last = lastGame;
        // Looked up after the league was saved, so a newly chosen promotion league already counts
        // for the date below.
        const CLeague* partner = DATABASE::GetLeague(relegation->m_iOtherLeagueId);
        // The relegation has to wait for both leagues. If this league ends on 10 April and the
        // other on 14 April, it starts on 17 April. A partner without games has no say in the
        // date.
        if (partner && partner->GetGameCount() > 0)
            last = std::max(last, partner->GetLastGameDate());
        DateCompetition(*relegation, last.addDays(3), kRelegationEvent);
    }
}

// Writes back just the rows that were changed since the fill. A stored value that its row cannot
// show, such as a series code without an entry, therefore survives a save in which nobody touched
// that row.
void LeagueEditScreen::SaveKnockout(CTournament& competition, const KnockoutRows& rows)
{
    using namespace LeagueEditScreenCompetitionsLocal;
    const auto text = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name))->text(); };
    const auto number = [this](const char* name)
    { return findChild<QSpinBox*>(QLatin1String(name))->value(); };
    const auto data = [this](const char* name)
    { return findChild<QComboBox*>(QLatin1String(name))->currentData().toInt(); };
    const auto changed = [this](const char* name) { return IsChanged(QLatin1String(name)); };
    if (changed(rows.name))
        competition.SetName(text(rows.name));
    // Turns the number of rounds shown back into the record's code, the reverse of FillKnockout: 4
    // rounds are stored as 3.
    if (changed(rows.rounds))
        competition.SetRounds(static_cast<uint16_t>(number(rows.rounds) - 1));
    for (const RoundRow& r : rows.roundRows)
    {
        const int i = RoundIndex(r.round);
        if (changed(r.name))
            competition.m_asRoundNames[i] = text(r.name);
        if (changed(r.bestOf))
            competition.m_aiSeriesLength[i] = static_cast<uint16_t>(data(r.bestOf));
        if (changed(r.rest))
            competition.m_aiRestBeforeRound[i] = number(r.rest);
        if (changed(r.arena))
            competition.m_aiFixedArena[i] = data(r.arena);
    }
}

// Keeps the competition's start date and its calendar event on the same day. Call it after the
// name was saved, since a new event takes the name from the competition.
void LeagueEditScreen::DateCompetition(CTournament& competition, const QDate& start, int eventType)
{
    // A competition under way keeps both its date and its event, so saving the page in the middle
    // of the playoffs does not move them.
    if (competition.IsRunning())
        return;
    competition.SetStartDate(start);
    // An event found for this league and type is moved, so repeated saves do not pile up new ones.
    // Its text is left as it is; the competition's name is used only when an event is added.
    if (CLeagueEvent* event = g_pDatabase->FindLastEvent(eventType, m_iLeagueId))
        event->m_Date = start;
    else
        g_pDatabase->AddEvent(start, eventType, m_iLeagueId, competition.GetName());
}

// The common path for the create and remove buttons except the interleague removal: check, change,
// refresh. The move is a plain function pointer, so it can be a CompetitionMoves function or a
// lambda without captures.
void LeagueEditScreen::ChangeCompetitions(bool (*move)(const CPersonnel*, CLeague&))
{
    if (!m_pLeague)
        return;
    const CPersonnel* manager = ActingManager();
    // Checked again although the buttons are greyed on a refusal, because the answer dates from
    // the last fill and may have changed while the page was open.
    if (const QString refusal = CompetitionMoves::ChangeRefusal(manager, m_pLeague); !refusal.isEmpty())
    {
        emit openMessageDialog(tr("Attention"), refusal, tr("OK"), QString(), QString());
        return;
    }
    move(manager, *m_pLeague);
    // Runs whatever the move returned, so the page is brought in line with the league after a move
    // that changed nothing as well.
    updateLeagueEditScreen();
}

void LeagueEditScreen::addPlayoffsSlot()
{
    // AddPlayoffs takes one argument more than a move has. The lambda supplies it: false creates
    // the playoffs, while addPrePlayoffsSlot passes true for the pre-playoffs.
    ChangeCompetitions([](const CPersonnel* manager, CLeague& league)
                       { return CompetitionMoves::AddPlayoffs(manager, league, false); });
}

void LeagueEditScreen::removePlayoffsSlot()
{
    ChangeCompetitions(&CompetitionMoves::RemovePlayoffs);
}

void LeagueEditScreen::addPrePlayoffsSlot()
{
    ChangeCompetitions([](const CPersonnel* manager, CLeague& league)
                       { return CompetitionMoves::AddPlayoffs(manager, league, true); });
}

void LeagueEditScreen::removePrePlayoffsSlot()
{
    ChangeCompetitions(&CompetitionMoves::RemovePrePlayoffs);
}

void LeagueEditScreen::addRelegationSlot()
{
    ChangeCompetitions(&CompetitionMoves::AddRelegation);
}

void LeagueEditScreen::removeRelegationSlot()
{
    ChangeCompetitions(&CompetitionMoves::RemoveRelegation);
}

void LeagueEditScreen::addInterleagueSlot()
{
    ChangeCompetitions(&CompetitionMoves::AddInterleague);
}

// Does not go through ChangeCompetitions: the refusal is asked for the tournament rather than the
// league, and nothing is removed here. The slot just opens a question and hands it the
// tournament's id.
void LeagueEditScreen::removeInterleagueSlot()
{
    if (!m_pLeague)
        return;
    const CTournament* tournament = m_pLeague->GetInterleagueTournament();
    if (const QString refusal = CompetitionMoves::RemoveRefusal(ActingManager(), tournament); !refusal.isEmpty())
    {
        emit openMessageDialog(tr("Attention"), refusal, tr("OK"), QString(), QString());
        return;
    }
    emit openQuestionDialog(QuestionDialog::kDeleteTournament, tournament->GetId());
}
