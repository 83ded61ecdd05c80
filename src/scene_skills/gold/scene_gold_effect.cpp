/*
 * Turns catches and rewards into coins, amounts and bursts, and credits a seat when its coin
 * lands. Coins, labels and bursts come from a pool, or are instantiated if it is empty, and then
 * move through a list in flight. Update advances those lists, returns what is over to its pool,
 * and passes the landed coins of m_CatchedList to Arrive. Init has to run first, since it loads
 * the prefabs. Gold in flight is held only in GoldNum of its coin, so dropping a coin drops the
 * credit.
 */
#include "scene_skills/gold/scene_gold_effect.h"

#include "base/containers.h"
#include "base/utility.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/effects/global_effect_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "player/catched_data.h"
#include "scene/fish/fish.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"

namespace {

using enum GroupRoomType;

// By CoinKind.
constexpr std::array CoinNames{"jinbi", "yinbi", "fishcoin", "redpackage", "crystal", "SceneStarEffect"};

constexpr u16 LeastMultipleForBurst = 100;
constexpr f32 BurstSeconds = 2;
constexpr f32 BossEffectSeconds = 5;

GroupRoomType TableGroup() {
    return SceneRuntime::SceneLogic()->GetGroupRoomType();
}

bool IsMine(ClientSeatId seat) {
    return seat == SceneRuntime::MyClientSeat();
}

CoinKind RewardCoin(ClientSeatId seat) {
    if (TableGroup() == EG_VIP_TABLE_GROUP)
        return CoinKind::Crystal;
    if (TableGroup() == EG_FISHCOIN_TABLE_GROUP)
        return CoinKind::FishCoin;
    return IsMine(seat) ? CoinKind::Gold : CoinKind::Silver;
}

CoinKind CatchCoin(ClientSeatId seat) {
    if (MatchJudge::IsMatch())
        return CoinKind::ScoreStar;
    return TableGroup() == EG_BULLET_TABLE_GROUP ? CoinKind::RedPackage : RewardCoin(seat);
}

Ref<Node> Initobj(const std::shared_ptr<Prefab>& prefab) {
    return prefab->Instantiate(SceneObjMgr::Instance().UIPanelGoldEffectPoint());
}

// In a match this goes to the score.
void UpdateRoleGold(ClientSeatId seat, i64 gold) {
    SceneRuntime::PlayerMgr().UpdatePlayerGold(seat, gold);
}

// The server's word on the reward may come a little after the catch.
Routine DelayShowBullet(ClientSeatId seat) {
    // Waits once, not until the reward is there: after 2 s the item is shown either way. The wait
    // belongs to m_Games, so Shutdown can cancel it.
    if (!RandomRate::HasReward())
        co_await Seconds(2);
    RandomRate::ShowBulletItem(seat);
}

template <class T>
T TakeLast(std::vector<T>& pool) {
    T last = std::move(pool.back());
    pool.pop_back();
    return last;
}

// Updates each element once, and hands those that are over to `finish`, which may add to the list or empty it.
template <class T, class Finish>
void Advance(std::vector<T>& list, f32 delta, Finish finish) {
    // The size is read again on each pass, because `finish` may change it. After a removal `i`
    // stays put, as another element now has that index: with A, B, C and B over, C is looked at
    // next, at index 1.
    for (size_t i = 0; i < list.size();) {
        if (list[i].Update(delta)) {
            ++i;
            continue;
        }
// When optimising, g++ 12 takes the move of an empty std::optional for a read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
        T over = std::move(list[i]);
#pragma GCC diagnostic pop
        // The element leaves the list before `finish` sees it. If `finish` then grows or empties
        // the list, `over` is a local object and stays valid, and nothing is finished twice.
        Utility::ListRemoveAt(list, i);
        finish(std::move(over));
    }
}

template <class T, class Destroy>
void DestroyAll(std::vector<T>& list, Destroy destroy) {
    // The list is emptied first, and its former elements live in the temporary until the loop
    // ends, so no destroyed object is left in the list.
    for (T& element : std::exchange(list, {}))
        std::invoke(destroy, element);
}

}  // namespace

