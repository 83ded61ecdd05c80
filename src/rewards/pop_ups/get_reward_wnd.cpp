/*
 * Turns the opener's decimal string into a short count and shows it at the first frame, so gold
 * must be written by then.
 */
#include "rewards/pop_ups/get_reward_wnd.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(GetRewardWnd);

std::string GetRewardWnd::CountText(std::string_view amount) {
    if (amount.empty())
        return "X0";
    // An amount too large for 32 bits, such as 3000000000, does not parse and is shown in full.
    const std::optional<i32> number = Parse<i32>(amount);
    if (!number)
        return Format("X{0}", amount);
    // Integer division drops the rest: 1999 reads "X1K", while 999 stays "X999". A negative amount
    // never gets the K.
    if (*number >= 1000)
        return Format("X{0}K", *number / 1000);
    return Format("X{0}", *number);
}

std::span<const WidgetField<GetRewardWnd>> GetRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<GetRewardWnd> widgets[]{
        WidgetAt<&GetRewardWnd::m_Amount>("RewardObj/NumLabel"),
        ClickAt<&CloseWindowOf<GetRewardWnd>>("OkButton"),
    };
    return widgets;
}

void GetRewardWnd::OnCreate() {
    mTweenScale = GetNode().Get<ScaleTween>();
}

void GetRewardWnd::OnShow() {
    if (mTweenScale)
        mTweenScale->Restart();
}

void GetRewardWnd::OnFirstFrame() {
    mTranform = &GetNode();
    Instance = this;
    BindWidgets(*this);
    m_Amount->SetText(CountText(gold));
}
