// The cases of a parameterised test, each of which carries its Name: the test is named by it, and prints it for its
// parameter rather than its bytes. Next to a case's type, declare
//
//     void PrintTo(const Claim& claim, std::ostream* out) { PrintName(claim, out); }
//     INSTANTIATE_TEST_SUITE_P(Each, ClaimOnce, testing::ValuesIn(Claims), ByItsName());
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

struct ByItsName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.Name);
    }
};

template <class Case>
void PrintName(const Case& named, std::ostream* out) {
    *out << named.Name;
}
