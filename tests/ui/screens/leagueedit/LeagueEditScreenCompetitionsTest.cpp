/*
 * Puts competitions into a small world, opens the league editor on the major league and checks
 * what the playoffs page shows, what a save writes to the records and the calendar, and what the
 * create and remove slots do. Records come first and the screen second, because the screen fills
 * its rows while it is built; a record changed later needs a refresh or a new screen. Rules with
 * many variants are tables of cases run through one test body. Expected dates are counted from the
 * last game that the fixture gives the major league.
 */
#include "core/database/CArena.h"
#include "core/tournament/CTournament.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/leagueedit/LeagueEditorWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <algorithm>
#include <functional>

namespace league_edit_competitions_test
{
// The major league's season ends on 1 April 2014; today is 15 January 2014.
class LeagueEditScreenCompetitions : public LeagueEditorWorld
{
protected:
    LeagueEditScreenCompetitions()
    {
        SetLastGame(major, QDate(2014, 4, 1));
        // Lower than the major league's value, which lets the minor league stand in the list of
        // promotion leagues.
        minor->SetLeagueValue(0.5);
    }

    // Gives the league two games, five days apart; the given date is that of the later one, from
    // which the start dates are counted.
    static void SetLastGame(CLeague* league, const QDate& date)
    {
        league->m_vSchedule.resize(2);
        league->m_vSchedule[0].m_dDate = date.addDays(-5);
        league->m_vSchedule[1].m_dDate = date;
    }

    // Makes an unremoved record owned by the major league. Callers change the owner or the kind
    // where they need something else.
    CTournament* AddCompetition(const char* name, uint16_t kind = CTournament::KindPlayoffs)
    {
        CTournament* t = world.AddTournament();
        t->SetName(QLatin1String(name));
        t->SetLeagueId(major->GetId());
        t->m_iKind = kind;
        return t;
    }
    CTournament* AddPlayoffs() { return AddCompetition("Cup Playoffs"); }
    // Pre-playoffs share the playoffs' kind and owner; the m_bPrePlayoffs flag is what tells the
    // two records apart.
    CTournament* AddPrePlayoffs()
    {
        CTournament* t = AddCompetition("Qualifiers");
        t->m_bPrePlayoffs = true;
        t->SetRounds(CTournament::RoundSemifinals);
        return t;
    }
    // The first count is the clubs of the edited league that take part, the second those of the
    // promotion league, here the minor one.
    CTournament* AddRelegation(int own, int promoted)
    {
        CTournament* t = AddCompetition("Relegation Round", CTournament::KindRelegation);
        t->m_iRelegationLeagueTeams = static_cast<uint16_t>(own);
        t->m_iPromotionLeagueTeams = static_cast<uint16_t>(promoted);
        t->m_iOtherLeagueId = minor->GetId();
        return t;
    }
    // An interleague tournament has no owner, hence -1. The league finds it through the list of
    // member leagues instead.
    CTournament* AddInterleague(const QDate& start)
    {
        CTournament* t = AddCompetition("Champions Cup", CTournament::KindInterleague);
        t->SetLeagueId(-1);
        t->m_lMemberLeagues = {major->GetId()};
        t->SetStartDate(start);
        return t;
    }

