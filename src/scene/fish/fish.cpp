/*
 * Carries one fish from launch to pool: Init sets it up, Update moves it frame by frame, and Reset
 * settles what is owed and clears it for another life. Within a frame the options run before the
 * path is walked, so an option can place the fish itself or alter the path controller first. The
 * path time is the clock they share: below 0 the path leaves the fish where it is, from 0 it
 * places it, and at 1 the lingering begins. A lingering fish no longer runs its options.
 */
#include "scene/fish/fish.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "config/settings/battle_settings.h"
#include "engine/render/camera.h"
#include "scene/fish/fish_opt.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/fish/fish_spack.h"
#include "scene/scene_runtime.h"

namespace {

constexpr f32 LingerTime = 0.5f;  // Past the end of its path, in case a catch is on its way.
constexpr f32 SpackSpread = 5;
constexpr f32 LongerThanAnyOption = 1000;

}  // namespace

bool Fish::Init(u16 id, const FishLaunch& launch, bool IsClientSingleOut) {
    const FishResManager& resources = FishResManager::Instance();
    const auto prefab = resources.GetFishObj(launch.FishIndex);
    m_FishType = launch.FishIndex;
    m_ResData = resources.GetFishData(m_FishType);
    // Both are needed, as ClipLength below reads m_ResData unchecked. On failure the id, path and
    // body keep their former state.
    if (!m_ResData || !prefab) {
        LogError("不存在的鱼模型:{}", m_FishType);
        return false;
    }

    m_FishID = id;
    m_IsClientSingleOut = IsClientSingleOut;
    m_Scaling = launch.FishScaling;
    m_Offset = launch.Offset;
    m_Delay = false;
    m_CatchSeat.reset();
    m_nRewardDrop = 0;
    m_PathCtrl = {};
    m_PathCtrl.ResetController(*launch.Path, launch.Speed, launch.StartTime, ClipLength(FishClipType::CLIP_CHAOFENG));

    if (!m_Body.Model())
        m_Body.Create(*prefab, m_FishType);
    m_Body.Enter(id, launch);
    SetPosition(FishBody::FishInitPos);
    // WalkPath applies this after the path's rotation. Leave puts the prefab's rotation back, so a
    // reused fish starts from the same value.
    OrgRot = Rotation();

    // The first chance to speak comes after 5 to 15 seconds, which keeps fish launched together
    // from speaking together.
    SpackTime = Utility::Range(SpackCDTime - SpackSpread, SpackCDTime + SpackSpread);
    MyFishCanSpack = Settings() && !Settings()->IsSpackID.empty();
    m_BossShow.Begin(*this);
    return true;
}

bool Fish::Update(f32 delta) {
    if (m_Spent)
        return false;
    TryToSpeak(delta);
    m_BossShow.Update(delta, *this);
    // WalkPath no longer runs, so the time is added by hand.
    if (m_Delay) {
        SetFishTime(FishTime() + delta);
        return FishTime() < LingerTime;
    }
    if (!OptUpdate(delta))
        return false;
    WalkPath(delta);
    return true;
}

void Fish::WalkPath(f32 delta) {
    const bool moved = m_PathCtrl.Update(delta);
    if (FishTime() >= 1)
        return BeginLinger();
    // The time is negative while the fish waits for its start or an option keeps it off the path.
    if (moved && FishTime() >= 0) {
        SetPosition(m_PathCtrl.WorldPosition(m_Offset) + WorldOffset);
        SetRotation(m_PathCtrl.WorldRotation() * OrgRot);
    }
    if (const ControllerEvent event = m_PathCtrl.CtrlEvent(); event != ControllerEvent::EVENT_NONE) {
        // Cleared at once, so that one event sets the clip once.
        m_PathCtrl.ResetCtrlEvent();
        m_Body.SetClip(FishClipType::CLIP_CHAOFENG, event == ControllerEvent::EVENT_ACTIVE_LAUGH);
    }
    m_Package.Update(delta, m_Position);
}

void Fish::AddElapsedTime(f32 delta) {
    m_PathCtrl.AddElapsedTime(delta);
    if (FishTime() > 1)
        BeginLinger();
}

// From here on the path time counts the seconds of lingering.
void Fish::BeginLinger() {
    m_Delay = true;
    SetFishTime(0);
}

void Fish::TryToSpeak(f32 delta) {
    if (!MyFishCanSpack)
        return;
    SpackTime -= delta;
    if (SpackTime >= 0)
        return;
    // Renewed before the roll, so a failed roll also costs the full 10 seconds.
    SpackTime = SpackCDTime;
    const i16* id = Settings() ? Random::Shared().Pick(Settings()->IsSpackID) : nullptr;
    const FishSpackString* line = id ? Find(FishSetting::Spacks, *id) : nullptr;
    // A Random of 0.25 lets rolls up to 25 through. Having spoken, the fish stays silent until
    // SetSpack or Init allows it again.
    if (line && Utility::Range(0, 100) <= Truncate<i32>(line->Random * 100)) {
        MyFishCanSpack = false;
        FishSpack::AddShowSpack(line->Context, line->ShowTime, this);
    }
}

