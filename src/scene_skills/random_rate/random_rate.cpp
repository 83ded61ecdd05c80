#include "scene_skills/random_rate/random_rate.h"

#include "base/const_value.h"
#include "base/numbers.h"
#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/render/vague.h"
#include "core/resources/resources_manager.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/net_services.h"
#include "net/protocol/commands/message.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/blurred_backdrop.h"
#include "scene_skills/scene_effect_mgr.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

namespace {

using GameTools::SetActive;
using GameTools::SetLabelText;

constexpr int BoxCount = 10;
constexpr f32 SecondsToChoose = 20;
constexpr u8 DragonBoxReport = 2;

Ref<Node> MakeBox(const Prefab& prefab, Vec2 pos) {
    const Ref<Node> box = prefab.Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    box->SetScale(0.5f);
    box->SetPosition({pos, 0});
    return box;
}

}  // namespace

REGISTER_WINDOW(RandomRate);

void RandomRate::StoreReward(const LC_GetRandomFishBullet& reward) {
    if (ms_PaidOnArrival > 0) {
        --ms_PaidOnArrival;
        SceneRuntime::PlayerMgr().UpdatePlayerGold(SceneRuntime::MyClientSeat(), reward.SurplusGold);
        return;
    }
    ms_Rewards.push_back({{reward.Items.begin(), reward.Items.end()}, reward.SurplusGold});
}

void RandomRate::ForgetReward() {
    ms_Rewards.clear();
    ms_PaidOnArrival = 0;
}

void RandomRate::PayRewardAtOnce(ClientSeatId clientSeat) {
    if (ms_Rewards.empty()) {
        ++ms_PaidOnArrival;
        return;
    }
    SceneRuntime::PlayerMgr().UpdatePlayerGold(clientSeat, ms_Rewards.front().SuplusGoldNum);
    ms_Rewards.pop_front();
}

void RandomRate::ShowBulletItem(ClientSeatId clientSeat) {
    if (!HasReward())
        return GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext228"), 3);
    const Reward reward = std::move(ms_Rewards.front());
    ms_Rewards.pop_front();
    if (const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf(); me && SceneLogicUI::Instance)
        for (const tagGetItem& item : reward.GetItems)
            for (u32 i = 0; i < std::min<u32>(item.ItemSum, ConstValue::MAXFALLDOWNCOUNT); ++i)
                SceneLogicUI::Instance->MoveCard(Vec3(0), {me->Launcher.LauncherPos(), 0}, item.ItemID, true);
    if (reward.SuplusGoldNum != 0) {
        PlaySound(Audio::OrdianryMusic::BossDead);
        const auto coins = static_cast<u8>(Random::Shared().Range(5, 10));
        SceneRuntime::EffectMgr().ShowGoldEffect(reward.SuplusGoldNum, Vec3(0), clientSeat, coins);
    }
}

void RandomRate::SetOhterPlayerInfo(ClientSeatId clientSeat, Vec2 pos) {
    const Ref<ScenePlayer> player = SceneRuntime::PlayerMgr().GetPlayer(clientSeat);
    if (!player)
        return;
    const auto attach = [player, pos](std::shared_ptr<Prefab> box) {
        if (box && player->Launcher.Box().RandomBoxOpen())
            player->Launcher.Box().ShowRandomRate(MakeBox(*box, pos), BossFallDownType::DragonGhost);
    };
    ResourcesManager::Instance().AddDownload(BoxPath, {player.Get(), attach});
}

void RandomRate::ShowOhterPlayerResult(const CL_OpenRandomRateFinish& result) {
    const std::optional<ClientSeatId> seat = SceneRuntime::ServerToClientSeat(result.Seat);
    if (!seat || *seat == SceneRuntime::MyClientSeat())
        return;
    if (ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(*seat))
        player->Launcher.Box().ShowOpenResult(result.Rate, Saturate<i32>(result.SurplusGold), result.Items);
}

std::span<const WidgetField<RandomRate>> RandomRate::DeclaredWidgets() {
    static constexpr WidgetField<RandomRate> widgets[]{
        WidgetAt<&RandomRate::m_Background>("num/bg"),
    };
    return widgets;
}

void RandomRate::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void RandomRate::OnDestroy() {
    View::OnDestroy();
    DestroyBox();
    ResourcesManager::Instance().UnLoadResources(BoxPath);
}

void RandomRate::OnQuit() {
    if (mSendFinish)
        SendFinishOpenRandomRate();
}

