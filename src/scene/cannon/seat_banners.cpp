/*
 * Shows the banners that announce a catch at a seat. Show takes a node from ScenePlayerMgr, fills
 * it in and starts its tweens; Update counts its gold up and hands the node back when its time is
 * over. Clear destroys the nodes still showing instead of handing them back.
 */
#include "scene/cannon/seat_banners.h"

#include "base/format.h"
#include "base/numbers.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/sprite.h"

namespace {

// A lucky strike flies in from the middle. The others appear in front of the cannon and slide back to it.
void Place(Node& banner, PositionTween& move, bool fromMiddle, ClientSeatId seat, Vec2 anchor) {
    const f32 inward = IsTopRow(seat) ? -1 : 1;
    if (fromMiddle) {
        banner.SetWorldPosition(Vec3(anchor, 0));
        // The tween works in the parent's space, so the banner is put at the anchor for a moment
        // to read that place as a local position.
        move.To = banner.Position();
        banner.SetWorldPosition(Vec3(0));
    } else {
        banner.SetWorldPosition({anchor.x, anchor.y + 0.6f * inward, 0});
        // The start is in world units but the slide is in local ones. In the bottom row the banner
        // starts 0.6 above the anchor and slides 300 down; in the top row both signs flip.
        move.To = banner.Position() - Vec3(0, 300 * inward, 0);
    }
    move.From = banner.Position();
    move.Restart();
}

}  // namespace

std::span<const WidgetField<SceneFishUIEffect>> SceneFishUIEffect::DeclaredWidgets() {
    static constexpr WidgetField<SceneFishUIEffect> widgets[]{
        WidgetAt<&SceneFishUIEffect::effect>(""),
        WidgetAt<&SceneFishUIEffect::label>("Label"),
        WidgetAt<&SceneFishUIEffect::m_Icon>("Icon"),
    };
    return widgets;
}

void SceneFishUIEffect::SetCloseTime(f32 time) {
    maxtime = time;
    toGlod = totime = 0;
}

// True once the banner is finished, either because its time is up or because its node is gone.
bool SceneFishUIEffect::Update(f32 delta) {
    totime += delta;
    if (totime >= maxtime || !effect) {
        if (effect)
            effect->SetActive(false);
        return true;
    }
    if (type != EffectFishType::TipsBOSS && label) {
        // Written before the sum grows, so the count starts at 0. It gains maxGlod per second: 500
        // gold at 0.1 second a frame shows 0, 50, 100 and so on, and the min stops it at 500.
        label->SetText(ToText(std::min(Truncate<u32>(toGlod), maxGlod)));
        toGlod += static_cast<f32>(maxGlod) * delta;
    }
    return false;
}

void SceneFishUIEffect::DestroySelf() {
    if (effect)
        effect->Destroy();
}

void SeatBanners::Show(EffectFishType type, i64 gold, ClientSeatId seat, Vec2 anchor, bool isExBOSS, u16 fishType) {
    const Ref<Node> banner = SceneRuntime::PlayerMgr().GetSeatFishEffect(type);
    if (!banner)
        return;
    banner->SetActive(true);
    // Each new banner gets a depth one above the number already showing.
    banner->Get<Panel>()->Depth = ++mShowEffectCount;
    SceneFishUIEffect shown{.type = type, .maxGlod = Saturate<u32>(gold)};
    BindWidgets(shown, *banner);
    const FishData* fish = At(FishSetting::FishDataList, fishType);
    // A boss's banner carries the fish's name where the others count gold, so Update leaves its
    // label alone.
    if (type == EffectFishType::TipsBOSS && fish) {
        shown.label->SetText(fish->Name);
        GameTools::SetFishIconSpriteName(&shown.m_Icon->GetNode(), {}, fishType);
    }
    if (type != EffectFishType::Good && seat == SceneRuntime::MyClientSeat())
        SceneMain::PhoneShockTime = ConstValue::SHOCKTIME;

    const Ref<PositionTween> move = banner->Get<PositionTween>();
    Place(*banner, *move, type == EffectFishType::StrikeLucky && !isExBOSS, seat, anchor);
    for (const Ref<ScaleTween>& pop : banner->GetAllInChildren<ScaleTween>())
        pop->Restart();
    cloneEffect.push_back(shown);
    // Set on the stored copy, since that is the one Update advances. The banner lasts exactly as
    // long as its movement, delay included.
    cloneEffect.back().SetCloseTime(move->Delay + move->Duration);
}

void SeatBanners::Update(f32 delta) {
    for (auto banner = cloneEffect.begin(); banner != cloneEffect.end();) {
        if (!banner->Update(delta)) {
            ++banner;
            continue;
        }
        // Handed back before the erase, which ends the entry that holds the node. The loop goes on
        // from the iterator that erase returns.
        SceneRuntime::PlayerMgr().AddCachedSeatFishEffect(banner->type, banner->effect);
        banner = cloneEffect.erase(banner);
        --mShowEffectCount;
    }
}

// The nodes go first, as the reset drops the list that refers to them and sets the depth count
// back too.
void SeatBanners::Clear() {
    for (SceneFishUIEffect& banner : cloneEffect)
        banner.DestroySelf();
    *this = {};
}