void SceneGoldEffect::Init() {
    const auto load = [](std::string_view name, std::string_view folder = "SceneRes/Prefab/UI/Gold/") {
        return ResManager::Instance().LoadObject(name, folder);
    };
    // CoinNames takes its size from its entries, so a new CoinKind without a prefab name stops the
    // build instead of leaving an empty template.
    static_assert(CoinNames.size() == CoinKinds);
    std::ranges::transform(CoinNames, m_CoinObj.begin(), load);
    m_GoldObjEffect = load("SceneGold");
    m_FishCoinObjEffect = load("SceneFishCoin");
    m_FishCrystalEffect = load("SceneCrystal");
    m_LabelObj = load("SceneGoldLabelEffect");
    m_GetGoldLabelObj = load("SceneGetGoldLabel");
    m_BossFishSpecailEftObj = load("Ef_Boss", "SceneRes/Prefab/Effect/Boss/");
    m_RandomRateBoss = load("Flower", "SceneRes/Prefab/Effect/RandomRateBoss/");

    // Room for the busiest table from the start, so that a steady frame never grows a list.
    m_CatchedList.reserve(MostCoins);
    m_UnlockRateList.reserve(MostCoins / 8);
    for (std::vector<GoldEffectData>& pool : m_CachedGoldEffect)
        pool.reserve(MostCoins / 2);
    for (auto* labels : {&m_CatchedLabelList, &m_CachedNumberLabel})
        labels->reserve(MostLabels);
}

void SceneGoldEffect::ShowGoldEffect(const CatchedData& cd, const Fish& fish) {
    // A random-multiplier fish gets its game even in a match. Otherwise a match shows only the
    // player's own catch, and for another seat nothing is drawn or credited here.
    if (fish.Settings() && fish.Settings()->IsRandomFishRate)
        StartRandomRate(cd, fish);
    else if (!MatchJudge::IsMatch() || IsMine(cd.ClientSeat))
        FlyCatchCoin(cd, fish);
}

void SceneGoldEffect::StartRandomRate(const CatchedData& cd, const Fish& fish) {
    // The callbacks below capture these copies, not `cd` or `fish`, so they can run after both are
    // gone. No branch here credits the gold itself.
    const u16 rate = AtOr(BulletSetting::BulletRate, cd.RateIndex);
    const ClientSeatId seat = cd.ClientSeat;
    const i64 gold = cd.GoldNum;
    const Vec2 pos = fish.Position();
    const FishTypeEnum boss = fish.Settings()->BossType;
    WindowsManager& windows = WindowsManager::Instance();
    if (boss == FishTypeEnum::RoomOrdinaryRandomBOSS) {
        windows.Open<GoldRandomRate>(m_Games, [=](GoldRandomRate& roll) { roll.SetRandomRate(rate, gold, seat); });
    } else if (boss != FishTypeEnum::CallRandomBOSS) {
        if (IsMine(seat))
            Routines::Start(m_Games, DelayShowBullet(seat));
    } else if (!IsMine(seat)) {
        RandomRate::SetOhterPlayerInfo(seat, pos);
    } else if (gold != 0) {
        windows.Open<RandomRate>(
            m_Games, [=, type = fish.FishType()](RandomRate& game) { game.SetMyInfo(seat, rate, gold, pos, type); });
    }
}

void SceneGoldEffect::FlyCatchCoin(const CatchedData& cd, const Fish& fish) {
    const ClientSeatId seat = cd.ClientSeat;
    const bool inMatch = MatchJudge::IsMatch();
    const Vec3 target = inMatch ? GlobalHallUIMgr::MatchScorePos() : SceneRuntime::GetLauncherGoldIconPos(seat);
    // A zero vector stands for no place to fly to. No coin could arrive then, so the gold is
    // credited at once.
    if (target == Vec3(0))
        return UpdateRoleGold(seat, cd.GoldNum);

    const Vec3 place{Vec2(SceneRuntime::WorldToUI(fish.Position())), 0};
    if (!inMatch) {
        ShowUnLockRateReward(seat, place, static_cast<u8>(Utility::Range(2, 5)), 0.2f);
        if (SceneRuntime::GetFishRate(fish.FishType()) >= LeastMultipleForBurst && cd.CatchType != CatchKind::Skill)
            ShowBurst(place);
    }

    // The reference points into the vector and holds only until the list grows again, so the coin
    // is filled in before another is added. A pooled coin may still have its last seat and gold,
    // which makes setting both necessary.
    GoldEffectData& coin = m_CatchedList.emplace_back(GetGold(CatchCoin(seat)));
    coin.ClientSeat = seat;
    coin.GoldNum = cd.GoldNum;
    coin.m_DelayTime = fish.IsBossFish() ? 1.5f : 1;
    coin.Launch(place + Vec3(-0.1f, 0.045f, 0), target, 1, fish.IsBossFish() ? 1 : 0.6f);

    if (IsMine(seat))
        PlaySound(Audio::OrdianryMusic::m_GoldJump);
    if (cd.GoldNum != 0 && TableGroup() != EG_BULLET_TABLE_GROUP)
        ShowGoldNumLabel(cd.GoldNum, place, seat);
}

