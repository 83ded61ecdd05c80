// The rows of the list of online-time rewards: a timed step with its own countdown, and a step of the time-limited
// kind as an icon cell.
#pragma once

#include <string>

#include "config/tables/rewards.h"
#include "core/spend_guard.h"
#include "engine/routine.h"
#include "engine/scene/node.h"
#include "player/managers/requests.h"

class Label;
class Sprite;
class RotationTween;

// What shows while a claim waits for its answer; the list's close button takes it away.
inline constexpr WaitBox OnlineClaimWait{"ohtertext72", "ohtertext73", 10};

// Whether a step can be claimed now: the server has marked it reached, and it is not claimed yet.
bool IsOnlineRewardDue(u8 id);
// The first item of a reward, which its row shows; none for a reward without items.
const tagItemOnce* FirstRewardItem(const tagRewardOnce& reward);

class UIOnlineTimeElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    // The guard is the list's, which outlives the row.
    void Init(const tagRewardOnce& pReward, u32 min, u8 ID, SpendGuard& claiming);
    void SendGetReward();
    void NotifyTimeOver();
    // Minutes may pass 99.
    static std::string ParseTime(u32 cdTime);

    u8 ID = 0;
    u32 min = 0;

private:
    Routine CountDown(u32 cdTime);

    Ref<Sprite> IconSprite;
    Ref<Label> NumLabel;
    Ref<Label> TitleLabel;
    Ref<RotationTween> Rotation;
    Ref<Label> TimeLabel;
    Ref<Node> GetBtn;
    RoutineHandle m_Countdown;
};

class UIOnlineTimeLimitElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    void Init(const tagRewardOnce& pReward, u8 ID, u16 startHour, u16 endHour, SpendGuard& claiming);
    // Whether the step is due; the hours are not consulted.
    bool IsAtTime() const;
    void SendGetReward();

    u8 ID = 0;
    u16 startHour = 0;
    u16 endHour = 0;

private:
    void OnUpdate(f32 delta) override;

    Ref<Sprite> IconSprite;
    Ref<Label> NumLabel;
    Ref<Label> TimeLabel;
    Ref<Node> NowReward;
};