void RandomRate::SetMyInfo(ClientSeatId clientSeat, u16 varRate, i64 goldNum, Vec2 pos, u8 fishType) {
    if (varRate == 0 || goldNum == 0)
        return LogError("A box game cannot start with the rate {} and {} gold", varRate, goldNum);
    ++m_RewardsDue;
    if (!std::exchange(Finish, false))
        return;
    mClientSeat = clientSeat;
    mToFishType = fishType;
    mRate = Multiplier::Of(goldNum, varRate);
    mSendFinish = true;
    const auto start = [this, pos](std::shared_ptr<Prefab> box) {
        if (box)
            mBox = MakeBox(*box, pos);
        StartRoutine(ShowEffect());
    };
    ResourcesManager::Instance().AddDownload(BoxPath, {this, start});
    if (Vague::Instance)
        Vague::Instance->GetVagueTexture(
            {this, [this](TexturePtr blurred) { ShowBlurredSea(*m_Background, blurred); }});
}

Routine RandomRate::ShowEffect() {
    co_await Seconds(2);
    const ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(mClientSeat);
    if (player && mBox) {
        CLineMove flight(mBox->WorldPosition(), {player->Launcher.LauncherPos(), 0}, 0, 0.5f);
        mBox->Find<ScaleTween>("")->Restart();
        while (mBox && !flight.IsEnd()) {
            mBox->SetWorldPosition(flight.Update(SceneMain::Delta()));
            co_await NextFrame();
        }
    }
    co_await Seconds(1.6f);
    OfferBoxes();
    co_await Seconds(SecondsToChoose);
    co_await AutoOpen();
}

void RandomRate::OfferBoxes() {
    for (int box = 0; box < BoxCount; ++box) {
        BoxNumber.push_back(box);
        OnClick(Format("num/bit/{0}/b", box), [this, box] {
            if (!mAutoOpen)
                ShowBit(box);
        });
    }
    SetActive(&GetNode(), "num", true);
}

Routine RandomRate::AutoOpen() {
    mAutoOpen = true;
    co_await Seconds(0.1f);
    while (m_Revealed < Multiplier::Digits) {
        ShowBit(*Random::Shared().Pick(BoxNumber));
        co_await Seconds(1);
    }
}

void RandomRate::ShowBit(int box) {
    if (m_Revealed == Multiplier::Digits || std::erase(BoxNumber, box) == 0)
        return;
    const int digit = mRate.Digit(m_Revealed++);
    const Ref<Node> opened = GetNode().Find(Format("num/bit/{0}", box));
    opened->Find<HitArea>("b")->SetEnabled(false);
    for (const char* part : {"t", "b/k", "b/num"})
        SetActive(opened, part, true);
    SetLabelText(opened, "b/num", digit);

    const Ref<Node> slot = GetNode().Find(Format("num/Show/{0}", Multiplier::Digits - m_Revealed));
    for (const char* part : {"t", "num"})
        SetActive(slot, part, true);
    SetLabelText(slot, "num", digit);

    if (m_Revealed == Multiplier::Digits) {
        SendFinishOpenRandomRate();
        StartRoutine(WaitClose());
    }
}

void RandomRate::SendFinishOpenRandomRate() {
    mSendFinish = false;
    if (!HasReward())
        return;
    const Reward& reward = ms_Rewards.front();
    const auto send = [&](auto& report) {
        report.Type = DragonBoxReport;
        report.Rate = mRate.Value;
        report.SurplusGold = reward.SuplusGoldNum;
        report.Items = reward.GetItems;
        NetServices::Instance().Send(report);
    };
    CL_OpenRandomRateFinish finish;
    finish.Seat = SeatIndex(SceneRuntime::ClientToServerSeat(mClientSeat));
    send(finish);
    LC_OpenRandomRateFinish_Broad announcement;
    announcement.tableType = SceneRuntime::SceneLogic()->GetRoomTypeID();
    announcement.fishType = mToFishType;
    announcement.NickName = Me().GetNickName();
    send(announcement);
}

Routine RandomRate::WaitClose() {
    co_await Seconds(3);
    SetActive(&GetNode(), "num", false);
    SetActive(&GetNode(), "t", true);
    co_await Seconds(0.1f);
    DestroyBox();
    PayDueRewards();
    co_await Seconds(2);
    // A catch in these last seconds gets no game of its own, but is paid.
    PayDueRewards();
    WindowsManager::Instance().Close<RandomRate>();
}

void RandomRate::PayDueRewards() {
    for (; m_RewardsDue > 0; --m_RewardsDue)
        ShowBulletItem(mClientSeat);
}

void RandomRate::DestroyBox() {
    if (mBox)
        mBox->Destroy();
}
