// The bag. ItemOnlyID is one stack in it, ItemID the kind of item.
#pragma once

#include "net/protocol/list_part.h"

// Loads the bag as a list of stacks, then keeps it current with messages that add, delete or
// change one stack. Those that delete or change find it by ItemOnlyID, so the client must keep
// that id with every stack. Using an item and giving it away name both ids and a number, and their
// answers repeat them. The record of gifts is fetched a page at a time.
struct tagItemInfo {
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    i64 EndTime{};
    WIRE_FIELDS(ItemOnlyID, ItemID, ItemSum, EndTime)
};

// An entry in the record of items given away.
struct tagRoleSendItem {
    u32 SrcUserID{};
    NickNameText SrcNickName;
    u32 dwDestRoleID{};
    NickNameText DestNickName;
    i64 SendTimeLog{};
    u16 RewardID{};
    u32 RewardSum{};
    bool bIsRead{};
    WIRE_FIELDS(SrcUserID, SrcNickName, dwDestRoleID, DestNickName, SendTimeLog, RewardID, RewardSum, bIsRead)
};

struct CL_Cmd_GetUserItem : ToServer<CMD_CL_GetUserItem> {};
struct LC_Cmd_GetUserItem : ListPart<CMD_LC_GetUserItem, tagItemInfo> {};

struct LC_Cmd_AddUserItem : ToClient<CMD_LC_AddUserItem> {
    tagItemInfo ItemInfo;
    WIRE_FIELDS(ItemInfo)
};

struct LC_Cmd_DelUserItem : ToClient<CMD_LC_DelUserItem> {
    u32 ItemOnlyID{};
    WIRE_FIELDS(ItemOnlyID)
};

// Has no ItemID, so the kind of item must be known already from the list or from
// LC_Cmd_AddUserItem.
struct LC_Cmd_ChangeUserItem : ToClient<CMD_LC_ChangeUserItem> {
    u32 ItemOnlyID{};
    u32 ItemSum{};
    i64 EndTime{};
    WIRE_FIELDS(ItemOnlyID, ItemSum, EndTime)
};

struct CL_Cmd_OnUseItem : ToServer<CMD_CL_OnUseItem> {
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    WIRE_FIELDS(ItemOnlyID, ItemID, ItemSum)
};

struct LC_Cmd_OnUseItem : ToClient<CMD_LC_OnUseItem> {
    bool Result{};
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    WIRE_FIELDS(Result, ItemOnlyID, ItemID, ItemSum)
};

// Gives items to the player GameID. The digests are those of the second password.
struct CL_Cmd_OnAcceptItem : ToServer<CMD_CL_OnAcceptItem> {
    u32 GameID{};
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    u32 SecPasswordCrc1{};
    u32 SecPasswordCrc2{};
    u32 SecPasswordCrc3{};
    WIRE_FIELDS(GameID, ItemOnlyID, ItemID, ItemSum, SecPasswordCrc1, SecPasswordCrc2, SecPasswordCrc3)
};

// Names the receiver as dwDestUserID, where the request says GameID. ErrPasswd is separate from
// Result, so a wrong second password can be told from other failures.
struct LC_Cmd_OnAcceptItem : ToClient<CMD_LC_OnAcceptItem> {
    bool Result{};
    u32 dwDestUserID{};
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    u8 ErrPasswd{};  // Reports a wrong second password.
    WIRE_FIELDS(Result, dwDestUserID, ItemOnlyID, ItemID, ItemSum, ErrPasswd)
};

// Asks for a single page; Page is one byte, so 255 is the highest.
struct CL_Cmd_LoadUserSendItem : ToServer<CMD_CL_LoadUserSendItem> {
    u8 Page{};
    WIRE_FIELDS(Page)
};

struct LC_Cmd_LoadUserSendItem : PagedListPart<CMD_LC_LoadUserSendItem, tagRoleSendItem> {};
