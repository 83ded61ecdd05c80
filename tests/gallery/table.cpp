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

const GalleryEntry extras("table_fish_extras", FishSpack::WindowPath, [](Game& game) {
    SitAtTable(game, {.Seat = ServerSeatId::TopRight});
    u8 fishType = 16;
    Ref<Fish> fish;
    for (const auto& chest : FishConfig::Instance().m_ChestInfo.ChestMap) {
        fish = SceneRuntime::FishMgr().FindFishByID(PlaceFish(game, fishType++));
        fish->SetPackage(chest.first);
    }
    FishSpack::AddShowSpack("Keep off my treasure!", 3, fish);
    game.RunFor(0.5f);
});

}  // namespace
