#include "sandbox/features/skills/skills.h"

#include "sandbox/features/skills/tides.h"
#include "sandbox/testing/peer.h"
#include "scene/fish/fish.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "sea/aim.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/table.h"

namespace {

using sandbox::Skill;

sandbox::Table& SitAtALivelyTable(Game& game) {
    return SitAtTable(game, {.Spawning = true});
}

// A skill that catches is cast by a neighbour, so that the player's own big win does not cover it. One that changes
// the player's shots is shown by a few taps on the sea, from `firstTap` on by `tapStep`, in the UI's units from the
// screen's centre, where they keep their places among the bars' buttons at any size of the picture.
GalleryEntry::Script AtPeak(Skill skill, f32 seconds, bool catches = false, int taps = 0, Vec2 firstTap = {-180, 110},
                            Vec2 tapStep = {180, 0}) {
    return [=](Game& game) {
        sandbox::Table& table = SitAtALivelyTable(game);
        sandbox::Account* caster = &game.Server().Player();
        static std::optional<sandbox::Peer> neighbour;
        if (catches) {
            neighbour.emplace(game.Server());
            game.Server().Get<sandbox::Tables>().Join(neighbour->Me(), table);
            game.RunFor(0.5f);
            caster = &neighbour->Me();
        }
        game.Server().Get<sandbox::Skills>().Cast(table, *table.SeatOf(*caster), skill);
        for (int tap = 0; tap < taps; ++tap) {
            game.RunFor(0.3f);
            TapTheSea(game, firstTap + tapStep * static_cast<f32>(tap));
        }
        game.RunFor(seconds);
    };
}

// A skill of the player's shots, whose taps are tried at every shape of the screen.
GalleryEntry Shots(std::string name, Skill skill, f32 seconds, int taps, Vec2 firstTap = {-180, 110},
                   Vec2 tapStep = {180, 0}) {
    return {std::move(name), AtPeak(skill, seconds, false, taps, firstTap, tapStep), {}, GalleryEntry::Taps::Points};
}

// Shots of the player's cannon at whatever swims in view, each of which catches.
GalleryEntry::Script Volley(u8 cannon, f32 seconds) {
    return [=](Game& game) {
        sandbox::Table& table = SitAtALivelyTable(game);
        game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::AlwaysCatch;
        sandbox::Seat& me = *table.SeatOf(game.Server().Player());
        table.ChangeCannon(me, {cannon, true});
        game.RunFor(1);
        std::vector<Vec2> aims;
        for (const sandbox::LiveFish& fish : table.Fish().All())
            if (fish.InView() && aims.size() < 6)
                aims.push_back(fish.Spot());
        for (const Vec2& aim : aims) {
            NetCmdBullet shot;
            shot.Degree = AimAt(me.Anchor(), aim);
            table.Fire(me, shot);
        }
        game.RunFor(seconds);
    };
}

// A cannon fires the laser of its own type.
GalleryEntry::Script Laser(u8 type, f32 seconds) {
    return [=](Game& game) {
        sandbox::Table& table = SitAtALivelyTable(game);
        table.ChangeCannon(*table.SeatOf(game.Server().Player()), {type, true});
        game.RunFor(2);
        NetCmdSkillLaserResponse laser;
        laser.LaserType = type;
        for (const Fish* fish : SceneRuntime::FishMgr().FishList())
            if (laser.FishID.size() < 8 && std::abs(fish->ScreenPos().x - 640) < 200)
                laser.FishID.push_back({.FishID = fish->FishID(), .DeadTime = 200, .Gold = 10});
        Push(game, laser);
        game.RunFor(seconds);
    };
}

const GalleryEntry skills[] = {
    {"skill_lightning", AtPeak(Skill::Lightning, 0.9f, true)},
    {"skill_blizzard", AtPeak(Skill::Blizzard, 1.4f, true)},
    {"skill_tornado", AtPeak(Skill::Tornado, 3.6f, true)},
    {"skill_meteor", AtPeak(Skill::Meteor, 1.5f, true)},
    Shots("skill_lock_on", Skill::LockOn, 0.6f, 2),
    Shots("skill_frenzy", Skill::Frenzy, 0.3f, 3),
    {"skill_magic_lamp", AtPeak(Skill::MagicLamp, 0.8f)},
    {"skill_deep_freeze", AtPeak(Skill::DeepFreeze, 2)},
    {"skill_bronze_torpedo", AtPeak(Skill::BronzeTorpedo, 0.45f, true)},
    {"skill_silver_torpedo", AtPeak(Skill::SilverTorpedo, 0.8f, true)},
    {"skill_gold_torpedo", AtPeak(Skill::GoldTorpedo, 1, true)},
    {"skill_platinum_torpedo", AtPeak(Skill::PlatinumTorpedo, 1.1f, true)},
    Shots("skill_triple_shot", Skill::TripleShot, 0.3f, 3),
    Shots("skill_chain_shot", Skill::ChainShot, 0.3f, 3),
    // Low at the left edge, so that the shots are seen to bounce.
    Shots("skill_ricochet", Skill::Ricochet, 0.3f, 3, {-530, -190}, {0, 60}),
    {"skill_boss_horn", AtPeak(Skill::BossHorn, 1.2f)},
    {"skill_laser", Laser(0, 0.5f)},
    {"skill_freezing_laser", Laser(3, 0.6f)},
    {"skill_freezing_shots", Volley(3, 0.8f)},
};

const GalleryEntry wave("skill_clearing_wave", [](Game& game) {
    sandbox::Tides::Clear(SitAtALivelyTable(game), sandbox::Tides::Sweep::Rightward);
    game.RunFor(2);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"skill_laser", "BulletLauncher0/AddButton",
     "the laser is charged, and the cannon's rate keeps still until it has fired"},
    {"skill_laser", "BulletLauncher0/SubtractButton",
     "the laser is charged, and the cannon's rate keeps still until it has fired"},
    {"skill_freezing_laser", "BulletLauncher0/AddButton",
     "the laser is charged, and the cannon's rate keeps still until it has fired"},
    {"skill_freezing_laser", "BulletLauncher0/SubtractButton",
     "the laser is charged, and the cannon's rate keeps still until it has fired"},
};

}  // namespace
