// The register of everything worth a picture, and so of every window. Each feature has a file in tests/gallery/:
//
//   const GalleryEntry mailbox("hall_mailbox", UIEmailWnd::WindowPath, [](Game& game) {
//       ...                          // Reach the hall, and have the sandbox send some mail.
//       game.Tap("Buttons/Mail");
//   });
//
// Every entry is a test, and scripts/gallery writes its PNG. One that names a window must leave that window open; the
// test then also destroys the window and plays on.
#pragma once

#include "tests/rig/game.h"

struct GalleryEntry {
    using Script = std::function<void(Game&)>;

    // The name is that of the PNG and of the test: letters, digits and "_".
    GalleryEntry(std::string name, std::string_view windowPath, Script script, GameOptions options = {})
        : Name(std::move(name)), WindowPath(windowPath), Play(std::move(script)), Options(std::move(options)) {
        AddTest();
    }
    GalleryEntry(std::string name, Script script, GameOptions options = {})
        : GalleryEntry(std::move(name), "", std::move(script), std::move(options)) {}
    GalleryEntry(const GalleryEntry&) = delete;

    std::string Name;
    std::string WindowPath;
    Script Play;
    GameOptions Options;

private:
    void AddTest() const;
};
