#include "scene/fish/fish_spack.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/utility.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/fish/fish.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FishSpack);

namespace {

const Vec2 Padding{35, 45};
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

void FishSpack::AddShowSpack(const std::string& context, f32 time, Ref<Fish> fish) {
    if (context.empty())
        return;
    WindowsManager::Instance().Open<FishSpack>(
        fish, [context, time, fish](FishSpack& layer) { layer.ShowSpack(context, time, *fish); });
}

void FishSpack::ShowSpack(std::string_view context, f32 time, Fish& fish) {
    if (NowUse.size() >= MaxBubbles)
        return;
    const Ref<Node> bubble = TakeBubble();
    const Ref<Label> label = bubble->Find<Label>("context");
    // Operators write a line break in a bubble's text as a backslash and an "n"; any other letter n stays.
    label->SetText(ReplaceAll(context, "\\n", "\n"));
    bubble->Find<Sprite>("bg")->SetSize(label->Size() + Padding);
    bubble->SetActive(true);
    bubble->Get<ScaleTween>()->Restart();
    fish.SetSpack(false);
    Follow(NowUse.emplace_back(TimeShow{bubble, time, &fish}));
}

Ref<Node> FishSpack::TakeBubble() {
    if (Cached.empty())
        return GetNode().Find("Clone")->Clone(GetNode().Find("Item"));
    const Ref<Node> bubble = Cached.back();
    Cached.pop_back();
    return bubble;
}

void FishSpack::OnUpdate(f32) {
    for (size_t i = 0; i < NowUse.size();) {
        TimeShow& bubble = NowUse[i];
        bubble.ShowTime -= SceneMain::Delta();
        if (Follow(bubble)) {
            ++i;
            continue;
        }
        if (bubble.ShowFish)
            bubble.ShowFish->SetSpack(true);
        bubble.Clone->SetActive(false);
        Cached.push_back(bubble.Clone);
        Utility::ListRemoveAt(NowUse, i);
    }
}

// A bubble that would stand partly under a player's open card moves off it sideways, the shorter way that stays
// inside the side columns, or else above or below it.
Vec2 FishSpack::ClearOfCards(Node& bubbleNode, Vec2 place, f32 reach, f32 unit) {
    // Fish speak outside a table too (behind the logon), where there are no seats.
    if (!SceneRuntime::SceneLogic())
        return place;
    const Ref<Sprite> bg = bubbleNode.Find<Sprite>("bg");
    const f32 gap = CardGap * unit;
    for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
        const std::optional<Rect> card = player ? player->Launcher.OpenCard() : std::nullopt;
        const Rect box = bg->WorldRect();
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
        bubbleNode.SetWorldPosition({place, 0});
    }
    return place;
}

bool FishSpack::Follow(const TimeShow& bubble) {
    const Fish* fish = bubble.ShowFish.Get();
    if (bubble.ShowTime <= 0 || !fish || fish->IsDead() || fish->Position().z <= 0)
        return false;
    const Node& bubbleNode = *bubble.Clone;
    const f32 unit = bubbleNode.Parent() ? bubbleNode.Parent()->WorldScale().y : 1;  // One UI unit, in the layer's.
    const Vec2 half = bubbleNode.Find<Sprite>("bg")->Size() / 2.0f;
    const Vec2 at = Vec2(SceneRuntime::WorldToUI(fish->Position()));
    const bool below = at.y + AboveTheFish + (half.y + TopBand) * unit > 1;
    const f32 reach = std::max(0.0f, HalfWidth - SideBand - half.x) * unit;
    Vec2 place{std::clamp(at.x, -reach, reach), at.y + (below ? -AboveTheFish : AboveTheFish)};
    bubble.Clone->SetWorldPosition({place, 0});
    place = ClearOfCards(*bubble.Clone, place, reach, unit);
    // The tail leans towards the fish as far as the bubble's rounded ends allow.
    const f32 lean = std::clamp((at.x - place.x) / unit, -half.x + TailInset, half.x - TailInset);
    const f32 side = below ? 1 : -1;
    bubbleNode.Find("TailBase")->SetPosition({lean - 4, side * (half.y + TailBaseGap), 0});
    bubbleNode.Find("TailTip")->SetPosition({lean - 12, side * (half.y + TailTipGap), 0});
    return true;
}
