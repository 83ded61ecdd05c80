#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "base/clock.h"

namespace {

constexpr std::uintmax_t LargeFile = 1 << 20;

struct Log {
    std::recursive_mutex lock;
    std::string path;
    std::function<void(std::string_view)> sink;
    std::string lastLine;
};

Log& TheLog() {
    static auto& log = *new Log;  // Never destroyed: destructors of other statics may still log.
    return log;
}

void Append(const std::string& path, std::string_view line) {
    if (std::FILE* file = std::fopen(path.c_str(), "ae")) {
        std::fputs(fmt::format("{} {}\n", Clock::Current().LocalNow().ToString(), line).c_str(), file);
        std::fclose(file);
    }
}

}  // namespace

void ErrorLog::OpenFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > LargeFile && !error)
        std::filesystem::rename(path, path + ".old", error);
    const std::lock_guard lock(TheLog().lock);
    TheLog().path = path;
}

void ErrorLog::Redirect(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(TheLog().lock);
    TheLog().sink = std::move(sink);
}

void ErrorLog::Write(std::string_view prefix, fmt::string_view pattern, fmt::format_args args) {
    std::string line = std::string(prefix) + fmt::vformat(pattern, args);
    // Outside text ends up here; it must not forge lines or steer a terminal.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');

    Log& log = TheLog();
    const std::lock_guard lock(log.lock);
    // A fault in per-frame code would otherwise write fifty equal lines a second.
    const bool repeated = line == log.lastLine;
    log.lastLine = line;
    if (!log.path.empty() && !repeated)
        Append(log.path, line);
    if (log.sink)
        log.sink(line);
    else if (!repeated)
        std::fprintf(stderr, "%s\n", line.c_str());
}
