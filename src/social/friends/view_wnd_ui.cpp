#include "social/friends/view_wnd_ui.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "social/inherited_widget.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(SearchWndUI);
REGISTER_WINDOW(ApplyCodeWnd);

std::string FriendGreeting(const TextInput& input) {
    std::string typed = input.Text();
    if (!Trim(typed).empty())
        return typed;
    const Ref<Label> suggestion = input.Hint ? input.Hint->Get<Label>() : Ref<Label>();
    return suggestion ? suggestion->Text() : typed;
}

ViewWndUI::ViewWndUI(ItemType type, std::optional<QueryRole> query, std::optional<RelationRole> blacklisted)
    : m_ItemType(type), m_QueryInfo(std::move(query)), m_BlacklistInfo(std::move(blacklisted)) {}

std::span<const WidgetField<ViewWndUI>> ViewWndUI::DeclaredWidgets() {
    static constexpr WidgetField<ViewWndUI> widgets[]{
        WidgetAt<&ViewWndUI::m_BtnObj>("AddFriendBtn"),
        InheritedWidgetAt<ViewWndUI, &PlayerRow::m_FaceTexture>("Avatar"),
        WidgetAt<&ViewWndUI::m_LevelLabel>("level"),
        WidgetAt<&ViewWndUI::m_NickName>("NickName"),
        WidgetAt<&ViewWndUI::m_Address>("address"),
        WidgetAt<&ViewWndUI::m_Gender>("gender"),
    };
    return widgets;
}

void ViewWndUI::Init(Ref<Node> row, bool copy) {
    if (!row)
        return;
    m_BaseWndObject = copy ? row->Clone(Ref<Node>(row->Parent())) : row;
    m_BaseWndObject->SetActive(true);
    BindWidgets(*this, *m_BaseWndObject);
    OnClick(m_BtnObj, [this] { OnAddFriend(); });
    // The profile of whoever the row shows, found or black-listed.
    OnClick("Avatar", [this] {
        PlayerRole::Instance().QueryManager().QueryUserByGameID(m_PlayerID, RoleQuery::ForInformation, true);
    });
    if (m_ItemType == ItemType::Blacklist_Item && m_BlacklistInfo)
        ShowPlayer(*m_BlacklistInfo, m_BlacklistInfo->IsOnline());
    else if (m_QueryInfo)
        ShowPlayer(*m_QueryInfo, m_QueryInfo->IsOnline());
}

void ViewWndUI::ShowPlayer(const RoleBase& role, bool online) {
    m_PlayerID = role.GetUserID();
    if (m_NickName)
        m_NickName->SetText(role.GetNickName());
    if (m_LevelLabel)
        m_LevelLabel->SetText(Format("Lv.{0}", role.GetLevel()));
    if (m_Address)
        m_Address->SetText(role.GetIPAddress());
    if (m_Gender)
        m_Gender->SetSprite(!online ? "offline" : role.GetGender() ? "female" : "male");
    const HeaderOptType target = m_ItemType == ItemType::Blacklist_Item ? HeaderOptType::HEADER_BLACK
                                 : IsPlayerSearch                       ? HeaderOptType::HEADER_FIND
                                                                        : HeaderOptType::HEADER_FRIEND;
    const HeaderExtra extra = IsPlayerSearch ? HeaderExtra{} : HeaderExtra{u32{0}};
    ShowHead(m_PlayerID, role.GetFaceID(), target, extra);
}

void ViewWndUI::OnAddFriend() {
    if (m_ItemType == ItemType::Blacklist_Item) {
        PlayerRole::Instance().RelationManager().DelRelation(m_PlayerID);
        return;
    }
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (friends && friends->contains(m_PlayerID))
        return ShowTip(StringTable::GetString("tipstext4"), 1);
    ApplyCodeWnd::OpenFor(m_PlayerID);
}

std::span<const WidgetField<SearchWndUI>> SearchWndUI::DeclaredWidgets() {
    static constexpr WidgetField<SearchWndUI> widgets[]{
        WidgetAt<&SearchWndUI::m_InputName>("SearchInput"),
        WidgetAt<&SearchWndUI::m_ScrollTrans>("Scroll View"),
        WidgetAt<&SearchWndUI::m_ScrollItem>("Scroll View/Item"),
        WidgetAt<&SearchWndUI::m_Grid>("Scroll View/m_Grid"),
    };
    return widgets;
}

