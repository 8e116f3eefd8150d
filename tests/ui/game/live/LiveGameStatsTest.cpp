/*
 * Checks what the statistics widgets of the live game view make of games scripted by hand. Helpers
 * write players, game lines and events straight into the fixture's world and game. The widgets get
 * no game passed in: they are built with a null parent and read the shared state, either on
 * construction or when an update call is made. Data must therefore be in place before the box is
 * built or refreshed, and a window size before the screen is. The tests then read back label
 * texts, table cells, widget geometry and signals.
 */
#include "core/people/CPlayer.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameStatsScreen.h"
#include "ui/game/live/GameTextBox.h"
#include "ui/game/live/HighlightsBox.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/game/live/PlayerInfoBox.h"
#include "ui/game/live/PlayerStatsBox.h"
#include "ui/app/GameSkin.h"
#include "ui/widgets/GameInfoLabel.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/game/live/StatsBox.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/widgets/PlayerInfoTextLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <ostream>

// The statistics side of the live game view, each on a scripted game: the
// highlights list and its filter, the team statistics box, the player
// statistics list, the player card, the text view with its on-ice cards and
// the statistics pop-up of the game-day tabs.
namespace
{
// Players point at their game lines with raw pointers, and the two vectors here own those lines.
// The lines thus last through the whole test body, also for boxes that read them again on a
// refresh.
class LiveGameStats : public LiveGameFixture
{
protected:
    // Adds a player to the world only. He has no game line and isn't on the dressed list, which
    // suits shooters and goalies that are merely named by an event. A null team gives team id -1,
    // a player of neither club.
    CPlayer* Player(const char* first, const char* last, CTeam* team, int position)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QLatin1String(first), QLatin1String(last));
        p->m_iTeamId = team ? team->m_iId : -1;
        p->m_iPosition = position;
        return p;
    }
    // A dressed player with a line of this game of his kind.
    CPlayer* Dressed(const char* first, const char* last, CTeam* team, int position)
    {
        CPlayer* p = Player(first, last, team, position);
        if (position == CPlayer::PosGoalie)
        {
            // Each line is allocated on its own, so its address stays the same when the vector
            // grows and the pointer kept in the player remains valid.
            m_GoalieLines.push_back(std::make_unique<CGoalieGameEntry>());
            p->m_pGameGoalieEntry = m_GoalieLines.back().get();
        }
        else
        {
            m_SkaterLines.push_back(std::make_unique<CSkaterGameEntry>());
            p->m_pGameSkaterEntry = m_SkaterLines.back().get();
        }
        // The list keeps the order in which players were dressed, and some tests pick players from
        // it by that index.
        m_Game.m_lDressedPlayers.append(p);
        return p;
    }
    // Appends an event and hands back a reference into the game's own list, so that the caller can
    // fill in time and players. Another append may move the list's storage: finish with one
    // reference before the next call, or take a copy. The shooter, m_iPlayer1, isn't set here.
    CGameEvent& Event(CGameEvent::Kind kind, const CTeam* team, int period, int detail = 1)
    {
        CGameEvent e;
        e.m_iKind = kind;
        e.m_iTeam = static_cast<uint16_t>(team->m_iId);
        e.m_iPeriod = static_cast<uint16_t>(period);
        e.m_iDetail = static_cast<uint16_t>(detail);
        // -1 stands for no player. An event left like this has no assist and no goalie, and the
        // highlights then name the empty net.
        e.m_iPlayer2 = -1;
        e.m_iPlayer3 = -1;
        e.m_iPlayer4 = -1;
        m_Game.m_vEvents.append(e);
        return m_Game.m_vEvents.last();
    }
    // Table cells may hold an int rather than a string so that they sort by value; this gives the
    // shown text either way, 7 as "7".
    static QString Cell(const QTreeWidgetItem* row, int column)
    {
        return row->data(column, Qt::DisplayRole).toString();
    }

    std::vector<std::unique_ptr<CSkaterGameEntry>> m_SkaterLines;
    std::vector<std::unique_ptr<CGoalieGameEntry>> m_GoalieLines;
};

// --- Highlights ---
struct EntryCase
{
    const char* name;
    // Cast to CGameEvent::Kind by the test: the cases with 1 read SHOT, those with 2 read GOAL.
    int kind;
    // Picks the club of the event, the shooter and the helper; the goalie always comes from the
    // other one.
    bool homeShooter;
    // 1 to 3 are the regular periods, 4 prints as OT and 5, the shootout, as PS.
    int period;
    // Seconds played in the period, printed as minutes and seconds: 65 reads 1:05 and 1199 reads
    // 19:59.
    int time;
    bool goalie;
    // Only tested for being above zero, since there is a single helper to credit.
    int assists;
    int number;
    const char* head;
    const char* names; // %1 shooter, %2 goalie, %3 first assist
    const char* flag;
    // Row height in pixels. The goals take 55 even without an assist, the shots 40.
    int height;
};

// The case prints as its name.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveGameStatsEntry : public LiveGameStats, public ::testing::WithParamInterface<EntryCase>
{
};

