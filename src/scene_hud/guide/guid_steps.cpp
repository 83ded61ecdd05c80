// Which guide starts and how far the server says that the player has come in it: the guide's requests and its rules.
#include "base/containers.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"

namespace {

constexpr auto NewFishScene = UIEventStringType::NewFishSceneGUID;

// The values are matched against ModelConfig::IfType, so their order is part of the config's
// format: 0 is Level, 1 is Rate, 2 is Gold.
enum class StartCondition : u8 { Level, Rate, Gold };

const ModelConfig* FindModel(u32 model) {
    return Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, model);
}

bool MeetsStartCondition(const ModelConfig& model) {
    switch (StartCondition{model.IfType}) {
        case StartCondition::Level:
            return Me().GetLevel() >= model.StartGUIDLevel;
        case StartCondition::Rate: {
            // The highest rate unlocked is the one just below the first that is not.
            const u8 firstLocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
            // With firstLocked at 4, entry 3 is compared. At 0 there is no unlocked rate to look
            // up, and the condition fails.
            const u16* rate = firstLocked > 0 ? At(BulletSetting::BulletRate, firstLocked - 1) : nullptr;
            return rate && *rate >= model.StartGUIDRate;
        }
        case StartCondition::Gold:
            return Me().GetGlobel() >= model.StartGoldGUID;
    }
    // An IfType outside the three known values sets no condition, so the guide may start.
    return true;
}

}  // namespace

void GUID::GetModleGUID(UIEventStringType model) {
    if (!NowGUID)
        SendRequest(MakeCommand<CL_Cmd_GetRoleGroupGuideStep>(static_cast<u32>(model)));
}

// Turns the server's answer into a running guide. An unknown model, or an answer that comes while
// a guide runs, is dropped; a finished guide merely updates the skill bar.
void GUID::HandleGUID(u32 model, u32 step) {
    const ModelConfig* config = FindModel(model);
    if (NowGUID || !config)
        return;
    const bool newFishScene = model == static_cast<u32>(NewFishScene);
    if (step == FinishedGUID) {
        if (newFishScene)
            SkillBar::SetGUIDState(true);
        return;
    }
    // Set before the start condition is tested, so an unfinished table guide marks the skill bar
    // even when the player does not qualify to start it yet.
    if (newFishScene)
        SkillBar::SetGUIDState(false);
    if (!MeetsStartCondition(*config))
        return;

    // Set before the window opens, so that a second answer is turned away by the check at the top.
    NowGUID = true;
    ToGUIDModel = static_cast<UIEventStringType>(model);
    const std::optional<TypedUIEvent<u32>> event = FindUIEvent<u32>(ToGUIDModel);
    if (!event) {
        LogError("No GUIDModel Type->{}", model);
        return;
    }
    // The hosting screen hears of the step once the window is there, because UpdateSetShow
    // destroys the copy it is given when there is no Instance. The event is captured by value, as
    // the local optional ends with this method.
    WindowsManager::Instance().Open<GUID>(
        Forever(), [event = *event, step](GUID&) { EventsManager::UINotificationEvents(event, step); });
}

void GUID::ChangeGUID(UIEventStringType model, u32 step) {
    if (step == 0 || step == FinishedGUID) {
        NowGUID = false;
        // However it ends, the table's guide no longer holds the player back.
        if (model == NewFishScene)
            SkillBar::SetGUIDState(true);
    }
    // Step 0 is sent as 255, so both ways of ending are stored alike. Step 3 is sent as 3 and
    // leaves NowGUID set.
    SendRequest(MakeCommand<CL_Cmd_ChangeRoleGroupGuideStep>(static_cast<u32>(model), step == 0 ? FinishedGUID : step));
}

void GUID::SendFishTask() {
    SendRequest(MakeCommand<CL_Cmd_GetGuideTaskReward>(FishConfig::Instance().m_GUIDConfig.FishType));
}

void GUID::CheckBreakGUIDFininshed(u8 taskId) {
    // This must be tested before the Close below, since the window's OnDestroy resets ToGUIDModel.
    if (!IsBreakGUID || taskId != FishConfig::Instance().m_GUIDConfig.GUIDFinishedTask || ToGUIDModel != NewFishScene)
        return;
    SkillBar::NewFishGUIDFinished = true;
    WindowsManager::Instance().Close<GUID>();
    IsBreakGUID = false;
}
