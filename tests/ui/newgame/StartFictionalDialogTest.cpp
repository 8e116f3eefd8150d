// The fictional league wizard: its page flow, the structure, names and draft
// pages, the game's name and the run to a new world.
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/FictionalLeague.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringListModel>
#include <gtest/gtest.h>
#include <memory>

using namespace dialog_test;

namespace
{
// Shared ground for the suites below. SetUp builds the world and its two leagues, ids 0 and 1,
// before the dialog, and the helpers drive the wizard through its own widgets by object name, so a
// renamed widget shows up as a null pointer from Field.
class StartFictionalDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_World.AddLeague();
        m_World.AddLeague();
        // The dialog comes last because its pages work on the leagues and clubs added just above.
        m_pDialog = std::make_unique<StartFictionalDialog>(nullptr, 900, 600,
                                                           QStringLiteral("Start a Fictional Game"), QString(),
                                                           QStringLiteral("OK"), QString(), QString());
    }
    void TearDown() override
    {
        // The dialog goes first, while the world's records still exist. The database pointer is
        // nulled after the delete so that the next test starts without one, which the refused-name
        // test relies on when it expects nullptr.
        m_pDialog.reset();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }

    StartFictionalDialog& Dialog() { return *m_pDialog; }
    void Ok() { Dialog().OkButton()->click(); }
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand. It also goes out when the row is already the current one, as
    // with row 0 on a fresh dialog.
    void ChooseStructure(int row)
    {
        auto* combo = Dialog().Container(0)->findChild<QComboBox*>(
            QLatin1String(StartFictionalDialog::kStructureCombo));
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    void Check(const char* box, bool on)
    {
        Dialog().Container(0)->findChild<QCheckBox*>(QLatin1String(box))->setChecked(on);
    }
    // The title of the page shown: the last one made at the page's top.
    QString Title()
    {
        // A page is filled again for the next league, so more than one title may be found at y 0.
        // Children are listed in the order they were added, and each match overwrites the text,
        // which leaves the newest title. With no match the result is an empty string.
        QString text;
        for (const QLabel* label :
             Dialog().Container(Dialog().Page())->findChildren<QLabel*>(QLatin1String(StartFictionalDialog::kTitle)))
            if (label->y() == 0)
                text = label->text();
        return text;
    }
    // Returns nullptr when the page has no child of both this type and this name. The tests use
    // that in both directions: to require a field and to prove that a row was not made.
    template <class T> T* Field(int page, const QString& name)
    {
        return Dialog().Container(page)->findChild<T*>(name);
    }
    // Counts the name fields of one league by their object names, which carry the club id and then
    // the league id: "_TeamName12_1" counts for league 1 and not for league 0. The prefix keeps
    // the town fields out.
    int TeamRows(int league)
    {
        int rows = 0;
        for (const QLineEdit* edit : Dialog().Container(1)->findChildren<QLineEdit*>())
            if (edit->objectName().startsWith(QStringLiteral("_TeamName")) &&
                edit->objectName().endsWith(QStringLiteral("_%1").arg(league)))
                ++rows;
        return rows;
    }
    // Walks from page 0 to the game's name with the small structure.
    void WalkToName()
    {
        // Row 32 gives each league six clubs, no divisions and a season of 70 games. The loop
        // watches the page and not the number of clicks, since most pages are passed once per
        // league. Each page must therefore accept its default values, or the loop would not end.
        ChooseStructure(32);
        while (Dialog().Page() < 6)
            Ok();
    }

    // Members are built from top to bottom and destroyed in reverse, so the window size, the
    // folders and the date are in place before the world, and the dialog pointer comes after all
    // of them.
    WindowSize m_Size{1024, 768};
    TestSavesFolders m_Folders;
    GameDate m_Date{QDate(2013, 8, 15)};
    TestWorld m_World;
    std::unique_ptr<StartFictionalDialog> m_pDialog;
};

// An empty class whose aliases name the suites. GoogleTest takes the suite name from the word
// given to TEST_F, so each alias forms a group of its own while all share this one fixture.
class StartFictionalDialog_ : public StartFictionalDialogFixture
{
};
using StartFictionalDialogPages = StartFictionalDialog_;

