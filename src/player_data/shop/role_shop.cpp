/*
 * Checks a purchase or sale on the client and sends it to the server as one request. Each check
 * can stop it with its own message, and no balance is changed here. The server's answer comes in
 * through HandleCmd: a purchase ends in an event, a sale in a refresh of the bag, and stock
 * figures go out through StockReceived.
 */
#include "player_data/shop/role_shop.h"

#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/make_command.h"
#include "player/events/item_events.h"
#include "player/player_role.h"
#include "player/role_vip.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "player_data/items/role_item.h"

namespace {

const ManagerRegistration<RoleShop> Registration;

constexpr f32 ShortageTip = 3;

bool IsRealPrize(ShopItemType type) {
    return type == ShopItemType::SIT_Entity || type == ShopItemType::SIT_PhonePay;
}

// Both real prizes need a stored delivery record and then pass a test of their own; other types
// need neither. The record is looked for first, so the tests run only when there is one.
bool CheckDeliveryDetails(ShopItemType type) {
    RoleEntity& delivery = PlayerRole::Instance().EntityManager();
    if (type == ShopItemType::SIT_Entity && !(delivery.GetRoleEntityInfo() && delivery.CheckEntityInfoIsCanUser()))
        return Refuse(UOM_Shop_BuyItem_Failed_4);
    if (type == ShopItemType::SIT_PhonePay && !(delivery.GetRoleEntityInfo() && delivery.CheckIsCanPhonePay()))
        return Refuse(UOM_Shop_BuyItem_Failed_7);
    return true;
}

u8 RealPrizesPerDay() {
    return PlayerRole::Instance().RoleVip().GetUseMedalSum();
}

// 1 article gives pack 22, 2 to 4 give 23, and any other count, 0 included, gives 24.
u8 DiamondPackFor(u32 articles) {
    constexpr u8 Small = 22, Medium = 23, Large = 24;
    if (articles == 1)
        return Small;
    return articles >= 2 && articles <= 4 ? Medium : Large;
}

void FinishPurchase(const LC_Cmd_ShopItemResult& reply) {
    if (!reply.Result)
        return;
    PlaySound(Audio::OrdianryMusic::ItemDrop);
    if (reply.ShopID == RoleShop::SellBackShop) {
        Report(UOM_Shop_SellItem_Sucess);
        RoleItem::BagChanged();
    } else {
        Raise<tagShopResultEvent>(true);
    }
}

}  // namespace

bool RoleShop::SendShopItem(u8 ShopID, u8 ItemIndex, u32 ItemSum) {
    const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, ShopID);
    if (!shop)
        return Refuse(UOM_Shop_BuyItem_Failed_1);
    const tagShopItemConfig* article = Find(shop->ShopItemMap, ItemIndex);
    if (!article)
        return Refuse(UOM_Shop_BuyItem_Failed_2);
    if (ItemSum > 1 && !article->IsCanPile)
        return Refuse(UOM_Shop_BuyItem_Failed_8);
    if (!article->IsInTime())
        return Refuse(UOM_Shop_BuyItem_Failed_3);
    if (!CheckDeliveryDetails(article->ShopType))
        return false;
    // The shop that buys pays its prices out, so a player with nothing must still be able to sell.
    // The call is more than a test: a lack of currency also offers a recharge.
    if (ShopID != SellBackShop && !CheckPrice(*article, ItemSum))
        return false;
    // Reaching the limit is enough to be refused: with 3 allowed, a sum of 3 stops the purchase.
    if (IsRealPrize(article->ShopType) && Me().GetCashSum() >= RealPrizesPerDay())
        return Refuse(UOM_Shop_BuyItem_Failed_9);
    return SendRequest(MakeCommand<CL_Cmd_ShopItem>(ShopID, ItemIndex, ItemSum));
}

bool RoleShop::CheckPrice(const tagShopItemConfig& article, u32 count) {
    // The balance is signed and the total unsigned, so a plain < would turn a negative balance
    // into a huge one. At price 10 and count 3, 29 falls short and 30 is enough.
    const auto lacks = [count](i64 balance, u64 price) { return std::cmp_less(balance, price * count); };
    if (lacks(Me().GetGlobel(), article.PriceGlobel))
        return RefuseWithTip("publictext25", ShortageTip);
    if (lacks(Me().GetMedal(), article.PriceMabel))
        return RefuseWithTip("publictext26", ShortageTip);
    if (!lacks(Me().GetCurrency(), article.PriceCurrey))
        return true;
    ShowKeyTip("publictext24", ShortageTip);
    RechargeInterface(count);
    return false;
}

bool RoleShop::IsNeedShare(ShopItemType ItemType) const {
    return IsRealPrize(ItemType) && !Me().GetShareStates();
}

void RoleShop::RechargeInterface(u32 varSum) {
    const u8 id = DiamondPackFor(varSum);
    if (const tagFishRechargeInfo* pack = Find(FishConfig::Instance().m_FishRecharge.m_FishRechargeMap, id))
        GlobalHallUIMgr::ShowmPayBuyConfirm(id, pack->dDisCountPrice, pack->AddMoney, PayType::Diamond);
}

bool RoleShop::HandleCmd(const NetCmdBase& obj) {
    if (const auto* result = obj.TryAs<LC_Cmd_ShopItemResult>()) {
        FinishPurchase(*result);
    } else if (const auto* stock = obj.TryAs<LC_Cmd_ExchangeShopItemStock>()) {
        // The wait ends even when the reply has no entries; of several, only the first is passed
        // on.
        CloseWaitBox();
        if (const auto entries = RecordsOf(*stock); !entries.empty())
            StockReceived(entries.front());
    }
    return true;
}
