/*
 * Checks the club editor by building the screen on a small league, changing its widgets, calling
 * saveSlot and comparing the stored records. The fixture gives Alpha an arena, a colour and picks
 * in two drafts, and puts Alpha in view, so a test can construct the screen straight away. Inside
 * the namespace the plain name TeamEditScreen is the fixture, so the screen itself is written
 * ::TeamEditScreen. Edits stay in the widgets until saveSlot writes them to the club and its
 * arena, so several tests look at the records both before and after that call.
 */
#include "ui/screens/team/TeamEditScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

namespace team_edit_screen_test
{
// Alpha plays in an arena of its own; the Major League holds an entry draft
// of two rounds on 27 June 2015 and a junior draft of one round on 1 July
// 2015; today is 15 October 2014.
class TeamEditWorld : public PlayerScreenWorld
{
public:
    TeamEditWorld()
    {
        world.BuildStandardWorld();
        arena = world.AddArena(QStringLiteral("Alpha Dome"));
        arena->SetCapacity(18000);
        arena->SetQuality(4);
        arena->SetLuxuryBoxes(60);
        alpha->m_iArenaId = arena->GetId();
        alpha->m_iCityId = 0;
        alpha->m_iMarketSize = 3;
        alpha->m_iFanLoyalty = 2;
        alpha->m_iBasisAttendance = 15000;
        alpha->m_cPrimary = QColor(10, 20, 30);
        entry = AddDraft(QStringLiteral("Entry Draft"), QDate(2015, 6, 27), 2);
        junior = AddDraft(QStringLiteral("Junior Draft"), QDate(2015, 7, 1), 1);
        major->m_iDraftOneId = entry->GetId();
        major->m_iDraftTwoId = junior->GetId();
        alpha->ResetDraftPicks(false);
        alpha->ResetDraftTwoPicks(false);
        ViewClub(alpha->GetId());
    }

    // The draft is created here and handed to g_Drafts, whose append gives the id; a league then
    // refers to the draft by that id, as m_iDraftOneId or m_iDraftTwoId.
    CDraft* AddDraft(const QString& name, const QDate& date, int rounds)
    {
        auto* d = new CDraft();
        d->m_iId = g_Drafts.append(d);
        d->SetName(name);
        d->SetDate(date);
        d->SetRounds(static_cast<uint16_t>(rounds));
        return d;
    }

    // Writes the club through its own Save into memory, so that two snapshots can be compared byte
    // for byte. The stream version and precision are fixed, which keeps the encoding from
    // following the Qt release in use.
    static QByteArray Bytes(const CTeam& team)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_8);
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        EXPECT_TRUE(team.Save(out));
        return bytes;
    }

    // Looks a child widget up by object name and type. The ASSERT macros need a function returning
    // void, so a missing widget is recorded as a non-fatal failure with its name, and null is
    // returned.
    template <class Widget> static Widget* Find(const QWidget& screen, const QString& name)
    {
        auto* widget = screen.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The text of the pick row's label in column 0.
    static QString RowText(const Table* table, int row)
    {
        // A row without a label gives an empty text: qobject_cast turns null, or a widget of
        // another class, into null.
        const auto* label = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), 0));
        return label ? label->text() : QString();
    }

    CArena* arena = nullptr;
    CDraft* entry = nullptr;
    CDraft* junior = nullptr;
};

using TeamEditScreen = TeamEditWorld;