TEST_F(StartFictionalDialogPages, OpensOnTheStructurePageWithOnlyAnOkButton)
{
    EXPECT_EQ(Dialog().Page(), 0);
    EXPECT_EQ(Title(), QStringLiteral("SELECT LEAGUE STRUCTURE:"));
    ASSERT_NE(Dialog().OkButton(), nullptr);
    EXPECT_EQ(Dialog().CancelButton(), nullptr);
    EXPECT_EQ(Dialog().HelpButton(), nullptr);
    EXPECT_EQ(Dialog().findChildren<QPushButton*>().size(), 1);
    auto* structures =
        Field<QComboBox>(0, QLatin1String(StartFictionalDialog::kStructureCombo));
    ASSERT_NE(structures, nullptr);
    // Valid rows run from 0 to 33; the rows chosen by number elsewhere, such as 32, depend on this
    // list and its order.
    EXPECT_EQ(structures->count(), 34);
    EXPECT_EQ(structures->currentIndex(), 0);
    // The minor league is always made: its box is hidden and checked.
    auto* minor = Field<QCheckBox>(0, QLatin1String(StartFictionalDialog::kMinorLeagueBox));
    ASSERT_NE(minor, nullptr);
    EXPECT_TRUE(minor->isChecked());
    // The dialog is not shown in this test, so isVisible would be false for every widget.
    // isVisibleTo asks whether the box would appear once the dialog does, which tells a hidden box
    // from one that is merely not on screen yet.
    EXPECT_FALSE(minor->isVisibleTo(&Dialog()));
    EXPECT_FALSE(Field<QComboBox>(0, QLatin1String(StartFictionalDialog::kConfsCombo))->isVisibleTo(&Dialog()));
    EXPECT_TRUE(Field<QCheckBox>(0, QLatin1String(StartFictionalDialog::kDraftBox))->isVisibleTo(&Dialog()));
    EXPECT_TRUE(Renders(Dialog()));
}

TEST_F(StartFictionalDialogPages, AChosenStructureSelectsTheHiddenCombos)
{
    // Row 14 stands for three divisions without conferences. The values are read from the item
    // data, so they do not depend on the wording of the items.
    ChooseStructure(14);
    auto* confs = Field<QComboBox>(0, QLatin1String(StartFictionalDialog::kConfsCombo));
    auto* divs = Field<QComboBox>(0, QLatin1String(StartFictionalDialog::kDivsCombo));
    auto* teams = Field<QComboBox>(0, QLatin1String(StartFictionalDialog::kTeamsCombo));
    EXPECT_EQ(confs->currentData().toInt(), 0);
    EXPECT_EQ(divs->currentData().toInt(), 3);
    // Three divisions share sixty clubs: up to twenty a division.
    EXPECT_EQ(teams->itemData(teams->count() - 1).toInt(), 20);
    EXPECT_EQ(Field<QLabel>(0, QLatin1String(StartFictionalDialog::kDivsLabel))->text(),
              QStringLiteral("Number of Divisions:"));
    // Row 10 has two conferences with five divisions in all. The combo falls back to no selection,
    // yet the settings still carry the five, as the Row10 case further down expects; the combo's
    // index is thus no source for the division count.
    ChooseStructure(10);
    // Five divisions have no item of their own.
    EXPECT_EQ(divs->currentIndex(), -1);
    EXPECT_EQ(confs->currentData().toInt(), 2);
}

// One combination of the two option boxes and the full list of stops it must produce. Comparing
// whole lists catches a page that is skipped, repeated or out of order.
struct FlowCase
{
    const char* name;
    bool draft;
    bool playoffs;
    QStringList steps; // page:league id (- none):title
};
// GoogleTest finds this overload by argument type and prints the case's name in failure messages,
// where it would otherwise dump the object's bytes.
void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogFlow : public StartFictionalDialogFixture, public ::testing::WithParamInterface<FlowCase>
{
};

TEST_P(StartFictionalDialogFlow, WalksThePagesForEachLeague)
{
    const FlowCase& c = GetParam();
    ChooseStructure(32);
    Check(StartFictionalDialog::kDraftBox, c.draft);
    Check(StartFictionalDialog::kPlayoffsBox, c.playoffs);
    QStringList steps;
    // The longest walk has 11 stops: three before the draft, one draft page, four settings and
    // rules pages, two playoffs pages and the name. The bound of 20 leaves room for extra stops
    // and turns a page that will not advance into a failed comparison instead of a hang.
    for (int guard = 0; guard < 20; ++guard)
    {
        const CLeague* league = Dialog().CurrentLeague();
        // A league id is written for pages 1 to 5, which are about one league; the structure page
        // and the name page get a dash whatever CurrentLeague returns. The major league's draft
        // page reads "2:0:SET DRAFT OPTIONS (MAJOR LEAGUE)".
        steps << QStringLiteral("%1:%2:%3")
                     .arg(Dialog().Page())
                     .arg(league && Dialog().Page() > 0 && Dialog().Page() < 6 ? QString::number(league->GetId())
                                                                               : QStringLiteral("-"))
                     .arg(Title());
        EXPECT_TRUE(Renders(Dialog())) << steps.last().toStdString();
        // The walk stops before pressing OK on the name page, because that click would try to make
        // the game.
        if (Dialog().Page() == 6)
            break;
        Ok();
    }
    EXPECT_EQ(steps, c.steps);
}

