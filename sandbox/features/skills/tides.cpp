#include "sandbox/features/skills/tides.h"

#include "base/containers.h"
#include "sandbox/table/spawner.h"

namespace sandbox {
namespace {

constexpr f32 Interval = 270;
constexpr f32 WaveSeconds = 4;

struct Tide {
    f32 DueIn = Interval;
    f32 ClearingFor = 0;
};

}  // namespace

void Tides::Clear(Table& table, Sweep sweep) {
    table.Fish().RemoveIf([](const LiveFish& fish) { return !fish.IsBoss(); });
    table.State<Tide>() = {.ClearingFor = sweep == Sweep::AtOnce ? 0 : WaveSeconds};
    Spawner::Pause(table, table.State<Tide>().ClearingFor);
    NetCmdClearScene command;
    command.ClearType = ToUnderlying(sweep);
    table.Broadcast(command);
}

bool Tides::IsClearing(Table& table) {
    return table.State<Tide>().ClearingFor > 0;
}

void Tides::OnTableStep(Table& table) {
    Tide& tide = table.State<Tide>();
    tide.ClearingFor = std::max(0.0f, tide.ClearingFor - StepSeconds);
    if (table.Context().Controls.Spawning && StepRunsOut(tide.DueIn))
        Clear(table, m_Sandbox.Dice().Chance(0.5) ? Sweep::Rightward : Sweep::Leftward);
}

SANDBOX_FEATURE(Tides);

}  // namespace sandbox
