#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/image_filters.h"
#include "tests/engine/render/heavy_table.h"
#include "tests/engine/render/scene_fixture.h"

// From the address sanitizer, in the builds that have it. The compiler ships no header that declares it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                                       void (*)(const volatile void*));

namespace {

class ClipWindow : public Drawable {
public:
    explicit ClipWindow(const Rect& area, f32 fade = 0, bool grey = true) : m_Area(area), m_Fade(fade), m_Grey(grey) {}
    void ShapeBranch(DrawState& state) const override {
        state.ClipTo(m_Area, m_Fade);
        state.grey = m_Grey;
    }

private:
    Rect m_Area;
    f32 m_Fade;
    bool m_Grey;
};

// The colour of a screen pixel, counted from the bottom left.
testing::AssertionResult Shows(const Image& shot, int x, int y, u32 rgb, f32 tolerance = 3) {
    const Color seen = shot.Pixel(x, shot.Height() - 1 - y);
    const Color wanted = Color::FromRgb(rgb);
    if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) * 255 <=
        tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << seen.r * 255 << " " << seen.g * 255 << " " << seen.b * 255;
}

struct Sample {
    int x, y;
    u32 rgb;
};

void ExpectShows(const Image& shot, std::initializer_list<Sample> samples) {
    for (const auto& [x, y, rgb] : samples)
        EXPECT_TRUE(Shows(shot, x, y, rgb)) << x << " " << y;
}

// Two pictures of one scene drawn in different ways, which the driver may fill by different paths: those differ by a
// few 255ths in a channel, where a layer left out or drawn twice differs by far more.
testing::AssertionResult LookAlike(const Image& a, const Image& b) {
    constexpr int Tolerance = 6;
    const u8* first = a.Row(0);
    const u8* second = b.Row(0);
    const size_t bytes = size_t(a.Width()) * size_t(a.Height()) * 4;
    int worst = 0;
    for (size_t i = 0; i < bytes; ++i)
        worst = std::max(worst, std::abs(int(first[i]) - int(second[i])));
    if (a.Width() == b.Width() && a.Height() == b.Height() && worst <= Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "they differ by up to " << worst << " in a channel";
}

// Red at the top left, green at the top right, blue below.
TexturePtr Quartered() {
    Image image(8, 8, Color::FromRgb(0x0000ff));
    for (int i = 0; i < 32; ++i)
        image.SetPixel(i % 8, i / 8, Color::FromRgb(i % 8 < 4 ? 0xff0000 : 0x00ff00));
    return Texture::FromImage(image);
}

// 64 × 64, one column in four white, the rest black.
TexturePtr Comb() {
    Image comb(64, 64, Color::Black);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; x += 4)
            comb.SetPixel(x, y, Color::White);
    }
    return Texture::FromImage(comb);
}

using FrameTest = SceneFixture;

class PixelTest : public SceneFixture {
protected:
    PixelTest() {
        Display::Open({.Offscreen = true});
        Pictures::Add("quartered", Quartered());
    }
};

}  // namespace

TEST_F(FrameTest, TheHeaviestTableTakesFewDrawCalls) {
    BuildHeavyTable();
    const FrameStats stats = Renderer::MeasureFrame();
    EXPECT_GT(stats.items, 950);
    EXPECT_LE(stats.drawCalls, 15);
}

TEST_F(FrameTest, ASteadyFrameAllocatesNothing) {
    if (!__sanitizer_install_malloc_and_free_hooks)
        GTEST_SKIP() << "allocations are counted through the sanitizer";
    BuildHeavyTable();
    Build(R"(<Particles at="0 0 900" picture="fx_bubble" rate="50" prewarm="true"/>)");
    const auto playFrames = [&] {
        for (int i = 0; i < 5; ++i) {
            Run(FrameMs);
            Renderer::MeasureFrame();
        }
    };
    playFrames();
    static thread_local int allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const int before = allocations;
    playFrames();
    const int during = allocations - before;
    EXPECT_EQ(during, 0);
}

TEST_F(FrameTest, ImageEffectsAreAnsweredWithNoDisplay) {
    const auto camera = Build("<Camera/>")->Get<Camera>();
    TexturePtr blurred;
    camera->ImageEffect = {camera, [&](ImageFilters& filters) { blurred = filters.GaussianBlur({}); }};
    Run(FrameMs);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(std::pair(blurred->Width(), blurred->Height()), std::pair(320, 180));
}

