/*
 * Binds the trade window, writes its rates and keeps its counts current. The rates are written on
 * the first frame from the configured price, while UpdateInfo rewrites the three counts on each of
 * the two registered events. The four trade buttons share m_Spend and lead to the OnClick methods,
 * which check and send the request. HideBl is read only on the first frame, so it must be set
 * before then.
 */
#include "scene_hud/convert_fish_coin.h"

#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "hall/rooms/hall_select_room.h"
#include "net/protocol/commands/forge.h"
#include "player/roles/role_me.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(ConvertFishCoin);

namespace {

// The height of the quick-join row below the trades.
constexpr f32 QuickJoinRow = 80;

// Without the quick-join row the frame loses its lower band: its top and its title stay, its bottom edge and the
// reefs on it rise by `units`, and the table's notice below the window stays whole under the dimming.
void DropLowerBand(const Ref<Sprite>& frame, f32 units) {
    if (!frame)
        return;
    frame->SetHeight(frame->Height() - units);
    // Taking 80 units off the height pulls both edges 40 towards the centre. Raising the frame by
    // 40 puts the top back where it was and leaves the bottom 80 higher.
    frame->GetNode().SetPosition(frame->GetNode().Position() + Vec3(0, units / 2, 0));
    for (Node* child : frame->GetNode().ChildSpan()) {
        // The children have already risen 40 with the frame. Those above the centre go back down
        // 40 and so stay put; the rest, including one exactly at the centre, rise 40 more, as the
        // bottom edge did.
        const f32 shift = child->Position().y > 0 ? -units / 2 : units / 2;
        child->SetPosition(child->Position() + Vec3(0, shift, 0));
    }
}

}  // namespace

std::span<const WidgetField<ConvertFishCoin>> ConvertFishCoin::DeclaredWidgets() {
    // Buttons 1 and 3 give a torpedo away and wait for the fish-coin answer. Buttons 2 and 4 buy
    // one, and both wait for the gold-bullet answer, even for the white torpedo.
    static constexpr WidgetField<ConvertFishCoin> widgets[]{
        OptionalWidgetAt<&ConvertFishCoin::m_Frame>("Frame"),
        WidgetAt<&ConvertFishCoin::m_WhiteGivenRate>("con/1/count"),
        WidgetAt<&ConvertFishCoin::m_WhiteBoughtRate>("con/2/count"),
        WidgetAt<&ConvertFishCoin::m_GoldGivenRate>("con/3/count"),
        WidgetAt<&ConvertFishCoin::m_GoldBoughtRate>("con/4/count"),
        WidgetAt<&ConvertFishCoin::m_QuickJoinRow>("btn"),
        WidgetAt<&ConvertFishCoin::m_FishCoins>("bg/mynum/Label"),
        WidgetAt<&ConvertFishCoin::m_GoldBullets>("bg/mygoldbullet/Label"),
        WidgetAt<&ConvertFishCoin::m_WhiteBullets>("bg/mysilverbullet/Label"),
        SendsAt<&ConvertFishCoin::OnClickplattoCoin, &ConvertFishCoin::m_Spend>(
            "con/1/btn", UntilAnswer<LC_Cmd_ToFishCoin>().WithWait()),
        SendsAt<&ConvertFishCoin::OnClickCointoPlat, &ConvertFishCoin::m_Spend>("con/2/btn",
                                                                                UntilAnswer<LC_Cmd_ToGoldBullet>()),
        SendsAt<&ConvertFishCoin::OnClickGoldtoCoin, &ConvertFishCoin::m_Spend>(
            "con/3/btn", UntilAnswer<LC_Cmd_ToFishCoin>().WithWait()),
        SendsAt<&ConvertFishCoin::OnClickCoinToGold, &ConvertFishCoin::m_Spend>("con/4/btn",
                                                                                UntilAnswer<LC_Cmd_ToGoldBullet>()),
        ClickAt<&ConvertFishCoin::QuickJoin>("btn/fastJoin"),
        ClickAt<&CloseWindowOf<ConvertFishCoin>>("BG/mask"),
    };
    return widgets;
}

void ConvertFishCoin::OnCreate() {
    // Comes before the events are registered, because UpdateInfo writes straight to the bound
    // labels.
    BindWidgets(*this);
    mTween = GetNode().Get<AlphaTween>();
    UIRegistrationEvent(UIEvent::UpdateFishCoin, [this] { UpdateInfo(); });
    UIRegistrationEvent(UIEvent::UpdatePlayerFigures, [this] { UpdateInfo(); });
}

void ConvertFishCoin::OnShow() {
    if (mTween)
        mTween->Restart();
}

void ConvertFishCoin::OnFirstFrame() {
    UpdateInfo();
    // With a rate of 5 the four labels read "X5", "X5 =", "X2.5" and "X2.5 =".
    const u32 coins = FishCoinsForWhite();
    m_WhiteGivenRate->SetText(RateText(coins, false));
    m_WhiteBoughtRate->SetText(RateText(coins, false) + " =");
    m_GoldGivenRate->SetText(RateText(coins, true));
    m_GoldBoughtRate->SetText(RateText(coins, true) + " =");
    m_QuickJoinRow->SetActive(HideBl);
    if (!HideBl)
        DropLowerBand(m_Frame, QuickJoinRow);
}

void ConvertFishCoin::UpdateInfo() {
    m_FishCoins->SetText(ToText(Me().GetFishCoin()));
    m_GoldBullets->SetText(ToText(ItemSum(GoldBullet)));
    m_WhiteBullets->SetText(ToText(ItemSum(WhiteBullet)));
}

// The picker belongs to the hall, so its callback must not die with this window.
void ConvertFishCoin::QuickJoin() {
    // The callback captures nothing, so it can run after this window is gone.
    WindowsManager::Instance().Open<HallSelectRoom>(Forever(),
                                                    [](HallSelectRoom& picker) { picker.Init(FishCoinTables); });
    // Closing comes last, so nothing here touches the window afterwards.
    WindowsManager::Instance().Close<ConvertFishCoin>();
}
