// The first logon window's list of the accounts that the device knows.

#include "core/game_tools.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_init_wnd.h"
#include "ui/scrolling/grid.h"

namespace {

constexpr std::string_view CurrentAccountLabel = "Button/switch/Label";
constexpr Color Unselected{0.5f, 0.5f, 0.5f};

// The characters of a name that are shown before it is cut.
constexpr std::size_t ListedLength = 10;
constexpr std::size_t CurrentLength = 8;
constexpr std::size_t ChosenLength = 11;

}  // namespace

void LogonInitWnd::UpdateAccount() {
    m_Grid->GetNode().DestroyChildren();
    InitAccount();
}

void LogonInitWnd::InitAccount() {
    const AccountData::List& stored = Accounts().GetNoralAccount();
    GameTools::SetActive(&GetNode(), "SwitchAccount/NoneItem", stored.empty());
    if (stored.empty()) {
        Accounts().SetAccountInfo(std::make_shared<NormalAccountInfo>());
        return GameTools::SetLabelText(&GetNode(), CurrentAccountLabel, "");
    }
    for (const auto& [name, account] : stored)
        AddItem(*account);
    m_Grid->Arrange();
    CloseLogonWait();
}

void LogonInitWnd::AddItem(const NormalAccountInfo& account) {
    const Ref<Node> item = m_Clone->Clone(&m_Grid->GetNode());
    item->SetName(account.UID);
    GameTools::SetLabelText(item, "AccountName", account.UID, ListedLength);
    GameTools::SetLabelText(item, "type", account.mName);
    GameTools::SetSpriteColor(item, "Sprite", Unselected);
    OnClick(item, [this](Node& touched) { OnSelectLogon(touched); });
    OnClick(item, "Remove", [this, name = account.UID] { OnRemoveAccount(name); });
    item->SetActive(true);

    if (account.UID == Accounts().AccountInfo()->UID) {
        Select(*item);
        GameTools::SetLabelText(&GetNode(), CurrentAccountLabel, account.UID, CurrentLength);
    }
}

void LogonInitWnd::Select(Node& item) {
    GameTools::SetSpriteColor(m_ToSelectAccount, "Sprite", Unselected);
    GameTools::SetSpriteColor(&item, "Sprite", Color::White);
    m_ToSelectAccount = &item;
}

void LogonInitWnd::OnSelectLogon(Node& item) {
    // A logon that is under way keeps its account.
    if (m_WebLogon.IsRunning())
        return;
    Select(item);
    const AccountData::Entry account = Accounts().GetAccount(item.Name());
    if (!account)
        return;
    Accounts().SetAccountInfo(account);
    // The web service's answer holds the profile that the hall's head bar shows and the key of the tables' requests,
    // so a kept account passes there first; it then logs on with what the device kept, as "Play as Guest" does.
    if (KeepsPassword(*account))
        return LogOnThroughTheWeb();
    GameTools::SetLabelText(&GetNode(), CurrentAccountLabel, account->UID, ChosenLength);
    GameTools::SetActive(&GetNode(), "SwitchAccount", false);
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Account);
}

void LogonInitWnd::OnRemoveAccount(const std::string& name) {
    Accounts().GetNoralAccount().erase(name);
    Accounts().SaveAccountData();
    UpdateAccount();
}
