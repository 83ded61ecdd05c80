#include "platform/android_appliction.h"

#include "platform/appliction_callback.h"

void AndroidAppliction::Pay(const std::string& m_productId) {
    const WebAccount& account = ApplictionCallback::GetInstance();
    // Not counted as a press's request: BuyInStore's guard holds every purchase, one at a time, whichever press asks.
    Call("googlePay", {m_productId, account.currentAccountId, account.currentAccountLoginkey});
}

std::string AndroidAppliction::getDeviceMachineCode() {
    return WebService::DeviceCode();
}

void AndroidAppliction::Exit() {
    // The channel SDK has an exit dialog of its own, and reports the player's choice.
    if (!BuildChannel::Is(BuildChannel::Family::YiJie_Channels))
        GameAppliction::Exit();
}