    template <class W> static W* Widget(const QWidget& screen, const char* name)
    {
        W* w = Find<W>(screen, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A read-only row made editable, as the user would change it if he could.
    template <class W> static W* Editable(const QWidget& screen, const char* name)
    {
        // The tests use this on rows the page has locked; setting a value by code works on a
        // disabled widget, but enabling it first puts the row in the state it would have for a
        // user.
        W* w = Widget<W>(screen, name);
        w->setEnabled(true);
        return w;
    }
    // The texts of the PLAYOFF page's buttons that are shown, in order of
    // their texts; a commissioner between seasons may press each.
    static QStringList ShownButtons(const LeagueEditScreen& screen)
    {
        QStringList texts;
        for (const QPushButton* b :
             screen.PageWidget(LeagueEditScreen::PagePlayoffs)->findChildren<QPushButton*>())
        {
            // isHidden holds for a button that was hidden itself, so the answer is right even
            // though the page was never shown.
            if (b->isHidden())
                continue;
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
            texts << b->text();
        }
        // Sorted, so the expected lists in the cases are alphabetical and say nothing about the
        // layout.
        texts.sort();
        return texts;
    }
    // Takes the first button with the text, enabled or not and hidden or not, unlike ShownButtons.
    // The caller judges its state.
    static QPushButton* Button(const QWidget& parent, const QString& text)
    {
        for (QPushButton* b : parent.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Searches for the major league as owner; where several events of a type exist, the last one
    // counts, and it is the one a save moves.
    CLeagueEvent* Event(int type) const { return g_pDatabase->FindLastEvent(type, major->GetId()); }
    // The league's events of the competitions' four types.
    int CompetitionEvents() const
    {
        int count = 0;
        // The list may hold null entries, hence the test of e before its fields. Each match adds
        // 1, as a bool converts to 0 or 1.
        for (const CLeagueEvent* e : g_pDatabase->LeagueEvents())
            count += e && e->m_iOwnerId == major->GetId() &&
                     (e->m_iType == 17 || e->m_iType == 18 || e->m_iType == 19 || e->m_iType == 22);
        return count;
    }
};

// --- Fill: what each section shows ---

struct VisibilityCase
{
    const char* name;
    // Takes the base fixture because the class that runs the cases is declared further down; the
    // lambdas cast down to it.
    std::function<void(LeagueEditScreenCompetitions&)> build;
    QStringList buttons;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

void PrintTo(const VisibilityCase& c, std::ostream* out)
{
    *out << c.name;
}

// The helpers are protected in the base. Bringing them in under public lets the lambdas of the
// table, which are no members, call them.
class LeagueEditScreenCompetitionsVisibility : public LeagueEditScreenCompetitions,
                                               public ::testing::WithParamInterface<VisibilityCase>
{
public:
    using LeagueEditScreenCompetitions::AddInterleague;
    using LeagueEditScreenCompetitions::AddPlayoffs;
    using LeagueEditScreenCompetitions::AddPrePlayoffs;
    using LeagueEditScreenCompetitions::AddRelegation;
};

// Must stand before the INSTANTIATE line that reads it, since objects of one source file are
// initialised in the order of their definition. "CREATE PLAYOFFS" appears twice in some lists: one
// button belongs to the playoffs, the other to the pre-playoffs, and the same goes for "REMOVE
// PLAYOFFS".
const VisibilityCase kVisibility[] = {
    {"NoCompetition",
     [](LeagueEditScreenCompetitions&) {},
     {"CREATE", "CREATE PLAYOFFS", "CREATE PLAYOFFS", "CREATE RELEGATION"},
     // The host and the fixture options keep their state without a tournament.
     {"_HostTeam", "_GroupStage", "_TieBreaker"},
     {"_PoName",        "_PoRounds",         "_NameRound1",     "_Round4BestOf",       "_RestRound2",
      "_ArenaRound3",   "_CalcParticipants", "_CalcFixtures",   "_FixturesConfSeeded", "_PrePoName",
      "_PrePoRounds",   "_PreTeamsQualify",  "_PreArenaRound1", "_RelPoName",          "_RelLeague1",
      "_RelLeague2",    "_RelLeague",        "_InterPoName",    "_InterPoDay",         "_InterPoMonth",
      "_InterPoRounds", "_InterArenaRound1"}},
    {"Playoffs",
     [](LeagueEditScreenCompetitions& w)
     { static_cast<LeagueEditScreenCompetitionsVisibility&>(w).AddPlayoffs(); },
     {"CREATE", "CREATE PLAYOFFS", "CREATE RELEGATION", "REMOVE PLAYOFFS"},
     {"_PoName", "_PoRounds", "_NameRound4", "_NameRound1", "_Round1BestOf", "_RestRound4", "_ArenaRound1",
      "_CalcParticipants", "_CalcFixtures", "_ParticipantsDivSeeded", "_FixturesConfSeeded"},
     {"_PrePoName", "_PreTeamsQualify", "_RelPoName", "_InterPoName"}},
    {"PrePlayoffsWithPlayoffs",
     [](LeagueEditScreenCompetitions& w)
     {
         // The cast holds because the test that calls build is itself of this class.
         auto& v = static_cast<LeagueEditScreenCompetitionsVisibility&>(w);
         v.AddPlayoffs();
         v.AddPrePlayoffs();
     },
     {"CREATE", "CREATE RELEGATION", "REMOVE PLAYOFFS", "REMOVE PLAYOFFS"},
     {"_PoName", "_CalcParticipants", "_PrePoName", "_PrePoRounds", "_PreTeamsQualify", "_PreNameRound2",
      "_PreRound1BestOf", "_PreRestRound2", "_PreArenaRound1"},
     {"_RelPoName", "_InterPoName"}},
    {"Relegation",
     [](LeagueEditScreenCompetitions& w)
     { static_cast<LeagueEditScreenCompetitionsVisibility&>(w).AddRelegation(2, 2); },
     {"CREATE", "CREATE PLAYOFFS", "CREATE PLAYOFFS", "REMOVE RELEGATION"},
     {"_RelPoName", "_RelLeague1", "_RelLeague2", "_RelLeague"},
     {"_PoName", "_PrePoName", "_InterPoName"}},
    {"Interleague",
     [](LeagueEditScreenCompetitions& w)
     { static_cast<LeagueEditScreenCompetitionsVisibility&>(w).AddInterleague(QDate(2014, 3, 15)); },
     {"CREATE PLAYOFFS", "CREATE PLAYOFFS", "CREATE RELEGATION", "DELETE"},
     {"_InterPoName", "_InterPoDay", "_InterPoMonth", "_InterPoRounds", "_InterNameRound4",
      "_InterRound1BestOf", "_InterRestRound3", "_InterArenaRound2", "_HostTeam", "_GroupStage"},
     {"_PoName", "_PrePoName", "_RelPoName"}},
};

// The button texts are compared as a whole, so an extra button fails the case too; the rows are
// checked by name, and a row in neither list is not examined.
TEST_P(LeagueEditScreenCompetitionsVisibility, ShowsTheRowsAndButtonsOfWhatTheLeagueHas)
{
    GetParam().build(*this);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(ShownButtons(screen), GetParam().buttons);
    for (const char* name : GetParam().shown)
        EXPECT_FALSE(Widget<QWidget>(screen, name)->isHidden()) << name;
    for (const char* name : GetParam().hidden)
        EXPECT_TRUE(Widget<QWidget>(screen, name)->isHidden()) << name;
}

INSTANTIATE_TEST_SUITE_P(Leagues, LeagueEditScreenCompetitionsVisibility, ::testing::ValuesIn(kVisibility),
                         [](const ::testing::TestParamInfo<VisibilityCase>& info)
                         { return std::string(info.param.name); });

// Opens the editor twice, without and with pre-playoffs, to show that the second stage alone locks
// the rows.
TEST_F(LeagueEditScreenCompetitions, PrePlayoffsPutThePlayoffsModesAndSeedingsAtZeroAndLockThem)
{
    CTournament* playoffs = AddPlayoffs();
    // A value other than the default, so that the zero seen later is forced by the pre-playoffs
    // and not what was stored.
    playoffs->m_iParticipantsMode = CTournament::ModeDivisions;
    playoffs->m_iFixturesDivisionSeeding = 3;
    {
        LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        EXPECT_EQ(Widget<QComboBox>(screen, "_CalcParticipants")->currentIndex(), 2);
        EXPECT_TRUE(Widget<QComboBox>(screen, "_CalcParticipants")->isEnabled());
        EXPECT_EQ(Widget<QSpinBox>(screen, "_FixturesDivSeeded")->value(), 3);
        EXPECT_TRUE(Widget<QSpinBox>(screen, "_FixturesDivSeeded")->isEnabled());
    }
    // Added after the first screen has closed; the second one is built with both records present.
    AddPrePlayoffs();
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // "Complete League" is the first entry of both lists. It is a matter of display: a save leaves
    // the stored modes alone as long as the rows are not changed.
    for (const char* name : {"_CalcParticipants", "_CalcFixtures"})
    {
        EXPECT_EQ(Widget<QComboBox>(screen, name)->currentText(), QStringLiteral("Complete League")) << name;
        EXPECT_FALSE(Widget<QComboBox>(screen, name)->isEnabled()) << name;
    }
    for (const char* name :
         {"_ParticipantsDivSeeded", "_ParticipantsConfSeeded", "_FixturesDivSeeded", "_FixturesConfSeeded"})
    {
        EXPECT_EQ(Widget<QSpinBox>(screen, name)->value(), 0) << name;
        EXPECT_FALSE(Widget<QSpinBox>(screen, name)->isEnabled()) << name;
    }
}

// Rows and arrays run in opposite directions: row 1 is the final and array index 3, row 4 the
// round of sixteen and index 0. In general, row r shows index 4 - r.
TEST_F(LeagueEditScreenCompetitions, RoundRowsShowEveryRoundAndAnUnknownArenaSelectsNothing)
{
    CTournament* playoffs = AddPlayoffs();
    // One round only, yet the row of round 4 must be filled as well: rows are not cut to the
    // number of rounds played.
    playoffs->SetRounds(CTournament::RoundFinal);
    // Index 0, so it shows in row 4, where a stored 4 reads "Best Of 7".
    playoffs->m_aiSeriesLength[0] = 4;
    // Above the row's top of 7, so the row shows 7.
    playoffs->m_aiRestBeforeRound[1] = 9;
    world.AddArena(QStringLiteral("north Hall"));
    CArena* garden = world.AddArena(QStringLiteral("Garden"));
    playoffs->m_aiFixedArena[3] = garden->GetId();
    // No arena has this id. The row selects nothing (-1), which differs from " None", the entry
    // for a round without a fixed arena.
    playoffs->m_aiFixedArena[2] = 77;
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(Widget<QSpinBox>(screen, "_PoRounds")->value(), 1);
    EXPECT_EQ(Widget<QComboBox>(screen, "_Round4BestOf")->currentText(), QStringLiteral("Best Of 7"));
    EXPECT_EQ(Widget<QSpinBox>(screen, "_RestRound3")->value(), 7);
    EXPECT_EQ(Widget<QLineEdit>(screen, "_NameRound4")->text(), QStringLiteral("Round Of Sixteen"));
    // A leading blank, then capitals before lower case.
    EXPECT_EQ(Items(Widget<QComboBox>(screen, "_ArenaRound1")),
              QStringList({QStringLiteral(" None"), QStringLiteral("Garden"), QStringLiteral("north Hall")}));
    EXPECT_EQ(Widget<QComboBox>(screen, "_ArenaRound1")->currentText(), QStringLiteral("Garden"));
    EXPECT_EQ(Widget<QComboBox>(screen, "_ArenaRound2")->currentIndex(), -1);
    // Index 1 was never given an arena, so this row shows the entry for none.
    EXPECT_EQ(Widget<QComboBox>(screen, "_ArenaRound3")->currentText(), QStringLiteral(" None"));
}

// --- Relegation: the promotion-league list ---

struct PromotionCase
{
    const char* name;
    // Gets the candidate to change and the edited league to refer to, since some cases copy its
    // value or its id.
    std::function<void(CLeague& candidate, const CLeague& edited)> make;
    bool listed;
};

void PrintTo(const PromotionCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenCompetitionsPromotion : public LeagueEditScreenCompetitions,
                                              public ::testing::WithParamInterface<PromotionCase>
{
};

// Each case but the first spoils one property of a candidate that would otherwise be listed, so a
// failure names the rule that broke. An equal value is refused like a higher one: the promotion
// league has to be strictly lower.
const PromotionCase kPromotion[] = {
    {"LowerLeague", [](CLeague&, const CLeague&) {}, true},
    {"Inactive", [](CLeague& c, const CLeague&) { c.m_bActive = false; }, false},
    {"OtherLeagueFlag", [](CLeague& c, const CLeague&) { c.m_bOtherLeague = true; }, false},
    {"CanadianJunior", [](CLeague& c, const CLeague&) { c.m_iJuniorType = 0; }, false},
    {"UsCollege", [](CLeague& c, const CLeague&) { c.m_iJuniorType = 2; }, false},
    {"SameValue", [](CLeague& c, const CLeague& e) { c.SetLeagueValue(e.GetLeagueValue()); }, false},
    {"HigherValue", [](CLeague& c, const CLeague&) { c.SetLeagueValue(1.5); }, false},
    {"AffiliatedFirst", [](CLeague& c, const CLeague& e) { c.m_iAffiliatedLeagueOne = e.GetId(); }, false},
    {"AffiliatedSecond", [](CLeague& c, const CLeague& e) { c.m_iAffiliatedLeagueTwo = e.GetId(); }, false},
};

TEST_P(LeagueEditScreenCompetitionsPromotion, ListsOnlyLowerSeniorLeaguesNotTiedToTheEditedOne)
{
    AddRelegation(2, 2);
    minor->m_bActive = false; // only the candidate can be listed
    CLeague* candidate = world.AddLeague();
    candidate->SetName(QStringLiteral("Candidate League"));
    // A valid candidate to start from; the case's change comes after it and may overwrite the
    // value.
    candidate->SetLeagueValue(0.4);
    GetParam().make(*candidate, *major);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    const QStringList items = Items(Widget<QComboBox>(screen, "_RelLeague"));
    // The edited league must not be offered as its own partner.
    EXPECT_FALSE(items.contains(major->GetName()));
    EXPECT_EQ(items.contains(candidate->GetName()), GetParam().listed) << items.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Leagues, LeagueEditScreenCompetitionsPromotion, ::testing::ValuesIn(kPromotion),
                         [](const ::testing::TestParamInfo<PromotionCase>& info)
                         { return std::string(info.param.name); });

// A combo box with entries shows one of them even when the record names no league. The save must
// not take that display for a choice.
TEST_F(LeagueEditScreenCompetitions, WithoutAPromotionLeagueTheFirstNameIsShownAndNoneIsStored)
{
    CTournament* relegation = AddRelegation(2, 2);
    relegation->m_iOtherLeagueId = -1;
    CLeague* lower = world.AddLeague();
    lower->SetName(QStringLiteral("amateur League"));
    lower->SetLeagueValue(0.2);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The second fill, after the one in the constructor: the list must be rebuilt and not appended
    // to.
    screen.updateLeagueEditScreen();
    auto* leagues = Widget<QComboBox>(screen, "_RelLeague");
    // Capitals sort before lower case, so "Minor League" stands ahead of "amateur League".
    EXPECT_EQ(Items(leagues),
              QStringList({QStringLiteral("Minor League"), QStringLiteral("amateur League")}));
    EXPECT_EQ(leagues->currentText(), QStringLiteral("Minor League"));
    Save(screen);
    // The row was not touched, so the stored -1 survives.
    EXPECT_EQ(relegation->m_iOtherLeagueId, -1);
}

// --- Relegation: the save makes the counts even ---

struct CountsCase
{
    const char* name;
    int storedOwn, storedPromoted;
    int own, promoted; // set in the rows; 0 leaves a row as filled
    int savedOwn, savedPromoted;
};

void PrintTo(const CountsCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenCompetitionsCounts : public LeagueEditScreenCompetitions,
                                           public ::testing::WithParamInterface<CountsCase>
{
};

// When a row was changed and the sum is odd, the larger side gives up one club: 3 and 2 become 2
// and 2, 4 and 1 become 3 and 1. A stored 6 shows as 4, the row's top, and that 4 is saved once
// the other row changes (6 and 1 with 2 set give 4 and 2). With no change, even an odd pair such
// as 3 and 2 stays.
const CountsCase kCounts[] = {
    {"ThreeTwo", 2, 2, 3, 2, 2, 2},          {"TwoThree", 2, 2, 2, 3, 2, 2},
    {"FourOne", 2, 2, 4, 1, 3, 1},           {"OneFour", 2, 2, 1, 4, 1, 3},
    {"FourFour", 2, 2, 4, 4, 4, 4},          {"SixShownAsFour", 6, 1, 0, 2, 4, 2},
    {"UnchangedOddStays", 3, 2, 0, 0, 3, 2}, {"UnchangedSixStays", 6, 2, 0, 0, 6, 2},
};

TEST_P(LeagueEditScreenCompetitionsCounts, SavesAnEvenNumberOfClubs)
{
    const CountsCase& c = GetParam();
    CTournament* relegation = AddRelegation(c.storedOwn, c.storedPromoted);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Zero means that the case leaves the row as the page filled it, which is not the same as
    // entering the value shown.
    if (c.own)
        Editable<QSpinBox>(screen, "_RelLeague1")->setValue(c.own);
    if (c.promoted)
        Editable<QSpinBox>(screen, "_RelLeague2")->setValue(c.promoted);
    Save(screen);
    EXPECT_EQ(relegation->m_iRelegationLeagueTeams, c.savedOwn);
    EXPECT_EQ(relegation->m_iPromotionLeagueTeams, c.savedPromoted);
    // The first round holds both sides together, for example 3 + 1 = 4 clubs.
    EXPECT_EQ(relegation->m_iFirstRoundTeams, c.savedOwn + c.savedPromoted);
    // The counts are edited alone; the partner league must come out as it went in.
    EXPECT_EQ(relegation->m_iOtherLeagueId, minor->GetId());
}

INSTANTIATE_TEST_SUITE_P(Counts, LeagueEditScreenCompetitionsCounts, ::testing::ValuesIn(kCounts),
                         [](const ::testing::TestParamInfo<CountsCase>& info)
                         { return std::string(info.param.name); });

// Uses the later of the two leagues' last games plus three days: the minor league ends on 6 April,
// after the major's 1 April, so the start is 9 April.
TEST_F(LeagueEditScreenCompetitions, TheRelegationStartsThreeDaysAfterTheLaterSeasonEnd)
{
    CTournament* relegation = AddRelegation(2, 2);
    // A round set beforehand, to see that the save leaves it; for the playoffs a save does set the
    // current round.
    relegation->SetCurrentRound(CTournament::RoundFinal);
    SetLastGame(minor, QDate(2014, 4, 6));
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Widget<QLineEdit>(screen, "_RelPoName")->setText(QStringLiteral("Qualification"));
    Save(screen);
    EXPECT_EQ(relegation->GetName(), QStringLiteral("Qualification"));
    EXPECT_EQ(relegation->GetStartDate(), QDate(2014, 4, 9));
    // No event was filed in the test, so finding one of type 19 shows that the save made it, with
    // the new name as its text.
    ASSERT_NE(Event(19), nullptr);
    EXPECT_EQ(Event(19)->m_Date, QDate(2014, 4, 9));
    EXPECT_EQ(Event(19)->m_sText, QStringLiteral("Qualification"));
    EXPECT_EQ(relegation->GetCurrentRound(), CTournament::RoundFinal);

    // A promotion league without games leaves the edited league's end.
    minor->m_vSchedule.clear();
    // The same event is moved: with only the major league's end left, 1 April plus three days is 4
    // April.
    Save(screen);
    EXPECT_EQ(relegation->GetStartDate(), QDate(2014, 4, 4));
    EXPECT_EQ(Event(19)->m_Date, QDate(2014, 4, 4));
}

// --- Playoffs and pre-playoffs: the save ---

TEST_F(LeagueEditScreenCompetitions, FirstRoundClubsFollowTheRounds)
{
    CTournament* playoffs = AddPlayoffs();
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The row counts rounds from 1, the record from 0, so 3 in the row is stored as 2. The clubs
    // double with each round: 2 << 0 = 2, 2 << 1 = 4, 2 << 2 = 8 and 2 << 3 = 16.
    for (const int rounds : {1, 2, 3, 4})
    {
        Widget<QSpinBox>(screen, "_PoRounds")->setValue(rounds);
        Save(screen);
        EXPECT_EQ(playoffs->GetRounds(), rounds - 1);
        // A competition that hasn't started stands at its first round, so the current round
        // follows the number of rounds.
        EXPECT_EQ(playoffs->GetCurrentRound(), rounds - 1);
        EXPECT_EQ(playoffs->m_iFirstRoundTeams, 2 << (rounds - 1)) << rounds;
        // The day after the last game, as no pre-playoffs come in between.
        EXPECT_EQ(playoffs->GetStartDate(), QDate(2014, 4, 2));
    }
}

TEST_F(LeagueEditScreenCompetitions, PlayoffsAfterPrePlayoffsStartWhenTheirLongestSeriesAreOver)
{
    CTournament* playoffs = AddPlayoffs();
    playoffs->m_iParticipantsMode = CTournament::ModeDivisions;
    CTournament* pre = AddPrePlayoffs();
    // The pre-playoffs have two rounds, at indexes 2 and 3. Each takes three days for every unit
    // of its length plus its rest: 3 x 2 + 2 = 8 and 3 x 3 + 3 = 12, together 20 days, which leads
    // from 1 April to 21 April.
    pre->m_aiSeriesLength[2] = 2;
    pre->m_aiSeriesLength[3] = 3;
    pre->m_aiRestBeforeRound[2] = 2;
    pre->m_aiRestBeforeRound[3] = 3;
    pre->SetActive(true);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    // Three days after the last game; without this stage the playoffs themselves would start on 2
    // April.
    EXPECT_EQ(pre->GetStartDate(), QDate(2014, 4, 4));
    EXPECT_EQ(playoffs->GetStartDate(), QDate(2014, 4, 21));
    // The save also joins the two records: the playoffs store the id of the stage before them.
    EXPECT_EQ(playoffs->m_iPrePlayoffsId, pre->GetId());
    EXPECT_EQ(pre->m_iFirstRoundTeams, 4);
    EXPECT_TRUE(pre->m_bPrePlayoffs);
    // The link runs one way, so the pre-playoffs have no stage before them.
    EXPECT_EQ(pre->m_iPrePlayoffsId, -1);
    ASSERT_NE(Event(CLeagueEvent::TypePrePlayoffsStart), nullptr);
    ASSERT_NE(Event(CLeagueEvent::TypePlayoffsStart), nullptr);
    EXPECT_EQ(Event(CLeagueEvent::TypePrePlayoffsStart)->m_Date, QDate(2014, 4, 4));
    EXPECT_EQ(Event(CLeagueEvent::TypePrePlayoffsStart)->m_sText, QStringLiteral("Qualifiers"));
    EXPECT_EQ(Event(CLeagueEvent::TypePlayoffsStart)->m_Date, QDate(2014, 4, 21));
    // The locked rows were not changed, so the stored mode stays.
    EXPECT_EQ(playoffs->m_iParticipantsMode, CTournament::ModeDivisions);
}

struct QualifierCase
{
    const char* name;
    // Counted from 0 as in the record: 0 is a final alone, 1 adds semifinals, 2 quarterfinals and
    // 3 the round of sixteen.
    uint16_t preRounds;
    uint16_t stored;
    int chosen; // the row's entry set before the save; -2 leaves it as filled
    uint16_t saved;
};

void PrintTo(const QualifierCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenCompetitionsQualifiers : public LeagueEditScreenCompetitions,
                                               public ::testing::WithParamInterface<QualifierCase>
{
};

// A stage can send on at most half of its first-round clubs: 1 from a final, 2 from semifinals, 4
// from quarterfinals, 8 from the round of sixteen. A larger stored number drops to that limit (8
// from quarterfinals becomes 4). Within it the number stays, even a 4 that the row has no entry
// for, while a stored 0 takes the entry the row displays.
const QualifierCase kQualifiers[] = {
    {"TwoFromAFinalIsOne", 0, 2, -2, 1},
    {"TwoFromSemifinalsStayTwo", 1, 2, -2, 2},
    {"OneStaysOne", 1, 1, -2, 1},
    {"ChosenTwoFromSemifinals", 1, 1, 1, 2},
    {"FourWithoutAnEntryStays", 2, 4, -2, 4},
    {"EightFromQuarterfinalsIsFour", 2, 8, -2, 4},
    {"EightFromTheRoundOfSixteenStays", 3, 8, -2, 8},
    {"NoneGetsTheEntryShown", 1, 0, -2, 1},
};

TEST_P(LeagueEditScreenCompetitionsQualifiers, AreCappedByThePrePlayoffsRounds)
{
    const QualifierCase& c = GetParam();
    CTournament* playoffs = AddPlayoffs();
    playoffs->m_iPrePlayoffQualifiers = c.stored;
    // The rounds are set before the screen is built, replacing the two that the helper gives.
    AddPrePlayoffs()->SetRounds(c.preRounds);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Here -2 marks "leave it", because -1 already means no selection in a combo box. Entry 0 is
    // one club and entry 1 is two.
    if (c.chosen != -2)
        Editable<QComboBox>(screen, "_PreTeamsQualify")->setCurrentIndex(c.chosen);
    Save(screen);
    EXPECT_EQ(playoffs->m_iPrePlayoffQualifiers, c.saved);
}

INSTANTIATE_TEST_SUITE_P(Counts, LeagueEditScreenCompetitionsQualifiers, ::testing::ValuesIn(kQualifiers),
                         [](const ::testing::TestParamInfo<QualifierCase>& info)
                         { return std::string(info.param.name); });

// Stores values that lie outside the rows' ranges or lists. The page has to show something else
// for them, and an untouched save must not write that substitute back.
TEST_F(LeagueEditScreenCompetitions, ASaveWithoutEditsKeepsWhatTheRowsCannotShow)
{
    CTournament* pre = AddPrePlayoffs();
    pre->SetRounds(CTournament::RoundOfSixteen);
    pre->m_aiSeriesLength[3] = 9;
    CTournament* playoffs = AddPlayoffs();
    playoffs->m_iFixturesMode = 5;
    playoffs->m_aiFixedArena[0] = 42;
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Four rounds are stored, but the row ends at 2.
    EXPECT_EQ(Widget<QSpinBox>(screen, "_PrePoRounds")->value(), 2);
    Save(screen);
    EXPECT_EQ(pre->GetRounds(), CTournament::RoundOfSixteen);
    // Worked out from the stored four rounds, 2 << 3 = 16, and not from the 2 on display.
    EXPECT_EQ(pre->m_iFirstRoundTeams, 16);
    // The long final is kept and also enters the playoffs' start date, checked next.
    EXPECT_EQ(pre->m_aiSeriesLength[3], 9);
    EXPECT_EQ(playoffs->m_iFixturesMode, 5);
    // Four rounds of the pre-playoffs: the final's 3 x 9 + 3 days, three more rounds of 3 x 3 + 3.
    EXPECT_EQ(playoffs->GetStartDate(), QDate(2014, 4, 1).addDays(30 + 3 * 12));
    // An arena id that belongs to no arena: the row has nothing selected, and the id is still
    // kept.
    EXPECT_EQ(playoffs->m_aiFixedArena[0], 42);
    EXPECT_EQ(playoffs->GetName(), QStringLiteral("Cup Playoffs"));
}

// The edits touch one round and a few single rows; the neighbouring values are compared too, so
// that a save writing whole arrays from the page would be noticed.
TEST_F(LeagueEditScreenCompetitions, ChangedNamesAndRowsAreWrittenAndOnlyThose)
{
    CTournament* playoffs = AddPlayoffs();
    CArena* arena = world.AddArena(QStringLiteral("Garden"));
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Widget<QLineEdit>(screen, "_NameRound1")->setText(QStringLiteral("Grand Final"));
    Widget<QComboBox>(screen, "_Round1BestOf")->setCurrentIndex(0);
    // Entry 0 is " None", so 1 is the first real arena.
    Widget<QComboBox>(screen, "_ArenaRound1")->setCurrentIndex(1);
    Widget<QComboBox>(screen, "_CalcFixtures")->setCurrentIndex(2);
    Widget<QSpinBox>(screen, "_ParticipantsConfSeeded")->setValue(2);
    Save(screen);
    EXPECT_EQ(playoffs->m_asRoundNames[3], QStringLiteral("Grand Final"));
    // Row 2, next to the renamed one, keeps its default name.
    EXPECT_EQ(playoffs->m_asRoundNames[2], QStringLiteral("Semifinals"));
    EXPECT_EQ(playoffs->m_aiSeriesLength[3], CTournament::SeriesSingleGame);
    EXPECT_EQ(playoffs->m_aiSeriesLength[2], CTournament::SeriesBestOfFive);
    EXPECT_EQ(playoffs->m_aiFixedArena[3], arena->GetId());
    EXPECT_EQ(playoffs->m_iFixturesMode, CTournament::ModeDivisions);
    // Its seeding was changed but the mode itself was not, so it stays at the value a new record
    // has.
    EXPECT_EQ(playoffs->m_iParticipantsMode, CTournament::ModeConferences);
    EXPECT_EQ(playoffs->m_iParticipantsConferenceSeeding, 2);

    // " None" stores no arena.
    Widget<QComboBox>(screen, "_ArenaRound1")->setCurrentIndex(0);
    Save(screen);
    // The id stored by the first save has to be cleared, not left standing.
    EXPECT_EQ(playoffs->m_aiFixedArena[3], -1);
}

// --- Interleague tournament ---

struct InterleagueDateCase
{
    const char* name;
    // Day and month are taken from here; the year is replaced by that of the season's second half.
    QDate stored;
    QDate today;
    QDate saved;
};

void PrintTo(const InterleagueDateCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenCompetitionsInterleagueDate : public LeagueEditScreenCompetitions,
                                                    public ::testing::WithParamInterface<InterleagueDateCase>
{
};

// The year depends on today: from August on the date falls in the next year, in March in the
// current one. In the cases, 15 August 2013 gives 2014 and 2 October 2014 gives 2015. A stored 29
// February becomes the 28th in the common year 2015 and stays the 29th in 2016.
const InterleagueDateCase kInterleagueDates[] = {
    {"SavedInAugustNextYear", QDate(2013, 2, 10), QDate(2013, 8, 15), QDate(2014, 2, 10)},
    {"SavedInMarchThisYear", QDate(2013, 2, 10), QDate(2014, 3, 1), QDate(2014, 2, 10)},
    {"SavedInOctober", QDate(2014, 3, 15), QDate(2014, 10, 2), QDate(2015, 3, 15)},
    {"LeapDayInACommonYear", QDate(2012, 2, 29), QDate(2014, 8, 1), QDate(2015, 2, 28)},
    {"LeapDayInALeapYear", QDate(2012, 2, 29), QDate(2015, 8, 1), QDate(2016, 2, 29)},
};

TEST_P(LeagueEditScreenCompetitionsInterleagueDate, FallsInTheSeasonsSecondYear)
{
    const InterleagueDateCase& c = GetParam();
    // Replaces the fixture's day before the screen and the save ask for it.
    m_Date.SetToday(c.today);
    CTournament* tournament = AddInterleague(c.stored);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    EXPECT_EQ(tournament->GetStartDate(), c.saved);
    // Type 22 is the tournament's event. The edited league owns it, although the tournament itself
    // has no owner.
    ASSERT_NE(Event(22), nullptr);
    EXPECT_EQ(Event(22)->m_Date, c.saved);
    EXPECT_EQ(Event(22)->m_sText, QStringLiteral("Champions Cup"));
}

INSTANTIATE_TEST_SUITE_P(Dates, LeagueEditScreenCompetitionsInterleagueDate,
                         ::testing::ValuesIn(kInterleagueDates),
                         [](const ::testing::TestParamInfo<InterleagueDateCase>& info)
                         { return std::string(info.param.name); });

// Changes a single round name, so that the rest of the record passes through a real save.
TEST_F(LeagueEditScreenCompetitions, AnInterleagueSaveKeepsHostAndOptionsAndClearsTheActiveMark)
{
    CTournament* tournament = AddInterleague(QDate(2014, 3, 15));
    tournament->m_bHostMode = true;
    tournament->m_iHostTeam = clubs[2]->GetId();
    tournament->m_bGroupStage = true;
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The list stores club ids as its data, so the selected host is compared by id and not by
    // nickname.
    EXPECT_EQ(Widget<QComboBox>(screen, "_HostTeam")->currentData().toInt(), clubs[2]->GetId());
    EXPECT_TRUE(Widget<QCheckBox>(screen, "_GroupStage")->isChecked());
    Widget<QLineEdit>(screen, "_InterNameRound1")->setText(QStringLiteral("Cup Final"));
    Save(screen);
    // Row 1 of this section also maps to index 3, as in the playoffs.
    EXPECT_EQ(tournament->m_asRoundNames[3], QStringLiteral("Cup Final"));
    EXPECT_EQ(tournament->m_asRoundNames[0], QStringLiteral("Round Of Sixteen"));
    EXPECT_FALSE(tournament->IsActive());
    EXPECT_TRUE(tournament->m_bHostMode);
    EXPECT_EQ(tournament->m_iHostTeam, clubs[2]->GetId());
    EXPECT_TRUE(tournament->m_bGroupStage);
    // The tournament has the four rounds of a new record, hence 2 << 3 = 16 clubs.
    EXPECT_EQ(tournament->m_iFirstRoundTeams, 16);
}

TEST_F(LeagueEditScreenCompetitions, TheHostListHoldsTheIncludedClubsOnceAfterTwoFills)
{
    CTournament* tournament = AddInterleague(QDate(2014, 3, 15));
    // The list shows nicknames, so each club gets one; two are then chosen so that their order in
    // the list is the reverse of their order in the league.
    for (CTeam* club : clubs)
        club->m_sNickname = club->m_sName;
    clubs[1]->m_sNickname = QStringLiteral("Bears");
    clubs[2]->m_sNickname = QStringLiteral("Apes");
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.updateLeagueEditScreen();
    auto* host = Widget<QComboBox>(screen, "_HostTeam");
    const QStringList items = Items(host);
    // Two fixed entries and one per club. A second fill that appended would give twice as many.
    EXPECT_EQ(items.size(), 2 + static_cast<int>(clubs.size()));
    // The leading blank sorts these two ahead of the clubs.
    EXPECT_EQ(items.mid(0, 2),
              QStringList({QStringLiteral(" No Host Team"), QStringLiteral(" Random Team")}));
    EXPECT_EQ(items.count(QStringLiteral("Bears")), 1);
    EXPECT_LT(items.indexOf(QStringLiteral("Apes")), items.indexOf(QStringLiteral("Bears")));
    // Host mode is off in the record, which selects the entry without a host.
    EXPECT_EQ(host->currentIndex(), 0);
    // A club of a league the tournament does not include is not offered.
    for (const CTeam* team : g_Teams)
        EXPECT_TRUE(team->GetLeagueId() != minor->GetId() || host->findData(team->GetId()) == -1)
            << team->m_sName.toStdString();

    // With host mode on and no club named, -1 means a host drawn at random; the flag and the id
    // have to be read together.
    tournament->m_bHostMode = true;
    tournament->m_iHostTeam = -1;
    screen.updateLeagueEditScreen();
    EXPECT_EQ(host->currentText(), QStringLiteral(" Random Team"));
    // Clubs may also come in through a member competition: the major league's playoffs bring the
    // same clubs as the league itself did, so the size doesn't change.
    tournament->m_lMemberLeagues.clear();
    tournament->m_lMemberCompetitions = {AddPlayoffs()->GetId()};
    screen.updateLeagueEditScreen();
    EXPECT_EQ(Items(host).size(), 2 + static_cast<int>(clubs.size()));
}

// --- Calendar events and dates ---

TEST_F(LeagueEditScreenCompetitions, TheSaveMovesTheLeaguesLastEventOfEachCompetition)
{
    // The minor league gets no games here, so the relegation counts from the major league's end.
    AddPlayoffs();
    AddRelegation(2, 2);
    AddInterleague(QDate(2014, 3, 15));
    // Two old events of one type and owner: the save must move the later one and leave the first,
    // which is why both are checked by position afterwards.
    g_pDatabase->AddEvent(QDate(2013, 4, 2), CLeagueEvent::TypePlayoffsStart, major->GetId(),
                          QStringLiteral("Old"));
    g_pDatabase->AddEvent(QDate(2013, 4, 9), CLeagueEvent::TypePlayoffsStart, major->GetId(),
                          QStringLiteral("Old"));
    // Another league's event of the type is not the league's own.
    g_pDatabase->AddEvent(QDate(2013, 5, 1), 19, minor->GetId(), QStringLiteral("Minor"));
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    const auto& events = g_pDatabase->LeagueEvents();
    EXPECT_EQ(events.at(0)->m_Date, QDate(2013, 4, 2));
    EXPECT_EQ(events.at(1)->m_Date, QDate(2014, 4, 2));
    EXPECT_EQ(events.at(2)->m_Date, QDate(2013, 5, 1));
    ASSERT_NE(Event(19), nullptr);
    EXPECT_EQ(Event(19)->m_Date, QDate(2014, 4, 4));
    ASSERT_NE(Event(22), nullptr);
    EXPECT_EQ(Event(22)->m_Date, QDate(2014, 3, 15));
    // Two playoffs events, one for the relegation and one for the tournament. The minor league's
    // event has another owner and is not counted.
    EXPECT_EQ(CompetitionEvents(), 4);

    // A second save files no more events.
    Save(screen);
    // Each competition now has an event to move, so saving again must not lengthen the calendar.
    EXPECT_EQ(CompetitionEvents(), 4);
}

TEST_F(LeagueEditScreenCompetitions, ACompetitionUnderWayKeepsItsDateAndRound)
{
    CTournament* playoffs = AddPlayoffs();
    // This flag is what holds the save back: without it the start would become 2 April 2014 and
    // the current round the first one.
    playoffs->m_bRunning = true;
    playoffs->SetStartDate(QDate(2014, 1, 2));
    playoffs->SetCurrentRound(CTournament::RoundSemifinals);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    EXPECT_EQ(playoffs->GetStartDate(), QDate(2014, 1, 2));
    EXPECT_EQ(playoffs->GetCurrentRound(), CTournament::RoundSemifinals);
    // As the date isn't set anew, no event is filed for it either.
    EXPECT_EQ(Event(CLeagueEvent::TypePlayoffsStart), nullptr);
}

// --- Add and remove slots ---

struct AddCase
{
    const char* name;
    void (LeagueEditScreen::*add)();
    // Null where the slot doesn't remove the record itself, as for the tournament, which is
    // deleted only after a question.
    void (LeagueEditScreen::*remove)();
    // Asks the league what it has now, so a removed record comes back as nullptr.
    std::function<CTournament*(const CLeague&)> find;
    const char* newName;
};

void PrintTo(const AddCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenCompetitionsAdd : public LeagueEditScreenCompetitions,
                                        public ::testing::WithParamInterface<AddCase>
{
};

// The flag of GetPlayoffs chooses the stage: false for the playoffs, true for the pre-playoffs.
const AddCase kAdds[] = {
    {"Playoffs", &LeagueEditScreen::addPlayoffsSlot, &LeagueEditScreen::removePlayoffsSlot,
     [](const CLeague& l) { return l.GetPlayoffs(false); }, "Playoffs"},
    {"PrePlayoffs", &LeagueEditScreen::addPrePlayoffsSlot, &LeagueEditScreen::removePrePlayoffsSlot,
     [](const CLeague& l) { return l.GetPlayoffs(true); }, "Pre-Playoffs"},
    {"Relegation", &LeagueEditScreen::addRelegationSlot, &LeagueEditScreen::removeRelegationSlot,
     [](const CLeague& l) { return l.GetOwnRelegation(); }, "Relegation"},
    {"Interleague", &LeagueEditScreen::addInterleagueSlot, nullptr,
     [](const CLeague& l) { return l.GetInterleagueTournament(); }, "Tournament"},
};

// The slot prefers a removed record of its own kind to a new one, which keeps old ids and settings
// and stops the list from growing with each press.
TEST_P(LeagueEditScreenCompetitionsAdd, MakesANewRecordThenRevivesItAfterItsRemoval)
{
    const AddCase& c = GetParam();
    // A removed competition of another kind is never brought back.
    CTournament* other = AddRelegation(2, 2);
    // The decoy must be of a kind other than the one tested, or the slot would rightly revive it;
    // only the relegation case needs a different one.
    other->m_iKind =
        std::string(c.name) == "Relegation" ? CTournament::KindPlayoffs : CTournament::KindRelegation;
    other->m_bRemoved = true;
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    (screen.*c.add)();
    CTournament* made = c.find(*major);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), QLatin1String(c.newName));
    // An id is the record's index, so a new record sits at the end of the list.
    EXPECT_EQ(made->GetId(), g_Tournaments.size() - 1);
    EXPECT_EQ(made->GetLeagueId(), major->GetId());
    EXPECT_TRUE(other->m_bRemoved);

    // The changed name shows later that the old record came back with its data and was not set up
    // afresh.
    made->SetName(QStringLiteral("Renamed"));
    if (c.remove)
        (screen.*c.remove)();
    else
        made->m_bRemoved = true; // the question dialog's part
    EXPECT_EQ(c.find(*major), nullptr);
    const int count = g_Tournaments.size();
    (screen.*c.add)();
    // The same object and an unchanged count: revived, not copied.
    EXPECT_EQ(c.find(*major), made);
    EXPECT_EQ(made->GetName(), QStringLiteral("Renamed"));
    EXPECT_EQ(g_Tournaments.size(), count);
}

INSTANTIATE_TEST_SUITE_P(Slots, LeagueEditScreenCompetitionsAdd, ::testing::ValuesIn(kAdds),
                         [](const ::testing::TestParamInfo<AddCase>& info)
                         { return std::string(info.param.name); });

// The four slots are called on one screen, so later records are made while the earlier ones exist.
TEST_F(LeagueEditScreenCompetitions, NewRecordsStartAsTheirKindNeeds)
{
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.addPlayoffsSlot();
    screen.addPrePlayoffsSlot();
    screen.addRelegationSlot();
    screen.addInterleagueSlot();
    const CTournament* playoffs = major->GetPlayoffs(false);
    const CTournament* pre = major->GetPlayoffs(true);
    const CTournament* relegation = major->GetOwnRelegation();
    const CTournament* tournament = major->GetInterleagueTournament();
    // One check ahead of the dereferences below, each lookup returning null when its competition
    // is missing.
    ASSERT_TRUE(playoffs && pre && relegation && tournament);
    EXPECT_EQ(playoffs->GetStartDate(), QDate(2014, 4, 2));
    EXPECT_EQ(playoffs->m_iParticipantsMode, CTournament::ModeConferences);
    EXPECT_EQ(pre->m_iParticipantsMode, CTournament::ModeCompleteLeague);
    // The same day as the playoffs at first; the dates are set apart when the league is saved.
    EXPECT_EQ(pre->GetStartDate(), QDate(2014, 4, 2));
    EXPECT_EQ(relegation->m_iKind, CTournament::KindRelegation);
    EXPECT_EQ(relegation->m_iRelegationLeagueTeams, 2);
    EXPECT_EQ(relegation->m_iPromotionLeagueTeams, 2);
    // No promotion league is chosen yet, and the start date is invalid until one is calculated by
    // a save.
    EXPECT_EQ(relegation->m_iOtherLeagueId, -1);
    EXPECT_TRUE(relegation->m_bRoundRobin);
    EXPECT_EQ(relegation->GetCurrentRound(), CTournament::RoundFinal);
    EXPECT_FALSE(relegation->GetStartDate().isValid());
    EXPECT_EQ(tournament->m_iKind, CTournament::KindInterleague);
    EXPECT_FALSE(tournament->IsActive());
    // The tournament is tied to the league by this list alone, so without the entry the league
    // wouldn't find it.
    EXPECT_EQ(tournament->m_lMemberLeagues, QList<int>({major->GetId()}));
    EXPECT_EQ(tournament->GetStartDate(), QDate(2014, 4, 2));
}

TEST_F(LeagueEditScreenCompetitions, RemovingTheStagesKeepsTheRecordsAndUnlinksThem)
{
    CTournament* playoffs = AddPlayoffs();
    CTournament* pre = AddPrePlayoffs();
    // Set by hand here, as no save has run to join the two.
    playoffs->m_iPrePlayoffsId = pre->GetId();
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.removePrePlayoffsSlot();
    EXPECT_TRUE(pre->m_bRemoved);
    // A link left behind would keep pointing at a removed stage, and the mode rows would have no
    // reason to be free again.
    EXPECT_EQ(playoffs->m_iPrePlayoffsId, -1);
    EXPECT_TRUE(Widget<QComboBox>(screen, "_CalcParticipants")->isEnabled());
    screen.addPrePlayoffsSlot();
    EXPECT_FALSE(pre->m_bRemoved);
    // Pre-playoffs make no sense without the playoffs they lead to, so this one call marks both
    // records.
    screen.removePlayoffsSlot();
    EXPECT_TRUE(playoffs->m_bRemoved);
    EXPECT_TRUE(pre->m_bRemoved);
    // Removal sets a mark and never erases, which keeps ids equal to list positions.
    EXPECT_EQ(g_Tournaments.size(), 2);
}

TEST_F(LeagueEditScreenCompetitions, DeletingTheTournamentAsksFirst)
{
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    QSignalSpy questions(&screen, &LeagueEditScreen::openQuestionDialog);
    // With no tournament there is nothing to ask about, so the slot stays silent.
    screen.removeInterleagueSlot();
    EXPECT_EQ(questions.count(), 0);
    CTournament* tournament = AddInterleague(QDate(2014, 3, 15));
    screen.removeInterleagueSlot();
    ASSERT_EQ(questions.count(), 1);
    // The signal carries the kind of question first and the tournament's id second.
    EXPECT_EQ(questions.at(0).at(0).toInt(), QuestionDialog::kDeleteTournament);
    EXPECT_EQ(questions.at(0).at(1).toInt(), tournament->GetId());
    // The slot only asks; the mark is left to whoever handles the answer.
    EXPECT_FALSE(tournament->m_bRemoved);
}

TEST_F(LeagueEditScreenCompetitions, ThePlayoffsTabOpensThePageWithItsButtonDown)
{
    AddRelegation(2, 2);
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // isVisible needs a window that is shown, unlike the isHidden checks of the other tests.
    screen.show();
    QPushButton* tab = Button(screen, QStringLiteral("PLAYOFFS"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->objectName(), QStringLiteral("sub_first"));
    EXPECT_TRUE(tab->isVisible() && tab->isEnabled());
    tab->click();
    EXPECT_EQ(screen.GetPage(), LeagueEditScreen::PagePlayoffs);
    EXPECT_TRUE(screen.PageWidget(LeagueEditScreen::PagePlayoffs)->isVisible());
    // The pressed look marks the open page, so opening one page must also release the button of
    // the other.
    EXPECT_TRUE(tab->isDown());
    EXPECT_FALSE(Button(screen, QStringLiteral("LEAGUE INFO"))->isDown());
    // The page's own buttons act: the relegation goes, CREATE brings it back.
    Button(*screen.PageWidget(LeagueEditScreen::PagePlayoffs), QStringLiteral("REMOVE RELEGATION"))->click();
    EXPECT_EQ(major->GetOwnRelegation(), nullptr);
    // Looked up after the removal, when the page has been filled again and offers to create the
    // competition.
    QPushButton* create =
        Button(*screen.PageWidget(LeagueEditScreen::PagePlayoffs), QStringLiteral("CREATE RELEGATION"));
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->isVisible());
    Button(screen, QStringLiteral("LEAGUE INFO"))->click();
    EXPECT_FALSE(tab->isDown());
    EXPECT_FALSE(screen.PageWidget(LeagueEditScreen::PagePlayoffs)->isVisible());
}

// Greyed, each button of the page says why; a press that still comes (a
// test, a key) shows the same reason and changes nothing.
TEST_F(LeagueEditScreenCompetitions, OutOfReachTheButtonsAreGreyedAndSayWhy)
{
    struct Case
    {
        const char* name;
        bool commissioner;
        uint16_t phase;
        const char* refusal;
    };
    const Case cases[] = {
        {"InTheSeason", true, CLeague::PhaseRegularSeason,
         "Competitions can be created and removed only in the off-season, after the playoffs."},
        {"NotACommissioner", false, CLeague::PhaseOffSeason,
         "Only a manager in commissioner mode can change the league: switch it on in the manager options."},
    };
    // Made once, ahead of the loop: both passes must leave this record unremoved, and it is the
    // single one in the list.
    CTournament* relegation = AddRelegation(2, 2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Mode and phase are both set in each pass, since the league and the manager keep what the
        // previous pass gave them.
        manager->m_bCommissionerMode = c.commissioner;
        major->SetSeasonPhase(c.phase);
        LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        int shown = 0;
        for (const QPushButton* b :
             screen.PageWidget(LeagueEditScreen::PagePlayoffs)->findChildren<QPushButton*>())
            if (!b->isHidden())
            {
                ++shown;
                EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
                EXPECT_EQ(b->toolTip().toStdString(), c.refusal) << b->text().toStdString();
            }
        // The same four buttons as in the visibility case for a league with a relegation only. The
        // count also keeps the loop from passing on a page that shows none.
        EXPECT_EQ(shown, 4);
        // Connected anew for each screen, so the two messages belong to the two calls below.
        QSignalSpy messages(&screen, &LeagueEditScreen::openMessageDialog);
        screen.removeRelegationSlot();
        screen.addPlayoffsSlot();
        EXPECT_FALSE(relegation->m_bRemoved);
        EXPECT_EQ(g_Tournaments.size(), 1);
        ASSERT_EQ(messages.count(), 2);
        // The message text is the signal's second argument and must equal the tooltip's reason.
        EXPECT_EQ(messages.at(0).at(1).toString().toStdString(), c.refusal);
    }
}

TEST_F(LeagueEditScreenCompetitions, WithoutCommissionerModeTheSlotsChangeNothing)
{
    // The season phase is left as the fixture has it, so the missing mode is what stops the slots.
    manager->m_bCommissionerMode = false;
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.addPlayoffsSlot();
    screen.addRelegationSlot();
    EXPECT_EQ(g_Tournaments.size(), 0);
}

// Fills all four sections at once, so that the page is painted with its rows and round lists in
// use.
TEST_F(LeagueEditScreenCompetitions, ThePanelRenders)
{
    AddPlayoffs();
    AddPrePlayoffs();
    AddRelegation(2, 2);
    AddInterleague(QDate(2014, 3, 15));
    world.AddArena(QStringLiteral("Garden"));
    LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.show();
    screen.openPlayoffWidget();
    EXPECT_FALSE(screen.PageWidget(LeagueEditScreen::PagePlayoffs)->isHidden());
    EXPECT_FALSE(screen.grab().isNull());
}
} // namespace league_edit_competitions_test
