// What the engine makes of the machine: input, the screen, sound, preferences, settings and jobs.

#include <thread>
#include <tuple>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "engine/os/preferences.h"
#include "engine/os/settings.h"
#include "engine/scene/node.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

using namespace std::literals;
using testing::ElementsAre;

namespace {

class System : public testing::Test, protected SteppedEngine {};

// What the frame hands over: its button change, if any, and the keys fed after it.
std::vector<std::string> Handed() {
    std::vector<std::string> handed;
    if (Input::PointerWentDown() || Input::PointerWentUp())
        handed.push_back(Input::PointerWentDown() ? "down" : "up");
    for (const KeyEvent& event : Input::KeyEvents()) {
        if (event.Type == KeyEvent::Kind::Text)
            handed.push_back(event.Text);
        else
            handed.push_back(event.Repeat ? "Escape again" : "Escape");
    }
    return handed;
}

}  // namespace

// The UI routes a frame's press before its keys, so a frame takes at most one button change, and only as its first
// event: a batch of keys, a click and more keys reaches the game in the order in which it was made, and no click is
// lost.
TEST_F(System, AFrameTakesOneButtonChangeAndOnlyTheKeysThatCameAfterIt) {
    Input::FeedText("a");
    Input::FeedPointerButton({10, 20}, true);
    Input::FeedText("b");
    Input::FeedKey(Key::Escape);
    Input::FeedPointerButton({11, 21}, false);
    Input::FeedPointerMove({500, 500});
    Input::FeedText("c");
    Input::FeedKey(Key::Escape, false, true);

    RunFrames();
    EXPECT_THAT(Handed(), ElementsAre("a"));
    RunFrames();
    EXPECT_THAT(Handed(), ElementsAre("down", "b", "Escape"));
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_THAT(Handed(), ElementsAre("up", "c", "Escape again"));
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::PointerPosition(), Vec2(11, 21));
    RunFrames();
    EXPECT_THAT(Handed(), testing::IsEmpty());
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(500, 500));
}

TEST_F(System, TheScreenIsTheLargestWideRectangleInTheWindow) {
    Display::SetWindowSize(2000, 720);
    EXPECT_EQ(Display::Screen(), (PixelArea{360, 0, 1280, 720}));
    Display::SetWindowSize(1280, 1000);
    EXPECT_EQ(Display::Screen(), (PixelArea{0, 140, 1280, 720}));
    EXPECT_EQ(Display::WindowToScreen({5, 150}), Vec2(5, 710));
    EXPECT_EQ(Display::ScreenToWindow({5, 710}), Vec2(5, 150));
    Display::Close();
}

// A wider phone keeps the whole of its screen; a taller one shows a 16:9 band with equal bands above and below.
TEST_F(System, APhoneScreenIsTheWholeWindowUnlessTheWindowIsTallerThanWide) {
    Display::SetShape(ScreenShape::Phone);
    for (const auto& [width, height, screen] : {std::tuple{1440, 720, PixelArea{0, 0, 1440, 720}},
                                                {1280, 720, PixelArea{0, 0, 1280, 720}},
                                                {1024, 768, PixelArea{0, 96, 1024, 576}},
                                                {1280, 590, PixelArea{0, 0, 1280, 590}}}) {
        Display::SetWindowSize(width, height);
        EXPECT_EQ(Display::Screen(), screen) << width << " x " << height;
    }
    Display::Close();
    Display::SetWindowSize(1440, 720);
    EXPECT_EQ(Display::Screen(), (PixelArea{80, 0, 1280, 720})) << "Closing the display forgets the shape.";
}

