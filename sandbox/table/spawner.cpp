/*
 * Decides when a table gets new fish and which group it gets. Each table has its own Schedule with
 * one countdown for each entry of Paces. Feed runs these down, both in play and while a new table
 * is filled, and when one ends SendGroup picks a group of that stream at random. The groups are
 * sorted into streams on first use, and all tables share the result.
 */
#include "sandbox/table/spawner.h"

namespace sandbox {
namespace {

using Stream = Spawner::Stream;

struct Pace {
    Stream Of;
    f32 FirstAfter;
    f32 Every;  // Give or take a third.
    int Limit;  // Nothing is sent while this many fish of the stream's size swim.
};

// Small fish, for example, come every 0.87 to 1.73 seconds, which is 1.3 times 0.67 to 1.33. The
// parade's limit of 0 is not read, because HasRoom lets parades through.
constexpr std::array Paces{
    Pace{Stream::Small, 0, 1.3f, 48}, Pace{Stream::Middling, 0, 2, 11}, Pace{Stream::Large, 1, 4.5f, 4},
    Pace{Stream::Parade, 85, 120, 0}, Pace{Stream::Boss, 45, 90, 1},
};

// A new table has been swum in for this long, so that nobody sits down to an empty sea.
constexpr f32 HeadStart = 12;
constexpr size_t RememberedLaunches = 8;

struct Launch {
    u16 Group;
    std::optional<u16> Path;
};

// What one table remembers between steps. DueIn follows the order of Paces, and Recent has the
// newest launch last.
struct Schedule {
    std::array<f32, Paces.size()> DueIn{};
    f32 PausedFor = 0;
    std::deque<Launch> Recent;
};

// Bosses are told apart first, whatever their value. Of the others, 10 is still small, 11 to 30
// middling, and 31 large.
Stream StreamOf(const Species& species) {
    if (species.Boss != BossKind::None)
        return Stream::Boss;
    return species.Value <= 10 ? Stream::Small : species.Value <= 30 ? Stream::Middling : Stream::Large;
}

template <class Condition>
int CountFish(Table& table, Condition condition) {
    return static_cast<int>(std::ranges::count_if(table.Fish().All(), condition, &LiveFish::Kind));
}

// The limit is tested before a group is sent and not against the group's size: with 47 small fish
// and a limit of 48, a group of six still goes out and makes 53.
bool HasRoom(Table& table, const Pace& pace) {
    return pace.Of == Stream::Parade ||
           CountFish(table, [&](const Species& kind) { return StreamOf(kind) == pace.Of; }) < pace.Limit;
}

// A boss group has to be led by the room's own boss, and any parade will do. Other groups must not
// be among the recent launches, and their leader's kind must be below its own maximum.
bool IsWanted(Table& table, Stream stream, const Spawner::Group& group) {
    if (stream == Stream::Boss)
        return group.Leader->Name == table.Kind().BossName;
    if (stream == Stream::Parade)
        return true;
    return std::ranges::count(table.State<Schedule>().Recent, group.Id, &Launch::Group) == 0 &&
           CountFish(table, [&](const Species& kind) { return &kind == group.Leader; }) < group.Leader->MaxCount;
}

// Two groups close behind each other on one path would swim through each other.
std::optional<u16> ChoosePath(std::span<const u16> paths, const Schedule& schedule, Random& dice) {
    // If all of the group's paths were used recently, any of them may be taken again, so a group
    // with few paths is not held up. Only a group that lists no paths gets none, and SendGroup
    // then passes 0.
    std::vector<u16> fresh(paths.begin(), paths.end());
    std::erase_if(fresh, [&](u16 path) { return std::ranges::count(schedule.Recent, path, &Launch::Path) > 0; });
    const u16* path = fresh.empty() ? dice.Pick(paths) : dice.Pick(fresh);
    return path ? std::optional(*path) : std::nullopt;
}

}  // namespace

SANDBOX_FEATURE(Spawner);

Spawner::Spawner(Sandbox& sandbox) : Feature(sandbox), m_Tables(Get<Tables>()) {
    m_Tables.Observe(*this);
}

const std::vector<Spawner::Group>& Spawner::GroupsOf(Stream stream) {
    if (m_Groups.empty())
        SortGroups();
    return m_Groups[stream];
}

// The first fish on the group's first path stands for the whole group. Groups without fish, or led
// by a kind that the rules do not know, are left out and never sent.
void Spawner::SortGroups() {
    const TableContext& context = m_Tables.Context();
    for (const u16 id : GroupIds(context.Paths)) {
        const GroupDataList& group = context.Paths.m_FishGroupList[id];
        const std::vector<FishLaunch> fish = PlanLaunch(context.Paths, id, AtOr(group.PathList, 0), false);
        const Species* leader = fish.empty() ? nullptr : At(context.Rules.Fish, fish.front().FishIndex);
        if (!leader)
            continue;
        // The order of the tests matters. A group that begins in view is set apart as Summoned,
        // which has no entry in Paces, so Feed does not send it. A group of several parts is a
        // parade even if a boss leads it.
        const Stream stream = BeginsInView(*fish.front().Path)  ? Stream::Summoned
                              : group.GroupDataArray.size() > 1 ? Stream::Parade
                                                                : StreamOf(*leader);
        m_Groups[stream].push_back({id, leader, group.PathList});
    }
}

// Replaces a pause that is still running; it does not add to it.
void Spawner::Pause(Table& table, f32 seconds) {
    table.State<Schedule>().PausedFor = seconds;
}

void Spawner::OnTableOpened(Table& table) {
    constexpr f32 Stride = 0.5f;
    // Must come before the first Feed, as countdowns left at 0 would send a parade and a boss at
    // once. The loop makes 24 strides of half a second, which leaves the boss 33 of its 45 seconds
    // to wait.
    std::ranges::transform(Paces, table.State<Schedule>().DueIn.begin(), &Pace::FirstAfter);
    for (f32 time = 0; time < HeadStart; time += Stride) {
        Feed(table, Stride);
        table.Fish().Update(Stride);
    }
}

void Spawner::OnTableStep(Table& table) {
    Feed(table, StepSeconds);
}

void Spawner::Feed(Table& table, f32 delta) {
    auto& schedule = table.State<Schedule>();
    // The pause runs down even while spawning is switched off. The countdowns stand still in both
    // cases, so no backlog bursts out afterwards.
    schedule.PausedFor -= delta;
    if (!m_Tables.Controls.Spawning || schedule.PausedFor > 0)
        return;
    for (size_t i = 0; i < Paces.size(); ++i) {
        schedule.DueIn[i] -= delta;
        if (schedule.DueIn[i] > 0)
            continue;
        // Set anew before the room is checked, so a stream that is full waits a whole interval and
        // does not try again at the next step.
        schedule.DueIn[i] = Paces[i].Every * m_Sandbox.Dice().Range(0.67f, 1.33f);
        if (HasRoom(table, Paces[i]))
            SendGroup(table, Paces[i].Of);
    }
}

void Spawner::SendGroup(Table& table, Stream stream) {
    // A copy, since the filter below would otherwise strike groups from the list that all tables
    // share.
    std::vector<Group> wanted = GroupsOf(stream);
    std::erase_if(wanted, [&](const Group& group) { return !IsWanted(table, stream, group); });
    const Group* group = m_Sandbox.Dice().Pick(wanted);
    if (!group)
        return;

    auto& schedule = table.State<Schedule>();
    const std::optional<u16> path = ChoosePath(group->Paths, schedule, m_Sandbox.Dice());
    table.Spawn(group->Id, path.value_or(0));
    // Launches of all streams go into the same short memory, so a group or path is free again once
    // eight more launches have followed, parades and bosses among them.
    schedule.Recent.push_back({group->Id, path});
    if (schedule.Recent.size() > RememberedLaunches)
        schedule.Recent.pop_front();
}

}  // namespace sandbox
