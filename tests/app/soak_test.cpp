// Table play over real loopback lines through a relay that loses, doubles and delays datagrams and cuts streams at
// random points, with auto fire, skills and bots, after which every seat's gold as the client shows it must equal the
// sandbox's books. It runs for MORVANE_SOAK_SECONDS of real time, 20 by default; scripts/soak runs it for ten minutes.
#include <cstdlib>
#include <random>

#include <pugixml.hpp>

#include "base/numbers.h"
#include "core/logic/logic_manager.h"
#include "net/transport/socket.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/features/inventory.h"
#include "sandbox/rules/options.h"
#include "sandbox/server/line_relay.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene/skill_type.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"

namespace {

constexpr f32 DefaultSeconds = 20;
// Between two uses of a skill: each cools down for less than this.
constexpr f32 SkillEverySeconds = 12;
// After auto fire stops, for the last shots to land and be paid.
constexpr f32 SettleSeconds = 15;
constexpr u32 PlentyOfGold = 50'000'000;
constexpr u32 ItemsOfEachSkill = 500;

constexpr SkillType SkillsUsed[] = {SkillType::SKILL_LIGHTING, SkillType::SKILL_FREEZE, SkillType::SKILL_TORNADO,
                                    SkillType::SKILL_DISASTER, SkillType::SKILL_LOCK};

f32 SoakSeconds() {
    const char* setting = std::getenv("MORVANE_SOAK_SECONDS");
    return setting ? Parse<f32>(setting).value_or(DefaultSeconds) : DefaultSeconds;
}

// Free ports for the sandbox's lines, and the relay in front of them at other free ones.
struct Ports {
    u16 sandboxBase = 0;
    std::unique_ptr<sandbox::LineRelay> relay;
    u16 relayBase = 0;
};

bool ArePortsFree(u16 base) {
    const sandbox::Options ports{.portBase = base};
    try {
        const auto address = [](u16 port) { return SocketAddress::ParseOrThrow(sandbox::Options::Host, port); };
        const Socket logon = Socket::Listen(true, address(ports.LogonPort()));
        const Socket gate = Socket::Listen(true, address(ports.GatePort()));
        const Socket datagrams = Socket::Listen(false, address(ports.GatePort()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Ports PickPorts() {
    std::random_device random;
    for (int triesLeft = 20; triesLeft > 0; --triesLeft) {
        Ports ports;
        ports.relayBase = static_cast<u16>(12'000 + random() % 6'000);
        ports.sandboxBase = static_cast<u16>(18'000 + random() % 6'000);
        if (!ArePortsFree(ports.sandboxBase))
            continue;
        try {
            ports.relay = std::make_unique<sandbox::LineRelay>(ports.relayBase, ports.sandboxBase);
            return ports;
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error("no free ports for the soak");
}

// What the sandbox asks of each skill: its item, and a VIP level that allows them all.
void EquipForSkills(Game& game) {
    sandbox::Account& player = game.Server().Player();
    player.role.dwGlobeNum = PlentyOfGold;
    Me().SetGlobel(PlentyOfGold);
    player.role.VipLevel = 10;
    const pugi::xml_node skills = game.Server().Docs().Settings().child("Skill");
    for (const SkillType skill : SkillsUsed) {
        const pugi::xml_node row =
            skills.find_child_by_attribute("id", std::to_string(static_cast<int>(skill)).c_str());
        ASSERT_TRUE(row) << "no row for skill " << static_cast<int>(skill);
        game.Server().Get<sandbox::Inventory>().Grant(player, row.attribute("goodsid").as_uint(), ItemsOfEachSkill);
    }
}

TEST(Soak, EverySeatsGoldEndsEqualToTheBooksAfterTablePlayThroughABadNetwork) {
    Ports ports = PickPorts();
    ports.relay->SetFaults({.LoseChance = 0.25f,
                            .DoubleChance = 0.25f,
                            .DelayChance = 0.30f,
                            .CutStreams = true,
                            .Seed = std::random_device()()});
    Game game({.RealLines = GameOptions::Lines{ports.sandboxBase, ports.relayBase}});
    LogOnAsGuest(game);
    ASSERT_NO_FATAL_FAILURE(EquipForSkills(game));
    sandbox::Table& table = SitAtTable(game, {.Bots = true, .Spawning = true});
    game.Tap("BulletLauncher0/board");
    game.Tap("Button/CheckboxAutoLaunch");
    ASSERT_TRUE(SceneRuntime::PlayerMgr().AutoShot());

    const f32 seconds = SoakSeconds();
    std::size_t skillsUsed = 0;
    for (f32 played = 0; played < seconds; played += SkillEverySeconds) {
        SceneRuntime::SceneLogic()->UseSkill(SkillsUsed[skillsUsed++ % std::size(SkillsUsed)]);
        game.RunFor(std::min(SkillEverySeconds, seconds - played));
        // A refusal or a line cut short would have stopped it; the soak wants it on throughout.
        ASSERT_TRUE(LogicManager::Instance().IsPlaying()) << "the table was left after " << played << " s";
        ASSERT_TRUE(SceneRuntime::PlayerMgr().AutoShot()) << "auto fire stopped after " << played << " s";
    }
    game.Tap("BulletLauncher0/board");
    game.Tap("Button/CheckboxAutoLaunch");
    game.Server().Get<sandbox::Tables>().Controls.BotsHoldFire = true;
    game.RunFor(SettleSeconds);

    const sandbox::LineFaultCounts counts = ports.relay->FaultCounts();
    std::printf(
        "soak: %.0f s of play, %zu skills; datagrams %llu, lost %llu, doubled %llu, delayed %llu; %llu stream "
        "cuts\n",
        static_cast<double>(seconds), skillsUsed, static_cast<unsigned long long>(counts.Datagrams),
        static_cast<unsigned long long>(counts.Lost), static_cast<unsigned long long>(counts.Doubled),
        static_cast<unsigned long long>(counts.Delayed), static_cast<unsigned long long>(counts.StreamCuts));
    EXPECT_GT(counts.Lost, 0u);
    EXPECT_GT(counts.StreamCuts, 0u);
    const std::vector<sandbox::Seat*> seats = table.Seats();
    EXPECT_GE(seats.size(), 2u) << "no bot came to the table";
    for (sandbox::Seat* seat : seats) {
        const i64 books = table.Funds().Balance(seat->Player);
        const i64 shown = PlayerRole::Instance().GetPlayerGlobelBySeat(ClientSeatOf(game, seat->Player));
        std::printf("soak: seat %d: shown %lld, books %lld\n", static_cast<int>(seat->Number()),
                    static_cast<long long>(shown), static_cast<long long>(books));
        EXPECT_EQ(shown, books) << "seat " << static_cast<int>(seat->Number());
    }
    EXPECT_GT(game.Server().Tap().received.Count(CMD_BULLET), static_cast<std::size_t>(seconds))
        << "the shots did not get through";
}

}  // namespace
