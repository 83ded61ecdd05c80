/*
 * Press ties a button to m_Answering until LC_Cmd_HandleRelationRequest arrives, and Send passes
 * the request's id and the choice to the request manager.
 */
#include "social/friends/request_answer.h"

#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation_request.h"

PressBinding RequestAnswer::Press() {
    return GuardedPress(m_Answering, UntilAnswer<LC_Cmd_HandleRelationRequest>());
}

void RequestAnswer::Send(u32 requestId, bool accept) {
    PlayerRole::Instance().RoleRelationRequest().HandleRelationRequest(requestId, accept);
}
