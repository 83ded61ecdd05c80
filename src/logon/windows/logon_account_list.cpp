// The first logon window's list of the accounts that the device knows.

#include "core/game_tools.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_account_row.h"
#include "logon/windows/logon_init_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Color Unselected{0.5f, 0.5f, 0.5f};

// The characters of a name that are shown before it is cut.
constexpr std::size_t ListedLength = 10;
constexpr std::size_t CurrentLength = 8;
constexpr std::size_t ChosenLength = 11;

// A longer name is cut and gets "...".
void ShowCut(const Ref<Label>& label, std::string_view name, std::size_t length) {
    GameTools::SetLabelText(&label->GetNode(), "", name, length);
}

void Tint(const Ref<Node>& item, Color color) {
    LogonAccountRow row;
    BindWidgets(row, *item);
    row.m_Sprite->SetColor(color);
}

}  // namespace

std::span<const WidgetField<LogonAccountRow>> LogonAccountRow::DeclaredWidgets() {
    static constexpr WidgetField<LogonAccountRow> widgets[]{
        WidgetAt<&LogonAccountRow::m_Sprite>("Sprite"),
        WidgetAt<&LogonAccountRow::m_AccountName>("AccountName"),
        WidgetAt<&LogonAccountRow::m_Type>("type"),
        WidgetAt<&LogonAccountRow::m_Remove>("Remove"),
    };
    return widgets;
}

void LogonInitWnd::UpdateAccount() {
    m_Grid->GetNode().DestroyChildren();
    InitAccount();
}

void LogonInitWnd::InitAccount() {
    const AccountData::List& stored = Accounts().GetNoralAccount();
    m_NoAccounts->SetActive(stored.empty());
    if (stored.empty()) {
        Accounts().SetAccountInfo(std::make_shared<NormalAccountInfo>());
        return m_CurrentAccount->SetText("");
    }
    for (const auto& [name, account] : stored)
        AddItem(*account);
    m_Grid->Arrange();
    CloseLogonWait();
}

void LogonInitWnd::AddItem(const NormalAccountInfo& account) {
    const Ref<Node> item = m_Clone->Clone(&m_Grid->GetNode());
    item->SetName(account.UID);
    LogonAccountRow row;
    BindWidgets(row, *item);
    ShowCut(row.m_AccountName, account.UID, ListedLength);
    row.m_Type->SetText(account.mName);
    row.m_Sprite->SetColor(Unselected);
    ::OnClick(this, item, {}, HeldPress("the loading view, shown at once, and one logon at a time"),
              [this](Node& touched) { OnSelectLogon(touched); });
    OnClick(row.m_Remove, [this, name = account.UID] { OnRemoveAccount(name); });
    item->SetActive(true);

    if (account.UID == Accounts().AccountInfo()->UID) {
        Select(*item);
        ShowCut(m_CurrentAccount, account.UID, CurrentLength);
    }
}

void LogonInitWnd::Select(Node& item) {
    if (m_ToSelectAccount)
        Tint(m_ToSelectAccount, Unselected);
    Tint(&item, Color::White);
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
    ShowCut(m_CurrentAccount, account->UID, ChosenLength);
    m_SwitchAccount->SetActive(false);
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Account);
}

void LogonInitWnd::OnRemoveAccount(const std::string& name) {
    Accounts().GetNoralAccount().erase(name);
    Accounts().SaveAccountData();
    UpdateAccount();
}
