#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "engine/os/input.h"
#include "engine/resources/prefab.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/pointer/pointer.h"
#include "ui/scrolling/child_centering.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    void Show(const std::string& layout) {
        root = Prefab::Parse("<UiRoot>" + layout + "</UiRoot>")->Instantiate();
        engine.RunFor(0.3f);
    }

    // Points are UI units, which at the default size are pixels from the centre. A press waits, as a player does,
    // where something has just come up or gone.
    void Touch(Vec2 point, bool held) {
        while (held && Pointer::SettledAtMs(point + Vec2(640, 360)) > FrameTime::RealNowMs())
            engine.RunFrames();
        TouchAtOnce(point, held);
    }

    void TouchAtOnce(Vec2 point, bool held) {
        Input::FeedPointerButton(point + Vec2(640, 360), held);
        engine.RunFrames();
    }

    void Tap(Vec2 point) {
        Touch(point, true);
        Touch(point, false);
    }

    // Two frames after the last press, whatever has just come or gone there.
    void TapAtOnce(Vec2 point) {
        TouchAtOnce(point, true);
        TouchAtOnce(point, false);
    }

    void Drag(Vec2 from, Vec2 to) {
        Touch(from, true);
        for (int step = 1; step <= 15; ++step) {
            Input::FeedPointerMove(Lerp(from, to, step / 10.0f) + Vec2(640, 360));
            engine.RunFrames();
        }
        Touch(to, false);
    }

    void Record(const std::string& path) {
        root->Find<HitArea>(path)->Clicked = {Forever(), [this](Node& node) { heard.push_back(node.Name()); }};
    }

    SteppedEngine engine;
    Ref<Node> root;
    std::vector<std::string> heard;
};

TEST_F(Widgets, ADialogKeepsPressesFromWhatLiesBelowUntilItsOwnButtonDestroysIt) {
    Show(R"(<Dialog><Button name="Ok"/></Dialog><Screen><Button name="Below" at="500 0"/></Screen>)");
    Record("Screen/Below");
    const Ref<Node> dialog = root->Find("Dialog");
    dialog->Find<Button>("Ok")->Clicked = {dialog, [&, word = std::string(64, 'x')](Node&) {
                                               dialog->Destroy();
                                               heard.push_back(word.substr(0, 1));
                                           }};
    Tap({500, 0});
    Tap({0, 0});
    Tap({500, 0});
    EXPECT_THAT(heard, ElementsAre("x", "Below"));
    Tap({0, 0});
    EXPECT_FALSE(Pointer::PressHitUi());
}

