#include "scene/fish/fish_spack.h"

#include "base/text.h"
#include "base/utility.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/fish/fish.h"
#include "scene/scene_runtime.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FishSpack);

namespace {

const Vec2 Padding{35, 45};
constexpr f32 AboveTheFish = 0.25f;
// The seats, the task bar and the empty seats' words along the top of the screen, in UI units from its top edge. A
// bubble that would rise into them hangs below its fish instead.
constexpr f32 TopBand = 85;
// From the bubble's edge to the tail's two discs, in UI units.
constexpr f32 TailBaseGap = 10;
constexpr f32 TailTipGap = 24;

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

bool FishSpack::Follow(const TimeShow& bubble) {
    const Fish* fish = bubble.ShowFish.Get();
    if (bubble.ShowTime <= 0 || !fish || fish->IsDead() || fish->Position().z <= 0)
        return false;
    const Node& bubbleNode = *bubble.Clone;
    const f32 unit = bubbleNode.Parent() ? bubbleNode.Parent()->WorldScale().y : 1;  // One UI unit, in the layer's.
    const f32 halfHeight = bubbleNode.Find<Sprite>("bg")->Height() / 2;
    const Vec2 at = Vec2(SceneRuntime::WorldToUI(fish->Position()));
    const bool below = at.y + AboveTheFish + (halfHeight + TopBand) * unit > 1;
    bubble.Clone->SetWorldPosition({at + Vec2(0, below ? -AboveTheFish : AboveTheFish), 0});
    const f32 side = below ? 1 : -1;
    bubbleNode.Find("TailBase")->SetPosition({-4, side * (halfHeight + TailBaseGap), 0});
    bubbleNode.Find("TailTip")->SetPosition({-12, side * (halfHeight + TailTipGap), 0});
    return true;
}
