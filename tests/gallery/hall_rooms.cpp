#include "player/conditions/role_action.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

// The form filled as a player fills it, so that its button reaches its request.
GalleryEntry::Script PrivateTables(const char* button, std::vector<std::pair<const char*, const char*>> typed) {
    return [button, typed](Game& game) {
        ReachPicker(game);
        game.Tap(button);
        game.RunUntilOpen(HallCreateRoom::WindowPath);
        for (const auto& [box, text] : typed)
            game.Type(box, text);
        game.RunFor(1);
    };
}

const GalleryEntry mainPage("hall_main", HallLogicUI_Main::WindowPath, ReachMainPage);
// Once the activities are in, the offers' buttons join the column at the right edge.
const GalleryEntry mainPageWithOffers("hall_main_offers", HallLogicUI_Main::WindowPath, [](Game& game) {
    ReachMainPage(game);
    game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "the activities");
    game.RunFor(0.5f);
});
// A new player's bet is too low for the second room: the offer to unlock it stands over the cards, its OK over that
// room's and its Cancel over the next.
const GalleryEntry rateOffer("hall_rate_offer", [](Game& game) {
    ReachMainPage(game);
    game.Tap("Scroll View/Item/1");
    RunUntilTextShown(game, KeyText("join_room_failed3", 30, 10, 5, 30));
    game.RunFor(0.5f);
});
const GalleryEntry carousel("hall_carousel", HallLoginUI_Room::WindowPath, ReachCarousel);
const GalleryEntry carouselEnd("hall_carousel_end", HallLoginUI_Room::WindowPath, [](Game& game) {
    ReachCarousel(game);
    game.Tap("Panel/Button/Left");
    game.RunFor(2);
});
const GalleryEntry picker("hall_table_picker", HallSelectRoom::WindowPath, ReachPicker);
const GalleryEntry create("hall_private_create", HallCreateRoom::WindowPath,
                          PrivateTables("MySelectRoom/CreateRoom", {{"Create/password", "246810"}}));
const GalleryEntry join("hall_private_join", HallCreateRoom::WindowPath,
                        PrivateTables("MySelectRoom/JoinRoom",
                                      {{"JoinRoom/RoomID/Sprite", "1024"}, {"JoinRoom/Password/Sprite", "246810"}}));

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"hall_carousel", "Scroll View/Item/1",
     "a new guest's highest bet is below this room's, so the press offers to unlock it and sends nothing until the "
     "offer's OK; the first card's join is swept here"},
    {"hall_main", "Scroll View/Item/1",
     "a new guest's highest bet is below this room's, so the press offers to unlock it and sends nothing until the "
     "offer's OK; the first card's join, of the same binding, is swept here"},
    {"hall_main_offers", "Scroll View/Item/1",
     "a new guest's highest bet is below this room's, so the press offers to unlock it and sends nothing until the "
     "offer's OK; the first card's join, of the same binding, is swept here"},
    {"hall_main", "Scroll View/Item/2",
     "a new guest has less gold than this room asks, and is told so; the first card's join, of the same binding, is "
     "swept here"},
    {"hall_main", "Scroll View/Item/3",
     "a new guest has less gold than this room asks, and is told so; the first card's join, of the same binding, is "
     "swept here"},
    {"hall_main_offers", "Scroll View/Item/2",
     "a new guest has less gold than this room asks, and is told so; the first card's join, of the same binding, is "
     "swept here"},
    {"hall_main_offers", "Scroll View/Item/3",
     "a new guest has less gold than this room asks, and is told so; the first card's join, of the same binding, is "
     "swept here"},
    {"hall_rate_offer", "UICommonHintWnd/RightBtn",
     "the offer's Cancel only puts it away: turning it down asks nothing"},
};

}  // namespace
