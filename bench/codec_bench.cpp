// The codec against code written by hand for one record. Decoding a catch of twenty fish, the busiest command at a
// table, may cost at most twice the hand-written decoder.

#include <cstring>

#include <benchmark/benchmark.h>

#include "net/protocol/commands/game.h"
#include "net/protocol/net_cmd_helper.h"

namespace {

// Each fish has its own id and gold, 100 to 2000, so a decoder that mixes up records fails the
// round trip in DecodeCatch.
NetCmdCatched TwentyFish() {
    NetCmdCatched cmd;
    for (u16 id = 1; id <= 20; ++id)
        cmd.Fishs.push_back({.CatchEvent = 1, .FishID = id, .Gold = id * 100u});
    return cmd;
}

template <class Number>
Number Load(const u8* at) {
    Number number;
    // Fields lie at odd offsets, where a cast pointer could be misaligned; memcpy reads from any
    // address, in the machine's byte order.
    std::memcpy(&number, at, sizeof number);
    return number;
}

std::unique_ptr<NetCmdBase> DecodeByHand(ByteView frame) {
    constexpr size_t FixedSize = 14;
    constexpr size_t FishSize = 11;
    // The size must be the fixed part plus whole fish: twenty make 14 + 20 * 11 = 234 bytes.
    // Checking it first keeps every load below inside the frame, and 14 bytes alone give an empty
    // catch.
    if (frame.size() < FixedSize || (frame.size() - FixedSize) % FishSize != 0)
        return nullptr;

    const u8* at = frame.data();
    auto cmd = std::make_unique<NetCmdCatched>();
    cmd->CmdSize = Load<u16>(at);
    cmd->SubCmdType = at[2];
    cmd->CmdType = at[3];
    cmd->BulletID = Load<u16>(at + 4);
    cmd->Combo = Load<u16>(at + 6);
    cmd->GoldNum = Load<u32>(at + 8);
    cmd->BombTime = Load<u16>(at + 12);
    cmd->Fishs.resize((frame.size() - FixedSize) / FishSize);
    at += FixedSize;
    for (NetFishCatched& fish : cmd->Fishs) {
        fish = {at[0], Load<u16>(at + 1), Load<u16>(at + 3), Load<u16>(at + 5), Load<u32>(at + 7)};
        at += FishSize;
    }
    return cmd;
}

void DecodeCatch(benchmark::State& state, std::unique_ptr<NetCmdBase> (*decode)(ByteView)) {
    const std::optional<Bytes> encoded = NetCmdHelper::CmdToBytes(TwentyFish());
    if (!encoded)
        return state.SkipWithError("the catch cannot be encoded");
    const Bytes& frame = *encoded;
    // Checked before timing: what is decoded must encode to the same bytes, so a decoder cannot
    // win by skipping fields.
    if (NetCmdHelper::CmdToBytes(*decode(frame)) != frame)
        return state.SkipWithError("the decoder loses something");
    for (auto _ : state) {
        auto cmd = decode(frame);
        // Together with the clobber this keeps the compiler from dropping the unused result.
        // Freeing the command is part of the time.
        benchmark::DoNotOptimize(cmd.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(DecodeCatch, Codec, NetCmdHelper::ByteToCmd);
BENCHMARK_CAPTURE(DecodeCatch, ByHand, DecodeByHand);

void EncodeShot(benchmark::State& state) {
    const NetCmdBullet shot;
    for (auto _ : state)
        benchmark::DoNotOptimize(NetCmdHelper::CmdToBytes(SendCmdPack(shot), 8));
}
BENCHMARK(EncodeShot);

}  // namespace