TEST_F(PixelTest, TheWorldGoesByDistanceTheUiByDepthAndTreeAndQueuesOverAll) {
    Build(R"(<Node>
        <Camera/>
        <Picture at="0 0 500" size="50 50" color="#f00"/>
        <Picture at="0 0 1000" size="200 200" color="#0f0"/>
        <Group queue="aboveUi"><Picture at="0 0 1500" size="6 6" color="#f0f"/></Group>
      </Node>)");
    Stage(R"(<Group depth="1"><Picture at="640 360" size="30 30" color="#ff0"/></Group>
             <Picture at="640 360" size="100 100" color="#00f"/>
             <Picture at="640 360" size="60 60" color="#0ff"/>)");
    const Image shot = Renderer::Screenshot();
    const std::pair<int, u32> rings[] = {{0, 0xff00ff},  {10, 0xffff00},  {25, 0x00ffff}, {40, 0x0000ff},
                                         {80, 0xff0000}, {150, 0x00ff00}, {300, 0}};
    for (const auto& [distance, color] : rings)
        EXPECT_TRUE(Shows(shot, 640 + distance, 360, color)) << distance;
}

// Drawn and sent before the rest of the scene is walked, a backdrop still lies under all that its camera draws, with
// what it puts above the windows still above them, and nothing is left out or drawn twice.
TEST_F(PixelTest, ABackdropDrawnFirstLooksAsIfDrawnWithTheRest) {
    const Ref<Node> sea = Build(R"(<Node layer="background">
        <Picture at="0 0 3000" size="3000 3000" picture="quartered"/>
        <Group queue="aboveUi"><Picture at="0 0 1500" size="6 6" color="#f0f"/></Group>
      </Node>)");
    const Ref<Camera> camera = Build(R"(<Node><Camera background="#123456"/>
        <Picture at="0 0 1000" size="200 200" color="#0f0"/></Node>)")
                                   ->GetInChildren<Camera>();
    Stage(R"(<Picture at="640 360" size="60 60" color="#00f"/>)");
    const Image together = Renderer::Screenshot();
    const FrameStats counted = Renderer::MeasureFrame();

    camera->Backdrops = {sea};
    const Image first = Renderer::Screenshot();
    EXPECT_TRUE(LookAlike(first, together));
    EXPECT_EQ(Renderer::MeasureFrame().drawCalls, counted.drawCalls);
    EXPECT_EQ(Renderer::MeasureFrame().items, counted.items);
    ExpectShows(
        first,
        {{640, 360, 0xff00ff}, {640, 380, 0x0000ff}, {640, 440, 0x00ff00}, {100, 600, 0xff0000}, {100, 100, 0x0000ff}});
}

namespace {

// What runs in a frame's update: the sea's drift, and a window's own work, which may change the sea.
class Drift : public Component {
public:
    std::vector<std::string>* notes = nullptr;

private:
    void OnUpdate(f32 /*delta*/) override {
        notes->push_back("sea");
        GetNode().SetPosition(GetNode().Position() + Vec3(150, 0, 0));
    }
};

class WindowWork : public Component {
public:
    std::vector<std::string>* notes = nullptr;
    std::function<void()> work;

private:
    void OnUpdate(f32 /*delta*/) override {
        notes->push_back("window");
        if (work)
            std::exchange(work, nullptr)();
    }
};

}  // namespace

// A frame updates the backdrops before anything else and sends them at once, then updates and draws the rest. What the
// window then holds is what the whole scene looks like at the end of that update, whatever the rest did to the sea.
TEST_F(PixelTest, ABackdropIsUpdatedFirstAndTheFrameShowsTheSceneAsTheUpdateLeftIt) {
    struct Case {
        const char* what;
        std::function<void(const Ref<Node>& sea, const Ref<Camera>& camera)> work;
        Sample seen;
    };
    const std::vector<Case> cases = {
        {"nothing", nullptr, {640, 360, 0xff0000}},
        {"hides the sea",
         [](const Ref<Node>& sea, const Ref<Camera>&) { sea->SetActive(false); },
         {640, 360, 0x123456}},
        {"takes a screenshot",
         [](const Ref<Node>&, const Ref<Camera>&) { Renderer::Screenshot(); },
         {640, 360, 0xff0000}},
        {"gives the camera no backdrop",
         [](const Ref<Node>&, const Ref<Camera>& camera) { camera->Backdrops.clear(); },
         {640, 360, 0xff0000}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::string> notes;
        const Ref<Node> window = Stage(R"(<Picture at="640 600" size="60 60" color="#00f"/>)");
        WindowWork& work = window->Add<WindowWork>();
        work.notes = &notes;
        const Ref<Node> sea = Build(R"(<Node layer="background"><Picture at="0 -300 3000" size="2000 2000"
            picture="quartered"/></Node>)");
        sea->Add<Drift>().notes = &notes;
        const Ref<Camera> camera = Build(R"(<Node><Camera background="#123456"/></Node>)")->GetInChildren<Camera>();
        camera->Backdrops = {sea};
        Display::SetDrawing(true);
        Run(FrameMs);
        notes.clear();

        if (test.work)
            work.work = [&] { test.work(sea, camera); };
        Run(FrameMs);
        const Image drawn = Renderer::ReadWindow();
        Display::SetDrawing(false);
        EXPECT_EQ(notes, (std::vector<std::string>{"sea", "window"}));
        EXPECT_TRUE(LookAlike(drawn, Renderer::Screenshot()));
        ExpectShows(drawn, {test.seen, {640, 600, 0x0000ff}});
        Node::ClearScene();
    }
}

// Once its picture is known to be opaque, a backdrop that paints every pixel of the screen leaves nothing to clear
// under it. One that leaves an edge open has the screen cleared, and the camera's background shows there.
TEST_F(PixelTest, NothingIsClearedUnderABackdropThatPaintsTheWholeScreen) {
    Pictures::Add("solid", Texture::FromImage(Image(4, 4, Color::FromRgb(0x204080))));
    const Ref<Node> sea =
        Build(R"(<Node layer="background"><Picture at="0 0 3000" size="6000 6000" picture="solid"/></Node>)");
    Build(R"(<Node><Camera background="#123456"/></Node>)")->GetInChildren<Camera>()->Backdrops = {sea};
    Stage(R"(<Picture at="640 360" size="60 60" color="#f00"/>)");
    const auto clearsOfAFrame = [](std::initializer_list<Sample> samples) {
        const u64 before = Renderer::Prepared().clears;
        ExpectShows(Renderer::Screenshot(), samples);
        return Renderer::Prepared().clears - before;
    };
    EXPECT_GT(clearsOfAFrame({{640, 360, 0xff0000}, {10, 10, 0x204080}}), 0u);
    EXPECT_EQ(clearsOfAFrame({{640, 360, 0xff0000}, {10, 10, 0x204080}, {1270, 710, 0x204080}}), 0u);

    sea->SetPosition({3000, 0, 0});
    EXPECT_GT(clearsOfAFrame({{640, 360, 0xff0000}, {1270, 360, 0x204080}, {10, 360, 0x123456}}), 0u);
}

// The band's picture is opaque but for its top quarter, which is known once it has been drawn: the first frame draws
// everything, the next leaves out what the band's opaque part covers, and both look the same.
TEST_F(PixelTest, AnOpaqueBandAcrossTheViewHidesWhatLiesUnderIt) {
    Image band(4, 8, Color::FromRgb(0x804020));
    for (int i = 0; i < 8; ++i)
        band.SetPixel(i % 4, i / 4, {0.5f, 0.25f, 0.125f, 0.5f});
    Pictures::Add("band", Texture::FromImage(band));
    Pictures::Add("hidden", Texture::FromImage(Image(4, 4, Color::FromRgb(0xffff00))));
    Stage(R"(<Picture at="640 360" size="1280 720" picture="quartered"/>
             <Picture at="300 100" size="40 40" picture="hidden"/>
             <Picture at="600 200" size="40 80" color="#0ff"/>
             <Picture at="640 100.3" size="1280 200.6" picture="band"/>
             <Picture at="900 100" size="40 40" color="#f0f"/>)");
    const int everything = Renderer::MeasureFrame().drawCalls;
    const Image drawn = Renderer::Screenshot();
    EXPECT_EQ(Renderer::MeasureFrame().drawCalls, everything - 1);
    const Image cut = Renderer::Screenshot();
    EXPECT_TRUE(LookAlike(cut, drawn));
    ExpectShows(
        cut,
        {{300, 100, 0x804020}, {600, 201, 0x00ffff}, {900, 100, 0xff00ff}, {100, 600, 0xff0000}, {100, 300, 0x0000ff}});
}

// The same along the top edge, with the band's picture upside down, and down the left edge, where the band hides
// columns.
TEST_F(PixelTest, AnOpaqueBandAlongTheTopOrTheLeftEdgeHidesWhatLiesUnderIt) {
    struct Layout {
        const char* band;
        Sample hidden;
    };
    for (const auto& [bandXml, hidden] :
         {Layout{R"(<Picture at="640 619.7" size="1280 200.6" scale="1 -1" picture="band"/>)", {300, 650, 0x804020}},
          Layout{R"(<Picture at="100 360" size="200 720" picture="band"/>)", {100, 360, 0x804020}}}) {
        Image band(4, 8, Color::FromRgb(0x804020));
        if (hidden.y > 360) {
            for (int i = 0; i < 8; ++i)
                band.SetPixel(i % 4, i / 4, {0.5f, 0.25f, 0.125f, 0.5f});
        }
        Pictures::Add("band", Texture::FromImage(band));
        Pictures::Add("hidden", Texture::FromImage(Image(4, 4, Color::FromRgb(0xffff00))));
        const Ref<Node> stage = Stage(fmt::format(R"(<Picture at="640 360" size="1280 720" picture="quartered"/>
            <Picture at="{} {}" size="40 40" picture="hidden"/>{}
            <Picture at="640 360" size="40 40" color="#f0f"/>)",
                                                  hidden.x, hidden.y, bandXml));
        const int everything = Renderer::MeasureFrame().drawCalls;
        const Image drawn = Renderer::Screenshot();
        EXPECT_EQ(Renderer::MeasureFrame().drawCalls, everything - 1) << bandXml;
        const Image cut = Renderer::Screenshot();
        EXPECT_TRUE(LookAlike(cut, drawn)) << bandXml;
        ExpectShows(cut, {hidden, {640, 360, 0xff00ff}, {900, 300, 0x0000ff}});
        stage->Destroy();
    }
}

// A picture that reaches past the edges of the view is cut to it with its picture, not squeezed into what is left: the
// edges between its quarters stay where they were, 50 pixels in from its corners.
TEST_F(PixelTest, APictureReachingPastTheViewShowsTheSamePartOfItself) {
    Stage(R"(<Picture at="20 20" size="100 100" picture="quartered"/>
             <Picture at="1270 710" size="100 100" picture="quartered"/>
             <Picture at="640 10" size="100 100" rotation="0 0 30" color="#0f0"/>)");
    ExpectShows(Renderer::Screenshot(), {{12, 28, 0xff0000},
                                         {28, 28, 0x00ff00},
                                         {28, 12, 0x0000ff},
                                         {1262, 718, 0xff0000},
                                         {1278, 718, 0x00ff00},
                                         {1278, 702, 0x0000ff},
                                         {640, 40, 0x00ff00},
                                         {640, 2, 0x00ff00}});
}

// Past the most indices that a batch takes, items of one picture go on in a second batch, drawn after the first.
TEST_F(PixelTest, ABatchFullOfItemsGoesOnInTheNext) {
    std::string many;
    const int count = int(Batcher::MostIndices / 6) + 10;
    for (int i = 0; i < count; ++i)
        many += fmt::format(R"(<Picture at="{} {}" size="8 8" picture="quartered"/>)", 10 + i % 100 * 12,
                            10 + i / 100 * 12);
    many += R"(<Picture at="10 10" size="4 4" color="#ff0"/>)";
    Stage(many);
    EXPECT_EQ(Renderer::MeasureFrame().drawCalls, 3);
    const Image shot = Renderer::Screenshot();
    const int last = count - 1;
    ExpectShows(shot, {{10, 10, 0xffff00},
                       {10 + last % 100 * 12 - 2, 10 + last / 100 * 12 + 2, 0xff0000},
                       {10 + last % 100 * 12 + 2, 10 + last / 100 * 12 - 2, 0x0000ff}});
}

TEST_F(PixelTest, ATurnedModelKeepsItsPartsInOrderAndBendsItsTail) {
    const auto sea = Build(R"(<Node><Camera/><Node name="Fish" at="0 0 1000">
        <Picture name="Body" size="200 100" color="#f00" bend="swim" amount="2"/>
        <Picture at="20 0" size="80 20" color="#0f0"/></Node></Node>)");
    for (const f32 yaw : {40, -40}) {
        sea->Find("Fish")->SetEuler({0, yaw, 0});
        EXPECT_TRUE(Shows(Renderer::Screenshot(), 660, 360, 0x00ff00)) << yaw;
    }
    sea->Find("Fish")->SetEuler({0, 0, 0});
    EXPECT_TRUE(Shows(Renderer::Screenshot(), 450, 480, 0xff0000));
    sea->Find<PictureMesh>("Fish/Body")->Phase = 0.5f;
    EXPECT_TRUE(Shows(Renderer::Screenshot(), 450, 480, 0));
}

TEST_F(PixelTest, MergingKeepsWhatOverlapsInOrder) {
    Stage(R"(<Picture at="100 100" size="100 100" color="#fff"/>
             <Picture at="100 100" size="60 60" picture="quartered"/>
             <Picture at="100 100" size="20 20" color="#ff0"/>
             <Picture at="400 100" size="60 60" picture="quartered"/>)");
    EXPECT_EQ(Renderer::MeasureFrame().drawCalls, 3);
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 100, 100, 0xffff00));
    EXPECT_TRUE(Shows(shot, 80, 120, 0xff0000));
    EXPECT_TRUE(Shows(shot, 420, 120, 0x00ff00));
}

TEST_F(PixelTest, BranchesFadeClipAndGreyAndLightAdds) {
    const auto stage = Stage(R"(
        <Picture at="640 360" size="1280 720" color="#008"/>
        <Group alpha="0.5"><Picture at="100 100" size="50 50" color="#f00"/></Group>
        <Picture at="200 100" size="50 50" color="#f008" additive="1"/>
        <Node name="List"><Picture at="300 100" size="80 80" color="#0f0"/></Node>)");
    stage->Find("List")->Add<ClipWindow>(Rect{0, 0, 300, 720});
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 100, 100, 0x800044));
    EXPECT_TRUE(Shows(shot, 200, 100, 0x880088));
    EXPECT_TRUE(Shows(shot, 299, 100, 0x969696));
    EXPECT_TRUE(Shows(shot, 300, 100, 0x000088));
    EXPECT_TRUE(Shows(Renderer::Screenshot({190, 90, 20, 400}), 10, 10, 0x880088));
}

// As glyphs are, the strip is made of pieces narrower than the fade, each of which fades by its corners.
TEST_F(PixelTest, AClipFadesWhatItHoldsOutTowardsItsSides) {
    const auto stage = Stage(R"(
        <Picture at="640 360" size="1280 720" color="#000"/>
        <Node name="Strip"><Repeat count="40"><Picture at="${i * 10 + 5} 100" size="10 40" color="#fff"/></Repeat></Node>)");
    stage->Find("Strip")->Add<ClipWindow>(Rect{0, 0, 400, 720}, 100.0f, false);
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 200, 100, 0xffffff));
    EXPECT_TRUE(Shows(shot, 50, 100, 0x808080, 12));
    EXPECT_TRUE(Shows(shot, 350, 100, 0x808080, 12));
    EXPECT_TRUE(Shows(shot, 2, 100, 0x000000, 12));
    EXPECT_TRUE(Shows(shot, 398, 100, 0x000000, 12));
}

