// The delivery record behind the address: shown as the player's record has it, and checked, filled in and sent when
// the player saves it.
#include "base/numbers.h"
#include "base/text.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/entity.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "shop/bag/ui_address_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 TipSeconds = 2;

// What the wire record holds of a text, leaving room for its closing zero.
template <std::size_t Units>
std::string Fitted(const std::string& text, const WireText<Units>&) {
    return Utf16Left(text, Units - 1);
}

}  // namespace

void UIAddressWnd::UpdateInformation() {
    const tagRoleAddressInfo* record = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    if (!record)
        return;
    NameInput->SetText(record->EntityItemUseName);
    PhoneInput->SetText(record->EntityItemUsePhone == 0 ? "" : std::to_string(record->EntityItemUsePhone));
    AddressInput->SetText(record->EntityItemUseAddres);
    (record->isMale ? MaleToggle : FeMaleToggle)->SetOn(true);
    const std::string state = record->EntityItemStates;
    ShowState(!state.empty() ? state : StateList.empty() ? "" : StateList.front());
    ShowCity(record->EntityItemCity);
    OnClickStates(m_ChosenState, m_ChosenCity.empty());
}

// Everything is checked before the shared record is touched, so that a refused form leaves nothing in it.
void UIAddressWnd::SetInformation() {
    const std::string name = NameInput->Text(), address = AddressInput->Text(), phone = PhoneInput->Text();
    if (name.empty())
        return ShowKeyTip("ohtertext162", TipSeconds);
    if (address.empty())
        return ShowKeyTip("ohtertext163", TipSeconds);
    if (phone.empty())
        return ShowKeyTip("ohtertext164", TipSeconds);
    if (m_ChosenState.empty() || m_ChosenCity.empty())
        return ShowKeyTip("ohtertext165", TipSeconds);
    tagRoleAddressInfo* record = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    const auto number = Parse<u64>(phone);
    if (!record || !number)
        return ShowKeyTip("ohtertext166", TipSeconds);
    record->EntityItemUseName = Fitted(name, record->EntityItemUseName);
    record->EntityItemUsePhone = *number;
    record->EntityItemUseAddres = Fitted(address, record->EntityItemUseAddres);
    record->isMale = MaleToggle->IsOn();
    record->EntityItemStates = Fitted(m_ChosenState, record->EntityItemStates);
    record->EntityItemCity = Fitted(m_ChosenCity, record->EntityItemCity);
    SendRequest(MakeCommand<CL_Cmd_ChangeEntityInfo>(*record));
    ShowKeyTip("ohtertext167", TipSeconds);
    WindowsManager::Instance().Close<UIAddressWnd>();
}
