/*
 * Keeps the friend list and the black list in step with the server. Requests are checked against
 * the held lists but change nothing; the lists change when HandleCmd passes a reply to its
 * handler. A handler edits the list first and raises the event second, so listeners read the new
 * state. Changes to a single card share EditCard, except for gold, which is set without an event.
 * Near players live in a map of their own that the reset does not touch.
 */
#include "player_data/friends/role_relation.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/days_ago.h"

namespace {

const ManagerRegistration<RoleRelation> Registration;

// True when any count changed.
bool AddOfflineDay(RoleRelation::Roles& roles) {
    bool changed = false;
    for (auto& [userId, role] : roles) {
        u8 days = role.GetLeaveOnlineDay();
        // AddDay has to run for each role, so its result is folded in with |=, which does not
        // short-circuit. A count of 3 becomes 4 and reports a change; 250 stays and reports none.
        changed |= AddDay(days);
        role.SetLeaveOnlineDay(days);
    }
    return changed;
}

// Gives false and changes nothing when the user is not in the source list. An entry already in the
// target is overwritten.
bool Move(u32 userId, RoleRelation::Roles& from, RoleRelation::Roles& to, u8 newType) {
    RelationRole* role = Find(from, userId);
    if (!role)
        return false;
    role->SetRelationType(newType);
    // The role pointer leads into the source list, so the card must be moved out before the entry
    // is erased.
    to.insert_or_assign(userId, std::move(*role));
    from.erase(userId);
    return true;
}

void RaiseLoaded() {
    Raise<tagFriendLoadEvent>();
    Raise<tagBlackLoadEvent>();
}

}  // namespace

RoleRelation::Roles* RoleRelation::Lists::OfType(u8 type) {
    return type == Friend ? &FriendMap : type == BlackListed ? &BlackListMap : nullptr;
}

const RoleRelation::Roles* RoleRelation::GetFriendMap() {
    const Lists* lists = m_Lists.Get();
    return lists ? &lists->FriendMap : nullptr;
}

const RoleRelation::Roles* RoleRelation::GetBlackMap() {
    const Lists* lists = m_Lists.Get();
    return lists ? &lists->BlackListMap : nullptr;
}

// Get comes first because it asks for the lists when they are missing; QueryRelationRole alone
// would not.
bool RoleRelation::IsExitesRelation(u32 dwUserID) {
    return m_Lists.Get() && QueryRelationRole(dwUserID);
}

const RelationRole* RoleRelation::QueryRelationRole(u32 dwDestUserID) const {
    const RelationRole* role = Find(m_Lists.Held().FriendMap, dwDestUserID);
    return role ? role : Find(m_Lists.Held().BlackListMap, dwDestUserID);
}

// Rebuilt on each call into a member, so the returned rows hold until the next call. Until friends
// have arrived, the player's own row stands alone.
const std::vector<RoleRelation::RankRelationRole>& RoleRelation::SortFriendListByGold() {
    FriendList.clear();
    for (const auto& [userId, role] : m_Lists.Held().FriendMap)
        FriendList.emplace_back(role);
    FriendList.emplace_back(Me());
    // The rows' operator< puts more gold first. The sort is stable and the player was appended
    // last, so with friends at 50 and 80 and the player at 80, the order is friend 80, player 80,
    // friend 50.
    std::stable_sort(FriendList.begin(), FriendList.end());
    return FriendList;
}

bool RoleRelation::AddNearFriend(const tagQueryRoleInfoClient& player) {
    return NearFriendMap.try_emplace(player.dwUserID, player).second;
}

bool RoleRelation::SendAddUserRelation(u32 userId, u8 type) {
    Lists& lists = m_Lists.Held();
    if (userId == Me().GetUserID())
        return Refuse(UOM_Relation_AddRelation_Failed_1);
    // Refuses only a user who is on the requested list already. One who is on the other list
    // passes, since that request is a change of type.
    if (const Roles* list = lists.OfType(type); list && list->contains(userId))
        return Refuse(UOM_Relation_AddRelation_Failed_2);
    const size_t held = lists.FriendMap.size() + lists.BlackListMap.size();
    // The limit covers both lists together. With a limit of 100, 60 friends and 40 barred players,
    // a stranger is refused, but a friend can still be barred because the sum would not grow.
    if (held >= FishConfig::Instance().m_RelationInfo.MaxRelationSum && !QueryRelationRole(userId))
        return Refuse(UOM_Relation_AddRelation_Failed_3);
    return SendRequest(MakeCommand<CL_Cmd_AddUserRelation>(userId, type));
}