TEST_F(PixelTest, MaterialsBlendDissolveAndScroll) {
    const auto mesh =
        Stage(R"(<Picture name="P" at="100 100" size="100 100" picture="quartered"/>)")->Find<PictureMesh>("P");
    const Material plain = mesh->Paint;
    const struct {
        const char* shader;
        f32 factor;
        u32 color;
    } cases[] = {{"Simple", 1, 0xff0000},      {"BlendColor", 1, 0x4d0073},  {"AddTex", 0.5f, 0xff4040},
                 {"BlendTex", 0.5f, 0xc04040}, {"Dissolve", 0.1f, 0xff0000}, {"Dissolve", 0.7f, 0}};
    for (const auto& [shader, factor, color] : cases) {
        mesh->Paint.Shading = FindShader(std::string("FishShader/") + shader).value();
        mesh->Paint.SetFloat("_BlendFactor", factor);
        mesh->Paint.SetColor("_BlendColor", Color::FromRgb(0x0000ff));
        mesh->Paint.SetTexture("_EffectTex", Texture::FromImage(Image(2, 2, Color::FromRgb(0x808080))));
        EXPECT_TRUE(Shows(Renderer::Screenshot(), 75, 125, color)) << shader;
    }
    mesh->Paint = plain;
    mesh->Paint.Offset.x = 7.5f;
    mesh->Paint.SetFloat("_TransVal", 0.5f);
    EXPECT_TRUE(Shows(Renderer::Screenshot(), 125, 125, 0x800000));
}

