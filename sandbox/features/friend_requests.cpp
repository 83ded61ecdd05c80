// Friend requests. A bot accepts at once.

#include "net/protocol/commands/relation_request.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/friends.h"

namespace sandbox {
namespace {

enum class Refusal : u8 { None, NoSuchPlayer, AlreadyFriends, AlreadyAsked, OwnListFull, TheirListFull, NotWanted };

struct Pending {
    static constexpr const char* Key = "friendRequests";
    Tail<tagRelationRequest> requests;
    u32 lastId = 0;
    SAVED_FIELDS(requests, lastId)
};

class FriendRequests final : public Feature {
public:
    explicit FriendRequests(Sandbox& sandbox) : Feature(sandbox) {
        On(&FriendRequests::SendPending);
        On(&FriendRequests::Ask);
        On(&FriendRequests::Answer);
    }

private:
    void SendPending(Account& account, const CL_Cmd_LoadRelationRequest&) {
        m_Sandbox.SendList<LC_Cmd_LoadRelationRequest>(account, account.State<Pending>().requests);
    }

    Refusal Judge(Account& sender, Account* receiver) const {
        if (!receiver || receiver == &sender)
            return Refusal::NoSuchPlayer;
        if (Friends::Between(sender, receiver->Id()) == Relation::Friend)
            return Refusal::AlreadyFriends;
        if (FindIf(receiver->State<Pending>().requests, [&](auto& held) { return held.SrcUserID == sender.Id(); }))
            return Refusal::AlreadyAsked;
        if (Get<Friends>().IsFull(sender))
            return Refusal::OwnListFull;
        if (Get<Friends>().IsFull(*receiver))
            return Refusal::TheirListFull;
        return Friends::Between(*receiver, sender.Id()) == Relation::BlackListed ? Refusal::NotWanted : Refusal::None;
    }

    tagRelationRequest Signed(tagRelationRequest request, const tagRoleInfo& sender) const {
        request.SrcUserID = sender.dwUserID;
        request.SrcFaceID = sender.dwFaceID;
        request.SrcNickName = sender.NickName;
        request.SrcLevel = sender.wLevel;
        request.SrcVipLevel = sender.VipLevel;
        request.SrcGender = sender.bGender;
        request.SrcIPAddress = sender.IPAddress;
        request.SendTime = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        return request;
    }

    void Ask(Account& account, const CL_Cmd_SendRelationRequest& command) {
        tagRelationRequest request = Signed(command.Info, account.role);
        Account* receiver = m_Sandbox.Accounts().Find(request.DestUserID);
        const Refusal refusal = Judge(account, receiver);
        Send(account,
             MakeCommand<LC_Cmd_SendRelationRequest>(refusal == Refusal::None, ToUnderlying(refusal), request));
        if (refusal != Refusal::None)
            return;
        if (receiver->isBot)
            return Get<Friends>().Befriend(account, *receiver);

        Pending& pending = receiver->State<Pending>();
        request.ID = ++pending.lastId;
        pending.requests.push_back(request);
        Send(*receiver, MakeCommand<LC_Cmd_BeAddRelationRequest>(request));
        Get<Badges>().Set(*receiver, Badge::FriendRequest, true);
    }

    void Answer(Account& account, const CL_Cmd_HandleRelationRequest& answer) {
        auto& requests = account.State<Pending>().requests;
        const auto held = std::ranges::find(requests, answer.ID, &tagRelationRequest::ID);
        if (held == requests.end())
            return Send(account, LC_Cmd_HandleRelationRequest());
        const tagRelationRequest request = *held;
        requests.erase(held);

        Friends& friends = Get<Friends>();
        Account* sender = m_Sandbox.Accounts().Find(request.SrcUserID);
        const bool accepted = answer.Result && sender && !friends.IsFull(account) && !friends.IsFull(*sender);
        Send(account, MakeCommand<LC_Cmd_HandleRelationRequest>(request, accepted));
        Send(account, MakeCommand<LC_Cmd_DelRelationRequest>(request.ID));
        Get<Badges>().Set(account, Badge::FriendRequest, !requests.empty());
        if (accepted)
            friends.Befriend(account, *sender);
    }
};

SANDBOX_FEATURE(FriendRequests);

}  // namespace
}  // namespace sandbox
