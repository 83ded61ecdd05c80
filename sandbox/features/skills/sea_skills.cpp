#include "sandbox/features/skills/sea_skills.h"

#include "base/containers.h"
#include "sandbox/sandbox.h"
#include "sandbox/table/spawner.h"

namespace sandbox {
namespace {

constexpr size_t MostFishPerSkill = 12;
constexpr size_t MostEntriesPerCommand = 90;
constexpr size_t FishPerChain = 4;

// As the client decides it.
bool CanBeFrozen(const Species& kind) {
    return (kind.Boss <= BossKind::Ordinary || kind.Boss == BossKind::Vip) && kind.RandomValues.empty();
}

}  // namespace

// A skill takes some of the fish in view, but never a boss.
Catch SeaSkills::ChooseFish() const {
    Catch fish;
    for (const LiveFish& one : m_Table.Fish().All())
        if (one.InView() && !one.IsBoss())
            fish.push_back({one.Id(), &one.Kind(), i64{one.Kind().Value} * m_Rules.Multiple, one.Package});
    m_Table.Context().Host.Dice().Shuffle(fish);
    fish.resize(std::min(fish.size(), MostFishPerSkill));
    return fish;
}

NetFishDeadTime SeaSkills::EntryOf(const CaughtFish& fish) const {
    // Never 0, which in a blizzard marks a survivor.
    const auto deadTime = static_cast<u8>(m_Table.Context().Host.Dice().Range(1, 256));
    return {fish.Id, deadTime, fish.RewardId, fish.ChainedTo, static_cast<u32>(fish.Gold)};
}

void SeaSkills::Lightning() {
    Catch fish = ChooseFish();
    for (size_t i = 0; i < fish.size(); ++i)
        if (i % FishPerChain != 0)
            fish[i].ChainedTo = fish[i - 1].Id;
    Kill(std::move(fish), &NetCmdSkillLighting::FishID, NetCmdSkillLighting());
}

void SeaSkills::Blizzard() {
    Catch victims = ChooseFish();
    NetCmdSkillFreeze command;
    for (LiveFish& fish : m_Table.Fish().All()) {
        const bool dies = std::ranges::count(victims, fish.Id(), &CaughtFish::Id) != 0;
        if (!dies && fish.InView() && !fish.IsBoss() &&
            command.FishID.size() + victims.size() < MostEntriesPerCommand) {
            fish.Slow(m_Rules.SlowDown);
            command.FishID.push_back({.FishID = fish.Id()});
        }
    }
    Kill(std::move(victims), &NetCmdSkillFreeze::FishID, command);
}

void SeaSkills::Tornado() {
    Kill(ChooseFish(), &NetCmdSkillTornado::fishID, NetCmdSkillTornado());
}

void SeaSkills::Meteor() {
    Kill(ChooseFish(), &NetCmdSkillDisaster::FishID, NetCmdSkillDisaster());
}

void SeaSkills::DeepFreeze() {
    ReductionData stop = m_Rules.SlowDown;
    stop.Speed = 0;
    for (LiveFish& fish : m_Table.Fish().All())
        if (CanBeFrozen(fish.Kind()))
            fish.Slow(stop);
    Spawner::Pause(m_Table, stop.Duration1 + stop.Duration2);
    NetCmdSkillFrozen command;
    command.Seat = m_Seat.Number();
    m_Table.Broadcast(command);
}

template <class Command>
void SeaSkills::Summon(Command command, bool boss) {
    Sandbox& host = m_Table.Context().Host;
    std::vector<Spawner::Group> groups = host.Get<Spawner>().GroupsOf(Spawner::Stream::Summoned);
    std::erase_if(groups, [boss](const auto& group) { return (group.Leader->Boss != BossKind::None) != boss; });
    const Spawner::Group* group = host.Dice().Pick(groups);
    if (!group)
        return;
    command.Fishgroup = group->Id;
    command.PathID = AtOr(group->Paths, host.Dice().Index(group->Paths.size()));
    command.StartID = m_Table.Fish().Launch(command.Fishgroup, command.PathID, LaunchScope::FirstEntry);
    m_Table.Broadcast(command);
}

void SeaSkills::MagicLamp() {
    NetCmdSkillBossFish command;
    command.Seat = m_Seat.Number();
    Summon(command, false);
}

void SeaSkills::BossHorn() {
    NetCmdSkillClarionBossFish horn;
    horn.Seat = m_Seat.Number();
    m_Table.Broadcast(horn);
    Summon(NetCmdClarionBossFish(), true);
}

}  // namespace sandbox
