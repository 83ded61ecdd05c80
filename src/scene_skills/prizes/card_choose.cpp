/*
 * Runs the card pick that ends a lottery draw. Init binds the dealt places, staggers their
 * entrance and loads the reward ids; a tap goes to ChooseCard, which asks for the reward, and
 * ShowChooseCard takes the answer and turns the picked card. The Delay routine then turns the
 * others, destroys the lottery window and flies a copy of the prize to the player's cannon.
 * cardsObj and RewardIDList shrink as cards are revealed, so what is left in them is what
 * ShowOtherCard may still deal out.
 */
#include "scene_skills/prizes/card_choose.h"

#include "base/format.h"
#include "base/random.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "player/player_role.h"
#include "player_data/table/role_lottery.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/prize.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

namespace {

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
    // The table is static because the returned span only points at it. A path may appear twice,
    // once for the node or component each field wants.
    static constexpr WidgetField<CardChoose> widgets[]{
        WidgetAt<&CardChoose::m_DrawPlane>("DrawPlane"),        WidgetAt<&CardChoose::m_Title>("DrawPlane/Title"),
        WidgetAt<&CardChoose::m_TitleFade>("DrawPlane/Title"),  WidgetAt<&CardChoose::m_Others>("DrawPlane/Others"),
        WidgetAt<&CardChoose::m_FlyingCard>("DrawPlane/clone"),
    };
    return widgets;
}

std::span<const WidgetField<CardChoose::Face>> CardChoose::Face::DeclaredWidgets() {
    static constexpr WidgetField<Face> widgets[]{
        // The empty path is the node handed to BindWidgets. Both the dealt cards and the flying
        // copy are bound with this table, so both layouts need "Type" and "Num" children.
        WidgetAt<&Face::Root>(""),
        WidgetAt<&Face::Icon>("Type"),
        WidgetAt<&Face::Count>("Num"),
    };
    return widgets;
}

void CardChoose::Face::Fill(const Prize& prize) const {
    Icon->SetSprite(prize.Item.ItemIcon);
    Count->SetText(Format("×{0}", prize.Count));
    Root->SetActive(true);
}

std::span<const WidgetField<CardChoose::Dealt>> CardChoose::Dealt::DeclaredWidgets() {
    static constexpr WidgetField<Dealt> widgets[]{
        WidgetAt<&Dealt::Slide>(""),
        WidgetAt<&Dealt::Grow>(""),
        WidgetAt<&Dealt::Card>("Card"),
        WidgetAt<&Dealt::Back>("Card"),
        WidgetAt<&Dealt::TurnOver>("Card"),
        WidgetAt<&Dealt::Yours>("Card/Yours"),
        WidgetAt<&Dealt::FaceRoot>("Card/OpenBG"),
    };
    return widgets;
}

void CardChoose::Dealt::Turn(const Prize& prize) const {
    Back->SetSprite("atlas_16-1");
    Front.Fill(prize);
    TurnOver->Restart();
}

// Finds the place by its node rather than by index, since cardsObj loses its picked entry and no
// longer lines up with m_Dealt. Gives null if no place holds the card.
const CardChoose::Dealt* CardChoose::DealtOf(const Ref<Node>& card) const {
    for (const Dealt& dealt : m_Dealt) {
        if (dealt.Card == card)
            return &dealt;
    }
    return nullptr;
}

