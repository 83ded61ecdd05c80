#include "sandbox/features/skills/skills.h"

#include "sandbox/features/skills/tides.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/table.h"

namespace {

using sandbox::Skill;

GalleryEntry::Script AtPeak(Skill skill, f32 seconds) {
    return [=](Game& game) {
        sandbox::Table& table = SitAtTable(game, {.Spawning = true});
        game.Server().Get<sandbox::Skills>().Cast(table, *table.SeatOf(game.Server().Player()), skill);
        game.RunFor(seconds);
    };
}

const GalleryEntry skills[] = {
    {"skill_lightning", AtPeak(Skill::Lightning, 0.9f)},
    {"skill_blizzard", AtPeak(Skill::Blizzard, 1.4f)},
    {"skill_tornado", AtPeak(Skill::Tornado, 1.6f)},
    {"skill_meteor", AtPeak(Skill::Meteor, 1.5f)},
    {"skill_lock_on", AtPeak(Skill::LockOn, 1)},
    {"skill_frenzy", AtPeak(Skill::Frenzy, 1)},
    {"skill_magic_lamp", AtPeak(Skill::MagicLamp, 0.8f)},
    {"skill_deep_freeze", AtPeak(Skill::DeepFreeze, 2)},
    {"skill_bronze_torpedo", AtPeak(Skill::BronzeTorpedo, 0.45f)},
    {"skill_silver_torpedo", AtPeak(Skill::SilverTorpedo, 0.8f)},
    {"skill_gold_torpedo", AtPeak(Skill::GoldTorpedo, 1)},
    {"skill_platinum_torpedo", AtPeak(Skill::PlatinumTorpedo, 1.1f)},
    {"skill_triple_shot", AtPeak(Skill::TripleShot, 1)},
    {"skill_chain_shot", AtPeak(Skill::ChainShot, 1)},
    {"skill_ricochet", AtPeak(Skill::Ricochet, 1)},
    {"skill_boss_horn", AtPeak(Skill::BossHorn, 1.2f)},
};

const GalleryEntry wave("skill_clearing_wave", [](Game& game) {
    sandbox::Tides::Clear(SitAtTable(game, {.Spawning = true}), sandbox::Tides::Sweep::Rightward);
    game.RunFor(2);
});

}  // namespace