// A picture with a shape covers only the polygon, and shows there what its rectangle would. Scrolled, its pixels move,
// so the whole rectangle is drawn.
TEST_F(PixelTest, APictureWithAShapeIsDrawnAsThatPolygonUnlessItScrolls) {
    static const std::array<Vec2, 3> lowerLeft{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)};
    Picture cut = *Pictures::Find("quartered");
    cut.shape = lowerLeft;
    Pictures::Add("quartered_cut", cut);
    const auto mesh =
        Stage(R"(<Picture name="P" at="100 100" size="100 100" picture="quartered_cut"/>)")->Find<PictureMesh>("P");
    const Image whole = Renderer::Screenshot();
    EXPECT_TRUE(Shows(whole, 75, 75, 0x0000ff));
    EXPECT_TRUE(Shows(whole, 70, 125, 0xff0000));
    EXPECT_TRUE(Shows(whole, 140, 140, 0));
    EXPECT_TRUE(Shows(whole, 130, 60, 0x0000ff));

    mesh->Paint.Offset.x = 7.5f;
    EXPECT_TRUE(Shows(Renderer::Screenshot(), 140, 140, 0xff0000));
}

// One column in four is white, so the picture is black where it is read at its full size between them, and a quarter
// grey where it is read from the level of a quarter of its size.
TEST_F(PixelTest, APictureIsReadFromTheMipmapLevelOfTheSizeItIsDrawnAt) {
    Pictures::Add("comb", Comb());
    Stage(R"(
        <Picture at="100 100" size="64 64" pivot="0 0" picture="comb"/>
        <Picture at="300 100" size="16 16" pivot="0 0" picture="comb"/>
        <Picture at="500 100" size="16 16" pivot="0 0" picture="comb" color="#f00"/>)");
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 100, 110, 0xffffff));
    EXPECT_TRUE(Shows(shot, 102, 110, 0x000000));
    EXPECT_TRUE(Shows(shot, 306, 108, 0x404040));
    EXPECT_TRUE(Shows(shot, 506, 108, 0x400000));
}

