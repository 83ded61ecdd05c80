// A relay between the client and morvane-sandbox, for trying by hand what a bad network does to the game. Start the
// sandbox with --named-port-base set to this relay's --port-base, then type commands on standard input:
//   dark 20      no line gets through for 20 seconds (dark alone: until "light")
//   light        the lines come back
//   split 7      each piece that a server sends arrives in two, cut 7 bytes in (split alone: no more cutting)
//   cut on       every piece that either side sends on a stream arrives cut at random points ("cut off": whole)
//   faults 25 25 30   loses, doubles and delays so many percent of the datagrams ("faults" alone: none); a fourth
//                     number is the longest delay in milliseconds, 150 unless it is given
//   counts       what the faults have done so far
// It runs until a signal stops it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "sandbox/rules/options.h"
#include "sandbox/server/line_relay.h"

namespace {

constexpr int LastPortBase = 65536 - sandbox::Options::PortCount;

// Percentages of datagrams, which LineFaults takes as chances; the cutting of streams is left as it was.
sandbox::LineFaults& Faults() {
    static sandbox::LineFaults faults;
    return faults;
}

void SetDatagramFaults(sandbox::LineRelay& relay, std::istringstream& words) {
    double lose = 0, twice = 0, late = 0;
    u32 longest = 0;
    words >> lose >> twice >> late;
    if (!(words >> longest))
        longest = sandbox::LineFaults().LongestDelayMs;
    const auto chance = [](double percent) { return static_cast<f32>(std::clamp(percent, 0.0, 100.0) / 100); };
    Faults().LoseChance = chance(lose);
    Faults().DoubleChance = chance(twice);
    Faults().DelayChance = chance(late);
    Faults().LongestDelayMs = std::clamp<u32>(longest, 1, 10'000);
    relay.SetFaults(Faults());
    fmt::print("of the datagrams {}% lost, {}% doubled, {}% delayed by up to {} ms\n", lose, twice, late,
               Faults().LongestDelayMs);
}

void Obey(sandbox::LineRelay& relay, const std::string& line, std::jthread& lightAgain) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "faults") {
        SetDatagramFaults(relay, words);
        std::fflush(stdout);
        return;
    }
    if (command == "cut") {
        std::string state;
        words >> state;
        Faults().CutStreams = state != "off";
        relay.SetFaults(Faults());
        fmt::print("{}\n", Faults().CutStreams ? "streams cut at random points" : "streams whole");
        std::fflush(stdout);
        return;
    }
    if (command == "counts") {
        const sandbox::LineFaultCounts counts = relay.FaultCounts();
        fmt::print("datagrams {} lost {} doubled {} delayed {} stream cuts {}\n", counts.Datagrams, counts.Lost,
                   counts.Doubled, counts.Delayed, counts.StreamCuts);
        std::fflush(stdout);
        return;
    }
    double amount = 0;
    const bool hasAmount = static_cast<bool>(words >> amount) && amount > 0;
    if (command == "dark") {
        relay.SetDark(true);
        lightAgain = {};
        if (hasAmount)
            lightAgain = std::jthread([&relay, amount](const std::stop_token& stop) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(amount);
                while (!stop.stop_requested() && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!stop.stop_requested()) {
                    relay.SetDark(false);
                    fmt::print("light again\n");
                    std::fflush(stdout);
                }
            });
        fmt::print("dark{}\n", hasAmount ? fmt::format(" for {} s", amount) : "");
    } else if (command == "light") {
        lightAgain = {};
        relay.SetDark(false);
        fmt::print("light\n");
    } else if (command == "split") {
        relay.SplitRepliesAt(hasAmount ? std::optional(static_cast<std::size_t>(amount)) : std::nullopt);
        fmt::print("{}\n", hasAmount ? fmt::format("replies cut {} bytes in", amount) : "replies whole");
    } else if (!command.empty()) {
        fmt::print("unknown command: {}\n", command);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    u16 portBase = 28700;
    u16 serverBase = sandbox::Options().portBase;
    CLI::App app("Carries the lines between the client and morvane-sandbox, and breaks them on request.",
                 "morvane-relay");
    app.option_defaults()->always_capture_default();
    app.add_option("--port-base", portBase, "Where clients reach it: the logon server one above, the gate two above")
        ->check(CLI::Range(1, LastPortBase));
    app.add_option("--server-base", serverBase, "The sandbox's --port-base")->check(CLI::Range(1, LastPortBase));
    CLI11_PARSE(app, argc, argv);

    sandbox::LineRelay relay(portBase, serverBase);
    fmt::print("morvane-relay carries {} and {} to {} and {}\n", portBase + 1, portBase + 2, serverBase + 1,
               serverBase + 2);
    std::fflush(stdout);
    // It runs until it is stopped. A pipe whose writer has gone may be opened again by the next one.
    std::jthread lightAgain;
    for (std::string line;;) {
        if (std::getline(std::cin, line)) {
            Obey(relay, line, lightAgain);
        } else if (std::cin.bad()) {
            break;
        } else {
            std::cin.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "morvane-relay: %s\n", error.what());
    return 1;
}
