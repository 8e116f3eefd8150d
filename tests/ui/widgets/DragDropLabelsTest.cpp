/*
 * Sends hand-made mouse, enter and drop events to lineup slots, position markers and zones, and
 * checks the signals they emit and the players they hold. A drag travels as text: a slot sends
 * three fields parted by slashes, a marker a single number. The receiving label first asks whether
 * the drag carries the game's own mark and reads the text only at the drop. The runner set in
 * SetUp records the text in m_Dragged, so no test enters the platform's drag loop. The history
 * buttons depend on the shared Nav() state, which the fixture saves and puts back.
 */
#include "core/database/GlobalState.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"
#include "ui/widgets/DragText.h"
#include "ui/widgets/LineupLabel.h"
#include "ui/widgets/PositionLabel.h"
#include "ui/widgets/ZoneLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <memory>

namespace
{
// Drops arrive as events sent straight to the label; drags are caught by a
// runner in place of the platform's drag loop.
class DragDropLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests count on ids 0 to 29: players 17 and 23 exist, 300 does not.
        for (int i = 0; i < 30; ++i)
            m_World.AddPlayer();
        DragText::SetDragRunner([this](QDrag* drag) { m_Dragged << drag->mimeData()->text(); });
        m_iSavedCurrent = Nav().m_iCurrent;
        m_iSavedCount = Nav().m_iCount;
    }
    void TearDown() override
    {
        // The recording runner holds a pointer to this fixture. Left in place, it would write to
        // m_Dragged after the fixture is gone.
        DragText::SetDragRunner({});
        // Nav() outlives the test, and the history test changes both numbers, so later tests would
        // start from them.
        Nav().m_iCurrent = m_iSavedCurrent;
        Nav().m_iCount = m_iSavedCount;
    }

    // Sends a drop of the text; own marks it as this program's drag.
    static bool Drop(QWidget* target, const QString& text, bool own = true)
    {
        // The event only borrows the mime data, so it has to stay alive here until sendEvent
        // returns.
        std::unique_ptr<QMimeData> data(own ? DragText::MakeMimeData(text) : new QMimeData());
        if (!own)
            data->setText(text);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    static bool Enter(QWidget* target, const QString& text, bool own)
    {
        std::unique_ptr<QMimeData> data(own ? DragText::MakeMimeData(text) : new QMimeData());
        if (!own)
            data->setText(text);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Ignored beforehand, the event comes back accepted only if something accepts it on the
        // way.
        event.ignore();
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    // Here button is the one that caused the event and held is the set still down. A move is
    // caused by no button, so the drag cases vary held alone.
    static void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    static void Release(QWidget* target, Qt::MouseButton button)
    {
        Mouse(target, QEvent::MouseButtonRelease, QPoint(5, 5), button, Qt::NoButton);
    }

    TestWorld m_World;
    QStringList m_Dragged;
    int m_iSavedCurrent = 0;
    int m_iSavedCount = 0;
};

TEST_F(DragDropLabels, ADragStartsOnceThePointerHasGoneTheStartDistance)
{
    const int distance = QApplication::startDragDistance();
    // With a start distance of 1 the one-pixel twitch would already count as a drag and its case
    // would be wrong.
    ASSERT_GT(distance, 1);
    struct Case
    {
        const char* name;
        int moveBy;
        Qt::MouseButtons held;
        bool enabled;
        bool drags;
    } const cases[] = {
        {"a one-pixel twitch", 1, Qt::LeftButton, true, false},
        {"just short of the distance", distance - 1, Qt::LeftButton, true, false},
        {"the distance", distance, Qt::LeftButton, true, true},
        {"further", distance + 20, Qt::LeftButton, true, true},
        {"both buttons held", distance + 20, Qt::LeftButton | Qt::RightButton, true, false},
        {"dragging switched off", distance + 20, Qt::LeftButton, false, false},
    };
    for (const Case& c : cases)
    {
        m_Dragged.clear();
        LineupLabel slot;
        slot.m_iPlayerId = 17;
        slot.m_usLabel = 4;
        slot.m_bDragEnabled = c.enabled;
        Mouse(&slot, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        // The distance counts from the point of the press. With a start distance of 10, a move
        // from x 10 to 19 does nothing and one to 20 starts the drag, provided the left button is
        // the only one held.
        Mouse(&slot, QEvent::MouseMove, QPoint(10 + c.moveBy, 10), Qt::NoButton, c.held);
        // The fields are 0, then the player's id 17, then the slot's own label 4.
        EXPECT_EQ(m_Dragged, c.drags ? QStringList{QStringLiteral("0/17/4")} : QStringList())
            << "slot: " << c.name;
        if (c.drags)
        {
            ASSERT_NE(slot.m_pMimeData, nullptr);
            EXPECT_TRUE(DragText::IsOwnDrag(slot.m_pMimeData)) << "a slot's drag is marked as the game's own";
        }

        m_Dragged.clear();
        PositionLabel marker;
        marker.m_usLabel = 3;
        marker.m_bDragEnabled = c.enabled;
        Mouse(&marker, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        // The marker is moved downwards where the slot was moved sideways, so the two checks cover
        // both axes.
        Mouse(&marker, QEvent::MouseMove, QPoint(10, 10 + c.moveBy), Qt::NoButton, c.held);
        EXPECT_EQ(m_Dragged, c.drags ? QStringList{QStringLiteral("3")} : QStringList())
            << "marker: " << c.name;
    }
}

TEST_F(DragDropLabels, ASlotTakesAPlayerOfTheGamesOwnDrags)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool own;
        bool taken;
        bool change;
        int player;
        // Compared only in the case with a change, where it is the third field of the text: 6 in
        // 1/23/6.
        int slotOld;
    } const cases[] = {
        {"a slot's drag", "0/17/4", true, true, false, 17, 0},
        {"a list row's drag", "0/23", true, true, false, 23, 0},
        {"a moved player with a non-zero first field", "1/23/6", true, true, true, 23, 6},
        {"the same text from another program", "0/17/4", false, false, false, 8, 0},
        {"a player the world does not have", "0/300/4", true, false, false, 8, 0},
        {"a negative player", "0/-1/4", true, false, false, 8, 0},
        {"words", "centre", true, false, false, 8, 0},
        {"a slot code beyond 16 bits", "1/23/70000", true, false, false, 8, 0},
        {"too many fields", "0/1/2/3", true, false, false, 8, 0},
    };
    for (const Case& c : cases)
    {
        LineupLabel slot;
        slot.m_usLabel = 9;
        // A refused drop has to leave player 8 in the slot, which is why the refused cases expect
        // 8.
        slot.m_iPlayerId = 8;
        QSignalSpy dropped(&slot, &LineupLabel::playerDroped);
        QSignalSpy changed(&slot, &LineupLabel::playerDropedChange);
        // Entering depends on the mark alone, not on the text: "centre" in the game's own drag is
        // let in here and refused at the drop.
        EXPECT_EQ(Enter(&slot, QLatin1String(c.text), c.own), c.own) << c.name;
        Drop(&slot, QLatin1String(c.text), c.own);
        EXPECT_EQ(slot.m_iPlayerId, c.player) << c.name;
        // The first field chooses the signal: 0 leads to playerDroped and 1 to playerDropedChange.
        // A taken drop emits one of the two, a refused one neither.
        EXPECT_EQ(dropped.count(), c.taken && !c.change ? 1 : 0) << c.name;
        EXPECT_EQ(changed.count(), c.change ? 1 : 0) << c.name;
        if (!dropped.isEmpty())
        {
            EXPECT_EQ(dropped.at(0).at(0).value<USHORT>(), 9) << c.name;
        }
        if (!changed.isEmpty())
        {
            // With 1/23/6 dropped on slot 9, the signal carries 9 and 6. The slot now holds 23 and
            // keeps 8, the player it held before, and 6, the label that came with the text.
            EXPECT_EQ(changed.at(0).at(0).value<USHORT>(), 9) << c.name;
            EXPECT_EQ(changed.at(0).at(1).value<USHORT>(), c.slotOld) << c.name;
            EXPECT_EQ(slot.m_iPlayerIdOld, 8) << c.name;
            EXPECT_EQ(slot.m_usLabelOld, c.slotOld) << c.name;
        }
    }
}

TEST_F(DragDropLabels, AZoneTakesAMarkersPosition)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool own;
        int emitted; // -1: nothing
    } const cases[] = {
        {"a marker", "3", true, 3},
        {"a list row's drag", "0/17", true, -1},
        {"a word", "abc", true, -1},
        {"another program's text", "3", false, -1},
        {"a number beyond 16 bits", "70000", true, -1},
        {"a negative number", "-2", true, -1},
    };
    for (const Case& c : cases)
    {
        ZoneLabel zone;
        zone.m_usLabel = 12;
        QSignalSpy dropped(&zone, &ZoneLabel::posDroped);
        EXPECT_EQ(Enter(&zone, QLatin1String(c.text), c.own), c.own) << c.name;
        // The whole text has to be one number that fits 16 bits without a sign: 0/17 and abc are
        // not numbers, 70000 is above 65535 and -2 is below 0.
        Drop(&zone, QLatin1String(c.text), c.own);
        ASSERT_EQ(dropped.count(), c.emitted < 0 ? 0 : 1) << c.name;
        if (c.emitted >= 0)
        {
            // Marker 3 dropped on zone 12 emits 3 and 12: the position first, then the zone's own
            // label.
            EXPECT_EQ(dropped.at(0).at(0).value<USHORT>(), c.emitted) << c.name;
            EXPECT_EQ(dropped.at(0).at(1).value<USHORT>(), 12) << c.name;
        }
    }
    // Nothing is dropped on a marker.
    PositionLabel marker;
    EXPECT_FALSE(marker.acceptDrops());
}

