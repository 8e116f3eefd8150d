/*
 * Exercises the lineup screen of a game in play by sending mouse, drag and drop events to its
 * slots and reading the result from both the labels and the game's own line lists. The fixture
 * starts a full game with an active manager at the home club; a test changes the game or the
 * manager, opens the screen and then acts on it. The side shown follows the manager's club, not
 * the club in view. Helpers return references into the running game, so tests can change its state
 * directly as well as check it. Further fixtures run complete drags and try to leave through the
 * tabs.
 */
#include "ui/game/lineup/GameLineupScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/sim/GameInPlayFixture.h"
#include "support/NavigationSupport.h"
#include "ui/game/ClubScreenTestSupport.h"
#include "ui/game/LineupScreen.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/DragText.h"
#include "ui/widgets/LineupLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace
{
using U = CTeam::LineUnit;
using G = CGameInPlay;

// The home club's manager opens the lineup of his club's game in play.
class GameLineupScreenView : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        ClubScreenTest::SetScreenArea();
        m_iOldManager = ActingManagerId();
        StartFullGame();
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            ClubScreenTest::Listable(p);
        // With no ice time asked for, an open spot has no line that needs it. The leaving tests
        // give a line minutes where they want the spot to matter.
        Play().icetimeTargets[G::Home] = {};
        Play().icetimeTargets[G::Away] = {};
        // Any clock value that is not past the end would do; -1 stands for a finished game in the
        // leaving tests.
        Play().gameClock = 900;
        // The manager joins after the game has started because the home club does not exist before
        // that.
        m_pManager = m_World.AddActiveManager(m_pHome);
    }
    void TearDown() override
    {
        // The screen is destroyed while the game it shows is still there, and before the history
        // is cleared, so nothing it leaves behind reaches the next test.
        m_pScreen.reset();
        Nav().m_vEntries.clear();
        SetActingManager(m_iOldManager);
        GameInPlayFixture::TearDown();
    }

    GameLineupScreen* Open()
    {
        // Closes the old screen before building the next, so two never exist at once. No club is
        // passed in: the screen finds its side through the acting manager.
        m_pScreen.reset();
        m_pScreen = std::make_unique<GameLineupScreen>(nullptr);
        return m_pScreen.get();
    }
    // Reads the open screen, so Open has to come first; at() stops on a slot number out of range.
    LineupLabel* Slot(U unit, int slot) const { return m_pScreen->Slots(unit).at(slot); }
    // A reference into the game's own list: writing through it changes the lineup without the
    // screen knowing, and a test that needs the old state has to copy it.
    QVector<CPlayer*>& Unit(int side, int list) { return Play().lines[side][list]; }
    // The goalies of both sides share one array, so the side picks the index. The reference is to
    // the stored pointer, which lets a test empty the net.
    CPlayer*& Net(int side) { return Play().goalies[side == G::Home ? G::HomeGoalie : G::AwayGoalie]; }
    CPlayer*& Second(int side) { return Play().goalies[side == G::Home ? G::HomeBackup : G::AwayBackup]; }

    // The drag enters the slot, then drops: the toolkit hands a drop only to
    // the widget that accepted the drag's entry.
    static void Drop(LineupLabel* label, const QMimeData* data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(label, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &drop);
    }
    static void DropPlayer(LineupLabel* label, int id)
    {
        // The text carries the player's id after the slash, and MakeMimeData adds the mark that
        // tells the program's own drags from foreign ones. The data is owned here and only lent to
        // the events.
        std::unique_ptr<QMimeData> data(DragText::MakeMimeData(QStringLiteral("0/%1").arg(id)));
        Drop(label, data.get());
    }
    static void Release(LineupLabel* label, Qt::MouseButton button)
    {
        // The released button is named as the cause but is no longer among the buttons held down,
        // which is how Qt reports a release.
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    }

    uint16_t m_iOldManager = kNoManager;
    CPersonnel* m_pManager = nullptr;
    std::unique_ptr<GameLineupScreen> m_pScreen;
};

