// The delivery details, the record of exchanges, and exchange codes.

#include "sandbox/features/economy/delivery.h"

#include "base/text.h"
#include "net/protocol/commands/exchange.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/account_security.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// Both enums go to the client as plain numbers through ToUnderlying, so their values are part of
// the protocol and cannot be renumbered here alone.
enum class CardError : u8 { None = 0, WrongPassword = 1, UnknownExchange = 2 };
enum class CodeResult : u8 { Redeemed = 0, Unknown = 31, AlreadyRedeemed = 33 };

// A code for each kind that the configuration lists, in the order of their ids.
constexpr std::array Codes{"WELCOME2REEF", "SKILLS4ALL"};

// Answers for the Delivery state of an account. The exchange lists are only read here;
// Shops::HandOver adds the records and gives them the ids that ShowCard looks for.
class Deliveries final : public Feature {
public:
    explicit Deliveries(Sandbox& sandbox) : Feature(sandbox) {
        On(&Deliveries::SendDetails);
        On(&Deliveries::ChangeDetails);
        On(&Deliveries::ChangeName);
        On(&Deliveries::ChangePhone);
        On(&Deliveries::ChangeAddress);
        On(&Deliveries::SendGoods);
        On(&Deliveries::SendItems);
        On(&Deliveries::ShowCard);
        On(&Deliveries::Redeem);
    }

private:
    // Returns a reference into the account's saved state, so an assignment through it changes what
    // is kept.
    static tagRoleAddressInfo& DetailsOf(Account& account) { return account.State<Delivery>().details; }

    void SendDetails(Account& account, const CL_Cmd_LoadUserEntity&) {
        Send(account, MakeCommand<LC_Cmd_LoadUserEntity>(DetailsOf(account)));
    }

    // The bound phone changes only with a text-message code.
    void ChangeDetails(Account& account, const CL_Cmd_ChangeEntityInfo& request) {
        // The request replaces the whole structure, so the bound phone has to be copied out first
        // and put back after. The answer comes from the stored details, and thus shows the phone
        // that was kept and not the one in the request.
        tagRoleAddressInfo& details = DetailsOf(account);
        const u64 boundPhone = details.Phone;
        details = request.UserEntityInfo;
        details.Phone = boundPhone;
        SendDetails(account, {});
    }

    void ChangeName(Account& account, const CL_Cmd_ChangeRoleEntityItemUseName& request) {
        DetailsOf(account).EntityItemUseName = request.EntityItemUseName;
        Send(account, MakeCommand<LC_Cmd_CHangeRoleEntityItemUseName>(request.EntityItemUseName));
    }

    // EntityItemUsePhone is the contact number for a delivery, a field apart from the bound Phone
    // that ChangeDetails protects, so it can change freely here.
    void ChangePhone(Account& account, const CL_Cmd_ChagneRoleEntityItemUsePhone& request) {
        DetailsOf(account).EntityItemUsePhone = request.EntityItemUsePhone;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleEntityItemUsePhone>(request.EntityItemUsePhone));
    }

    void ChangeAddress(Account& account, const CL_Cmd_ChangeRoleEntityItemUseAddress& request) {
        DetailsOf(account).EntityItemUseAddres = request.EntityItemUseAddress;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleEntityItemUseAddress>(request.EntityItemUseAddress));
    }

    // The first page holds them all.
    template <class Part>
    void SendPage(const Account& account, u8 page, const std::vector<tagRoleExchangeInfo>& records) {
        // Both exchange replies have the same Page and Array fields, which lets one template fill
        // either. A later page is answered with an empty list under its own number.
        Part part;
        part.Page = page;
        m_Sandbox.SendList(account, page == 0 ? records : decltype(part.Array)(), part);
    }

    void SendGoods(Account& account, const CL_Cmd_LoadRoleExchangeEntity& request) {
        SendPage<LC_Cmd_LoadRoleExchangeEntity>(account, request.Page, account.State<Delivery>().goods);
    }

    void SendItems(Account& account, const CL_Cmd_LoadRoleExchangeItem& request) {
        SendPage<LC_Cmd_LoadRoleExchangeItem>(account, request.Page, account.State<Delivery>().items);
    }

    // The password is tested before the id, so a wrong password gets the same answer whether or
    // not the exchange exists. Only goods are searched: the id of a record in the items list gives
    // UnknownExchange.
    void ShowCard(Account& account, const CL_Cmd_ViewRoleExchange& request) {
        const PasswordDigests offered{request.SendPasswordCrc1, request.SendPasswordCrc2, request.SendPasswordCrc3};
        CardError error = CardError::None;
        // A player who never set a second password is asked for none, as everywhere else.
        if (!AccountSecurity::IsSendPassword(account, offered))
            error = CardError::WrongPassword;
        else if (std::ranges::count(account.State<Delivery>().goods, request.DWID, &tagRoleExchangeInfo::ID) == 0)
            error = CardError::UnknownExchange;
        // Stays at its defaults on an error. Otherwise its text is built from the id, so exchange
        // 12 shows "SANDBOX-12".
        tagCardInfo card;
        if (error == CardError::None)
            card = {request.DWID, "SANDBOX-" + std::to_string(request.DWID), "NOT-A-REAL-CARD", "Not shipped"};
        Send(account, MakeCommand<LC_Cmd_ViewRoleExchange>(error == CardError::None, ToUnderlying(error), card));
    }

    void Redeem(Account& account, const CL_Cmd_RoleUseExChangeCode& request) {
        // Each way out of Redeem answers exactly once through this; reward stays 0 unless the code
        // was redeemed.
        const auto answer = [&](CodeResult result, u16 reward = 0) {
            Send(account, MakeCommand<LC_Cmd_RoleUseExChangeCode>(ToUnderlying(result), reward));
        };
        // Only the player's input is raised to upper case, so an entry in Codes with a lower-case
        // letter would never match.
        const auto code = std::ranges::find(Codes, ToUpper(request.ExChangeCode));
        // The position in Codes gives the id: the first code is kind 1 and the second kind 2. An
        // unknown code comes out as 3, so the test below looks at Codes.end() as well as the row;
        // otherwise a configured row 3 would accept any text.
        const auto kind = static_cast<u32>(code - Codes.begin() + 1);
        const pugi::xml_node row = Documents::Row(m_Sandbox.Docs().Game().child("FishExChanges"), "ID", kind);
        if (code == Codes.end() || !row)
            return answer(CodeResult::Unknown);
        // Kind 1 uses bit 1 and kind 2 bit 2, leaving bit 0 unused. Reordering Codes would attach
        // the flags that players already have to other codes.
        if (account.role.ExChangeStates & 1u << kind)
            return answer(CodeResult::AlreadyRedeemed);
        account.role.ExChangeStates |= 1u << kind;
        // Narrowed before the grant, so the reward given and the one named in the answer have the
        // same id.
        const u16 reward = Saturate<u16>(row.attribute("RewardID").as_uint());
        Get<Inventory>().GrantReward(account, reward);
        answer(CodeResult::Redeemed, reward);
    }
};

SANDBOX_FEATURE(Deliveries);

}  // namespace
}  // namespace sandbox
