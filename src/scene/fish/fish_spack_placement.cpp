// Where a speech bubble stands: over its fish, or under it near the top of the screen, inside the columns of buttons at
// the sides, off any player's open card, and with its tail leaning towards the fish.
#include <algorithm>
#include <optional>

#include "scene/fish/fish.h"
#include "scene/fish/fish_spack.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 AboveTheFish = 0.25f;
// In UI units. A bubble that would rise into the seats, the task bar and the empty seats' words along the top of the
// screen hangs below its fish instead; one that would run under the columns of buttons at the sides, or off the
// screen, moves in along its fish's tail.
constexpr f32 HalfWidth = 640;
constexpr f32 TopBand = 85;
constexpr f32 SideBand = 100;
// From the bubble's edge to the tail's two discs, and how far in from the bubble's ends the tail may go.
constexpr f32 TailBaseGap = 10;
constexpr f32 TailTipGap = 24;
constexpr f32 TailInset = 24;
// Between a bubble and a player's open card.
constexpr f32 CardGap = 8;

}  // namespace

// A bubble that would stand partly under a player's open card moves off it sideways, the shorter way that stays
// inside the side columns, or else above or below it.
Vec2 FishSpack::ClearOfCards(const TimeShow& bubble, Vec2 place, f32 reach, f32 unit) {
    // Fish speak outside a table too (behind the logon), where there are no seats.
    if (!SceneRuntime::SceneLogic())
        return place;
    const f32 gap = CardGap * unit;
    for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
        const std::optional<Rect> card = player ? player->Launcher.OpenCard() : std::nullopt;
        const Rect box = bubble.Bg->WorldRect();
        if (!card || !card->Overlaps(box))
            continue;
        const f32 left = card->Min().x - gap - box.Max().x;
        const f32 right = card->Max().x + gap - box.Min().x;
        const bool leftFits = std::abs(place.x + left) <= reach;
        const bool rightFits = std::abs(place.x + right) <= reach;
        if (leftFits || rightFits)
            place.x += leftFits && (!rightFits || -left < right) ? left : right;
        else {
            const f32 down = card->Min().y - gap - box.Max().y;
            const f32 up = card->Max().y + gap - box.Min().y;
            place.y += -down < up ? down : up;
        }
        bubble.Clone->SetWorldPosition({place, 0});
    }
    return place;
}

bool FishSpack::Follow(const TimeShow& bubble) {
    const Fish* fish = bubble.ShowFish.Get();
    if (bubble.ShowTime <= 0 || !fish || fish->IsDead() || fish->Position().z <= 0)
        return false;
    const Node& bubbleNode = *bubble.Clone;
    const f32 unit = bubbleNode.Parent() ? bubbleNode.Parent()->WorldScale().y : 1;  // One UI unit, in the layer's.
    const Vec2 half = bubble.Bg->Size() / 2.0f;
    const Vec2 at = Vec2(SceneRuntime::WorldToUI(fish->Position()));
    const bool below = at.y + AboveTheFish + (half.y + TopBand) * unit > 1;
    const f32 reach = std::max(0.0f, HalfWidth - SideBand - half.x) * unit;
    Vec2 place{std::clamp(at.x, -reach, reach), at.y + (below ? -AboveTheFish : AboveTheFish)};
    bubble.Clone->SetWorldPosition({place, 0});
    place = ClearOfCards(bubble, place, reach, unit);
    // The tail leans towards the fish as far as the bubble's rounded ends allow.
    const f32 lean = std::clamp((at.x - place.x) / unit, -half.x + TailInset, half.x - TailInset);
    const f32 side = below ? 1 : -1;
    bubble.TailBase->SetPosition({lean - 4, side * (half.y + TailBaseGap), 0});
    bubble.TailTip->SetPosition({lean - 12, side * (half.y + TailTipGap), 0});
    return true;
}