// Builds one event from the case, lets MakeEntry word it and compares the result with the case's
// own template filled with the same players' short names. MakeEntry is called directly, so no box
// is needed and the number is passed in rather than counted.
TEST_P(LiveGameStatsEntry, ReadsLikeTheBroadcast)
{
    const EntryCase& c = GetParam();
    // The angle brackets in the name matter: the entry is rich text with <br> in it, so an
    // unescaped <e> would be taken for a tag and vanish from the label.
    CPlayer* shooter = Player("Ola", "Lind<e>", c.homeShooter ? m_pHome : m_pAway, CPlayer::PosCentre);
    CPlayer* goalie = Player("Per", "Vik", c.homeShooter ? m_pAway : m_pHome, CPlayer::PosGoalie);
    CPlayer* helper = Player("Kai", "Ask", c.homeShooter ? m_pHome : m_pAway, CPlayer::PosLeftWing);
    CGameEvent& e = Event(static_cast<CGameEvent::Kind>(c.kind), c.homeShooter ? m_pHome : m_pAway, c.period);
    e.m_iTime = static_cast<uint16_t>(c.time);
    e.m_iPlayer1 = shooter->m_iId;
    e.m_iPlayer4 = c.goalie ? goalie->m_iId : -1;
    if (c.assists > 0)
        e.m_iPlayer2 = helper->m_iId;
    const HighlightsBox::Entry entry = HighlightsBox::MakeEntry(e, c.number);
    // Only the shooter's name is escaped in the expected text, because the other two hold no
    // character that escaping would change.
    const QString names = QString::fromLatin1(c.names)
                              .replace(QStringLiteral("%1"), shooter->GetShortName().toHtmlEscaped())
                              .replace(QStringLiteral("%2"), goalie->GetShortName())
                              .replace(QStringLiteral("%3"), helper->GetShortName());
    const QString expected = QString::fromLatin1(c.head) + QStringLiteral("<br>") + names;
    EXPECT_EQ(entry.text, expected) << entry.text.toStdString();
    EXPECT_TRUE(entry.text.contains(QStringLiteral("&lt;e&gt;"))) << "names are escaped";
    // Just the end of the path is compared, which leaves the folder in front of it open.
    EXPECT_TRUE(entry.flag.endsWith(QLatin1String(c.flag))) << entry.flag.toStdString();
    EXPECT_EQ(entry.height, c.height);
}

