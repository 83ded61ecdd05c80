// Role events about mail, friends, searches, gifts and chat.
#pragma once

#include "player/events/role_event.h"

// Declarations are enough because the records below hold only references, even to the vector of
// tagQueryRoleInfoClient. A handler that looks inside one must include its definition.
class QueryRole;
struct tagQueryRoleInfoClient;
struct tagRelationRequest;
struct tagRoleCharInfo;

struct tagMailTitleChangeEvent : RoleEvent<MET_MailTitle_Change> {};
struct tagMailGetItemEvent : RoleEvent<Met_MailGet_Item> {};
struct tagMailAllContextChangeEvent : RoleEvent<MET_MailContext_AllChange> {};
struct tagMailNonReadEvent : RoleEvent<MET_MailTitle_NonRead> {};

// With IsSystemMail left out the mail is reported as not being a system mail, so a raiser of
// system mail must pass true.
struct tagMailTitleAddEvent : RoleEvent<MET_MailTitle_Add> {
    u32 pMailID{};
    bool IsSystemMail{};
};

struct tagMailTitleDelEvent : RoleEvent<MET_MailTitle_Del> {
    u32 pMailID{};
};

// The context events have kinds apart from the title events, though both carry the same sort of
// id; a listener interested in both has to test for both.
struct tagMailContextChangeEvent : RoleEvent<MET_MailContext_Change> {
    u32 pMailID{};
};

struct tagMailContextAddEvent : RoleEvent<MET_MailContext_Add> {
    u32 pMailID{};
};

struct tagMailContextDelEvent : RoleEvent<MET_MailContext_Del> {
    u32 pMailID{};
};

struct tagFriendLoadEvent : RoleEvent<MET_Friend_Load> {};

struct tagFriendChangeEvent : RoleEvent<MET_Friend_Change> {
    u32 UserID{};
};

struct tagFriendAddEvent : RoleEvent<MET_Friend_Add> {
    u32 UserID{};
};

// Managers change their data before they raise, so by now a lookup of this id in the friend list
// should be expected to find nothing.
struct tagFriendDelEvent : RoleEvent<MET_Friend_Del> {
    u32 UserID{};
};

struct tagBlackLoadEvent : RoleEvent<MET_Black_Load> {};

struct tagBlackChangeEvent : RoleEvent<MET_Black_Change> {
    u32 UserID{};
};

struct tagBlackAddEvent : RoleEvent<MET_Black_Add> {
    u32 UserID{};
};

// Friends and the black list use separate kinds, so a move from one list to the other takes an
// event for each.
struct tagBlackDelEvent : RoleEvent<MET_Black_Del> {
    u32 UserID{};
};

struct tagRelationRequestChangeEvent : RoleEvent<MET_RelationRequest_Change> {};

struct tagRelationRequestSendResultEvent : RoleEvent<MET_RelationRequest_SendResult> {
    const tagRelationRequest& Info;
    bool Result{};
};

// Info must stay alive until Raise returns. If the request is erased from its list first, the
// raiser has to hold a copy and pass that, or the reference dangles.
struct tagRelationRequestHandleResultEvent : RoleEvent<MET_RelationRequest_HandleResult> {
    const tagRelationRequest& Info;
    bool Result{};
};

struct tagQueryChangeEvent : RoleEvent<MET_Query_Change> {};

struct tagQueryRoleEvent : RoleEvent<MET_Query_Role> {
    const QueryRole& m_Role;
};

struct tagQueryByIPEvent : RoleEvent<MET_Query_IP> {
    // Refers to the vector itself, so it must not be resized while handlers may be iterating over
    // it.
    const std::vector<tagQueryRoleInfoClient>& list;  // The nearby players just added.
};

struct tagGiffChangeEvent : RoleEvent<MET_Giff_Change> {};
struct tagGiffSendInfoChangeEvent : RoleEvent<MET_Giff_SendInfoChange> {};
struct tagGiffExistsChangeEvent : RoleEvent<MET_Giff_ExistsChange> {};

struct tagGiffAddEvent : RoleEvent<MET_Giff_Add> {
    u32 GiffID{};
};

struct tagGiffDelEvent : RoleEvent<MET_Giff_Del> {
    u32 GiffID{};
};

struct tagGiffSendInfoOnceChangeEvent : RoleEvent<MET_Giff_SendInfoOnceChange> {
    u32 UserID{};  // The receiver.
};

// One player at the table sent a charm gift to another.
struct tagCharmRewardOnce : RoleEvent<MET_Charm_RewardOnce> {
    // Sender first, receiver second: both are u32, so the compiler won't notice a swap.
    u32 SrcUserID{};
    u32 DestUserID{};
    u8 CharmIndex{};
    u32 ItemSum{};
};

// The answer to sending a charm gift.
struct tagUserChangeEvent : RoleEvent<MET_Charm_UserChange> {
    u32 DestUserID{};
    // Signed, so it can carry a negative value; a u32 has to be cast before it is passed.
    i32 CharmValue{};
};

struct tagCharListChange : RoleEvent<MET_Char_ListChange> {};

struct tagCharContextChange : RoleEvent<MET_Char_ContectChange> {
    u32 SrcUserID{};  // The other party, or 0 on a reset.
};

struct tagCharAddCharEvent : RoleEvent<MET_Char_AddChar> {
    // A reference in spite of its prefix, so there is no null to test for, but a handler must copy
    // what it wants to keep.
    const tagRoleCharInfo& pInfo;
};
