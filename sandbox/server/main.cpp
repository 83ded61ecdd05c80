/*
 * Starts the sandbox server from command-line options and keeps it up until SIGTERM, SIGINT or
 * SIGHUP. The main thread sets up and then waits, while the server works on threads of its own.
 * Returning from main destroys the server; an exception on the way, such as for a taken port, ends
 * in exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/byte_stream.h"
#include "base/digest.h"
#include "sandbox/server/sandbox_server.h"

namespace {

void AddOptions(CLI::App& app, sandbox::Options& options) {
    // The highest base whose whole run of ports still fits: with a count of 3 it is 65533, which
    // uses 65533 to 65535.
    constexpr int LastPortBase = 65536 - sandbox::Options::PortCount;
    app.option_defaults()->always_capture_default();
    app.add_option("--port-base", options.portBase, "HTTP listens here, the logon server and the gate on the next two")
        ->check(CLI::Range(1, LastPortBase));
    app.add_option("--named-port-base", options.namedPortBase,
                   "Tells clients to find the logon server and the gate above this base, where a relay listens")
        ->check(CLI::Range(0, LastPortBase));
    app.add_option("--data", options.dataFile, "The JSON file that keeps the accounts; without it nothing is kept");
    app.add_option("--documents", options.documents, "The folder of the operator's documents");
    app.add_option("--assets", options.assets, "The client's baked assets, for the paths of the fish");
    // The seed is drawn before the options are added, so the help would otherwise show that number
    // as the default.
    app.add_option("--seed", options.seed, "Makes the rules' luck repeatable")->default_str("random");
    app.add_option("--fish-key", options.fishKey, "The key of the configuration documents, as the client has it");
    app.add_option("--app-key", options.appKey, "The key that signs web requests, as the client has it");
}

// Called before any thread starts, so that all inherit it and only sigwait sees these signals.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, stop);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    sandbox::Options options;
    options.recordTraffic = false;
    // Drawn before parsing, so that --seed can replace it. The ready line prints whichever is
    // used, so that a run can be repeated.
    options.seed = ByteReader(SecureRandomBytes(sizeof(u64))).Read<u64>();
    CLI::App app("A local stand-in for the servers of Morvane. It listens on loopback only.", "morvane-sandbox");
    AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = HoldStopSignals();
    const sandbox::SandboxServer server(options);
    fmt::print("morvane-sandbox is ready at {} (seed {})\n", options.HttpBase(), options.seed);
    // Into a pipe, the line could otherwise sit in the buffer while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "morvane-sandbox: %s\n", error.what());
    return 1;
}
