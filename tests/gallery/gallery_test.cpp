// Makes a test of every entry of the gallery.

#include "tests/gallery/gallery.h"

#include "base/files.h"
#include "engine/render/renderer.h"
#include "engine/resources/text_value.h"
#include "tests/rig/lists.h"
#include "ui/ui_root.h"

namespace {

// Both are set by scripts/gallery.
const char* const PictureFolder = std::getenv("MORVANE_GALLERY_DIR");
const char* const PictureSize = std::getenv("MORVANE_GALLERY_SIZE");

// Pictures show the screen of a phone of that size.
GameOptions OptionsFor(const GalleryEntry& entry) {
    GameOptions options = entry.Options;
    options.Draw |= PictureFolder != nullptr;
    options.Shape = ScreenShape::Phone;
    if (std::vector<int> size; PictureSize && ParseValue(PictureSize, size) && size.size() == 2) {
        options.Width = size[0];
        options.Height = size[1];
    }
    return options;
}

class EntryTest : public testing::Test {
public:
    explicit EntryTest(const GalleryEntry& entry) : m_Entry(entry) {}

private:
    void TestBody() override {
        constexpr f32 OpeningSeconds = 0.5f;
        constexpr f32 AftermathSeconds = 3;
        Game game(OptionsFor(m_Entry));
        m_Entry.Play(game);
        Ref<Node> window;
        if (!m_Entry.WindowPath.empty()) {
            window = game.RunUntilOpen(m_Entry.WindowPath);
            game.RunFor(OpeningSeconds);
            ASSERT_TRUE(game.IsOpen(m_Entry.WindowPath));
        }

        EXPECT_GT(Renderer::MeasureFrame().items, 0) << "The screen is empty.";
        if (PictureFolder)
            WriteFileAtomic(std::filesystem::path(PictureFolder) / (m_Entry.Name + ".png"),
                            game.WindowShot().EncodePng());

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
};

}  // namespace

void GalleryEntry::AddTest() const {
    testing::RegisterTest("Gallery", Name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [this] { return new EntryTest(*this); });
}
