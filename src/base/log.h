// The error log: stderr and a file in the data folder. There is no informational log, and a healthy run writes nothing.
// Any thread may log. Never log a password, digest, token or key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace ErrorLog {

// Appends from now on to this file as well. A file that has grown large is first set aside as "<path>.old".
void OpenFile(const std::string& path);

// Hands every line to `sink` in place of stderr; an empty sink restores stderr.
void Redirect(std::function<void(std::string_view line)> sink);

void Write(std::string_view prefix, fmt::string_view pattern, fmt::format_args args);

}  // namespace ErrorLog

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    ErrorLog::Write("", pattern, fmt::make_format_args(args...));
}

// Something from outside was wrong, and the program went on without it: say so, but rarely.
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    ErrorLog::Write("warning: ", pattern, fmt::make_format_args(args...));
}

// Something that ships with the game is missing or wrong: a child path, sprite, sound, text or resource.
template <class... Args>
void ContentError(fmt::format_string<Args...> pattern, Args&&... args) {
    ErrorLog::Write("content error: ", pattern, fmt::make_format_args(args...));
}
