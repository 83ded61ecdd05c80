#include "scene_skills/prizes/card_choose.h"

#include "base/random.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "player/player_role.h"
#include "player_data/table/role_lottery.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/prize.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/widget.h"

using namespace GameTools;

namespace {

constexpr int CardCount = 6;

void Fill(const Ref<Node>& face, const Prize& prize) {
    SetSpriteName(face, "Type", prize.Item.ItemIcon);
    SetLabelText(face, "Num", Format("×{0}", prize.Count));
    face->SetActive(true);
}

void ShowOneCard(const Ref<Node>& card, const Prize& prize) {
    SetSpriteName(card, "", "atlas_16-1");
    Fill(card->Find("OpenBG"), prize);
    card->Get<ScaleTween>()->Restart();
}

// The cards that were not picked turn over in greys, so that the player's own stands out among them.
void Greyed(const Ref<Node>& card, bool greyed) {
    if (const Ref<Widget> widget = card ? card->Get<Widget>() : nullptr)
        widget->Grey = greyed;
}

void PlayAfter(const Ref<Tween>& tween, f32 delay) {
    tween->Delay = delay;
    tween->Restart();
}

}  // namespace

std::span<const WidgetField<CardChoose>> CardChoose::DeclaredWidgets() {
    static constexpr WidgetField<CardChoose> widgets[]{
        WidgetAt<&CardChoose::m_DrawPlane>("DrawPlane"),        WidgetAt<&CardChoose::m_Title>("DrawPlane/Title"),
        WidgetAt<&CardChoose::m_TitleFade>("DrawPlane/Title"),  WidgetAt<&CardChoose::m_Others>("DrawPlane/Others"),
        WidgetAt<&CardChoose::m_FlyingCard>("DrawPlane/clone"),
    };
    return widgets;
}

void CardChoose::Init(u8 lotteryId, Ref<Node> lotteryWnd) {
    m_LotteryWnd = lotteryWnd;
    BindWidgets(*this, *lotteryWnd);
    m_BaseWndObject = m_DrawPlane;
    level = lotteryId;
    m_FirstOpen = true;
    chooseCard = nullptr;
    Show(true);

    cardsObj.clear();
    f32 delay = 0;
    for (int number = 1; number <= CardCount; ++number) {
        const Ref<Node> place = m_BaseWndObject->Find(Format("Card/{0}", number));
        PlayAfter(place->Get<PositionTween>(), delay);
        PlayAfter(place->Get<ScaleTween>(), delay);
        delay += place->Get<PositionTween>()->Duration * 0.5f;
        cardsObj.push_back(OnClick(place, "Card", [this](Node& card) { ChooseCard(card); }));
        Greyed(cardsObj.back(), false);
        cardsObj.back()->Find("Yours")->SetActive(false);
    }
    m_Title->SetActive(true);
    m_Others->SetActive(false);
    PlayAfter(m_TitleFade, delay);

    RewardIDList.clear();
    if (const tagLotteryOnce* config = Find(FishConfig::Instance().m_LotteryConfig.LotteryMap, level)) {
        for (const tagLotteryReward& reward : config->RewardVec)
            RewardIDList.push_back(reward.RewardID);
    }
}

void CardChoose::ChooseCard(Node& card) {
    if (!std::exchange(m_FirstOpen, false))
        return;
    PlaySound(Audio::OrdianryMusic::m_lottery3);
    m_Title->SetActive(false);  // The prompt is answered.
    chooseCard = card;
    if (!PlayerRole::Instance().RoleLottery().GetLotteryReward(level))
        m_LotteryWnd->Destroy();
}

void CardChoose::ShowChooseCard(u16 rewardId) {
    const Ref<Node> picked = std::exchange(chooseCard, nullptr);
    if (!picked)
        return;
    const std::optional<Prize> prize = Prize::Of(rewardId);
    if (!prize) {  // The cards have no button to leave by.
        m_LotteryWnd->Destroy();
        return;
    }
    std::erase(RewardIDList, rewardId);
    std::erase(cardsObj, picked);
    ShowOneCard(picked, *prize);
    picked->Find("Yours")->SetActive(true);
    PlaySound(Audio::OrdianryMusic::m_lottery4);

    ShutDownChooseCard();
    lotteryCard = m_FlyingCard->Clone(SceneObjMgr::Instance().UIPanelTransform());
    Fill(lotteryCard->Find("GetGoods"), *prize);
    lotteryCard->SetWorldPosition(picked->WorldPosition());
    Routines::Start(m_Showing, Delay(m_LotteryWnd));
}

void CardChoose::ShowOtherCard() {
    m_Others->SetActive(true);
    Random::Shared().Shuffle(RewardIDList);
    for (std::size_t i = 0; i < std::min(cardsObj.size(), RewardIDList.size()); ++i) {
        if (const std::optional<Prize> prize = Prize::Of(RewardIDList[i]); prize && cardsObj[i]) {
            ShowOneCard(cardsObj[i], *prize);
            Greyed(cardsObj[i], true);
        }
    }
}

Routine CardChoose::Delay(Ref<Node> lotteryWnd) {
    co_await Seconds(1);
    ShowOtherCard();
    co_await Seconds(2);
    if (lotteryWnd)
        lotteryWnd->Destroy();
    lotteryCard->SetActive(true);
    co_await Seconds(1);
    if (const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf()) {
        CLineMove flight(lotteryCard->WorldPosition(), Vec3(me->Launcher.LauncherPos(), 0), 0, 0.2f);
        while (!flight.IsEnd()) {
            co_await NextFrame();
            lotteryCard->SetWorldPosition(flight.Update(SceneMain::Delta()));
        }
    }
    lotteryCard->Destroy();
}

void CardChoose::ShutDownChooseCard() {
    m_Showing.Cancel();
    if (lotteryCard)
        lotteryCard->Destroy();
}
