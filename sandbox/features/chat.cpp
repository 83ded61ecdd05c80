// What players say: to a friend, to their table, and by loudspeaker to everyone. A bot answers a private message.

#include "net/protocol/commands/chat.h"

#include "base/text.h"
#include "net/protocol/commands/message.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// The text, the sender's name and the markers around it.
constexpr std::size_t LongestBroadcast = FishDataInfo::MAX_MESSAGE_LENGTH + FishDataInfo::NickNameLength + 6;

// A private message is kept until its receiver fetches it, whether or not it was also pushed.
struct Unfetched {
    static constexpr const char* Key = "chat";
    Tail<tagRoleCharInfo> lines;
    SAVED_FIELDS(lines)
};

class Chat final : public Feature {
public:
    explicit Chat(Sandbox& sandbox) : Feature(sandbox) {
        On(&Chat::SendLatest);
        On(&Chat::Fetch);
        On(&Chat::SayToFriend);
        On(CMD_TABLE_CHAT, &Chat::SayToTable);
        On(&Chat::SayToAll);
    }

private:
    // The sender and the time are filled in here, from the account and the server's clock, not
    // from what the client sent.
    LC_Cmd_SendCharInfo Line(const Account& sender, u32 receiverId, const ChatText& text) const {
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        return MakeCommand<LC_Cmd_SendCharInfo>(tagRoleCharInfo{sender.Id(), receiverId, text, now});
    }

    void SendLatest(Account& account, const CL_Cmd_LoadAllCharInfo&) {
        Tail<tagRoleCharInfo> latest;
        for (const tagRoleCharInfo& line : account.State<Unfetched>().lines) {
            // Dropping the sender's older line and appending this one leaves one line for each
            // sender, ordered by their latest. Lines A1, B1, A2 become B1, A2. The stored lines
            // are not touched, so Fetch can still return them.
            std::erase_if(latest, [&](const tagRoleCharInfo& older) { return older.SrcUserID == line.SrcUserID; });
            latest.push_back(line);
        }
        m_Sandbox.SendList<LC_Cmd_LoadAllCharInfo>(account, latest);
    }

    void Fetch(Account& account, const CL_Cmd_LoadCharListByUserID& request) {
        auto& lines = account.State<Unfetched>().lines;
        // Shared by the copy and the erasure, so exactly the lines that are sent get removed.
        const auto asked = [&](const tagRoleCharInfo& line) { return line.SrcUserID == request.SrcUserID; };
        Tail<tagRoleCharInfo> fetched;
        std::ranges::copy_if(lines, std::back_inserter(fetched), asked);
        std::erase_if(lines, asked);

        LC_Cmd_LoadCharListByUserID reply;
        reply.SrcUserID = request.SrcUserID;
        m_Sandbox.SendList(account, fetched, reply);
        // The badge stays lit while lines from other senders are still waiting.
        Get<Badges>().Set(account, Badge::Chat, !lines.empty());
    }

    void SayToFriend(Account& account, const CL_Cmd_SendCharInfo& request) {
        Account* receiver = m_Sandbox.Accounts().Find(request.MessageInfo.DestUserID);
        // The relation is looked up from the receiver's side, and anyone who is not a friend there
        // is ignored without a reply.
        if (!receiver || Friends::Between(*receiver, account.Id()) != Relation::Friend)
            return;
        // For a bot the roles are swapped: its signature is delivered to the player as the bot's
        // line, and the player's own text is not kept.
        if (receiver->isBot)
            Deliver(*receiver, account, std::string(receiver->role.Signature));
        else
            Deliver(account, *receiver, request.MessageInfo.MessageInfo);
    }

    void Deliver(const Account& sender, Account& receiver, const ChatText& text) {
        const LC_Cmd_SendCharInfo line = Line(sender, receiver.Id(), text);
        // Stored before it is sent, and whether or not the receiver is online. A line that was
        // pushed is therefore returned again by the next Fetch.
        receiver.State<Unfetched>().lines.push_back(line.MessageInfo);
        Send(receiver, line);
        Get<Badges>().Set(receiver, Badge::Chat, true);
    }

    // This number is decoded as the client's record in both directions. The sender hears the line too.
    void SayToTable(Account& account, const LC_Cmd_SendCharInfo& request) {
        // Rebuilt rather than passed on, so that the table sees the true sender and the server's
        // time.
        LC_Cmd_SendCharInfo line = Line(account, request.MessageInfo.DestUserID, request.MessageInfo.MessageInfo);
        // The record is the one used for private messages, so without this number the client would
        // get the line as one of those.
        line.SetCmdType(CMD_TABLE_CHAT);
        if (const Table* table = Get<Tables>().TableOf(account))
            table->Broadcast(line);
    }

    void SayToAll(Account& account, const CL_Cmd_SendMessage& request) {
        const pugi::xml_node system = m_Sandbox.Docs().Game().child("FishSystem");
        // The length is tested first, so a text that is too long does not use up the items. It is
        // counted in UTF-16 units, not in bytes. Neither refusal is answered.
        if (Utf16Length(request.Message) > LongestBroadcast ||
            !Get<Inventory>().Take(account, system.attribute("SendMessageItemID").as_uint(),
                                   system.attribute("SendMessageItemSum").as_uint()))
            return;
        m_Sandbox.SendToAll(MakeCommand<LC_Cmd_SendMessage>(request.Param, request.MessageColor, request.StepNum,
                                                            request.StepSec, request.MessageType, request.MessageSize,
                                                            request.Message));
    }
};

SANDBOX_FEATURE(Chat);

}  // namespace
}  // namespace sandbox
