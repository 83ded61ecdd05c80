#include "logon/account/account_form.h"

#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "logon/logon_support.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/widget.h"

namespace {

constexpr std::string_view CodeButton = "Buttons/CodeBtn";
constexpr std::string_view ConfirmButton = "Buttons/CommBtn";

}  // namespace

void AccountForm::TakeInputs(int count) {
    for (int field = 0; field < count; ++field)
        m_Inputs.push_back(GetNode().Find<TextInput>(Format("Inputs/{0}", field)));
}

void AccountForm::TakeInputs(std::initializer_list<FieldTexts> fields) {
    TakeInputs(static_cast<int>(fields.size()));
    for (int field = 0; const FieldTexts& texts : fields) {
        SetKeyText(Format("Texts/{0}", field), texts.Caption);
        SetKeyText(Format("Inputs/{0}/Label", field), texts.Hint);
        ++field;
    }
}

TextInput& AccountForm::Input(int field) const {
    return *m_Inputs.at(field);
}

std::string AccountForm::Text(int field) const {
    return Input(field).Text();
}

void AccountForm::SetKeyText(std::string_view path, std::string_view key) {
    GameTools::SetLabelText(&GetNode(), path, KeyText(key));
}

void AccountForm::ShowServiceTelephone() {
    GameTools::SetLabelText(&GetNode(), "Bg/Comm",
                            KeyText("kzv_Up05", FishConfig::Instance().m_SystemConfig.Telephone));
}

bool AccountForm::Reject(std::string_view key) {
    return RefuseWithTip(key, 1);
}

bool AccountForm::CheckNewPassword(int passwordField, int againField) const {
    if (IsTooShortForPassword(Text(passwordField)))
        return Reject("Ec_BindPhone_psemtpy");
    // Logging on takes only these characters, so a password with others could never be used.
    if (!IsValidPassword(Text(passwordField)))
        return Reject("password_rule");
    if (Text(againField) != Text(passwordField))
        return Reject("Ec_BindPhone_psnotsame");
    return true;
}

std::optional<u64> PhoneForm::PhoneOf(std::string_view text) {
    return text.size() == PhoneLength ? Parse<u64>(text) : std::nullopt;
}

const tagRoleAddressInfo* PhoneForm::Identity() {
    return PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
}

void PhoneForm::BindButtons(std::function<void()> requestCode, std::function<void()> confirm) {
    OnClick(CodeButton, std::move(requestCode));
    OnClick(ConfirmButton, std::move(confirm));
}

void PhoneForm::RequestCode(int phoneField) {
    const std::string phone = Text(phoneField);
    if (!PhoneOf(phone)) {
        Reject("Ec_PhoneLogon_Error");
        return;
    }
    const auto onResult = [this](bool sent) {
        if (sent && !m_Countdown.IsRunning())
            m_Countdown = StartRoutine(CountDown());
    };
    GameAppliction::GetInstance().GetCode(phone, std::to_string(PhoneZone), {this, onResult});
}

Routine PhoneForm::CountDown() {
    GameTools::SetCommpentActive<HitArea>(&GetNode(), CodeButton, false);
    OnCountdown(true);
    for (int left = CodeCountdownSeconds; left > 0; --left) {
        GameTools::SetLabelText(&GetNode(), "Buttons/CodeBtn/Label", Format("{0}S", left));
        co_await Seconds(1);
    }
    GameTools::SetCommpentActive<HitArea>(&GetNode(), CodeButton, true);
    OnCountdown(false);
}

void PhoneForm::SwapCodeCaption(bool counting) {
    GameTools::SetActive(&GetNode(), "Buttons/CodeBtn/Label", counting);
    GameTools::SetActive(&GetNode(), "Buttons/CodeBtn/Sprite", !counting);
}

void PhoneForm::Box(bool enabled) {
    TintConfirm("Background", enabled);
    GameTools::SetCommpentActive<HitArea>(&GetNode(), ConfirmButton, enabled);
}

void PhoneForm::SwapConfirmCaption(bool enabled) {
    GameTools::SetActive(&GetNode(), "Buttons/CommBtn/Background (1)", enabled);
    GameTools::SetActive(&GetNode(), "Buttons/CommBtn/Label", !enabled);
}

void PhoneForm::TintConfirm(std::string_view part, bool enabled) {
    GameTools::SetSpriteColor(GetNode().Find(ConfirmButton), part, enabled ? Color::White : Widget::GreyedOut);
}

void PhoneForm::ShowTick(int tick, bool shown) {
    GameTools::SetActive(&GetNode(), Format("Gou/{0}", tick), shown);
}
