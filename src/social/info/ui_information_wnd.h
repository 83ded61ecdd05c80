// Another player's profile as the server's detailed query gives it: head, VIP level, game id, gender, level, name,
// signature, month card, address, gold, diamonds, medals and highest cannon rate, with a button that sends that player
// a friend request with a short message.
#pragma once

#include <span>
#include <string>

#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "engine/render/picture.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "net/protocol/commands/query.h"

class Label;
class Sprite;
class TextInput;

class UIInformationWnd final : public Component {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/UIInformationWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<UIInformationWnd> Instance;
    static std::span<const WidgetField<UIInformationWnd>> DeclaredWidgets();

    // Fills the window for that player, and binds its buttons to them.
    void SetInfo(const tagQueryDetailRoleInfo& role);
    void Init(const tagQueryDetailRoleInfo& role);
    // Null stands for an avatar that could not be had.
    void SetHeader(const Picture& tex);
    static std::string GetUserSEX(const tagQueryDetailRoleInfo& Role);

    const tagQueryDetailRoleInfo& Shown() const { return role; }

private:
    void OnCreate() override;
    void Close();
    void HideApplyPanel();
    void SendFriendRequest();
    void OnAddFriend();

    tagQueryDetailRoleInfo role;
    Ref<Sprite> m_HeadTex;
    Ref<Label> m_labelgameid;
    Ref<Sprite> m_Gender;
    Ref<Label> m_AddressLabel;
    Ref<Label> m_Lv;
    Ref<Label> m_PhoneLabel;
    Ref<Node> m_AddFriendBtn;
    Ref<Node> UIApplyFriendPanel;
    Ref<TextInput> m_ApplyInput;
    std::string m_SuggestedGreeting;
    Ref<Label> m_GunRateLabel;
    Ref<Sprite> m_VipSprite;
    Ref<Label> m_NickNameLabel;
    Ref<Label> m_SignatureLabel;
    Ref<Label> m_MonthCardLabel;
    Ref<Label> m_GoldLabel;
    Ref<Label> m_DiamondLabel;
    Ref<Label> m_MedalLabel;
};
