// Friend requests. A bot thinks a few seconds before it accepts, and now and then asks a player itself, so that a
// player alone sees both sides of a request.

#include <array>

#include "net/protocol/commands/relation_request.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/bots.h"
#include "sandbox/features/friends.h"

namespace sandbox {
namespace {

// Long enough that the player sees the request leave before the friend arrives.
constexpr i64 BotThinksSeconds = 3;
// The first bot asks once the player has settled in, and the next ones much later: now and then, never a flood.
constexpr f32 FirstBotAsksAfter = 150;
// Counted from the last attempt, whether or not a bot did ask then.
constexpr f32 NextBotAsksAfter = 420;
// A player who leaves requests unanswered is not asked again until they have dealt with some.
constexpr std::size_t MostBotRequestsWaiting = 2;

// Each is whole within the 32 characters that a request carries.
constexpr std::array BotGreetings{
    "Let's fish together!",
    "Saw your catch at the reef!",
    "Room for one more at my table.",
    "Friends share big ones. Deal?",
};

// The client receives these as numbers, with 0 for success, so the order is part of the protocol.
enum class Refusal : u8 { None, NoSuchPlayer, AlreadyFriends, AlreadyAsked, OwnListFull, TheirListFull, NotWanted };

// The requests an account has received and not yet settled, oldest first. `lastId` numbers them
// for this receiver only, so two accounts may hold the same ID; it is saved so that numbers do not
// start over.
struct Pending {
    static constexpr const char* Key = "friendRequests";
    Tail<tagRelationRequest> requests;
    u32 lastId = 0;
    SAVED_FIELDS(requests, lastId)
};

// The bots that have asked the player once, each of whom never asks again.
struct AskedByBots {
    static constexpr const char* Key = "askedByBots";
    std::vector<u32> botIds;
    SAVED_FIELDS(botIds)
};

// A request from a player goes through Ask, one from a bot through LetABotAsk; both use Judge,
// Signed and Deliver, which puts it into the receiver's Pending. It leaves there only through
// Settle, called by Answer for a player and by Step for a bot that has thought long enough.
class FriendRequests final : public Feature {
public:
    explicit FriendRequests(Sandbox& sandbox) : Feature(sandbox) {
        On(&FriendRequests::SendPending);
        On(&FriendRequests::Ask);
        On(&FriendRequests::Answer);
    }

    // Only players get a timer, so bots are never asked by other bots. Logging on again starts the
    // first wait anew.
    void OnLogon(Account& account) override {
        if (!account.isBot)
            m_UntilBotAsks[account.Id()] = FirstBotAsksAfter;
    }
    void OnLogoff(Account& account) override { m_UntilBotAsks.erase(account.Id()); }

    void Step() override {
        for (Account* bot : Get<Bots>().All())
            AcceptWhatWasThoughtOver(*bot);
        for (auto& [userId, secondsLeft] : m_UntilBotAsks) {
            if (!StepRunsOut(secondsLeft))
                continue;
            // Reset before the attempt, so an attempt that finds no suitable bot also waits the
            // full time for the next.
            secondsLeft = NextBotAsksAfter;
            if (Account* player = m_Sandbox.Accounts().Find(userId))
                LetABotAsk(*player);
        }
    }

private:
    void SendPending(Account& account, const CL_Cmd_LoadRelationRequest&) {
        m_Sandbox.SendList<LC_Cmd_LoadRelationRequest>(account, account.State<Pending>().requests);
    }

    // The null check must stay first, since everything after it uses the receiver. The first
    // reason that applies is the one reported. The last check looks from the receiver's side: it
    // is the receiver who has blacklisted the sender.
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

    // Overwrites everything that says who sent the request and when, so a client cannot pose as
    // another player. The destination, kind and message stay as given.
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
        // The sender hears the outcome in either case, with the request echoed back, and before
        // the receiver gets it.
        Send(account,
             MakeCommand<LC_Cmd_SendRelationRequest>(refusal == Refusal::None, ToUnderlying(refusal), request));
        if (refusal != Refusal::None)
            return;
        Deliver(*receiver, request);
    }

