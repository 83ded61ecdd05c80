#include "rewards/profile/hall_login_ui_user_info.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "logon/account/name_windows.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "rewards/binding/social_binding.h"
#include "rewards/profile/change_head.h"
#include "rewards/profile/own_head.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "shop/vip/month_card_logic_ui.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallLoginUI_UserInfo);

namespace {

constexpr std::size_t SignatureLimit = 32;

ApplictionCallback& Web() {
    return ApplictionCallback::GetInstance();
}

Picture Head(u32 index) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(index, 0);
}

}  // namespace

PersonInfo HallLoginUI_UserInfo::LogonProfile() {
    const CurrentLoginAccountPersonalInfo& logon = Web().currentLoginAccountPersonalInfoModel;
    const auto narrow = [](i64 value) { return static_cast<u32>(std::clamp<i64>(value, 0, UINT32_MAX)); };
    return PersonInfo{.needcharge = narrow(logon.needcharge),
                      .chargenum = narrow(logon.chargenum),
                      .signtext = logon.signtext,
                      .nickname = logon.nickname,
                      .id = logon.id,
                      .viplevel = logon.viplevel,
                      .headid = logon.headid,
                      .xb = logon.xb};
}

std::span<const WidgetField<HallLoginUI_UserInfo>> HallLoginUI_UserInfo::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_UserInfo> widgets[]{
        WidgetAt<&HallLoginUI_UserInfo::m_HeadTex>("Information/Head/Texture"),
        WidgetAt<&HallLoginUI_UserInfo::m_HeadBorad>("Information/Head"),
        WidgetAt<&HallLoginUI_UserInfo::m_labelgameid>("Information/PlayerInfo/ID/value"),
        WidgetAt<&HallLoginUI_UserInfo::mLevelLabel>("Information/PlayerInfo/Level/LevelValue"),
        WidgetAt<&HallLoginUI_UserInfo::mExperienceLabel>("Information/PlayerInfo/Level/value"),
        WidgetAt<&HallLoginUI_UserInfo::mProgress>("Information/PlayerInfo/Level"),
        WidgetAt<&HallLoginUI_UserInfo::mInput>("Information/PlayerInfo/Sing/input"),
        WidgetAt<&HallLoginUI_UserInfo::SignContextLabel>("Information/PlayerInfo/Sing/SignContext"),
        WidgetAt<&HallLoginUI_UserInfo::m_NickName>("Information/PlayerInfo/NickName/value"),
        WidgetAt<&HallLoginUI_UserInfo::thirdPartyType>("BottomThirtPart/ShowThirdPartyView/thirdPartyId"),
    };
    return widgets;
}

void HallLoginUI_UserInfo::OnCreate() {
    Instance = this;
    RegisterEvents();
    BindWidgets(*this);
    mInput->SetLimit(SignatureLimit);
    RegisterButtons();

    ShowSignature(Me().GetSignature());
    personInfo = LogonProfile();
    UpdateUserInfo(personInfo);
    ShowTextyre();
    GetBindInfoHttpRequest();
    getPersonInfo();

    OnClick("BottomThirtPart/Facebook", [this] { BindFacebookAccount(); });
    OnClick("BottomThirtPart/Google", [this] { BindGoogleAccount(); });
    OnClick("BottomThirtPart/Apple", [this] { BindAppleAccount(); });
    OnClick("BottomThirtPart/ShowThirdPartyView/LoginOutBtn", [this] { loginOut(); });
}

void HallLoginUI_UserInfo::OnShow() {
    ShowBalances();
}

void HallLoginUI_UserInfo::ShowBalances() {
    GameTools::SetLabelText(GetNode(), "Information/PlayerInfo/Gold/value", ToText(Me().GetGlobel(), "N0"));
    GameTools::SetLabelText(GetNode(), "Information/PlayerInfo/Diamond/value", ToText(Me().GetCurrency(), "N0"));
}

void HallLoginUI_UserInfo::RegisterEvents() {
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) { SetHeader(header); });
    UIRegistrationEvent(UIEvent::UpdateInformationGender, [this] { UpdateGender(); });
    UIRegistrationEvent(UIEvent::UpdateInformatSignature, [this](bool changed) { UpdateSignature(changed); });
    UIRegistrationEvent(UIEvent::UpdateTesture, [this] { ShowTextyre(); });
    UIRegistrationEvent(UIEvent::UpdateName, [this] { UpdateName(); });
}

void HallLoginUI_UserInfo::RegisterButtons() {
    OnClick("CloseWnd", [] {
        Web().isInBindThirdPartyWnd = false;
        WindowsManager::Instance().DestroyWindow(WindowPath);
    });
    OnClick("Information/Head", [this] { OnChangeHeader(); });
    OnClick("Information/PlayerInfo/NickName/modify", [this] { OnSetName(); });
    OnClick("Information/PlayerInfo/ID/Paste",
            [this] { GameAppliction::GetInstance().PasteText(m_labelgameid->Text()); });
    OnClick("Information/PlayerInfo/GPS/state",
            [] { PlayerRole::Instance().RoleInfo().SendIsShowIpAddress(!Me().IsShowIpAddress()); });
    OnClick("Information/PlayerInfo/Sing/XGSing", [this] { OnChangerInput(); });
    OnClick("Information/PlayerInfo/MonthCard/opencard", [this] { OpenCard(); });
    OnClick("Information/PlayerInfo/Gold/btn", [this] { OnRechargeGold(); });
    OnClick("Information/PlayerInfo/Diamond/btn", [this] { OnRechargeDiamond(); });
}

