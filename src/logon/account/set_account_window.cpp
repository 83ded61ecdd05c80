// Giving a guest's account a name and a password of its own.
#include "engine/os/preferences.h"
#include "engine/scene/bindings.h"
#include "logon/account/name_windows.h"
#include "logon/logon_support.h"
#include "net/protocol/commands/logon.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "ui/widgets/label.h"

// Sends a new name and password for the account, and files the device's stored account under the
// new name once that has worked. Confirm checks the fields, keeps the name in mNamekey and sends
// the request; successful later reads mNamekey, so it depends on a Confirm that went through.
REGISTER_WINDOW(Logic_SetAccount);

std::span<const WidgetField<Logic_SetAccount>> Logic_SetAccount::DeclaredWidgets() {
    static constexpr WidgetField<Logic_SetAccount> widgets[]{
        InheritedWidgetAt<Logic_SetAccount, &Logic_SetAccount::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_SetAccount>>("Buttons/CloseBtn"),
        SendsAt<&Logic_SetAccount::Confirm, &Logic_SetAccount::m_Naming>("Buttons/CommBtn",
                                                                         UntilAnswer<LC_Cmd_AccountResetAccount>()),
    };
    return widgets;
}

void Logic_SetAccount::OnCreate() {
    BindWidgets(*this);
    TakeInputs(FieldCount);
    ShowServiceTelephone();
}

bool Logic_SetAccount::IsFilledIn() const {
    if (Text(Name).empty())
        return Reject("EC_Verification_NameError");
    return CheckNewPassword(Password, PasswordAgain);
}

void Logic_SetAccount::Confirm() {
    if (!IsFilledIn())
        return;
    // Kept apart from the input field, so that successful uses the name that was sent, whatever
    // the field holds by then.
    mNamekey = Text(Name);
    PlayerRole::Instance().RoleInfo().ResetAccountInfo(mNamekey, Text(Password));
}

void Logic_SetAccount::successful() const {
    constexpr std::string_view Key = "Account";
    if (const AccountData::Entry account = Accounts().GetAccount(Preferences::GetText(Key))) {
        // The map is keyed by UID, so key and UID have to change together. With the UID "old" and
        // the name "new", exchange writes "new" into the entry and hands "old" to erase; the entry
        // then goes back in under "new".
        Accounts().GetNoralAccount().erase(std::exchange(account->UID, mNamekey));
        Accounts().GetNoralAccount()[mNamekey] = account;
    }
    Preferences::Remove(Key);
}
