/*
 * Hands each line of the error log to the living ExpectedErrors objects, and fails the test on a
 * line that none of them takes. Each object joins the list when made and, at its end, leaves it
 * and checks that its fragments occurred.
 */
#include "tests/support/expected_errors.h"

#include <algorithm>
#include <mutex>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/text.h"

namespace {

// Guards the list and the lines kept by each watcher, since errors can be logged on other threads.
std::mutex watchersLock;
std::vector<ExpectedErrors*> watchers;

}  // namespace

ExpectedErrors::ExpectedErrors(std::initializer_list<std::string> fragments) : m_Fragments(fragments) {
    const std::lock_guard lock(watchersLock);
    watchers.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    const std::lock_guard lock(watchersLock);
    std::erase(watchers, this);
    for (const std::string& fragment : m_Fragments) {
        if (std::ranges::none_of(m_Lines, [&](const std::string& line) { return Contains(line, fragment); }))
            ADD_FAILURE() << "no error line contained \"" << fragment << '"';
    }
}

std::vector<std::string> ExpectedErrors::Lines() const {
    const std::lock_guard lock(watchersLock);
    return m_Lines;
}

bool ExpectedErrors::Take(std::string_view line) {
    const auto matches = [&](const std::string& fragment) { return Contains(line, fragment); };
    if (!m_Fragments.empty() && std::ranges::none_of(m_Fragments, matches))
        return false;
    m_Lines.emplace_back(line);
    return true;
}

void ExpectedErrors::WatchTheLog() {
    ErrorLog::Redirect([](std::string_view line) {
        const std::lock_guard lock(watchersLock);
        // The newest watcher is asked first and the search stops at the first taker, so an inner
        // watcher keeps a line from an outer one.
        if (std::none_of(watchers.rbegin(), watchers.rend(), [&](auto* watcher) { return watcher->Take(line); }))
            ADD_FAILURE() << "unexpected error line: " << line;
    });
}
