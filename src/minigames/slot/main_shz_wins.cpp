// What a spin's result shows once the reels have landed: the winning lines, the closing flourish, the win counted
// into the gold, and the bonus wheel where the spin has won turns of it.
#include "base/format.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_record.h"
#include "player/roles/role_me.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

using Sound = Audio::SHZ_XMLType;

// CountUp waits at least 0.01 s for each step, so 60 steps take 0.6 s or more.
constexpr i64 CountUpSteps = 60;

void Play(Sound sound) {
    GlobalAudioMgr::Instance().playShzxml(sound);
}

std::string LineGraphic(u8 line) {
    return "Bg/line/" + std::to_string(line);
}

std::string Now() {
    return SystemTime::Instance().GetSystemDateTime().ToString("MM-dd HH:mm");
}

}  // namespace

// A spin's result, step by step: the cells off every line greyed, each played line in turn, the closing flourish of
// the last, then the win settled.
Routine Main_SHZ::ShowEF() {
    // Land starts this routine as the last icon begins its 0.1 s drop, with that cell's strip
    // running for 0.3 s; the wait lets both finish.
    co_await Seconds(1);
    const SlotRules::Grid grid = CurrentGrid();
    // The evaluation is not told how many lines are played; PlayedEntries sorts that out
    // afterwards.
    const SlotRules::LineEvaluation lines = SlotRules::CheckNineLine(grid);
    GreyOutLosers(lines);
    const std::optional<SHZ_TYPE> fullScreen = SlotRules::CheckAll(grid);
    const std::vector<std::size_t> shown = PlayedEntries(lines);
    co_await ShowLines(grid, lines, shown);
    co_await ShowClosingFlourish(lines, shown, fullScreen);
    co_await SettleWin(!lines.Entries.empty());
}

void Main_SHZ::GreyOutLosers(const SlotRules::LineEvaluation& lines) {
    for (int cell = 0; cell < SlotLines::Cells; ++cell) {
        if (lines.Tinted.at(cell))
            Bits.at(cell / SlotLines::Columns).at(cell % SlotLines::Columns).Result->SetColor(Widget::GreyedOut);
    }
}

// The entries on the lines that the player plays, in the evaluation's order.
std::vector<std::size_t> Main_SHZ::PlayedEntries(const SlotRules::LineEvaluation& lines) const {
    std::vector<std::size_t> shown;
    for (std::size_t entry = 0; entry < lines.Entries.size(); ++entry) {
        if (lines.Entries[entry].LineIndex <= YaXian)
            shown.push_back(entry);
    }
    return shown;
}

// The parameters are taken by value, so that the coroutine holds its own copies across its waits.
Routine Main_SHZ::ShowLines(SlotRules::Grid grid, SlotRules::LineEvaluation lines, std::vector<std::size_t> shown) {
    for (const std::size_t entry : shown) {
        const SlotRules::ResultLine& line = lines.Entries[entry];
        co_await Seconds(0.1f);
        SetLineShown(line.LineIndex, true);
        for (const SlotRules::XYZIndex& at : lines.Cells.at(entry)) {
            // The evaluation counts x and y from 1: x 3, y 1 is row 0, column 2.
            BitsVales& cell = Bits.at(at.y - 1).at(at.x - 1);
            cell.Frame->GetNode().SetActive(true);
            PlayResultShow(cell);
        }
        Play(SlotRules::LightSound(SlotRules::RunIcon(grid, lines.Cells.at(entry))));
        // With the 0.1 s before it, each line takes half a second, so three lines take 1.5 s.
        co_await Seconds(0.4f);
        SetLineShown(line.LineIndex, false);
    }
}

