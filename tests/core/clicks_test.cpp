// Binding a click: what answers a tap, with which sender, and for how long.
#include <gmock/gmock.h>

#include "core/game_tools.h"
#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "engine/frame_time.h"
#include "engine/os/input.h"
#include "engine/resources/prefab.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "ui/controls/button.h"
#include "ui/pointer/pointer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Window final : public View {
public:
    using View::OnClick;
};

class Part final : public BaseWnd {
public:
    using BaseWnd::OnClick;
};

class Clicks : public testing::Test {
protected:
    Clicks() {
        // With the 640 that Tap adds, Left, Head and Right answer at x = -300, 0 and 300.
        root = Prefab::Parse(R"(<UiRoot>
            <Node name="Window">
              <Button name="Left" at="-300 0"/>
              <Node name="Row" at="0 0"><Button name="Head"/></Node>
              <Button name="Right" at="300 0"/>
            </Node>
          </UiRoot>)")
                   ->Instantiate();
        window = &root->Find("Window")->Add<Window>();
        part.m_BaseWndObject = root->Find("Window");
        engine.RunFor(0.3f);
    }

    // As a player does, once what has just come up there has stood for a moment.
    void Tap(f32 x) {
        while (Pointer::SettledAtMs(Vec2(x + 640, 360)) > FrameTime::RealNowMs())
            engine.RunFrames();
        // The press and the release each get a frame of their own, as running a frame is what
        // takes in the fed input.
        for (const bool held : {true, false}) {
            Input::FeedPointerButton(Vec2(x + 640, 360), held);
            engine.RunFrames();
        }
    }

    // Puts the label and the sender's name into heard, so a test sees both which binding answered
    // and which node was handed to it. The handler keeps a pointer to the fixture and must not be
    // called after it is gone.
    ClickHandler Note(std::string what) {
        return [this, what](Node& sender) { heard.push_back(what + ":" + std::string(sender.Name())); };
    }

    SteppedEngine engine;
    Ref<Node> root;
    Ref<Window> window;
    Part part;
    std::vector<std::string> heard;
};

TEST_F(Clicks, EveryFormBindsTheNodeItNamesAndHandsItToTheHandler) {
    const Ref<Node> row = root->Find("Window/Row");
    // Each form ends at the same button, Window/Row/Head, and returns it; they differ in the owner
    // and in where the path starts.
    const std::function<Ref<Node>(ClickHandler)> forms[] = {
        [&](ClickHandler h) { return window->OnClick("Row/Head", std::move(h)); },
        [&](ClickHandler h) { return window->OnClick(row->Find("Head"), std::move(h)); },
        [&](ClickHandler h) { return window->OnClick(row, "Head", std::move(h)); },
        [&](ClickHandler h) { return part.OnClick("Row/Head", std::move(h)); },
        [&](ClickHandler h) { return part.OnClick(row, "Head", std::move(h)); },
        [&](ClickHandler h) { return OnClick(window, row, "Head", std::move(h)); },
        [&](ClickHandler h) { return GameTools::RegisterButton(row, "Head", window, std::move(h)); },
    };
    for (size_t form = 0; form < std::size(forms); ++form) {
        heard.clear();
        EXPECT_EQ(forms[form](Note("first")), row->Find("Head")) << form;
        forms[form](Note("second"));
        // One tap must leave one entry: a first handler that still lived would put first:Head into
        // the list as well.
        Tap(0);
        EXPECT_THAT(heard, ElementsAre("second:Head")) << "a second binding replaces the first, form " << form;
    }
}

TEST_F(Clicks, TheEmptyPathIsTheNodeItselfAndAHandlerMayTakeNothing) {
    int taps = 0;
    window->OnClick(root->Find("Window/Left"), [&] { ++taps; });
    part.OnClick(root->Find("Window/Right"), [&] { ++taps; });
    Tap(-300);
    Tap(300);
    EXPECT_EQ(taps, 2);
}

TEST_F(Clicks, AHandlerEndsWithItsOwner) {
    auto owner = std::make_unique<Lifetime>();
    OnClick(owner.get(), root, "Window/Left", Note("plain"));
    window->OnClick("Right", Note("window"));
    // Both owners go while the buttons themselves are left alone, so the taps still have something
    // to land on, and silence shows that the handlers are gone.
    owner.reset();
    window->Remove();
    engine.RunFrames();
    Tap(-300);
    Tap(300);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Clicks, ACloneStartsUnboundAndAnswersWhatItsOwnBindingSays) {
    const Ref<Node> row = root->Find("Window/Row");
    window->OnClick(row, "Head", Note("source"));
    const Ref<Node> copy = row->Clone(root->Find("Window"));
    copy->SetName("Copy");
    copy->SetPosition(Vec3(300, 0, 0));
    // The copy's Head lies at the same place, so Right has to give way to let the tap reach it.
    root->Find("Window/Right")->SetActive(false);
    engine.RunFrames();
    Tap(300);
    EXPECT_THAT(heard, IsEmpty());
    // Both buttons are named Head, so this handler notes the parent's name, which tells the copy
    // from its source.
    window->OnClick(copy, "Head", [&](Node& head) { heard.push_back(std::string(head.Parent()->Name())); });
    Tap(300);
    // The source keeps its own binding after the copy gets one.
    Tap(0);
    EXPECT_THAT(heard, ElementsAre("Copy", "source:Head"));
}

TEST_F(Clicks, AMissingButtonIsOneErrorAndAnEmptyRootIsSkipped) {
    {
        // The error is expected only inside this block; the empty roots below must return nothing
        // without reporting one.
        const ExpectedErrors errors{"has no child \"Row/Nope\""};
        EXPECT_FALSE(window->OnClick("Row/Nope", Note("x")));
    }
    EXPECT_FALSE(window->OnClick(Ref<Node>(), Note("x")));
    EXPECT_FALSE(part.OnClick(Ref<Node>(), "Left", Note("x")));
}

}  // namespace
