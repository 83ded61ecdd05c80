// The daily gifts between friends: those that wait in the mailbox, and how many each friend has been sent today.
#pragma once

#include "base/ordered_map.h"
#include "net/protocol/commands/giff.h"
#include "player/managers/lazy_list.h"

class RoleGiff {
public:
    using Gifts = OrderedMap<u32, tagGiffClientInfo>;  // By OnlyID.
    using SentCounts = OrderedMap<u32, u8>;            // By the receiver's user id.

    // Each is null until it has arrived; the first call asks for it.
    const Gifts* GetAllGiffMap() { return GiffMap.Get(); }
    const SentCounts* GetNowDaySendGiffInfo() { return GissNowDaySendMap.Get(); }

    // A request gives false when it was refused and nothing was sent.
    bool SendGiffToTargetUser(u32 dwUserID) { return SendGiffToOtherUser(dwUserID); }
    bool AcceptGiff(u32 GiffID) { return SendAcceptGiff(GiffID); }
    bool AcceptAllGiff() { return SendAcceptAllGiff(); }

    // The waiting gifts grow a day older.
    void OnNewDay();
    // Every friend may be sent a gift again.
    void OnDayChange();

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear();
    void ResetInfo();

private:
    bool SendGiffToOtherUser(u32 userId);
    bool SendAcceptGiff(u32 giftId);
    bool SendAcceptAllGiff();

    void File(const tagGiffClientInfo& gift) { GiffMap.Held()[gift.OnlyID] = gift; }
    void Load(const LC_Cmd_GetRoleGiff& part);
    void Load(const LC_Cmd_GetRoleNowDaySendGiff& part);
    void Received(const tagGiffClientInfo& gift);
    void Sent(const LC_Cmd_AddRoleGiffResult& reply);
    void Accepted(u32 giftId);
    void AcceptedAll(const LC_Cmd_GetAllRoleGiffReward& part);
    void Expired(const LC_Cmd_DelRoleGiff& part);

    LazyList<Gifts, CL_Cmd_GetRoleGiff, OnRequest::Empty> GiffMap;
    LazyList<SentCounts, CL_Cmd_GetRoleNowDaySendGiff, OnRequest::Empty> GissNowDaySendMap;
    u32 m_AcceptedSoFar = 0;  // Over the parts of one accept-all reply.
};
