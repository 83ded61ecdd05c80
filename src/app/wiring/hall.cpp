/*
 * Passes the request to resume the hall, a prompt's switch and two table answers to the hall's
 * logic and windows, dropping each one whose target does not exist at that moment.
 */
#include "app/wiring/wiring.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_create_room.h"
#include "hall/rooms/hall_select_room.h"
#include "player/role_table.h"

namespace {

const Wiring Connect([] {
    LogicManager::ResumeHall = [] {
        if (const auto hall = HallRunTimeInfo::Login_())
            hall->ResetHall();
    };
    UICommonHintWnd::PromptToggled = [](bool on) {
        if (const auto pages = HallRunTimeInfo::Login_UI())
            pages->PLuckdraw = on;
    };
    RoleTable::TablesListed = [](std::span<const tagTableInfo> tables) {
        if (const auto picker = HallSelectRoom::Instance)
            picker->UpdateSmallRoom(tables);
    };
    // The window sends the join request itself, with the type that was found; if it has closed in
    // the meantime, none is sent from here.
    RoleTable::PrivateTableFound = [](u8 type) {
        if (const auto window = HallCreateRoom::Instance)
            window->SendJoinRoom(type);
    };
});

}  // namespace
