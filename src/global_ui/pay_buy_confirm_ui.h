// Two ways into the shop that may turn the hall's page.
#pragma once

#include "core/global_hall_ui_mgr.h"
#include "hall/hall_logic_ui.h"

// Opens a page of the shop. In the hall, leaving the shop then leads back to `returnTo`.
void ShowHallPayWnd(PayType page, Hall_State returnTo);

// Asks, in the common dialog, whether to go on with a purchase.
class PayBuyConfirmUI : public Referable {
public:
    // `id` is an offer of the recharge table, `amount` its price and `count` what it gives. A reward is paid for at
    // once; anything else leads to the shop.
    void ShowPayBuyConfirm(u8 id, u32 amount, u32 count, PayType type);

private:
    static void OnClickOnOK(u8 id, PayType type);
};