Routine Main_SHZ::ShowClosingFlourish(SlotRules::LineEvaluation lines, std::vector<std::size_t> shown,
                                      std::optional<SHZ_TYPE> fullScreen) {
    // The closing flourish belongs to the last entry, and is left out when that line is not played.
    if (!lines.Entries.empty() && !shown.empty() && shown.back() == lines.Entries.size() - 1) {
        const SlotRules::ResultLine& last = lines.Entries.back();
        SlotRules::TimedSound closing;
        if (fullScreen) {
            // The record needs the win now, because SettleWin or CountUp resets ResultSource to 0
            // later.
            SHZ_Record::AddRecord(static_cast<i32>(*fullScreen), ResultSource, Me().GetNickName(), Now());
            closing = SlotRules::FullScreenSound(*fullScreen);
        } else {
            closing = SlotRules::LineSound(last.Type, last.Count);
        }
        Play(closing.Sound);
        // The animations loop through the sound's whole length, and the static pictures return
        // below.
        for (const std::size_t entry : shown) {
            for (const SlotRules::XYZIndex& at : lines.Cells.at(entry))
                PlayAtlasAnimation(Bits.at(at.y - 1).at(at.x - 1));
        }
        co_await Seconds(closing.Seconds);
    }

    if (!lines.Entries.empty()) {
        for (const std::size_t entry : shown) {
            for (const SlotRules::XYZIndex& at : lines.Cells.at(entry))
                ShowStatic(Bits.at(at.y - 1).at(at.x - 1));
        }
        co_await Seconds(0.5f);
        // The played lines light up together and stay lit until StartPlay hides them for the next
        // spin.
        for (const std::size_t entry : shown)
            SetLineShown(lines.Entries[entry].LineIndex, true);
        co_await Seconds(0.5f);
    }
}

Routine Main_SHZ::SettleWin(bool anyLine) {
    // A win or bonus turns with no line to show are still settled.
    if (anyLine || ResultSource > 0 || MarikCount > 0) {
        const i64 gold = Me().GetGlobel();
        if (MarikCount > 0) {
            // The win goes to the wheel's window along with the turns. Clearing ResultSource here
            // keeps it from being credited on this side as well.
            const i64 win = std::exchange(ResultSource, 0);
            const i64 stake = m_SentStake;
            const i32 turns = MarikCount;
            WindowsManager::Instance().OpenWindow(Logic_XML::WindowPath,
                                                  {this, [gold, stake, win, turns](Node& wheel) {
                                                       // The callback captures plain copies of the amounts,
                                                       // so they do not depend on this routine's locals,
                                                       // which are gone once it returns.
                                                       if (const Ref<Logic_XML> bonus = wheel.Get<Logic_XML>())
                                                           bonus->GetOneInfo(gold, stake, win, turns);
                                                   }});
            // Returning here skips the automatic spin below; CheckAutoSendStart takes it up again.
            SetButtonsIdle();
            co_return;
        }
        if (ResultSource >= 1) {
            mPlayerInfo.BreanchNode->SetActive(true);
            mPlayerInfo.GetBreach->SetText(ToText(ResultSource));
            co_await Seconds(1.5f);
            co_await CountUp(gold);
        } else {
            co_await Seconds(0.5f);
        }
    } else {
        co_await Seconds(0.5f);
    }

    // Over has to be cleared before the next request, because StartPlay ignores a result while it
    // is set.
    SetButtonsIdle();
    mPlayerInfo.BreanchNode->SetActive(false);
    if (Auto)
        SendStart();
}

// Counts on the labels only; the player's gold changes once, in Credit. From 1000 with a win of
// 300 and a step of 7, the 42nd pass shows 1294 and 6, and the 43rd is held to 1300 and 0. The
// step must be positive, or the loop would not end.
Routine Main_SHZ::CountUp(i64 gold) {
    const i64 target = SlotRules::AddGold(gold, ResultSource);
    const i64 step = SlotRules::CountStep(ResultSource, CountUpSteps);
    i64 shown = ResultSource;
    while (gold < target) {
        co_await Seconds(0.01f);
        gold = std::min(SlotRules::AddGold(gold, step), target);
        shown = std::max<i64>(0, shown - step);
        mPlayerInfo.MyGold->SetText(ToText(gold));
        mPlayerInfo.GetBreach->SetText(ToText(shown));
        Play(Sound::GetScore);
    }
    Play(Sound::GetScoreEnd);
    // Credit adds the win to the gold as it stands now, not to the value read before the count, so
    // a change made meanwhile is kept. The exchange leaves nothing to credit twice.
    Credit(std::exchange(ResultSource, 0));
    co_await Seconds(0.5f);
}

void Main_SHZ::SetLineShown(u8 line, bool shown) {
    GameTools::SetActive(mTransform, LineGraphic(line), shown);
}

// The total is only logged here, and the gold is redrawn, not changed. With Auto on, Over is
// cleared first so that StartPlay will accept the next result.
void Main_SHZ::CheckAutoSendStart(i64 total) {
    SHZ_Record::AddRecord(SHZ_Record::BonusPlay, total, Me().GetNickName(), Now());
    UpdatePlayerInfo();
    if (Auto) {
        Over = false;
        SendStart();
    }
}