// A batch whose pictures are each shrunk as a whole, none to less than half, reads their levels from a sheet of its
// own, made while another batch's scissor is still set, and shows what a batch that reads the mipmaps shows.
TEST_F(PixelTest, ShrunkPicturesReadTheirLevelsFromASheetAsFromTheMipmaps) {
    Pictures::Add("comb", Comb());
    const auto stage = Stage(R"(
        <Node name="List"><Picture at="400 300" size="50 50" picture="quartered"/></Node>
        <Picture at="100 100" size="16 16" pivot="0 0" picture="comb"/>
        <Picture at="200 100" size="8 8" pivot="0 0" picture="comb" color="#f00"/>
        <Node name="Whole" active="false"><Picture at="300 300" size="64 64" picture="comb"/></Node>)");
    stage->Find("List")->Add<ClipWindow>(Rect{400, 0, 300, 720});
    const Rect shrunk{90, 90, 130, 30};
    const Image fromSheet = Renderer::Screenshot(shrunk);
    EXPECT_GT(Renderer::PictureBytes(), size_t(64 * 64 * 4) * 4 / 3 + 8 * 8 * 4) << "the sheet takes room of its own";
    stage->Find("Whole")->SetActive(true);
    const Image fromMipmaps = Renderer::Screenshot(shrunk);
    EXPECT_TRUE(LookAlike(fromSheet, fromMipmaps));
    EXPECT_TRUE(Shows(fromSheet, 16, 18, 0x404040));
    EXPECT_TRUE(Shows(fromSheet, 113, 13, 0x400000));
}

