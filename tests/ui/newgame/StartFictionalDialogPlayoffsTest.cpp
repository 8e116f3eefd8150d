// The fictional league wizard's playoffs page: the rounds a league can start
// with, the participants and matchups choices, the shared arena list, the
// read-back into the league's playoffs and the run to a new world with them.
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/CArena.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/tournament/CTournament.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

using namespace dialog_test;

namespace
{
// Structure rows of the wizard's first page used here.
constexpr int kThirtyTeamsConferencesAndDivisions = 0;
// A row in the structure box, so it must follow the order of the items there. This one has
// divisions but no conferences, which makes the row of a group choice differ from its stored
// number.
constexpr int kEighteenTeamsDivisionsOnly = 14;
constexpr int kTenTeamsNoGroups = 25;
constexpr int kSixTeamsNoGroups = 32;

// Index 0 is the earliest round, as in the arrays of CTournament. The start round counts the other
// way: 3 for the round of sixteen, 0 for the finals. The words are also part of the object names
// that Field() looks for.
const char* const kRounds[4] = {"RoundOfSixteen", "Quarterfinals", "Semifinals", "Finals"};

class StartFictionalDialogPlayoffsFixture : public ::testing::Test
{
protected:
    // The world is built before the dialog, so that the wizard finds it when it is made.
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_World.AddLeague();
        m_World.AddLeague();
        MakeDialog();
    }
    // The dialog goes first, while the records it may refer to still exist, then the database and
    // last the lists. Deleting a null g_pDatabase does nothing, so tests that stop before a world
    // is made need no case of their own.
    void TearDown() override
    {
        m_pDialog.reset();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }
    void MakeDialog()
    {
        // Made without a parent, so the unique_ptr is its one owner.
        m_pDialog = std::make_unique<StartFictionalDialog>(
            nullptr, 900, 600, QStringLiteral("Start a Fictional Game"), QString(), QStringLiteral("OK"),
            QString(), QString());
    }

