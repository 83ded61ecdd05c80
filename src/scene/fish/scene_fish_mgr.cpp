/*
 * Turns the server's launch commands into fish and moves each one between the live list, the
 * backup list and the pools. A launch is planned from the path file, started on a pooled or new
 * fish, advanced by the time its command waited, and only then listed by SetFish. m_Ids maps an id
 * to its index in m_FishList, so the two must change together. Init has to size that table before
 * any fish is listed.
 */
#include "scene/fish/scene_fish_mgr.h"

#include <cmath>

#include "base/containers.h"
#include "base/log.h"
#include "base/numbers.h"
#include "config/settings/battle_settings.h"
#include "core/scene_main.h"
#include "engine/frame_time.h"
#include "engine/render/hit_box.h"
#include "net/protocol/commands/game.h"
#include "scene/fish/path_manager.h"
#include "scene/scene_runtime.h"

namespace {

constexpr u8 NoPackage = 255;

f32 CatchUpTime(u32 tick) {
    return Utility::TickSpan(tick) + SceneRuntime::NetDelayTime;
}

// The stay or laugh and the slow-down that the fish was in when the server described it.
void RestoreWalk(PathController& walk, const NetCmdSyncFish& sync) {
    walk.CheckCurrentEvent(sync.IsActiveEvent);
    walk.PathEvent().SetElapsedTime(Utility::TickToFloat(sync.ElapsedTime));
    // A type of 0 means that no slow-down was running, and the remaining delay fields are not
    // read.
    if (sync.DelayType == 0)
        return;
    const ReductionData slow =
        Utility::ReductionToFloat(sync.DelayScaling, sync.DelayDuration1, sync.DelayDuration2, sync.DelayDuration3);
    walk.TimeController().AddSkillTimeScaling(slow.Speed, {slow.Duration1, slow.Duration2, slow.Duration3},
                                              static_cast<FISH_DELAY_TYPE>(sync.DelayType),
                                              Utility::TickToFloat(sync.DelayCurrentTime));
}

bool IsSpared(const Fish& fish) {
    const bool boss = fish.Settings() && fish.Settings()->BossType != FishTypeEnum::None;
    return boss || fish.IsRandomFishBoss() || fish.IsDelay() || fish.Catched();
}

}  // namespace

void SceneFishMgr::Init() {
    // One slot for each u16 value, 65536 in all, so that any id can index the table directly.
    m_Ids.assign(size_t{std::numeric_limits<u16>::max()} + 1, {});
}

// A fish's update may reach anything, this manager included, so the walk is over handles.
void SceneFishMgr::Update(f32 delta) {
    m_Walk.assign(m_FishList.begin(), m_FishList.end());
    // The handle is tested before and after the update, because an earlier fish's update or its
    // own may have emptied it.
    for (const Ref<Fish>& fish : m_Walk)
        if (fish && !fish->Update(delta) && fish)
            DestroyFish(*fish);
    // This fills m_Walk again, so it can run only after the walk above has ended.
    UpdateBackupList(delta);
}

void SceneFishMgr::UpdateBackupList(f32 delta) {
    m_Walk.assign(m_BackFishList.begin(), m_BackFishList.end());
    for (const Ref<Fish>& fish : m_Walk) {
        if (fish && !fish->Update(delta) && fish) {
            // Backup fish have given up their id, which a live fish may hold by now. DestroyFish
            // would turn them away, so they go to the pool directly.
            std::erase(m_BackFishList, fish.Get());
            AddDestroyCached(*fish);
        }
    }
}

void SceneFishMgr::Shutdown() {
    for (const auto& fish : m_AllFish)
        fish->ClearFishCached();
    m_FishList.clear();
    m_BackFishList.clear();
    m_Ids.clear();
    mDestroyCached = {};
}

void SceneFishMgr::LaunchFish(const NetCmdPack& pack) {
    const auto& group = pack.cmd->As<NetCmdFish>();
    LaunchGroup(group.GroupID, group.PathID, group.StartID, pack.tick);
}