void SceneGoldEffect::ShowGoldEffect(i64 GoldNum, Vec3 pos, ClientSeatId seat, u8 varNumber) {
    const Vec3 target = SceneRuntime::GetLauncherGoldIconPos(seat);
    // Without the test for zero coins there would be nothing to carry the gold, and it would be
    // lost.
    if (target == Vec3(0) || varNumber == 0)
        return UpdateRoleGold(seat, GoldNum);
    for (u8 i = 0; i < varNumber; ++i) {
        GoldEffectData& coin = m_CatchedList.emplace_back(GetGold(RewardCoin(seat)));
        coin.ClientSeat = seat;
        // Only the first coin pays: 500 in 3 coins is carried as 500, 0 and 0. Arrive runs for
        // each of them, so giving each the full amount would credit 1500.
        coin.GoldNum = i == 0 ? GoldNum : 0;
        coin.Launch(i == 0 ? pos : pos + Utility::RandVec3XY() * 0.5f, target, 0.8f, 1);
    }
    ShowGoldNumLabel(GoldNum, pos, seat);
}

void SceneGoldEffect::ShowUnLockRateReward(ClientSeatId clientSeat, Vec3 pos, u8 num, f32 random) {
    const Vec3 target = SceneRuntime::GetLauncherGoldIconPos(clientSeat);
    for (u8 i = 0; i < num; ++i) {
        GoldEffectData& coin = m_UnlockRateList.emplace_back(GetGold(CatchCoin(clientSeat)));
        // Seat and gold are not set, because Update returns this list's coins to the pool without
        // calling Arrive.
        coin.Launch(pos + Utility::RandVec3XY() * random, target, 0.8f, 0.8f);
    }
}

GoldEffectData SceneGoldEffect::GetGold(CoinKind kind) {
    const auto index = static_cast<size_t>(kind);
    std::vector<GoldEffectData>& pool = m_CachedGoldEffect[index];
    return pool.empty() ? GoldEffectData(Initobj(m_CoinObj[index]), kind) : TakeLast(pool);
}

void SceneGoldEffect::PutBack(GoldEffectData coin) {
    coin.Reset();
    m_CachedGoldEffect[static_cast<size_t>(coin.Type)].push_back(std::move(coin));
}

void SceneGoldEffect::ShowBurst(Vec3 place) {
    // All bursts share one pool. The table's group chooses the model only when a new one is made,
    // and an entry without a node is replaced too.
    Ref<Node> burst = mCachDestroyEf.empty() ? Ref<Node>() : TakeLast(mCachDestroyEf).obj;
    if (!burst)
        burst = Initobj(TableGroup() == EG_FISHCOIN_TABLE_GROUP ? m_FishCoinObjEffect
                        : TableGroup() == EG_VIP_TABLE_GROUP    ? m_FishCrystalEffect
                                                                : m_GoldObjEffect);
    burst->SetWorldPosition(place);
    burst->SetActive(true);
    mCachUpdateGlodEffect.push_back({burst, BurstSeconds});
}

void SceneGoldEffect::ShowBossFishSpecailEft(const Fish& fish) {
    const bool plainBoss = fish.IsBossFish() && !fish.IsRandomFishBoss();
    const Ref<Node> effect = Initobj(plainBoss ? m_BossFishSpecailEftObj : m_RandomRateBoss);
    effect->SetWorldPosition({Vec2(SceneRuntime::WorldToUI(fish.Position())), 0});
    GlobalEffectMgr::Instance().AddEffect({effect, 0, BossEffectSeconds});
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_BOSS);
}

void SceneGoldEffect::ShowGoldNumLabel(i64 amount, Vec3 place, ClientSeatId seat) {
    m_CatchedLabelList.push_back(m_CachedNumberLabel.empty() ? GoldEffectLabelData(Initobj(m_LabelObj))
                                                             : TakeLast(m_CachedNumberLabel));
    m_CatchedLabelList.back().Show(amount, place, IsMine(seat));
}

