// One row of the cannon window: a cannon type with its picture and name, whether the player owns it or uses it, the
// operator's switch for it, and the time left of a timed cannon in use. Its button equips, leads to a way of getting
// the cannon, or says why it is off.
#pragma once

#include <string>

#include "base/date_time.h"
#include "core/windows/widget_table.h"
#include "engine/scene/node.h"

class Label;
class Sprite;

enum class LaunchState : u8 { AlreadyEquip, AlreadyGet, WithOutGet };

class UILauncherElement final : public Component {
public:
    static std::span<const WidgetField<UILauncherElement>> DeclaredWidgets();
    // A shown copy of the template, or nothing when there is no template.
    // Its button shares the window's guard over a change of cannon.
    static Ref<UILauncherElement> Create(const Ref<Node>& baseChild, const Ref<Node>& parent, SpendGuard& changing);

    void ShowLaunchInfo(LaunchState state, u8 type, u32 itemId, std::string propState, std::string tip,
                        std::string vipLevel);

    LaunchState State() const { return m_State; }
    u8 LaunchType() const { return m_LaunchType; }
    bool IsSwitchedOn() const { return propState_ == "1"; }

    // The centred row is shown at full size, the others a little smaller and lower.
    void ShowLarge(bool large);
    // The centred row's name stands on the bright plate.
    void ShowNamePlate(bool selected);

private:
    void OnUpdate(f32 delta) override;
    void OnClickButton();
    void ShowCaption(std::string_view sprite, std::string_view key);

    Ref<Label> m_LauncherName;
    Ref<Label> m_ButtonBg;
    Ref<Sprite> vipLockSprite;
    Ref<Label> m_TimeLabel;
    Ref<Node> m_Container;
    Ref<Sprite> m_Picture;
    Ref<Sprite> m_NamePlate;
    Ref<Sprite> m_Caption;
    Ref<Node> m_ButtonBackground;
    Ref<Node> m_Lock;
    LaunchState m_State = LaunchState::WithOutGet;
    u8 m_LaunchType = 0;
    u32 m_ItemID = 0;
    bool isLimitGun = false;
    std::string propState_, propStateTips_, vipLocks;
    DateTime LauncherDateTime;
    SpendGuard* m_Changing = nullptr;
};
