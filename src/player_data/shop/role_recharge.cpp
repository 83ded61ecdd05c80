/*
 * Checks and sends purchases, and handles the server's replies to them. IsCanPayByID is a separate
 * check that SendRecharge does not repeat, so callers make it first. A payment reply goes through
 * FinishPayment, which counts a success for the player's events before it reports the outcome and
 * raises the result event.
 */
#include "player_data/shop/role_recharge.h"

#include "base/text.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "net/protocol/commands/recharge.h"
#include "net/protocol/make_command.h"
#include "player/events/item_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleRecharge> Registration;

const tagFishRechargeInfo* FindProduct(u32 id) {
    return Find(FishConfig::Instance().m_FishRecharge.m_FishRechargeMap, id);
}

// One payment can count twice: a gold or diamond product that is also the first-charge product
// raises both events.
void CountPayment(u32 id, const tagFishRechargeInfo& product) {
    if (product.IsDiamond() || product.IsGold())
        PlayerRole::Instance().HandleEvent(ET_Recharge, 0, product.dDisCountPrice);
    if (id == RoleRecharge::FirstChargeProduct)
        PlayerRole::Instance().HandleEvent(ET_Recharge_One, 0, product.dDisCountPrice);
}

bool FinishPayment(const LC_Cmd_Recharge& reply) {
    // Closed before the result is looked at, so that the box goes away on failure too.
    CloseWaitBox();
    PlaySound(Audio::OrdianryMusic::m_Rechage);
    if (reply.Result) {
        const tagFishRechargeInfo* product = FindProduct(reply.ID);
        // A paid ID that the configuration does not list ends here, with no message and no result
        // event.
        if (!product)
            return false;
        RoleRecharge::Paid();
        CountPayment(reply.ID, *product);
    }
    Report(reply.Result ? UOM_Recharge_SendRecharge_Sucess : UOM_Recharge_SendRecharge_Failed_1);
    Raise<tagRechargeResultEvent>(reply.ID, reply.Result);
    return true;
}

}  // namespace

bool RoleRecharge::IsCanPayByID(u32 ID) {
    const tagFishRechargeInfo* product = FindProduct(ID);
    if (!product)
        return Refuse(UOM_Recharge_SendRecharge_Failed_1);
    // A purchase that would just reach the limit is refused as well: with a limit of 1000 and a
    // product of 100, a player with 900 gold cannot buy, but one with 899 can.
    if (product->IsGold() && Me().GetGlobel() >= FishConfig::Instance().m_SystemConfig.MaxGobelSum - product->AddMoney)
        return Refuse(UOM_Recharge_SendRecharge_Failed_4);
    return true;
}

bool RoleRecharge::SendRecharge(u32 ID, bool IsPC) {
    return SendRequest(MakeCommand<CL_Cmd_Recharge>(ID, IsPC), {"ohtertext78", "ohtertext79"});
}

bool RoleRecharge::OnSendIOSRecharge(std::string_view OrderInfo) {
    // The length is counted in UTF-16 units and must fit in 16 bits, so 65535 is the longest that
    // is sent. A refusal here shows no message.
    if (OrderInfo.empty() || !std::in_range<u16>(Utf16Length(OrderInfo)))
        return false;
    CL_Cmd_IOSRecharge request;
    request.OrderInfo.AddAscii(OrderInfo);
    return SendRequest(request);
}

bool RoleRecharge::HandleCmd(const NetCmdBase& obj) {
    if (const auto* payment = obj.TryAs<LC_Cmd_Recharge>())
        return FinishPayment(*payment);
    // A failed order also raises the event, with its Result, so listeners must look at that before
    // they use the order ID.
    if (const auto* order = obj.TryAs<LC_Cmd_GetOrderID>()) {
        Report(order->Result ? UOM_Recharge_GetOrderID_Success : UOM_Recharge_GetOrderID_Failed_1);
        Raise<tagRechargeGetOrderIDEvent>(order->OrderID, order->ShopID, order->Result);
    }
    return true;
}
