#include "social/friends/request_answer.h"

#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation_request.h"

void RequestAnswer::Send(u32 requestId, bool accept) {
    if (m_Answering.IsArmed())
        return;
    if (PlayerRole::Instance().RoleRelationRequest().HandleRelationRequest(requestId, accept))
        m_Answering.ArmUntil<LC_Cmd_HandleRelationRequest>();
}