void SceneGoldEffect::ShowGetGoldNum(i64 GoldNum, ClientSeatId seat) {
    const ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat);
    if (!player || MatchJudge::IsMatch())
        return;
    // For seats 0 and 3 a cannon at x = -3 puts the label at -3.68; for the others it stands 0.68
    // to the right.
    const bool onTheLeft = SeatIndex(seat) == 0 || SeatIndex(seat) == 3;
    const Vec2 place = player->Launcher.LauncherPos() + Vec2(onTheLeft ? -0.68f : 0.68f, 0.15f);
    GoldEffectLabelData& label =
        m_GetGoldList.emplace_back(m_CachedGetGoldLabel.empty() ? GoldEffectLabelData(Initobj(m_GetGoldLabelObj))
                                                                : TakeLast(m_CachedGetGoldLabel));
    label.Show(GoldNum, {place, 0}, IsMine(seat));
    label.SetTweenPos();
}

bool SceneGoldEffect::HaveFlyGold(ClientSeatId seat) const {
    return std::ranges::find(m_CatchedList, seat, &GoldEffectData::ClientSeat) != m_CatchedList.end();
}

void SceneGoldEffect::ForgetGold(ClientSeatId seat) {
    // The coins fly on and still arrive, but credit 0. Their seat is kept, so HaveFlyGold stays
    // true until they land.
    for (GoldEffectData& coin : m_CatchedList)
        if (coin.ClientSeat == seat)
            coin.GoldNum = 0;
}

void SceneGoldEffect::Update(f32 delta) {
    Advance(mCachUpdateGlodEffect, delta, [this](EFTimeCount burst) {
        if (burst.obj)
            burst.obj->SetActive(false);
        mCachDestroyEf.push_back(burst);
    });
    Advance(m_CatchedList, delta, [this](const GoldEffectData& coin) {
        // The coin is in the pool before Arrive runs. If a listener there calls Shutdown, the coin
        // is destroyed with the rest; put back afterwards, it would stay behind in a pool already
        // cleared. Seat and gold are read from Advance's own object, not from the pool.
        PutBack(coin);
        Arrive(coin.ClientSeat, coin.GoldNum);
    });
    Advance(m_UnlockRateList, delta, [this](const GoldEffectData& coin) { PutBack(coin); });
    Advance(m_CatchedLabelList, delta, [this](GoldEffectLabelData label) {
        label.Reset();
        m_CachedNumberLabel.push_back(label);
    });
    Advance(m_GetGoldList, delta, [this](GoldEffectLabelData label) {
        label.Reset();
        m_CachedGetGoldLabel.push_back(label);
    });
}

// The credit comes last: its listeners may do anything, even end the table.
void SceneGoldEffect::Arrive(ClientSeatId seat, i64 gold) {
    if (MatchJudge::IsMatch())
        GlobalWindows::Instance().Head.PlayTweenScale();
    else if (ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat))
        player->Launcher.PlayScaleGold();
    if (IsMine(seat)) {
        PlaySound(Audio::OrdianryMusic::m_UserGetGold);
        if (gold > 0)
            ShowGetGoldNum(gold, seat);
    }
    UpdateRoleGold(seat, gold);
}

void SceneGoldEffect::Shutdown() {
    // The waiting routine and the windows go first, so that none of them starts a game for a table
    // that is being cleared. The prefabs stay loaded, which is what lets new coins be made without
    // another Init.
    m_Games.Cancel();
    WindowsManager::Instance().DiscardWindow(GoldRandomRate::WindowPath);
    WindowsManager::Instance().DiscardWindow(RandomRate::WindowPath);
    RandomRate::ForgetReward();
    for (auto* coins : {&m_CatchedList, &m_UnlockRateList})
        DestroyAll(*coins, &GoldEffectData::DestroySelf);
    for (auto& pool : m_CachedGoldEffect)
        DestroyAll(pool, &GoldEffectData::DestroySelf);
    for (auto* labels : {&m_CatchedLabelList, &m_CachedNumberLabel, &m_GetGoldList, &m_CachedGetGoldLabel})
        DestroyAll(*labels, &GoldEffectLabelData::DestorySelf);
    for (auto* bursts : {&mCachUpdateGlodEffect, &mCachDestroyEf})
        DestroyAll(*bursts, [](const EFTimeCount& burst) {
            if (burst.obj)
                burst.obj->Destroy();
        });
}
