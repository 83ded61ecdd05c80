// The player's own profile: head, nickname, game id, VIP level with the recharge toward the next, motto and gender,
// with the ways to change each, the social account that the game account is bound to, and a log-out for bound ones.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "platform/web/web_service.h"
#include "rewards/profile/person_info.h"

struct RankHeader;
class Label;
class Slider;
class Sprite;
class TextInput;

class HallLoginUI_UserInfo final : public View {
public:
    static std::span<const WidgetField<HallLoginUI_UserInfo>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/MyInformation";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<HallLoginUI_UserInfo> Instance;

    // Fetches the profile again and draws it.
    void getPersonInfo();
    void UpdateUserInfo(const PersonInfo& info);
    void GetBindInfoHttpRequest();
    void UpdateBindThirdPartyAccountButton(const std::string& google, const std::string& facebook,
                                           const std::string& apple);

    const PersonInfo& Shown() const { return personInfo; }

    // The profile of the logon, as the window shows it first.
    static PersonInfo LogonProfile();

private:
    void OnCreate() override;
    void OnShow() override;
    void RegisterEvents();

    // The buttons.
    void CloseProfile();
    void CopyGameId();
    void ToggleShownLocation();
    void OnChangeHeader();
    void OnSetName();
    void OnChangerInput();
    void OpenCard();
    void OnRechargeGold();
    void OnRechargeDiamond();
    void BindFacebookAccount();
    void BindGoogleAccount();
    void BindAppleAccount();
    void loginOut();

    // The UI events.
    void SetHeader(const RankHeader& header);
    void UpdateGender();
    void UpdateSignature(bool changed);
    void ShowTextyre();
    void UpdateName();

    void ShowGender(bool woman);
    void ShowSignature(const std::string& text);
    // The gold and diamonds beside their shop buttons.
    void ShowBalances();

    PersonInfo personInfo;
    WebRequestSlot m_Profile{WebRequestSlot::Policy::LatestOnly};
    Ref<Sprite> m_HeadTex;
    Ref<Sprite> m_HeadBorad;
    Ref<Label> m_labelgameid;
    std::string m_GameId;  // The id that the label shows and the copy button copies.
    Ref<Label> mLevelLabel;
    Ref<Label> mExperienceLabel;
    Ref<Slider> mProgress;
    Ref<TextInput> mInput;
    Ref<Label> SignContextLabel;
    Ref<Label> thirdPartyType;
    Ref<Label> m_NickName;
    Ref<Label> m_GoldLabel, m_DiamondLabel;
    Ref<Node> m_WomanMark, m_ManMark;
    Ref<Node> m_FacebookButton, m_GoogleButton, m_AppleButton, m_BoundAccountView;
    Ref<Label> m_BindingCaption;
    SpendGuard* m_Binding = nullptr;  // The social binding's own, which the link-gift window shares.
    // Until the server says which way the switch now stands: a second press before that would ask for the setting
    // that the first already asked for, or, once the answer has come, turn it straight back.
    SpendGuard m_Locating{"The location switch"};
};
