// A seat's panel, its cannon and its chat bubble bind their widgets from each of the seat layouts.
#include <gmock/gmock.h>

#include "base/format.h"
#include "scene/cannon/chat_bubble.h"
#include "scene/cannon/launcher.h"
#include "scene/cannon/seat_banners.h"
#include "scene/cannon/seat_panel.h"
#include "scene/fish/fish_spack.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

// Asks for the names of widgets that a class declares and the layout lacks; an empty list passes,
// and a failure names what is missing.
TEST(SeatLayouts, EveryLayoutHoldsWhatTheSeatDeclares) {
    const Game game;
    // Must stay first: the last loop drops the first entry with subspan(1), so that the cannon is
    // looked for in the four numbered layouts alone.
    std::vector<std::string> layouts{"SceneRes/Prefab/UI/Launcher/BulletBoomLauncher"};
    for (int seat = 0; seat < 4; ++seat)
        layouts.push_back(Format("SceneRes/Prefab/UI/Launcher/BulletLauncher{0}", seat));
    for (const std::string& layout : layouts) {
        EXPECT_THAT(MissingWidgets<SeatPanel>(layout), IsEmpty()) << layout;
        EXPECT_THAT(MissingWidgets<ChatBubble>(layout, "Chats"), IsEmpty()) << layout;
    }
    // The torpedo tables' seat has no cannon.
    for (const std::string& layout : std::span(layouts).subspan(1))
        EXPECT_THAT(MissingWidgets<Launcher>(layout), IsEmpty()) << layout;
}

TEST(SeatLayouts, EveryBannerHoldsWhatItDeclares) {
    const Game game;
    // One class binds all six banners, so each prefab must hold the full set of its widgets.
    for (const char* banner : {"LuckExplodes", "GoodLuck", "Good", "Rich", "StrikeLucky", "TipsBOSS"})
        EXPECT_THAT(MissingWidgets<SceneFishUIEffect>(Format("SceneRes/Prefab/UI/Skill/Effect/{0}", banner)), IsEmpty())
            << banner;
}

TEST(SeatLayouts, AFishBubbleHoldsWhatItDeclares) {
    const Game game;
    // The search starts at the window's child Clone, not at its root.
    EXPECT_THAT(MissingWidgets<FishSpack::TimeShow>(FishSpack::WindowPath, "Clone"), IsEmpty());
}
