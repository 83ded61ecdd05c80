/*
 * Draws one cannon row and answers its button. ShowLaunchInfo stores what it is given and derives
 * the padlock, badge, caption and countdown from it. OnUpdate runs the countdown and, once it is
 * over, calls ShowLaunchInfo again with the stored values. The button goes by the same stored
 * state, with the operator's switch ahead of whether the cannon is owned or in use.
 */
#include "scene_hud/ui_launcher_element.h"

#include "base/clock.h"
#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/game.h"
#include "player/player_role.h"
#include "player_data/items/role_launcher.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/scene_change_launcher.h"
#include "shop/vip/vip_logic_ui.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Vec3 Large{1, 1, 1};
constexpr Vec3 Normal{0.9f, 0.9f, 1};
constexpr Vec3 NormalPlace{0, -50, 0};

// Cannons from this type on are given only for a while, and cannot be had through VIP.
constexpr u8 FirstTimedType = 10;

}  // namespace

std::span<const WidgetField<UILauncherElement>> UILauncherElement::DeclaredWidgets() {
    // The button is bound together with the guard and the command whose answer releases it. As the
    // rows share one guard, a change asked for on one row also holds back the others.
    static constexpr WidgetField<UILauncherElement> widgets[]{
        WidgetAt<&UILauncherElement::m_LauncherName>("container/name"),
        WidgetAt<&UILauncherElement::m_ButtonBg>("container/btn/Label"),
        WidgetAt<&UILauncherElement::vipLockSprite>("container/VipLock"),
        WidgetAt<&UILauncherElement::m_TimeLabel>("container/TimeLabel"),
        WidgetAt<&UILauncherElement::m_Container>("container"),
        WidgetAt<&UILauncherElement::m_Picture>("container/launchtype"),
        WidgetAt<&UILauncherElement::m_NamePlate>("container/name/Sprite"),
        WidgetAt<&UILauncherElement::m_Caption>("container/btn/Sprite"),
        WidgetAt<&UILauncherElement::m_ButtonBackground>("container/btn/Background"),
        WidgetAt<&UILauncherElement::m_Lock>("container/lock"),
        SendsAt<&UILauncherElement::OnClickButton, &UILauncherElement::m_Changing>("container/btn",
                                                                                   UntilAnswer<NetCmdChangeLauncher>()),
    };
    return widgets;
}

Ref<UILauncherElement> UILauncherElement::Create(const Ref<Node>& baseChild, const Ref<Node>& parent,
                                                 SpendGuard& changing) {
    if (!baseChild)
        return {};
    const Ref<Node> copy = baseChild->Clone(parent);
    UILauncherElement& row = copy->GetOrAdd<UILauncherElement>();
    copy->SetActive(true);
    // Set before BindWidgets, because the button's binding refers to it. The row keeps a bare
    // pointer, so the guard's owner has to outlive the row.
    row.m_Changing = &changing;
    BindWidgets(row);
    return &row;
}

void UILauncherElement::ShowLarge(bool large) {
    m_Container->SetScale(large ? Large : Normal);
    m_Container->SetPosition(large ? Vec3(0) : NormalPlace);
}

void UILauncherElement::ShowNamePlate(bool selected) {
    m_NamePlate->SetSprite(selected ? "atlas_tittle_bg2" : "atlas_tittle_bg1");
}

