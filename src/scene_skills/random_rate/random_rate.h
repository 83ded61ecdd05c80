// The box game of a summoned boss: the player opens four of ten boxes, each of which holds a digit of the multiplier,
// and then gets the reward that the server has reported. Of another player's game only a box at their cannon is seen.
// The window is in random_rate.cpp; the stored reward and the reports in random_rate_reward.cpp; the box, the player's
// and another seat's, in random_rate_box.cpp.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/game.h"
#include "scene_skills/random_rate/multiplier.h"
#include "scene_skills/random_rate/multiplier_boxes.h"
#include "sea/seats.h"

class Prefab;
class Sprite;

class RandomRate final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/RandomRate";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static constexpr std::string_view BoxPath = "SceneRes/Prefab/UI/Skill/Box";
    static inline Ref<RandomRate> Instance;
    static std::span<const WidgetField<RandomRate>> DeclaredWidgets();

    // The player's rewards, one for each boss, from the server's word until each is shown. A boss of a fixed place pays
    // its reward with no game.
    static void StoreReward(const LC_GetRandomFishBullet& reward);
    static bool HasReward() { return !ms_Rewards.empty(); }
    static void ForgetReward();
    // Flies the first reward to the seat and forgets it. With none, a tip says so.
    static void ShowBulletItem(ClientSeatId clientSeat);
    // For a boss that is settled with no show: its reward is credited as it stands, now or when it comes.
    static void PayRewardAtOnce(ClientSeatId clientSeat);

    // For a catch of `goldNum` gold at the bet `varRate`. The box appears at `pos`, in the panel's units.
    void SetMyInfo(ClientSeatId clientSeat, u16 varRate, i64 goldNum, Vec2 pos, u8 fishType);
    static void SetOhterPlayerInfo(ClientSeatId clientSeat, Vec2 pos);
    // Another seat's game has ended.
    static void ShowOhterPlayerResult(const CL_OpenRandomRateFinish& result);

private:
    static constexpr int BoxCount = 10;

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;

    Routine ShowEffect();
    Routine FlyBoxToCannon();
    Routine AutoOpen();
    Routine WaitClose();
    void OfferBoxes();
    void ShowBit(int box);
    void SendFinishOpenRandomRate();
    void PayDueRewards();
    void DestroyBox();
    // A box under the table's UI panel, at `pos` of it.
    static Ref<Node> MakeBox(const Prefab& prefab, Vec2 pos);

    struct Reward {
        std::vector<tagGetItem> GetItems;
        u32 SuplusGoldNum = 0;
    };
    static inline std::deque<Reward> ms_Rewards;
    static inline int ms_PaidOnArrival = 0;  // Rewards of bosses that were settled before the word came.

    Ref<Node> mBox;
    Multiplier mRate;
    ClientSeatId mClientSeat{};
    u8 mToFishType = 0;
    std::vector<int> BoxNumber;  // The boxes that are still closed.
    int m_Revealed = 0;
    bool Finish = true;        // No game has started in this window.
    bool mSendFinish = false;  // The game's end has yet to be reported.
    bool mAutoOpen = false;
    int m_RewardsDue = 0;  // Catches that wait for this window to pay them.
    Ref<Sprite> m_Background;
    Ref<Node> m_Game;    // The boxes and the slots, shown while the player chooses.
    Ref<Node> m_Finale;  // The burst once every digit is out.
    std::array<MultiplierBox, BoxCount> m_Boxes;
    std::array<MultiplierSlot, Multiplier::Digits> m_Slots;
};