// The flag's colour tells club and kind: yellow and green for home and away shots, red and blue
// for home and away goals. The last argument turns each case's name into part of the test's name,
// so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , LiveGameStatsEntry,
    ::testing::Values(EntryCase{"HomeShotSaved", 1, true, 1, 65, true, 0, 3, "(3)  SHOT - 1:05 / 1st",
                                "%1 on %2", "game/flag_yellow.png", 40},
                      EntryCase{"AwayShotInTheThird", 1, false, 3, 5, true, 0, 1, "(1)  SHOT - 0:05 / 3rd",
                                "%1 on %2", "game/flag_green.png", 40},
                      EntryCase{"EmptyNetGoalWithOneAssist", 2, false, 2, 1199, false, 1, 12,
                                "(12)  GOAL - 19:59 / 2nd", "%1 on Empty Net<br>A1: %3",
                                "game/flag_blue_goal.png", 55},
                      EntryCase{"HomeGoalInOvertime", 2, true, 4, 30, true, 0, 4, "(4)  GOAL - 0:30 / OT",
                                "%1 on %2", "game/flag_red_goal.png", 55},
                      EntryCase{"ShootoutAttempt", 1, true, 5, 0, true, 0, 9, "(9)  SHOT - 0:00 / PS",
                                "%1 on %2", "game/flag_yellow.png", 40}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// An empty text is MakeEntry's way of saying that an event isn't listed. Both events are copies
// here, so the second append can't disturb the first, and changing the shooter's id leaves the
// game's own event as it was.
TEST_F(LiveGameStats, APenaltyOrAShotWithoutShooterGetsNoEntry)
{
    const CGameEvent penalty = Event(CGameEvent::Penalty, m_pHome, 1);
    EXPECT_TRUE(HighlightsBox::MakeEntry(penalty, 1).text.isEmpty());
    CGameEvent shot = Event(CGameEvent::ShotOnGoal, m_pHome, 1);
    shot.m_iPlayer1 = 4711;
    EXPECT_TRUE(HighlightsBox::MakeEntry(shot, 2).text.isEmpty());
}

TEST_F(LiveGameStats, AnEventIsPickedUpOnceHoweverOftenTheScreenAsks)
{
    HighlightsBox box(nullptr);
    box.addHighlights();
    EXPECT_TRUE(LiveGameEngine::Current().ShownEvents().isEmpty()) << "no event yet";
    CGameEvent& e = Event(CGameEvent::ShotOnGoal, m_pHome, 1);
    // Adding a player doesn't touch the event list, so the reference from the line above still
    // holds.
    e.m_iPlayer1 = Player("A", "B", m_pHome, CPlayer::PosCentre)->m_iId;
    box.addHighlights();
    box.addHighlights();
    // The shown events are kept as positions in the game's event list, so the first event is 0
    // although its entry is numbered (1).
    EXPECT_EQ(LiveGameEngine::Current().ShownEvents(), QList<int>{0});
    // Every entry adds two labels, first the text and then its flag. Entry n, counted from 0,
    // therefore has its text at 2n and its flag at 2n + 1, which the other tests rely on when they
    // index Lines().
    EXPECT_EQ(box.Lines().size(), 2) << "one text and one flag";
    EXPECT_EQ(box.ContentHeight(), 40);
    EXPECT_EQ(box.Lines().first()->width(), HighlightsBox::kAddedTextWidth);
}

// The highlights are the live view's own: a box built anew (the manager back
// from the lines in the middle of the game) lists what the one before had
// picked up, with the same numbers; another game, or the same game begun anew,
// starts from none.
TEST_F(LiveGameStats, TheHighlightsShownOutliveTheBoxAndStartAfreshWithAnotherGame)
{
    const int shooter = Player("A", "B", m_pHome, CPlayer::PosCentre)->m_iId;
    {
        // The inner block destroys this box before the next one is built, so nothing but the
        // engine's list of shown events can carry the highlights over.
        HighlightsBox box(nullptr);
        for (int i = 0; i < 2; ++i)
        {
            Event(CGameEvent::ShotOnGoal, m_pHome, 1).m_iPlayer1 = shooter;
            box.addHighlights();
        }
    }
    HighlightsBox again(nullptr);
    // A rebuild from the shown list alone; addHighlights isn't called on the new box, so it finds
    // no events by itself.
    again.updateHighlights();
    ASSERT_EQ(again.Lines().size(), 4) << "two texts and two flags";
    EXPECT_TRUE(again.Lines().at(2)->text().startsWith(QStringLiteral("(2)")))
        << again.Lines().at(2)->text().toStdString();

    CGame other;
    // The state holds the plain address of a local game, so it's pointed back at m_Game before
    // this test ends.
    State().game = &other;
    EXPECT_TRUE(LiveGameEngine::Current().ShownEvents().isEmpty());
    State().game = &m_Game;
    // The list isn't stored per game. Once another game has been current, coming back to the first
    // one starts from nothing as well.
    EXPECT_TRUE(LiveGameEngine::Current().ShownEvents().isEmpty()) << "left for another game";
    // Picks up both events again, so the list holds positions 0 and 1 when the events are cleared.
    // Those positions then lie past the end of an empty event list, and the rebuild has to drop
    // them instead of reading there.
    again.addHighlights();
    m_Game.m_vEvents.clear();
    again.updateHighlights();
    EXPECT_TRUE(again.Lines().isEmpty()) << "the game begun anew";
}

// Names that wrap to a third line (French reads "M. Gunnarsson contre K.
// Abramov") keep their whole text: the row grows, and the next one starts below.
TEST_F(LiveGameStats, AHighlightOfLongNamesStandsWholeInItsRow)
{
    HighlightsBox box(nullptr);
    CGameEvent& e = Event(CGameEvent::ShotOnGoal, m_pHome, 1);
    e.m_iPlayer1 = Player("Maximilian", "Gunnarsson-Lindqvist", m_pHome, CPlayer::PosCentre)->m_iId;
    e.m_iPlayer4 = Player("Konstantin", "Abramovich-Sokolov", m_pAway, CPlayer::PosGoalie)->m_iId;
    box.addHighlights();
    ASSERT_EQ(box.Lines().size(), 2);
    const QLabel* text = box.Lines().first();
    // heightForWidth gives the height the wrapped text needs at the label's present width, so this
    // compares need with room whatever font the machine has.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
    EXPECT_GT(text->height(), 40) << "the names wrap beyond the two lines of a short entry";
    EXPECT_EQ(box.Lines().at(1)->height(), text->height()) << "the flag's row is as tall";
    EXPECT_EQ(box.ContentHeight(), text->height());
}

// Three shots with details 1, 2 and 1 are shown, then the even-strength filter is switched off and
// on. That filter governs detail 1, so only the second shot stays. It keeps its number 2 because
// numbers follow the shown events, not the rows left in view.
TEST_F(LiveGameStats, TheFilterRebuildsTheListAndTheRinkKeepsTheNumbers)
{
    // Points into the live view's shared settings, so a change made by a check box can be read
    // here at once.
    bool* flags = LiveViewStyle::Settings().m_abHighlightFilter;
    flags[4] = true; // the shootout's attempts
    GameFieldBox rink(nullptr);
    HighlightsBox box(nullptr);
    // The list has the filter, and the rink learns of a change only through this signal. Without
    // the connection the markers would all stay visible.
    QObject::connect(&box, &HighlightsBox::showRinkFlags, &rink, &GameFieldBox::show_flags);
    const int shooter = Player("A", "B", m_pHome, CPlayer::PosCentre)->m_iId;
    for (int detail : {1, 2, 1})
    {
        // The event has to be in the game before the two calls below, which each take up what is
        // new: one entry in the list and one marker on the rink per round.
        Event(CGameEvent::ShotOnGoal, m_pHome, 1, detail).m_iPlayer1 = shooter;
        box.addHighlights();
        rink.show_shot();
    }
    ASSERT_EQ(box.Lines().size(), 6);
    ASSERT_EQ(rink.Markers().size(), 3);

    box.FilterCheck(5)->setChecked(false); // even strength
    EXPECT_FALSE(flags[5]);
    EXPECT_TRUE(flags[4]) << "the hidden penalty-shot setting is left alone";
    ASSERT_EQ(box.Lines().size(), 2);
    EXPECT_TRUE(box.Lines().first()->text().startsWith(QStringLiteral("(2)  SHOT")))
        << "the entry keeps its number";
    // A rebuild gives the texts another width than an entry added live, which has kAddedTextWidth.
    EXPECT_EQ(box.Lines().first()->width(), HighlightsBox::kRebuiltTextWidth);
    EXPECT_TRUE(rink.Markers().at(0)->isHidden());
    EXPECT_FALSE(rink.Markers().at(1)->isHidden());
    EXPECT_TRUE(rink.Markers().at(2)->isHidden());

    box.FilterCheck(5)->setChecked(true);
    ASSERT_EQ(box.Lines().size(), 6);
    EXPECT_TRUE(box.Lines().at(4)->text().startsWith(QStringLiteral("(3)  SHOT")));
    EXPECT_FALSE(rink.Markers().at(2)->isHidden());
    EXPECT_TRUE(flags[4]);
    EXPECT_EQ(LiveGameEngine::Current().ShownEvents().size(), 3) << "a rebuild picks up nothing new";
}

// --- Team statistics ---
TEST_F(LiveGameStats, TheStatsBoxComparesTheClubsInTwelveRows)
{
    // Set in small letters, so that the capitals expected in the header must come from the box.
    m_pAway->SetAbbreviation(QStringLiteral("vis"));
    m_pHome->SetAbbreviation(QStringLiteral("hom"));
    Dressed("A", "One", m_pHome, CPlayer::PosCentre)->m_pGameSkaterEntry->m_iHits = 4;
    Dressed("B", "Two", m_pAway, CPlayer::PosCentre)->m_pGameSkaterEntry->m_iMissedShots = 3;
    // A penalty counts as a power play for the other club. The home club's four are in periods 1,
    // 1, 4 and 5; the shootout's one is left out, so the visitors get 3 and the home club 0.
    Event(CGameEvent::Penalty, m_pHome, 1);
    Event(CGameEvent::Penalty, m_pHome, 1);
    Event(CGameEvent::Penalty, m_pHome, 4);
    Event(CGameEvent::Penalty, m_pHome, 5);
    // One shot and two goals make 3 shots on goal for the visitors.
    Event(CGameEvent::ShotOnGoal, m_pAway, 2);
    Event(CGameEvent::Goal, m_pAway, 2);
    Event(CGameEvent::Goal, m_pAway, 3);
    // The helper only appends events and never touches the score, so it's set by hand to match the
    // two goals.
    m_Game.m_iAwayGoals = 2;
    StatsBox box(nullptr);
    box.updateBox();
    Table* table = box.StatsTable();
    ASSERT_EQ(table->topLevelItemCount(), 12) << "each refresh replaces the rows";
    EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("VIS"));
    EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("HOM"));
    const auto row = [table](int i) { return table->topLevelItem(i); };
    EXPECT_EQ(row(0)->text(1), QStringLiteral("Goals"));
    EXPECT_EQ(Cell(row(0), 0), QStringLiteral("2"));
    EXPECT_EQ(row(1)->text(1), QStringLiteral("Powerplays"));
    EXPECT_EQ(Cell(row(1), 0), QStringLiteral("3")) << "the shootout's penalty gives no power play";
    EXPECT_EQ(Cell(row(1), 2), QStringLiteral("0"));
    EXPECT_EQ(Cell(row(4), 0), QStringLiteral("3")) << "a goal is a shot on goal too";
    EXPECT_EQ(Cell(row(6), 0), QStringLiteral("3"));
    EXPECT_EQ(row(10)->text(1), QStringLiteral("Hits"));
    EXPECT_EQ(Cell(row(10), 2), QStringLiteral("4"));
    EXPECT_EQ(row(0)->data(0, Qt::DisplayRole).typeId(), QMetaType::Int) << "numbers order as numbers";
}

