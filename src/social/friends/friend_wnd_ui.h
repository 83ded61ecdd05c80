// The hall's friend page: the player's friends six to a page with a gift, a chat and a delete button on each, the
// players nearby, and the friend requests received with accept and refuse. From it the player searches for players
// and opens the chat with friends.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "net/protocol/commands/query.h"
#include "social/friends/ui_friend_item_element.h"

class Label;
class Sprite;
class Toggle;
class ViewWndUI;
struct FriendHeader;
struct tagQueryByIPEvent;

enum class FriendListType : u8 { MyFriendList = 0, NearList = 1, ApplyList = 2 };

// The page's three lists: friend_wnd_friends.cpp pages the friends, friend_wnd_near.cpp the players nearby and
// friend_wnd_requests.cpp the requests; friend_wnd_rows.cpp gives their rows the heads that come and ends them.
class FriendWndUI final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget0";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<FriendWndUI> Instance;
    static constexpr u8 PageRows = 6;
    static constexpr u8 NearPages = 20;
    static constexpr u8 NearServerPages = 10;
    // Until the near tab first asks the server, for the whole run.
    static inline bool isFirstInit = true;

    static std::span<const WidgetField<FriendWndUI>> DeclaredWidgets();

    void OnMyFriendMsg();
    void OnNearFriendMsg();
    void OnApplyMsg();
    void OnBack();
    void OnForward();
    void OnAddFriendMsg();
    void OnChatMsg();
    void OnDeleteFriendMsg();

    void UpdateListData();
    void UpdateNearListData(const std::vector<tagQueryRoleInfoClient>* arrived);
    void UpdateApplyListData();
    void UpdateReddot();
    void SetFriendHeader(const FriendHeader& header);
    void RefreshGiftBtn(u32 userId);
    void DeleteFriend(u32 userId);
    void ShutDown();

    FriendListType ListType() const { return m_ListType; }
    u8 FriendPage() const { return MyIndex; }
    u8 NearPage() const { return index; }
    u8 NextServerPage() const { return count; }
    bool IsDeleting() const { return isDeleteing; }
    const std::vector<u32>& Friends() const { return AllRelationInfo; }
    const std::vector<tagQueryRoleInfoClient>& NearPlayers() const { return AllRoleInfo; }
    const std::array<std::shared_ptr<UIFriendItemElement>, PageRows>& FriendRows() const { return RelateionObj; }
    const std::vector<std::shared_ptr<ViewWndUI>>& NearRows() const { return NearItemList; }
    const std::vector<std::shared_ptr<UIApplyItemElement>>& RequestRows() const { return ApplyItemList; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void CloseLikeBack();
    void ShowPanel(FriendListType type);
    void ShowFriendPage(u8 page);
    // A page with fewer players than rows asks the server for more, unless told not to.
    void ShowNearPage(u8 page, bool askForMore = true);
    void AskForNearPlayers();
    void SetDeleteMode(bool on);
    void ShowNotice(std::string_view key);
    void HideNotice();
    void ShowPageControl(bool show);

    FriendListType m_ListType = FriendListType::MyFriendList;
    bool m_Ready = false;  // The widgets have been found.

    std::vector<u32> AllRelationInfo;  // Friends' ids, in the order first seen.
    std::array<std::shared_ptr<UIFriendItemElement>, PageRows> RelateionObj;
    u8 MyIndex = 1;
    bool isDeleteing = false;
    std::string Str_DelBtn;
    std::string Str_CancelDelBtn;

    std::vector<tagQueryRoleInfoClient> AllRoleInfo;
    std::array<Ref<Node>, PageRows> tmpObj;
    std::vector<std::shared_ptr<ViewWndUI>> NearItemList;
    u8 index = 1;
    u8 count = 0;

    RequestAnswer m_Answer;  // For every request row, which the server's deletion of one makes again.
    std::vector<std::shared_ptr<UIApplyItemElement>> ApplyItemList;

    Ref<Node> m_FriendPanel;
    Ref<Node> m_NearPanel;
    Ref<Node> m_ApplyPanel;
    Ref<Node> m_FriendGrid;
    Ref<Node> m_FriendItem;
    Ref<Node> m_NearGrid;
    Ref<Node> m_NearItem;
    Ref<Node> m_ApplyGrid;
    Ref<Node> m_ApplyItem;
    Ref<Node> m_PageControl;
    Ref<Label> m_PageLabel;
    Ref<Node> m_ChatBtn;
    Ref<Label> m_DeleteLabel;
    Ref<Node> m_Notice;
    Ref<Label> m_NoticeLabel;
    Ref<Node> m_ApplyRedDot;
    Ref<Node> m_ChatRedDot;
    Ref<Toggle> m_FriendsTab;
    Ref<Toggle> m_NearTab;
    Ref<Toggle> m_RequestsTab;
};
