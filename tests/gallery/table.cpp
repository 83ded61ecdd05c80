#include "tests/rig/table.h"

#include "config/fish_config.h"
#include "scene/fish/fish_spack.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "tests/gallery/gallery.h"

namespace {

const GalleryEntry logonFish("logon_fish", [](Game& game) {
    game.RunUntilShown("MiddleButtons/Tourist");
    game.RunFor(12);
});

const GalleryEntry sea("table_sea", [](Game& game) {
    SitAtTable(game, {.Bots = true, .Spawning = true});
    game.RunFor(20);
});

// Each fish swims on for a while before the next comes, so that they stand apart along their path. The first, which
// carries nothing, speaks, so that its bubble covers no prize.
const GalleryEntry extras("table_fish_extras", FishSpack::WindowPath, [](Game& game) {
    sandbox::Table& table = SitAtTable(game, {.Seat = ServerSeatId::TopRight});
    u8 fishType = 16;
    std::vector<u16> placed;
    for (size_t fish = 0; fish <= FishConfig::Instance().m_ChestInfo.ChestMap.size(); ++fish) {
        placed.push_back(table.PlaceFish(fishType++, sandbox::Table::Motion::Swimming).Id());
        game.RunFor(1.2f);
    }
    auto chest = FishConfig::Instance().m_ChestInfo.ChestMap.begin();
    for (const u16 id : std::span(placed).subspan(1)) {
        if (const Ref<Fish> carrier = SceneRuntime::FishMgr().FindFishByID(id))
            carrier->SetPackage((chest++)->first);
    }
    const Ref<Fish> talker = SceneRuntime::FishMgr().FindFishByID(placed.front());
    ASSERT_TRUE(talker) << "the first fish has swum out of the sea";
    FishSpack::AddShowSpack("Catch me if you dare!", 3, talker);
    game.RunFor(0.5f);
});

}  // namespace
