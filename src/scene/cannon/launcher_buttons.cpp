/*
 * Wires the buttons of the player's own cannon and runs its folding menu. A press on the base
 * unfolds the menu and starts a countdown, which Launcher::Update runs down before it calls
 * CloseButtons. The buttons for the rate and auto fire pass their requests on to SceneLogic and
 * ScenePlayerMgr, and the rest open windows.
 */
#include "base/containers.h"
#include "config/settings/battle_settings.h"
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
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 ButtonsOpenSeconds = 3;

void ChangeCannon() {
    SceneLogicUI::Instance->ShowChangeLauncherWnd();
}

void Convert() {
    SceneLogicUI::Instance->ShowFishCoinWnd();
}

}  // namespace

// Only the player's own cannon has these.
void Launcher::WireButtons() {
    const auto onClick = [this](const Ref<Node>& button, ClickHandler handler) {
        OnClick(this, button, {}, std::move(handler));
    };
    // A stepper: each press asks for one step more, as the player pressed.
    const PressBinding step = RepeatedPress("each press steps the rate once, as pressed");
    OnClick(this, m_AddButton, {}, step, [this] { StepRate(true); });
    OnClick(this, m_SubtractButton, {}, step, [this] { StepRate(false); });
    onClick(&m_Board->GetNode(), [this] { OnOpenOhter(); });
    onClick(m_MenuChat, [this] { OnOpenChat(); });
    onClick(m_MenuAuto, [this] { CheckboxAutoLaunch(); });
    onClick(m_MenuCannons, [this] { OpenCannons(); });
    onClick(m_MenuConvert, [this] { OpenConversion(); });
    onClick(m_VipCannons, ChangeCannon);
    onClick(m_VipAuto, [this] { OnClickAutoLaunch(); });
    // Runs at the end of either direction: after unfolding the menu stays active, after folding it
    // is switched off.
    mButtonScale->Finished.Add(this, [this] { mButtonScale->GetNode().SetActive(mButtonScale->IsAtEnd()); });
}

// The window that these open stands over the menu, so the menu folds away, even while it is still unfolding, rather
// than peep out below the window.
void Launcher::OpenCannons() {
    if (mButtonScale->Progress() > 0)
        mButtonScale->PlayReverse();
    ChangeCannon();
}

void Launcher::OpenConversion() {
    if (mButtonScale->Progress() > 0)
        mButtonScale->PlayReverse();
    Convert();
}

// At most one of the two buttons shows: the conversion at a fish coin table, the cannons at other
// tables, and neither in a match. Other players' panels get only the currency icons.
void Launcher::UpdateScoreSprite(bool isMatch) {
    ShowCurrencyIcons(isMatch);
    if (!m_bMyself)
        return;
    const bool fishCoinTable = IsTableOf(GroupRoomType::EG_FISHCOIN_TABLE_GROUP);
    m_MenuCannons->SetActive(!isMatch && !fishCoinTable);
    m_MenuConvert->SetActive(!isMatch && fishCoinTable);
    m_MenuAuto->SetPosition(isMatch ? Vec3(40, 212, 0) : Vec3(60, 211, 0));
}

// A toggle, but only a fully open menu folds. A press while it is still moving sends it forward
// again and restarts the three seconds.
void Launcher::OnOpenOhter() {
    if (mButtonScale->IsAtEnd()) {
        CloseButtons();
        return;
    }
    // Switched on before the tween starts, since the Finished handler left the node off after the
    // last folding.
    mButtonScale->GetNode().SetActive(true);
    mButtonScale->PlayForward();
    mButtonScaleTimeCount = ButtonsOpenSeconds;
}

// Does nothing unless the menu is fully open, so Fire can call it at every shot.
void Launcher::CloseButtons() {
    if (mButtonScale->IsAtEnd())
        mButtonScale->PlayReverse();
}

// Only asks; m_RateIndx stays as it is until ChangeRate is called.
void Launcher::StepRate(bool up) {
    if (!Gauge().LaserCDState)
        SceneRuntime::SceneLogic()->ChangeRate(up);
}

void Launcher::OnOpenChat() {
    const int firstLocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    const u16 needed = AtOr(BulletSetting::BulletRate, SceneRuntime::SceneLogic()->GetChatMinRate());
    // The rate just below the first locked one is the highest that the player has unlocked. If
    // index 6 is the first locked, the rate at index 5 must reach the table's minimum for chat.
    if (AtOr(BulletSetting::BulletRate, firstLocked - 1) < needed) {
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::Fill("ohtertext82", needed), 2);
        return;
    }
    OnOpenOhter();
    WindowsManager::Instance().Open<RoomSendMsgWndUI>();
}

// SetAutoEffect flips IsAuto and the check mark, while the firing code reads AutoShot from
// ScenePlayerMgr, so both must be set together.
void Launcher::CheckboxAutoLaunch() {
    const bool on = !IsAuto;
    if (on)
        SKILL_ACCELERATE::Resume();
    SetAutoEffect(on);
    SceneRuntime::PlayerMgr().SetAutoShot(on);
}

// Without the right to auto fire, the card's window opens and the offer stays; with it, auto fire
// starts and the offer goes.
void Launcher::OnClickAutoLaunch() {
    if (!PlayerRole::Instance().RoleMonthCard().IsCanAutoFire()) {
        WindowsManager::Instance().Open<MonthCardLogicUI>();
        return;
    }
    SceneRuntime::PlayerMgr().SetAutoShot(true);
    m_Vip->SetActive(false);
}

void Launcher::SetAutoEffect(bool state) {
    IsAuto = state;
    m_AutoMark->SetActive(state);
}