// Opening and saving the editor must not change a record, even when a stored number lies outside
// the usual range of its field. The second case would show a spin box that had cut 120000 seats or
// 900 boxes down to its own limit.
TEST_F(TeamEditScreen, SavingWithoutAnEditKeepsTheRecordsAsTheyWere)
{
    const struct
    {
        const char* name;
        int capacity;
        int attendance;
        int quality;
        int boxes;
    } cases[] = {
        {"numbers inside the usual ranges", 18000, 15000, 4, 60},
        {"an arena and a crowd beyond the usual ranges", 120000, 45000, 5, 900},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        arena->SetCapacity(c.capacity);
        arena->SetQuality(static_cast<uint16_t>(c.quality));
        arena->SetLuxuryBoxes(static_cast<uint16_t>(c.boxes));
        alpha->m_iBasisAttendance = c.attendance;
        alpha->m_iMarketSize = 9; // a code no row of the list carries
        // The 2015 second-round pick goes to Gamma, so a save that put the picks back to their
        // first owners would show up in the bytes.
        TeamDraftPicks::SetPickOwner(*alpha, 2015, 2, gamma->GetId());
        // The snapshot has to follow the last change to the club and precede the screen, so that
        // any difference comes from the editor.
        const QByteArray before = Bytes(*alpha);
        ::TeamEditScreen screen(nullptr, ClubInView());
        screen.saveSlot();
        EXPECT_EQ(Bytes(*alpha), before);
        // The arena is a record of its own, which the club refers to by id, so its fields are
        // compared one by one.
        EXPECT_EQ(arena->GetCapacity(), c.capacity);
        EXPECT_EQ(arena->GetQuality(), c.quality);
        EXPECT_EQ(arena->GetLuxuryBoxes(), c.boxes);
        EXPECT_EQ(arena->GetName(), QStringLiteral("Alpha Dome"));
    }
}

// Name and abbreviation may not become blank, but refusing them does not stop the rest of the
// save: the nickname and both check boxes are still written.
TEST_F(TeamEditScreen, AnEmptiedNameOrAbbreviationKeepsTheOldText)
{
    ::TeamEditScreen screen(nullptr, ClubInView());
    Find<QLineEdit>(screen, QStringLiteral("_TeamName"))->clear();
    // Two spaces are not an empty string, so this covers a text that is blank only once trimmed.
    Find<QLineEdit>(screen, QStringLiteral("_Abbreviation"))->setText(QStringLiteral("  "));
    Find<QLineEdit>(screen, QStringLiteral("_NickName"))->setText(QStringLiteral("Aces"));
    Find<QCheckBox>(screen, QStringLiteral("_NickFirst"))->setChecked(true);
    // The lookup compares object names letter by letter, so this spelling has to agree with the
    // one the screen gives its check box.
    Find<QCheckBox>(screen, QStringLiteral("_AlwasyNick"))->setChecked(true);
    screen.saveSlot();
    EXPECT_EQ(alpha->m_sName, QStringLiteral("Alpha"));
    EXPECT_EQ(alpha->GetAbbreviation(), QStringLiteral("ALP"));
    EXPECT_EQ(alpha->GetNickname(), QStringLiteral("Aces"));
    EXPECT_TRUE(alpha->m_bNicknameFirst);
    EXPECT_TRUE(alpha->m_bAlwaysNickname);
}

TEST_F(TeamEditScreen, CityAndArenaChoicesAreWrittenOnSave)
{
    CArena* other = world.AddArena(QStringLiteral("Beta Barn"));
    other->SetCapacity(9000);
    ::TeamEditScreen screen(nullptr, ClubInView());
    auto* list = Find<QComboBox>(screen, QStringLiteral("_Arena"));
    // Row 0 is Alpha Dome, not the None entry, so a row number says nothing about the arena. The
    // test therefore finds Beta Barn through the id kept as the row's data.
    EXPECT_EQ(list->itemText(0), QStringLiteral("Alpha Dome")) << "sorted by name, None among them";
    const int row = list->findData(other->GetId());
    list->setCurrentIndex(row);
    // Setting the index from code does not emit the combo box's activated signal, so the slot is
    // called directly. It loads the chosen arena's numbers into the fields, here 9000 seats.
    screen.setArena(row);
    EXPECT_EQ(Find<QSpinBox>(screen, QStringLiteral("_ArenaCapacityOne"))->value(), 9000);
    // The new capacity belongs to the arena now chosen: after the save Beta Barn has 9500 seats
    // and Alpha Dome still 18000.
    Find<QSpinBox>(screen, QStringLiteral("_ArenaCapacityOne"))->setValue(9500);
    const QString place = g_Cities.at(2)->GetFullPlaceName();
    Find<QLineEdit>(screen, QStringLiteral("_City"))->setText(place.toLower());
    EXPECT_EQ(alpha->m_iArenaId, arena->GetId()) << "nothing changes before the save";
    screen.saveSlot();
    EXPECT_EQ(alpha->m_iArenaId, other->GetId());
    EXPECT_EQ(other->GetCapacity(), 9500);
    EXPECT_EQ(arena->GetCapacity(), 18000);
    EXPECT_EQ(alpha->m_iCityId, 0) << "another letter case matches no city";
    // With the exact place name the same editor is saved a second time, and now the city goes from
    // 0 to 2.
    Find<QLineEdit>(screen, QStringLiteral("_City"))->setText(place);
    screen.saveSlot();
    EXPECT_EQ(alpha->m_iCityId, 2);
}

