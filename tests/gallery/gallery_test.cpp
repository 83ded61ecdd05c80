// Makes a test of every entry of the gallery.

#include "tests/gallery/gallery.h"

#include <stdexcept>

#include "base/files.h"
#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "engine/render/renderer.h"
#include "engine/resources/text_value.h"
#include "tests/rig/lists.h"
#include "ui/ui_root.h"

namespace {

// Both are set by scripts/gallery.
const char* const PictureFolder = std::getenv("MORVANE_GALLERY_DIR");
const char* const PictureSize = std::getenv("MORVANE_GALLERY_SIZE");

struct Size {
    int Width = 0;
    int Height = 0;
};

// Beside the gallery's own, 1280 × 720: one wider and one taller.
constexpr Size OtherShapes[]{{1440, 720}, {1024, 768}};

// Pictures show the screen of a phone of that size.
GameOptions OptionsFor(const GalleryEntry& entry, std::optional<Size> shape) {
    GameOptions options = entry.Options;
    options.Shape = ScreenShape::Phone;
    if (std::vector<int> size; !shape && PictureSize && ParseValue(PictureSize, size) && size.size() == 2)
        shape = Size{size[0], size[1]};
    if (shape) {
        options.Width = shape->Width;
        options.Height = shape->Height;
    }
    return options;
}

// The windows that are open and shown, one to a line, in order: what the picture must show at every size.
std::string ShownWindows() {
    std::string lines;
    for (const std::string& path : WindowsManager::Instance().KnownWindows())
        if (WindowsManager::Instance().IsOpenState(path))
            lines += path + "\n";
    return lines;
}

class EntryTest : public testing::Test {
public:
    // With a shape of its own, the test draws nothing.
    EntryTest(const GalleryEntry& entry, std::optional<Size> shape) : m_Entry(entry), m_Shape(shape) {}

private:
    void TestBody() override {
        constexpr f32 AftermathSeconds = 3;
        const char* const folder = m_Shape ? nullptr : PictureFolder;
        GameOptions options = OptionsFor(m_Entry, m_Shape);
        options.Draw |= folder != nullptr;
        Game game(std::move(options));
        const Ref<Node> window = m_Entry.Open(game);

        EXPECT_GT(Renderer::MeasureFrame().items, 0) << "The screen is empty.";
        if (folder) {
            WriteFileAtomic(std::filesystem::path(folder) / (m_Entry.Name + ".png"), game.WindowShot().EncodePng());
            WriteFileAtomic(std::filesystem::path(folder) / (m_Entry.Name + ".windows"), ShownWindows());
        }

        // Every list that the entry shows moves as a player would move it. This comes after the picture, which is of
        // the lists as they opened.
        for (const std::string& list : ListsThatDoNotScroll(game, window ? *window : UiRoot::Instance->GetNode()))
            ADD_FAILURE() << list << " does not scroll";

        // Replies, timers and events that are still on their way must find the window gone, and do no harm.
        if (window) {
            window->Destroy();
            game.RunFor(AftermathSeconds);
        }
    }

    const GalleryEntry& m_Entry;
    std::optional<Size> m_Shape;
};

}  // namespace

Ref<Node> GalleryEntry::Open(Game& game) const {
    constexpr f32 OpeningSeconds = 0.5f;
    Play(game);
    if (WindowPath.empty())
        return {};
    Ref<Node> window = game.RunUntilOpen(WindowPath);
    game.RunFor(OpeningSeconds);
    if (!game.IsOpen(WindowPath))
        throw std::runtime_error(WindowPath + " closed as it opened");
    return window;
}

void GalleryEntry::AddTest(Taps taps) const {
    testing::RegisterTest("Gallery", Name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [this] { return new EntryTest(*this, std::nullopt); });
    if (taps == Taps::Points) {
        for (const Size shape : OtherShapes)
            testing::RegisterTest("GalleryShapes", Format("{0}_{1}x{2}", Name, shape.Width, shape.Height).c_str(),
                                  nullptr, nullptr, __FILE__, __LINE__,
                                  [this, shape] { return new EntryTest(*this, shape); });
    }
}