// --- Player statistics ---
TEST_F(LiveGameStats, PlayerStatisticsReadAsTheBoxScoreDoes)
{
    CPlayer* centre = Dressed("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    CSkaterGameEntry& c = *centre->m_pGameSkaterEntry;
    // 7 won of 12 taken leaves 5 lost and 58.3 percent. The ice time is 600 + 90 + 0 = 690
    // seconds, shown as 11:30 in total, with 1:30 and 10:00 in columns of their own.
    c.m_iFaceoffsTaken = 12;
    c.m_iFaceoffsWon = 7;
    c.m_iTimeEven = 600;
    c.m_iTimePowerPlay = 90;
    c.m_iPlusMinus = -2;
    CPlayer* wing = Dressed("Wil", "Wing", m_pHome, CPlayer::PosLeftWing);
    CPlayer* goalie = Dressed("Gus", "Goal", m_pHome, CPlayer::PosGoalie);
    // 30 shots less 2 goals are 28 saves, and 28 / 30 is written .933 without the leading zero.
    // The backup below has faced no shot and must read .000, not the result of a division by zero.
    goalie->m_pGameGoalieEntry->m_iShotsAgainst = 30;
    goalie->m_pGameGoalieEntry->m_iGoalsAgainst = 2;
    CPlayer* backup = Dressed("Bo", "Backup", m_pHome, CPlayer::PosGoalie);
    // On the dressed list but without a game line: he still gets a row, with dashes for numbers.
    // The null entry after him gets no row and must not be followed.
    CPlayer* scratch = Player("No", "Line", m_pHome, CPlayer::PosRightWing);
    m_Game.m_lDressedPlayers.append(scratch);
    m_Game.m_lDressedPlayers.append(nullptr);
    Dressed("Oth", "Er", m_pAway, CPlayer::PosCentre);

    PlayerStatsBox box(nullptr);
    Table* table = box.StatsTable();
    // Finds a row by the player id in its id column, as the position of a row depends on the
    // table's order. Gives null when the player isn't listed.
    const auto rowOf = [table](const CPlayer* p) -> QTreeWidgetItem*
    {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(PlayerStatsBox::kIdColumn, Qt::DisplayRole).toInt() == p->m_iId)
                return table->topLevelItem(i);
        return nullptr;
    };
    // Centre, wing and scratch. The two goalies, the null entry and the visitors' skater are left
    // out.
    ASSERT_EQ(table->topLevelItemCount(), 3) << "the home club's skaters";
    ASSERT_EQ(table->columnCount(), 18);
    QTreeWidgetItem* centreRow = rowOf(centre);
    ASSERT_NE(centreRow, nullptr);
    EXPECT_EQ(Cell(centreRow, 5), QStringLiteral("-2"));
    EXPECT_EQ(centreRow->text(14), QStringLiteral("11:30"));
    EXPECT_EQ(centreRow->text(15), QStringLiteral("1:30"));
    EXPECT_EQ(centreRow->text(16), QStringLiteral("0:00"));
    EXPECT_EQ(centreRow->text(17), QStringLiteral("10:00"));
    EXPECT_EQ(rowOf(scratch)->text(3), QStringLiteral("-")) << "no line, no numbers";
    EXPECT_EQ(rowOf(scratch)->text(2), QStringLiteral("-"));

    box.updateBox();
    EXPECT_EQ(table->topLevelItemCount(), 3) << "a refresh rewrites the rows in place";

    box.changeSet(PlayerStatsBox::SkaterSet2);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(rowOf(centre), centreRow) << "the skater sets share their rows";
    EXPECT_EQ(Cell(centreRow, 2), QStringLiteral("7"));
    EXPECT_EQ(Cell(centreRow, 3), QStringLiteral("5"));
    EXPECT_EQ(centreRow->text(4), QStringLiteral("58.3"));
    // He has taken no faceoff, so there is no percentage to give, while the count beside it is a
    // plain 0.
    EXPECT_EQ(rowOf(wing)->text(4), QStringLiteral("-"));
    EXPECT_EQ(Cell(rowOf(wing), 2), QStringLiteral("0"));

    box.changeSet(PlayerStatsBox::GoalieSet);
    ASSERT_EQ(table->topLevelItemCount(), 2) << "the goalies only";
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(Cell(rowOf(goalie), 4), QStringLiteral("28"));
    EXPECT_EQ(rowOf(goalie)->text(5), QStringLiteral(".933"));
    EXPECT_EQ(rowOf(backup)->text(5), QStringLiteral(".000"));

    // The chosen set survives the change of club: it's still the goalies' one, and the visitors
    // only dressed a skater.
    box.changeTeam(1);
    EXPECT_EQ(table->topLevelItemCount(), 0) << "the visitors dressed no goalie";
    EXPECT_EQ(table->headerItem()->text(1), m_pAway->GetFullName(-1).toUpper());
}

