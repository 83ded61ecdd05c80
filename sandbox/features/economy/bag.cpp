// Using items and giving them away, and telling players which cannons their items and VIP levels make theirs.

#include "net/protocol/commands/launcher.h"
#include "net/protocol/commands/package.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/account_security.h"
#include "sandbox/features/economy/give_records.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// Matched against the TypeID of an item's row; Use refuses items of any other type.
enum class ItemKind : u32 { Package = 10, MonthCard = 16, GoldPouch = 17 };
enum class GiveError : u8 { None = 0, WrongPassword = 1, Other = 2 };

// OpenPackages takes the count as a u8, so this must not go above 255.
constexpr u32 MostPackagesAtOnce = 99;
constexpr std::size_t GiveRecordsKept = 50;
constexpr i64 CannonCheckMs = 200;

class Bag final : public Feature {
public:
    explicit Bag(Sandbox& sandbox) : Feature(sandbox), m_Inventory(Get<Inventory>()), m_Tables(Get<Tables>()) {
        On(&Bag::Use);
        On(&Bag::Give);
        On(&Bag::SendGiveRecords);
    }

    void OnLogon(Account& account) override {
        // Forgets what an earlier session was told, so the new client is sent its cannons even if
        // they are the same. The missing entry then counts as 0, so a player who owns none is sent
        // nothing.
        m_CannonsShown.erase(account.Id());
        ShowCannonsIfChanged(account);
    }

    // Cannons come and go by many roads, the passing of time among them.
    void Step() override {
        m_SinceCannonCheckMs += StepMs;
        if (m_SinceCannonCheckMs < CannonCheckMs)
            return;
        // Starts again from zero; time beyond the interval is not carried over.
        m_SinceCannonCheckMs = 0;
        for (const Account* account : m_Sandbox.Accounts().Online())
            ShowCannonsIfChanged(*account);
    }

private:
    void ShowCannonsIfChanged(const Account& account) {
        const u32 owned = CannonsOf(account);
        if (std::exchange(m_CannonsShown[account.Id()], owned) != owned)
            Send(account, MakeCommand<LC_Cmd_LauncherData>(owned));
    }

    // Bit type + 1 for each.
    u32 CannonsOf(const Account& account) {
        u32 owned = 0;
        // Types 0 to 30 fill bits 1 to 31, and bit 0 stays clear. Owning types 0 and 2 gives 2 + 8
        // = 10.
        for (u8 type = 0; type + 1 < std::numeric_limits<u32>::digits; ++type)
            owned |= u32{m_Tables.OwnsCannon(account, type)} << (type + 1);
        return owned;
    }

    void Use(Account& account, const CL_Cmd_OnUseItem& request) {
        const tagItemInfo* stack = Inventory::FindStack(account, request.ItemOnlyID);
        // The row is found from the stack the player holds; the ItemID in the request is only
        // echoed in the reply.
        const pugi::xml_node item = m_Inventory.ItemRow(stack ? stack->ItemID : 0);
        const ItemKind kind{item.attribute("TypeID").as_uint()};
        // The meaning of ItemParam depends on the kind: gold in each pouch, the argument for
        // GrantMonthCard, or the id of a package's reward.
        const u32 count = request.ItemSum, content = item.attribute("ItemParam").as_uint();
        const bool usable = kind == ItemKind::GoldPouch || (kind == ItemKind::Package && count <= MostPackagesAtOnce) ||
                            (kind == ItemKind::MonthCard && count == 1 && !Get<Payments>().HasMonthCard(account));
        // The items are taken only after every other test has passed, and the effects below depend
        // on that having succeeded.
        const bool used = usable && count > 0 && m_Inventory.TakeFromStack(account, request.ItemOnlyID, count);
        // Widened before multiplying: 10,000 pouches of 500,000 gold make 5,000,000,000, which
        // does not fit in 32 bits. The last branch can only be a package, as no other kind is
        // left.
        if (used && kind == ItemKind::GoldPouch)
            m_Inventory.Add(account, Money::Gold, i64{content} * count);
        else if (used && kind == ItemKind::MonthCard)
            Get<Payments>().GrantMonthCard(account, content);
        else if (used)
            OpenPackages(account, Saturate<u16>(content), static_cast<u8>(count));
        Send(account, MakeCommand<LC_Cmd_OnUseItem>(used, request.ItemOnlyID, request.ItemID, count));
    }

    void OpenPackages(Account& account, u16 rewardId, u8 count) {
        m_Inventory.GrantReward(account, rewardId, count);
        Send(account, MakeCommand<LC_Cmd_OpenPackage>(true, count, Tail<u16>(count, rewardId)));
    }

    void Give(Account& giver, const CL_Cmd_OnAcceptItem& request) {
        Account* receiver = m_Sandbox.Accounts().FindByGameId(request.GameID);
        const PasswordDigests offered{request.SecPasswordCrc1, request.SecPasswordCrc2, request.SecPasswordCrc3};
        GiveError error = GiveError::None;
        // The password is judged first, so a wrong one is reported as such even when the receiver
        // is unknown too. Transfer is the last test because it moves the items.
        if (!AccountSecurity::IsSendPassword(giver, offered))
            error = GiveError::WrongPassword;
        else if (!receiver || receiver == &giver || !Transfer(giver, *receiver, request.ItemOnlyID, request.ItemSum))
            error = GiveError::Other;
        Send(giver, MakeCommand<LC_Cmd_OnAcceptItem>(error == GiveError::None, receiver ? receiver->Id() : 0,
                                                     request.ItemOnlyID, request.ItemID, request.ItemSum,
                                                     ToUnderlying(error)));
    }

    // What runs out cannot be given.
    bool Transfer(Account& giver, Account& receiver, u32 stackId, u32 count) {
        const tagItemInfo* stack = Inventory::FindStack(giver, stackId);
        if (!stack || stack->EndTime != 0 || count == 0)
            return false;
        // Read now because taking the items may change or remove the stack behind the pointer.
        const u32 itemId = stack->ItemID;
        if (!m_Inventory.TakeFromStack(giver, stackId, count))
            return false;
        m_Inventory.Grant(receiver, itemId, count);
        const tagRoleSendItem record{giver.Id(),
                                     giver.role.NickName,
                                     receiver.Id(),
                                     receiver.role.NickName,
                                     m_Sandbox.Time().UnixSeconds(),
                                     Saturate<u16>(itemId),
                                     count,
                                     true};
        // Both parties keep a copy of the same record, which names the giver and the receiver.
        for (Account* party : {&giver, &receiver}) {
            auto& records = party->State<GiveRecords>().newestFirst;
            records.insert(records.begin(), record);
            // The newest goes in front, so the cut drops the oldest: the 51st record pushes out
            // the first. Taking the smaller size keeps a short list from being padded with blank
            // records.
            records.resize(std::min(records.size(), GiveRecordsKept));
        }
        return true;
    }

    // The first page holds them all.
    void SendGiveRecords(Account& account, const CL_Cmd_LoadUserSendItem& request) {
        // Any later page is answered with an empty list.
        const auto& records = account.State<GiveRecords>().newestFirst;
        m_Sandbox.SendList<LC_Cmd_LoadUserSendItem>(account, request.Page == 0 ? records : Tail<tagRoleSendItem>());
    }

    Inventory& m_Inventory;
    Tables& m_Tables;
    // The cannons last sent to each player, so that a message goes out only when they change.
    std::map<u32, u32> m_CannonsShown;  // By user id.
    i64 m_SinceCannonCheckMs = 0;
};

SANDBOX_FEATURE(Bag);

}  // namespace
}  // namespace sandbox
