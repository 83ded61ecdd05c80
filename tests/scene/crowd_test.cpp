// What a crowd costs the renderer.

#include "engine/render/renderer.h"
#include "player/catched_data.h"
#include "scene/fish/fish_opts.h"
#include "tests/scene/scene_test.h"

namespace {

using Crowd = SceneTest;

}  // namespace

// Fish that die on top of each other bubble, and the bubbles lie on the fish's own sheet: were they on another, each
// fish would split the batch of those behind it.
TEST_F(Crowd, FishDyingInAHeapTakeNoMoreDrawCallsThanLivingOnes) {
    SitAtTable(game);
    game.RunFor(1);  // What comes up after sitting down has come.
    std::vector<Ref<Fish>> heap;
    heap.reserve(12);
    for (int i = 0; i < 12; ++i)
        heap.push_back(Place());
    game.RunFor(0.1f);
    const int living = Renderer::MeasureFrame().drawCalls;

    for (const Ref<Fish>& fish : heap) {
        const auto record = std::make_shared<CatchedData>();
        record->ClientSeat = SceneRuntime::MyClientSeat();
        const auto death = std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true);
        death->SetDeadData(0, false, record);
        fish->SetCatched(record->ClientSeat);
        fish->AddOpt(death);
    }
    game.RunFor(0.3f);
    EXPECT_LE(Renderer::MeasureFrame().drawCalls, living + 1);
}
