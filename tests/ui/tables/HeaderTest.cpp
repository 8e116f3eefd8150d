/*
 * Drives a three-column header with made-up mouse events and counts the signals it sends. The
 * moves go to the header's viewport and the leave event to the header itself. Both spies are
 * attached before the first event, since a spy records only what is sent after it exists.
 */
#include "ui/tables/Header.h"
#include "support/SuiteNames.h"
#include "ui/tables/Table.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>

namespace
{
TEST(Header, ReportsTheSectionUnderTheMouseAndItsLeaving)
{
    Table table(nullptr);
    auto* header = new Header(Qt::Horizontal, &table);
    table.setHeader(header);
    table.setColumnCount(3);
    table.SetColumns({40, 40, 40}, {"A", "B", "C"});
    table.resize(300, 200);
    table.show();
    QSignalSpy entered(header, &Header::changeEnter);
    QSignalSpy left(header, &Header::changeLeave);

    // The header reads the position from the pointer's global place.
    auto move = [&](int x)
    {
        const QPoint local(x, 5);
        QMouseEvent event(QEvent::MouseMove, local, header->viewport()->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header->viewport(), &event);
    };
    move(50);
    // The sections end at 40, 80 and 120, so 50 lies in section 1 and 200 beyond all three.
    move(200);
    ASSERT_EQ(entered.count(), 2);
    EXPECT_EQ(entered[0][0].toInt(), 1);
    EXPECT_EQ(entered[1][0].toInt(), -1) << "past the last section";

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(header, &leave);
    EXPECT_EQ(left.count(), 1);
}
} // namespace