TEST_F(GameLineupScreenView, ShowsTheManagersSideWhateverClubIsSelected)
{
    // Puts the opponent in view to show that the selected club has no say in the side shown.
    ViewClub(m_pAway->m_iId);
    GameLineupScreen* screen = Open();
    EXPECT_TRUE(screen->IsHomeSide());
    EXPECT_EQ(screen->ShownTeamId(), m_pHome->m_iId);
    EXPECT_TRUE(screen->IsEditable());
    EXPECT_EQ(Slot(U::LinesForwards, 0)->text(), Unit(G::Home, G::LineForwards)[0]->GetShortName());
    // The dressed list holds the home club's 20 dressed players only.
    EXPECT_EQ(screen->DressedList()->topLevelItemCount(), 20);
    // A refresh must not fall back to the club in view either.
    screen->updateScreen();
    EXPECT_TRUE(screen->IsHomeSide());
}

TEST_F(GameLineupScreenView, ClubNotInTheGameIsShownReadOnly)
{
    CTeam* other = m_World.AddTeam(m_pLeague);
    // The manager now works for a third club that takes no part in this game.
    m_pManager->SetTeamId(other->m_iId);
    GameLineupScreen* screen = Open();
    EXPECT_FALSE(screen->IsEditable());
    EXPECT_FALSE(Slot(U::LinesForwards, 0)->acceptDrops());
    const QVector<CPlayer*> before = Unit(G::Home, G::LineForwards);
    // The slot refuses drops, but a mouse release still reaches it, so the click handler has to
    // respect the read-only state too.
    Release(Slot(U::LinesForwards, 0), Qt::RightButton);
    EXPECT_EQ(Unit(G::Home, G::LineForwards), before);
}

TEST_F(GameLineupScreenView, DropUpdatesTextsAndTags)
{
    GameLineupScreen* screen = Open();
    CPlayer* a = Unit(G::Home, G::LineForwards)[0];
    CPlayer* b = Unit(G::Home, G::LineForwards)[1];
    // The player already stands in slot 0 of the same unit, so the drop is a swap: he takes slot 1
    // and its former holder goes to slot 0.
    DropPlayer(Slot(U::LinesForwards, 1), a->GetId());
    EXPECT_EQ(Unit(G::Home, G::LineForwards)[1], a);
    EXPECT_EQ(Slot(U::LinesForwards, 1)->text(), a->GetShortName());
    EXPECT_EQ(Slot(U::LinesForwards, 0)->text(), b->GetShortName());
    EXPECT_EQ(Slot(U::LinesForwards, 0)->m_iPlayerId, b->GetId());
    // The tag belongs to the place, not to the man, and so does not move with the swap.
    EXPECT_EQ(Slot(U::LinesForwards, 1)->m_usLabel, 1);
    // A player dropped into the power play stays in his line too.
    DropPlayer(Slot(U::LinesPowerPlay54, 6), a->GetId());
    EXPECT_EQ(Slot(U::LinesPowerPlay54, 6)->text(), a->GetShortName());
    EXPECT_EQ(Unit(G::Home, G::LineForwards)[1], a);
    (void)screen;
}