void Fish::Reset() {
    // Catches not yet reported are paid here, while m_FishType still names the fish that earned
    // them.
    for (const auto& option : std::exchange(m_OptList, {}))
        option->SettleCatch(*this);
    SetRelustGoods();
    m_Package.Hide();
    m_Body.Leave(m_FishType);
    m_IsDead = m_Spent = false;
    WorldOffset = Vec3(0);
    ExtraData.reset();
    RenewRefs();
}

void Fish::SetRelustGoods() {
    if (m_IsClientSingleOut)
        return;
    // The seat is tested first, so an uncaught fish delivers nothing.
    if (m_CatchSeat && m_CatchSeat == SceneRuntime::MyClientSeat())
        m_Package.Deliver(IsRandomFishBoss());
    m_BossShow.End(*this);
}

void Fish::ClearFishCached() {
    m_OptList.clear();
    m_Package.Destroy();
    m_Body.Destroy();
    RenewRefs();
}

void Fish::AddOpt(std::shared_ptr<IFishOpt> option) {
    // Read only here, so the option's death must be set beforehand. The mark lasts until Reset,
    // even if the option is dropped.
    m_IsDead |= option->DeadType() != FishDeadType::DEAD_NONE;
    m_OptList.push_back(std::move(option));
}

bool Fish::OptUpdate(f32 delta) {
    // An update may add options or clear the list, so this goes by index and holds its own
    // reference. An option added on the way gets its turn in the same pass.
    for (size_t i = 0; i < m_OptList.size();) {
        const std::shared_ptr<IFishOpt> option = m_OptList[i];
        const FishOptState state = option->CheckDelay(delta);
        if (state == FishOptState::FOS_FIRST)
            option->Init(*this);
        const OptStep step = state == FishOptState::FOS_DELAY ? OptStep::Running : option->Update(delta, *this);
        if (step == OptStep::RemoveFish)
            return false;
        // The next option moves into this place, so the index stays.
        if (step == OptStep::Done)
            std::erase(m_OptList, option);
        else
            ++i;
    }
    return true;
}

// What the finishing options add, such as the death clip, stays.
bool Fish::ClearOpt() {
    // The list is emptied first, so what Finish adds lands in the new list and survives. The huge
    // step ends options that count their own time; those that wait for the path or the wave may
    // still be running and are simply dropped.
    for (const auto& option : std::exchange(m_OptList, {})) {
        if (option->HasStarted() && option->Update(LongerThanAnyOption, *this) == OptStep::RemoveFish)
            m_Spent = true;
        if (option->SettleCatch(*this))
            m_Spent = true;
    }
    return !m_Spent;
}

void Fish::ForgetUnpaidCatches(std::optional<ClientSeatId> seat) {
    for (const auto& option : m_OptList)
        if (option->CatchData() && (!seat || option->CatchData()->ClientSeat == *seat))
            option->ForgetCatch();
}

void Fish::SetPackage(u8 packageType) {
    m_Package.Show(packageType, m_Body, m_ResData->Size.y, m_Scaling);
    m_Package.Update(0, m_Position);
}

void Fish::StopLaugh(bool bEnableEvent) {
    if (m_PathCtrl.IsActiveLaugh())
        m_Body.SetClip(FishClipType::CLIP_CHAOFENG, false);
    m_PathCtrl.PathEvent().Reset(0, bEnableEvent);
}

const FishData* Fish::Settings() const {
    return At(FishSetting::FishDataList, m_FishType);
}

bool Fish::IsBossFish() const {
    const FishData* data = m_IsClientSingleOut ? nullptr : Settings();
    return data && (data->BossType == FishTypeEnum::Ordinary || data->BossType == FishTypeEnum::BOSS);
}

bool Fish::IsRandomFishBoss() const {
    return !m_IsClientSingleOut && Settings() && Settings()->IsRandomFishRate;
}

void Fish::SetPosition(const Vec3& position) {
    m_Position = position;
    // ScreenPos computes it anew when next asked.
    m_ScrPos.reset();
    m_Body.Model()->SetPosition(position);
}

Vec3 Fish::ScreenPos() const {
    if (!m_ScrPos) {
        // A parked fish lies in the camera's own plane, where nothing has a place on the screen.
        const Ref<Camera> camera = Camera::Main();
        const bool seen = camera && m_Position.z > 0;
        m_ScrPos = Vec3(seen ? Vec2(camera->WorldToScreen(m_Position)) : Vec2(FishBody::FishInitPos), 0);
    }
    return *m_ScrPos;
}

Vec3 Fish::ViewPos() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec3(Vec2(camera->ScreenToViewport(ScreenPos())), 0) : Vec3(0);
}
