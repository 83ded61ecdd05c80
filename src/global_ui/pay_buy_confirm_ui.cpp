#include "global_ui/pay_buy_confirm_ui.h"

#include "base/not_built_yet.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "player/player_role.h"
#include "player_data/shop/role_recharge.h"

void PayBuyConfirmUI::ShowPayBuyConfirm(u8 id, PayType type) {
    using StringTable::GetString;
    const HintButton confirm{GetString("VD_0001"), {this, [id, type] { OnClickOnOK(id, type); }}};
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(GetString("VD_0002"), GetString("Shop_OnOKBuy"), confirm, {});
}

void PayBuyConfirmUI::OnClickOnOK(u8 id, PayType type) {
    if (!FishConfig::Instance().m_FishRecharge.m_FishRechargeMap.contains(id))
        return;
    if (type == PayType::Reward) {
        PlayerRole::Instance().RoleRecharge().SendRecharge(id, true);
        return;
    }
    NotBuiltYet("HallLogicUI::ChangeHallWind");  // Hall_Shop, when the hall is there.
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
}