void HallLoginUI_UserInfo::getPersonInfo() {
    m_Profile.Post(this, "V1_E_007A", VipRewardHttpParams(), [this](const Json& data) {
        if (!data.Has("main"))
            return;
        if (const auto info = PersonInfo::From(data["main"], personInfo)) {
            personInfo = *info;
            UpdateUserInfo(personInfo);
        } else {
            ShowTip("Request Fail!", 3);
        }
    });
}

void HallLoginUI_UserInfo::UpdateUserInfo(const PersonInfo& info) {
    m_NickName->SetText(info.nickname);
    m_labelgameid->SetText(std::to_string(info.id));
    // An uploaded picture comes by the events; a number that names nothing keeps what is shown.
    if (const auto head = info.BuiltInHead())
        m_HeadTex->SetPicture(Head(*head));
    mExperienceLabel->SetText(StringTable::Fill("VD_InfoLevel", info.Recharged(), info.chargenum));
    mProgress->SetValue(info.Progress());
    mLevelLabel->SetText(std::to_string(info.viplevel));
    m_HeadBorad->SetSprite(GlobalHallUIMgr::VipFrame(info.viplevel));
    ShowGender(info.xb == PersonInfo::Woman);
    ShowSignature(info.signtext);
}

void HallLoginUI_UserInfo::GetBindInfoHttpRequest() {
    WebService::Post(this, "V1_B_001A", GetBindInfoInputParameter(), [this](const Json& data) {
        if (const auto bindings = ApplyBindingState(data))
            UpdateBindThirdPartyAccountButton(bindings->google, bindings->facebook, bindings->apple);
    });
}

void HallLoginUI_UserInfo::UpdateBindThirdPartyAccountButton(const std::string& google, const std::string& facebook,
                                                             const std::string& apple) {
    const bool bound = !google.empty() || !facebook.empty() || !apple.empty();
    GameTools::SetActive(GetNode(), "BottomThirtPart/Facebook", !bound);
    GameTools::SetActive(GetNode(), "BottomThirtPart/Google", !bound);
    if (bound)
        GameTools::SetActive(GetNode(), "BottomThirtPart/Apple", false);
    GameTools::SetActive(GetNode(), "BottomThirtPart/ShowThirdPartyView", bound);
    GameTools::SetLabelText(GetNode(), "BottomThirtPart/Caption",
                            StringTable::GetString(bound ? "profile_linked" : "profile_link"));
    if (!bound)
        return;
    const char* prefix = !google.empty() ? "Google:" : !facebook.empty() ? "FaceBook:" : "Apple:";
    thirdPartyType->SetText(prefix + WebService::AccountId());
}

void HallLoginUI_UserInfo::OnSetName() {
    WindowsManager::Instance().Open<Logic_Name>();
}

void HallLoginUI_UserInfo::OpenCard() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
    WindowsManager::Instance().Open<MonthCardLogicUI>();
}

void HallLoginUI_UserInfo::OnRechargeGold() {
    HallLoginUI_Btns::OpenShop(PayType::Gold);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::OnRechargeDiamond() {
    HallLoginUI_Btns::OpenShop(PayType::Diamond);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::BindFacebookAccount() {
    StartBinding(&GameAppliction::faceBookLogin);
}

void HallLoginUI_UserInfo::BindGoogleAccount() {
    StartBinding(&GameAppliction::googleLogin);
}

// No Apple login on Android: the mark is set, and nothing starts.
void HallLoginUI_UserInfo::BindAppleAccount() {
    StartBinding(nullptr);
}

void HallLoginUI_UserInfo::OnChangeHeader() {
    WindowsManager::Instance().Open<ChangeHead>(this, [this](ChangeHead& window) { window.fillUserInfo(personInfo); });
}

void HallLoginUI_UserInfo::OnChangerInput() {
    const u8 needed = FishConfig::Instance().m_SystemConfig.SignatureUselevel;
    if (Me().GetVipLevel() >= needed)
        return WindowsManager::Instance().Open<Logic_XGSing>();
    ShowTip(StringTable::Fill("kzv_qm01", needed), 3);
    ShowSignature("");
}

void HallLoginUI_UserInfo::loginOut() {
    if (const auto scene = SceneRuntime::SceneLogic())
        scene->BackToHall();
    else
        LogicManager::Instance().LogOff();
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::ShowGender(bool woman) {
    GameTools::SetActive(GetNode(), "Information/PlayerInfo/Sex/woman", woman);
    GameTools::SetActive(GetNode(), "Information/PlayerInfo/Sex/man", !woman);
}

void HallLoginUI_UserInfo::ShowSignature(const std::string& text) {
    mInput->SetText(text);
    SignContextLabel->SetText(text);
}

void HallLoginUI_UserInfo::SetHeader(const RankHeader& header) {
    if (const auto picture = OwnHead::From(header))
        m_HeadTex->SetPicture(*picture);
}

void HallLoginUI_UserInfo::UpdateGender() {
    ShowGender(Me().GetGender());
}

void HallLoginUI_UserInfo::UpdateSignature(bool changed) {
    if (changed)
        ShowSignature(Me().GetSignature());
}

void HallLoginUI_UserInfo::UpdateName() {
    m_NickName->SetText(Me().GetNickName());
}

void HallLoginUI_UserInfo::ShowTextyre() {
    if (const auto picture = OwnHead::Current())
        m_HeadTex->SetPicture(*picture);
}
