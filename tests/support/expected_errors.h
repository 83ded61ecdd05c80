// A test fails on any line of the error log, unless it says beforehand that it expects the line.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// While it lives, lines that contain one of its fragments are taken. Each fragment must have occurred by its end.
class ExpectedErrors {
public:
    ExpectedErrors(std::initializer_list<std::string> fragments);
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors();

    // For tests that feed in garbage: every line is taken, and none is required.
    static ExpectedErrors Any() { return {}; }

    std::vector<std::string> Lines() const;

    // Called once by the tests' main.
    static void WatchTheLog();

private:
    ExpectedErrors() : ExpectedErrors(std::initializer_list<std::string>{}) {}

    bool Take(std::string_view line);

    std::vector<std::string> m_Fragments;
    std::vector<std::string> m_Lines;
};