// The first season in the pick table depends on the date and on the draft's finished flag. On 27
// June 2015 the date alone does not decide: the list starts at 2015 while the draft is open and at
// 2016 once it is held.
TEST_F(TeamEditScreen, ThePickRowsStartWithTheSeasonWhoseDraftIsStillToCome)
{
    const struct
    {
        const char* name;
        QDate today;
        bool held;
        int first;
    } cases[] = {
        {"the draft lies ahead", QDate(2015, 6, 1), false, 2015},
        {"the draft of today is not held yet", QDate(2015, 6, 27), false, 2015},
        {"the draft of today has been held", QDate(2015, 6, 27), true, 2016},
        {"the draft's day has passed", QDate(2015, 6, 28), false, 2016},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Date and flag are set before the screen is built, because its constructor already fills
        // the pick rows checked below.
        m_Date.SetToday(c.today);
        entry->m_bFinished = c.held;
        EXPECT_EQ(::TeamEditScreen::FirstPickSeason(*entry), c.first);
        ::TeamEditScreen screen(nullptr, ClubInView());
        const Table* table = screen.GetDraftTable(false);
        // Three seasons of two rounds make six rows.
        ASSERT_EQ(table->topLevelItemCount(), 3 * 2);
        EXPECT_EQ(RowText(table, 0), QStringLiteral("%1 Round: 1").arg(c.first));
        // Rows run by season, then by round: row 3 is 1 * 2 + 1, the second season's second round.
        // With a first season of 2016 it reads "2017 Round: 2".
        EXPECT_EQ(RowText(table, 3), QStringLiteral("%1 Round: 2").arg(c.first + 1));
    }
}

// Guards the mapping from row to stored pick when the table on screen starts a season later than
// the 2015 draft. An owner saved by row number counted from 2015 would land in the wrong year.
TEST_F(TeamEditScreen, EachOwnerIsSavedToTheSeasonAndRoundItsRowShows)
{
    alpha->ResetDraftPicks(true); // the table runs 2016 to 2019 once the 2015 draft is held
    m_Date.SetToday(QDate(2015, 6, 27));
    entry->m_bFinished = true;
    ::TeamEditScreen screen(nullptr, ClubInView());
    // Row 3 reads "2017 Round: 2".
    ASSERT_EQ(RowText(screen.GetDraftTable(false), 3), QStringLiteral("2017 Round: 2"));
    // The number at the end of the combo box's name is the row, so _DraftOne3 belongs to the row
    // checked just above.
    auto* owner = Find<QComboBox>(screen, QStringLiteral("_DraftOne3"));
    owner->setCurrentIndex(owner->findData(beta->GetId()));
    // The junior draft of 1 July 2015 is still ahead on 27 June, so its first row stands for 2015
    // although the entry table starts with 2016.
    auto* second = Find<QComboBox>(screen, QStringLiteral("_DraftTwo0"));
    EXPECT_EQ(second->currentData().toInt(), alpha->GetId());
    second->setCurrentIndex(second->findData(gamma->GetId()));
    screen.saveSlot();
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*alpha, 2017, 2), beta->GetId());
    // The same round one season earlier must still be Alpha's, which shows that the change did not
    // slip to a neighbouring season.
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*alpha, 2016, 2), alpha->GetId());
    EXPECT_EQ(TeamDraftPicks::GetDraftTwoPickOwner(*alpha, 2015, 1), gamma->GetId());
    EXPECT_EQ(Find<QComboBox>(screen, QStringLiteral("_DraftOne3"))->currentData().toInt(), beta->GetId());
}

