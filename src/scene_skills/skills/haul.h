// What the handlers of catches and skills share: the tally of one command, the ways for a fish to die, and the tints
// and effects that go with them.
#pragma once

#include <optional>
#include <span>

#include "config/settings/battle_settings.h"
#include "net/protocol/commands/game.h"
#include "scene/fish/fish_opts.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/skill_type.h"
#include "scene_skills/scene_effect_mgr.h"
#include "scene_skills/skills/lightning_chain.h"

// A command that has waited this long is settled without a show.
bool IsLate(const NetCmdPack& pack);

// Everything that one command catches for one seat.
class Haul {
public:
    // Nothing for a seat that is empty or does not exist.
    static std::optional<Haul> Open(u8 serverSeat, CatchKind kind, u8 subType);
    static std::optional<Haul> Open(u8 serverSeat, SkillType skill);

    ClientSeatId Seat() const { return Record.ClientSeat; }
    bool IsMine() const { return Seat() == SceneRuntime::MyClientSeat(); }
    void Pay(i64 gold) const;
    // For a fish that has already left, or a command that is settled with no show.
    void PayAtOnce(u8 fishType, i64 gold) const;

    // Counts a skill's entry. Gives the fish if it is there to die; one that has left is paid for at once.
    Fish* Take(const NetFishDeadTime& entry);
    // Joins the fish to the lightning of another, if that one is still there. 0 names none.
    void Link(u16 mainFishId, Fish& fish);
    // Gives the fish the option that ends it, and with it the gold to pay.
    template <class Entry>
    void Kill(Fish& fish, const Entry& entry, std::shared_ptr<IFishOpt> death, FishDeadType end, f32 delay = 0) const {
        death->SetDeadData(delay, end == FishDeadType::DEAD_ACTION, RecordOf(fish, entry.Gold));
        fish.SetCatched(Seat());
        fish.SetDropReward(entry.nReward);
        fish.AddOpt(std::move(death));
    }
    // The death under a meteor or a torpedo: the fish trembles, glows and keels over.
    void Scorch(Fish& fish, const NetFishDeadTime& entry, std::shared_ptr<const BlendData> tint);

    // These settle a late command: the fish are paid for and removed, and the catch is reported.
    void ProcessDelayOver(std::span<const NetFishCatched> entries);
    void ProcessDelayOver(std::span<const NetFishDeadTime> entries);
    void ProcessDelayOverFreeze(std::span<const NetFishDeadTime> entries);

    // To the player's goals and the big-win window; to the window alone.
    void Report() const;
    void Celebrate() const;

    CatchedData Record;
    CatchLithingList Chain;

private:
    void Settle(u16 fishId, u32 gold);
    std::shared_ptr<CatchedData> RecordOf(Fish& fish, i64 gold) const;
};

// Whether the event of a bullet's entry kills.
bool IsCatch(const NetFishCatched& entry);
// Where the entry's moment of death lies between the earliest and the latest.
f32 DeathTime(const NetFishDeadTime& entry, f32 earliest, f32 latest);

std::shared_ptr<FishOptReduction> SlowDown(f32 actionSpeed, const ReductionData& reduction,
                                           std::shared_ptr<const BlendData> tint = {}, f32 tintDelay = 0);
void Tremble(Fish& fish, f32 delay);

std::shared_ptr<BlendData> IceTint();
// Rises, holds and fades with the slow-down.
std::shared_ptr<BlendData> FrostTint(f32 factor, const ReductionData& slowDown);
// Turns a tint into glowing embers, for all the fish that share it.
void MakeEmberTint(BlendData& tint);
std::shared_ptr<BlendData> EmberTint();

// The numbered effects of SceneEffectMgr.
enum class SkillEffect : u16 {
    Funnel,
    Storm,
    Blizzard,
    Shatter,
    Strike,
    Thunder,
    Meteors,
    WaveLeftward,
    WaveRightward,
    Foam
};

Ref<Node> MakeEffect(SkillEffect effect);
void ShowEffectAt(Ref<Node> effect, Vec3 position, f32 delay, f32 life, f32 scale = 1);
// The ice round a fish bursts after `delay`. A bullet or a laser makes less of it than a blizzard.
inline constexpr f32 SmallShatter = 0.2f;
void ShowShatter(const Fish& fish, f32 delay, f32 scale);