// Beyond their budget, a new picture takes the place of those that have not been drawn for a while, which are read
// again when they are next drawn; one that is being drawn keeps its copy.
TEST_F(PixelTest, APictureLongUndrawnGivesWayAndIsReadAgainWhenItIsNextDrawn) {
    const size_t budget = std::exchange(GlDevice::PictureBudget, 0);
    Pictures::Add("blank16", Texture::FromImage(Image(16, 16, Color::White)));
    Pictures::Add("blank32", Texture::FromImage(Image(32, 32, Color::White)));
    const auto stage = Stage(R"(
        <Picture at="300 100" size="16 16" picture="blank16"/>
        <Node name="Later" active="false"><Picture at="500 100" size="32 32" picture="blank32"/></Node>
        <Node name="Hidden"><Picture at="100 100" size="60 60" picture="quartered"/></Node>)");
    EXPECT_TRUE(Shows(Renderer::Screenshot(), 80, 120, 0xff0000));
    EXPECT_EQ(Renderer::PictureBytes(), (16 * 16 + 8 * 8) * 4);

    stage->Find("Hidden")->SetActive(false);
    Display::SetDrawing(true);
    Run(int(GlDevice::IdleFrames) * 2 * FrameMs);
    EXPECT_EQ(Renderer::PictureBytes(), (16 * 16 + 8 * 8) * 4) << "nothing new has asked for room";
    stage->Find("Later")->SetActive(true);
    Run(FrameMs);
    EXPECT_EQ(Renderer::PictureBytes(), (16 * 16 + 32 * 32) * 4);

    stage->Find("Hidden")->SetActive(true);
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 80, 120, 0xff0000));
    EXPECT_TRUE(Shows(shot, 120, 80, 0x0000ff));
    GlDevice::PictureBudget = budget;
}

