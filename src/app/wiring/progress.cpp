// The table's players, activities and players' own pictures.
#include "app/wiring/wiring.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/events_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/rooms/hall_select_room.h"
#include "net/net_services.h"
#include "player/avatars/header_manager.h"
#include "player/conditions/role_action.h"
#include "player/role_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "shop/bag/ui_give_wnd.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "social/friends/name_card.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/info/ui_information_wnd.h"

namespace {

// Routes a player's picture to the screen named by target. Some targets go through
// UINotificationEvents; the others call a window directly after testing that it exists, so a
// picture for an absent window is dropped without a log entry.
void DeliverHeader(HeaderOptType target, u32 id, const TexturePtr& texture, const HeaderExtra& extra) {
    using enum HeaderOptType;
    namespace Event = UIEvent;
    using EventsManager::UINotificationEvents;
    // The extra is a variant, and one that holds no u32 reads as 0 here. Senders for the scene,
    // chat, match rank and give targets must therefore put their number into it.
    const u32 number = std::holds_alternative<u32>(extra) ? std::get<u32>(extra) : 0;
    switch (target) {
        case HEADER_UPLOAD:
            return GlobalHallUIMgr::SetMyHeader(texture);
        case HEADER_ME:
            // The player's own picture goes both to the hall's manager and to the listeners of
            // UpdateMatchTex, while an upload stops at the manager.
            GlobalHallUIMgr::SetMyHeader(texture);
            return UINotificationEvents(Event::UpdateMatchTex, texture);
        case HEADER_FRIEND:
            return UINotificationEvents(Event::SetFriendHeader, FriendHeader{id, texture});
        case HEADER_CHATS:
            // Keyed by the number from the extra, whereas the friend and find events carry the
            // player's id.
            return UINotificationEvents(Event::SendSetHeader, FriendHeader{number, texture});
        case HEADER_FIND:
            return UINotificationEvents(Event::SetHeader, FriendHeader{id, texture});
        case HEADER_RANK:
            // The whole variant is passed on, so the listener has to ask which type it holds.
            return UINotificationEvents(Event::UpdateInformationHead, RankHeader{extra, texture});
        case HEADER_MATCHRANK:
            return UINotificationEvents(Event::SetSceneMatchRankHeader, FriendHeader{number, texture});
        case HEADER_SCENE:
            // At gives null for a number outside AllClientSeats, and PlayerMgr is touched only
            // while a scene logic exists.
            if (const ClientSeatId* seat = At(AllClientSeats, number); seat && SceneRuntime::SceneLogic())
                SceneRuntime::PlayerMgr().SetPlayerHeader(id, *seat, texture);
            return;
        case HEADER_HALLFRIEND:
            // The rank window comes first; the hall's bar gets the picture only when that window
            // is absent. A null texture becomes an empty Picture for the window, but reaches the
            // bar as it is.
            if (const auto rank = UIFriendRankWnd::Instance)
                rank->SetHeader(id, texture ? Picture(texture) : Picture());
            else if (const auto bar = HallLoginUI_Btns::Instance)
                bar->SetRankHeader(id, texture);
            return;
        case HEADER_ROOMCHATS:
            if (const auto chat = RoomSendMsgWndUI::Instance)
                chat->SetHeader(number, texture ? Picture(texture) : Picture());
            return;
        case HEADER_MATCH:
            if (const auto contest = HallLoginUI_Contest::Instance)
                contest->SetHeader(id, texture);
            return;
        case HEADER_CARDS:
            if (const auto card = NameCard::Instance)
                card->SetHeader(id, texture ? Picture(texture) : Picture());
            return;
        case HEADER_OHTERHEAD:
            if (const auto information = UIInformationWnd::Instance)
                information->SetHeader(texture ? Picture(texture) : Picture());
            return;
        case HEADER_GIVE:
            if (const auto give = UIGiveWnd::Instance)
                give->SetHeader(texture, number);
            return;
        case HEADER_SELECTROOM:
            // This target needs text in the extra; with a number or anything else get_if gives
            // null and the picture is dropped.
            if (const auto* seat = std::get_if<std::string>(&extra); seat && HallSelectRoom::Instance)
                HallSelectRoom::Instance->SetHeader(texture, *seat);
            return;
        default:
            return;
    }
}

}  // namespace

// Constructing this object only registers the lambda; the hooks are set when Wiring::ConnectAll
// runs. A const at namespace scope is private to its file, so other files can reuse the name
// Connect.
const Wiring Connect([] {
    HeaderManager::Deliver = DeliverHeader;
    NetServices::OfferToAvatarService = [](const NetCmdPack& pack) {
        return HeaderManager::Instance().HandleCmd(pack);
    };
    RoleActionManager::PaidOut = [] {
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->UpdateFirstRechargeState();
    };

    RoleTable::CurrentSeatView = SceneRuntime::View;
    // The two bars are tested separately, so either one shows the effect without the other.
    RoleTable::PlayerArrived = [](ClientSeatId seat) {
        if (BulletFishUI::Instance)
            BulletFishUI::Instance->ShowGZEffect(seat);
        if (SkillBar::Instance)
            SkillBar::Instance->ShowGZEffect(seat);
    };
    // Does nothing when no scene logic is running.
    RoleTable::SentBackToHall = [] {
        if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic())
            scene->BackToHall();
    };
});