TEST_F(LiveGameStats, ALeftClickOnARowOpensThePlayerOnce)
{
    CPlayer* centre = Dressed("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    PlayerStatsBox box(nullptr);
    box.resize(PlayerStatsBox::kWidth, PlayerStatsBox::kHeight);
    // Shown and sized first, because the click below needs a row with a real place in the
    // viewport.
    box.show();
    QSignalSpy opened(&box, &PlayerStatsBox::openPlayerInfoGameScreen);
    Table* table = box.StatsTable();
    const QPoint at = table->visualItemRect(table->topLevelItem(0)).center();
    // The right button must not open anything; sent first, it proves that the one signal counted
    // later comes from the left click.
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(opened.count(), 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), centre->m_iId);
}

// In the live view a player clicked in the statistics list goes on the
// player card, and the card's arrows walk on from him (the click used to
// reach nothing).
TEST_F(LiveGameStats, AClickedPlayerOfTheStatisticsViewGoesOnThePlayerCard)
{
    Dressed("Gus", "Goalie", m_pAway, CPlayer::PosGoalie);
    CPlayer* centre = Dressed("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    Dressed("Wil", "Wing", m_pHome, CPlayer::PosLeftWing);
    // Set before the screen is built, since the width decides whether it creates the third column
    // at all.
    SetWindow(1280, 768); // the card stands in the third column
    GameScreen screen(nullptr);
    screen.show();
    auto* stats = screen.findChild<PlayerStatsBox*>();
    auto* card = screen.findChild<PlayerInfoBox*>();
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(card, nullptr);
    while (screen.View() != 2)
        screen.changeView();
    Table* table = stats->StatsTable();
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (table->topLevelItem(i)->data(PlayerStatsBox::kIdColumn, Qt::DisplayRole).toInt() == centre->m_iId)
            row = table->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(card->Value("_Name").contains(QStringLiteral("Centre")));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(row).center());
    EXPECT_TRUE(card->Value("_Name").contains(QStringLiteral("Centre")))
        << card->Value("_Name").toStdString();
    const int shown = card->PlayerIndex();
    card->NextButton()->click();
    // Three players are dressed, so the index runs from 0 to 2 and the step after 2 is 0 again.
    EXPECT_EQ(card->PlayerIndex(), (shown + 1) % 3);
    EXPECT_FALSE(card->Value("_Name").contains(QStringLiteral("Centre")));
}

// A window too narrow for the card's column shows the clicked player's card
// in the highlights' place while the statistics are in view, and the
// highlights come back with the other views (the click showed nothing there).
TEST_F(LiveGameStats, ANarrowWindowShowsTheClickedPlayerInTheHighlightsPlace)
{
    Dressed("Gus", "Goalie", m_pAway, CPlayer::PosGoalie);
    CPlayer* centre = Dressed("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    SetWindow(1024, 768);
    GameScreen screen(nullptr);
    screen.show();
    // With no column for it the card doesn't exist yet; the click creates it, which is why it's
    // looked up again afterwards.
    ASSERT_EQ(screen.findChild<PlayerInfoBox*>(), nullptr) << "no card column in a narrow window";
    auto* highlights = screen.findChild<HighlightsBox*>();
    ASSERT_NE(highlights, nullptr);
    while (screen.View() != 2)
        screen.changeView();
    auto* stats = screen.findChild<PlayerStatsBox*>();
    ASSERT_NE(stats, nullptr);
    // The signal is sent directly, so the test covers what the screen does with a player id and
    // not the hit on a row.
    emit stats->openPlayerInfoGameScreen(centre->m_iId);
    auto* card = screen.findChild<PlayerInfoBox*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Value("_Name").contains(QStringLiteral("Centre"))) << card->Value("_Name").toStdString();
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(highlights->isVisible());
    EXPECT_EQ(card->pos(), highlights->pos());
    EXPECT_LE(card->geometry().right(), 1024);
    screen.changeView();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(highlights->isVisible());
}