// A tap two frames after the last is as quick as a double click's second press.
TEST_F(Widgets, APressLandsOnWhatStandsThereUnlessItHasJustComeOrGone) {
    Show(R"(<Screen><Input name="Below" size="200 60"/><Button name="Again" at="300 0" size="100 60"/>
              <Button name="Next" at="300 -70" size="100 60"/><Sprite name="Tip" at="300 0" size="100 60" active="false"/>
              <ScrollView name="List" at="-300 0" size="200 200" clip="true"><Button name="Row" size="100 60"/>
                <Button name="Far" at="0 -400" size="100 60"/></ScrollView></Screen>
            <Dialog name="Over"><Button name="Ok" size="100 60"/></Dialog>
            <Dialog name="Then" active="false"><Button name="Read" size="100 60"/></Dialog>)");
    for (const std::string path : {"Screen/Again", "Screen/Next", "Screen/List/Row", "Over/Ok", "Then/Read"})
        Record(path);
    const Ref<Node> over = root->Find("Over");
    const auto pause = [&] { engine.RunFrames(Pointer::SettleMs / SteppedEngine::FrameMs); };
    const auto okDoes = [&](std::function<void()> action) {
        over->SetActive(true);
        root->Find<HitArea>("Over/Ok")->Clicked = {Forever(), [this, action](Node&) {
                                                       heard.push_back("Ok");
                                                       action();
                                                   }};
        pause();
    };

    // What a closed window uncovered takes nothing at once, a text field among it, and then a press of its own.
    okDoes([&] { over->SetActive(false); });
    Tap({0, 0});
    TapAtOnce({0, 0});
    EXPECT_TRUE(Pointer::PressHitUi());
    EXPECT_FALSE(TextInput::Focused());
    TapAtOnce({300, 0});
    EXPECT_THAT(heard, ElementsAre("Ok"));
    pause();
    Tap({0, 0});
    EXPECT_TRUE(TextInput::Focused());

    // What stays takes every press, a double click's second and a neighbour's quick tap among them, whatever comes
    // and goes that takes none, and whatever rows a list brings out of view.
    heard.clear();
    Tap({300, 0});
    TapAtOnce({300, 0});
    TapAtOnce({300, -70});
    root->Find("Screen/Tip")->SetActive(true);
    root->Find("Screen/List/Far")->SetActive(false);
    root->Find("Screen/List/Far")->SetActive(true);
    TapAtOnce({300, 0});
    TapAtOnce({-300, 0});
    EXPECT_THAT(heard, ElementsAre("Again", "Again", "Next", "Again", "Row"));

    // A window that comes up under the finger, or the same one shown afresh, takes nothing until it has stood there.
    heard.clear();
    okDoes([&] {
        over->SetActive(false);
        root->Find("Then")->SetActive(true);
    });
    Tap({0, 0});
    TapAtOnce({0, 0});
    EXPECT_THAT(heard, ElementsAre("Ok"));
    engine.RunFrames(Pointer::SettleMs / SteppedEngine::FrameMs - 5);
    TapAtOnce({0, 0});
    EXPECT_THAT(heard, ElementsAre("Ok"));
    pause();
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("Ok", "Read"));
    root->Find("Then")->SetActive(false);
    okDoes([&] {
        over->SetActive(false);
        over->SetActive(true);
    });
    Tap({0, 0});
    TapAtOnce({0, 0});
    EXPECT_THAT(heard, ElementsAre("Ok", "Read", "Ok"));

    // One that goes by itself, with no press, is the same: the press that was on its way to it takes nothing.
    heard.clear();
    pause();
    over->SetActive(false);
    engine.RunFrames(150 / SteppedEngine::FrameMs);
    TapAtOnce({300, 0});
    EXPECT_THAT(heard, testing::IsEmpty());
    Tap({300, 0});
    EXPECT_THAT(heard, ElementsAre("Again"));
}

// Drags and presses on what stays are the rule's edges: a slider that has just come follows a drag that starts on it,
// and a button switched off and on again where it stands takes the next press at once.
TEST_F(Widgets, ADragFromWhatHasJustComeStillDragsAndASwitchedButtonHasNotMoved) {
    Show(R"(<Slider name="Slider" size="420 24" active="false"/><Button name="B" at="0 200" size="100 60"/>)");
    Record("B");
    root->Find("Slider")->SetActive(true);
    TouchAtOnce({-200, 0}, true);
    for (int step = 1; step <= 10; ++step) {
        Input::FeedPointerMove(Lerp(Vec2(-200, 0), Vec2(100, 0), step / 10.0f) + Vec2(640, 360));
        engine.RunFrames();
    }
    TouchAtOnce({100, 0}, false);
    EXPECT_NEAR(root->Find<Slider>("Slider")->Value(), 0.75f, 0.05f);
    EXPECT_TRUE(Pointer::PressHitUi());

    root->Find<HitArea>("B")->SetEnabled(false);
    engine.RunFrames();
    root->Find<HitArea>("B")->SetEnabled(true);
    TapAtOnce({0, 200});
    EXPECT_THAT(heard, ElementsAre("B"));
}

// A group that folds away by shrinking to nothing is hidden once it has: it went from where the player saw it.
TEST_F(Widgets, APressWhereAFoldedGroupStoodTakesNothingAtOnce) {
    Show(R"(<Panel name="Group" at="200 0"><Button name="B" at="100 0" size="100 60"/></Panel>)");
    const Ref<Node> group = root->Find("Group");
    engine.RunFrames(Pointer::SettleMs / SteppedEngine::FrameMs);
    group->SetScale(0);
    engine.RunFrames();
    group->SetActive(false);
    engine.RunFrames(150 / SteppedEngine::FrameMs);
    TapAtOnce({300, 0});
    EXPECT_TRUE(Pointer::PressHitUi()) << "a press where the folded button stood fired at the sea";
    engine.RunFrames(Pointer::SettleMs / SteppedEngine::FrameMs);
    TapAtOnce({300, 0});
    EXPECT_FALSE(Pointer::PressHitUi());
}