    StartFictionalDialog& Dialog() { return *m_pDialog; }
    void Ok() { Dialog().OkButton()->click(); }
    // Chooses the structure with playoffs and walks on until the page is
    // shown; on a later page it only walks on.
    void WalkTo(int page, int structure)
    {
        // The structure counts on page 0 alone; a caller already past it can pass anything, such
        // as -1.
        if (Dialog().Page() == 0)
        {
            auto* combo = Dialog().Container(0)->findChild<QComboBox*>(
                QLatin1String(StartFictionalDialog::kStructureCombo));
            combo->setCurrentIndex(structure);
            // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the
            // user, so it is sent by hand.
            emit combo->activated(structure);
            Dialog()
                .Container(0)
                ->findChild<QCheckBox*>(QLatin1String(StartFictionalDialog::kPlayoffsBox))
                ->setChecked(true);
        }
        // Stops at the first showing of the page. Pages 4 and 5 are shown twice, for the major and
        // then the minor league, so after WalkTo(4) it takes two OKs to reach page 5. The guard
        // ends the walk if a page refuses to go on.
        for (int guard = 0; guard < 20 && Dialog().Page() < page; ++guard)
            Ok();
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(Dialog().Page(), page);
    }
    // The league's field of the playoffs page: name + round + league id.
    template <class T> T* Field(const QString& name, int round = -1, int league = 0)
    {
        // For example "_WinsNeeded", round 3 and league 0 give "_WinsNeededFinals0"; without a
        // round, "_PlayoffsName" and league 1 give "_PlayoffsName1". Null if there is no such
        // field of that type.
        return Dialog().Container(5)->findChild<T*>(name + QLatin1String(round >= 0 ? kRounds[round] : "") +
                                                    QString::number(league));
    }
    CTournament* Playoffs(int league)
    {
        // Looked up by id at each call, so it needs the structure to be chosen first: the ids come
        // from the wizard's settings.
        return DATABASE::GetTournament(league == 0 ? Dialog().Settings().majorPlayoffs
                                                   : Dialog().Settings().minorPlayoffs);
    }
    QString Title()
    {
        QString text;
        // More than one label can bear the title's name, so the one at the very top of the page is
        // taken. If there is none the text is empty and the comparison fails.
        for (const QLabel* label :
             Dialog().Container(5)->findChildren<QLabel*>(QLatin1String(StartFictionalDialog::kTitle)))
            if (label->y() == 0)
                text = label->text();
        return text;
    }
    static QStringList Texts(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // The number behind each item, which the wizard stores. An item without data would read as 0,
    // itself a valid number, so the tests compare the texts as well.
    static QList<int> Data(const QComboBox* combo)
    {
        QList<int> data;
        for (int i = 0; i < combo->count(); ++i)
            data << combo->itemData(i).toInt();
        return data;
    }

    WindowSize m_Size{1024, 768};
    TestSavesFolders m_Folders;
    GameDate m_Date{QDate(2013, 8, 15)};
    TestWorld m_World;
    // Declared last, so it would be destroyed before the world and the folders even without
    // TearDown.
    std::unique_ptr<StartFictionalDialog> m_pDialog;
};

// --- The start rounds a league's size allows ---

struct StartRoundCase
{
    const char* name;
    int structure;
    QStringList texts;
    // In step with the texts: the number behind each item, and what GetRounds() returns once that
    // item is stored.
    QList<int> codes;
};
void PrintTo(const StartRoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogPlayoffsStartRound : public StartFictionalDialogPlayoffsFixture,
                                               public ::testing::WithParamInterface<StartRoundCase>
{
};

TEST_P(StartFictionalDialogPlayoffsStartRound, OffersOnlyTheRoundsTheClubsCanFill)
{
    const StartRoundCase& c = GetParam();
    WalkTo(5, c.structure);
    // The walk stops on the major league's page; the OK at the end of the first pass brings up the
    // minor league's, the second leads to page 6.
    for (const int league : {0, 1})
    {
        SCOPED_TRACE(league);
        auto* start = Field<QComboBox>(QStringLiteral("_PlayoffsStartRound"), -1, league);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(Texts(start), c.texts);
        EXPECT_EQ(Data(start), c.codes);
        // The longest playoffs the league can fill are the default.
        EXPECT_EQ(start->currentIndex(), 0);
        EXPECT_GE(start->view()->minimumHeight(), 50);
        // Every round keeps its rows, whatever round the playoffs start with.
        for (int round = 0; round < 4; ++round)
            EXPECT_NE(Field<QSpinBox>(QStringLiteral("_WinsNeeded"), round, league), nullptr) << round;
        Ok();
        ASSERT_NE(Playoffs(league), nullptr);
        // The untouched default is what OK stores, so for ten clubs the record starts at 2, the
        // quarterfinals.
        EXPECT_EQ(Playoffs(league)->GetRounds(), c.codes.first());
    }
    EXPECT_EQ(Dialog().Page(), 6);
}

// A round of sixteen needs 16 clubs, the quarterfinals 8 and the semifinals 4. Thirty clubs can
// fill them all, ten start at the quarterfinals at most, and six at the semifinals.
INSTANTIATE_TEST_SUITE_P(
    Clubs, StartFictionalDialogPlayoffsStartRound,
    ::testing::Values(
        StartRoundCase{"ThirtyClubs",
                       kThirtyTeamsConferencesAndDivisions,
                       {"Round of Sixteen", "Quarterfinals", "Semifinals", "Finals"},
                       {3, 2, 1, 0}},
        StartRoundCase{"TenClubs", kTenTeamsNoGroups, {"Quarterfinals", "Semifinals", "Finals"}, {2, 1, 0}},
        StartRoundCase{"SixClubs", kSixTeamsNoGroups, {"Semifinals", "Finals"}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- How participants and matchups are found ---

struct PlayoffModeCase
{
    const char* name;
    int structure;
    int stored; // both modes, as the record holds them before the page
    QStringList participants;
    QStringList matchups;
    // Shown and read are given apart for the two boxes because their choices differ: the
    // historical mode is offered for the matchups alone.
    QString participantsShown;
    QString matchupsShown;
    int participantsRead;
    int matchupsRead;
};
void PrintTo(const PlayoffModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogPlayoffsModes : public StartFictionalDialogPlayoffsFixture,
                                          public ::testing::WithParamInterface<PlayoffModeCase>
{
};

TEST_P(StartFictionalDialogPlayoffsModes, ShowTheStoredModeAndReadItBack)
{
    const PlayoffModeCase& c = GetParam();
    // On page 4 the playoffs' record exists but the playoffs page has not read it yet, so the
    // modes set now are the ones it will show.
    WalkTo(4, c.structure);
    ASSERT_NE(Playoffs(0), nullptr);
    Playoffs(0)->m_iParticipantsMode = static_cast<uint16_t>(c.stored);
    Playoffs(0)->m_iFixturesMode = static_cast<uint16_t>(c.stored);
    // The first OK turns to the minor league on the same page, the second to page 5.
    Ok();
    ASSERT_EQ(Dialog().Page(), 4);
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    auto* participants = Field<QComboBox>(QStringLiteral("_CalcPartCombo"));
    auto* matchups = Field<QComboBox>(QStringLiteral("_CalcFixCombo"));
    ASSERT_NE(participants, nullptr);
    ASSERT_NE(matchups, nullptr);
    EXPECT_EQ(Texts(participants), c.participants);
    EXPECT_EQ(Texts(matchups), c.matchups);
    EXPECT_EQ(participants->currentText(), c.participantsShown);
    EXPECT_EQ(matchups->currentText(), c.matchupsShown);
    Ok();
    EXPECT_EQ(Playoffs(0)->m_iParticipantsMode, c.participantsRead);
    EXPECT_EQ(Playoffs(0)->m_iFixturesMode, c.matchupsRead);
    // The wizard keeps the choice in its settings too, so both copies are checked against the same
    // number.
    EXPECT_EQ(Dialog().Settings().playoffs[0].participantsMode, c.participantsRead);
    EXPECT_EQ(Dialog().Settings().playoffs[0].matchupsMode, c.matchupsRead);
}

// With all groups the row equals the stored number: 0, 1, 2. In the list with divisions only,
// "Divs Separate" stands in row 1 but is still stored as 2, so the two must not be mixed up.
const QStringList kAllGroups = {"League", "Confs Separate", "Divs Separate"};
const QStringList kDivisionsOnly = {"League", "Divs Separate"};
const QStringList kNoGroups = {"League"};
const QString kLeague = QStringLiteral("League");
const QString kConfs = QStringLiteral("Confs Separate");
const QString kDivs = QStringLiteral("Divs Separate");
const QString kHistorical = QStringLiteral("Hist. NHL");

// A stored mode the box does not offer falls back to the whole league and is written back as 0.
// Stored 3 with all groups gives participants "League" and 0, but matchups "Hist. NHL" and 3.
// Stored 2 with divisions only stands in row 1 and is still read back as 2.
INSTANTIATE_TEST_SUITE_P(
    StructureAndMode, StartFictionalDialogPlayoffsModes,
    ::testing::Values(PlayoffModeCase{"GroupsLeague", kThirtyTeamsConferencesAndDivisions, 0, kAllGroups,
                                      kAllGroups + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      PlayoffModeCase{"GroupsConferences", kThirtyTeamsConferencesAndDivisions, 1, kAllGroups,
                                      kAllGroups + QStringList{kHistorical}, kConfs, kConfs, 1, 1},
                      PlayoffModeCase{"GroupsDivisions", kThirtyTeamsConferencesAndDivisions, 2, kAllGroups,
                                      kAllGroups + QStringList{kHistorical}, kDivs, kDivs, 2, 2},
                      PlayoffModeCase{"GroupsHistorical", kThirtyTeamsConferencesAndDivisions, 3, kAllGroups,
                                      kAllGroups + QStringList{kHistorical}, kLeague, kHistorical, 0, 3},
                      PlayoffModeCase{"DivisionsLeague", kEighteenTeamsDivisionsOnly, 0, kDivisionsOnly,
                                      kDivisionsOnly + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      // Conferences the league does not have: the whole league, never the
                      // item that happens to stand second.
                      PlayoffModeCase{"DivisionsConferences", kEighteenTeamsDivisionsOnly, 1, kDivisionsOnly,
                                      kDivisionsOnly + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      PlayoffModeCase{"DivisionsDivisions", kEighteenTeamsDivisionsOnly, 2, kDivisionsOnly,
                                      kDivisionsOnly + QStringList{kHistorical}, kDivs, kDivs, 2, 2},
                      PlayoffModeCase{"NoGroupsLeague", kSixTeamsNoGroups, 0, kNoGroups,
                                      kNoGroups + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      PlayoffModeCase{"NoGroupsConferences", kSixTeamsNoGroups, 1, kNoGroups,
                                      kNoGroups + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      PlayoffModeCase{"NoGroupsDivisions", kSixTeamsNoGroups, 2, kNoGroups,
                                      kNoGroups + QStringList{kHistorical}, kLeague, kLeague, 0, 0},
                      PlayoffModeCase{"NoGroupsHistorical", kSixTeamsNoGroups, 3, kNoGroups,
                                      kNoGroups + QStringList{kHistorical}, kLeague, kHistorical, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// TEST_F names a suite after its first argument, so the tests below run under the name of the
// alias. The class itself is the base of the world fixture at the end.
class StartFictionalDialogPlayoffs_ : public StartFictionalDialogPlayoffsFixture
{
};
using StartFictionalDialogPlayoffsPage = StartFictionalDialogPlayoffs_;

TEST_F(StartFictionalDialogPlayoffsPage, ANoneChoiceStoresTheWholeLeague)
{
    WalkTo(5, kThirtyTeamsConferencesAndDivisions);
    // Index -1 leaves the box with nothing chosen. A new record of this structure starts at 1, so
    // the 0 expected below was written by OK and is not left over.
    Field<QComboBox>(QStringLiteral("_CalcPartCombo"))->setCurrentIndex(-1);
    Field<QComboBox>(QStringLiteral("_CalcFixCombo"))->setCurrentIndex(-1);
    Ok();
    EXPECT_EQ(Playoffs(0)->m_iParticipantsMode, 0);
    EXPECT_EQ(Playoffs(0)->m_iFixturesMode, 0);
}

TEST_F(StartFictionalDialogPlayoffsPage, ALeagueWithoutGroupsSeedsNoGroupLeadersInTheMatchups)
{
    WalkTo(4, kSixTeamsNoGroups);
    // Put into the record before page 5 opens, to see which of these the page takes over for a
    // league of six clubs without groups.
    Playoffs(0)->m_iFixturesDivisionSeeding = 3;
    Playoffs(0)->m_iFixturesConferenceSeeding = 2;
    Playoffs(0)->m_iParticipantsDivisionSeeding = 3;
    Playoffs(0)->m_bDivisionBracket = true;
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    auto* divisionLeaders = Field<QSpinBox>(QStringLiteral("_NumDivLeaderSeededFixtures"));
    auto* conferenceLeaders = Field<QSpinBox>(QStringLiteral("_NumConfLeaderSeededFixtures"));
    // A maximum of 0 forces the stored 3 down to 0, and OK then writes that 0 over the record. The
    // participants' box has no such limit here and keeps its 3.
    EXPECT_EQ(divisionLeaders->maximum(), 0);
    EXPECT_EQ(divisionLeaders->value(), 0);
    EXPECT_EQ(conferenceLeaders->maximum(), 0);
    EXPECT_EQ(conferenceLeaders->value(), 0);
    EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_NumDivLeaderSeededParticipants"))->value(), 3);
    auto* prefer = Field<QCheckBox>(QStringLiteral("_PreferDivFixtures"));
    EXPECT_FALSE(prefer->isEnabled());
    EXPECT_TRUE(prefer->isChecked());
    Ok();
    EXPECT_EQ(Playoffs(0)->m_iFixturesDivisionSeeding, 0);
    EXPECT_EQ(Playoffs(0)->m_iFixturesConferenceSeeding, 0);
    EXPECT_EQ(Playoffs(0)->m_iParticipantsDivisionSeeding, 3);
    // A disabled box keeps its state and is read like any other.
    EXPECT_TRUE(Playoffs(0)->m_bDivisionBracket);
}

// --- The new record's defaults and what the player changes ---

TEST_F(StartFictionalDialogPlayoffsPage, ANewRecordShowsItsDefaultsOnBothPasses)
{
    // Stops on page 1 for the league's name; the record of the playoffs has been made by then,
    // from the choice on page 0.
    WalkTo(1, kThirtyTeamsConferencesAndDivisions);
    // The playoffs the structure made follow the league's new abbreviation.
    Dialog()
        .Container(1)
        ->findChild<QLineEdit*>(QStringLiteral("_LeagueAbb0"))
        ->setText(QStringLiteral("FRB"));
    // Page 0 is behind, so the structure is not used.
    WalkTo(5, -1);
    // The round's name has a capital "Of", unlike the "Round of Sixteen" in the list of start
    // rounds; they are two separate texts.
    const QString names[4] = {"Round Of Sixteen", "Quarterfinals", "Semifinals", "Finals"};
    for (const int league : {0, 1})
    {
        SCOPED_TRACE(league);
        ASSERT_EQ(Dialog().Page(), 5);
        EXPECT_EQ(Title(), league == 0 ? QStringLiteral("SET PLAYOFFS OPTIONS (MAJOR LEAGUE)")
                                       : QStringLiteral("SET PLAYOFFS OPTIONS (MINOR LEAGUE)"));
        // Only the major league's abbreviation was changed, so the minor league's playoffs still
        // bear the default MIL.
        EXPECT_EQ(Field<QLineEdit>(QStringLiteral("_PlayoffsName"), -1, league)->text(),
                  league == 0 ? QStringLiteral("FRB Playoffs") : QStringLiteral("MIL Playoffs"));
        for (int round = 0; round < 4; ++round)
        {
            SCOPED_TRACE(round);
            EXPECT_EQ(Field<QLineEdit>(QStringLiteral("_PlayoffsName"), round, league)->text(), names[round]);
            EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_WinsNeeded"), round, league)->value(), 4);
            EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_DaysRest"), round, league)->value(), 2);
            EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_DaysRestBetween"), round, league)->value(), 1);
            // " - " is the item for no fixed arena; it is stored as -1.
            EXPECT_EQ(Field<QComboBox>(QStringLiteral("_FixArena"), round, league)->currentText(),
                      QStringLiteral(" - "));
            EXPECT_FALSE(Field<QCheckBox>(QStringLiteral("_TwoLegTie"), round, league)->isChecked());
        }
        EXPECT_FALSE(Field<QCheckBox>(QStringLiteral("_FixPrevRound"), -1, league)->isChecked());
        EXPECT_FALSE(Field<QCheckBox>(QStringLiteral("_PreferDivFixtures"), -1, league)->isChecked());
        for (const char* seeding : {"_NumDivLeaderSeededParticipants", "_NumConfLeaderSeededParticipants",
                                    "_NumDivLeaderSeededFixtures", "_NumConfLeaderSeededFixtures"})
            EXPECT_EQ(Field<QSpinBox>(QLatin1String(seeding), -1, league)->value(), 0) << seeding;
        EXPECT_EQ(Field<QComboBox>(QStringLiteral("_CalcPartCombo"), -1, league)->currentText(), kConfs);
        EXPECT_EQ(Field<QComboBox>(QStringLiteral("_CalcFixCombo"), -1, league)->currentText(), kConfs);
        // The other league's fields step aside.
        if (league == 1)
        {
            // The dialog is not shown in this test, so isVisible() would be false for every field.
            // isVisibleTo() tells whether the field would be seen if the dialog were.
            EXPECT_FALSE(Field<QLineEdit>(QStringLiteral("_PlayoffsName"))->isVisibleTo(&Dialog()));
        }
        EXPECT_TRUE(Field<QLineEdit>(QStringLiteral("_PlayoffsName"), -1, league)->isVisibleTo(&Dialog()));
        EXPECT_TRUE(Renders(Dialog()));
        Ok();
    }
    EXPECT_EQ(Dialog().Page(), 6);
    // Confirmed unchanged: the usual series, counted from the page.
    const CTournament* major = Playoffs(0);
    EXPECT_EQ(major->GetName(), QStringLiteral("FRB Playoffs"));
    EXPECT_EQ(major->GetRounds(), CTournament::RoundOfSixteen);
    for (int round = 0; round < 4; ++round)
    {
        EXPECT_EQ(major->m_asRoundNames[round], names[round]);
        // These are the page's numbers, written by OK. The record itself starts with others, as
        // the check of the untouched minor league in the next test shows.
        EXPECT_EQ(major->m_aiSeriesLength[round], 4);
        EXPECT_EQ(major->m_aiRestBeforeRound[round], 2);
        EXPECT_EQ(major->m_aiDaysBetweenGames[round], 1);
        EXPECT_EQ(major->m_aiFixedArena[round], -1);
        EXPECT_FALSE(major->m_abTwoLegs[round]);
    }
    // 1 is the mode shown as "Confs Separate" on the page.
    EXPECT_EQ(major->m_iParticipantsMode, 1);
    EXPECT_EQ(major->m_iFixturesMode, 1);
}

TEST_F(StartFictionalDialogPlayoffsPage, TheReadBackStoresWhatThePlayerSet)
{
    WalkTo(4, kThirtyTeamsConferencesAndDivisions);
    // The record's own wins and rests are not what the page starts from.
    Playoffs(0)->m_aiSeriesLength[1] = 1;
    // Values unlike the page's 4 wins and 2 days, so it can be told which of the two the page
    // shows.
    Playoffs(0)->m_aiRestBeforeRound[1] = 7;
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_WinsNeeded"), 1)->value(), 4);
    EXPECT_EQ(Field<QSpinBox>(QStringLiteral("_DaysRest"), 1)->value(), 2);

    Field<QLineEdit>(QStringLiteral("_PlayoffsName"))->setText(QStringLiteral("Northern Cup"));
    auto* start = Field<QComboBox>(QStringLiteral("_PlayoffsStartRound"));
    // Found by its number, since the row depends on the size of the league: with thirty clubs the
    // quarterfinals are in row 1 but have the number 2.
    start->setCurrentIndex(start->findData(CTournament::RoundQuarterfinals));
    Field<QLineEdit>(QStringLiteral("_PlayoffsName"), 3)->setText(QStringLiteral("Grand Final"));
    Field<QSpinBox>(QStringLiteral("_WinsNeeded"), 1)->setValue(3);
    // A two-leg round is two games, whatever its box says.
    Field<QSpinBox>(QStringLiteral("_WinsNeeded"), 2)->setValue(4);
    Field<QCheckBox>(QStringLiteral("_TwoLegTie"), 2)->setChecked(true);
    // Round 2 asks for 4 wins and this one for 0; both are two-leg rounds, so both must end up as
    // 2.
    Field<QSpinBox>(QStringLiteral("_WinsNeeded"), 3)->setValue(0);
    Field<QCheckBox>(QStringLiteral("_TwoLegTie"), 3)->setChecked(true);
    auto* restBefore = Field<QSpinBox>(QStringLiteral("_DaysRest"), 0);
    // The box stops at its minimum, so -12 becomes -10. A rest before a round may be negative.
    restBefore->setValue(-12);
    EXPECT_EQ(restBefore->value(), -10);
    Field<QSpinBox>(QStringLiteral("_DaysRestBetween"), 3)->setValue(5);
    auto* arena = Field<QComboBox>(QStringLiteral("_FixArena"), 3);
    const int lastArena = g_Arenas.size() - 1;
    // The number behind an arena's item is its place in g_Arenas, not its row in the list, which
    // is sorted by name and starts with " - ".
    arena->setCurrentIndex(arena->findData(lastArena));
    ASSERT_EQ(arena->currentText(), g_Arenas.at(lastArena)->GetName());
    Field<QSpinBox>(QStringLiteral("_NumDivLeaderSeededParticipants"))->setValue(3);
    Field<QSpinBox>(QStringLiteral("_NumConfLeaderSeededParticipants"))->setValue(1);
    Field<QSpinBox>(QStringLiteral("_NumDivLeaderSeededFixtures"))->setValue(2);
    Field<QSpinBox>(QStringLiteral("_NumConfLeaderSeededFixtures"))->setValue(4);
    Field<QCheckBox>(QStringLiteral("_FixPrevRound"))->setChecked(true);
    Field<QCheckBox>(QStringLiteral("_PreferDivFixtures"))->setChecked(true);
    // Stores the major league's page and turns to the minor league's, which is why the page is
    // still 5.
    Ok();

    ASSERT_EQ(Dialog().Page(), 5);
    const CTournament* major = Playoffs(0);
    EXPECT_EQ(major->GetName(), QStringLiteral("Northern Cup"));
    EXPECT_EQ(major->GetRounds(), CTournament::RoundQuarterfinals);
    EXPECT_EQ(major->m_asRoundNames[3], QStringLiteral("Grand Final"));
    EXPECT_EQ(major->m_asRoundNames[0], QStringLiteral("Round Of Sixteen"));
    // Round 0 keeps the page's 4, round 1 has the 3 that was set, and rounds 2 and 3 are two-leg
    // rounds, stored as 2 whatever their boxes held, 4 and 0.
    const uint16_t wins[4] = {4, 3, 2, 2};
    const bool twoLegs[4] = {false, false, true, true};
    const int before[4] = {-10, 2, 2, 2};
    const int between[4] = {1, 1, 1, 5};
    const int arenas[4] = {-1, -1, -1, lastArena};
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        EXPECT_EQ(major->m_aiSeriesLength[round], wins[round]);
        EXPECT_EQ(major->m_abTwoLegs[round], twoLegs[round]);
        EXPECT_EQ(major->m_aiRestBeforeRound[round], before[round]);
        EXPECT_EQ(major->m_aiDaysBetweenGames[round], between[round]);
        EXPECT_EQ(major->m_aiFixedArena[round], arenas[round]);
    }
    EXPECT_EQ(major->m_iParticipantsDivisionSeeding, 3);
    EXPECT_EQ(major->m_iParticipantsConferenceSeeding, 1);
    EXPECT_EQ(major->m_iFixturesDivisionSeeding, 2);
    EXPECT_EQ(major->m_iFixturesConferenceSeeding, 4);
    EXPECT_TRUE(major->m_bKeepBracket);
    EXPECT_TRUE(major->m_bDivisionBracket);
    // The minor league's playoffs are untouched by the major league's page.
    EXPECT_EQ(Playoffs(1)->GetName(), QStringLiteral("MIL Playoffs"));
    // The minor league's page is open but not confirmed, so its record still has its own 3 and not
    // the page's 4.
    EXPECT_EQ(Playoffs(1)->m_aiSeriesLength[2], 3);
}

// --- The arenas a round can be fixed to ---

TEST_F(StartFictionalDialogPlayoffsPage, EveryArenaBoxSharesOneListSortedByName)
{
    WalkTo(4, kSixTeamsNoGroups);
    // Arena 2 is used below, so there must be at least three.
    ASSERT_GE(g_Arenas.size(), 3);
    // Set in the records of both leagues before page 5 is first shown, in different rounds, so a
    // box that shows the wrong league or round is noticed.
    Playoffs(0)->m_aiFixedArena[2] = 2;
    Playoffs(1)->m_aiFixedArena[0] = 1;
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    // Goes on to the minor league's page, after which the boxes of both leagues can be found.
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    QList<QComboBox*> boxes;
    for (const int league : {0, 1})
        for (int round = 0; round < 4; ++round)
            boxes << Field<QComboBox>(QStringLiteral("_FixArena"), round, league);
    // Two leagues with four rounds each. A box stands at league * 4 + round: 2 is the major
    // league's semifinals, 4 the minor league's first round and 5 its quarterfinals.
    ASSERT_EQ(boxes.size(), 8);
    for (QComboBox* box : boxes)
    {
        ASSERT_NE(box, nullptr);
        // The same model object, not one with equal contents: the arenas are listed once for all
        // eight boxes.
        EXPECT_EQ(box->model(), boxes.first()->model());
        EXPECT_GE(box->view()->minimumHeight(), 50);
    }
    const QStringList texts = Texts(boxes.first());
    EXPECT_EQ(texts.size(), g_Arenas.size() + 1);
    EXPECT_EQ(texts.first(), QStringLiteral(" - "));
    // The whole list is sorted here, " - " included. It begins with a space, which comes before
    // letters and digits, so it stays first.
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(texts, sorted);
    // The stored arena is chosen by its number, so sorting the list by name does not change which
    // arena a round has.
    EXPECT_EQ(boxes.at(2)->currentData().toInt(), 2);
    EXPECT_EQ(boxes.at(2)->currentText(), g_Arenas.at(2)->GetName());
    EXPECT_EQ(boxes.at(4)->currentData().toInt(), 1);
    EXPECT_EQ(boxes.at(5)->currentData().toInt(), -1);
    // Stores the minor league's page; the major league's was stored by the OK that led here.
    Ok();
    EXPECT_EQ(Playoffs(0)->m_aiFixedArena[2], 2);
    EXPECT_EQ(Playoffs(1)->m_aiFixedArena[0], 1);
    EXPECT_EQ(Playoffs(1)->m_aiFixedArena[1], -1);
}

TEST_F(StartFictionalDialogPlayoffsPage, AWorldWithoutArenasFixesNone)
{
    WalkTo(4, kSixTeamsNoGroups);
    Playoffs(0)->m_aiFixedArena[3] = 1;
    // Emptied after arena 1 was stored and before page 5 opens, so the record points to an arena
    // that is not in the list.
    g_Arenas.clear();
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    for (int round = 0; round < 4; ++round)
    {
        auto* box = Field<QComboBox>(QStringLiteral("_FixArena"), round);
        EXPECT_EQ(Texts(box), QStringList{QStringLiteral(" - ")}) << round;
        EXPECT_EQ(box->currentIndex(), 0) << round;
    }
    Ok();
    // The stored 1 is not kept: the box fell back to " - ", and OK wrote its -1.
    for (int round = 0; round < 4; ++round)
        EXPECT_EQ(Playoffs(0)->m_aiFixedArena[round], -1) << round;
}

// --- The whole run on the shipped base world ---

class StartFictionalDialogPlayoffsWorld : public StartFictionalDialogPlayoffs_
{
protected:
    // Does not call the base SetUp on purpose of the run: the world comes from import(), so no
    // standard world is built and the lists are emptied.
    void SetUp() override
    {
        // Set before the dialog is made and before import() runs, so that the base world is taken
        // from the shipped data.
        g_FolderList[DMPT_USER] = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data");
        TestWorld::Clear();
        MakeDialog();
    }
};

TEST_F(StartFictionalDialogPlayoffsWorld, TheDefaultsMakeAWorldWithThePagesPlayoffs)
{
    // Made before import(), so a message about a base world that cannot be read is counted and
    // stops the test.
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    QSignalSpy finished(&Dialog(), &StartFictionalDialog::openAddManagerDialog);
    QSignalSpy closed(&Dialog(), &BaseDialog::closeDialog);
    Dialog().show();
    Dialog().import();
    ASSERT_EQ(messages.count(), 0);
    // Every page as it opens, with the playoffs asked for.
    WalkTo(5, kThirtyTeamsConferencesAndDivisions);
    // Kept while the wizard is on its pages, to find the same two records again in the finished
    // world.
    const int majorPlayoffs = Dialog().Settings().majorPlayoffs;
    const int minorPlayoffs = Dialog().Settings().minorPlayoffs;
    EXPECT_TRUE(Renders(Dialog()));
    // Confirms the major league's page; the next one confirms the minor league's and leads to the
    // name of the game.
    Ok();
    ASSERT_EQ(Dialog().Page(), 5);
    EXPECT_TRUE(Renders(Dialog()));
    Ok();
    ASSERT_EQ(Dialog().Page(), 6);
    Dialog()
        .Container(6)
        ->findChild<QLineEdit*>(QLatin1String(StartFictionalDialog::kGameName))
        ->setText(QStringLiteral("Cup Run"));
    Ok();
    EXPECT_EQ(messages.count(), 0);
    // A finished wizard hides itself and asks for the manager dialog; it does not ask to be
    // closed, as that is the way out of a cancel.
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(Dialog().isVisible());
    ASSERT_NE(g_pDatabase, nullptr);
    for (const int league : {0, 1})
    {
        SCOPED_TRACE(league);
        const CTournament* playoffs = DATABASE::GetTournament(league == 0 ? majorPlayoffs : minorPlayoffs);
        ASSERT_NE(playoffs, nullptr);
        // The record found by its id must also be the one the league itself names as its playoffs.
        EXPECT_EQ(g_Leagues.at(league)->GetPlayoffs(false), playoffs);
        // No abbreviation was changed in this run, so both names come from the defaults, MAL and
        // MIL.
        EXPECT_EQ(playoffs->GetName(),
                  league == 0 ? QStringLiteral("MAL Playoffs") : QStringLiteral("MIL Playoffs"));
        EXPECT_EQ(playoffs->GetRounds(), CTournament::RoundOfSixteen);
        // The page's series and rests, not the bare record's.
        for (int round = 0; round < 4; ++round)
        {
            EXPECT_EQ(playoffs->m_aiSeriesLength[round], 4) << round;
            EXPECT_EQ(playoffs->m_aiRestBeforeRound[round], 2) << round;
            EXPECT_EQ(playoffs->m_aiDaysBetweenGames[round], 1) << round;
        }
        // The checks inside the loop say nothing if no event matches, so the matches are counted:
        // one start for each league, neither missing nor doubled.
        int starts = 0;
        // The list can have null entries, so each one is tested before it is read.
        for (const CLeagueEvent* event : g_pDatabase->LeagueEvents())
            if (event && event->m_iType == CLeagueEvent::TypePlayoffsStart && event->m_iOwnerId == league)
            {
                ++starts;
                EXPECT_EQ(event->m_sText, playoffs->GetName());
                EXPECT_EQ(event->m_Date, playoffs->GetStartDate());
            }
        EXPECT_EQ(starts, 1);
    }
}

} // namespace