TEST_F(PixelTest, ParticlesFlyAndMayStayBehindTheirEmitter) {
    const std::string recipe =
        R"(at="100 100" picture="quartered" burst="1" life="9" size="16" direction="0" spread="0" speed="100" gravity="0 200")";
    const auto stage =
        Stage("<Node name='Gun'><Particles " + recipe + "/><Particles world='true' " + recipe + "/></Node>");
    Run(1000);
    stage->Find("Gun")->SetPosition({300, 0, 0});
    const Image shot = Renderer::Screenshot();
    EXPECT_TRUE(Shows(shot, 200, 196, 0x0000ff));
    EXPECT_TRUE(Shows(shot, 500, 196, 0x0000ff));
}

TEST_F(PixelTest, TextIsAsSharpInALargeWindowAsInASmallOne) {
    const auto stage = Stage(R"(<Node name="Text" at="100 100"/>)");
    stage->Find("Text")->Add<TextLine>("I", TextLook{&Font::Get(FontWeight::Black), 40});
    for (const int scale : {1, 3}) {
        Display::SetWindowSize(1280 * scale, 720 * scale);
        const Image row = Renderer::Screenshot({90.0f * scale, 110.0f * scale, 40.0f * scale, 1});
        int solid = 0, blurred = 0;
        for (int x = 0; x < row.Width(); ++x) {
            solid += row.Pixel(x, 0).r == 1;
            blurred += row.Pixel(x, 0).r > 0 && row.Pixel(x, 0).r < 1;
        }
        EXPECT_GE(solid, 5 * scale);
        EXPECT_LE(blurred, 2);
    }
}

TEST_F(PixelTest, AnImageEffectBlursACopyOfTheWindow) {
    const auto camera = Stage(R"(<Picture at="640 360" size="1280 720" picture="quartered"/>
                                 <Picture at="320 180" size="640 360" color="#fff"/>)")
                            ->GetInChildren<Camera>();
    TexturePtr blurred, after;
    camera->ImageEffect = {camera, [&](ImageFilters& filters) {
                               blurred = filters.GaussianBlur({});
                               after = filters.Copy();
                           }};
    Run(FrameMs);
    const Image soft = Renderer::ReadPixels(*blurred);
    EXPECT_TRUE(Shows(soft, 20, 160, 0xff0000));
    EXPECT_TRUE(Shows(soft, 162, 20, 0x4646ff, 30));
    EXPECT_TRUE(Shows(Renderer::ReadPixels(*after), 641, 80, 0x0000ff));
}

TEST_F(PixelTest, ACameraDrawsItsOwnLayerIntoATextureOnDemand) {
    const auto studio = Build(R"(<Node layer="preview"><Camera layers="preview" halfHeight="1"/>
        <Picture size="1 1" picture="quartered"/><Picture size="9 9" layer="world"/></Node>)");
    const auto camera = studio->GetInChildren<Camera>();
    camera->SetEnabled(false);
    camera->Target = Texture::Blank(64, 64);
    Renderer::DrawOffScreen(*camera);
    const Image image = Renderer::ReadPixels(*camera->Target);
    EXPECT_TRUE(Shows(image, 24, 40, 0xff0000));
    EXPECT_EQ(image.Pixel(2, 2), Color::Clear);
}
