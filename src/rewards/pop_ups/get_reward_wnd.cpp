#include "rewards/pop_ups/get_reward_wnd.h"

#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(GetRewardWnd);

std::string GetRewardWnd::CountText(std::string_view amount) {
    if (amount.empty())
        return "X0";
    const std::optional<i32> number = Parse<i32>(amount);
    if (!number)
        return Format("X{0}", amount);
    if (*number >= 1000)
        return Format("X{0}K", *number / 1000);
    return Format("X{0}", *number);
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
    GameTools::SetLabelText(&GetNode(), "RewardObj/NumLabel", CountText(gold));
    OnClick("OkButton", [] { WindowsManager::Instance().Close<GetRewardWnd>(); });
}