void UILauncherElement::ShowLaunchInfo(LaunchState state, u8 type, u32 itemId, std::string propState, std::string tip,
                                       std::string vipLevel) {
    m_State = state;
    m_LaunchType = type;
    m_ItemID = itemId;
    // The texts come by value because OnUpdate passes the row's own fields. The parameters are
    // then copies, and moving them back in is harmless.
    propState_ = std::move(propState);
    propStateTips_ = std::move(tip);
    vipLocks = std::move(vipLevel);

    m_Picture->SetSprite(Format("cannon_{0}", type));
    if (const LauncherData* data = At(LauncherSetting::LauncherDataList, type); data && m_LauncherName)
        m_LauncherName->SetText(data->name);
    m_ButtonBackground->SetActive(true);
    m_TimeLabel->GetNode().SetActive(false);
    // Cleared on each fill, and set again below only for a timed cannon in use. A row that changes
    // state therefore never keeps an old countdown.
    isLimitGun = false;

    const bool on = IsSwitchedOn();
    // The padlock shows the operator's switch, not ownership: a cannon the player owns is locked
    // too unless its entry is exactly "1".
    m_Lock->SetActive(!on);
    // A level that names no badge shows the padlock alone.
    const std::string badge = "VIP" + vipLocks;
    // A level of "3" looks for the picture "VIP3". The badge needs a cannon that is off, a level,
    // and a picture of that name.
    const bool hasBadge = !on && !vipLocks.empty() && Pictures::TryFind(badge);
    if (vipLockSprite) {
        vipLockSprite->GetNode().SetActive(hasBadge);
        if (hasBadge) {
            vipLockSprite->SetSprite(badge);
            vipLockSprite->UseNaturalSize();
        }
    }

    // Only the cannon in use leaves the switch by break and reaches the countdown; the other two
    // states return here.
    switch (state) {
        case LaunchState::AlreadyGet:
            return ShowCaption("zhuangbei", "launcher_equip");
        case LaunchState::WithOutGet:
            return ShowCaption("huoqu", "launcher_get");
        case LaunchState::AlreadyEquip:
            ShowCaption("yizhuangbei", "launcher_in_use");
            break;
    }
    u32 seconds = 0;
    // The value is used as seconds still left, not as a point in time: 90 at 12:00:00 gives an end
    // of 12:01:30. With 0 the cannon is shown without a time limit.
    if (PlayerRole::Instance().RoleLauncher().GetLauncherEndTime(type, seconds) && seconds != 0) {
        m_TimeLabel->GetNode().SetActive(true);
        LauncherDateTime = Clock::Current().LocalNow() + TimeSpan::FromSeconds(seconds);
        isLimitGun = true;
    }
}

void UILauncherElement::ShowCaption(std::string_view sprite, std::string_view key) {
    m_Caption->SetSprite(sprite);
    // The text label may be missing from the prefab, but the caption's picture may not.
    if (m_ButtonBg)
        m_ButtonBg->SetText(StringTable::GetString(key));
}

void UILauncherElement::OnUpdate(f32 /*delta*/) {
    if (!m_TimeLabel)
        return;
    if (m_State == LaunchState::AlreadyEquip && isLimitGun) {
        const DateTime now = Clock::Current().LocalNow();
        if (LauncherDateTime >= now) {
            const TimeSpan left = LauncherDateTime - now;
            m_TimeLabel->GetNode().SetActive(true);
            m_TimeLabel->SetText(
                StringTable::Fill("VD_Launcher1", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
            return;
        }
        // Time is up, so the row offers the cannon as not owned without waiting for a refresh. The
        // call also clears isLimitGun, which keeps this from repeating every frame. The next
        // refill asks StateOf again.
        ShowLaunchInfo(LaunchState::WithOutGet, m_LaunchType, m_ItemID, propState_, propStateTips_, vipLocks);
    }
    m_TimeLabel->GetNode().SetActive(false);
}

void UILauncherElement::OnClickButton() {
    // The switch is checked before the state, so even an owned cannon cannot be equipped while it
    // is off.
    if (!IsSwitchedOn()) {
        // Destroying the window from its own row is safe: it is freed at the end of the frame.
        WindowsManager::Instance().DestroyWindow(SceneChangeLauncher::WindowPath);
        // The tip is copied into the callback and the owner is Forever(), so that opening the
        // window does not depend on this row, whose own window has just been destroyed.
        WindowsManager::Instance().Open<ChargeTipsWnd>(
            Forever(), [tips = propStateTips_](ChargeTipsWnd& tip) { tip.tips = tips; });
        return;
    }
    switch (m_State) {
        case LaunchState::AlreadyGet:
            // Only asks the scene for the change. The caption stays as it is until the row is
            // filled again, and without a scene the press does nothing.
            if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic())
                scene->ChangeDestLauncher(m_LaunchType);
            return;
        case LaunchState::WithOutGet:
            // Of the listed types, 10 to 13 give only a hint, while 0 to 9 lead to the VIP window.
            if (m_LaunchType >= FirstTimedType)
                GlobalHallUIMgr::Instance().GetHintWnd().SetHint("Limited time cannon fort");
            else
                WindowsManager::Instance().Open<VIPLogicUI>();
            return;
        case LaunchState::AlreadyEquip:
            return;
    }
}
