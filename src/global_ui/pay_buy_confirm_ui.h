// Asks, in the common dialog, whether to go on with a purchase.
#pragma once

#include "core/global_hall_ui_mgr.h"

class PayBuyConfirmUI : public Referable {
public:
    // `id` is an offer of the recharge table. A reward is paid for at once; anything else leads to the shop.
    void ShowPayBuyConfirm(u8 id, PayType type);

private:
    static void OnClickOnOK(u8 id, PayType type);
};
