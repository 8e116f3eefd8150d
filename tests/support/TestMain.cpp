#include <gtest/gtest.h>

#include "core/database/CRandom.h"
#include "core/database/FreedMemory.h"
#include "core/database/SteadyHashing.h"

#include <QCoreApplication>
#include <memory>
#ifdef RIMEHOLT_WIDGET_TESTS
#include <QApplication>
#endif

namespace
{
// The game seeds its dice from the clock when it starts. Every test starts
// from the same dice instead, so that no result depends on the hour or on the
// tests run before it in the same process; a test that wants other dice seeds
// them itself.
class SeedTheDiceAtEachTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { g_Random.InitGenrand(kTestSeed); }

    static constexpr uint32_t kTestSeed = 20140305u;
};
} // namespace

// The core runs headless under QCoreApplication; widget tests need a QApplication
// (offscreen). The tests' threads share the allocator's pools as the game's do.
int main(int argc, char** argv)
{
    UseSteadyHashing();
    LimitMemoryPools();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedTheDiceAtEachTest);
#ifdef RIMEHOLT_WIDGET_TESTS
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