// Empty space is the sea at a table, which fires for a press that is not on the UI.
TEST_F(Widgets, APressOnEmptySpaceFiresUnlessSomethingHasJustComeOrGoneThere) {
    Show(R"(<Panel name="Over" active="false"><Button name="Ok" size="100 60"/></Panel>)");
    Record("Over/Ok");
    std::vector<std::string> told;
    Pointer::AnyPress.Add(root, [&](Node& node, bool down) {
        if (down)
            told.push_back((&node == root.Get() ? "the root" : node.Name()) +
                           (Pointer::PressHitUi() ? ", on the UI" : ""));
    });
    Tap({0, 0});
    TapAtOnce({0, 0});
    TouchAtOnce({0, 0}, true);
    root->Find("Over")->SetActive(true);
    TouchAtOnce({0, 0}, false);
    TapAtOnce({0, 0});
    TapAtOnce({200, 0});
    EXPECT_THAT(told, ElementsAre("the root", "the root", "the root", "the root, on the UI", "the root"));
    EXPECT_THAT(heard, testing::IsEmpty());
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("Ok"));
}

TEST_F(Widgets, OneTabOfAGroupIsOnAndTheOldOneTellsFirst) {
    Show(R"(<Tab name="A" at="-200 0" on="true"/><Tab name="B" at="200 0"/>)");
    for (const std::string name : {"A", "B"})
        root->Find<Toggle>(name)->Changed.Add(Forever(),
                                              [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    Tap({200, 0});
    Tap({200, 0});
    EXPECT_THAT(heard, ElementsAre("A-", "B+"));
    EXPECT_FALSE(root->Find("A/On")->IsActive());
}

TEST_F(Widgets, AnInputFiltersLimitsAndMasksWhatIsTypedOrPasted) {
    Show(R"(<Input accepts="digits" limit="5" masked="true"/>)");
    Tap({0, 0});
    Input::FeedText("1a23");
    Input::FeedKey(Key::Left);
    Input::FeedKey(Key::Backspace);
    Input::SetClipboard("98765");
    Input::FeedKey(Key::Paste);
    engine.RunFrames(2);
    EXPECT_EQ(root->Find<TextInput>("Input")->Text(), "19873");
    EXPECT_THAT(root->Find<Label>("Input/Text")->Text(), testing::Not(testing::HasSubstr("9")));
    EXPECT_FALSE(root->Find("Input/Label")->IsActive());
}

// Tab from the last box leads back to the first, which the frame has already updated; Enter leaves the rest to nobody.
TEST_F(Widgets, EachKeyLandsInTheBoxThatHasTheKeyboardWhenItComes) {
    Show(R"(<Input name="A" at="0 100"/><Input name="B" at="0 -100"/>)");
    Tap({0, -100});
    Input::FeedText("b");
    Input::FeedKey(Key::Tab);
    Input::FeedText("a");
    Input::FeedKey(Key::Tab);
    Input::FeedText("c");
    Input::FeedKey(Key::Enter);
    Input::FeedText("x");
    engine.RunFrames();
    EXPECT_EQ(root->Find<TextInput>("A")->Text(), "a");
    EXPECT_EQ(root->Find<TextInput>("B")->Text(), "c");  // Tab selects what the box holds.
    EXPECT_FALSE(TextInput::Focused());
}

// Home and End go to the ends of the caret's line as the box shows it: a line that Enter started, one that the box
// wrapped at a blank, and one that it had to wrap inside a word, whose end is where the next line begins and where End
// keeps the caret on the line that it ends.
TEST_F(Widgets, HomeAndEndGoToTheEndsOfTheCaretsLineAsTheBoxShowsIt) {
    Show(R"(<Input size="300 300" multiline="true" align="top-left"/>)");
    const Ref<TextInput> box = root->Find<TextInput>("Input");
    const auto lines = [&] { return root->Find<Label>("Input/Text")->ShownLines(); };
    const auto press = [&](std::initializer_list<Key> keys, std::string typed) {
        for (const Key key : keys)
            Input::FeedKey(key);
        Input::FeedText(std::move(typed));
        engine.RunFrames();
    };
    Tap({0, 0});

    press({}, "Dear crew");
    press({Key::Enter}, "whales");
    press({Key::Home}, "more ");
    press({Key::End}, "!");
    press({Key::Up, Key::Home}, "To the ");
    press({Key::End}, ",");
    EXPECT_EQ(box->Text(), "To the Dear crew,\nmore whales!");

    box->SetText("");
    const std::string words = "the reef is full of whales and the sharks are hungry";
    press({}, words);
    std::vector<std::string> shown = lines();
    ASSERT_GE(shown.size(), 3u) << "the words wrap";
    const size_t lastLine = words.size() - shown.back().size();
    press({Key::Home}, "|");
    EXPECT_EQ(box->Text(), words.substr(0, lastLine) + "|" + words.substr(lastLine));
    press({Key::Up, Key::End}, "|");
    const size_t middleEnds = lastLine - 1;  // Before the blank at which it wrapped.
    EXPECT_EQ(box->Text(), words.substr(0, middleEnds) + "|" + words.substr(middleEnds, lastLine - middleEnds) + "|" +
                               words.substr(lastLine));

    box->SetText("");
    const std::string word(60, 'w');
    press({}, word);
    shown = lines();
    ASSERT_GE(shown.size(), 2u) << "the word wraps";
    for (size_t line = 1; line < shown.size(); ++line)
        press({Key::Up}, "");
    press({Key::Home, Key::End, Key::End, Key::Home}, "<");
    const std::string marked = "<" + word;
    ASSERT_EQ(box->Text(), marked);
    const size_t firstLine = lines()[0].size();
    press({Key::End}, ">");
    EXPECT_EQ(box->Text(), marked.substr(0, firstLine) + ">" + marked.substr(firstLine));
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithinItsLimitsAndADragIsNoClick) {
    Show(
        R"(<List size="400 300" cell="400 100"><Repeat count="10"><Button name="Row${i}" size="400 100"/></Repeat></List>)");
    for (int row = 0; row < 10; ++row)
        Record("List/Grid/Row" + std::to_string(row));
    Tap({0, -200});  // The fourth row is there, but cut off.
    Drag({0, -100}, {0, 100});
    engine.RunFor(1);
    EXPECT_THAT(heard, testing::IsEmpty());
    Tap({0, 100});
    EXPECT_THAT(heard, ElementsAre("Row2"));
    // A drag is no tap, and the press right after it one of its own.
    Drag({0, 100}, {0, -100});
    Tap({0, 100});
    EXPECT_THAT(heard, ElementsAre("Row2", "Row0"));

    Input::FeedWheel(-100);
    engine.RunFor(4);
    EXPECT_NEAR(root->Find<ScrollView>("List")->Offset().y, 700, 1);
}

TEST_F(Widgets, ASliderFollowsThePointerAndABarDoesNot) {
    Show(R"(<Slider size="420 24"/><Bar at="0 200" value="0.25"/>)");
    Drag({-200, 0}, {100, 60});
    Tap({140, 200});
    EXPECT_NEAR(root->Find<Slider>("Slider")->Value(), 0.75f, 0.01f);
    EXPECT_EQ(root->Find<Slider>("Bar")->Value(), 0.25f);
}

TEST_F(Widgets, ACentringGridBringsTheNearestRowToTheMiddleAfterADragAndSaysWhichItIs) {
    Show(R"(<ScrollView name="View" vertical="false" size="500 200">
              <Grid name="Grid" cell="100 100" vertical="false"><Centering/>
                <Repeat count="8"><Button name="Row${i}" size="90 90"/></Repeat>
              </Grid>
            </ScrollView>)");
    const Ref<ChildCentering> centring = root->Find<ChildCentering>("View/Grid");
    centring->Centered.Add(Forever(), [this](Node& row) { heard.push_back(row.Name()); });
    const auto centredAt = [&] { return centring->CenteredChild()->WorldPosition().x * 360; };

    Drag({0, 0}, {-150, 0});
    engine.RunFor(2);
    ASSERT_THAT(heard, testing::SizeIs(1));
    EXPECT_NE(heard.back(), "Row0");
    EXPECT_EQ(heard.back(), centring->CenteredChild()->Name());
    EXPECT_NEAR(centredAt(), 0, 1);

    for (int drag = 0; drag < 3; ++drag)
        Drag({0, 0}, {-200, 0});
    engine.RunFor(2);
    EXPECT_EQ(heard.back(), "Row7") << "the last row reaches the middle too";
    EXPECT_NEAR(centredAt(), 0, 1);
}

TEST_F(Widgets, ACentringThatKeepsInsideStopsAtTheEndsAndNamesTheRowNearestTheMiddle) {
    Show(R"(<ScrollView name="View" vertical="false" size="500 200">
              <Grid name="Grid" cell="100 100" vertical="false"><Centering keepInside="true"/>
                <Repeat count="8"><Button name="Row${i}" size="90 90"/></Repeat>
              </Grid>
            </ScrollView>)");
    const Ref<ScrollView> view = root->Find<ScrollView>("View");
    const Ref<ChildCentering> centring = root->Find<ChildCentering>("View/Grid");
    centring->Centered.Add(Forever(), [this](Node& row) { heard.push_back(row.Name()); });
    const auto edgeOf = [&](const char* row, f32 side) {
        return root->Find(std::string("View/Grid/") + row)->WorldPosition().x * 360 + side * 45;
    };

    centring->CenterOn(*root->Find("View/Grid/Row0"));
    engine.RunFor(2);
    EXPECT_EQ(centring->CenteredChild()->Name(), "Row0");
    EXPECT_NEAR(edgeOf("Row0", -1), -250, 1) << "the first row stands at the frame's left end, not in its middle";

    Drag({0, 0}, {-20, 0});
    engine.RunFor(2);
    EXPECT_EQ(heard.back(), "Row2") << "at the end, the row in the middle is named";
    EXPECT_NEAR(edgeOf("Row0", -1), -250, 1);

    for (int drag = 0; drag < 3; ++drag)
        Drag({0, 0}, {-200, 0});
    engine.RunFor(2);
    EXPECT_EQ(heard.back(), "Row5");
    EXPECT_NEAR(edgeOf("Row7", 1), 250, 1) << "the last row stands at the right end";
    EXPECT_TRUE(view->FillingLimits().Contains(view->Offset()));

    Show(R"(<ScrollView name="Short" vertical="false" size="500 200">
              <Grid name="Grid" cell="100 100" vertical="false"><Centering keepInside="true"/>
                <Repeat count="3"><Button name="Row${i}" size="90 90"/></Repeat>
              </Grid>
            </ScrollView>)");
    root->Find<ChildCentering>("Short/Grid")->CenterOn(*root->Find("Short/Grid/Row0"));
    engine.RunFor(2);
    EXPECT_NEAR(root->Find("Short/Grid/Row1")->WorldPosition().x * 360, 0, 1) << "a short list stands in the middle";
}

TEST_F(Widgets, TextNeverLeavesItsFrameAndIsMarkupOnlyWhenAsked) {
    Show(R"(<Label name="Framed" size="120 30"/><Label name="Free"/>)");
    const Ref<Label> framed = root->Find<Label>("Framed");
    framed->SetText("A very long name that cannot fit 一条很长的名字");
    EXPECT_LE(framed->TextSize().x, 120);
    EXPECT_TRUE(framed->IsCut());

    const Ref<Label> free = root->Find<Label>("Free");
    free->SetText("[FF0000]red[-]");
    const f32 plainWidth = free->Width();
    EXPECT_EQ(free->ShownText(), "[FF0000]red[-]");
    free->SetRichText("[FF0000]red[-]");
    EXPECT_EQ(free->ShownText(), "red");
    EXPECT_LT(free->Width(), plainWidth / 2);
}

TEST_F(Widgets, ATweenKeepsItsProgressWhenItsDurationChangesAndReversesFromThere) {
    Show(R"(<Node><PositionTween from="0 0" to="100 0" duration="1" enabled="false"/></Node>)");
    const Ref<PositionTween> tween = root->Find<PositionTween>("Node");
    tween->Finished.Add(Forever(), [this] { heard.emplace_back("finished"); });
    tween->PlayForward();
    engine.RunFor(0.5f);
    tween->Duration = 2;
    engine.RunFor(0.5f);
    EXPECT_NEAR(tween->Value().x, 75, 2);
    tween->PlayReverse();
    engine.RunFor(2);
    EXPECT_EQ(tween->Value().x, 0);
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(Widgets, MistakesInALayoutAreReported) {
    const ExpectedErrors errors{"fontsize", "no_such_style", "no_such_sprite", "attribute click"};
    Show(R"(<Label fontsize="3"/><Label style="no_such_style"/><Sprite sprite="no_such_sprite" click="OnNothing"/>)");
}

}  // namespace