std::vector<Ref<Fish>> SceneFishMgr::LaunchGroup(u16 groupId, u16 pathId, u16 startId, u32 tick, LaunchScope scope) {
    std::vector<Ref<Fish>> entered;
    const PathFile* file = PathManager::Instance().File();
    if (!file)
        return entered;
    u16 id = startId;
    for (const FishLaunch& launch : PlanLaunch(*file, groupId, pathId, SceneRuntime::Inversion(), scope)) {
        // The id advances for each planned fish, even one that fails to start. If the second
        // fails, the third still gets the third id.
        Fish* fish = Start(std::exchange(id, NextFishId(id)), launch);
        if (!fish)
            continue;
        fish->AddElapsedTime(CatchUpTime(tick));
        if (SetFish(*fish))
            entered.emplace_back(fish);
    }
    return entered;
}

void SceneFishMgr::LaunchFishByAsycScene(const NetCmdPack& pack) {
    const auto& sync = pack.cmd->As<NetCmdSyncFish>();
    // A NaN or an infinity would otherwise become the fish's start time and spread into its place
    // on the path.
    if (!std::isfinite(sync.FishTime))
        return LogError("Fish {} was sent with a time that is not a number", sync.FishID);
    const PathFile* file = PathManager::Instance().File();
    const FishPlace place{sync.GroupID, sync.PathGroup, sync.PathIdx};
    std::optional<FishLaunch> launch = file ? PlanFish(*file, place, SceneRuntime::Inversion()) : std::nullopt;
    if (!launch)
        return;
    // The server's time replaces the planned one, as this fish may be well along its path already.
    launch->StartTime = sync.FishTime;
    Fish* fish = Start(sync.FishID, *launch);
    if (!fish)
        return;

    // In this order: a fish that is staying or frozen has not swum on while its command waited.
    RestoreWalk(fish->Controller(), sync);
    fish->Controller().CheckGetPRT();
    if (fish->FishTime() >= 0)
        fish->SetPosition(fish->Controller().WorldPosition(launch->Offset));
    fish->SetRotation(fish->Controller().WorldRotation() * fish->OrgRot);
    fish->Update(CatchUpTime(pack.tick));
    // The package comes last: a fish that SetFish refuses is already reset and pooled, and must
    // not be given one.
    if (SetFish(*fish) && sync.Package != NoPackage)
        fish->SetPackage(sync.Package);
}

void SceneFishMgr::SetFishPackage(const NetCmdPack& pack) {
    const auto& package = pack.cmd->As<NetCmdFishPackage>();
    if (Fish* fish = FindFishByID(package.FishID))
        fish->SetPackage(package.PackageType);
}

Fish* SceneFishMgr::Start(u16 id, const FishLaunch& launch) {
    Fish& fish = GetFishCached(launch.FishIndex);
    if (fish.Init(id, launch))
        return &fish;
    // Pooled under the planned type, which holds however far Init got.
    mDestroyCached[launch.FishIndex].push_back(&fish);
    return nullptr;
}

Fish& SceneFishMgr::GetFishCached(u8 fishType) {
    std::vector<Fish*>& pool = mDestroyCached[fishType];
    // The list owns fish through pointers, so its growth does not move them and the raw pointers
    // in the other lists stay good.
    if (pool.empty())
        return *m_AllFish.emplace_back(std::make_unique<Fish>());
    Fish& fish = *pool.back();
    pool.pop_back();
    return fish;
}

bool SceneFishMgr::SetFish(Fish& fish) {
    // An id can have one live holder. A holder for which IsDelay is true makes way for the
    // newcomer; any other keeps the id.
    if (Fish* holder = FindFishByID(fish.FishID())) {
        if (!holder->IsDelay()) {
            LogError("存在相同的鱼ID1:{}time:{}, delta:{}, timedelta:{}", fish.FishID(), holder->FishTime(),
                     SceneMain::Delta(), FrameTime::Delta());
            AddDestroyCached(fish);
            return false;
        }
        Unlist(*holder);
        AddDestroyCached(*holder);
    }
    // Taken before the push, the count is the index that the fish is about to get: with 7 live
    // fish, 7.
    m_Ids.at(fish.FishID()).Index = FishNum();
    m_FishList.push_back(&fish);
    return true;
}

