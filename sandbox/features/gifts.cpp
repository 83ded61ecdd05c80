// The daily gifts between friends. A bot returns each gift.

#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// The gifts an account has received and not yet accepted, with how many it has sent today to each
// receiver's id. lastId is saved too, so that new gifts do not reuse the ids of those still
// waiting.
struct GiftBox {
    static constexpr const char* Key = "gifts";
    Tail<tagGiffClientInfo> waiting;
    std::map<u32, u8> sentToday;
    u32 lastId = 0;
    SAVED_FIELDS(waiting, sentToday, lastId)
};

// Give checks the limits, counts the gift for the sender and has Deliver put it in a box. Accept
// takes it out again and pays the reward, for one gift or for each in turn.
class Gifts final : public Feature {
public:
    explicit Gifts(Sandbox& sandbox) : Feature(sandbox) {
        On(&Gifts::SendWaiting);
        On(&Gifts::SendTodaysCounts);
        On(&Gifts::Give);
        On(&Gifts::AcceptOne);
        On(&Gifts::AcceptAll);
    }

    void OnNewDay(Account& account) override {
        GiftBox& box = account.State<GiftBox>();
        box.sentToday.clear();
        // Ages the waiting gifts by a day and stops at 250, so the byte cannot wrap to 0 and make
        // an old gift look new.
        for (tagGiffClientInfo& gift : box.waiting)
            gift.DiffTime = std::min<u8>(gift.DiffTime + 1, 250);
    }

private:
    u32 Rule(const char* name) const { return m_Sandbox.Docs().Game().child("FishGiff").attribute(name).as_uint(); }

    void SendWaiting(Account& account, const CL_Cmd_GetRoleGiff&) {
        m_Sandbox.SendList<LC_Cmd_GetRoleGiff>(account, account.State<GiftBox>().waiting);
    }

    void SendTodaysCounts(Account& account, const CL_Cmd_GetRoleNowDaySendGiff&) {
        Tail<tagNowDaySendGiffInfo> counts;
        for (const auto& [userId, count] : account.State<GiftBox>().sentToday)
            counts.push_back({userId, count});
        m_Sandbox.SendList<LC_Cmd_GetRoleNowDaySendGiff>(account, counts);
    }

    bool MayGive(Account& sender, Account& receiver) const {
        // Null when nothing has gone to this receiver today, which counts as below the limit per
        // friend.
        const u8* sent = Find(sender.State<GiftBox>().sentToday, receiver.Id());
        // Only the sender's list must name the other as a friend. The last limit is on the
        // receiver's box, so a friend who leaves gifts waiting can become unable to get more.
        return Friends::Between(sender, receiver.Id()) == Relation::Friend &&
               sender.role.SendGiffSum < Rule("SendSumByDay") && (!sent || *sent < Rule("SendOnceUserLimitByDay")) &&
               receiver.State<GiftBox>().waiting.size() < Rule("MaxUserGiffSum");
    }

    void Give(Account& account, const CL_Cmd_AddRoleGiff& request) {
        Account* receiver = m_Sandbox.Accounts().Find(request.dwDestUserID);
        const bool allowed = receiver && MayGive(account, *receiver);
        // The answer goes out before any counter moves, and also when the receiver is unknown.
        Send(account, MakeCommand<LC_Cmd_AddRoleGiffResult>(request.dwDestUserID, allowed));
        if (!allowed)
            return;
        ++account.State<GiftBox>().sentToday[receiver->Id()];
        Send(account, MakeCommand<LC_Cmd_ChangeRoleSendGiffSum>(++account.role.SendGiffSum));
        Get<Goals>().Count(account, Deed::SendGift);
        // For a bot the arguments are swapped: the bot becomes the sender and the gift lands in
        // the player's own box. Nothing is stored for the bot.
        if (receiver->isBot)
            Deliver(*receiver, account);
        else
            Deliver(account, *receiver);
    }

    void Deliver(const Account& sender, Account& receiver) {
        GiftBox& box = receiver.State<GiftBox>();
        // The id is raised before use, so the first gift gets 1. Ids are unique within one box,
        // not between players.
        box.waiting.push_back({++box.lastId, sender.Id(), sender.role.dwFaceID, sender.role.NickName, 0});
        Send(receiver, MakeCommand<LC_Cmd_AddBeRoleGiff>(box.waiting.back()));
        Get<Badges>().Set(receiver, Badge::Gift, true);
    }

    bool Accept(Account& account, u32 giftId) {
        auto& waiting = account.State<GiftBox>().waiting;
        // The day's limit must be tested first, because the erase both looks for the gift and
        // removes it. In the other order, a player at the limit would lose the gift without a
        // reward. An unknown id erases nothing and is refused.
        if (account.role.AcceptGiffSum >= Rule("AcceptSumByDay") ||
            std::erase_if(waiting, [&](const tagGiffClientInfo& gift) { return gift.OnlyID == giftId; }) == 0)
            return false;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleAcceptGiffSum>(++account.role.AcceptGiffSum));
        Get<Inventory>().GrantReward(account, Rule("RewardID"));
        Get<Badges>().Set(account, Badge::Gift, !waiting.empty());
        return true;
    }

    // Neither reply can say no, so a refusal is silent.
    void AcceptOne(Account& account, const CL_Cmd_GetRoleGiffReward& request) {
        if (Accept(account, request.GiffID))
            Send(account, MakeCommand<LC_Cmd_GetRoleGiffReward>(request.GiffID));
    }

    void AcceptAll(Account& account, const CL_Cmd_GetAllRoleGiffReward&) {
        Tail<u32> accepted;
        // Walks a copy, since Accept erases from the real list and would invalidate the loop's
        // iterators. If five gifts wait and the day allows three more, the first three are
        // accepted and two stay in the box.
        for (const tagGiffClientInfo& gift : Tail<tagGiffClientInfo>(account.State<GiftBox>().waiting)) {
            if (Accept(account, gift.OnlyID))
                accepted.push_back(gift.OnlyID);
        }
        if (!accepted.empty())
            m_Sandbox.SendList<LC_Cmd_GetAllRoleGiffReward>(account, accepted);
    }
};

SANDBOX_FEATURE(Gifts);

}  // namespace
}  // namespace sandbox