TEST_F(DragDropLabels, ClicksOnASlot)
{
    LineupLabel slot;
    slot.m_usLabel = 5;
    QSignalSpy clicked(&slot, &LineupLabel::labelClicked);
    QSignalSpy cleared(&slot, &LineupLabel::clearLabel);
    // The signals come on release, so no press is sent. Left emits labelClicked and right emits
    // clearLabel, both with the slot's label.
    Release(&slot, Qt::LeftButton);
    Release(&slot, Qt::RightButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<USHORT>(), 5);
    ASSERT_EQ(cleared.count(), 1);
    EXPECT_EQ(cleared.at(0).at(0).value<USHORT>(), 5);
    slot.m_bClearEnabled = false;
    Release(&slot, Qt::RightButton);
    EXPECT_EQ(cleared.count(), 1) << "a slot that may not be cleared";

    ZoneLabel zone;
    zone.m_usLabel = 2;
    QSignalSpy zoneClicked(&zone, &ZoneLabel::labelClicked);
    Release(&zone, Qt::LeftButton);
    Release(&zone, Qt::RightButton);
    Release(&zone, Qt::MiddleButton);
    // A zone treats left and right alike and ignores the middle button, so three releases give two
    // signals.
    EXPECT_EQ(zoneClicked.count(), 2);
}

