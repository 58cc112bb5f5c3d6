#pragma once
// A table of cases checked one by one, each failure naming its case.
//
//   forEachCase(cases, [](const Case& c) { EXPECT_EQ(f(c.in), c.out); });
//
// A case is named by its `name` member when it has one, otherwise by its place.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace xr::testing {

template <typename Case> std::string caseName(const Case& c, std::size_t index) {
    if constexpr (requires { c.name; })
        return std::string(c.name);
    else
        return "case " + std::to_string(index);
}

template <typename Cases, typename Check> void forEachCase(const Cases& cases, Check&& check) {
    std::size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(caseName(c, index++));
        check(c);
    }
}

} // namespace xr::testing
