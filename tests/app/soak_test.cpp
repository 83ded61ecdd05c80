// Table play over real loopback lines through a relay that loses, doubles and delays datagrams and cuts streams at
// random points, with auto fire, skills and bots, after which every seat's gold as the client shows it must equal the
// sandbox's books. It runs for MORVANE_SOAK_SECONDS of real time, 20 by default; scripts/soak runs it for ten minutes.
#include <cstdlib>

#include <pugixml.hpp>

#include "base/numbers.h"
#include "core/logic/logic_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/features/inventory.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene/skill_type.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"
#include "tests/rig/relay.h"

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
    const RelayedLines lines = PickRelayedLines();
    lines.Relay->SetFaults(BadNetwork());
    Game game({.RealLines = lines.Lines()});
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

    std::printf("soak: %.0f s of play, %zu skills\n", static_cast<double>(seconds), skillsUsed);
    PrintFaultCounts("soak", *lines.Relay);
    const sandbox::LineFaultCounts counts = lines.Relay->FaultCounts();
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
