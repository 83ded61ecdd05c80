/*
 * Runs the start-up stage as a routine that waits for the server settings, initialises the
 * managers one after another and then moves LogicManager on. Failures are recorded in InitLogic,
 * so one manager's failure does not keep the next from being tried, and the outcome is judged once
 * at the end. Only missing settings end the routine early.
 */
#include "app/start_up.h"

#include "base/log.h"
#include "config/server_setting.h"
#include "core/audio/global_audio_mgr.h"
#include "core/effects/global_effect_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/init_logic.h"
#include "core/logic/logic_manager.h"
#include "core/native_interface.h"
#include "core/scene_obj_mgr.h"
#include "platform/accounts/account_data.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/fish/path_manager.h"

namespace {

constexpr u16 StartUpFailedCode = 212;

// Records and logs a failure but does not end the procedure, so one run can name several failed
// managers.
void Check(std::string_view manager, bool started) {
    if (started)
        return;
    InitLogic::RecordFailure();
    LogError("资源加载失败:{}", manager);
}

// The message quits when it is dismissed; quitting at once would leave the player with no word of why.
void GiveUp() {
    NativeInterface::ShowMsgAndExit("res_load_err", StartUpFailedCode);
}

}  // namespace

Routine MainInitProcedure() {
    co_await EndOfFrame();
    if (!ServerSetting::Init())
        InitLogic::RecordFailure();
    // The settings may be loaded some frames after Init returns. The failure test lets the loop
    // end when Init has returned false, as isLoad might then never become true.
    while (!ServerSetting::isLoad && !InitLogic::HasFailed())
        co_await EndOfFrame();
    Check("ServerSetting", !InitLogic::HasFailed());
    if (!ServerSetting::isLoad) {
        GiveUp();
        co_return;
    }

    co_await EndOfFrame();
    Check("FishResManager", FishResManager::Instance().Init());
    co_await EndOfFrame();
    Check("PathManager", PathManager::Instance().Init());
    co_await EndOfFrame();
    Check("GlobalEffectMgr", GlobalEffectMgr::Instance().Init());
    co_await EndOfFrame();
    Check("GlobalAudioMgr", GlobalAudioMgr::Instance().Init());
    co_await EndOfFrame();
    Check("GlobalHallUIMgr", GlobalHallUIMgr::Instance().Init());

    while (!InitLogic::IsCompletion() && !InitLogic::HasFailed())
        co_await EndOfFrame();
    // The loop above ends on completion or on failure, so completion is asked for again: only it
    // lets the game go forward.
    if (!InitLogic::IsCompletion()) {
        GiveUp();
        co_return;
    }
    LogicManager::Instance().InitCompletion();
    LogicManager::Instance().Forward();
}

bool InitLogicUI::Init(ILogic&, const LogicParams&) {
    SceneObjMgr::Instance().LoadInnerUpdateBackMat(false);
    AccountData::Instance().ReadAutoLogin();
    return true;
}
