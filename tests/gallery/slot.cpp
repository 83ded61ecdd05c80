/*
 * Scripts for the slot machine: loading, a spin and its win, the bonus wheel, the win log, the
 * settings and the help. Most go in through EnterSlots, and those that show a result fix it with
 * Land, so the reels stop on known symbols. A bonus round is prepared by writing SlotState on the
 * server.
 */
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "net/protocol/commands/shz.h"
#include "sandbox/features/slot_game.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/minigames/slot_test.h"

namespace {

const GalleryEntry loading("slot_loading", SHZ_Loading::WindowPath, [](Game& game) {
    ReachMainPage(game);
    TapIntoSlots(game);
    game.RunUntilOpen(SHZ_Loading::WindowPath);
    game.RunFor(0.5f);
});

// Home sends the request for the hall's statistics.
const GalleryEntry main("slot_main", Main_SHZ::WindowPath, [](Game& game) {
    EnterSlots(game);
    ResendTheRecord(game);
});

// This entry and the next two land the same spin and stop at different moments: 1.5 s after it, as
// a line lights up, and 1.8 s into the win's count.
const GalleryEntry spinning("slot_spinning", Main_SHZ::WindowPath, [](Game& game) {
    EnterSlots(game);
    Land(game, TwoLines, 900);
    game.RunFor(1.5f);
});

const GalleryEntry lines("slot_winning_line", Main_SHZ::WindowPath, [](Game& game) {
    EnterSlots(game);
    Land(game, TwoLines, 900);
    game.RunUntil([&] { return game.IsShown("Bg/line/2"); }, "a line to light up");
});

const GalleryEntry countUp("slot_count_up", Main_SHZ::WindowPath, [](Game& game) {
    EnterSlots(game);
    Land(game, TwoLines, 900);
    game.RunUntilShown("GetBrench/Label");
    game.RunFor(1.8f);
});

const GalleryEntry wheel("slot_bonus_wheel", Logic_XML::WindowPath, [](Game& game) {
    EnterSlots(game);
    // Replaces the whole state, so the fields not named here go back to their defaults and nothing
    // is left of an earlier round.
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 6, .stake = 900};
    Land(game, {8, 8, 8, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4}, 0, 6);
    game.RunUntilOpen(Logic_XML::WindowPath);
    // A turn may pay nothing, so the wait is for a total above zero and not for a number of turns.
    game.RunUntil([] { return Logic_XML::Instance && Logic_XML::Instance->TotalWin() > 0; }, "a turn that pays", 120);
});

// The machine spins by itself behind the wheel, so that Collect starts its next spin.
const GalleryEntry wheelEnd("slot_bonus_over", Logic_XML::WindowPath, [](Game& game) {
    EnterSlots(game);
    // One turn is left and 4500 is already won, so the round's end comes up without playing it
    // through.
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 1, .stake = 900, .bonusWon = 4500};
    Land(game, ThreeWilds, 0, 1, "PlayerInfo/auto");
    game.RunUntilShown("kaichang/WinExit/ExitWin");
    game.RunFor(0.5f);
});

const GalleryEntry resume("slot_resume", [](Game& game) {
    ReachMainPage(game);
    // Written before the slots are entered, so that the server already holds an unfinished round
    // when the client arrives.
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 3, .stake = 900};
    TapIntoSlots(game);
    RunUntilKeyShown(game, "kzv_SHZ");
    game.RunUntilClosed(SHZ_Loading::WindowPath);
});

GalleryEntry::Script WinLog(int records) {
    // The count is captured by value, as the script runs after WinLog has returned.
    return [records](Game& game) {
        EnterSlots(game);
        // With 8 records, numbers 0, 3 and 6 are bonus plays and the others keep their own number
        // as the kind. The wins grow from 1500 to 12000 and the dates from 12-20 to 12-27; an
        // eleventh record would read 12-210. With 0 the loop adds nothing.
        for (int i = 0; i < records; ++i)
            SHZ_Record::AddRecord(i % 3 == 0 ? SHZ_Record::BonusPlay : i, 1500 * (i + 1), "Guest" + std::to_string(i),
                                  "12-2" + std::to_string(i) + " 20:15");
        game.Tap("Button/Record");
        game.RunUntilOpen(SHZ_Record::WindowPath);
        game.RunFor(0.5f);
    };
}

const GalleryEntry record("slot_win_log", SHZ_Record::WindowPath, WinLog(8));
const GalleryEntry emptyRecord("slot_win_log_empty", SHZ_Record::WindowPath, WinLog(0));

const GalleryEntry settings("slot_settings", SHZ_Settings::WindowPath, [](Game& game) {
    EnterSlots(game);
    game.Tap("Button/Settings");
    game.RunUntilOpen(SHZ_Settings::WindowPath);
    game.Tap("bgmusic/bg");
    game.RunFor(0.5f);
});

const GalleryEntry help("slot_help", Main_SHZ::SHZ_HELPER_PATH, [](Game& game) {
    EnterSlots(game);
    game.Tap("Button/Helper");
    game.RunUntilOpen(Main_SHZ::SHZ_HELPER_PATH);
    game.RunFor(0.5f);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"slot_count_up", "PlayerInfo/auto",
     "a spin is in play, its reels turning or its win counting, and switching auto play on only marks that the next "
     "spin starts when it ends"},
    {"slot_spinning", "PlayerInfo/auto",
     "a spin is in play, its reels turning or its win counting, and switching auto play on only marks that the next "
     "spin starts when it ends"},
    {"slot_winning_line", "PlayerInfo/auto",
     "a spin is in play, its reels turning or its win counting, and switching auto play on only marks that the next "
     "spin starts when it ends"},
    {"slot_resume", "UICommonHintWnd/RightBtn",
     "it only closes the question, and leaves the bonus round that the server kept for the next visit: it asks the "
     "server nothing, at once or later"},
};

}  // namespace
