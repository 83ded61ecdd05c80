// The parts of the slot that bind their own widgets find them in its layout.
#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_record.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

TEST(SlotRows, EveryPartFindsItsWidgetsInItsLayout) {
    const Game game;
    ExpectRowsInTheirLayouts({
        RowOf<Main_SHZ::PlayerInfo>("player's plate", Main_SHZ::WindowPath, ""),
        RowOf<BitsVales>("first cell", Main_SHZ::WindowPath, "Context/1"),
        RowOf<BitsVales>("last cell", Main_SHZ::WindowPath, "Context/15"),
        RowOf<WinLogRow>("win log's row", SHZ_Record::WindowPath, "Scroll View/Clone"),
    });
}