// --- The player card ---
TEST_F(LiveGameStats, TheCardsArrowsWalkTheSortedDressedListAndWrap)
{
    // Goalie and right wing stand at the front here, while the card puts goalies first and right
    // wings last, so walking in dressing order would fail.
    const int positions[] = {CPlayer::PosRightWing, CPlayer::PosGoalie,   CPlayer::PosLeftDefence,
                             CPlayer::PosCentre,    CPlayer::PosLeftWing, CPlayer::PosRightDefence};
    for (int i = 0; i < 40; ++i)
    {
        // Numbers 10 to 49 all have two digits, so they sort the same as text and as numbers.
        const QByteArray last = QByteArray("Name") + QByteArray::number(10 + i);
        Dressed("P", last.constData(), i % 2 ? m_pHome : m_pAway, positions[i % 6]);
    }
    CPlayer* goalie = m_Game.m_lDressedPlayers.at(1);
    State().goalies[CGameInPlay::AwayGoalie] = goalie;
    PlayerInfoBox box(nullptr);
    EXPECT_EQ(box.Value("_Name"), goalie->GetFullName()) << "the card starts on the visitors' goalie";
    EXPECT_EQ(box.Value("_Shots"), QStringLiteral("Catches"));
    // The card starts at index 0, so 39 presses visit each of the other 40 - 1 players and stop on
    // the last.
    for (int press = 1; press <= 39; ++press)
    {
        box.NextButton()->click();
        EXPECT_EQ(box.PlayerIndex(), press);
    }
    // The game's list keeps its dressing order, so its first player is still a right wing. Only
    // the position is compared, as several right wings are dressed.
    EXPECT_EQ(box.Value("_Pos"), m_Game.m_lDressedPlayers.at(0)->GetPlayablePositionsText())
        << "a right wing is last";
    EXPECT_EQ(box.Value("_Shots"), QStringLiteral("Shots"));
    box.NextButton()->click();
    EXPECT_EQ(box.PlayerIndex(), 0);
    EXPECT_EQ(box.Value("_Shots"), QStringLiteral("Catches")) << "goalies come first";
    EXPECT_EQ(box.Value("_Name"), QStringLiteral("P Name11"));
    box.PrevButton()->click();
    EXPECT_EQ(box.PlayerIndex(), 39);
    box.PrevButton()->click();
    EXPECT_EQ(box.PlayerIndex(), 38);
    EXPECT_EQ(box.Value("_Birthplace"), QStringLiteral("-"));
}

// The card's captions stand whole before their values in every language, for
// a goalie and a skater ("Numéro de chandail" and "Lieu de naissance" ran into
// the number and the town in French).
TEST_F(LiveGameStats, EveryCaptionOfTheCardStandsWholeInEveryLanguage)
{
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    CPlayer* goalie = Dressed("Gil", "Keeper", m_pHome, CPlayer::PosGoalie);
    CPlayer* skater = Dressed("Sam", "Skate", m_pHome, CPlayer::PosLeftWing);
    QStringList cut;
    // The empty name is English, the language of the texts in the code, and loads no translator.
    for (const char* language : {"", "rimeholt_de", "rimeholt_fr"})
    {
        QTranslator translator;
        if (*language)
        {
            // A path relative to the working directory, so the test has to run where the data
            // folder lies.
            ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(language)));
            QCoreApplication::installTranslator(&translator);
        }
        for (CPlayer* p : {goalie, skater})
        {
            // Built after the translator is installed, as the captions must be fetched in the new
            // language.
            PlayerInfoBox box(nullptr);
            box.show();
            box.updateBox(p);
            QCoreApplication::processEvents();
            for (const GameInfoLabel* caption : box.findChildren<GameInfoLabel*>())
            {
                // The captions stand in the left column, the values right of them.
                if (caption->x() > 10 || caption->text().isEmpty())
                    continue;
                // The width of the text in the caption's own font plus 4 pixels to spare: a text
                // 96 wide needs 100. Misfits are collected, so one run lists them for every
                // language.
                const int need = caption->fontMetrics().horizontalAdvance(caption->text()) + 4;
                if (need > caption->contentsRect().width())
                    cut << QStringLiteral("%1 \"%2\": %3 of %4")
                               .arg(QLatin1String(*language ? language : "english"), caption->text())
                               .arg(need)
                               .arg(caption->contentsRect().width());
            }
        }
        // Taken out again before the local translator goes out of scope at the end of the round.
        if (*language)
            QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// With an empty list there is no size to wrap around, so both arrows have to leave the index at 0
// and the values blank.
TEST_F(LiveGameStats, ACardWithoutPlayersStaysEmpty)
{
    PlayerInfoBox box(nullptr);
    EXPECT_EQ(box.Value("_Name"), QString());
    box.NextButton()->click();
    box.PrevButton()->click();
    EXPECT_EQ(box.PlayerIndex(), 0);
    EXPECT_EQ(box.Value("_Team"), QString());
}

TEST_F(LiveGameStats, ASkaterCardAddsGoalsAndAssists)
{
    CPlayer* p = Dressed("Sam", "Skate", m_pHome, CPlayer::PosLeftWing);
    p->m_iShoots = 2;
    PlayerInfoBox box(nullptr);
    box.updateBox(p);
    EXPECT_EQ(box.Value("_Shots"), QStringLiteral("Shots"));
    EXPECT_EQ(box.Value("_ShotsVal"), p->GetShootsText());
    EXPECT_EQ(box.Value("_Stat4"), QStringLiteral("Points"));
    EXPECT_EQ(box.Value("_Stat4Val"), QStringLiteral("0"));
    EXPECT_EQ(box.Value("_Team"), m_pHome->GetFullName(-1));
}