// Each pick table follows its own draft id. Without the junior draft just the second table hides;
// without the entry draft the first one hides as well.
TEST_F(TeamEditScreen, ALeagueWithoutDraftsShowsNoPickRows)
{
    major->m_iDraftTwoId = -1;
    ::TeamEditScreen screen(nullptr, ClubInView());
    EXPECT_FALSE(screen.GetDraftTable(false)->isHidden());
    EXPECT_TRUE(screen.GetDraftTable(true)->isHidden());
    major->m_iDraftOneId = -1;
    screen.updateScreen();
    EXPECT_TRUE(screen.GetDraftTable(false)->isHidden());
    // findChild would also find a combo box still waiting for deleteLater, so the old rows must
    // have left the screen by the time updateScreen returns.
    EXPECT_EQ(screen.findChild<QComboBox*>(QStringLiteral("_DraftOne0")), nullptr);
}

TEST_F(TeamEditScreen, PickedColoursAreWrittenOnlyBySaving)
{
    ::TeamEditScreen screen(nullptr, ClubInView());
    // The screen asks for a colour by signal and gets the answer through colorSelected. The spy
    // takes the dialog's place, and the test gives the answers itself.
    QSignalSpy picker(&screen, &::TeamEditScreen::openColorPickerDialog);
    screen.setPrimaryColor();
    ASSERT_EQ(picker.count(), 1);
    EXPECT_EQ(picker.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
    screen.colorSelected(QColor(Qt::red));
    EXPECT_EQ(screen.GetPendingColour(::TeamEditScreen::ColourPrimary), QColor(Qt::red));
    EXPECT_EQ(alpha->GetPrimaryColor(), QColor(10, 20, 30));

    screen.setPrimaryColor();
    EXPECT_EQ(picker.at(1).at(0).value<QColor>(), QColor(10, 20, 30)) << "the stored colour, not the picked one";
    // An invalid colour means the dialog was cancelled. The red picked before stays pending, as
    // the save below shows.
    screen.colorSelected(QColor()); // cancelled
    // The last setter called decides which colour the next answer belongs to: blue goes to the
    // third colour, read back as the text colour, and red stays the primary one.
    screen.setThirdColor();
    screen.colorSelected(QColor(Qt::blue));
    screen.saveSlot();
    EXPECT_EQ(alpha->GetPrimaryColor(), QColor(Qt::red));
    EXPECT_EQ(alpha->GetTextColor(), QColor(Qt::blue));
    // No colour was picked for the second slot, and it still reads white after the save.
    EXPECT_EQ(alpha->GetSecondaryColor(), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(TeamEditScreen, ARestoredEditorEditsTheClubOfItsEntry)
{
    // The number of entries before the screen opens is also the index at which its own entry will
    // stand.
    const int before = Nav().m_iCount;
    {
        ViewClub(beta->GetId());
        ::TeamEditScreen screen(nullptr, ClubInView());
    }
    ASSERT_EQ(Nav().m_iCount, before + 1);
    // The entry is read after the block has ended and the screen is gone: it holds the screen's
    // type and, as value 0, the club's id.
    EXPECT_EQ(Nav().m_vEntries.at(before).m_iScreenType, ::TeamEditScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries.at(before).GetValue(0).toInt(), beta->GetId());
    // Alpha comes into view on purpose, so a restored editor that took the club in view instead of
    // its entry's club would show the wrong name.
    ViewClub(alpha->GetId());
    // A copy of the entry, so the restored screen does not depend on the history list staying
    // unchanged. The local name hides the fixture's draft called entry.
    const HistoryEntry entry = Nav().m_vEntries.at(before);
    ::TeamEditScreen restored(entry, nullptr);
    EXPECT_EQ(restored.GetTeamId(), beta->GetId());
    EXPECT_EQ(Find<QLineEdit>(restored, QStringLiteral("_TeamName"))->text(), QStringLiteral("Beta"));
}

// The ids of -1 stand for no arena and no league. Drawing and saving must both cope with that, and
// the save must leave the arena id at -1.
TEST_F(TeamEditScreen, ItRendersForAClubWithoutArenaOrLeague)
{
    alpha->m_iArenaId = -1;
    alpha->m_iLeagueId = -1;
    ::TeamEditScreen screen(nullptr, ClubInView());
    EXPECT_FALSE(screen.grab().isNull());
    screen.saveSlot();
    EXPECT_EQ(alpha->m_iArenaId, -1);
    EXPECT_EQ(arena->GetName(), QStringLiteral("Alpha Dome"));
}
} // namespace team_edit_screen_test
