// The account windows' buttons that have a code sent to a phone, and the confirm button that greys while a request
// is under way.
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "logon/account/account_form.h"
#include "logon/logon_support.h"
#include "platform/game_appliction.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

std::span<const WidgetField<PhoneFormButtons>> PhoneFormButtons::DeclaredWidgets() {
    using Part = PhoneFormButtons;
    static constexpr WidgetField<Part> widgets[]{
        WidgetAt<&Part::m_Code>("Buttons/CodeBtn"),
        WidgetAt<&Part::m_CodeArea>("Buttons/CodeBtn"),
        WidgetAt<&Part::m_CodeLabel>("Buttons/CodeBtn/Label"),
        OptionalWidgetAt<&Part::m_CodeCaption>("Buttons/CodeBtn/Sprite"),
        WidgetAt<&Part::m_Confirm>("Buttons/CommBtn"),
        WidgetAt<&Part::m_ConfirmArea>("Buttons/CommBtn"),
        WidgetAt<&Part::m_Background>("Buttons/CommBtn/Background"),
        WidgetAt<&Part::m_Caption>("Buttons/CommBtn/Background (1)"),
        WidgetAt<&Part::m_SendingLabel>("Buttons/CommBtn/Label"),
    };
    return widgets;
}

std::optional<u64> PhoneForm::PhoneOf(std::string_view text) {
    return text.size() == PhoneLength ? Parse<u64>(text) : std::nullopt;
}

const tagRoleAddressInfo* PhoneForm::Identity() {
    return PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
}

void PhoneForm::BindButtons(std::function<void()> requestCode, PressBinding confirmPress,
                            std::function<void()> confirm) {
    BindWidgets(m_Buttons, GetNode());
    ::OnClick(this, m_Buttons.m_Code, {},
              HeldPress("the host's wait box, shown at once, whose dim takes the second press"),
              std::move(requestCode));
    ::OnClick(this, m_Buttons.m_Confirm, {}, confirmPress, std::move(confirm));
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
    m_Buttons.m_CodeArea->SetEnabled(false);
    OnCountdown(true);
    for (int left = CodeCountdownSeconds; left > 0; --left) {
        m_Buttons.m_CodeLabel->SetText(Format("{0}S", left));
        co_await Seconds(1);
    }
    m_Buttons.m_CodeArea->SetEnabled(true);
    OnCountdown(false);
}

void PhoneForm::SwapCodeCaption(bool counting) {
    m_Buttons.m_CodeLabel->GetNode().SetActive(counting);
    m_Buttons.m_CodeCaption->SetActive(!counting);
}

void PhoneForm::Box(bool enabled) {
    TintConfirm(m_Buttons.m_Background, enabled);
    m_Buttons.m_ConfirmArea->SetEnabled(enabled);
}

void PhoneForm::SwapConfirmCaption(bool enabled) {
    m_Buttons.m_Caption->GetNode().SetActive(enabled);
    m_Buttons.m_SendingLabel->SetActive(!enabled);
}

void PhoneForm::TintConfirm(const Ref<Sprite>& part, bool enabled) {
    part->SetColor(enabled ? Color::White : Widget::GreyedOut);
}

void PhoneForm::ShowTick(int tick, bool shown) {
    GameTools::SetActive(&GetNode(), Format("Gou/{0}", tick), shown);
}