// --- The text view ---
TEST_F(LiveGameStats, TheCardsShowWhoIsOnTheIce)
{
    // The folder and its pictures are deleted when this object goes, at the end of the test.
    QTemporaryDir pictures;
    QImage skater(10, 12, QImage::Format_RGB32);
    skater.fill(Qt::gray);
    ASSERT_TRUE(skater.save(pictures.filePath(QStringLiteral("default_player_skater.png"))));
    ASSERT_TRUE(skater.save(pictures.filePath(QStringLiteral("default_player_goalie.png"))));
    const QDir folder(pictures.path());
    m_Helper.LoadDefaultPictures(&folder, nullptr);
    CPlayer* centre = Player("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    centre->m_iJerseyNumber = 19;
    CPlayer* goalie = Player("Gus", "Goal", m_pAway, CPlayer::PosGoalie);
    // Slot 1 is the centre and slot 5 the extra attacker. The home goalie is left out too, which
    // gives dashes to compare with.
    State().onIce.Write(CGameInPlay::Home)[1] = centre;
    State().goalies[CGameInPlay::AwayGoalie] = goalie;
    GameTextBox box(nullptr);
    box.resize(GameTextBox::kWidth, GameTextBox::kHeight);
    const auto text = [&box](const char* name)
    {
        const auto* label = box.findChild<PlayerInfoTextLabel*>(QLatin1String(name));
        // A label that isn't found gives a text no card would show, so the comparison fails
        // readably instead of following a null pointer.
        return label ? label->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(text("CenterHomeName"), QStringLiteral("Centre"));
    EXPECT_EQ(text("CenterHomeNum"), QStringLiteral("19"));
    EXPECT_EQ(text("CenterHomePos"), QStringLiteral("C"));
    EXPECT_EQ(text("ExtraAttackerHomeName"), QStringLiteral("-")) << "an empty slot 5";
    EXPECT_EQ(text("ExtraAttackerHomeNum"), QStringLiteral("-"));
    EXPECT_EQ(text("GoalieHomeName"), QStringLiteral("-"));
    EXPECT_EQ(text("GoalieAwayName"), QStringLiteral("Goal"));
    const auto* picture = box.findChild<QLabel*>(QStringLiteral("CenterHomePic"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull()) << "the default picture";
    // The default picture is for a player without one of his own; a slot without a player has
    // none.
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("ExtraAttackerHomePic"))->pixmap().isNull());

    // Compared pixel by pixel, so a refresh that stacked labels or moved anything would show.
    const QImage once = box.grab().toImage();
    box.updatePlayerLabel();
    EXPECT_EQ(box.grab().toImage(), once) << "a second refresh changes nothing";
    box.updateText(QStringLiteral("First line"));
    box.updateText(QStringLiteral("Second line"));
    EXPECT_EQ(box.TextArea()->toPlainText(), QStringLiteral("First line\nSecond line"));
}

// --- The statistics pop-up ---
TEST_F(LiveGameStats, TheStatisticsScreenStartsAtZeroAndCountsDressedSkatersOnly)
{
    CPlayer* home = Dressed("H", "Ome", m_pHome, CPlayer::PosCentre);
    // He belongs to neither club, and his 5 fights must not land in either column. A count that
    // took everyone outside the home club for a visitor would show them in column 0.
    CPlayer* elsewhere = Dressed("E", "Lse", nullptr, CPlayer::PosCentre);
    Dressed("G", "Oalie", m_pAway, CPlayer::PosGoalie);
    GameStatsScreen screen(nullptr);
    Table* table = screen.StatsTable();
    ASSERT_EQ(table->topLevelItemCount(), 11);
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ(Cell(table->topLevelItem(i), 0), QStringLiteral("0")) << i;
        EXPECT_EQ(Cell(table->topLevelItem(i), 2), QStringLiteral("0")) << i;
    }
    EXPECT_EQ(table->headerItem()->text(0), m_pAway->GetFullName(-1).toUpper());
    home->m_pGameSkaterEntry->m_iFightsWon = 1;
    elsewhere->m_pGameSkaterEntry->m_iFightsWon = 5;
    // The numbers were changed after the screen was built, so the table needs this call to read
    // them again, and it must still have 11 rows afterwards.
    screen.updateScreen();
    ASSERT_EQ(table->topLevelItemCount(), 11);
    EXPECT_EQ(table->topLevelItem(9)->text(1), QStringLiteral("FIGHTS WON"));
    EXPECT_EQ(Cell(table->topLevelItem(9), 2), QStringLiteral("1"));
    EXPECT_EQ(Cell(table->topLevelItem(9), 0), QStringLiteral("0"));
}

TEST_F(LiveGameStats, AnotherClubsGameLocksLineupAndTactics)
{
    // No active manager has been added to the world, so neither club is run by the user; only the
    // tab back to the game can be used.
    GameStatsScreen screen(nullptr);
    ASSERT_EQ(screen.Tabs().size(), 5);
    EXPECT_TRUE(screen.Tabs().at(0)->isEnabled());
    EXPECT_FALSE(screen.Tabs().at(1)->isEnabled());
    EXPECT_FALSE(screen.Tabs().at(2)->isEnabled());
    EXPECT_FALSE(screen.Tabs().at(3)->isEnabled()) << "the screen's own tab";
    EXPECT_EQ(screen.Tabs().at(3)->objectName(), QStringLiteral("style_active"));
    QSignalSpy back(&screen, &GameStatsScreen::openGameScreen);
    screen.Tabs().at(0)->click();
    EXPECT_EQ(back.count(), 1);
}