void SearchWndUI::OnCreate() {
    UIRegistrationEvent(UIEvent::UpateQueryListDate, [this] { UpateQueryListDate(); });
    UIRegistrationEvent(UIEvent::SetHeader, [this](const FriendHeader& header) { SetHeader(header); });
    BindWidgets(*this);
    OnClick("CloseBtn", [this] { OnCloseBtnMsg(); });
    OnClick("SearchByNameBtn", [this] { OnSearchByNameBtnMsg(); });
    OnClick("SearchByIDBtn", [this] { OnSearchByIDBtnMsg(); });
}

void SearchWndUI::OnShow() {
    m_bCDState = false;
    m_CDSearchTime = CoolDownSeconds;
    m_CDCurTime = 0;
}

void SearchWndUI::OnUpdate(f32 delta) {
    if (!m_bCDState)
        return;
    m_CDCurTime += delta;
    if (m_CDCurTime >= m_CDSearchTime) {
        m_CDCurTime = 0;
        m_bCDState = false;
    }
}

void SearchWndUI::OnSearchByNameBtnMsg() {
    m_bCDState = true;
    m_CDCurTime = 0;
    const std::string name = m_InputName ? m_InputName->Text() : std::string();
    PlayerRole::Instance().QueryManager().QueryUserListByNickName(name, 0, false);
}

void SearchWndUI::OnSearchByIDBtnMsg() {
    const std::optional<u32> id = Parse<u32>(m_InputName ? m_InputName->Text() : std::string());
    if (!id)
        return ShowTip(std::string("ID is not qualified, please enter a pure number!"), 2);
    PlayerRole::Instance().QueryManager().QueryUserByGameID(*id, RoleQuery::ForSearch, false);
}

void SearchWndUI::OnCloseBtnMsg() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void SearchWndUI::ClearResults() {
    for (const auto& row : m_SearchList)
        row->ShutDown();
    m_SearchList.clear();
}

void SearchWndUI::UpateQueryListDate() {
    const std::vector<QueryRole>& found = PlayerRole::Instance().QueryManager().GetQueryList();
    if (found.empty())
        return ShowTip(StringTable::GetString("ohtertext145"), 3);
    if (!m_ScrollItem || !m_Grid)
        return;
    ClearResults();
    for (const QueryRole& player : found) {
        auto row = std::make_shared<ViewWndUI>(ItemType::Search_Item, player, std::nullopt);
        row->IsPlayerSearch = true;
        const Ref<Node> copy = m_ScrollItem->Clone(m_Grid);
        row->Init(copy, false);
        row->ResetLocalScale();
        m_SearchList.push_back(std::move(row));
    }
    if (const Ref<Grid> grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void SearchWndUI::SetHeader(const FriendHeader& header) {
    for (const auto& row : m_SearchList) {
        if (row->PlayerID() == header.userID)
            return row->SetHeader(header.tex ? Picture(header.tex) : Picture());
    }
}

void ApplyCodeWnd::OpenFor(u32 userId) {
    WindowsManager::Instance().OpenWindow(
        WindowPath,
        {Forever(), [userId](Node&) { EventsManager::UINotificationEvents(UIEvent::ShowApplyCodeWnd, userId); }});
}

std::span<const WidgetField<ApplyCodeWnd>> ApplyCodeWnd::DeclaredWidgets() {
    static constexpr WidgetField<ApplyCodeWnd> widgets[]{WidgetAt<&ApplyCodeWnd::m_UIInput>("Input")};
    return widgets;
}

void ApplyCodeWnd::OnCreate() {
    UIRegistrationEvent(UIEvent::ShowApplyCodeWnd, [this](u32 userId) { m_UserID = userId; });
    BindWidgets(*this);
    OnClick("OK", [this] { OnOK(); });
    OnClick("CloseBtn", [this] { CloseMsg(); });
}

void ApplyCodeWnd::OnOK() {
    const std::string message = m_UIInput ? FriendGreeting(*m_UIInput) : std::string();
    PlayerRole::Instance().RoleRelationRequest().SendRelationRequest(m_UserID, FriendRelation, message);
    CloseMsg();
}

void ApplyCodeWnd::CloseMsg() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