const QStringList kBefore = {"0:-:SELECT LEAGUE STRUCTURE:", "1:0:SET LEAGUE & TEAM NAMES:",
                             "1:1:SET LEAGUE & TEAM NAMES:"};
// The draft page comes up once, for league 0; the minor league has no draft stop.
const QStringList kDraft = {"2:0:SET DRAFT OPTIONS (MAJOR LEAGUE)"};
// Both leagues pass through one page before the next page opens: 3 for league 0, 3 for league 1,
// then 4 for league 0 and 4 for league 1.
const QStringList kMiddle = {"3:0:EDIT LEAGUE SETTINGS (MAJOR LEAGUE)", "3:1:EDIT LEAGUE SETTINGS (MINOR LEAGUE)",
                             "4:0:SET LEAGUE RULES (MAJOR LEAGUE)", "4:1:SET LEAGUE RULES (MINOR LEAGUE)"};
const QStringList kPlayoffs = {"5:0:SET PLAYOFFS OPTIONS (MAJOR LEAGUE)", "5:1:SET PLAYOFFS OPTIONS (MINOR LEAGUE)"};
const QStringList kName = {"6:-:ENTER A NAME FOR THE GAME"};

// All four combinations of the two boxes. With both off the walk has 3 + 4 + 1 = 8 stops, and with
// both on it has 11.
INSTANTIATE_TEST_SUITE_P(Options, StartFictionalDialogFlow,
                         ::testing::Values(FlowCase{"NoDraftNoPlayoffs", false, false, kBefore + kMiddle + kName},
                                           FlowCase{"DraftOnly", true, false, kBefore + kDraft + kMiddle + kName},
                                           FlowCase{"PlayoffsOnly", false, true,
                                                    kBefore + kMiddle + kPlayoffs + kName},
                                           FlowCase{"DraftAndPlayoffs", true, true,
                                                    kBefore + kDraft + kMiddle + kPlayoffs + kName}),
                         [](const auto& info) { return std::string(info.param.name); });

// A structure row and what it must put into the settings. The clubs are counted per league, and
// both leagues get the same number.
struct RowCase
{
    const char* name;
    int row;
    int conferences;
    int divisions;
    int games;
    int clubs;
};
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogStructure : public StartFictionalDialogFixture,
                                      public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(StartFictionalDialogStructure, TheRowFillsTheSettingsAndTheNamesPageShowsItsClubs)
{
    const RowCase& c = GetParam();
    ChooseStructure(c.row);
    EXPECT_EQ(Dialog().Settings().conferences, c.conferences);
    EXPECT_EQ(Dialog().Settings().divisions, c.divisions);
    EXPECT_EQ(Dialog().Settings().gamesPerTeam, c.games);
    Ok();
    ASSERT_EQ(Dialog().Page(), 1);
    EXPECT_EQ(TeamRows(0), c.clubs);
    // This OK stays on page 1 and moves on to the minor league. The major league's fields must
    // then be gone from the container, not merely hidden, because findChildren would still count
    // hidden ones.
    Ok();
    EXPECT_EQ(TeamRows(1), c.clubs);
    EXPECT_EQ(TeamRows(0), 0);
    EXPECT_TRUE(Renders(Dialog()));
}

