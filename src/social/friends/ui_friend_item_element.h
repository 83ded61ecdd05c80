// The rows of the hall's friend page: a friend, with a gift, a chat and a delete button, and a friend request received,
// with accept and refuse. A tap on either head opens the player's name card.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "net/protocol/commands/relation_request.h"
#include "social/friends/gift_row.h"
#include "social/friends/request_answer.h"
#include "social/info/player_cards.h"

class Label;
class Sprite;

// One friend. The friend is kept by id, since the relation manager replaces its records.
class UIFriendItemElement final : public GiftRow {
public:
    static std::span<const WidgetField<UIFriendItemElement>> DeclaredWidgets();

    void Bind(Ref<Node> row);

    void SetCoin(const std::string& text);
    void SetName(const std::string& text);
    void SetAddBtn(bool show);
    // In delete mode the delete button stands where the gift is.
    void SetDeleteBtn(bool isShow);
    void SetOnline(bool online);
    void SetHead(u32 playerId, u32 faceID);
    void SetLoadHeader(const Picture& tex);
    void ShutDown();

    std::optional<u32> Friend() const { return m_Role; }

    Ref<Label> m_CoinLabel;
    Ref<Label> m_NameLabel;
    Ref<Node> m_MessageBtn;
    Ref<Node> m_DeleteBtn;
    Ref<Node> m_AddBtn;
    Ref<Sprite> m_VipSprite;
    Ref<Sprite> m_HeadTexture;

private:
    void OpenProfile();
    void OpenChat();
    void AskToDelete();
    void AskToBeFriends();

    Ref<Node> m_GiftLooks;  // The gift's two looks, which the delete button covers.
    Ref<Node> m_Online;
    Ref<Node> m_Offline;
    SpendGuard* m_Cards = &PlayerCards::Guard();
};

// One friend request received. Its answers go through the page's, which outlives the row.
class UIApplyItemElement final : public BaseWnd {
public:
    static std::span<const WidgetField<UIApplyItemElement>> DeclaredWidgets();

    void Init(Ref<Node> row, const tagRelationRequest& info, RequestAnswer& answer);
    // Null, an avatar that could not be had, leaves the head empty.
    void SetHeader(const Picture& tex);
    void ShutDown();

    const tagRelationRequest& Request() const { return m_info; }

    Ref<Label> m_NameLabel;
    Ref<Label> m_MessageLabel;
    Ref<Label> m_LevelLabel;
    Ref<Sprite> m_genderSprite;
    Ref<Sprite> m_HeadTexture;
    Ref<Node> m_AddBtn;
    Ref<Node> m_RefuseBtn;

private:
    void OpenProfile();
    void Accept();
    void Refuse();

    tagRelationRequest m_info;
    RequestAnswer* m_Answer = nullptr;
    SpendGuard* m_Answering = nullptr;  // The page's, which all its request rows share.
    SpendGuard* m_Cards = &PlayerCards::Guard();
};