void CardChoose::Init(u8 lotteryId, Ref<Node> lotteryWnd) {
    m_LotteryWnd = lotteryWnd;
    BindWidgets(*this, *lotteryWnd);
    // The plane is known only after the bind above, and the card places below are looked up under
    // it.
    m_BaseWndObject = m_DrawPlane;
    level = lotteryId;
    m_FirstOpen = true;
    // With no card waiting, ShowChooseCard drops an answer that arrives before the player has
    // picked.
    chooseCard = nullptr;
    Show(true);

    cardsObj.clear();
    f32 delay = 0;
    // The places are numbered in the layout.
    for (int number = 1; number <= CardCount; ++number) {
        Dealt& dealt = m_Dealt[number - 1];
        BindWidgets(dealt, *m_BaseWndObject->Find(Format("Card/{0}", number)));
        // FaceRoot is filled by the line before, so this bind has to come second.
        BindWidgets(dealt.Front, *dealt.FaceRoot);
        PlayAfter(dealt.Slide, delay);
        PlayAfter(dealt.Grow, delay);
        // Each card sets out when the one before is halfway. With a slide of 0.4 seconds the cards
        // start at 0, 0.2 and so on up to 1.0, and the title fades in at 1.2.
        delay += dealt.Slide->Duration * 0.5f;
        cardsObj.push_back(::OnClick(this, dealt.Card, {}, HeldPress("a card is picked once"),
                                     [this](Node& card) { ChooseCard(card); }));
        Greyed(cardsObj.back(), false);
        dealt.Yours->SetActive(false);
    }
    m_Title->SetActive(true);
    m_Others->SetActive(false);
    PlayAfter(m_TitleFade, delay);

    RewardIDList.clear();
    // A lottery id that is not configured leaves the list empty; the picked card can still be
    // shown, but the others stay face down.
    if (const tagLotteryOnce* config = Find(FishConfig::Instance().m_LotteryConfig.LotteryMap, level)) {
        for (const tagLotteryReward& reward : config->RewardVec)
            RewardIDList.push_back(reward.RewardID);
    }
}

void CardChoose::ChooseCard(Node& card) {
    // Only the first tap of a deal gets through; the flag is set again by the next Init.
    if (!std::exchange(m_FirstOpen, false))
        return;
    PlaySound(Audio::OrdianryMusic::m_lottery3);
    m_Title->SetActive(false);  // The prompt is answered.
    chooseCard = card;
    // If the request reports failure, the window is taken down at once instead of being left to
    // wait for an answer.
    if (!PlayerRole::Instance().RoleLottery().GetLotteryReward(level))
        m_LotteryWnd->Destroy();
}

void CardChoose::ShowChooseCard(u16 rewardId) {
    // Taking the card out of chooseCard uses up the wait, so a second answer for the same pick
    // does nothing.
    const Ref<Node> picked = std::exchange(chooseCard, nullptr);
    if (!picked)
        return;
    const std::optional<Prize> prize = Prize::Of(rewardId);
    if (!prize) {  // The cards have no button to leave by.
        m_LotteryWnd->Destroy();
        return;
    }
    // Removes each entry with this id, and the next line removes the card, so that ShowOtherCard
    // neither repeats the prize nor turns the picked card again.
    std::erase(RewardIDList, rewardId);
    std::erase(cardsObj, picked);
    const Dealt* dealt = DealtOf(picked);
    if (dealt) {
        dealt->Turn(*prize);
        dealt->Yours->SetActive(true);
    }
    PlaySound(Audio::OrdianryMusic::m_lottery4);

    // Must come before the clone: it stops an earlier routine that works on lotteryCard and
    // destroys that copy while the field still points to it.
    ShutDownChooseCard();
    // The copy hangs under the UI panel and not the lottery window, because Delay still moves it
    // after destroying that window.
    lotteryCard = m_FlyingCard->Clone(SceneObjMgr::Instance().UIPanelTransform());
    Face flying;
    BindWidgets(flying, *lotteryCard->Find("GetGoods"));
    flying.Fill(*prize);
    lotteryCard->SetWorldPosition(picked->WorldPosition());
    Routines::Start(m_Showing, Delay(m_LotteryWnd));
}

void CardChoose::ShowOtherCard() {
    m_Others->SetActive(true);
    Random::Shared().Shuffle(RewardIDList);
    // The shorter list sets the limit: five cards with four ids left turn four, and the fifth
    // stays face down. A reward without a known prize also leaves its card as it is.
    for (std::size_t i = 0; i < std::min(cardsObj.size(), RewardIDList.size()); ++i) {
        const Dealt* dealt = DealtOf(cardsObj[i]);
        if (const std::optional<Prize> prize = Prize::Of(RewardIDList[i]); prize && cardsObj[i] && dealt) {
            dealt->Turn(*prize);
            Greyed(cardsObj[i], true);
        }
    }
}

// The others turn after one second, the window goes after three, and the copy leaves after four
// for a flight of 0.2 seconds.
Routine CardChoose::Delay(Ref<Node> lotteryWnd) {
    co_await Seconds(1);
    ShowOtherCard();
    co_await Seconds(2);
    if (lotteryWnd)
        lotteryWnd->Destroy();
    lotteryCard->SetActive(true);
    co_await Seconds(1);
    // Without a player at the table there is no cannon to aim for, so the flight is skipped and
    // the copy is simply destroyed.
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