// A slot dragged onto another slot: the label's own drag, run into the target.
class GameLineupScreenDrag : public GameLineupScreenView
{
protected:
    void TearDown() override
    {
        // The runner is shared by all drags and holds a pointer to a slot, so it is removed before
        // the screen with that slot is destroyed.
        DragText::SetDragRunner({});
        GameLineupScreenView::TearDown();
    }
    void DragSlot(LineupLabel* from, LineupLabel* to)
    {
        // Replaces the toolkit's drag loop, which would wait for a real mouse: the data that the
        // source label packed goes straight to the target.
        DragText::SetDragRunner([to](QDrag* drag) { Drop(to, drag->mimeData()); });
        const QPoint at(5, 5);
        // Qt treats a shorter move as a click, so the pointer travels two pixels beyond the drag
        // threshold.
        const QPoint away = at + QPoint(QApplication::startDragDistance() + 2, 0);
        QMouseEvent press(QEvent::MouseButtonPress, at, from->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
        QMouseEvent move(QEvent::MouseMove, away, from->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(from, &move);
    }
};

TEST_F(GameLineupScreenDrag, ASlotDraggedOntoAnotherLineSwapsTheTwoMen)
{
    struct Case
    {
        const char* name;
        U unit;
        int list;
        int from;
        int to;
    };
    const Case cases[] = {
        {"line 2 left wing onto line 1 left wing", U::LinesForwards, G::LineForwards, 3, 0},
        {"line 4 centre onto line 2 right wing", U::LinesForwards, G::LineForwards, 10, 5},
        {"third pair onto the first", U::LinesDefence, G::LineDefence, 4, 1},
        {"within one line", U::LinesForwards, G::LineForwards, 0, 2},
    };
    GameLineupScreen* screen = Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QVector<CPlayer*>& unit = Unit(G::Home, c.list);
        // The cases run one after another on the same lineup, so the two men are read afresh from
        // where earlier swaps left them.
        CPlayer* moved = unit[c.from];
        CPlayer* landedOn = unit[c.to];
        DragSlot(Slot(c.unit, c.from), Slot(c.unit, c.to));
        EXPECT_EQ(unit[c.to], moved);
        EXPECT_EQ(unit[c.from], landedOn);
        // A swap must not leave the man in both places.
        EXPECT_EQ(unit.count(moved), 1);
        EXPECT_EQ(Slot(c.unit, c.from)->text(), landedOn->GetShortName());
        EXPECT_EQ(Slot(c.unit, c.to)->text(), moved->GetShortName());
    }
    (void)screen;
}

TEST_F(GameLineupScreenView, FitnessReadsOnOneScaleForSkatersAndGoalies)
{
    GameLineupScreen* screen = Open();
    PlayerTable* list = screen->DressedList();
    int fit = -1;
    // The column is found by its heading, since its position depends on the table type in use.
    for (int c = 0; c < list->columnCount(); ++c)
        if (list->headerItem()->text(c) == QStringLiteral("FIT"))
            fit = c;
    ASSERT_GE(fit, 0);
    CPlayer* wing = Unit(G::Home, G::LineForwards)[0];
    CPlayer* goalie = Net(G::Home);
    // Half of a full day's budget played off; the goalie's fitness as the club knows it.
    wing->m_Game.m_iGameTimeBudget = static_cast<uint16_t>(wing->m_Game.m_iGameTimeFull / 2);
    goalie->m_iFitness = 97;
    screen->updateScreen();
    for (int r = 0; r < list->topLevelItemCount(); ++r)
    {
        QTreeWidgetItem* row = list->topLevelItem(r);
        const int value = row->data(fit, Qt::DisplayRole).toInt();
        SCOPED_TRACE(row->text(0).toStdString());
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
        if (RowId(row) == wing->GetId())
        {
            EXPECT_EQ(value, 50);
        }
        if (RowId(row) == goalie->GetId())
        {
            EXPECT_EQ(value, 97);
        }
    }
}

TEST_F(GameLineupScreenView, SkaterOnTheGoalieSlotIsRefused)
{
    GameLineupScreen* screen = Open();
    QSignalSpy message(screen, &GameLineupScreen::openMessageDialog);
    CPlayer* goalie = Net(G::Home);
    // The drop is well formed and the player is on the right side; his position alone is the
    // reason for the refusal.
    DropPlayer(Slot(U::LinesGoalies, 0), Unit(G::Home, G::LineForwards)[0]->GetId());
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.at(0).at(1).toString(), QStringLiteral("Not possible to assign a skater."));
    EXPECT_EQ(Net(G::Home), goalie);
    EXPECT_EQ(Slot(U::LinesGoalies, 0)->text(), goalie->GetShortName());
}

TEST_F(GameLineupScreenView, ForeignAndEmptySlotDropsAreRefused)
{
    Open();
    const QVector<CPlayer*> before = Unit(G::Home, G::LineForwards);
    // Text from another program: no mark of this one.
    QMimeData foreign;
    // The id is that of a player who could be dropped here, so the missing mark is the one thing
    // that can stop it.
    foreign.setText(QStringLiteral("0/%1").arg(before[3]->GetId()));
    Drop(Slot(U::LinesForwards, 0), &foreign);
    // A drag from a slot that never held a player carries no one.
    DropPlayer(Slot(U::LinesForwards, 0), -1);
    // A player of the other club is no player of this side.
    DropPlayer(Slot(U::LinesForwards, 0), Unit(G::Away, G::LineForwards)[0]->GetId());
    // Checked once after all three drops: the whole unit must be as it was, not just the slot
    // aimed at.
    EXPECT_EQ(Unit(G::Home, G::LineForwards), before);
    EXPECT_EQ(Slot(U::LinesForwards, 0)->text(), before[0]->GetShortName());
}

