// The friend page's search for players, by name or by game id, with a pause between two searches.
#include "base/numbers.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/query.h"
#include "player/avatars/header_manager.h"
#include "player/events/social_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "social/friends/view_wnd_ui.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(SearchWndUI);

// Both search buttons share m_Searching, so while one search awaits its answer a press on the
// other is held back too. Each waits for a different command, as the two searches are answered by
// different messages.
std::span<const WidgetField<SearchWndUI>> SearchWndUI::DeclaredWidgets() {
    static constexpr WidgetField<SearchWndUI> widgets[]{
        WidgetAt<&SearchWndUI::m_InputName>("SearchInput"),
        WidgetAt<&SearchWndUI::m_ScrollTrans>("Scroll View"),
        WidgetAt<&SearchWndUI::m_ScrollItem>("Scroll View/Item"),
        WidgetAt<&SearchWndUI::m_Grid>("Scroll View/m_Grid"),
        ClickAt<&SearchWndUI::OnCloseBtnMsg>("CloseBtn"),
        SendsAt<&SearchWndUI::OnSearchByNameBtnMsg, &SearchWndUI::m_Searching>("SearchByNameBtn",
                                                                               UntilAnswer<LC_Cmd_QueryUserInfo>()),
        SendsAt<&SearchWndUI::OnSearchByIDBtnMsg, &SearchWndUI::m_Searching>(
            "SearchByIDBtn", UntilAnswer<LC_Cmd_QueryUserOnce>().WithWait()),
    };
    return widgets;
}

// Results and avatars arrive as events, not as return values of the searches: one event rebuilds
// the list, the other hands a loaded head to its row.
void SearchWndUI::OnCreate() {
    UIRegistrationEvent(UIEvent::UpateQueryListDate, [this] { UpateQueryListDate(); });
    UIRegistrationEvent(UIEvent::SetHeader, [this](const FriendHeader& header) { SetHeader(header); });
    BindWidgets(*this);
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
    // Without an input field the search goes out with an empty name.
    const std::string name = m_InputName ? m_InputName->Text() : std::string();
    PlayerRole::Instance().QueryManager().QueryUserListByNickName(name, 0, false);
}

void SearchWndUI::OnSearchByIDBtnMsg() {
    // Text that doesn't parse as a u32, including a number too large for it, gives no id; the tip
    // is shown and nothing is sent.
    const std::optional<u32> id = Parse<u32>(m_InputName ? m_InputName->Text() : std::string());
    if (!id)
        return ShowTip(std::string("ID is not qualified, please enter a pure number!"), 2);
    PlayerRole::Instance().QueryManager().QueryUserByGameID(*id, RoleQuery::ForSearch, false);
}

void SearchWndUI::OnCloseBtnMsg() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

// Each row destroys its node before the list lets go of the rows; after clear() nothing here could
// reach those nodes any more.
void SearchWndUI::ClearResults() {
    for (const auto& row : m_SearchList)
        row->ShutDown();
    m_SearchList.clear();
}

// Rebuilds the rows from the query manager's list. An empty result only shows a tip and leaves the
// rows of the previous search in place.
void SearchWndUI::UpateQueryListDate() {
    const std::vector<QueryRole>& found = PlayerRole::Instance().QueryManager().GetQueryList();
    if (found.empty())
        return ShowTip(StringTable::GetString("ohtertext145"), 3);
    // Checked before the old rows are cleared, so a window without its template or grid keeps its
    // list.
    if (!m_ScrollItem || !m_Grid)
        return;
    ClearResults();
    for (const QueryRole& player : found) {
        // Found players have no request or relation to pass, hence the nullopt. The search flag is
        // already set when Init runs.
        auto row = std::make_shared<ViewWndUI>(ItemType::Search_Item, player, std::nullopt);
        row->IsPlayerSearch = true;
        const Ref<Node> copy = m_ScrollItem->Clone(m_Grid);
        row->Init(copy, false);
        row->ResetLocalScale();
        m_SearchList.push_back(std::move(row));
    }
    // The layout runs once, after all copies are in the grid.
    if (const Ref<Grid> grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

// The list may have changed since the avatar was asked for, so the row is looked up by player id;
// a picture for a player no longer listed is dropped. A null texture is passed on as an empty
// Picture.
void SearchWndUI::SetHeader(const FriendHeader& header) {
    for (const auto& row : m_SearchList) {
        if (row->PlayerID() == header.userID)
            return row->SetHeader(header.tex ? Picture(header.tex) : Picture());
    }
}
