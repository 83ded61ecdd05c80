#include "logon/account/phone_windows.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/windows/windows_manager.h"
#include "engine/os/settings.h"
#include "engine/scene/bindings.h"
#include "logon/account/name_windows.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/account/role_operate.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_BDXY);
REGISTER_WINDOW(Logic_BDSJs);
REGISTER_WINDOW(Logic_zszhbd);
REGISTER_WINDOW(Logic_JCBD);

namespace {

const Setting<std::string> FormalSecondPassword("logon.binding_second_password", "reef2468");

// What the stored phone number is while there is none.
constexpr u64 NoDetails = 0;
constexpr u64 NoPhone = 1;

std::string RandomSecondPassword() {
    return std::to_string(SecureNumberBetween(1'000'000, 89'999'999));
}

}  // namespace

std::span<const WidgetField<Logic_BDXY>> Logic_BDXY::DeclaredWidgets() {
    static constexpr WidgetField<Logic_BDXY> widgets[]{
        WidgetAt<&Logic_BDXY::m_ConsentToggle>("ConsentTog"),
        WidgetAt<&Logic_BDXY::m_Notice>("Scroll View/Comm"),
        ClickAt<&CloseWindowOf<Logic_BDXY>>("CloseBtn"),
        ClickAt<&Logic_BDXY::ConfirmConsent>("CommBtn"),
    };
    return widgets;
}

void Logic_BDXY::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_Notice->SetText(KeyText("GeRenInfo25"));
}

void Logic_BDXY::ConfirmConsent() {
    Confirm(m_ConsentToggle->IsOn());
}

void Logic_BDXY::Confirm(bool consents) {
    if (!consents)
        return ShowKeyTip("GeRenInfo03", 2);
    const tagRoleAddressInfo* identity = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    if (!identity)
        return;
    WindowsManager& windows = WindowsManager::Instance();
    if (identity->Phone == NoDetails)
        windows.Open<Logic_UpPrompt>();
    else if (identity->Phone == NoPhone)
        windows.Open<Logic_BDSJs>();
    else
        windows.Open<Logic_JCBD>();
    windows.Close<Logic_BDXY>();
}

bool BindingForm::RequestBinding(const std::string& secondPassword, const std::function<void(bool)>& greying) {
    const std::optional<u64> phone = PhoneOf(Text(Phone));
    if (Text(LegalName).empty())
        return Reject("EC_Verification_NameError");
    if (Text(IdentityCard).empty())
        return Reject("EC_Verification_NameError2");
    if (!phone)
        return Reject("Ec_PhoneLogon_Error");
    if (Text(Code).empty())
        return Reject("Ec_BindPhone_codeempty");
    return PlayerRole::Instance().RoleOperate().OnBindPhone(Text(LegalName), Text(IdentityCard),
                                                            Parse<u32>(Text(Code)).value_or(0), secondPassword, *phone,
                                                            PhoneZone, BindPhoneType::BindPhone, greying);
}

std::span<const WidgetField<Logic_BDSJs>> Logic_BDSJs::DeclaredWidgets() {
    static constexpr WidgetField<Logic_BDSJs> widgets[]{
        InheritedWidgetAt<Logic_BDSJs, &Logic_BDSJs::m_Note>("Bg/Sprite/Label"),
        ClickAt<&CloseWindowOf<Logic_BDSJs>>("CloseBtn"),
    };
    return widgets;
}

void Logic_BDSJs::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCode(Phone); },
                [this] { RequestBinding(RandomSecondPassword(), [this](bool enabled) { Box(enabled); }); });
    m_Note->SetText(KeyText("GeRenInfo36"));
    m_Buttons.m_CodeLabel->SetText(Format("{0}S", CodeCountdownSeconds));
    SwapCodeCaption(false);
    TakeInputs({{"GeRenInfo16", "GeRenInfo05"},
                {"GeRenInfo17", "GeRenInfo05"},
                {"GeRenInfo18", "GeRenInfo05"},
                {"GeRenInfo11", "GeRenInfo05"}});
}

void Logic_BDSJs::OnCountdown(bool running) {
    SwapCodeCaption(running);
    if (!running)
        m_Buttons.m_CodeLabel->SetText(KeyText("GeRenInfo35"));
}

void Logic_BDSJs::Box(bool enabled) {
    PhoneForm::Box(enabled);
    SwapConfirmCaption(enabled);
}

std::span<const WidgetField<Logic_zszhbd>> Logic_zszhbd::DeclaredWidgets() {
    static constexpr WidgetField<Logic_zszhbd> widgets[]{
        InheritedWidgetAt<Logic_zszhbd, &Logic_zszhbd::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_zszhbd>>("Buttons/CloseBtn"),
    };
    return widgets;
}

void Logic_zszhbd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCode(Phone); }, [this] { RequestBinding(FormalSecondPassword.Get(), {}); });
    ShowServiceTelephone();
    m_Buttons.m_CodeLabel->SetText(KeyText("GeRenInfo35"));
    TakeInputs(FieldCount);
}

std::span<const WidgetField<Logic_JCBD>> Logic_JCBD::DeclaredWidgets() {
    static constexpr WidgetField<Logic_JCBD> widgets[]{
        InheritedWidgetAt<Logic_JCBD, &Logic_JCBD::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_JCBD>>("CloseBtn"),
    };
    return widgets;
}

void Logic_JCBD::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCodeIfChecked(); }, [this] { Confirm(); });
    m_Note->SetText(KeyText("GeRenInfo33"));
    TakeInputs({{"GeRenInfo13", "kzv_Info08"},
                {"GeRenInfo14", "kzv_Info09"},
                {"GeRenInfo11", "kzv_Info10"},
                {"kzv_Inof02", "kzv_Info07"}});
    for (const Field field : {IdentityCard, Phone, LegalName})
        Input(field).Changed.Add(this, [this, field] { CheckWhileTyping(field); });
}

void Logic_JCBD::CheckWhileTyping(Field field) {
    const tagRoleAddressInfo* identity = Identity();
    if (!identity)
        return;
    if (field == IdentityCard)
        ShowTick(0, tmp_Phone = Text(field) == identity->IdentityID);
    else if (field == Phone)
        ShowTick(1, tmp_pass = Text(field) == std::to_string(identity->Phone));
    else
        ShowTick(2, tmp_pass = Text(field) == identity->Name);
}

void Logic_JCBD::RequestCodeIfChecked() {
    if (tmp_Phone && tmp_pass)
        RequestCode(Phone);
    else
        Reject("GeRenInfo38");
}

bool Logic_JCBD::Confirm() {
    const tagRoleAddressInfo* identity = Identity();
    if (!identity)
        return false;
    const std::optional<u64> phone = PhoneOf(Text(Phone));
    if (Text(LegalName) != identity->Name)
        return Reject("kzv_Info06");
    if (Text(IdentityCard) != identity->IdentityID)
        return Reject("GeRenInfo31");
    if (!phone)
        return Reject("Ec_PhoneLogon_Error");
    if (phone != identity->Phone)
        return Reject("GeRenInfo30");
    if (Text(Code).empty())
        return Reject("Ec_BindPhone_codeempty");
    Box(false);
    return PlayerRole::Instance().RoleOperate().OnUnBindPhone(*phone, Parse<u32>(Text(Code)).value_or(0), PhoneZone);
}
