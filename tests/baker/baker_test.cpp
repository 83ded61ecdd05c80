// The baker on small source folders of its own.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tools/baker/pictures/image.h"
#include "tools/baker/pictures/sheet.h"
#include "tools/baker/plan.h"

namespace baker {
namespace {

using testing::HasSubstr;

class Baker : public testing::Test {
protected:
    // The path is joined to the source folder, so a test names its files as the complaints do,
    // such as "Ui/z.xml".
    void Write(const std::string& file, const std::string& text) { WriteFile(m_Sources / file, text); }
    // The sources are planned afresh on each call, so edits made between two runs are seen. The
    // result is what Bake reports as made, and the baked folder stays in place, which lets a
    // second run in one test show what is left to do.
    int Run(const std::string& version = "1") { return Bake(PlanAssets(m_Sources), m_Baked, version); }

    // A bake without a fault gives "none", so a fault that goes unnoticed fails the caller's text
    // match with a readable value. Only SourceError is turned into text; another exception ends
    // the test as a failure.
    std::string Complaint() try {
        Run();
        return "none";
    } catch (const SourceError& error) {
        return error.what();
    }

    TempDir m_Folder;
    // Members are set up in the order they are declared, so m_Folder has to stay above the two
    // paths that are built from it.
    std::filesystem::path m_Sources = m_Folder.Path() / "assets";
    std::filesystem::path m_Baked = m_Folder.Path() / "baked";
};

TEST_F(Baker, RemakesOnlyWhatAChangeTouches) {
    // Builds a file with two shapes whose fills change separately. The sheet a.svg borrows only
    // the one called "used".
    const auto palette = [](std::string used, std::string unused) {
        return "<svg><defs><rect id='used' fill='" + used + "'/><rect id='unused' fill='" + unused + "'/></defs></svg>";
    };
    Write("art/palette.svg", palette("red", "red"));
    Write("art/a.svg", R"(<svg><symbol id="a" viewBox="0 0 4 4"><use href="#used"/></symbol>
                               <symbol texture="Sky/Blue" viewBox="0 0 4 4"/></svg>)");
    Write("Ui/Window.xml", "<Dialog/>");
    EXPECT_EQ(Run(), 5);
    // With nothing changed, a second bake has no work.
    EXPECT_EQ(Run(), 0);

    // The file's text differs now, but the borrowed shape is still red, so the sheet that borrows
    // from it is not drawn again.
    Write("art/palette.svg", palette("red", "blue"));
    EXPECT_EQ(Run(), 0);
    // Now the borrowed shape itself changes. One job of the five follows, since Sky/Blue borrows
    // nothing.
    Write("art/palette.svg", palette("blue", "blue"));
    EXPECT_EQ(Run(), 1);
    // A lost output is made again although its source is the same as before.
    std::filesystem::remove(m_Baked / "Sky/Blue.png");
    EXPECT_EQ(Run(), 1);
    // Another version makes all five outputs stale, with sources and outputs untouched.
    EXPECT_EQ(Run("2"), 5);

    // When a source goes, its output has to go too, but a file that the baker did not make must
    // survive that clearing. The version stays at "2", so the removed source is the only change.
    WriteFile(m_Baked / "from_another_tool.bin", "x");
    std::filesystem::remove(m_Sources / "Ui/Window.xml");
    Run("2");
    EXPECT_FALSE(exists(m_Baked / "Ui/Window.xml"));
    EXPECT_TRUE(exists(m_Baked / "from_another_tool.bin"));
}

TEST_F(Baker, AFailedJobIsTriedAgain) {
    Write("sounds/a.xml", R"(<Sounds folder="A"><Sound name="empty"/></Sounds>)");
    EXPECT_THAT(Complaint(), HasSubstr("a.xml:1: the sound is silent"));
    // A file already lying at the failed sound's output path must not make the job look done: the
    // second bake has to complain again.
    WriteFile(m_Baked / "A/empty.wav", "left by an earlier bake");
    EXPECT_THAT(Complaint(), HasSubstr("silent"));
}

TEST_F(Baker, IndexesSpritesAliasesBordersAndPages) {
    // The range 1..2 makes b1 and b2, and the alias follows it as c1 and c2. The second symbol
    // states a scale of 1, while the first states none and comes out at 2.
    Write("art/kit.svg", R"(<svg><symbol id="b{0}" each="1..2" alias="c{0}" viewBox="-5 -5 10 6" border="1 2 3 0"
                                         shape="-5 -5, 5 -5, 0 1"/>
                                 <symbol id="big" viewBox="0 0 2040 2040" scale="1"/></svg>)");
    Run();
    const XmlSource index(m_Baked / "Pictures.xml");
    // Each sprite has 4 pixels around it: b2 starts at 4 + 20 + 4 + 4 = 32 and the page ends at 32
    // + 20 + 4 = 56. The big one needs 2040 + 8 = 2048 and gets its own page. Aliases repeat their
    // sprite's place, and the zero bottom border is left out. Shape corners become fractions of
    // the viewBox with y upwards: "0 1" gives (0 + 5) / 10 = 0.5 and 1 - (1 + 5) / 6 = 0.
    EXPECT_EQ(
        Serialise(index.Root()),
        R"(<Pictures><Page path="Atlas/kit_0" width="56" height="20">)"
        R"(<Sprite name="b1" x="4" y="4" width="20" height="12" scale="2" left="1" top="2" right="3" shape="0 1, 1 1, 0.5 0"/>)"
        R"(<Sprite name="c1" x="4" y="4" width="20" height="12" scale="2" left="1" top="2" right="3" shape="0 1, 1 1, 0.5 0"/>)"
        R"(<Sprite name="b2" x="32" y="4" width="20" height="12" scale="2" left="1" top="2" right="3" shape="0 1, 1 1, 0.5 0"/>)"
        R"(<Sprite name="c2" x="32" y="4" width="20" height="12" scale="2" left="1" top="2" right="3" shape="0 1, 1 1, 0.5 0"/>)"
        R"(</Page><Page path="Atlas/kit_1" width="2048" height="2048">)"
        R"(<Sprite name="big" x="4" y="4" width="2040" height="2040" scale="1"/></Page></Pictures>)");
}

TEST_F(Baker, DrawsBorrowedShapesWithStraightAlphaAndExtrudedEdges) {
    Write("art/parts.svg", R"(<svg><defs><rect id="left" x="-2" y="-2" width="2" height="4"/></defs></svg>)");
    Write("art/a.svg", R"(<svg uses="parts"><symbol id="odd [1]" each="red" viewBox="-2 -2 4 4">
                          <use href="#left" fill="{0}" opacity=".2"/></symbol></svg>)");
    const Picture picture = ReadSheet(m_Sources / "art", "a").at(0);
    // The 4 by 4 viewBox is drawn at 8 by 8, and 2 pixels of extruded edge on each side make 12.
    Image page(12, 12);
    page.Paste(Image::FromSvg(picture.svg, picture.width, picture.height), 2, 2, 2);
    // Opacity .2 of 255 is 51, while red stays at 255; with premultiplied alpha it would be 51 as
    // well. The left half covers columns 2 to 5, so column 5 is its last and column 6 below is
    // empty.
    EXPECT_EQ(page.At(5, 5), (Pixel{255, 0, 0, 51}));
    // This corner lies outside the pasted picture and takes its colour from the picture's nearest
    // corner.
    EXPECT_EQ(page.At(0, 11), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(page.At(6, 5), Pixel{});
}

TEST_F(Baker, JoinsTheStringsOfAllFeatures) {
    Write("strings/a.xml", R"(<Strings><!-- note --><one>1 &lt; 2</one><hidden IsShow="0"/></Strings>)");
    Write("strings/b.xml", R"(<Strings><two IsShow="3"> two </two></Strings>)");
    Run();
    // The strings follow in file order. The note is dropped, the escape is written back, and the
    // spaces around "two" survive. The hidden string may be empty, unlike the "key" in the fault
    // table below.
    EXPECT_EQ(Serialise(XmlSource(m_Baked / "InnerRes/InnerStringTable.xml").Root()),
              R"(<Strings><one>1 &lt; 2</one><hidden IsShow="0"/><two IsShow="3"> two </two></Strings>)");
}

TEST_F(Baker, FaultsAreNamedByFileLineAndCause) {
    // These three valid files stay for the whole test. They hold what the faults collide with or
    // refer to: a string and a sprite called "taken", the texture Sky, and the instrument "i".
    Write("strings/a.xml", "<Strings><taken>x</taken></Strings>");
    Write("art/a.svg", R"(<svg><symbol id="taken" viewBox="0 0 1 1"/><symbol texture="Sky" viewBox="0 0 1 1"/></svg>)");
    Write("sounds/a.xml", R"(<Sounds><Instrument name="i"><Tone/></Instrument></Sounds>)");
    // Some rows depend on sums. Borders of 5 and 5 exceed a width of 8; 1280 units at scale 2 are
    // 2560 pixels, wider than a page of 2048. The triangle 0 0, 4 0, 0 4 covers x + y up to 8 in
    // pixels, so 7 0 is half inside and 7 1 is the first pixel wholly outside. SKY collides with
    // Sky because case does not tell outputs apart.
    const struct {
        std::string file, element, cause;
    } faults[] = {
        {"Ui/z.xml", "<a></b>", "Start-end tags mismatch"},
        {"strings/z.xml", "<taken>y</taken>", "the string \"taken\" is already defined at"},
        {"strings/z.xml", "<key> </key>", "the string \"key\" is empty"},
        {"strings/z.xml", "<key IsShow='256'>x</key>", "IsShow"},
        {"art/z.svg", "<symbol id='z' alias='taken' viewBox='0 0 1 1'/>", "the sprite \"taken\" is already defined"},
        {"art/z.svg", "<symbol texture='SKY' viewBox='0 0 1 1'/>", "SKY.png is already made by"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 1 1' fill='url(#x)'/>", "nothing has the id \"x\""},
        {"art/z.svg", "<symbol id='z'/>", "a symbol needs a viewBox"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 8 8' border='5 0 5 0'/>", "border"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 1280 720'/>", "too large for an atlas page"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 4 4' shape='0 0, 4 0'/>", "a shape needs 3 to 8 corners"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 4 4' shape='0 0, 4 0, 0 4, 4 4'/>", "a shape must be convex"},
        {"art/z.svg", "<symbol id='z' viewBox='0 0 4 4' shape='0 0, 4 0, 0 4'><rect width='4' height='4'/></symbol>",
         "the shape cuts off the pixel 7 1, which shows"},
        {"sounds/z.xml", "<Sound name='z'><Play on='i'>H4</Play></Sound>", "\"H4\" is not a note"},
        {"sounds/z.xml", "<Sound name='z'><Play on='j'>C4</Play></Sound>", "\"j\" is not defined"},
        {"sounds/z.xml", "<Sound name='z' revreb='1'/>", "Sound has no attribute revreb"},
        {"sounds/z.xml", "<Tune name='z' chords='C C'><Play on='i'>1 1 | 1</Play></Tune>", "the bars of a part"},
        {"sounds/z.xml", "<Tune name='z' chords='C C C'><Play on='i'>1 | 1</Play></Tune>", "this part's 2 bars"},
        {"sounds/z.xml", "<Phrase name='p'><Use phrase='p'/></Phrase><Sound name='z'><Use phrase='p'/></Sound>",
         "a phrase uses itself"},
    };
    for (const auto& [file, element, cause] : faults) {
        Write(file, "<root folder='A'>\n" + element + "</root>");
        EXPECT_THAT(Complaint(), HasSubstr(fmt::format("{}:2: {}", file, cause)));
        // Each fault has to stand alone, or the next bake could stop at this one instead.
        std::filesystem::remove(m_Sources / file);
    }
}

}  // namespace
}  // namespace baker