bool RoleRelation::SendDelUserRelation(u32 userId) {
    if (!QueryRelationRole(userId))
        return Refuse(UOM_Relation_DelRelation_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_DelUserRelation>(userId));
}

// The players found are handled by RoleQuery, which stores them here through AddNearFriend.
bool RoleRelation::SendRequestFriendByIP(u8 page) {
    CL_Cmd_QueryUserByIP request;
    request.Page = page;
    request.IsOnline = true;
    return SendRequest(request);
}

// Finds the card in either list, applies the edit and raises the event of that list. A user on
// neither list is ignored, and the command still counts as handled.
template <class Edit>
bool RoleRelation::EditCard(u32 userId, Edit edit) {
    if (RelationRole* role = Find(m_Lists.Held().FriendMap, userId)) {
        edit(*role);
        Raise<tagFriendChangeEvent>(userId);
    } else if (RelationRole* barred = Find(m_Lists.Held().BlackListMap, userId)) {
        edit(*barred);
        Raise<tagBlackChangeEvent>(userId);
    }
    return true;
}

// Copies one field of the command into the card through the given setter. Field and Value are
// deduced separately, so a setter may take its argument by reference or in another convertible
// type.
template <class Change, class Field, class Value>
bool RoleRelation::ChangeCard(const NetCmdBase& command, Field Change::*field, void (RoleBase::*set)(Value)) {
    const Change& change = command.As<Change>();
    return EditCard(change.dwDestUserID, [&](RoleBase& role) { (role.*set)(change.*field); });
}

// Gold changes too often to redraw for, and is kept for friends only.
template <class Change>
bool RoleRelation::ChangeGold(const NetCmdBase& command, i64 Change::*field, void (RoleBase::*set)(i64)) {
    const Change& change = command.As<Change>();
    // Uses Get, unlike EditCard: gold that arrives before the lists makes the client ask for them,
    // and gives false.
    Lists* lists = m_Lists.Get();
    if (!lists)
        return false;
    if (RoleBase* role = Find(lists->FriendMap, static_cast<u32>(change.dwDestUserID)))
        (role->*set)(change.*field);
    return true;
}

bool RoleRelation::HandleCmd(const NetCmdBase& obj) {
    // Each case must name the struct that belongs to its command number, because the handlers
    // convert the command without trying other types. An unknown number gives false.
    switch (obj.GetCmdType()) {
        case CMD_LC_GetUserRelation:
            return Load(obj.As<LC_Cmd_GetUserRelation>());
        case CMD_LC_AddUserRelation:
            return Add(obj.As<LC_Cmd_AddUserRelation>());
        case CMD_LC_DelUserRelation:
            return Remove(obj.As<LC_Cmd_DelUserRelation>());
        case CMD_LC_ChangeUserRelation:
            return ChangeType(obj.As<LC_Cmd_ChangeUserRelation>());
        case CMD_LC_RoleChangeOnline:
            return ChangeOnline(obj.As<LC_Cmd_ChangeUserOnline>());
        case CMD_LC_ChangeRelationLevel:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationLevel::wLevel, &RoleBase::SetLevel);
        case CMD_LC_ChangeRelationFaceID:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationFaceID::dwFaceID, &RoleBase::SetFaceID);
        case CMD_LC_ChangeRelationNickName:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationNickName::cNickName, &RoleBase::SetNickName);
        case CMD_LC_ChangeRelationGender:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationGender::bGender, &RoleBase::SetGender);
        case CMD_LC_ChangeRelationTitle:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationTitle::TitleID, &RoleBase::SetTitleID);
        case CMD_LC_ChangeRelationAchievementPoint:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationAchievementPoint::dwAchievementPoint,
                              &RoleBase::SetAchievementPoint);
        case CMD_LC_ChangeRelationCharmValue:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationCharmValue::CharmArray, &RoleBase::SetCharmInfo);
        case CMD_LC_ChangeRelationIP:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationIP::IPAddress, &RoleBase::SetIPAddress);
        case CMD_LC_ChangeRelationVipLevel:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationVipLevel::VipLevel, &RoleBase::SetVipLevel);
        case CMD_LC_ChangeRelationIsInMonthCard:
            return ChangeCard(obj, &LC_Cmd_ChangeRelationIsInMonthCard::IsInMonthCard, &RoleBase::SetIsInMonthCard);
        case CMD_LC_ChangeRelationWeekGlobal:
            return ChangeGold(obj, &LC_Cmd_ChangeRelationWeekGlobal::WeekGlobal, &RoleBase::SetWeekGlod);
        case CMD_LC_ChangeRelationGlobal:
            return ChangeGold(obj, &LC_Cmd_ChangeRelationGlobal::GoldNum, &RoleBase::SetGlobel);
        default:
            return false;
    }
}

