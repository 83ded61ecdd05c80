// The register of everything worth a picture, and so of every window. Each feature has a file in tests/gallery/:
//
//   const GalleryEntry mailbox("hall_mailbox", UIEmailWnd::WindowPath, [](Game& game) {
//       ...                          // Reach the hall, and have the sandbox send some mail.
//       game.Tap("Buttons/Mail");
//   });
//
// Every entry is a test, and scripts/gallery writes its PNG and the list of the windows that it shows. One that names a
// window must leave that window open; the test then also destroys the window and plays on.
#pragma once

#include "tests/rig/game.h"

struct GalleryEntry {
    using Script = std::function<void(Game&)>;
    // A script that taps points of the screen, or drags by a distance on it, may find a control on a point or go
    // another way at another shape of the screen than the gallery's own. Such an entry is also a test at the other
    // shapes that docs/testing.md names, as "GalleryShapes.NAME_1440x720", which draws nothing.
    enum class Taps : u8 { Controls, Points };

    // The name is that of the PNG and of the test: letters, digits and "_".
    GalleryEntry(std::string name, std::string_view windowPath, Script script, GameOptions options = {},
                 Taps taps = Taps::Controls)
        : Name(std::move(name)), WindowPath(windowPath), Play(std::move(script)), Options(std::move(options)) {
        AddTest(taps);
        AddSweep();
    }
    GalleryEntry(std::string name, Script script, GameOptions options = {}, Taps taps = Taps::Controls)
        : GalleryEntry(std::move(name), "", std::move(script), std::move(options), taps) {}
    GalleryEntry(const GalleryEntry&) = delete;

    // Plays the script and, for an entry that names a window, waits until the window is open and has settled: the
    // window, or none. Throws where the window does not stay open.
    Ref<Node> Open(Game& game) const;

    std::string Name;
    std::string WindowPath;
    Script Play;
    GameOptions Options;

private:
    void AddTest(Taps taps) const;
    // sweep_test.cpp: the test of every control of the entry's window.
    void AddSweep() const;
};

// Says, beside an entry, that a control of its window whose press sends where a player has what it needs cannot reach
// its request from where the entry leaves the window, and why. The sweep asks every other such press to send.
//
//   const SweepUnreached noChest("hall_tasks", "Chest3", "no entry can ready the third chest: ...");
struct SweepUnreached {
    SweepUnreached(std::string entry, std::string control, std::string why)
        : Entry(std::move(entry)), Control(std::move(control)), Why(std::move(why)) {
        All().push_back(this);
    }
    SweepUnreached(const SweepUnreached&) = delete;

    static std::vector<const SweepUnreached*>& All() {
        static std::vector<const SweepUnreached*> all;
        return all;
    }

    std::string Entry;
    // The end of the control's path, as Game::Find takes it.
    std::string Control;
    std::string Why;
};
