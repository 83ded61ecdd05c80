#include "global_ui/pay_buy_confirm_ui.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_run_time_info.h"
#include "player/player_role.h"
#include "player_data/shop/role_recharge.h"
#include "shop/pay/pay_logic_ui.h"

void ShowHallPayWnd(PayType page, Hall_State returnTo) {
    if (HallRunTimeInfo::Login_() && HallRunTimeInfo::Login_UI()) {
        HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Shop);
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->SetLastState(returnTo);
        HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Shop);
    }
    GlobalHallUIMgr::ShowPayWnd(page);
}

void PayBuyConfirmUI::ShowPayBuyConfirm(u8 id, u32 amount, u32 /*count*/, PayType type) {
    using StringTable::GetString;
    const HintButton confirm{GetString("VD_0001"), {this, [id, type] { OnClickOnOK(id, type); }}};
    std::string question = GetString("Shop_OnOKBuy");
    // The offer's name and price, so that the player knows what is being bought and for how much. The name says how
    // many the offer gives, so the count is not repeated.
    if (const tagFishRechargeInfo* offer = Find(FishConfig::Instance().m_FishRecharge.m_FishRechargeMap, u32{id})) {
        question += "\n" + StringTable::Fill("pay_confirm_offer", offer->Name);
        if (amount != 0)
            question += "\n" + StringTable::Fill("pay_confirm_price", ToText(amount, "N0"));
    }
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(GetString("VD_0002"), question, confirm, {});
}

void PayBuyConfirmUI::OnClickOnOK(u8 id, PayType type) {
    if (!FishConfig::Instance().m_FishRecharge.m_FishRechargeMap.contains(id))
        return;
    if (type == PayType::Reward) {
        PlayerRole::Instance().RoleRecharge().SendRecharge(id, true);
        return;
    }
    // A shop that is already the hall's page keeps the page that it returns to.
    const bool inShop = WindowsManager::Instance().IsOpenState(PayLogicUI::WindowPath);
    if (const auto hall = HallRunTimeInfo::Login_UI(); hall && !inShop)
        hall->ChangeHallWind(Hall_State::Hall_Shop);
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
}
