#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace tarnwick::test {

// Parameterised cases carry a `name`: it ends the test's name (INSTANTIATE_TEST_SUITE_P's last
// argument, CaseName()) and is what a failure prints for the case, once a file brings this
// PrintTo into the cases' namespace with `using test::PrintTo;`.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

template <typename Case>
requires requires(const Case& c)
{
    {
        c.name
        } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace tarnwick::test
