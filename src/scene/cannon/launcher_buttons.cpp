#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/shop/role_month_card.h"
#include "scene/cannon/launcher.h"
#include "scene/cannon/table_kind.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/skills/skill_states.h"
#include "shop/vip/month_card_logic_ui.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "ui/tweens/tween.h"

namespace {

constexpr f32 ButtonsOpenSeconds = 3;

void ChangeCannon() {
    SceneLogicUI::Instance->ShowChangeLauncherWnd();
}

void Convert() {
    SceneLogicUI::Instance->ShowFishCoinWnd();
}

}  // namespace

void Launcher::WireButtons() {
    const auto onClick = [this](std::string_view path, ClickHandler handler) {
        OnClick(this, m_ObjectHandle, path, std::move(handler));
    };
    onClick("AddButton", [this] { StepRate(true); });
    onClick("SubtractButton", [this] { StepRate(false); });
    onClick("board", [this] { OnOpenOhter(); });
    onClick("Button/Chat", [this] { OnOpenChat(); });
    onClick("Button/CheckboxAutoLaunch", [this] { CheckboxAutoLaunch(); });
    // The window that these open stands over the panel, so the panel folds away, even while it is still unfolding,
    // rather than peep out below the window.
    const auto foldAndOpen = [this](void (*open)()) {
        return [this, open] {
            if (mButtonScale->Progress() > 0)
                mButtonScale->PlayReverse();
            open();
        };
    };
    onClick("Button/ChangeCannon", foldAndOpen(ChangeCannon));
    onClick("Button/Convert", foldAndOpen(Convert));
    onClick("Vip/change_launch", ChangeCannon);
    onClick("Vip/auto_launch", [this] { OnClickAutoLaunch(); });
    mButtonScale->Finished.Add(this, [this] { ShowPart("Button", mButtonScale->IsAtEnd()); });
}

void Launcher::UpdateScoreSprite(bool isMatch) {
    ShowCurrencyIcons(isMatch);
    if (!m_bMyself)
        return;
    const bool fishCoinTable = IsTableOf(GroupRoomType::EG_FISHCOIN_TABLE_GROUP);
    ShowPart("Button/ChangeCannon", !isMatch && !fishCoinTable);
    ShowPart("Button/Convert", !isMatch && fishCoinTable);
    GameTools::SetGameObjectPosition(m_ObjectHandle, "Button/CheckboxAutoLaunch",
                                     isMatch ? Vec3(40, 212, 0) : Vec3(60, 211, 0));
}

void Launcher::OnOpenOhter() {
    if (mButtonScale->IsAtEnd()) {
        CloseButtons();
        return;
    }
    ShowPart("Button", true);
    mButtonScale->PlayForward();
    mButtonScaleTimeCount = ButtonsOpenSeconds;
}

void Launcher::CloseButtons() {
    if (mButtonScale->IsAtEnd())
        mButtonScale->PlayReverse();
}

void Launcher::StepRate(bool up) {
    if (!Gauge().LaserCDState)
        SceneRuntime::SceneLogic()->ChangeRate(up);
}

void Launcher::OnOpenChat() {
    const int firstLocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    const u16 needed = AtOr(BulletSetting::BulletRate, SceneRuntime::SceneLogic()->GetChatMinRate());
    if (AtOr(BulletSetting::BulletRate, firstLocked - 1) < needed) {
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::Fill("ohtertext82", needed), 2);
        return;
    }
    OnOpenOhter();
    WindowsManager::Instance().Open<RoomSendMsgWndUI>();
}

void Launcher::CheckboxAutoLaunch() {
    const bool on = !IsAuto;
    if (on)
        SKILL_ACCELERATE::Resume();
    SetAutoEffect(on);
    SceneRuntime::PlayerMgr().SetAutoShot(on);
}

void Launcher::OnClickAutoLaunch() {
    if (!PlayerRole::Instance().RoleMonthCard().IsCanAutoFire()) {
        WindowsManager::Instance().Open<MonthCardLogicUI>();
        return;
    }
    SceneRuntime::PlayerMgr().SetAutoShot(true);
    ShowPart("Vip", false);
}

void Launcher::SetAutoEffect(bool state) {
    IsAuto = state;
    ShowPart("Button/CheckboxAutoLaunch/Checkmark", state);
}
