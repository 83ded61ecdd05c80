// The lucky box of a VIP boss. For the player it flies to the cannon and two wheels spin to the prize, an item and an
// amount; of another player's, only the box is seen.
// The window and its course are in fall_down.cpp; the box in fall_down_box.cpp; the wheels' filling and turning in
// fall_down_wheels.cpp; the prize in fall_down_prize.cpp.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_skills/prizes/lucky_wheel_segments.h"
#include "scene_skills/prizes/lucky_wheels.h"
#include "sea/seats.h"

class RotationTween;
class Sprite;
struct tagFallDownIcon;

class FallDown final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/FallDown/FallDown";
    static constexpr WindowLifetime WindowLife{LivesWith::Table, WhenClosed::Hidden};
    static constexpr std::string_view LuckBox = "SceneRes/Prefab/UI/Skill/FallDown/LuckBox";
    static std::span<const WidgetField<FallDown>> DeclaredWidgets();

    // The server's prize, 0 for none, one for each boss in the order of the catches. It may come before or after the
    // catch, and is forgotten with the table.
    static void SetReward(u16 rewardId) { Result_RewardID.push_back(rewardId); }
    static void ForgetReward() { Result_RewardID.clear(); }

    // `place` is where the boss died, in the UI's world. A box that comes while one is open waits its turn.
    void ShowMyLuckBox(u8 fishType, Vec3 place);
    static void ShowOhterPlayerBox(ClientSeatId seat, Vec3 place);

private:
    void OnCreate() override;
    void OnHide() override;
    void OnLateUpdate(f32 delta) override;

    struct Catch {
        u8 FishType = 0;
        Vec3 Place{0};
    };

    Routine Play(Catch boss);
    Routine StartShowLackBox();
    Routine Spin(Ref<RotationTween> wheel, f32 direction, f32 stopAngle);
    void UpdateResult(const LuckyWheels& wheels);
    void GoBankrupt();
    void ShowResult(const tagFallDownIcon& won, u8 fishType);
    void PlayNextOrClose();
    // Where the boss died, in the UI's world.
    static Ref<Node> MakeLuckBox(Vec3 place);

    static inline std::deque<u16> Result_RewardID;

    Ref<Node> mLuckBox;
    std::deque<Catch> m_Waiting;  // The first is playing.
    Ref<Sprite> m_Background;
    Ref<RotationTween> m_IconWheel;
    Ref<RotationTween> m_AmountWheel;
    std::array<IconSegment, LuckyWheels::IconCount> m_Icons;
    std::array<AmountSegment, LuckyWheels::AmountCount> m_Amounts;
    Ref<Node> m_Wheels;
};
