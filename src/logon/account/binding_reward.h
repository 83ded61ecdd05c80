// Offers the reward for binding the account, and celebrates the binding once it is done.
#pragma once

#include "core/windows/view.h"

class Logic_QiHang final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/AccountBindReward";
    static inline Ref<Logic_QiHang> Instance;

    // True for the offer, false for the celebration. Whoever opens the window sets it in the callback.
    bool mHidebl = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void ShowOffer();
    static void Receive();
    static void HandOutReward();
};