TEST_F(GameLineupScreenView, RightClickEmptiesASlotAndShowsItsTag)
{
    Open();
    CPlayer* d = Unit(G::Home, G::LineDefence)[3];
    Release(Slot(U::LinesDefence, 3), Qt::RightButton);
    EXPECT_EQ(Unit(G::Home, G::LineDefence)[3], nullptr);
    // An empty slot shows its position instead of a name: index 3 is the second man of the second
    // pair, hence the right defender's tag.
    EXPECT_EQ(Slot(U::LinesDefence, 3)->text(), QStringLiteral("RD"));
    // The emptied slot still knows who stood there: a click highlights him.
    EXPECT_EQ(Slot(U::LinesDefence, 3)->m_iPlayerId, d->GetId());
    Release(Slot(U::LinesGoalies, 1), Qt::RightButton);
    EXPECT_EQ(Second(G::Home), nullptr);
    EXPECT_EQ(Slot(U::LinesGoalies, 1)->text(), QStringLiteral("G2"));
}

TEST_F(GameLineupScreenView, ClickHighlightsThePlayerInEveryUnit)
{
    GameLineupScreen* screen = Open();
    EXPECT_EQ(Slot(U::LinesForwards, 0)->styleSheet(), LineupScreen::kSlotStyle);
    CPlayer* a = Unit(G::Home, G::LineForwards)[0];
    // Written directly into the game so that the same man stands in two units; ShowPlayer follows
    // because the screen was not told of the change.
    Unit(G::Home, G::LinePowerPlay54)[0] = a;
    screen->ShowPlayer();
    Release(Slot(U::LinesForwards, 0), Qt::LeftButton);
    EXPECT_EQ(screen->HighlightedPlayer(), a->GetId());
    EXPECT_EQ(Slot(U::LinesForwards, 0)->styleSheet(), LineupScreen::kHighlightedSlotStyle);
    EXPECT_EQ(Slot(U::LinesPowerPlay54, 0)->styleSheet(), LineupScreen::kHighlightedSlotStyle);
    EXPECT_EQ(Slot(U::LinesForwards, 1)->styleSheet(), LineupScreen::kSlotStyle);
    EXPECT_EQ(Slot(U::LinesShootout, 0)->styleSheet(), LineupScreen::kSlotStyle);
}

TEST_F(GameLineupScreenView, AwaySidePulledGoalieShowsAnEmptyNet)
{
    m_pManager->SetTeamId(m_pAway->m_iId);
    // The goalie stays in the game's array, so the empty text and the id of -1 come from the
    // pulled flag. The backup's slot is not affected.
    Play().goaliePulled[G::Away] = true;
    GameLineupScreen* screen = Open();
    EXPECT_FALSE(screen->IsHomeSide());
    EXPECT_EQ(Slot(U::LinesGoalies, 0)->text(), QString());
    EXPECT_EQ(Slot(U::LinesGoalies, 0)->m_iPlayerId, -1);
    EXPECT_EQ(Slot(U::LinesGoalies, 1)->text(), Second(G::Away)->GetShortName());
}

TEST_F(GameLineupScreenView, NarrowTableTypesBelow1280)
{
    // One below the limit, set before opening: the narrow types apply from the first display on,
    // here 39 where the wide table uses 38.
    g_usWindowWidth = 1279;
    GameLineupScreen* screen = Open();
    EXPECT_EQ(screen->DressedList()->m_iViewType, 39);
    screen->TableContentSlot(1);
    EXPECT_EQ(screen->TableContent(), 32);
    EXPECT_EQ(screen->DressedList()->m_iViewType, 33);
    // The screen stays open, so the next choices show that the width is read again at each change
    // of content.
    g_usWindowWidth = 1280;
    screen->TableContentSlot(3);
    EXPECT_EQ(screen->DressedList()->m_iViewType, 36);
    screen->TableContentSlot(0);
    EXPECT_EQ(screen->DressedList()->m_iViewType, 38);
}

// --- Leaving ---

