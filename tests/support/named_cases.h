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

// Whether the server's answer comes at once or is held back, as over a late line, for a test of a double click:
//
//     class ClaimOnce : public testing::TestWithParam<AnswerLine> {};
//     INSTANTIATE_TEST_SUITE_P(Each, ClaimOnce, testing::ValuesIn(AnswerLines), ByItsName());
struct AnswerLine {
    const char* Name;
    bool HeldBack;
};

inline void PrintTo(const AnswerLine& line, std::ostream* out) {
    PrintName(line, out);
}

inline constexpr AnswerLine AnswerLines[]{{"OverLoopback", false}, {"OverASlowLine", true}};