bool RoleRelation::Load(const LC_Cmd_GetUserRelation& part) {
    bool allNew = true;
    // Each record goes to the list of its type. One of unknown type is skipped without counting as
    // an error, while a user id that is already in the list keeps its first card and makes the
    // callback give false.
    const bool complete = m_Lists.Receive(part, [&](const tagRoleRelationClient& record) {
        Roles* list = m_Lists.Held().OfType(record.bRelationType);
        allNew = !list || list->try_emplace(record.dwDestRoleID, record).second;
        return allNew;
    });
    // Raised only after the last part, as GetFriendMap and GetBlackMap give null until the lists
    // are complete.
    if (complete)
        RaiseLoaded();
    return allNew;
}

bool RoleRelation::Add(const LC_Cmd_AddUserRelation& reply) {
    if (!reply.Result)
        return Refuse(UOM_Relation_AddRelation_Failed_4);
    Report(UOM_Relation_AddRelation_Sucess);
    const tagRoleRelationClient& record = reply.RelationInfo;
    // An existing card is replaced by the server's newer one. An unknown type is neither stored
    // nor announced.
    if (Roles* list = m_Lists.Held().OfType(record.bRelationType))
        list->insert_or_assign(record.dwDestRoleID, RelationRole(record));
    if (record.bRelationType == Friend)
        Raise<tagFriendAddEvent>(record.dwDestRoleID);
    else if (record.bRelationType == BlackListed)
        Raise<tagBlackAddEvent>(record.dwDestRoleID);
    return true;
}

bool RoleRelation::Remove(const LC_Cmd_DelUserRelation& reply) {
    if (!reply.Result)
        return true;
    Report(UOM_Relation_DelRelation_Sucess);
    // The number of erased entries decides which event is raised; a user on neither list raises
    // none.
    if (m_Lists.Held().FriendMap.erase(reply.dwDestRoleID))
        Raise<tagFriendDelEvent>(reply.dwDestRoleID);
    else if (m_Lists.Held().BlackListMap.erase(reply.dwDestRoleID))
        Raise<tagBlackDelEvent>(reply.dwDestRoleID);
    return true;
}

bool RoleRelation::ChangeType(const LC_Cmd_ChangeUserRelation& reply) {
    Report(reply.Result ? UOM_Relation_ChangeRelation_Sucess : UOM_Relation_ChangeRelation_Failed_1);
    if (!reply.Result)
        return true;
    // Binds by position, so these names depend on FriendMap being declared before BlackListMap in
    // Lists.
    auto& [friends, barred] = m_Lists.Held();
    const u32 userId = reply.dwDestRoleID;
    // Move is part of the condition, so the events are raised only if the card really changed
    // lists. Two are needed, because one list lost a card and the other gained it.
    if (reply.bRelationType == BlackListed && Move(userId, friends, barred, BlackListed)) {
        Raise<tagFriendDelEvent>(userId);
        Raise<tagBlackAddEvent>(userId);
    } else if (reply.bRelationType == Friend && Move(userId, barred, friends, Friend)) {
        Raise<tagFriendAddEvent>(userId);
        Raise<tagBlackDelEvent>(userId);
    }
    return true;
}

bool RoleRelation::ChangeOnline(const LC_Cmd_ChangeUserOnline& change) {
    // Someone who has just left starts at 0 days, and UpdateByDay makes that 1 at its next call.
    const u8 days = change.IsOnline ? RelationRole::OnlineNow : 0;
    return EditCard(change.dwDestRoleID, [days](RoleBase& role) { role.SetLeaveOnlineDay(days); });
}

// Raises one load event for a list in which any count moved, not a change event for each card.
void RoleRelation::UpdateByDay() {
    if (AddOfflineDay(m_Lists.Held().FriendMap))
        Raise<tagFriendLoadEvent>();
    if (AddOfflineDay(m_Lists.Held().BlackListMap))
        Raise<tagBlackLoadEvent>();
}

void RoleRelation::ResetInfo() {
    // The lists are cleared first, so that windows answering the two events find them gone and ask
    // for them again.
    OnClear();
    RaiseLoaded();
}
