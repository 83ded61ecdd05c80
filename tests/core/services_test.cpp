/*
 * Checks small services against exact values: the server clock, local files, password digests,
 * amount and name formats, and saving a part of the screen. Where time, files or drawing matter, a
 * stepped engine stands in for the running game, and errors that a test provokes are declared
 * beforehand.
 */
#include <gmock/gmock.h>

#include "base/crc.h"
#include "core/game_tools.h"
#include "core/native_interface.h"
#include "core/runtime_info.h"
#include "core/system_time.h"
#include "engine/os/display.h"
#include "engine/os/settings.h"
#include "engine/render/picture.h"
#include "engine/resources/prefab.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SystemTime, RunsOnFromTheServersReportAndIgnoresAnImpossibleOne) {
    SteppedEngine engine;
    engine.GetClock().SetZoneOffset(TimeSpan::FromHours(8));
    SystemTime time;
    time.SetSystemTime(25, 12, 31, 23, 59, 59);
    const ExpectedErrors errors{"no date"};
    // April has no 31st, so this report is refused with an error and the clock runs on from the
    // one before.
    time.SetSystemTime(25, 4, 31, 0, 0, 0);
    engine.GetClock().Advance(2000);

    EXPECT_EQ(time.GetSystemDateTime().ToString(), "2026-01-01 00:00:01");
    // The server reports local time. At eight hours ahead of UTC, its midnight comes 8 * 3600
    // seconds before UTC's.
    EXPECT_EQ(time.GetSystemTimeTotalSecond(), 1767225601u - 8 * 3600);
    EXPECT_EQ(time.GetOnlineSec(), 2);
    // A count beyond the calendar is held at its last year instead of overflowing.
    EXPECT_EQ(time.GetDateTimeByTotalSec(INT64_MAX).Year(), 9999);
}

TEST(RuntimeInfo, AChatLogIsReplacedWholeAndAnEmptyFileIsAMissingOne) {
    const SteppedEngine engine;
    RuntimeInfo::GlobalInit();
    RuntimeInfo::SaveLocalChatFile("log", AsBytes("0123456789"));
    // Shorter than the first log on purpose: writing over it in place would leave "abc3456789".
    RuntimeInfo::SaveLocalChatFile("log", AsBytes("abc"));
    EXPECT_EQ(AsText(RuntimeInfo::GetLocalChatFile("log").value()), "abc");
    EXPECT_TRUE(RuntimeInfo::SaveLocalFile("empty", {}));
    EXPECT_FALSE(RuntimeInfo::GetLocalFile("empty"));
}

TEST(PasswordDigests, IgnoreCaseAndOuterBlanksAndCoverOneByteForEachUnit) {
    SettingsFile::Load(SettingsFile::ShippedPath());
    EXPECT_THAT(NativeInterface::ComputeCrc(" Big Fish"),
                testing::ElementsAre(Crc::Crc32(AsBytes("big fishaxemul")), Crc::Crc32(AsBytes("big fishkobratin")),
                                     Crc::Crc32(AsBytes("big fishvelmoqas"))));
    // The fish is one unit but three bytes. With six letters after it that makes 7 units, so only
    // the first 7 of 9 bytes count: three for the fish and four letters.
    EXPECT_EQ(NativeInterface::ComputeCrc("鱼")[0], Crc::Crc32(AsBytes("鱼axem")));
}

TEST(GameTools, FormatsAmountsAndChecksNames) {
    EXPECT_EQ(GameTools::GetUnitWNumber(9999), "X9999");
    EXPECT_EQ(GameTools::GetUnitWNumber(15000), "X1.50000");
    EXPECT_EQ(GameTools::GetUnitNumber(9999), "x9999");
    EXPECT_EQ(GameTools::GetUnitNumber(10000), "x1万");
    EXPECT_EQ(GameTools::GetUnitNumber(25000), "x2.5万");
    // With no decimals 1.9999 is cut to 1, not rounded up to 2.
    EXPECT_EQ(GameTools::GetBitNumberWNumFont("X", 19999, 10000, 0, "W"), "X1W");

    const SteppedEngine engine;
    for (const char* good : {"Al", "Marlin7", "大鱼"})
        EXPECT_TRUE(GameTools::ISName(good)) << good;
    // One letter is too short and eight are too long, while the last two fail for their
    // characters, not their length.
    for (const char* bad : {"A", "Marlin78", "a_b", "éé"})
        EXPECT_FALSE(GameTools::ISName(bad)) << bad;
}

TEST(GameTools, SavesThePartOfARectangleThatLiesOnTheScreenAsAnRgbPng) {
    const SteppedEngine engine;
    Display::Open({.Offscreen = true});
    Pictures::Add("red_square", Texture::FromImage(Image(4, 4, Color::FromRgb(0xff0000))));
    // This camera makes one unit one pixel with the origin at the bottom left, so the square
    // covers 0 to 200 both ways.
    Prefab::Parse(R"(<Node layer="ui"><Camera at="640 360" halfHeight="360" layers="ui"/>
        <Picture at="100 100" size="200 200" picture="red_square"/></Node>)")
        ->Instantiate();
    const TempDir folder;

    // Of the columns -50 to 49 only 0 to 49 are on the screen, hence a width of 50.
    ASSERT_TRUE(GameTools::SaveScreenPart({-50, 150, 100, 100}, folder.Path() / "part.png"));
    const Bytes file = ReadFile(folder.Path() / "part.png").value();
    // In a PNG, byte 25 is the header's colour type.
    EXPECT_EQ(file.at(25), 2);  // Colour without alpha.
    const Image part = Image::Decode(file).value();
    EXPECT_EQ(std::pair(part.Width(), part.Height()), std::pair(50, 100));
    EXPECT_EQ(part.Pixel(10, 99), Color::FromRgb(0xff0000));  // At y 150, from the bottom.
    EXPECT_EQ(part.Pixel(10, 0), Color::Black);               // At y 249, above the square.

    const ExpectedErrors errors{"lies off the screen", "part.png"};
    // The first column past the right edge: nothing is left to save, and no file may appear.
    EXPECT_FALSE(GameTools::SaveScreenPart({1280, 0, 10, 10}, folder.Path() / "off.png"));
    EXPECT_FALSE(GameTools::SaveScreenPart({0, 0, 10, 10}, folder.Path() / "none" / "part.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "off.png"));
    Display::Close();
}

}  // namespace