// --- Pictures of every box at two window sizes ---
struct WindowCase
{
    const char* name;
    int width;
    int height;
    QSize Size() const { return {width, height}; }
};

// The case prints as its name.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveGameStatsPictures : public LiveGameStats, public ::testing::WithParamInterface<WindowCase>
{
};

// Fills a game with a little of everything, draws each box at its own fixed size and the two
// screens at the window's size. The images are checked for size only; how they look is for a
// person to judge from the saved files.
TEST_P(LiveGameStatsPictures, EveryBoxDrawsItself)
{
    const QSize window = GetParam().Size();
    SetWindow(window.width(), window.height());
    CPlayer* centre = Dressed("Cal", "Centre", m_pHome, CPlayer::PosCentre);
    centre->m_pGameSkaterEntry->m_iHits = 3;
    centre->m_pGameSkaterEntry->m_iTimeEven = 412;
    CPlayer* goalie = Dressed("Gus", "Goal", m_pAway, CPlayer::PosGoalie);
    goalie->m_pGameGoalieEntry->m_iShotsAgainst = 9;
    State().goalies[CGameInPlay::AwayGoalie] = goalie;
    State().onIce.Write(CGameInPlay::Home)[1] = centre;
    CGameEvent& shot = Event(CGameEvent::ShotOnGoal, m_pHome, 1);
    shot.m_iPlayer1 = centre->m_iId;
    shot.m_iPlayer4 = goalie->m_iId;
    shot.m_iTime = 65;
    // In the skin the program wears; written to the folder RIMEHOLT_GRAB_DIR names, when it does.
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
    QFile qss(skin + QStringLiteral("/default.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    QString sheet = QString::fromLatin1(qss.readAll());
    // The sheet refers to pictures by the skin's folder, which is put in before any widget gets
    // it.
    CSettings::FillSkinPath(sheet, skin);
    // Drawing into an image works without showing the widget. A widget with a larger minimum size
    // would refuse the resize and fail the size check, which counts device pixels and so expects a
    // pixel ratio of 1.
    const auto drawn = [&](QWidget& w, QSize size)
    {
        w.setStyleSheet(sheet);
        w.resize(size);
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("RIMEHOLT_GRAB_DIR");
        // Without the variable nothing is written. Files are named after class and case, such as
        // HighlightsBox_At1024x768.png, so the two window sizes don't overwrite each other.
        if (!folder.isEmpty())
            image.save(
                QDir(folder).filePath(QStringLiteral("%1_%2.png")
                                          .arg(w.metaObject()->className(), QLatin1String(GetParam().name))));
    };
    HighlightsBox highlights(nullptr);
    // This box starts empty until it's told to look for events; the others are drawn as they were
    // built.
    highlights.addHighlights();
    drawn(highlights, {HighlightsBox::kWidth, HighlightsBox::kHeight});
    StatsBox stats(nullptr);
    drawn(stats, {StatsBox::kWidth, StatsBox::kHeight});
    PlayerStatsBox players(nullptr);
    drawn(players, {PlayerStatsBox::kWidth, PlayerStatsBox::kHeight});
    PlayerInfoBox card(nullptr);
    drawn(card, {PlayerInfoBox::kWidth, PlayerInfoBox::kHeight});
    GameTextBox text(nullptr);
    drawn(text, {GameTextBox::kWidth, GameTextBox::kHeight});
    GameStatsScreen screen(nullptr);
    drawn(screen, window);

    GameScreen live(nullptr);
    // A single step from the starting view leads to view 2.
    live.changeView();
    EXPECT_EQ(live.View(), 2);
    const QWidget* list = live.findChild<PlayerStatsBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHidden()) << "view 2 shows the player statistics";
    EXPECT_EQ(live.findChild<StatsBox*>() != nullptr, window.width() >= 1280) << "the third column fits";
    drawn(live, window);
}

// One size on each side of the 1280 pixels that the third column needs.
INSTANTIATE_TEST_SUITE_P(, LiveGameStatsPictures,
                         ::testing::Values(WindowCase{"At1024x768", 1024, 768},
                                           WindowCase{"At1280x1024", 1280, 1024}),
                         [](const ::testing::TestParamInfo<WindowCase>& info)
                         { return std::string(info.param.name); });
} // namespace

// The statistics page's tabs wear the colours of the game's club, as the
// game's other pages do, whichever club the window had in view.
TEST_F(LiveGameStats, TheTabsWearTheColoursOfTheGamesClub)
{
    LiveViewStyle::Settings().m_bTeamColors = true;
    // The visitors' club gets a manager, which makes it the club whose colours the tabs take. The
    // club in view is a third one that isn't in the game.
    m_World.AddActiveManager(m_pAway);
    CTeam* inView = m_World.AddTeam();
    // A colour of its own keeps the two clubs' styles apart, without which the second comparison
    // below would mean nothing.
    inView->m_cPrimary = QColor(0x44, 0x55, 0x66);
    ViewClub(inView->m_iId);
    {
        GameStatsScreen screen(nullptr);
        EXPECT_EQ(screen.Tabs().at(0)->styleSheet(), GameDayTabBar::MakeStyles(m_pAway).normal);
        EXPECT_NE(screen.Tabs().at(0)->styleSheet(), GameDayTabBar::MakeStyles(inView).normal);
    }
    // The setting is shared by the whole program, so it's switched off again. The checks above
    // don't leave the test when they fail, so this line is reached even then.
    LiveViewStyle::Settings().m_bTeamColors = false;
}
