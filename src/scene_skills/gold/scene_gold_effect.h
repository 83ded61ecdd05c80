// Gold on its way to a seat: the coins, the amounts and the bursts. A seat is credited when the coin that carries its
// gold arrives. Coins, labels and bursts are pooled, and all places are in the UI's world.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "scene_skills/gold/gold_effect_data.h"
#include "scene_skills/gold/gold_effect_label_data.h"

class Fish;
class Prefab;
struct CatchedData;

class SceneGoldEffect {
public:
    void Init();
    void Update(f32 delta);
    // Destroys everything, the multiplier games too, and pays nothing. It can be used again afterwards.
    void Shutdown();

    // The coin of a catch, or for a random-multiplier boss its game.
    void ShowGoldEffect(const CatchedData& cd, const Fish& fish);
    // A reward of `varNumber` coins, of which the first carries the gold.
    void ShowGoldEffect(i64 GoldNum, Vec3 pos, ClientSeatId seat, u8 varNumber);
    // Coins that carry nothing, scattered by up to `random` round `pos`.
    void ShowUnLockRateReward(ClientSeatId clientSeat, Vec3 pos, u8 num, f32 random);
    void ShowBossFishSpecailEft(const Fish& fish);
    // The amount beside the seat's cannon.
    void ShowGetGoldNum(i64 GoldNum, ClientSeatId seat);

    bool HaveFlyGold(ClientSeatId seat) const;
    // The seat's player has left, and whoever sits down next must not get their gold.
    void ForgetGold(ClientSeatId seat);

private:
    using Template = std::shared_ptr<Prefab>;
    static constexpr size_t CoinKinds = static_cast<size_t>(CoinKind::Count);

    // A burst and the seconds for which it still shows.
    struct EFTimeCount {
        bool Update(f32 delta) { return (lifeTime -= delta) > 0; }

        Ref<Node> obj;
        f32 lifeTime = 0;
    };

    void FlyCatchCoin(const CatchedData& cd, const Fish& fish);
    void StartRandomRate(const CatchedData& cd, const Fish& fish);
    GoldEffectData GetGold(CoinKind kind);
    void PutBack(GoldEffectData coin);
    void Arrive(ClientSeatId seat, i64 gold);
    void ShowBurst(Vec3 place);
    void ShowGoldNumLabel(i64 amount, Vec3 place, ClientSeatId seat);

    // Beyond what the busiest table has in flight at once: a skill that takes 91 fish makes 455 coins and 91 amounts,
    // and the coins of the catches before it are still landing.
    static constexpr std::size_t MostCoins = 1024;
    static constexpr std::size_t MostLabels = 128;

    std::vector<GoldEffectData> m_CatchedList;     // Coins of catches and rewards.
    std::vector<GoldEffectData> m_UnlockRateList;  // Their escort.
    std::array<std::vector<GoldEffectData>, CoinKinds> m_CachedGoldEffect;
    std::vector<GoldEffectLabelData> m_CatchedLabelList;
    std::vector<GoldEffectLabelData> m_CachedNumberLabel;
    std::vector<GoldEffectLabelData> m_GetGoldList;
    std::vector<GoldEffectLabelData> m_CachedGetGoldLabel;
    std::vector<EFTimeCount> mCachUpdateGlodEffect;
    std::vector<EFTimeCount> mCachDestroyEf;

    std::array<Template, CoinKinds> m_CoinObj;
    Template m_GoldObjEffect;
    Template m_FishCoinObjEffect;
    Template m_FishCrystalEffect;
    Template m_LabelObj;
    Template m_GetGoldLabelObj;
    Template m_BossFishSpecailEftObj;
    Template m_RandomRateBoss;

    Lifetime m_Games;  // Of the multiplier games that are about to start.
};
