#include <gtest/gtest.h>

#include <string_view>

// A parameterised case whose type has no PrintTo shows in a failure as "28-byte
// object <32-00 ...>", which says nothing about the case that failed. Every
// parameter type gives a readable text instead: a PrintTo beside its struct.
// Each test executable runs this check over its own suites, under its area's
// name (ParameterNames.core, ParameterNames.ui), so no two tests share a name.
#define RIMEHOLT_PARAMETER_NAMES_TEST(area) TEST(ParameterNames, area)

RIMEHOLT_PARAMETER_NAMES_TEST(RIMEHOLT_TEST_AREA)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s)
    {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
        {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const char* param = info.value_param();
            if (param && std::string_view(param).find("-byte object <") != std::string_view::npos)
            {
                ADD_FAILURE() << suite.name() << "." << info.name() << " prints its case as " << param;
                break; // one line for each suite is enough
            }
        }
    }
}
