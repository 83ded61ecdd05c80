/*
 * Checks and sends the player's friend requests and answers, and applies the server's commands to
 * the map of pending ones. The local checks come first, so a refusal costs no traffic. Answering a
 * request leaves it in the map: the reply merely raises an event, and the entry goes when the
 * server's delete command comes. Load, add and delete commands each end in the same change event,
 * on which a window can fill again.
 */
#include "player_data/friends/role_relation_request.h"

#include "base/containers.h"
#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/friends/role_relation.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleRelationRequest> Registration;

// By the server's error number, from 1.
constexpr UserOperateMessage ServerRefusals[] = {
    UOM_RelationRequest_SendRequest_Failed_4,  UOM_RelationRequest_SendRequest_Failed_5,
    UOM_RelationRequest_SendRequest_Failed_6,  UOM_RelationRequest_SendRequest_Failed_7,
    UOM_RelationRequest_SendRequest_Failed_8,  UOM_RelationRequest_SendRequest_Failed_9,
    UOM_RelationRequest_SendRequest_Failed_10,
};

// Closes the wait box that SendRelationRequest opened. ErrorID 1 is the table's first entry,
// Failed_4, and 7 its last, Failed_10; a number the table does not cover is reported as nothing,
// but the event is still raised.
void ReportSent(const LC_Cmd_SendRelationRequest& reply) {
    CloseWaitBox();
    if (reply.Result)
        Report(UOM_RelationRequest_SendRequest_Sucess);
    else if (const UserOperateMessage* refusal = At(ServerRefusals, reply.ErrorID - 1))
        Report(*refusal);
    Raise<tagRelationRequestSendResultEvent>(reply.Info, reply.Result);
}

void ReportAnswered(const LC_Cmd_HandleRelationRequest& reply) {
    Raise<tagRelationRequestHandleResultEvent>(reply.Info, reply.Result);
}

}  // namespace

bool RoleRelationRequest::SendRelationRequest(u32 DestUserID, u8 RelationType, const std::string& MessageInfo) {
    if (RelationType != RoleRelation::Friend)
        return Refuse(UOM_RelationRequest_SendRequest_Failed_1);
    if (!IsAllowedText(MessageInfo, 1, FishDataInfo::MAX_RelationRequest_MsgLength))
        return Refuse(UOM_RelationRequest_SendRequest_Failed_2);
    if (PlayerRole::Instance().RelationManager().IsExitesRelation(DestUserID))
        return Refuse(UOM_RelationRequest_SendRequest_Failed_3);

    CL_Cmd_SendRelationRequest request;
    request.Info.SrcUserID = Me().GetUserID();
    request.Info.DestUserID = DestUserID;
    request.Info.MessageInfo = MessageInfo;
    request.Info.RelationType = RelationType;
    return SendRequest(request, {"ohtertext80", "ohtertext81"});
}

bool RoleRelationRequest::HandleRelationRequest(u32 ID, bool Result) {
    // An id that was not filed, or that the server has since deleted, is refused here before
    // anything is sent.
    if (!m_RequestMap.Held().contains(ID))
        return Refuse(UOM_RelationRequest_HandleRequest_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_HandleRelationRequest>(ID, Result));
}

bool RoleRelationRequest::HandleCmd(const NetCmdBase& obj) {
    switch (obj.GetCmdType()) {
        case CMD_LC_LoadRelationRequest:
            // The event waits until Receive returns true, so it is not raised for each record
            // filed.
            if (m_RequestMap.Receive(obj.As<LC_Cmd_LoadRelationRequest>(), [&](auto& request) { File(request); }))
                Raise<tagRelationRequestChangeEvent>();
            return true;
        case CMD_LC_BeAddRelationRequest:
            // Filing goes by request id, so a request that comes twice replaces its entry instead
            // of standing there twice.
            File(obj.As<LC_Cmd_BeAddRelationRequest>().Info);
            Raise<tagRelationRequestChangeEvent>();
            return true;
        case CMD_LC_DelRelationRequest:
            m_RequestMap.Held().erase(obj.As<LC_Cmd_DelRelationRequest>().ID);
            Raise<tagRelationRequestChangeEvent>();
            return true;
        case CMD_LC_SendRelationRequest:
            ReportSent(obj.As<LC_Cmd_SendRelationRequest>());
            return true;
        case CMD_LC_HandleRelationRequest:
            ReportAnswered(obj.As<LC_Cmd_HandleRelationRequest>());
            return true;
        default:
            return false;
    }
}
