#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Every suite is named after the file that holds it (CPlayerFileTest.cpp: the
// suite CPlayerFile), so "ctest -R CPlayerFile" runs that file. A file with
// more than one fixture names its further suites by the file and a topic
// (CPlayerConditionHeal). Each test executable checks its own suites, under its
// area's name.
#define RIMEHOLT_SUITE_NAMES_TEST(area) TEST(SuiteNames, area)

RIMEHOLT_SUITE_NAMES_TEST(RIMEHOLT_TEST_AREA)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s)
    {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        // A parameterised suite is listed as "Instantiation/Suite".
        std::string_view name = suite.name();
        if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
            name.remove_prefix(slash + 1);
        const std::string_view file = suite.GetTestInfo(0)->file();
        std::string_view base = file.substr(file.rfind('/') + 1);
        constexpr std::string_view kEnding = "Test.cpp";
        if (base.size() <= kEnding.size() || base.substr(base.size() - kEnding.size()) != kEnding)
            continue;
        base.remove_suffix(kEnding.size());
        const bool named = name.substr(0, base.size()) == base &&
                           (name.size() == base.size() || name.substr(base.size()) != "Test");
        EXPECT_TRUE(named) << "the suite " << suite.name() << " of " << file
                           << " is not named after its file";
    }
}
