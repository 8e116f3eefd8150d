#include <gtest/gtest.h>

#include "core/database/FreedMemory.h"
#include "core/database/SteadyHashing.h"

#include <QCoreApplication>
#include <memory>
#ifdef RIMEHOLT_WIDGET_TESTS
#include <QApplication>
#endif

// The core runs headless under QCoreApplication; widget tests need a QApplication
// (offscreen). The tests' threads share the allocator's pools as the game's do.
int main(int argc, char** argv)
{
    UseSteadyHashing();
    LimitMemoryPools();
    ::testing::InitGoogleTest(&argc, argv);
#ifdef RIMEHOLT_WIDGET_TESTS
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
