/*
 * Settles a finished spin: ShowResult reports the item and shows it at the cannon, GoBankrupt
 * empties the player's crystals. Both finish with PlayNextOrClose, which may close the window, so
 * it comes last.
 */
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "net/protocol/commands/message.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/fall_down.h"

// Where the wheels stop: the prize told to the server and the other players, or the crystals lost.
namespace {

constexpr u8 VIPBossCrystal = 3;  // The kind of box, in the reports.

// Sends two messages with the same item: the first carries the server's seat number, the second
// the name, fish type and room type for the announcement.
void SendGetMessage(const tagGetItem& item, u8 fishType) {
    CL_OpenRandomRateFinish finish;
    finish.Type = VIPBossCrystal;
    finish.Seat = SeatIndex(SceneRuntime::ClientToServerSeat(SceneRuntime::MyClientSeat()));
    finish.Items.push_back(item);
    SceneRuntime::Send(finish);

    LC_OpenRandomRateFinish_Broad announcement;
    announcement.Type = VIPBossCrystal;
    announcement.fishType = fishType;
    announcement.tableType = SceneRuntime::SceneLogic()->GetRoomTypeID();
    announcement.NickName = Me().GetNickName();
    announcement.Items.push_back(item);
    SceneRuntime::Send(announcement);
}

}  // namespace

void FallDown::GoBankrupt() {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext276"), 2);
    Me().SetCrystal(0);
    SceneRuntime::PlayerMgr().UpdatePlayerGold(SceneRuntime::MyClientSeat(), 0);
    PlayNextOrClose();
}

void FallDown::ShowResult(const tagFallDownIcon& won, u8 fishType) {
    // Puts a split prize together again: 6 at rate 2 is 12. A rate of 0 means no multiple and
    // counts as 1, so 7 stays 7.
    const tagGetItem item{won.itemID, won.number * std::max(won.rate, 1u)};
    SendGetMessage(item, fishType);
    if (ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf())
        me->Launcher.Box().ShowResult(0, {item});
    PlayNextOrClose();
}
