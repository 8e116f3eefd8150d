/*
 * Checks the part of the league editor that adds, removes, renames and moves conferences,
 * divisions and clubs. StructureWorld lays out the major league, the screen then fills itself from
 * that world, edits go through its slots, line edits and selectors, and results are read from the
 * list rows, the working names and the clubs' pending places. Edits stay in a working copy until
 * saveSlot writes them to the league and the global team list. Division slots run in fours:
 * conference c owns slots 4c to 4c + 3, and a removal moves the later slots down to close the gap.
 */
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/CArena.h"
#include "ui/screens/leagueedit/LeagueEditorWorld.h"
#include "ui/screens/leagueedit/StructureSelector.h"
#include "ui/tables/Table.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>

namespace league_edit_screen_structure_test
{
// The four ways a league can be laid out.
enum class Layout
{
    None,            // neither conferences nor divisions
    ConferencesOnly, // North (clubs A-D) and South (E-H)
    DivisionsOnly,   // West (A, C, E, G) and East (B, D, F, H), as the world comes
    Both,            // East: Atlantic (A-D); West: Central (E, F) and Pacific (G, H)
};

// The members are public because the edit functions in kScheduleCases are lambdas outside the
// fixture, and they call Field, Choose, InactiveClub, Major and Minor.
class StructureWorld : public LeagueEditorWorld
{
public:
    // Clears all names and places first, because the world arrives with two divisions laid out,
    // and then writes the wanted layout. SetLeaguePlace takes the league, the conference and the
    // division slot, with -1 for no conference or no division. Call this before constructing the
    // screen, whose list and working names are filled from the league as it stands then.
    void Lay(Layout layout)
    {
        // Eight conferences of four slots make 32 divisions. Clearing them all keeps a name of the
        // former layout from surviving in a slot the new layout leaves alone.
        for (int d = 0; d < 32; ++d)
            major->SetDivisionName(static_cast<uint16_t>(d), QString());
        for (int c = 0; c < 8; ++c)
            major->SetConferenceName(static_cast<uint16_t>(c), QString());
        for (int i = 0; i < 8; ++i)
            clubs[i]->SetLeaguePlace(major->GetId(), -1, -1);
        switch (layout)
        {
        case Layout::None:
            break;
        case Layout::ConferencesOnly:
            major->SetConferenceName(0, QStringLiteral("North"));
            major->SetConferenceName(1, QStringLiteral("South"));
            // Integer division splits the eight clubs in halves: clubs 0 to 3 give conference 0,
            // clubs 4 to 7 give conference 1.
            for (int i = 0; i < 8; ++i)
                clubs[i]->SetLeaguePlace(major->GetId(), i / 4, -1);
            break;
        case Layout::DivisionsOnly:
            major->SetDivisionName(0, QStringLiteral("West"));
            major->SetDivisionName(1, QStringLiteral("East"));
            // Even clubs go to West and odd ones to East, so the ids within a division are not
            // consecutive and a list that merely ran through the clubs in order would be noticed.
            for (int i = 0; i < 8; ++i)
                clubs[i]->SetLeaguePlace(major->GetId(), -1, i % 2);
            break;
        case Layout::Both:
            major->SetConferenceName(0, QStringLiteral("East"));
            major->SetConferenceName(1, QStringLiteral("West"));
            major->SetDivisionName(0, QStringLiteral("Atlantic"));
            // Slot 4 is the first slot of conference 1. Central and Pacific therefore belong to
            // West, while slots 1 to 3 stay free in East.
            major->SetDivisionName(4, QStringLiteral("Central"));
            major->SetDivisionName(5, QStringLiteral("Pacific"));
            // Club 3 gets conference 0 and slot 0, club 5 gets conference 1 and slot 4, club 7
            // gets conference 1 and slot 5.
            for (int i = 0; i < 8; ++i)
                clubs[i]->SetLeaguePlace(major->GetId(), i < 4 ? 0 : 1, i < 4 ? 0 : i < 6 ? 4 : 5);
            break;
        }
    }

    // An inactive club outside every league, as a dissolved club is left.
    CTeam* InactiveClub(const QString& name)
    {
        CTeam* club = world.AddTeam(nullptr);
        club->m_sName = name;
        club->m_bActive = false;
        return club;
    }

    static Table* List(const QWidget& screen) { return Find<Table>(screen, "NoHover"); }

