// Friend requests: sends the player's own, and holds those of others until the server deletes them.
#pragma once

#include "base/ordered_map.h"
#include "net/protocol/commands/relation_request.h"
#include "player/managers/lazy_list.h"

class RoleRelationRequest {
public:
    using Requests = OrderedMap<u32, tagRelationRequest>;  // By request id.

    // Null until the pending requests have arrived; the first call asks for them.
    const Requests* GetAllInfo() { return m_RequestMap.Get(); }

    // Each gives false when it was refused and nothing was sent.
    bool SendRelationRequest(u32 DestUserID, u8 RelationType, const std::string& MessageInfo);
    // Accepts a pending request, or with a false Result turns it down.
    bool HandleRelationRequest(u32 ID, bool Result);

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { m_RequestMap.Clear(); }

private:
    void File(const tagRelationRequest& request) { m_RequestMap.Held()[request.ID] = request; }

    LazyList<Requests, CL_Cmd_LoadRelationRequest> m_RequestMap;
};