TEST_F(System, SoundBehavesTheSameWithAndWithoutADevice) {
    // Half a second: 4000 samples of one byte at 8 kHz.
    const auto header = "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s;
    WriteFileAtomic(Folder() / "beep.wav", header + std::string(4000, '\x80'));
    Resources::Mount(Folder().Path());
    const auto clip = Resources::Load<SoundClip>("Beep");
    ASSERT_TRUE(clip);
    std::vector<f32> heard;
    const Lifetime listening;
    SoundSource::Played.Add(&listening, [&](const SoundClip&, f32 volume) { heard.push_back(volume); });

    for (const char* driver : {"no-such-driver", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        SoundDevice::Open();
        SoundSource& source = Node::Create("speaker")->Add<SoundSource>();
        source.SetVolume(0.5f);
        source.Play(clip);
        RunFor(0.48f);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.04f);
        EXPECT_FALSE(source.IsPlaying());
        source.Play(clip, true);
        for (int i = 0; i < 100; ++i)
            source.PlayOnce(clip, 0.5f);
        RunFor(2);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(heard.back(), 0.25f);
    }
}

TEST_F(System, PreferencesAreSavedByTheEndOfTheFrame) {
    Preferences::SetFloat("BgValue", 0.1f);
    Preferences::SetInt("12-3", -4);
    Preferences::SetText("Account", " <渔夫>\n\"&");
    RunFrames();
    EXPECT_TRUE(FileExists(Device::DataFolder() / "preferences.xml"));
    Preferences::Close();
    EXPECT_EQ(Preferences::GetFloat("BgValue"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("12-3"), -4);
    EXPECT_EQ(Preferences::GetText("Account"), " <渔夫>\n\"&");
    EXPECT_EQ(Preferences::GetInt("BgValue", 9), 9);
}

TEST_F(System, DamagedPreferencesAreSetAside) {
    const std::string damaged = "<Preferences><Int key='Shock' value='1'/><Fl";
    WriteFileAtomic(Device::DataFolder() / "preferences.xml", damaged);
    const ExpectedErrors errors{"is damaged"};
    EXPECT_FALSE(Preferences::Has("Shock"));
    Preferences::SetInt("Shock", 0);
    RunFrames();
    EXPECT_EQ(ReadTextFile(Device::DataFolder() / "preferences.xml.damaged"), damaged);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::EndsWith("it is set aside as preferences.xml.damaged")));
}

TEST_F(System, SettingsAreTypedAndMistakesNameTheLine) {
    const Setting<u8> seats("table.seats", 4);
    const Setting<std::vector<std::string>> lists("logon.lists");
    SettingsFile::Apply("# Comment\r\n[logon]\r\n lists = http://a/?x=1#y  http://b \r\n", "s.ini");
    EXPECT_THAT(lists.Get(), ElementsAre("http://a/?x=1#y", "http://b"));
    EXPECT_EQ(seats.Get(), 4);

    const std::pair<const char*, const char*> cases[] = {
        {"[table]\n\nseats = 256", "s.ini:3: table.seats cannot be \"256\""},
        {"[table]\nsaets = 2", "s.ini:2: there is no setting table.saets"},
        {"[table", "s.ini:1: expected"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { SettingsFile::Apply(text, "s.ini"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

TEST_F(System, ASteppedJobRunsBetweenFramesAndPausesByTheClock) {
    int steps = 0;
    Job job = Jobs::Start([&] {
        do
            ++steps;
        while (Jobs::Pause(1000));
    });
    EXPECT_EQ(steps, 0);
    RunFor(2.5f);
    EXPECT_EQ(steps, 3);
    job.Cancel();
    RunFrames();
    EXPECT_TRUE(job.IsDone());
    EXPECT_EQ(steps, 3);
}

TEST_F(System, StoppingCutsPausesShortAndAnErrorEndsOnlyItsJob) {
    const ExpectedErrors errors{"broken"};
    for (const Jobs::Mode mode : {Jobs::Mode::Free, Jobs::Mode::Stepped}) {
        Jobs::SetMode(mode);
        const Job sleeper = Jobs::Start([] { Jobs::Pause(3'600'000); });
        const Job failing = Jobs::Start([] { throw std::runtime_error("broken"); });
        RunFrames();
        Jobs::StopAll();
        EXPECT_TRUE(sleeper.IsDone() && failing.IsDone());
    }
}
