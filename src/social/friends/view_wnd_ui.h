// Finding other players: the search window, by name or by game id; the row that shows one found, nearby or
// black-listed player with an add button and a head that opens the player's profile; and the small window where the
// player writes a line to go with a friend request.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "player/roles/query_role.h"
#include "player/roles/relation_role.h"
#include "social/friends/player_row.h"
#include "social/info/player_cards.h"

class Label;
class Sprite;
class TextInput;
struct FriendHeader;

// A friend request's box suggests a greeting, which the window holds and its hint shows.
void ShowSuggestedGreeting(const TextInput& input, std::string_view suggestion);
// The line that goes with a friend request: what the player typed, or, when the box holds nothing but blanks, the
// suggestion itself, whatever the hint shows of it, so that a player who accepts the suggestion sends it.
std::string FriendGreeting(const TextInput& input, std::string_view suggestion);

enum class ItemType : u8 { Search_Item = 0, Blacklist_Item = 1 };

class ViewWndUI final : public PlayerRow {
public:
    ViewWndUI(ItemType type, std::optional<QueryRole> query, std::optional<RelationRole> blacklisted);

    // Binds the row to `row`, or to a fresh copy of it beside it when `copy` is set, and shows the player.
    static std::span<const WidgetField<ViewWndUI>> DeclaredWidgets();

    void Init(Ref<Node> row, bool copy);
    u32 PlayerID() const { return m_PlayerID; }
    // Null stands for an avatar that could not be had.
    void SetHeader(const Picture& tex) { ShowHeadPicture(tex); }
    void ResetLocalScale() { ResetRowScale(); }

    // Whether the search window made the row: its avatars then come back through that window.
    bool IsPlayerSearch = false;

private:
    void ShowPlayer(const RoleBase& role, bool online);
    void OnAddFriend();
    void OpenProfile();

    ItemType m_ItemType;
    std::optional<QueryRole> m_QueryInfo;
    std::optional<RelationRole> m_BlacklistInfo;
    u32 m_PlayerID = 0;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_NickName;
    Ref<Label> m_Address;
    Ref<Sprite> m_Gender;
    SpendGuard* m_Cards = &PlayerCards::Guard();
};

class SearchWndUI final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget1";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static constexpr f32 CoolDownSeconds = 5;
    static std::span<const WidgetField<SearchWndUI>> DeclaredWidgets();

    void OnSearchByNameBtnMsg();
    void OnSearchByIDBtnMsg();
    void OnCloseBtnMsg();
    void UpateQueryListDate();
    void SetHeader(const FriendHeader& header);

    const std::vector<std::shared_ptr<ViewWndUI>>& Results() const { return m_SearchList; }
    bool IsCoolingDown() const { return m_bCDState; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate(f32 delta) override;
    void ClearResults();

    std::vector<std::shared_ptr<ViewWndUI>> m_SearchList;
    // Over both searches: a second press, as of a double click, asks nothing more until the results come.
    SpendGuard m_Searching{"A search for players"};
    Ref<TextInput> m_InputName;
    Ref<Node> m_ScrollTrans;
    Ref<Node> m_ScrollItem;
    Ref<Node> m_Grid;
    bool m_bCDState = false;
    f32 m_CDSearchTime = CoolDownSeconds;
    f32 m_CDCurTime = 0;
};

class ApplyCodeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget3";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 FriendRelation = 1;
    static std::span<const WidgetField<ApplyCodeWnd>> DeclaredWidgets();

    // Opens the window and tells it whom to ask once it is there.
    static void OpenFor(u32 userId);

    void OnOK();
    void CloseMsg();
    u32 UserID() const { return m_UserID; }

private:
    void OnCreate() override;

    u32 m_UserID = 0;
    std::string m_SuggestedGreeting;
    Ref<TextInput> m_UIInput;
};