// Row0 is six divisions in two conferences with 30 clubs, five to a division. Row10 has an uneven
// split of five divisions, Row15 has divisions without conferences, and Row29 has neither, with an
// odd number of clubs.
INSTANTIATE_TEST_SUITE_P(Rows, StartFictionalDialogStructure,
                         ::testing::Values(RowCase{"Row0", 0, 2, 6, 82, 30}, RowCase{"Row10", 10, 2, 5, 72, 22},
                                           RowCase{"Row15", 15, 0, 2, 78, 16}, RowCase{"Row29", 29, 0, 0, 32, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

using StartFictionalDialogNames = StartFictionalDialog_;

TEST_F(StartFictionalDialogNames, DivisionRowsCountOverConferencesFromOne)
{
    // Five divisions in two conferences split into three and two. The row numbers run on from 1 to
    // 5 while the shown names start again in the second conference, so row 4 reads "Division 1".
    ChooseStructure(10);
    Ok();
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(Field<QLineEdit>(1, QStringLiteral("_Div%1_0").arg(n)), nullptr) << n;
    EXPECT_EQ(Field<QLineEdit>(1, QStringLiteral("_Div0_0")), nullptr);
    // The fourth row is the second conference's first division (slot 4).
    EXPECT_EQ(Field<QLineEdit>(1, QStringLiteral("_Div4_0"))->text(), QStringLiteral("Division 1"));
    // Conference fields count from zero, unlike the division rows beside them: "_Conf1_0" is the
    // second conference of league 0.
    EXPECT_EQ(Field<QLineEdit>(1, QStringLiteral("_Conf1_0"))->text(), QStringLiteral("Conference 2"));
    Field<QLineEdit>(1, QStringLiteral("_Div4_0"))->setText(QStringLiteral("Pacific"));
    Ok();
    // The row number is also the slot the name is stored under: text typed in row 4 comes back
    // from slot 4.
    EXPECT_EQ(g_Leagues.at(0)->GetDivisionName(4), QStringLiteral("Pacific"));
}

TEST_F(StartFictionalDialogNames, DivisionsWithoutConferencesCountFromZero)
{
    // Without conferences the three rows are numbered 0 to 2, one lower than in the layout with
    // conferences, so code that looks for a division field has to know which layout is shown.
    ChooseStructure(14);
    Ok();
    for (int n = 0; n <= 2; ++n)
        EXPECT_NE(Field<QLineEdit>(1, QStringLiteral("_Div%1_0").arg(n)), nullptr) << n;
    EXPECT_EQ(Field<QLineEdit>(1, QStringLiteral("_Div3_0")), nullptr);
    EXPECT_EQ(Field<QLineEdit>(1, QStringLiteral("_Div2_0"))->text(), QStringLiteral("Division 2"));
}

TEST_F(StartFictionalDialogNames, ChoosingANationEmptiesTheTownAndOffersItsTowns)
{
    ChooseStructure(32);
    Ok();
    const CTeam* club = nullptr;
    for (const CTeam* team : g_Teams)
        if (team->m_bActive && team->GetLeagueId() == 0)
        {
            club = team;
            break;
        }
    ASSERT_NE(club, nullptr);
    // The fields of a club are named after its id, not after its place on the page, so the club
    // has to be found first.
    const QString t = QString::number(club->m_iId);
    auto* nation = Field<QComboBox>(1, QStringLiteral("_TeamNation%1_0").arg(t));
    auto* city = Field<QLineEdit>(1, QStringLiteral("_TeamCity%1_0").arg(t));
    ASSERT_NE(nation, nullptr);
    ASSERT_NE(city, nullptr);
    // The club's town is Canadian: the nation shown and its towns offered.
    EXPECT_EQ(nation->currentText(), QStringLiteral("Canada"));
    EXPECT_FALSE(city->text().isEmpty());
    ASSERT_NE(city->completer(), nullptr);
    EXPECT_EQ(city->completer()->model()->rowCount(), 5);

    // The same nation again still empties the field.
    emit nation->activated(nation->currentIndex());
    // Emptying hangs on the activated signal and not on a changed index, so choosing the nation
    // already shown clears the town too.
    EXPECT_TRUE(city->text().isEmpty());
    const int sweden = nation->findText(QStringLiteral("Sweden"));
    nation->setCurrentIndex(sweden);
    emit nation->activated(sweden);
    // The completer is fetched from the field again after the choice, because a new nation may
    // bring a new completer and an earlier pointer could then be stale.
    ASSERT_NE(city->completer(), nullptr);
    const auto* towns = qobject_cast<const QStringListModel*>(city->completer()->model());
    ASSERT_NE(towns, nullptr);
    EXPECT_EQ(towns->stringList(), QStringList({"Stockholm, SE, SWE", "Gothenburg, SE, SWE"}));
    EXPECT_EQ(city->completer()->caseSensitivity(), Qt::CaseInsensitive);

    // Left empty, the club keeps its town.
    const int oldCity = club->m_iCityId;
    Ok();
    EXPECT_EQ(club->m_iCityId, oldCity);
}

TEST_F(StartFictionalDialogNames, TheReadBackCarriesTheTypedTexts)
{
    ChooseStructure(32);
    Ok();
    CTeam* club = nullptr;
    for (CTeam* team : g_Teams)
        if (team->m_bActive && team->GetLeagueId() == 0)
        {
            club = team;
            break;
        }
    ASSERT_NE(club, nullptr);
    const QString t = QString::number(club->m_iId);
    Field<QLineEdit>(1, QStringLiteral("_LeagueName0"))->setText(QStringLiteral("North League"));
    Field<QLineEdit>(1, QStringLiteral("_TeamName%1_0").arg(t))->setText(QStringLiteral("Lakeside"));
    // A typed town has the same three parts as the completer's entries: town, region and nation,
    // separated by commas. The city found for it is named just "Prague".
    Field<QLineEdit>(1, QStringLiteral("_TeamCity%1_0").arg(t))->setText(QStringLiteral("Prague, CZ, CZE"));
    // The names are read before OK, while the major league's fields are still on the page; the
    // click afterwards replaces them with the minor league's.
    const FictionalWorldSettings::LeagueNames names = Dialog().ReadNames();
    EXPECT_EQ(names.name, QStringLiteral("North League"));
    EXPECT_EQ(names.nation, 0);
    EXPECT_EQ(names.region, g_Regions.at(1)->GetId());
    ASSERT_EQ(names.teams.size(), 6);
    EXPECT_EQ(names.teams.first().team, club->m_iId);
    Ok();
    EXPECT_EQ(g_Leagues.at(0)->GetName(), QStringLiteral("North League"));
    EXPECT_EQ(club->m_sName, QStringLiteral("Lakeside"));
    EXPECT_EQ(g_Cities.at(club->m_iCityId)->GetName(), QStringLiteral("Prague"));
    // The expected arena name is put together after OK, so it contains the club's new full name.
    // An arena that kept its name from before the renaming would fail here.
    EXPECT_EQ(g_Arenas.at(club->GetArenaId())->GetName(), QStringLiteral("%1 Arena").arg(club->GetFullName(-1)));
}

// A pair of ages to type and whether OK must refuse it.
struct AgeCase
{
    const char* name;
    int minAge;
    int maxAge;
    bool refused;
};
void PrintTo(const AgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogDraft : public StartFictionalDialogFixture, public ::testing::WithParamInterface<AgeCase>
{
protected:
    void SetUp() override
    {
        StartFictionalDialogFixture::SetUp();
        ChooseStructure(32);
        Check(StartFictionalDialog::kDraftBox, true);
        // Three clicks lead to the draft page: one leaves the structure page and two pass the
        // names page, once for each league. The draft box must be ticked before the first of them,
        // as it is a field of page 0.
        Ok();
        Ok();
        Ok();
    }
};

// The ages stay as typed; a minimum above the maximum is refused with a
// message and the page stays open.
TEST_P(StartFictionalDialogDraft, TheTypedAgesAreKeptOrRefused)
{
    const AgeCase& c = GetParam();
    ASSERT_EQ(Dialog().Page(), 2);
    auto* minAge = Field<QSpinBox>(2, QLatin1String(StartFictionalDialog::kDraftMinAge));
    auto* maxAge = Field<QSpinBox>(2, QLatin1String(StartFictionalDialog::kDraftMaxAge));
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    // The maximum is set first and both boxes are read only after the second change. If either box
    // limited the other, a pair such as 22 and 20 would not survive, and the refusal on OK could
    // not be reached.
    maxAge->setValue(c.maxAge);
    minAge->setValue(c.minAge);
    EXPECT_EQ(minAge->value(), c.minAge);
    EXPECT_EQ(maxAge->value(), c.maxAge);
    Ok();
    // The draft is looked up before the branch, so it has to exist even when the ages are refused.
    const CDraft* draft = DATABASE::GetDraft(Dialog().Settings().amateurDraft);
    ASSERT_NE(draft, nullptr);
    if (c.refused)
    {
        ASSERT_EQ(messages.count(), 1);
        // The signal's first argument is the message's title and the second its text.
        EXPECT_EQ(messages.at(0).at(1).toString(),
                  QStringLiteral("The draft's minimum age (%1) lies above its maximum age (%2).")
                      .arg(c.minAge)
                      .arg(c.maxAge));
        EXPECT_EQ(Dialog().Page(), 2);
        return;
    }
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(draft->m_iMinAgeOne, c.minAge);
    EXPECT_EQ(draft->GetMaxAgeOne(), c.maxAge);
    // The page does not show the month box, so this date is not typed by anyone; it must come
    // through the OK unchanged.
    EXPECT_EQ(draft->GetDate(), QDate(2013, 6, 21));
    EXPECT_EQ(Dialog().Page(), 3);
}

// Equal ages pass, so the refusal needs a minimum strictly above the maximum. A maximum of 0 is
// taken as the age 0 and not as "no limit", which is why 18 to 0 is refused.
INSTANTIATE_TEST_SUITE_P(Ages, StartFictionalDialogDraft,
                         ::testing::Values(AgeCase{"InOrder", 18, 20, false},
                                           AgeCase{"OneAge", 20, 20, false},
                                           AgeCase{"Widest", 0, 99, false},
                                           AgeCase{"MinimumAboveTheMaximum", 22, 20, true},
                                           AgeCase{"MaximumZero", 18, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using StartFictionalDialogDraftPage = StartFictionalDialog_;

TEST_F(StartFictionalDialogDraftPage, OpensWithTheDraftsDefaultsAndHiddenDate)
{
    ChooseStructure(32);
    Check(StartFictionalDialog::kDraftBox, true);
    Ok();
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 2);
    EXPECT_EQ(Field<QLineEdit>(2, QLatin1String(StartFictionalDialog::kDraftName))->text(),
              QStringLiteral("Amateur Draft"));
    EXPECT_EQ(Field<QSpinBox>(2, QLatin1String(StartFictionalDialog::kDraftRounds))->value(), 7);
    EXPECT_EQ(Field<QComboBox>(2, QLatin1String(StartFictionalDialog::kDraftOrderType))->currentText(),
              QStringLiteral("Standings"));
    EXPECT_FALSE(
        Field<QSpinBox>(2, QLatin1String(StartFictionalDialog::kDraftMonth))->isVisibleTo(&Dialog()));
    // An emptied name is accepted and stored empty; the default "Amateur Draft" does not come
    // back. The order type is changed without an activated signal, so OK has to read the box
    // itself.
    Field<QLineEdit>(2, QLatin1String(StartFictionalDialog::kDraftName))->clear();
    Field<QComboBox>(2, QLatin1String(StartFictionalDialog::kDraftOrderType))->setCurrentIndex(1);
    Ok();
    const CDraft* draft = DATABASE::GetDraft(Dialog().Settings().amateurDraft);
    ASSERT_NE(draft, nullptr);
    EXPECT_TRUE(draft->GetName().isEmpty());
    EXPECT_EQ(draft->m_usOrderType, 1);
    EXPECT_EQ(draft->GetRounds(), 7);
}

// One change to one salary level and the four levels that must result, from star down to poor.
struct SalaryCase
{
    const char* name;
    int level; // 0 star .. 3 poor
    int value;
    int expected[4];
};
void PrintTo(const SalaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogSettings : public StartFictionalDialogFixture,
                                     public ::testing::WithParamInterface<SalaryCase>
{
protected:
    void SetUp() override
    {
        StartFictionalDialogFixture::SetUp();
        // The draft box is left as it is, so the third OK lands on page 3 and not on the draft
        // page.
        ChooseStructure(32);
        Ok();
        Ok();
        Ok();
    }
    QList<int> Salaries()
    {
        QList<int> values;
        for (int i = 0; i < 4; ++i)
            values << Dialog().SalaryBox(i)->value();
        return values;
    }
};

TEST_P(StartFictionalDialogSettings, TheSalariesStayInOrder)
{
    const SalaryCase& c = GetParam();
    ASSERT_EQ(Dialog().Page(), 3);
    ASSERT_EQ(Salaries(), QList<int>({8500000, 3000000, 1100000, 525000}));
    // One box is changed and the other three must follow at once, before OK. The edited level
    // keeps its value and the others give way: levels above it are raised to it where they are
    // lower, and levels below it are lowered to it where they are higher.
    Dialog().SalaryBox(c.level)->setValue(c.value);
    EXPECT_EQ(Salaries(), QList<int>(std::begin(c.expected), std::end(c.expected)));
    Ok();
    // OK stores the adjusted levels, not just the edited one, in the major league.
    const CLeague* major = g_Leagues.at(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(major->m_aiContractBasis[i], c.expected[i]) << i;
}

// Star at 1,000,000 pulls good down from 3,000,000 and average from 1,100,000 but leaves poor at
// 525,000, which is already lower. Poor at 2,000,000 lifts average and stops there, because good
// at 3,000,000 is still above it.
INSTANTIATE_TEST_SUITE_P(
    Levels, StartFictionalDialogSettings,
    ::testing::Values(SalaryCase{"StarDownPullsGoodAndAverage", 0, 1000000, {1000000, 1000000, 1000000, 525000}},
                      SalaryCase{"PoorAboveAllRaisesEveryLevel", 3, 9000000, {9000000, 9000000, 9000000, 9000000}},
                      SalaryCase{"PoorBetweenAverageAndGoodRaisesAverage", 3, 2000000,
                                 {8500000, 3000000, 2000000, 2000000}},
                      SalaryCase{"GoodUpRaisesStar", 1, 9500000, {9500000, 9500000, 1100000, 525000}}),
    [](const auto& info) { return std::string(info.param.name); });

using StartFictionalDialogSettingsPage = StartFictionalDialog_;

TEST_F(StartFictionalDialogSettingsPage, TheMinorLeagueNeverPaysMoreThanTheMajor)
{
    ChooseStructure(32);
    Ok();
    Ok();
    Ok();
    ASSERT_EQ(Dialog().Page(), 3);
    auto* trades = Field<QSpinBox>(3, QStringLiteral("_TradeFrequency0"));
    ASSERT_NE(trades, nullptr);
    EXPECT_EQ(trades->value(), 25);
    // The box ends at 99, so 100 is cut to 99, and that is the value the league receives.
    trades->setValue(100);
    EXPECT_EQ(trades->value(), 99);
    // Without divisions the hidden division box is off.
    EXPECT_FALSE(Field<QSpinBox>(3, QStringLiteral("_GamesInDiv0"))->isEnabled());
    EXPECT_FALSE(Field<QSpinBox>(3, QStringLiteral("_GamesInDiv0"))->isVisibleTo(&Dialog()));
    EXPECT_EQ(Field<QSpinBox>(3, QStringLiteral("_GamesPerWeek0"))->value(), 3);
    // All four major levels end at 90,000, since the lower ones start at 525,000 or more and are
    // pulled down with the star level.
    Dialog().SalaryBox(0)->setValue(90000);
    Field<QDoubleSpinBox>(3, QStringLiteral("_GoalsPerGame0"))->setValue(6.1);
    // The minor league's second level is put above the major's 90,000 before the OK, because that
    // click builds the minor league's page and does the lowering.
    g_Leagues.at(1)->m_aiContractBasis[1] = 95000;
    Ok();
    const CLeague* major = g_Leagues.at(0);
    EXPECT_EQ(major->m_iTradeFrequency, 99);
    EXPECT_EQ(major->m_dMaxGamesPerWeek, 3.0);
    const CRules* rules = DATABASE::GetLeagueRules(major);
    EXPECT_DOUBLE_EQ(rules->m_dGoalsPerGame, 6.1);
    EXPECT_EQ(rules->GetRegularSeasonGames(), 70);

    // The minor pass: each box ends at the major league's level of its kind,
    // and a higher level of the minor league is lowered before it shows.
    ASSERT_EQ(Dialog().CurrentLeague()->GetId(), 1);
    EXPECT_EQ(Dialog().SalaryBox(0)->maximum(), 90000);
    EXPECT_EQ(Dialog().SalaryBox(1)->value(), 90000);
    EXPECT_EQ(g_Leagues.at(1)->m_aiContractBasis[1], 90000);
    // The upper limit also holds for values entered later: 200,000 is cut to 90,000.
    Dialog().SalaryBox(0)->setValue(200000);
    EXPECT_EQ(Dialog().SalaryBox(0)->value(), 90000);
    // The 6.1 goals typed for the major league do not spill over; the minor league shows a value
    // of its own.
    EXPECT_EQ(Field<QDoubleSpinBox>(3, QStringLiteral("_GoalsPerGame1"))->value(), 5.44);
    EXPECT_TRUE(Renders(Dialog()));
    Ok();
    EXPECT_EQ(Dialog().Page(), 4);
}

using StartFictionalDialogGameName = StartFictionalDialog_;

TEST_F(StartFictionalDialogGameName, ARefusedNameBringsTheEmptyNameFieldBack)
{
    WalkToName();
    // The spies are made after the walk, so they count what the name page sends.
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    QSignalSpy finished(&Dialog(), &StartFictionalDialog::openAddManagerDialog);
    auto* name = Field<QLineEdit>(6, QLatin1String(StartFictionalDialog::kGameName));
    ASSERT_NE(name, nullptr);
    // Three blanks are not an empty string, so the name has to be stripped before it is judged.
    name->setText(QStringLiteral("   "));
    Ok();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Error!"));
    EXPECT_EQ(messages.at(0).at(1).toString(),
              QStringLiteral("Invalid Game Name! A game needs a name: its folder and its place in the list of saved games take it."));
    EXPECT_EQ(Dialog().Page(), 6);
    EXPECT_TRUE(name->text().isEmpty());

    // A name counts as taken when its folder, the name with ".lg" added, is present among the
    // saves. An empty folder is enough.
    QDir().mkpath(m_Folders.Saves() + QStringLiteral("/Taken.lg"));
    name->setText(QStringLiteral("Taken"));
    Ok();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.at(1).at(1).toString(), QStringLiteral("This game name already exists!"));
    EXPECT_EQ(Dialog().Page(), 6);
    EXPECT_TRUE(name->text().isEmpty());
    // The field is cleared and used again, not added a second time, so the pointer taken above
    // stays good through both refusals.
    EXPECT_EQ(Dialog().Container(6)->findChildren<QLineEdit*>().size(), 1);
    EXPECT_TRUE(Dialog().OkButton()->isEnabled());
    // A refused name must leave nothing behind: no handover to the manager dialog and no database.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(g_pDatabase, nullptr);
}

// The whole run on the shipped base world with the smallest structure.
class StartFictionalDialogWorld : public StartFictionalDialog_
{
protected:
    // Replaces the base SetUp without calling it, so no standard world is built. The folder must
    // point at the shipped data and the lists must be empty before the dialog is made, as import()
    // fills them later. TearDown is inherited.
    void SetUp() override
    {
        g_FolderList[DMPT_USER] = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data");
        TestWorld::Clear();
        m_pDialog = std::make_unique<StartFictionalDialog>(nullptr, 900, 600,
                                                           QStringLiteral("Start a Fictional Game"), QString(),
                                                           QStringLiteral("OK"), QString(), QString());
    }
};

TEST_F(StartFictionalDialogWorld, TheLastPageMakesAPlayableWorldAndHandsOver)
{
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    QSignalSpy finished(&Dialog(), &StartFictionalDialog::openAddManagerDialog);
    QSignalSpy closed(&Dialog(), &BaseDialog::closeDialog);
    // While the base world is read or the new one made, OK cannot be pressed.
    int okWhileBusy = 0;
    // The steps are counted as well so that a zero in okWhileBusy means something: if no progress
    // were reported, the button's state would not have been looked at once.
    int progressSteps = 0;
    QObject::connect(&Dialog(), &StartFictionalDialog::UpdateProgressBar, &Dialog(),
                     [&](int, const QString&)
                     {
                         ++progressSteps;
                         if (Dialog().OkButton()->isEnabled())
                             ++okWhileBusy;
                     });
    // Shown first, because the check at the end that the dialog has hidden itself would hold
    // trivially for one that was never shown.
    Dialog().show();
    // Reads the base world. It has to come before the walk, whose pages need its leagues and
    // clubs, and OK must be usable again afterwards.
    Dialog().import();
    EXPECT_GT(progressSteps, 0);
    EXPECT_TRUE(Dialog().OkButton()->isEnabled());
    ASSERT_EQ(messages.count(), 0);
    ASSERT_EQ(closed.count(), 0);
    WalkToName();
    // Blanks at both ends are dropped and the double blank inside becomes a single one, so the
    // folder is "Far North.lg".
    Field<QLineEdit>(6, QLatin1String(StartFictionalDialog::kGameName))->setText(QStringLiteral("  Far  North "));
    Ok();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(okWhileBusy, 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Dialog().SetAsideCompetitions().isEmpty());
    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(QDir(m_Folders.Saves() + QStringLiteral("/Far North.lg")).exists());

    int clubs = 0;
    // Clubs outside leagues 0 and 1 may remain from the base world and are skipped. Two leagues of
    // six clubs make the 12 expected, and each of them needs a head coach and an arena.
    for (const CTeam* team : g_Teams)
        if (team->m_bActive && team->GetLeagueId() <= 1 && team->GetLeagueId() >= 0)
        {
            ++clubs;
            EXPECT_GE(team->m_iHeadCoachId, 0) << team->m_sName.toStdString();
            EXPECT_NE(g_Arenas.at(team->GetArenaId()), nullptr);
        }
    EXPECT_EQ(clubs, 12);
    for (const int league : {0, 1})
    {
        // Both leagues must have games scheduled, and the 70-game season chosen with row 32 must
        // have reached the rules of each.
        EXPECT_GT(g_Leagues.at(league)->GetGameCount(), 0) << league;
        EXPECT_EQ(DATABASE::GetLeagueRules(g_Leagues.at(league))->GetRegularSeasonGames(), 70);
    }
}

} // namespace