TEST_F(DragDropLabels, TheExtraButtonsStepThroughTheHistory)
{
    // Entries 0 to 3 stored.
    Nav().m_iCount = 4;
    struct Case
    {
        // Back needs an entry before the current one, so current must be above 0. Next needs one
        // after it, so current + 1 must be below the count of 4: at 2 the result is 3 and next is
        // allowed, at 3 it is not. The value 4 stands one past the last entry, where only back is
        // left.
        int current;
        bool back, next;
    } const cases[] = {
        {0, false, true}, {1, true, true}, {2, true, true}, {3, true, false}, {4, true, false}};
    for (const Case& c : cases)
    {
        // Set before the releases, because whether a button emits its signal depends on this
        // shared position.
        Nav().m_iCurrent = c.current;
        LineupLabel slot;
        QSignalSpy back(&slot, &LineupLabel::BackSlotClicked);
        QSignalSpy next(&slot, &LineupLabel::NextSlotClicked);
        Release(&slot, Qt::BackButton);
        Release(&slot, Qt::ForwardButton);
        EXPECT_EQ(back.count(), c.back ? 1 : 0) << "at " << c.current;
        EXPECT_EQ(next.count(), c.next ? 1 : 0) << "at " << c.current;
    }
}

TEST_F(DragDropLabels, AMarkerAsksForThePlayersPopUp)
{
    PositionLabel marker;
    QSignalSpy open(&marker, &PositionLabel::OpenPlayerPopup);
    QSignalSpy close(&marker, &PositionLabel::ClosePlayerPopup);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&marker, &enter);
    // The first enter came before any player was set and still emits, with -1. The second carries
    // the id set here, so the receiver of the signal has to cope with both.
    marker.m_iPlayerId = 21;
    QCoreApplication::sendEvent(&marker, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&marker, &leave);
    ASSERT_EQ(open.count(), 2);
    EXPECT_EQ(open.at(0).at(0).toInt(), -1);
    EXPECT_EQ(open.at(1).at(0).toInt(), 21);
    EXPECT_FALSE(open.at(1).at(1).toBool());
    EXPECT_EQ(close.count(), 1);
}
} // namespace
