#include "app/root_behaviour.h"

#include "app/global_update.h"
#include "base/clock.h"
#include "base/const_value.h"
#include "config/server_setting.h"
#include "core/block_logic.h"
#include "core/logic/logic_manager.h"
#include "core/resolution.h"
#include "core/resources/res_manager.h"
#include "core/runtime_info.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/screen_utility.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/device.h"
#include "engine/os/input.h"
#include "global_ui/exit_windows.h"
#include "global_ui/settings_wnd.h"
#include "net/protocol/net_cmd_mapping.h"
#include "platform/analytics_instance.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/avatars/header_manager.h"
#include "scene/logon_fish/single_out_fish.h"
#include "scene/scene_runtime.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"

namespace {

constexpr int FramesPerSecond = 50;
// After a longer gap between two frames the table no longer matches the server's.
constexpr f32 StallSeconds = 5;

void OnServerListReady() {
    ServerSetting::GlobalInit();
    GlobalUpdate::GlobalInit();
    NetCmdMapping::GlobalInit();
    LogicManager::Instance().GlobalInit();
}

// A press where something has just come or gone is reported as the UI root, as empty space is, and must not fire.
void OnPress(Node&, bool down) {
    SceneRuntime::HandleClickEvent = down && Pointer::PressHitUi();
}

// The back key. One that a text box took, to put the keyboard away, never comes here (Input::TakeKey).
void OnEscape() {
    using namespace GamePlatformAppliction;
    if (!SceneObjMgr::Instance().UIPanelTransform())
        return;
    if (GameAppliction::ConstChannelType() == ChannelType::YiJie_Channels &&
        GameAppliction::ChannelType() != PayChannelReport::HuaWei)
        GameAppliction::GetInstance().Exit();
    else
        WindowsManager::Instance().Open<UIExitWnd>();
}

void PlayVibration() {
    if (SettingsWnd::Settings.Shock == 1 && SceneMain::PhoneShockTime > 0) {
        SceneMain::PhoneShockTime -= SceneMain::Delta();
        Device::Vibrate();
    }
}

void PauseOrResumeHost(bool pause) {
    if (pause)
        GameAppliction::GetInstance().OnPause();
    else
        GameAppliction::GetInstance().OnResume();
}

}  // namespace

void RootBehaviour::OnCreate() {
    Instance = this;
    m_FrameTick = Utility::GetTickCount();
    m_LastTick = Clock::Current().UtcNow();
    StringTable::GlobalInit();
    GameAppliction::GetInstance().SetScreenStateBar();
    UiRoot::LiuHaiMobile = GameAppliction::GetInstance().IsLiuHaiMoblie();
}

void RootBehaviour::InitGame() {
    GetNode().SetPersistent();
    GetNode().Add<AnalyticsInstance>();
    Device::KeepAwake(true);
    Device::SetTargetFrameRate(FramesPerSecond);
    Guarded("starting the game", [this] { GlobalInit(); });
    m_FrameTick = Utility::GetTickCount();
}

void RootBehaviour::GlobalInit() {
    SettingsWnd::LoadSettings();
    SceneObjMgr::Instance().GetSceneObj();
    RuntimeInfo::GlobalInit();
    Resolution::GlobalInit();
    Utility::GlobalInit();
    Guarded("reading the saved token", [] { ApplictionCallback::GetInstance().ReadTokenInformation(); });
    ResManager::Instance().GlobalInit(OnServerListReady);
    Pointer::AnyPress.Add(this, OnPress);
}

// While a blocking message is up the game goes on behind it, so that the line stays alive.
void RootBehaviour::OnUpdate(f32) {
    if (Input::KeyWentDown(Key::Escape))
        OnEscape();
    MeasureDelta();
    BlockLogic::Instance().Update();
    PlayVibration();

    // One part's fault must not starve the others, the network above all.
    const f32 delta = SceneMain::Delta();
    Guarded("the stage's frame", [delta] { LogicManager::Instance().Update(delta); });
    Guarded("the logon screen's fish", [delta] { SingleOutFish::GetInstance().Update(delta); });
    RunSlowClocks(delta);
}

// The tick counter may stand still while the machine sleeps; the wall clock does not.
void RootBehaviour::MeasureDelta() {
    const DateTime now = Clock::Current().UtcNow();
    const f64 wallSeconds = (now - std::exchange(m_LastTick, now)).TotalSeconds();
    const u32 tick = Utility::GetTickCount();
    SceneMain::ms_Delta = Utility::TickToFloat(tick - std::exchange(m_FrameTick, tick));
    if ((wallSeconds > StallSeconds || SceneMain::Delta() >= StallSeconds) && LogicManager::Instance().IsPlaying())
        SceneRuntime::RefreshScene();
}

// Each is given the time that has really passed, and starts again from zero.
void RootBehaviour::RunSlowClocks(f32 delta) {
    InvTime_6 += delta;
    if (InvTime_6 >= ConstValue::UPDATE_SPEED_6) {
        const f32 passed = std::exchange(InvTime_6, 0);
        UiRoot::ScreenDirectionIsRight = GameAppliction::GetInstance().GetScreenDirection();
        Guarded("the stage's slow step", [passed] { LogicManager::Instance().UpdateInvTime(passed); });
        HeaderManager::Instance().UpdateHead(passed);
    }
    InvTime_24 += delta;
    if (InvTime_24 >= ConstValue::UPDATE_SPEED_24)
        GlobalUpdate::Update(std::exchange(InvTime_24, 0));
}

void RootBehaviour::OnFocus(bool focused) {
    if (!m_bPause)
        return;
    m_bFocus = !m_bFocus;
    PauseOrResumeHost(focused);
}

void RootBehaviour::OnPause(bool paused) {
    if (!m_bFocus)
        return;
    m_bPause = !m_bPause;
    PauseOrResumeHost(paused);
}

void RootBehaviour::OnQuit() {
    Device::KeepAwake(false);
}
