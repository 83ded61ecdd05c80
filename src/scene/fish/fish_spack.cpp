/*
 * Shows speech bubbles over fish and recycles their nodes. AddShowSpack opens the window and
 * ShowSpack fills a bubble, which sits in NowUse while Follow accepts it and then moves to Cached
 * for the next text.
 */
#include "scene/fish/fish_spack.h"

#include "base/text.h"
#include "base/utility.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/fish/fish.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FishSpack);

namespace {

const Vec2 Padding{35, 45};

}  // namespace

std::span<const WidgetField<FishSpack>> FishSpack::DeclaredWidgets() {
    // Static, because the returned span only points at the table.
    static constexpr WidgetField<FishSpack> widgets[]{
        WidgetAt<&FishSpack::Clone>("Clone"),
        WidgetAt<&FishSpack::Item>("Item"),
    };
    return widgets;
}

std::span<const WidgetField<FishSpack::TimeShow>> FishSpack::TimeShow::DeclaredWidgets() {
    static constexpr WidgetField<TimeShow> widgets[]{
        WidgetAt<&TimeShow::Clone>(""),
        WidgetAt<&TimeShow::Context>("context"),
        WidgetAt<&TimeShow::Bg>("bg"),
        WidgetAt<&TimeShow::Tween>(""),
        WidgetAt<&TimeShow::TailBase>("TailBase"),
        WidgetAt<&TimeShow::TailTip>("TailTip"),
    };
    return widgets;
}

void FishSpack::OnCreate() {
    BindWidgets(*this);
}

void FishSpack::AddShowSpack(const std::string& context, f32 time, Ref<Fish> fish) {
    if (context.empty())
        return;
    // The lambda holds its own copy of the text, so it does not lean on the caller's string.
    WindowsManager::Instance().Open<FishSpack>(
        fish, [context, time, fish](FishSpack& layer) { layer.ShowSpack(context, time, *fish); });
}

void FishSpack::ShowSpack(std::string_view context, f32 time, Fish& fish) {
    // A text that comes while five bubbles are up is dropped, not queued.
    if (NowUse.size() >= MaxBubbles)
        return;
    TimeShow bubble = TakeBubble();
    // Operators write a line break in a bubble's text as a backslash and an "n"; any other letter n stays.
    bubble.Context->SetText(ReplaceAll(context, "\\n", "\n"));
    // The background is measured from the label, so the text must be set first. A text of 200 by
    // 30 gets a background of 235 by 75.
    bubble.Bg->SetSize(bubble.Context->Size() + Padding);
    bubble.Clone->SetActive(true);
    bubble.Tween->Restart();
    bubble.ShowTime = time;
    bubble.ShowFish = &fish;
    fish.SetSpack(false);
    // Places the bubble at once instead of a frame later. The result can be ignored, since
    // OnUpdate asks again and retires a bubble that is over.
    Follow(NowUse.emplace_back(std::move(bubble)));
}

FishSpack::TimeShow FishSpack::TakeBubble() {
    if (Cached.empty()) {
        TimeShow bubble;
        BindWidgets(bubble, *Clone->Clone(Item));
        return bubble;
    }
    TimeShow bubble = std::move(Cached.back());
    Cached.pop_back();
    return bubble;
}

void FishSpack::OnUpdate(f32) {
    for (size_t i = 0; i < NowUse.size();) {
        TimeShow& bubble = NowUse[i];
        bubble.ShowTime -= SceneMain::Delta();
        // The index moves on only for a bubble that stays; after a removal another bubble may
        // stand at the same index.
        if (Follow(bubble)) {
            ++i;
            continue;
        }
        if (bubble.ShowFish)
            bubble.ShowFish->SetSpack(true);
        bubble.ShowFish = nullptr;
        bubble.Clone->SetActive(false);
        // The bubble is a reference into NowUse, so it must be copied out before its entry is
        // removed.
        Cached.push_back(bubble);
        Utility::ListRemoveAt(NowUse, i);
    }
}