    // One row of the structure list: per column the caption in brackets, a
    // named widget by its name, an unnamed button by its text in braces, "-"
    // for an empty cell.
    static QStringList Rows(const QWidget& screen)
    {
        // Reading the rows as plain strings lets a whole list be compared at once, with the
        // position of a widget in its row being part of the comparison.
        const Table* list = List(screen);
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
        {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column)
            {
                const QWidget* w = list->itemWidget(list->topLevelItem(i), column);
                // The order of these tests matters: a label is shown by its caption even if it
                // also has an object name. A widget that is neither a label nor named has to be a
                // button, since its text is read through the button class.
                if (!w)
                    cells << QStringLiteral("-");
                else if (const auto* label = qobject_cast<const QLabel*>(w))
                    cells << QStringLiteral("[%1]").arg(label->text());
                else if (w->objectName().isEmpty())
                    cells << QStringLiteral("{%1}").arg(qobject_cast<const QAbstractButton*>(w)->text());
                else
                    cells << w->objectName();
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }

    static QString ClubRow(int id)
    {
        // One arg call fills every %1, so the id appears in all five names. The text has to match
        // what Clubs builds, because rows from both are compared with the same list.
        return QStringLiteral("[Team] name_%1 nick_%1 abbr_%1 remove_%1 move_%1").arg(id);
    }

    static QLineEdit* Field(const QWidget& screen, const QString& name)
    {
        // Gives a null pointer when the screen has no such field. The rows are rebuilt after
        // structural changes, so fetch the field again after each of them instead of keeping the
        // pointer.
        return screen.findChild<QLineEdit*>(name);
    }

    // A selector with all its entries.
    static QComboBox* Selector(const QWidget& screen, const QString& name)
    {
        auto* combo = screen.findChild<QComboBox*>(name);
        // A StructureSelector gets its entries on demand, so without this call count and findData
        // could miss all but what was there before. Casting a null combo gives null, which lets a
        // missing selector come back to the caller as null.
        if (auto* lazy = dynamic_cast<StructureSelector*>(combo))
            lazy->EnsureFilled();
        return combo;
    }

    static QList<QVariantList> Data(const QComboBox* combo)
    {
        // The data lists tell what a choice will do. An inactive-team entry holds club, conference
        // and division; a move entry holds club, league, conference and division. The title entry
        // has -1 in the places of the target.
        QList<QVariantList> data;
        for (int i = 0; i < combo->count(); ++i)
            data << combo->itemData(i).toList();
        return data;
    }

    // Chooses the entry whose data is that list.
    static void Choose(const QWidget& screen, const QString& name, const QVariantList& data)
    {
        QComboBox* combo = Selector(screen, name);
        // An assertion that fails in here leaves this helper but not the test that called it. The
        // test goes on without the choice having been made, so later failures may only follow from
        // this one.
        ASSERT_NE(combo, nullptr) << name.toStdString();
        const int at = combo->findData(data);
        ASSERT_GE(at, 0) << name.toStdString();
        combo->setCurrentIndex(at);
    }

    static int StaffOf(const CTeam* club)
    {
        int count = 0;
        // The global list can hold empty entries, hence the null check before the team id is read.
        for (const CPersonnel* staff : g_Personnel)
            if (staff && staff->GetTeamId() == club->GetId())
                ++count;
        return count;
    }

    // Ids for the edit lambdas, which receive the fixture as a parameter and build selector data
    // such as {2, Major(), 0, 1} from them.
    int Major() const { return major->GetId(); }
    int Minor() const { return minor->GetId(); }
};

// --- The list, rebuilt for each layout ---

struct LayoutCase
{
    // Used as the suffix of the test's name, so it must be unique in its table and consist of
    // letters, digits and underscores.
    const char* name;
    Layout layout;
    QStringList rows; // after the add-conference row
};

// GoogleTest finds this by argument lookup and prints the case by its name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds the same text as StructureWorld::ClubRow for a run of ids. The order of the ids is the
// order expected in the list.
QStringList Clubs(std::initializer_list<int> ids)
{
    QStringList rows;
    for (int id : ids)
        rows << QStringLiteral("[Team] name_%1 nick_%1 abbr_%1 remove_%1 move_%1").arg(id);
    return rows;
}

// The number in add_team_N changes its meaning with the layout. With divisions it is the division
// slot, so Both has add_team_4 and add_team_5. With conferences alone it is the conference, and
// the row has no caption because no division stands behind it. With neither it is 0 for the league
// as a whole. A con_N or div_N field appears just where there is a name to edit.
const LayoutCase kLayouts[] = {
    {"None", Layout::None,
     QStringList{"[Conference] - - - - add_div_0", "[Division] - - - add_team_0 add_inactive_team_0"} +
         Clubs({0, 1, 2, 3, 4, 5, 6, 7})},
    {"ConferencesOnly", Layout::ConferencesOnly,
     QStringList{"[Conference] con_0 - - remove_conf_0 add_div_0", "- - - - add_team_0 add_inactive_team_0"} +
         Clubs({0, 1, 2, 3}) +
         QStringList{"[Conference] con_1 - - remove_conf_1 add_div_1",
                     "- - - - add_team_1 add_inactive_team_1"} +
         Clubs({4, 5, 6, 7})},
    {"DivisionsOnly", Layout::DivisionsOnly,
     QStringList{"[Conference] - - - - add_div_0",
                 "[Division] div_0 - remove_div_0 add_team_0 add_inactive_team_0"} +
         Clubs({0, 2, 4, 6}) + QStringList{"[Division] div_1 - remove_div_1 add_team_1 add_inactive_team_1"} +
         Clubs({1, 3, 5, 7})},
    {"Both", Layout::Both,
     QStringList{"[Conference] con_0 - - remove_conf_0 add_div_0",
                 "[Division] div_0 - remove_div_0 add_team_0 add_inactive_team_0"} +
         Clubs({0, 1, 2, 3}) +
         QStringList{"[Conference] con_1 - - remove_conf_1 add_div_1",
                     "[Division] div_4 - remove_div_4 add_team_4 add_inactive_team_4"} +
         Clubs({4, 5}) + QStringList{"[Division] div_5 - remove_div_5 add_team_5 add_inactive_team_5"} +
         Clubs({6, 7})},
};

// TEST_P needs a fixture that carries its parameter type. A class of its own keeps StructureWorld
// usable for the plain tests and for the other parameter tables.
class LeagueEditScreenStructureLayout : public StructureWorld,
                                        public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LeagueEditScreenStructureLayout, RowsNamesAndGroupIds)
{
    Lay(GetParam().layout);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The row for adding a conference comes first in all four layouts, so the table leaves it out
    // and it is put in front here.
    const QStringList expected = QStringList{"- - - - - {Add Conference}"} + GetParam().rows;
    EXPECT_EQ(Rows(screen), expected);

    // Every structural button stands in its group under the number its name
    // carries, and is live between seasons.
    const QRegularExpression numbered(
        QStringLiteral("^(remove_conf|remove_div|add_div|add_team|remove)_(\\d+)$"));
    // Counted because the loop skips names that do not match: if the naming changed, no check in
    // the loop would run and the test would still pass.
    int buttons = 0;
    for (QAbstractButton* button : List(screen)->findChildren<QAbstractButton*>())
    {
        const auto match = numbered.match(button->objectName());
        if (!match.hasMatch())
            continue;
        ++buttons;
        ASSERT_NE(button->group(), nullptr) << button->objectName().toStdString();
        // The slots receive this group id as their number. An id that differs from the name would
        // make a click act on another conference, division or club than the one in its row.
        EXPECT_EQ(button->group()->id(button), match.captured(2).toInt())
            << button->objectName().toStdString();
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
    // The eight remove_N buttons of the clubs alone do not pass this bound, so at least one button
    // of the structure itself must have been found too.
    EXPECT_GT(buttons, 8);
    // Every selector starts on its title and is live.
    for (QComboBox* combo : List(screen)->findChildren<QComboBox*>())
    {
        if (combo->objectName().isEmpty())
            continue;
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_TRUE(combo->isEnabled()) << combo->objectName().toStdString();
    }
}

TEST_P(LeagueEditScreenStructureLayout, ASecondFillBuildsTheSameList)
{
    Lay(GetParam().layout);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Comparing with the first list shows rows that a refill would append instead of replace.
    const QStringList first = Rows(screen);
    screen.updateScreen();
    screen.updateLeagueEditScreen();
    EXPECT_EQ(Rows(screen), first);
    // Earlier rows' widgets no longer answer to the names.
    EXPECT_EQ(List(screen)->findChildren<QLineEdit*>(QStringLiteral("name_0")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LeagueEditScreenStructureLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info)
                         { return std::string(info.param.name); });

using LeagueEditScreenStructure = StructureWorld;

TEST_F(LeagueEditScreenStructure, SelectorsCarryTheirRowAndTarget)
{
    Lay(Layout::DivisionsOnly);
    CTeam* gone = InactiveClub(QStringLiteral("Old Club"));
    gone->m_sNickname = QStringLiteral("Rovers");
    // Gives the minor league one conference and no division, so that its move entry has a
    // conference but -1 as division.
    minor->SetConferenceName(0, QStringLiteral("Lakes"));
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});

    const QComboBox* inactive = Selector(screen, QStringLiteral("add_inactive_team_1"));
    ASSERT_EQ(inactive->count(), 2);
    EXPECT_EQ(inactive->itemText(0), QStringLiteral("Add Inactive Team"));
    EXPECT_EQ(inactive->itemText(1), QStringLiteral("Old Club Rovers"));
    // The selector stands in the row of slot 1, and its entry carries that place along: club,
    // conference 0, division 1. The same club in the selector of slot 0 would have {id, 0, 0}.
    EXPECT_EQ(Data(inactive), (QList<QVariantList>{{-1, -1, -1}, {gone->GetId(), 0, 1}}));

    const QComboBox* move = Selector(screen, QStringLiteral("move_2"));
    ASSERT_EQ(move->count(), 4);
    EXPECT_EQ(move->itemText(0), QStringLiteral("Move Team"));
    EXPECT_EQ(move->itemText(1), QStringLiteral("to ML - West"));
    EXPECT_EQ(move->itemText(3), QStringLiteral("to MiL - Lakes"));
    // The major league has no conferences, yet its entries name conference 0 next to the division.
    // The division the club already stands in, West with {0, 0}, is offered as well; choosing it
    // is a move that changes nothing.
    EXPECT_EQ(Data(move),
              (QList<QVariantList>{
                  {2, -1, -1, -1}, {2, Major(), 0, 0}, {2, Major(), 0, 1}, {2, minor->GetId(), 0, -1}}));
    EXPECT_EQ(move->currentIndex(), 0);
}

TEST_F(LeagueEditScreenStructure, AMoveSelectorOffersALeagueWithoutStructureAsAWhole)
{
    Lay(Layout::None);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // With neither conferences nor divisions a league gives a single entry, and both place numbers
    // are -1.
    EXPECT_EQ(Data(Selector(screen, QStringLiteral("move_0"))),
              (QList<QVariantList>{{0, -1, -1, -1}, {0, Major(), -1, -1}, {0, minor->GetId(), -1, -1}}));
}

TEST_F(LeagueEditScreenStructure, RemovedClubsHaveNoRowAndAddedClubsFollowTheWorld)
{
    Lay(Layout::DivisionsOnly);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_team_slot(0);
    // The argument is the id of a club, not its row. Club 2 stood in West, so its row goes from
    // there while the other West clubs keep their order.
    screen.remove_team_slot(2);
    const QStringList expected =
        QStringList{"- - - - - {Add Conference}", "[Conference] - - - - add_div_0",
                    "[Division] div_0 - remove_div_0 add_team_0 add_inactive_team_0"} +
        Clubs({0, 4, 6, 12}) + QStringList{"[Division] div_1 - remove_div_1 add_team_1 add_inactive_team_1"} +
        Clubs({1, 3, 5, 7});
    EXPECT_EQ(Rows(screen), expected);
    EXPECT_EQ(Field(screen, QStringLiteral("name_12"))->text(), QStringLiteral("Teamname"));
    EXPECT_EQ(Field(screen, QStringLiteral("nick_12"))->text(), QStringLiteral("Teamnick"));
    EXPECT_EQ(Field(screen, QStringLiteral("abbr_12"))->text(), QStringLiteral("Abb"));
    EXPECT_EQ(Data(Selector(screen, QStringLiteral("move_12"))).at(0), (QVariantList{12, -1, -1, -1}));
    EXPECT_EQ(clubs[2]->GetLeagueId(), Major()) << "nothing reaches the world before the save";
}

// --- The working copy ---

TEST_F(LeagueEditScreenStructure, RemovingAConferenceRenumbersTheRest)
{
    Lay(Layout::Both);
    major->SetDivisionName(1, QStringLiteral("Metro"));
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // East owns slots 0 to 3, so Atlantic and Metro go with it. West becomes conference 0 and its
    // slots move down by four: Central from 4 to 0, Pacific from 5 to 1.
    screen.remove_conf_slot(0);
    // The list of conferences keeps its length, and the freed place at the end is blank. A blank
    // is what add_conf_slot fills next.
    EXPECT_EQ(screen.WorkingConferenceNames(), (QStringList{"West", ""}));
    EXPECT_EQ(screen.WorkingDivisionNames().mid(0, 8),
              (QStringList{"Central", "Pacific", "", "", "", "", "", ""}));
    // The clubs carry their working place in the pending conference and in the sort value, which
    // holds the division slot. Clubs of the removed conference get -1 in both, and the others
    // follow their division: club 4 from slot 4 to 0, club 6 from 5 to 1.
    EXPECT_EQ(clubs[0]->m_iPendingConference, -1);
    EXPECT_EQ(clubs[0]->GetSortValue(), -1);
    EXPECT_EQ(clubs[4]->m_iPendingConference, 0);
    EXPECT_EQ(clubs[4]->GetSortValue(), 0);
    EXPECT_EQ(clubs[6]->GetSortValue(), 1);
    EXPECT_FALSE(Rows(screen).contains(ClubRow(0)));
    EXPECT_EQ(major->GetConferenceName(0), QStringLiteral("East")) << "the league waits for the save";
}

TEST_F(LeagueEditScreenStructure, RemovingADivisionMovesTheLaterOnesUp)
{
    Lay(Layout::Both);
    major->SetDivisionName(6, QStringLiteral("Mountain"));
    clubs[7]->SetLeaguePlace(Major(), 1, 6);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Only later slots of the same conference move up. Mountain goes from 6 to 5 and takes club 7
    // along, Central in slot 4 stays, and club 6 of the removed Pacific loses division and
    // conference.
    screen.remove_div_slot(5);
    EXPECT_EQ(screen.WorkingDivisionNames().mid(4, 4), (QStringList{"Central", "Mountain", "", ""}));
    EXPECT_EQ(clubs[6]->GetSortValue(), -1);
    EXPECT_EQ(clubs[6]->m_iPendingConference, -1);
    EXPECT_EQ(clubs[7]->GetSortValue(), 5);
    EXPECT_EQ(clubs[4]->GetSortValue(), 4);
}

TEST_F(LeagueEditScreenStructure, AddingFillsTheFirstFreeNameAndStopsAtTheLimits)
{
    Lay(Layout::Both);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_div_slot(1);
    EXPECT_EQ(screen.WorkingDivisionNames().at(6), QStringLiteral("New Division"));
    // West has two free slots, 6 and 7. The first two calls fill them and the third changes
    // nothing, since slot 8 would already belong to the next conference.
    screen.add_div_slot(1);
    screen.add_div_slot(1);
    EXPECT_EQ(screen.WorkingDivisionNames().mid(4, 4),
              (QStringList{"Central", "Pacific", "New Division", "New Division"}));
    EXPECT_EQ(Field(screen, QStringLiteral("div_7"))->text(), QStringLiteral("New Division"));

    // Two conferences exist, so six of the eight calls add one and the last two are refused at the
    // limit of eight.
    for (int i = 0; i < 8; ++i)
        screen.add_conf_slot();
    EXPECT_EQ(screen.WorkingConferenceNames().size(), 8);
    EXPECT_EQ(screen.WorkingConferenceNames().at(7), QStringLiteral("New Conference"));
    // Removing one leaves the list at eight entries with a blank at the end. The next call must
    // reuse that blank, because appending would break the limit.
    screen.remove_conf_slot(0);
    EXPECT_EQ(screen.WorkingConferenceNames().last(), QString());
    screen.add_conf_slot();
    EXPECT_EQ(screen.WorkingConferenceNames().last(), QStringLiteral("New Conference"));
}

struct PlacementCase
{
    const char* name;
    Layout layout;
    // The number handed to add_team_slot: a division slot if the league has divisions, a
    // conference if it has conferences alone, and 0 otherwise.
    int index;
    int conference;
    int division;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

// A level the layout lacks is expected as 0, not -1: a club added to conference 1 of a league
// without divisions stands in division 0.
const PlacementCase kPlacements[] = {
    {"BothIntoDivision5", Layout::Both, 5, 1, 5},
    {"BothIntoDivision0", Layout::Both, 0, 0, 0},
    {"ConferencesOnlyIntoConference1", Layout::ConferencesOnly, 1, 1, 0},
    {"DivisionsOnlyIntoDivision1", Layout::DivisionsOnly, 1, 0, 1},
    {"NeitherIntoTheLeague", Layout::None, 0, 0, 0},
};

class LeagueEditScreenStructurePlacement : public StructureWorld,
                                           public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(LeagueEditScreenStructurePlacement, TheAddedClubStandsWhereItsButtonWas)
{
    const PlacementCase& c = GetParam();
    Lay(c.layout);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_team_slot(c.index);
    ASSERT_EQ(screen.AddedTeamCount(), 1);
    const CTeam* added = screen.AddedTeam(0);
    // The new club takes the size of the team list as its id while it is still outside that list,
    // so the id is already the index it will have once it joins.
    EXPECT_EQ(added->GetId(), g_Teams.size());
    EXPECT_EQ(added->GetLeagueId(), Major());
    EXPECT_EQ(added->m_iConferenceId, c.conference);
    EXPECT_EQ(added->m_iDivisionId, c.division);
    // Pending and actual place agree from the start for an added club. For a club of the world
    // they differ as soon as an edit has changed its working place.
    EXPECT_EQ(added->m_iPendingConference, c.conference);
    EXPECT_EQ(added->GetSortValue(), c.division);
    EXPECT_EQ(added->m_dEditMark, 0.0);
    EXPECT_TRUE(Rows(screen).contains(ClubRow(added->GetId())));

    // Saved, it is a club of the world at that place, with an arena and staff.
    screen.saveSlot();
    // The save appends the club to the global list, so the last entry is the one that joined.
    const CTeam* joined = g_Teams.at(g_Teams.size() - 1);
    EXPECT_EQ(joined->m_sName, QStringLiteral("Teamname"));
    EXPECT_EQ(joined->m_iConferenceId, c.conference);
    EXPECT_EQ(joined->m_iDivisionId, c.division);
    EXPECT_EQ(StaffOf(joined), 7);
    ASSERT_NE(DATABASE::GetArena(joined->GetArenaId()), nullptr);
    EXPECT_EQ(DATABASE::GetArena(joined->GetArenaId())->GetName(), QStringLiteral("Teamname Teamnick Arena"));
    // The working copy must give the club up once it has joined, otherwise a second save would add
    // it again.
    EXPECT_EQ(screen.AddedTeamCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Placements, LeagueEditScreenStructurePlacement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueEditScreenStructure, TypedNamesOutliveAStructuralChange)
{
    Lay(Layout::Both);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Field(screen, QStringLiteral("name_5"))->setText(QStringLiteral("Harbour"));
    Field(screen, QStringLiteral("con_1"))->setText(QStringLiteral("Pacific Rim"));
    Field(screen, QStringLiteral("div_5"))->setText(QStringLiteral("Coast"));
    // The rebuild gives the fields new numbers, so typed text has to be taken over before the old
    // widgets go. With East removed, con_1 becomes con_0 and div_5 becomes div_1, each with its
    // text; name_5 keeps its name because clubs are not renumbered.
    screen.remove_conf_slot(0);
    EXPECT_EQ(Field(screen, QStringLiteral("name_5"))->text(), QStringLiteral("Harbour"));
    EXPECT_EQ(Field(screen, QStringLiteral("con_0"))->text(), QStringLiteral("Pacific Rim"));
    EXPECT_EQ(Field(screen, QStringLiteral("div_1"))->text(), QStringLiteral("Coast"));
    EXPECT_EQ(clubs[5]->m_lEditNames.at(0), QStringLiteral("Harbour"));

    // A refresh throws the unsaved edits away, the removal among them.
    screen.updateScreen();
    EXPECT_EQ(Field(screen, QStringLiteral("name_5"))->text(), QStringLiteral("Club F"));
    EXPECT_EQ(Field(screen, QStringLiteral("con_0"))->text(), QStringLiteral("East"));
    EXPECT_TRUE(screen.StructureRemovals().isEmpty());
    // Saving straight after the refresh shows that the discarded removal left nothing behind which
    // the save would still carry out.
    screen.saveSlot();
    EXPECT_EQ(major->GetConferenceName(0), QStringLiteral("East"));
    EXPECT_TRUE(clubs[0]->IsActive());
}

// --- The save ---

TEST_F(LeagueEditScreenStructure, RemovalsInMixedOrderReachTheLeagueAsMade)
{
    // East: Atlantic (A), Metro (B); West: Central (C, H), Pacific (D);
    // North: Arctic (E), Tundra (F, G).
    Lay(Layout::None);
    const char* conferences[] = {"East", "West", "North"};
    for (uint16_t c = 0; c < 3; ++c)
        major->SetConferenceName(c, QLatin1String(conferences[c]));
    const std::pair<int, const char*> divisions[] = {{0, "Atlantic"}, {1, "Metro"},  {4, "Central"},
                                                     {5, "Pacific"},  {8, "Arctic"}, {9, "Tundra"}};
    for (const auto& [slot, name] : divisions)
        major->SetDivisionName(static_cast<uint16_t>(slot), QLatin1String(name));
    // One pair per club, A to H: conference, then division slot. North is conference 2, so its
    // slots begin at 8.
    const int places[8][2] = {{0, 0}, {0, 1}, {1, 4}, {1, 5}, {2, 8}, {2, 9}, {2, 9}, {1, 4}};
    for (int i = 0; i < 8; ++i)
        clubs[i]->SetLeaguePlace(Major(), places[i][0], places[i][1]);

    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    QSignalSpy messages(&screen, &::LeagueEditScreen::openMessageDialog);
    screen.remove_conf_slot(0); // East goes; Arctic is now slot 4
    // A slot counts in the numbering that the earlier removals left. Arctic began in slot 8 and
    // stands in 4 after East has gone, so the save has to apply the removals in the order they
    // were made; slot 4 of the untouched league would be Central.
    screen.remove_div_slot(4);  // Arctic
    ASSERT_EQ(screen.StructureRemovals().size(), 2);
    EXPECT_TRUE(screen.StructureRemovals().at(0).conference);
    EXPECT_FALSE(screen.StructureRemovals().at(1).conference);
    screen.saveSlot();

    EXPECT_EQ(major->GetConferenceName(0), QStringLiteral("West"));
    EXPECT_EQ(major->GetConferenceName(1), QStringLiteral("North"));
    EXPECT_TRUE(major->GetConferenceName(2).isEmpty());
    QStringList names;
    for (int d = 0; d < 8; ++d)
        names << major->GetDivisionName(d);
    // Central and Pacific moved down from 4 and 5 to 0 and 1. Tundra went from 9 to 5 with the
    // conference, and then to 4 when Arctic was removed.
    EXPECT_EQ(names, (QStringList{"Central", "Pacific", "", "", "Tundra", "", "", ""}));
    for (int i : {0, 1, 4})
    {
        EXPECT_FALSE(clubs[i]->IsActive()) << i;
        EXPECT_EQ(clubs[i]->GetLeagueId(), -1) << i;
    }
    // Clubs F and G end in conference 1, slot 4, where Tundra now is. The three clubs of removed
    // divisions have no place left.
    const int expected[8][2] = {{-1, -1}, {-1, -1}, {0, 0}, {0, 1}, {-1, -1}, {1, 4}, {1, 4}, {0, 0}};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(clubs[i]->m_iConferenceId, expected[i][0]) << i;
        EXPECT_EQ(clubs[i]->m_iDivisionId, expected[i][1]) << i;
    }
    // The clubs that went leave holes in the schedule.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(screen.StructureRemovals().isEmpty());
    // After the save the working names are read anew from the league, so the blank that a removal
    // leaves in the working copy is gone.
    EXPECT_EQ(screen.WorkingConferenceNames(), (QStringList{"West", "North"}));
}

TEST_F(LeagueEditScreenStructure, AnAddedClubKeepsItsFieldsWhenAnEarlierOneStaysOut)
{
    Lay(Layout::DivisionsOnly);
    const int worldCount = g_Teams.size();
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_team_slot(0);
    screen.add_team_slot(0);
    EXPECT_EQ(screen.AddedTeam(0)->GetId(), worldCount);
    EXPECT_EQ(screen.AddedTeam(1)->GetId(), worldCount + 1);
    // Takes out the first of the two unsaved clubs. The second keeps the id worldCount + 1 and its
    // fields keep that number until the save.
    screen.remove_team_slot(worldCount);
    const QString second = QString::number(worldCount + 1);
    Field(screen, "name_" + second)->setText(QStringLiteral("Harbour"));
    Field(screen, "nick_" + second)->setText(QStringLiteral("Seals"));
    Field(screen, "abbr_" + second)->setText(QStringLiteral("HAR"));
    Choose(screen, "move_" + second, {worldCount + 1, Major(), 0, 1});
    screen.saveSlot();

    ASSERT_EQ(g_Teams.size(), worldCount + 1) << "the removed club never joins";
    const CTeam* joined = g_Teams.at(worldCount);
    // The second club joins under the id worldCount, one lower than the number in its fields. The
    // save must therefore read name_N, nick_N, abbr_N and move_N by the old id before the club
    // gets the new one.
    EXPECT_EQ(joined->GetId(), worldCount);
    EXPECT_EQ(joined->m_sName, QStringLiteral("Harbour"));
    EXPECT_EQ(joined->GetNickname(), QStringLiteral("Seals"));
    EXPECT_EQ(joined->GetAbbreviation(), QStringLiteral("HAR"));
    EXPECT_EQ(joined->m_iDivisionId, 1);
    EXPECT_EQ(DATABASE::GetArena(joined->GetArenaId())->GetName(), QStringLiteral("Harbour Seals Arena"));
    EXPECT_TRUE(Rows(screen).contains(ClubRow(worldCount)));
}

TEST_F(LeagueEditScreenStructure, AnAddedClubWhoseDivisionWentStaysOut)
{
    Lay(Layout::Both);
    const int worldCount = g_Teams.size();
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_team_slot(5);
    screen.add_team_slot(4);
    // Removes Central, so Pacific moves from slot 5 to 4. The club added to Pacific follows it,
    // and the one added to Central is left with -1.
    screen.remove_div_slot(4);
    EXPECT_EQ(screen.AddedTeam(0)->GetSortValue(), 4) << "Pacific moved up into slot 4";
    EXPECT_EQ(screen.AddedTeam(1)->GetSortValue(), -1);
    screen.saveSlot();
    // One of the two added clubs joins; the one without a division is dropped by the save and gets
    // no entry in the team list.
    ASSERT_EQ(g_Teams.size(), worldCount + 1);
    EXPECT_EQ(g_Teams.at(worldCount)->m_iConferenceId, 1);
    EXPECT_EQ(g_Teams.at(worldCount)->m_iDivisionId, 4);
    EXPECT_EQ(major->GetDivisionName(4), QStringLiteral("Pacific"));
    EXPECT_EQ(clubs[6]->m_iDivisionId, 4);
}

TEST_F(LeagueEditScreenStructure, AnInactiveClubComesBackOnceWithStaffAndBudget)
{
    Lay(Layout::DivisionsOnly);
    const int budgets[8] = {1000000, 3000000, 0, 2000000, 2000000, 0, 4000000, 0};
    for (int i = 0; i < 8; ++i)
        clubs[i]->SetBudget(budgets[i]);
    // Clubs 0, 1, 4 and 6 are left with money: 1, 3, 2 and 4 million.
    clubs[3]->m_bActive = false; // its budget does not count
    CTeam* gone = InactiveClub(QStringLiteral("Old Club"));
    const int staffBefore = g_Personnel.size();
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    QSignalSpy messages(&screen, &::LeagueEditScreen::openMessageDialog);
    // Chosen in both divisions, it comes back once, into the first.
    Choose(screen, QStringLiteral("add_inactive_team_0"), {gone->GetId(), 0, 0});
    Choose(screen, QStringLiteral("add_inactive_team_1"), {gone->GetId(), 0, 1});
    screen.saveSlot();

    EXPECT_TRUE(gone->IsActive());
    EXPECT_EQ(gone->GetLeagueId(), Major());
    EXPECT_EQ(gone->m_iConferenceId, 0);
    EXPECT_EQ(gone->m_iDivisionId, 0);
    EXPECT_EQ(StaffOf(gone), 7);
    EXPECT_EQ(g_Personnel.size(), staffBefore + 7);
    // The average of the active clubs with money: 10,000,000 / 4.
    EXPECT_EQ(gone->m_iBudget, 2250000);
    EXPECT_EQ(gone->m_dEditMark, -1.0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("You have to generate a new Schedule!"));
}

TEST_F(LeagueEditScreenStructure, WithoutAClubWithMoneyTheLeaguesAverageBudgetIsTheMeasure)
{
    Lay(Layout::DivisionsOnly);
    CTeam* gone = InactiveClub(QStringLiteral("Old Club"));
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Choose(screen, QStringLiteral("add_inactive_team_1"), {gone->GetId(), 0, 1});
    screen.saveSlot();
    EXPECT_EQ(gone->m_iBudget, 4500000);
    EXPECT_EQ(gone->m_iDivisionId, 1);
}

// --- The save asks for a new schedule exactly when the league's clubs changed ---

struct ScheduleCase
{
    const char* name;
    // Receives the open screen and the fixture, and makes its edits between the construction of
    // the screen and the first save.
    std::function<void(::LeagueEditScreen&, StructureWorld&)> edit;
    bool asks;
};

void PrintTo(const ScheduleCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenStructureSchedule : public StructureWorld,
                                          public ::testing::WithParamInterface<ScheduleCase>
{
};

// What counts is the difference at the save, not whether something was clicked: an addition taken
// back and a move to the place a club already holds ask for nothing, and neither do new names.
const ScheduleCase kScheduleCases[] = {
    {"NoEdit", [](auto&, auto&) {}, false},
    {"ClubRenamed",
     [](auto& s, auto&) { StructureWorld::Field(s, QStringLiteral("name_0"))->setText("Renamed"); }, false},
    {"DivisionRenamed",
     [](auto& s, auto&) { StructureWorld::Field(s, QStringLiteral("div_0"))->setText("Northwest"); }, false},
    {"EmptyDivisionAddedAndRemoved",
     [](auto& s, auto&)
     {
         s.add_div_slot(0);
         // The layout uses slots 0 and 1, so the division just added stands in slot 2 and has no
         // clubs.
         s.remove_div_slot(2);
     },
     false},
    {"DivisionWithClubsRemoved", [](auto& s, auto&) { s.remove_div_slot(1); }, true},
    {"ClubRemoved", [](auto& s, auto&) { s.remove_team_slot(3); }, true},
    {"ClubAdded", [](auto& s, auto&) { s.add_team_slot(1); }, true},
    {"ClubAddedAndRemovedAgain",
     [](auto& s, auto&)
     {
         s.add_team_slot(1);
         // The size of the team list is the id of the club just added, because unsaved clubs do
         // not count in it.
         s.remove_team_slot(g_Teams.size());
     },
     false},
    {"InactiveClubTakenBack",
     [](auto& s, auto& w)
     {
         // The club is created after the screen was built. It can still be chosen because Selector
         // fills the inactive-team entries at the moment they are asked for.
         const CTeam* gone = w.InactiveClub(QStringLiteral("Old Club"));
         StructureWorld::Choose(s, QStringLiteral("add_inactive_team_0"), {gone->GetId(), 0, 0});
     },
     true},
    {"ClubMovedToTheOtherDivision",
     [](auto& s, auto& w) {
         StructureWorld::Choose(s, QStringLiteral("move_2"), {2, w.Major(), 0, 1});
     },
     true},
    {"ClubMovedToItsOwnDivision",
     [](auto& s, auto& w) {
         StructureWorld::Choose(s, QStringLiteral("move_2"), {2, w.Major(), 0, 0});
     },
     false},
    {"ClubMovedToAnotherLeague",
     [](auto& s, auto& w) {
         // The minor league has neither conferences nor divisions here, so its one entry names no
         // place within it.
         StructureWorld::Choose(s, QStringLiteral("move_2"), {2, w.Minor(), -1, -1});
     },
     true},
};

TEST_P(LeagueEditScreenStructureSchedule, AsksExactlyWhenTheClubsChanged)
{
    Lay(Layout::DivisionsOnly);
    // A league without conferences keeps its clubs in conference 0.
    for (CTeam* club : clubs)
        club->m_iConferenceId = 0;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    QSignalSpy messages(&screen, &::LeagueEditScreen::openMessageDialog);
    // The fixture passes itself on, which gives the lambda access to the leagues' ids and to
    // InactiveClub.
    GetParam().edit(screen, *this);
    screen.saveSlot();
    EXPECT_EQ(messages.size(), GetParam().asks ? 1 : 0);
    // A second save without edits never asks.
    screen.saveSlot();
    EXPECT_EQ(messages.size(), GetParam().asks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Edits, LeagueEditScreenStructureSchedule, ::testing::ValuesIn(kScheduleCases),
                         [](const ::testing::TestParamInfo<ScheduleCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueEditScreenStructure, TheSaveWritesNamesAndMoves)
{
    Lay(Layout::Both);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Field(screen, QStringLiteral("con_1"))->setText(QStringLiteral("Western"));
    Field(screen, QStringLiteral("div_4"))->setText(QStringLiteral("Midwest"));
    Field(screen, QStringLiteral("name_4"))->setText(QStringLiteral("Harbour"));
    Field(screen, QStringLiteral("abbr_4"))->setText(QStringLiteral("HAR"));
    // Typing changes the field but not the club, so the abbreviation read here is still the stored
    // one.
    const QString oldAbbreviation = clubs[4]->GetAbbreviation();
    Choose(screen, QStringLiteral("move_1"), {1, Major(), 1, 5});
    // The moves are carried out at the save. Club 2 then belongs to the minor league and has no
    // row here any more.
    Choose(screen, QStringLiteral("move_2"), {2, minor->GetId(), -1, -1});
    screen.saveSlot();

    EXPECT_EQ(major->GetConferenceName(1), QStringLiteral("Western"));
    EXPECT_EQ(major->GetDivisionName(4), QStringLiteral("Midwest"));
    EXPECT_EQ(clubs[4]->m_sName, QStringLiteral("Harbour"));
    EXPECT_EQ(clubs[4]->GetAbbreviation(), QStringLiteral("HAR"));
    EXPECT_TRUE(clubs[4]->m_lFormerAbbreviations.contains(oldAbbreviation));
    EXPECT_EQ(clubs[5]->m_sName, QStringLiteral("Club F")) << "an untouched field writes nothing";
    EXPECT_EQ(clubs[1]->m_iConferenceId, 1);
    EXPECT_EQ(clubs[1]->m_iDivisionId, 5);
    EXPECT_EQ(clubs[2]->GetLeagueId(), minor->GetId());
    EXPECT_EQ(clubs[2]->m_iConferenceId, -1);
    EXPECT_FALSE(Rows(screen).contains(ClubRow(2)));

    // The typed names are the working names now: a second save keeps them.
    screen.saveSlot();
    // If the save kept the old working names, the refilled field would show West and this second
    // save would write it back.
    EXPECT_EQ(major->GetConferenceName(1), QStringLiteral("Western"));
    EXPECT_EQ(Field(screen, QStringLiteral("con_1"))->text(), QStringLiteral("Western"));
}

TEST_F(LeagueEditScreenStructure, ARemovedClubIsDissolvedAtTheSaveOnly)
{
    Lay(Layout::DivisionsOnly);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.remove_team_slot(3);
    // Removing a club only marks it in the working copy. The club stays active and would be kept
    // if the screen were refreshed or closed instead of saved.
    EXPECT_TRUE(clubs[3]->IsActive());
    screen.saveSlot();
    EXPECT_FALSE(clubs[3]->IsActive());
    EXPECT_EQ(clubs[3]->GetLeagueId(), -1);
    EXPECT_EQ(clubs[3]->m_dEditMark, -1.0);
}

TEST_F(LeagueEditScreenStructure, ThePanelRenders)
{
    Lay(Layout::Both);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.add_team_slot(4);
    screen.openNamesWidget();
    screen.show();
    EXPECT_FALSE(screen.PageWidget(::LeagueEditScreen::PageNames)->isHidden());
    EXPECT_FALSE(screen.grab().isNull());
    // The list has 15 rows here: the add-conference row, two conferences, three divisions and nine
    // clubs.
    EXPECT_GT(List(screen)->topLevelItemCount(), 8);
}
} // namespace league_edit_screen_structure_test
