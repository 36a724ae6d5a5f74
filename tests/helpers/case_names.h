// Readable names for the cases of parameterised suites: a case names itself in its `name`
// field, which becomes its test name (CaseName) and what gtest and ctest print for it (PrintTo).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace leafroad_test {

template <class Case>
concept NamedCase = requires(const Case& c) {
    {std::string_view{c.name}};
};

// Letters and digits stay; every run of anything else becomes one underscore, so a case may be
// named in plain words.
inline std::string testNameOf(std::string_view words) {
    std::string out;
    for (char ch : words) {
        const bool keep = std::isalnum(static_cast<unsigned char>(ch)) != 0;
        if (keep)
            out += ch;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "unnamed" : out;
}

// The fourth argument of INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <NamedCase C>
    std::string operator()(const ::testing::TestParamInfo<C>& named) const {
        return testNameOf(named.param.name);
    }
};

// gtest finds this through the case's own namespace: a test file whose cases sit in an unnamed
// namespace says `using leafroad_test::PrintTo;` there.
template <NamedCase C>
void PrintTo(const C& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace leafroad_test
