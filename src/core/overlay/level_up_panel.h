// The panel that celebrates a new level with its rewards, under a countdown.
#pragma once

#include <optional>

#include "base/hook.h"
#include "core/windows/base_wnd.h"

struct RewardPicture {
    std::string Icon;
    u32 Count = 0;
};

class LevelUpPanel final : public BaseWnd {
public:
    // The items of a reward in order, with nothing for one that is not configured.
    static inline Hook<std::vector<std::optional<RewardPicture>>(u32 rewardId)> DescribeReward;
    static inline Hook<void()> ShareScreen;

    void Init(Ref<Node> panel);
    void Open(u8 level, u32 rewardId);
    void ShowTimeLeft(f32 seconds);

private:
    void FillRewards(u32 rewardId);
};