    // Takes the request by value, so the new ID reaches the receiver's list and message but not
    // the caller's copy.
    void Deliver(Account& receiver, tagRelationRequest request) {
        Pending& pending = receiver.State<Pending>();
        request.ID = ++pending.lastId;
        pending.requests.push_back(request);
        Send(receiver, MakeCommand<LC_Cmd_BeAddRelationRequest>(request));
        if (!receiver.isBot)
            Get<Badges>().Set(receiver, Badge::FriendRequest, true);
    }

    void AcceptWhatWasThoughtOver(Account& bot) {
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        const auto& requests = bot.State<Pending>().requests;
        // The oldest request is in front, so the loop can stop at the first that is too young: one
        // sent at second 100 is accepted from 103 on. Settle removes the request even when it
        // cannot accept it, which is what ends the loop.
        while (!requests.empty() && requests.front().SendTime + BotThinksSeconds <= now)
            Settle(bot, requests.front().ID, true);
    }

    // The first bot in the roster, counted from a place of the player's own, that may still ask them.
    void LetABotAsk(Account& player) {
        const auto& waiting = player.State<Pending>().requests;
        const auto fromBots = std::ranges::count_if(waiting, [&](const tagRelationRequest& request) {
            const Account* sender = m_Sandbox.Accounts().Find(request.SrcUserID);
            // A request whose sender can no longer be found does not count as a bot's.
            return sender && sender->isBot;
        });
        if (static_cast<std::size_t>(fromBots) >= MostBotRequestsWaiting)
            return;
        std::vector<u32>& asked = player.State<AskedByBots>().botIds;
        const std::vector<Account*> bots = Get<Bots>().All();
        for (std::size_t i = 0; i < bots.size(); ++i) {
            // The player's ID picks the starting place and the search wraps around: with ID 7 and
            // 3 bots the order is 1, 2, 0. Different players thus tend to hear from different bots
            // first. With no bots the loop body, and so the division by zero, is never reached.
            Account& bot = *bots[(player.Id() + i) % bots.size()];
            if (std::ranges::find(asked, bot.Id()) != asked.end() || Judge(bot, &player) != Refusal::None)
                continue;
            // Noted before the greeting is picked, so the size is at least 1: the first bot uses
            // the second greeting, the fourth comes round to the first.
            asked.push_back(bot.Id());
            tagRelationRequest request;
            request.DestUserID = player.Id();
            request.RelationType = ToUnderlying(Relation::Friend);
            request.MessageInfo = BotGreetings[asked.size() % BotGreetings.size()];
            Send(bot, MakeCommand<LC_Cmd_SendRelationRequest>(true, ToUnderlying(Refusal::None), request));
            return Deliver(player, Signed(request, bot.role));
        }
    }

    void Answer(Account& account, const CL_Cmd_HandleRelationRequest& answer) {
        Settle(account, answer.ID, answer.Result);
    }

    // Answers one request for good, whether accepted or not.
    void Settle(Account& account, u32 requestId, bool accept) {
        auto& requests = account.State<Pending>().requests;
        const auto held = std::ranges::find(requests, requestId, &tagRelationRequest::ID);
        // An ID that is not held, such as one already answered, gets an empty reply and changes
        // nothing.
        if (held == requests.end())
            return Send(account, LC_Cmd_HandleRelationRequest());
        // Copied because the erase invalidates the iterator, and the request is still needed for
        // the replies.
        const tagRelationRequest request = *held;
        requests.erase(held);

        Friends& friends = Get<Friends>();
        Account* sender = m_Sandbox.Accounts().Find(request.SrcUserID);
        // Judge checked the lists when the request was made, but either may have filled up since,
        // and the sender may be gone. The request is used up all the same.
        const bool accepted = accept && sender && !friends.IsFull(account) && !friends.IsFull(*sender);
        Send(account, MakeCommand<LC_Cmd_HandleRelationRequest>(request, accepted));
        Send(account, MakeCommand<LC_Cmd_DelRelationRequest>(request.ID));
        // Comes after the erase, so that the badge goes out with the last request.
        if (!account.isBot)
            Get<Badges>().Set(account, Badge::FriendRequest, !requests.empty());
        if (accepted)
            friends.Befriend(account, *sender);
    }

    // Seconds until a bot next asks each player online.
    std::map<u32, f32> m_UntilBotAsks;
};

SANDBOX_FEATURE(FriendRequests);

}  // namespace
}  // namespace sandbox
