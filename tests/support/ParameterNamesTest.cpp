#include <gtest/gtest.h>

#include <string_view>

// A parameterised case whose type has no PrintTo shows in a failure as "28-byte
// object <32-00 ...>", which says nothing about the case that failed. Every
// parameter type gives a readable text instead: a PrintTo beside its struct.
// Its name says the case too (see PrintedParamName), not only its number:
// ctest lists "Shows/TrueZeroIsTheEmptyBar", never "Shows/1".
// Each test executable runs this check over its own suites, under its area's
// name (ParameterNames.core, ParameterNames.ui), so no two tests share a name.
namespace
{
// "Shows/3" for a case whose printed text holds no number 3 of its own.
bool IsNamedByNumberOnly(std::string_view name, std::string_view param)
{
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == name.size())
        return false;
    const std::string_view tail = name.substr(slash + 1);
    for (const char c : tail)
        if (c < '0' || c > '9')
            return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (auto at = param.find(tail); at != std::string_view::npos; at = param.find(tail, at + 1))
    {
        const std::size_t end = at + tail.size();
        if ((at == 0 || !isDigit(param[at - 1])) && (end == param.size() || !isDigit(param[end])))
            return false;
    }
    return true;
}
} // namespace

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
            if (param && IsNamedByNumberOnly(info.name(), param))
            {
                ADD_FAILURE() << suite.name() << "." << info.name() << " names its case " << param
                              << " by number only";
                break;
            }
        }
    }
}
