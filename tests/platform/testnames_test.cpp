#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

// A parameterised test reads by what its case is about: not by a bare index in its name, nor by a
// dump of the case's bytes where its parameter is printed.
TEST(TestNames, EveryParameterisedCaseHasAReadableName)
{
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    int parameterised = 0;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (!test.value_param())
                continue;
            ++parameterised;
            const std::string name = test.name();
            const std::string last = name.substr(name.rfind('/') + 1);
            const std::string full = std::string(suite.name()) + "." + name;
            EXPECT_NE(last.find_first_not_of("0123456789"), std::string::npos) << full;
            EXPECT_EQ(std::string(test.value_param()).find("-byte object"), std::string::npos)
                << full << ": " << test.value_param();
        }
    }
    EXPECT_GT(parameterised, 0);
}

} // namespace
} // namespace tarnwick
