#include "scene_hud/convert_fish_coin.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "hall/rooms/hall_select_room.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(ConvertFishCoin);

namespace {

constexpr f32 TipSeconds = 3;

u32 FishCoinsForWhite() {
    return FishConfig::Instance().m_SystemConfig.BulletToFishCoin;
}

u32 ItemSum(u32 item) {
    return PlayerRole::Instance().ItemManager().GetItemSum(item, true);
}

// The height of the quick-join row below the trades.
constexpr f32 QuickJoinRow = 80;

// Without the quick-join row the frame loses its lower band: its top and its title stay, its bottom edge and the
// reefs on it rise by `units`, and the table's notice below the window stays whole under the dimming.
void DropLowerBand(const Ref<Sprite>& frame, f32 units) {
    if (!frame)
        return;
    frame->SetHeight(frame->Height() - units);
    frame->GetNode().SetPosition(frame->GetNode().Position() + Vec3(0, units / 2, 0));
    for (Node* child : frame->GetNode().ChildSpan()) {
        const f32 shift = child->Position().y > 0 ? -units / 2 : units / 2;
        child->SetPosition(child->Position() + Vec3(0, shift, 0));
    }
}

}  // namespace

std::string ConvertFishCoin::RateText(u32 fishCoins, bool half) {
    if (!half)
        return Format("X{0:N0}", fishCoins);
    return fishCoins % 2 == 0 ? Format("X{0:N0}", fishCoins / 2) : Format("X{0:N0}.5", fishCoins / 2);
}

std::span<const WidgetField<ConvertFishCoin>> ConvertFishCoin::DeclaredWidgets() {
    static constexpr WidgetField<ConvertFishCoin> widgets[]{
        OptionalWidgetAt<&ConvertFishCoin::m_Frame>("Frame"),
    };
    return widgets;
}

void ConvertFishCoin::OnCreate() {
    BindWidgets(*this);
    mTween = GetNode().Get<AlphaTween>();
    UIRegistrationEvent(UIEvent::UpdateFishCoin, [this] { UpdateInfo(); });
}

void ConvertFishCoin::OnShow() {
    if (mTween)
        mTween->Restart();
}

void ConvertFishCoin::OnFirstFrame() {
    UpdateInfo();
    const Ref<Node> root = &GetNode();
    const u32 coins = FishCoinsForWhite();
    GameTools::SetLabelText(root, "con/1/count", RateText(coins, false));
    GameTools::SetLabelText(root, "con/2/count", RateText(coins, false) + " =");
    GameTools::SetLabelText(root, "con/3/count", RateText(coins, true));
    GameTools::SetLabelText(root, "con/4/count", RateText(coins, true) + " =");
    OnClick("con/1/btn", [] { OnClickplattoCoin(); });
    OnClick("con/2/btn", [] { OnClickCointoPlat(); });
    OnClick("con/3/btn", [] { OnClickGoldtoCoin(); });
    OnClick("con/4/btn", [] { OnClickCoinToGold(); });
    OnClick("btn/fastJoin", [this] { QuickJoin(); });
    OnClick("BG/mask", [] { WindowsManager::Instance().Close<ConvertFishCoin>(); });
    GameTools::SetActive(root, "btn", HideBl);
    if (!HideBl)
        DropLowerBand(m_Frame, QuickJoinRow);
}

void ConvertFishCoin::UpdateInfo() {
    const Ref<Node> root = &GetNode();
    GameTools::SetLabelText(root, "bg/mynum/Label", ToText(Me().GetFishCoin(), "N0"));
    GameTools::SetLabelText(root, "bg/mygoldbullet/Label", ToText(ItemSum(GoldBullet), "N0"));
    GameTools::SetLabelText(root, "bg/mysilverbullet/Label", ToText(ItemSum(WhiteBullet), "N0"));
}

bool ConvertFishCoin::Judeg(u32 item) {
    if (ItemSum(item) == 0)
        return RefuseWithTip("ohtertext128", TipSeconds);
    return true;
}

void ConvertFishCoin::SendCoin(u32 item) {
    SendRequest(MakeCommand<CL_Cmd_ToFishCoin>(item), {"ohtertext80", "ohtertext81", 8});
}

void ConvertFishCoin::SendBullet(u32 item, u32 price) {
    if (Me().GetFishCoin() < i64{price})
        return ShowKeyTip("ohtertext132", TipSeconds);
    SendRequest(MakeCommand<CL_Cmd_ToGoldBullet>(item));
}

void ConvertFishCoin::GiveBullet(u32 item) {
    if (Judeg(item))
        SendCoin(item);
}

void ConvertFishCoin::OnClickplattoCoin() {
    GiveBullet(WhiteBullet);
}

void ConvertFishCoin::OnClickCointoPlat() {
    SendBullet(WhiteBullet, FishCoinsForWhite());
}

void ConvertFishCoin::OnClickGoldtoCoin() {
    GiveBullet(GoldBullet);
}

// Half of an odd rate is rounded down: the gold torpedo is never dearer than its label.
void ConvertFishCoin::OnClickCoinToGold() {
    SendBullet(GoldBullet, FishCoinsForWhite() / 2);
}

// The picker belongs to the hall, so its callback must not die with this window.
void ConvertFishCoin::QuickJoin() {
    WindowsManager::Instance().Open<HallSelectRoom>(Forever(),
                                                    [](HallSelectRoom& picker) { picker.Init(FishCoinTables); });
    WindowsManager::Instance().Close<ConvertFishCoin>();
}
