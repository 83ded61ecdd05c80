/*
 * Drives the core's effects, blur, fish preview, animator scripts and looping list through a
 * stepped engine, so that time passes only where a test runs frames or calls Update. A Ref reads
 * as false once its node is destroyed, which is how the tests see that something has ended.
 * Managers are reached through their shared Instance, so each test makes its engine first and then
 * the nodes and requests that it checks.
 */
#include <gmock/gmock.h>

#include "core/animation/animator_scripts.h"
#include "core/effects/global_effect_mgr.h"
#include "core/lists/x_loop_scroll_view.h"
#include "core/render/render_target.h"
#include "core/render/vague.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "engine/render/picture_mesh.h"
#include "engine/render/renderer.h"
#include "engine/resources/prefab.h"
#include "tests/support/stepped_engine.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"

namespace {

// The test owns the host and moves it through At; destroying it shows what an effect does once
// nothing is left to follow.
struct Host final : Referable, IGlobalEffect {
    Vec3 Position() const override { return At; }
    Vec3 At{0};
};

Ref<Node> Make(std::string_view xml) {
    return Prefab::Parse(xml)->Instantiate();
}

TEST(TimedEffects, AppearAfterTheirDelayAndEndTogether) {
    SteppedEngine engine;
    GlobalEffectMgr& effects = GlobalEffectMgr::Instance();
    const Ref<Node> first = Node::Create("First"), late = Node::Create("Late"), last = Node::Create("Last");
    effects.AddEffect({first, 0, 1});
    effects.AddEffect({late, 1, 2});
    effects.AddEffect({last, 0, 1});

    effects.Update(0.5f);
    EXPECT_TRUE(first->IsActive() && !late->IsActive());
    effects.Update(0.5f);
    EXPECT_TRUE(!first && !last && late->IsActive());
    // The clock stands at 2.5 here. Late's life of 2 counts from its appearance at 1, so it lasts
    // until 3; counted from the start it would have ended at 2.
    effects.Update(1.5f);
    EXPECT_TRUE(late);
    effects.Clear();
    EXPECT_FALSE(late);
}

TEST(TimedEffects, FollowTheirHostForAsLongAsItLives) {
    SteppedEngine engine;
    GlobalEffectMgr& effects = GlobalEffectMgr::Instance();
    auto host = std::make_unique<Host>();
    const Ref<Node> beam = Node::Create("Beam");
    const auto effect =
        effects.AddEffect({host.get(), beam, {1, 0, 0}, 0, 5, GlobalEffectPosConverter::LaserPosConvert});

    host->At = {10, 20, 500};
    effects.Update(0.1f);
    // The host goes before the second update, so the beam must keep the last place it was given,
    // and its remaining life, without asking the host again.
    host.reset();
    effects.Update(0.1f);
    EXPECT_EQ(beam->WorldPosition(), Vec3(11, 20, 480));

    // A life of zero ends the effect at the next update, although most of its 5 seconds remain.
    effect->Life = 0;
    effects.Update(0.1f);
    EXPECT_FALSE(beam);
}

TEST(Blur, AnswersTheLastRequestOnceWithASmallPicture) {
    SteppedEngine engine;
    Make(R"(<Camera main="true" script="Vague"/>)");
    const Lifetime owner;
    std::vector<int> widths;
    Vague::Instance->GetVagueTexture({owner, [](TexturePtr) { ADD_FAILURE() << "replaced, yet answered"; }});
    Vague::Instance->GetVagueTexture({owner, [&](TexturePtr picture) { widths.push_back(picture->Width()); }});
    engine.RunFrames(3);
    // One entry after three frames shows that the request was answered once and not again with
    // each frame.
    EXPECT_THAT(widths, testing::ElementsAre(320));
}

// A window that opens while no frame is drawn, as under a screenshot-only display, is shown what the next drawn frame
// holds, and not a blank picture.
TEST(Blur, WaitsForAFrameThatIsDrawnWhileTheDisplayIsOpen) {
    SteppedEngine engine;
    Display::Open({.Offscreen = true});
    Display::SetDrawing(false);
    Make(R"(<Camera main="true" script="Vague" background="#204060"/>)");
    const Lifetime owner;
    TexturePtr blurred;
    Vague::Instance->GetVagueTexture({owner, [&](TexturePtr picture) { blurred = std::move(picture); }});
    engine.RunFrames(3);
    EXPECT_FALSE(blurred);

    // The screenshot draws a frame although drawing is off, and that frame serves the request
    // still waiting.
    Renderer::Screenshot();
    ASSERT_TRUE(blurred);
    // Blurring an even background leaves its colour as it was, so a blank picture would show here.
    EXPECT_EQ(Renderer::ReadPixels(*blurred).Pixel(40, 40), Color::FromRgb(0x204060));
    Display::Close();
}

TEST(FishPreview, TurnsByTheSumOfTheDrags) {
    SteppedEngine engine;
    RenderTarget::FindFish = [](u8) { return RenderTarget::FishModel{Prefab::Parse(R"(<Node name="Fish"/>)"), 40}; };
    RenderTarget preview(*Make(R"(<Picture picture="HallBg/HallBg"/>)"));
    preview.RenderSingleFish(3);
    const Ref<Node> fish = Node::FindRoot("FishPreview/Fish");
    EXPECT_EQ(fish->WorldPosition(), Vec3(10000, 0, 50));

    // Each drag goes 20 pixels to the left and ends with a release. The second must add to the
    // first's turn; starting again from the first angle would miss the expected one.
    for (int drag = 0; drag < 2; ++drag) {
        Input::FeedPointerButton({300, 100}, true);
        engine.RunFrames(2);
        Input::FeedPointerMove({280, 100});
        engine.RunFrames(2);
        Input::FeedPointerButton({280, 100}, false);
        engine.RunFrames(2);
    }
    EXPECT_NEAR(fish->Euler().y, 220, 0.1);
    preview.Shutdown();
    EXPECT_FALSE(fish);
}

TEST(AnimatorScripts, WindByAFixedStepAndStopAtTheTarget) {
    SteppedEngine engine;
    // The marker moves 350 over a length of 35, so its x is ten times the animation's time: x 30
    // means time 3, and x 70 the target 7.
    const Ref<Node> marker = Make(R"(<Node script="AnimationCon"><Animator length="35" at="0 0, 350 0"/></Node>)");
    engine.RunFrames(5);
    // Until it is given a target, the script holds the animation at its start.
    EXPECT_EQ(marker->Position().x, 0);
    marker->Get<AnimationCon>()->SetPlayFrameAnimation(7, 10);
    engine.RunFrames(22);
    EXPECT_NEAR(marker->Position().x, 30, 0.1);
    engine.RunFrames(100);
    EXPECT_NEAR(marker->Position().x, 70, 1.5);
}

TEST(MovingPictures, WaterCyclesThroughItsFrames) {
    SteppedEngine engine;
    const Ref<Node> water = Make(R"(<Picture picture="coin star" script="Ef_WaterWave"/>)");
    std::vector<std::string_view> shown;
    for (int frame = 0; frame < 7; ++frame) {
        engine.RunFrames();
        shown.push_back(water->Get<PictureMesh>()->Paint.MainTex.name);
    }
    // Joins runs of the same picture, so the check is of the order and the return to the first,
    // not of how many frames each one stays.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, testing::ElementsAre("coin", "star", "coin"));
}

TEST(LoopScrollView, EightRowsServeAHundredAndComeBack) {
    SteppedEngine engine;
    ScrollView& view = Node::Create("View")->Add<ScrollView>();
    view.SetSize({200, 200});
    const Ref<Node> rows = Node::Create("Rows", view.GetNode());
    rows->SetPosition({0, 75, 0});
    rows->Add<Grid>().Cell = {200, 50};
    for (int i = 0; i < 8; ++i)
        Node::Create("Row", rows);

    XLoopScrollView& list = rows->Add<XLoopScrollView>();
    int filled = 0;
    list.SetDelegate({list, [&](Node&) { ++filled; }});
    const auto scrollBy = [&](f32 step, int frames) {
        view.BeginDrag();
        for (int i = 0; i < frames; ++i) {
            view.DragBy({0, step});
            engine.RunFrames();
        }
        view.EndDrag();
        engine.RunFor(2);
    };
    const auto firstRow = [&] { return XLoopScrollView::IndexOf(list.GetItemList().front()->GetNode()); };

    list.Init(100);
    // The scroll mark measures the hundred rows, not the eight that serve them.
    EXPECT_FLOAT_EQ(view.ListLength, 100 * 50.0f);
    // Drags 25 * 220 = 5500, beyond the 5000 of the whole list, so the two seconds after the
    // release must bring it back to its end.
    scrollBy(25, 220);
    EXPECT_EQ(firstRow(), 92);
    // Eight rows filled at the start and 92 on the way down: no index is filled twice, not even
    // while the list is pulled past its end.
    EXPECT_EQ(filled, 100);
    EXPECT_TRUE(list.GetItemList().back()->IsVisible());
    for (const Node* row : rows->Children())
        EXPECT_EQ(row->Position().y, -50.0f * static_cast<f32>(XLoopScrollView::IndexOf(*row)));

    scrollBy(-25, 220);
    EXPECT_EQ(firstRow(), 0);
    EXPECT_NEAR(view.Offset().y, 0, 1);

    scrollBy(25, 60);
    // The list stands some 1500 down when it shrinks to three rows. They need 150 of the view's
    // 200, so nothing is left to scroll, and the rows must return to the first indices, with the
    // spare ones switched off.
    list.UpdateListItem(3);
    EXPECT_EQ(view.ListLength, 0);
    EXPECT_TRUE(rows->Find("2")->Get<Widget>()->IsVisible());
    EXPECT_FALSE(rows->Find("3")->IsActive());
}

}  // namespace
