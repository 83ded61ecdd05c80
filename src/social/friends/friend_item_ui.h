// Plain rows of the friend system over a copy of a row template whose children they find by their place: a friend,
// with chat, a gift and removal, and a friend request received, with accept and refuse. A tap on either head opens the
// player's name card. The friend page itself draws its rows with UIFriendItemElement and UIApplyItemElement.
#pragma once

#include "engine/render/picture.h"
#include "net/protocol/commands/relation_request.h"
#include "player/roles/relation_role.h"
#include "social/friends/gift_row.h"
#include "social/friends/player_row.h"
#include "social/friends/request_answer.h"

class Label;
class Sprite;

// What both rows show of a player, found by the places that each row's template gives.
class FriendRowBase : public PlayerRow {
public:
    // Null stands for an avatar that could not be had: the first built-in head.
    void SetMyHeader(const Picture& tex) { ShowHeadPicture(tex); }

    Ref<Label> m_NickName;
    Ref<Label> m_Level;
    Ref<Label> m_IPAddress;
    Ref<Sprite> m_GenderSprite;
    Ref<Sprite> m_VipIcon;

protected:
    struct Places {
        int NickName, Level, IPAddress, Gender, Head, Vip;
    };

    // Copies the template beside it, shows the copy and finds the children that both rows have; false without one.
    bool CopyTemplate(const Ref<Node>& templateRow, Places places);
    void ShowVip(u8 level);
    void ShowHead(u32 playerId, u32 faceId) {
        PlayerRow::ShowHead(playerId, faceId, HeaderOptType::HEADER_FRIEND, u32{0});
    }
};

class FriendItemUI final : public FriendRowBase {
public:
    // The places of the template's children.
    enum Child : int {
        ChatChild = 0,
        GiftChild = 1,
        DeleteChild = 2,
        NickNameChild = 3,
        HeadChild = 4,  // Its first child is the picture.
        LevelChild = 5,
        OnLineChild = 6,
        GenderChild = 7,
        IPAddressChild = 8,
        NewMsgChild = 9,
        VipChild = 10,
    };

    // The mode says nothing to the row; the friend is a copy, so the relation manager may drop its own.
    FriendItemUI(u8 mode, u32 playerId, RelationRole role);

    // Copies the template beside it, shows the copy and the friend.
    void Init(const Ref<Node>& templateRow);
    void ShowFriend();
    void RestLocalScale() { ResetRowScale(); }

    u32 PlayerID() const { return m_PlayerID; }
    bool HasNewMessage() const { return m_bNewMsg; }

    RelationRole m_FriendItemInfo;
    Ref<Label> m_OnLineLast;
    Ref<Node> m_NewMsgObj;
    Ref<Node> m_UIPresentBtn;

private:
    void OnChat();
    void OnGift();
    void OnDelete();

    u32 m_PlayerID;
    bool m_bNewMsg = false;
    GiftSender m_Gift;
};

class ApplyItemUI final : public FriendRowBase {
public:
    enum Child : int {
        AcceptChild = 0,
        RefuseChild = 1,
        NickNameChild = 2,
        HeadChild = 3,  // Its first child is the picture.
        LevelChild = 4,
        MessageChild = 5,
        GenderChild = 6,
        IPAddressChild = 7,
        VipChild = 8,
    };
    static constexpr std::string_view MessagePrefix = "留言:";

    void Init(const Ref<Node>& templateRow);
    void ShowApplayInfo(const tagRelationRequest& info);
    void ResetScale() { ResetRowScale(); }

    u32 RequestID() const { return m_ID; }
    u32 UserID() const { return m_UserID; }

    Ref<Label> m_Message;

private:
    u32 m_ID = 0;
    u32 m_UserID = 0;
    RequestAnswer m_Answer;
};