void SceneFishMgr::Unlist(Fish& fish) {
    // The fish must be live, since NotLive is no index. The last fish fills the gap: with ids 10,
    // 20 and 30, removing 20 gives 30 index 1.
    const i32 index = m_Ids[fish.FishID()].Index;
    m_Ids[m_FishList.back()->FishID()].Index = index;
    // This must follow the line above. When the fish is itself the last, both write the same slot,
    // and NotLive has to win.
    m_Ids[fish.FishID()].Index = NotLive;
    Utility::ListRemoveAt(m_FishList, static_cast<size_t>(index));
}

void SceneFishMgr::AddDestroyCached(Fish& fish) {
    fish.Reset();
    std::vector<Fish*>& pool = mDestroyCached[fish.FishType()];
    if (pool.capacity() == 0)
        pool.reserve(64);  // A school's worth at once, rather than growing a step at a time while the sea is busy.
    pool.push_back(&fish);
}

void SceneFishMgr::DestroyFish(Fish& fish) {
    // Turns away a fish that is no longer live under its id, such as one in the backup list, so it
    // is not unlisted or pooled by mistake.
    if (FindFishByID(fish.FishID()) != &fish)
        return;
    // Unlist changes only the slot's index, so this type stays for FindFish to report after the
    // fish has gone.
    m_Ids[fish.FishID()].FishType = fish.FishType();
    Unlist(fish);
    AddDestroyCached(fish);
}

std::vector<Fish*> SceneFishMgr::TakeSweptFish(bool spareBosses) {
    // A copy, because Unlist reorders m_FishList during the loop below. The caller must pool or
    // list the fish it gets, as they are in neither place.
    std::vector<Fish*> swept = m_FishList;
    if (spareBosses)
        std::erase_if(swept, [](const Fish* fish) { return IsSpared(*fish); });
    for (Fish* fish : swept)
        Unlist(*fish);
    return swept;
}

void SceneFishMgr::ClearAllFish(bool IsClearBoss) {
    for (Fish* fish : TakeSweptFish(IsClearBoss))
        AddDestroyCached(*fish);
}

void SceneFishMgr::BackupFishList(bool IsClearBoss) {
    // The swept fish become the backup list and the former ones are pooled: with 3 in backup and 5
    // swept, 3 are pooled and 5 remain.
    for (Fish* fish : std::exchange(m_BackFishList, TakeSweptFish(IsClearBoss)))
        AddDestroyCached(*fish);
}

void SceneFishMgr::ForgetUnpaidCatches(std::optional<ClientSeatId> seat) {
    // Goes over all owned fish, because those in the backup list are not in m_FishList.
    for (const auto& fish : m_AllFish)
        fish->ForgetUnpaidCatches(seat);
}

Fish* SceneFishMgr::FindFishByID(u16 id) const {
    const IdSlot* slot = At(m_Ids, id);
    return slot ? AtOr(m_FishList, slot->Index) : nullptr;
}

CatchFishData SceneFishMgr::FindFish(u16 id) const {
    Fish* fish = FindFishByID(id);
    // A live fish gives its own type. Otherwise the slot's remembered type is used, which is
    // NoSuchFish if none was stored.
    return {fish ? fish->FishType() : AtOr(m_Ids, id, IdSlot()).FishType, fish};
}

bool SceneFishMgr::GetRandomFish() const {
    return std::ranges::any_of(m_FishList, &Fish::IsRandomFishBoss);
}

std::optional<Vec2> SceneFishMgr::GetFishScreenPos(u16 id) const {
    const Fish* fish = FindFishByID(id);
    return fish ? std::optional<Vec2>(fish->ScreenPos()) : std::nullopt;
}

u16 SceneFishMgr::GetFishIDByScreenPoint(Vec2 screen) const {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<RayHit> hit = camera ? HitBox::Pick(camera->ScreenRay(screen), Layer::Fish) : std::nullopt;
    // The hit node's name is read as the fish's id; a name that is not a number counts as open
    // water.
    return hit ? Parse<u16>(hit->node->Name()).value_or(0) : u16{0};
}