class GameLineupScreenLeave : public GameLineupScreenView
{
protected:
    // Presses GAME, TACTICS and STATS; true when all three left the screen.
    bool LeavesByEveryTab()
    {
        // Keeps a screen that is already open, so slots emptied before the call stay as they are;
        // otherwise it opens one.
        GameLineupScreen* screen = m_pScreen ? m_pScreen.get() : Open();
        QSignalSpy game(screen, &GameLineupScreen::openGameScreen);
        QSignalSpy tactics(screen, &GameLineupScreen::openGameTacticScreen);
        QSignalSpy stats(screen, &GameLineupScreen::openGameStatsScreen);
        QSignalSpy message(screen, &GameLineupScreen::openMessageDialog);
        screen->Tabs().at(0)->click();
        screen->Tabs().at(2)->click();
        screen->Tabs().at(3)->click();
        const bool left = game.size() == 1 && tactics.size() == 1 && stats.size() == 1;
        // A mixed outcome fails here: if even one tab is held back, all three must have been, with
        // a message each.
        EXPECT_EQ(message.size(), left ? 0 : 3);
        if (!left && !message.isEmpty())
        {
            EXPECT_EQ(message.at(0).at(0).toString(), QStringLiteral("Invalid Lineup!"));
        }
        return left;
    }
};

TEST_F(GameLineupScreenLeave, BlockedWhileASpotIsOpen)
{
    // Minutes for the first line make its spots count; slot 2, emptied below, is that line's third
    // forward.
    Play().icetimeTargets[G::Home][0] = 20;
    Open();
    Release(Slot(U::LinesForwards, 2), Qt::RightButton);
    EXPECT_FALSE(LeavesByEveryTab());
}

TEST_F(GameLineupScreenLeave, FreeAfterTheHornAndThroughBoxScore)
{
    Play().icetimeTargets[G::Home][0] = 20;
    GameLineupScreen* screen = Open();
    Release(Slot(U::LinesForwards, 2), Qt::RightButton);
    QSignalSpy report(screen, &GameLineupScreen::openGameReportScreen);
    // The box score tab leaves at once, although the open spot would block the three tabs that the
    // helper presses.
    screen->Tabs().at(4)->click();
    EXPECT_EQ(report.size(), 1);
    // The game is over, so the same open spot no longer holds the manager back.
    Play().gameClock = -1;
    EXPECT_TRUE(LeavesByEveryTab());
}

TEST_F(GameLineupScreenLeave, PulledGoalieAndSingleGoalieDoNotBlock)
{
    Play().goaliePulled[G::Home] = true;
    Open();
    Release(Slot(U::LinesGoalies, 0), Qt::RightButton);
    CPlayer* second = Second(G::Home);
    // The backup leaves the dressed list as well as his slot, so the side truly has one goalie.
    // His pointer was saved first because Second refers to the slot itself.
    m_Game.m_lDressedPlayers.removeAll(second);
    Second(G::Home) = nullptr;
    EXPECT_TRUE(LeavesByEveryTab());
}

TEST_F(GameLineupScreenLeave, OtherSideNeverBlocks)
{
    // The opponent has no goalie, no forwards and minutes for its first line, which would be an
    // open lineup on the manager's own side.
    Net(G::Away) = nullptr;
    Unit(G::Away, G::LineForwards).fill(nullptr);
    Play().icetimeTargets[G::Away][0] = 20;
    EXPECT_TRUE(LeavesByEveryTab());
}

TEST_F(GameLineupScreenView, GrabAtBothSizes)
{
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)})
    {
        // The globals are set before Open because the screen takes its size from them when it is
        // built.
        g_usWindowWidth = static_cast<uint16_t>(size.width());
        g_iScreenWidth = size.width();
        g_iScreenHeight = size.height();
        GameLineupScreen* screen = Open();
        EXPECT_EQ(screen->size(), size);
        // Drawing into a picture runs the paint code of the whole screen without a window being
        // shown.
        EXPECT_FALSE(screen->grab().isNull());
        // Every panel fits the screen.
        for (const BackgroundLabel* panel : screen->Panels())
            EXPECT_TRUE(screen->rect().contains(panel->geometry())) << panel->geometry().x();
    }
}
} // namespace
