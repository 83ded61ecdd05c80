// fuzz_seeds DIR: writes a first corpus for each target into DIR/<target>/, from the encoder's own output. The
// documents and the path file are real files, which scripts/fuzz copies in beside these.
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "base/files.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/protocol/sample_command.h"
#include "net/transport/udp_channel.h"
#include "tests/transport/fakes.h"

namespace {

void Write(const std::filesystem::path& folder, std::size_t number, ByteView bytes) {
    std::filesystem::create_directories(folder);
    WriteFileAtomic(folder / fmt::format("seed-{:04}", number), bytes);
}

Bytes Counted(ByteView piece) {
    Bytes counted{static_cast<u8>(piece.size()), static_cast<u8>(piece.size() >> 8)};
    counted.insert(counted.end(), piece.begin(), piece.end());
    return counted;
}

// What one end of a UDP line sends while it passes `commands` to the other.
std::vector<Bytes> Datagrams(const std::vector<Bytes>& commands) {
    FakeLink link;
    FakePort port;
    for (const Bytes& command : commands)
        port.outgoing.push_back(command);
    UdpChannel channel(link, port, 0);
    for (u32 now = 1; now < 10; ++now)
        (void)channel.Pass(now * 20);
    return link.sent;
}

// Every command, with each kind of sample values.
std::vector<Bytes> SampleCommands() {
    std::vector<Bytes> commands;
    for (const NetTypeInfo& info : NetCmdMapping::All()) {
        for (const SampleValues values : AllSampleValues) {
            if (const auto bytes = NetCmdHelper::CmdToBytes(*MakeSampleCommand(info, values, commands.size())))
                commands.push_back(*bytes);
        }
    }
    return commands;
}

// Three commands at a time, and a heartbeat, in one stream.
void WriteStreams(const std::filesystem::path& folder, const std::vector<Bytes>& commands) {
    const Bytes heartbeat{0xFF, 0xFF, 0xFF, 0xFF};
    for (std::size_t i = 0; i + 2 < commands.size(); i += 37) {
        Bytes stream{static_cast<u8>(i * 7), static_cast<u8>(i % 3), 0};
        for (const Bytes& part : {commands[i], heartbeat, commands[i + 1], commands[i + 2]})
            stream.insert(stream.end(), part.begin(), part.end());
        Write(folder, i, stream);
    }
}

// Three commands at a time, as a UDP line sends them and in the batched dialect.
void WriteDatagrams(const std::filesystem::path& folder, const std::vector<Bytes>& commands) {
    for (std::size_t i = 0; i + 2 < commands.size(); i += 37) {
        Bytes input{0, static_cast<u8>(i % 3), 0};
        for (const Bytes& datagram : Datagrams({commands.begin() + i, commands.begin() + i + 3})) {
            const Bytes counted = Counted(datagram);
            input.insert(input.end(), counted.begin(), counted.end());
        }
        Write(folder, i, input);

        // The batched dialect: the id of the first command, their count, and the commands.
        Bytes batch{1, 0, 0, 0, 3};
        for (std::size_t k = i; k < i + 3; ++k)
            batch.insert(batch.end(), commands[k].begin(), commands[k].end());
        Bytes batched{1, static_cast<u8>(i % 3), 0};
        const Bytes counted = Counted(batch);
        batched.insert(batched.end(), counted.begin(), counted.end());
        Write(folder, i + 1, batched);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::vector<Bytes> commands = SampleCommands();
    for (std::size_t i = 0; i < commands.size(); ++i)
        Write(dir / "command_decoder", i, commands[i]);
    WriteStreams(dir / "tcp_framing", commands);
    WriteDatagrams(dir / "datagram", commands);
    std::printf("%zu encoded commands\n", commands.size());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", error.what());
    return 1;
}
