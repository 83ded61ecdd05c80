// The grid half of the main window: the cells, their spin and landing, and the icons' animations.
#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/main_shz.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/frame_animation.h"
#include "ui/widgets/sprite.h"

namespace {

// Where a landing icon starts, and where it rests, in its cell.
constexpr Vec3 From{-8, 232, 0};
// The place where an icon rests. It is not the tween's own To field: at the start of a spin the
// old icon moves from here to Gone, and on landing the new one moves from From to here.
constexpr Vec3 To{-5, -17, 0};
constexpr Vec3 Gone{-5, -400, 0};

constexpr f32 DropSeconds = 0.1f;
constexpr f32 StripSpeed = 2;
// Added to a cell's landing time, so that the strip still runs during the 0.1 s drop of the new
// icon and StepCell, which goes idle once OffsetTime is used up, does not do so before the
// landing.
constexpr f32 StripScrollsOn = 0.3f;

// PlayAtlasAnimation indexes this array and FramePrefixes by the numeric value of SHZ_TYPE, so
// both must keep the enum's order: value 3 takes "LZS" and "s".
constexpr std::array<std::string_view, 9> MemberNames{"FT", "CM", "DD", "LZS", "LC", "SJ", "TTXD", "ZYT", "SHZ"};
// The start of each icon's animation frames, after its atlas.
constexpr std::array<std::string_view, 9> FramePrefixes{"f", "m", "d", "s", "l", "j", "t", "z", "s"};

// Seconds from the start of the spin, equal along each diagonal: row 1, column 2 gives 3 * 0.2 / 3
// + 2.5 = 2.7. The time must grow with row + column, because Land takes the first cell for the
// earliest and the last for the latest.
f32 LandingTime(int row, int column) {
    return static_cast<f32>(row + column) * 0.2f / 3 + 2.5f;
}

f32 StoppedLandingTime(int row, int column) {
    return static_cast<f32>(row + column) * 0.2f + 1.0f;
}

}  // namespace

std::span<const WidgetField<BitsVales>> BitsVales::DeclaredWidgets() {
    static constexpr WidgetField<BitsVales> widgets[]{
        WidgetAt<&BitsVales::Frame>("fram"),
        WidgetAt<&BitsVales::Result>("result"),
        WidgetAt<&BitsVales::Run>("run"),
        WidgetAt<&BitsVales::ShowEf>("show_ef"),
    };
    return widgets;
}

void Main_SHZ::FindCells() {
    for (int row = 0; row < SlotRules::V_NUMBER; ++row) {
        for (int column = 0; column < SlotRules::H_NUMBER; ++column) {
            BitsVales& cell = Bits.at(row).at(column);
            // The cells are named from 1, row after row: row 0, column 2 is "3".
            cell.Bit = m_Cells->Find(std::to_string(row * SlotRules::H_NUMBER + column + 1));
            BindWidgets(cell, *cell.Bit);
            cell.PlayResult = &cell.Result->GetNode().GetOrAdd<PositionTween>();
            cell.PlayResult->From = cell.PlayResult->To = To;
            cell.PlayResult->SetEnabled(false);
            cell.ResultSpriteAnimation = &cell.Result->GetNode().GetOrAdd<FrameAnimation>();
            cell.ResultSpriteAnimation->SetEnabled(false);
            // Land gives the icon a new depth in each spin, and StartReels puts this one back.
            cell.StartDepth = cell.Result->Depth;
            // With no time left, StepCell passes the cell over until StartReels sets its timers.
            cell.OffsetTime = 0;
            cell.ResultType = SHZ_TYPE::FT;
            cell.Run->GetNode().SetActive(false);
            cell.Frame->GetNode().SetActive(false);
        }
    }
}

std::string Main_SHZ::IconSprite(SHZ_TYPE icon) const {
    return ListAnimationAtlas->ShowEFAtlas + std::string(SlotRules::IconName(icon));
}

SlotRules::Grid Main_SHZ::CurrentGrid() const {
    SlotRules::Grid grid;
    // Cells are numbered row by row, so the index equal to Columns is row 1, column 0.
    for (int cell = 0; cell < SlotLines::Cells; ++cell)
        grid.at(cell) = Bits.at(cell / SlotLines::Columns).at(cell % SlotLines::Columns).ResultType;
    return grid;
}

void Main_SHZ::RandomXY() {
    const SlotRules::Grid grid = SlotRules::RandomFill(Random::Shared());
    for (int cell = 0; cell < SlotLines::Cells; ++cell) {
        BitsVales& bits = Bits.at(cell / SlotLines::Columns).at(cell % SlotLines::Columns);
        // The type and the picture change together, so that CurrentGrid agrees with what the cells
        // show.
        bits.ResultType = grid.at(cell);
        bits.Result->SetSprite(IconSprite(bits.ResultType));
    }
}

void Main_SHZ::StartReels(std::span<const i32> icons) {
    for (int row = 0; row < SlotRules::V_NUMBER; ++row) {
        for (int column = 0; column < SlotRules::H_NUMBER; ++column) {
            BitsVales& cell = Bits.at(row).at(column);
            cell.ResultSpriteAnimation->SetEnabled(false);
            cell.Frame->GetNode().SetActive(false);
            // The old icon falls out first, a little later along each diagonal: row 1, column 2
            // waits 0.09 s and is down at about 0.19 s, well before the earliest landing.
            cell.PlayResult->From = To;
            cell.PlayResult->To = Gone;
            cell.PlayResult->Delay = static_cast<f32>(row + column) * 0.03f;
            cell.PlayResult->Duration = DropSeconds;
            cell.Result->Depth = cell.StartDepth;
            // A random shift for each cell keeps the strips from scrolling in step.
            cell.Run->Uv.y += Random::Shared().Range(0.0f, 1.0f);
            cell.Run->GetNode().SetActive(true);
            cell.PlayResult->Restart();
            // Undoes the grey that the previous result may have left through GreyOutLosers.
            cell.Result->SetColor(Color::White);
            const std::size_t at =
                static_cast<std::size_t>(row) * SlotRules::H_NUMBER + static_cast<std::size_t>(column);
            // The result is stored before the reels have turned, and only Land shows it. A list
            // that is too short leaves the remaining cells None instead of being read past its
            // end.
            cell.ResultType = at < icons.size() ? SlotRules::ToIcon(icons[at]) : SHZ_TYPE::None;
            cell.RunTime = LandingTime(row, column);
            cell.OffsetTime = cell.RunTime + StripScrollsOn;
        }
    }
}

void Main_SHZ::StopPlay() {
    for (int row = 0; row < SlotRules::V_NUMBER; ++row) {
        for (int column = 0; column < SlotRules::H_NUMBER; ++column) {
            BitsVales& cell = Bits.at(row).at(column);
            // Only the timers change; the icons stay those that StartReels stored. A cell that has
            // already landed would be timed to land again, so this belongs before the first
            // landing.
            cell.RunTime = StoppedLandingTime(row, column);
            cell.OffsetTime = cell.RunTime + StripScrollsOn;
        }
    }
}

void Main_SHZ::OnUpdate(f32 delta) {
    // Over is true while a spin is being played: StartPlay sets it and SetButtonsIdle clears it.
    if (!Over)
        return;
    for (int row = 0; row <= v_num; ++row) {
        for (int column = 0; column <= h_num; ++column)
            StepCell(row, column, delta);
    }
}

void Main_SHZ::StepCell(int row, int column, f32 delta) {
    BitsVales& cell = Bits.at(row).at(column);
    if (cell.OffsetTime <= 0)
        return;
    cell.OffsetTime -= delta;
    cell.Run->Uv.y += StripSpeed * delta;
    if (cell.Run->Uv.y >= 100)
        cell.Run->Uv.y = 0;
    if (cell.OffsetTime <= 0)
        cell.Run->GetNode().SetActive(false);
    // The old icon has dropped below its cell; at this spacing the top row's would rest under the bottom row.
    if (cell.RunTime > 0 && cell.PlayResult->IsAtEnd())
        cell.Result->GetNode().SetActive(false);
    if (cell.RunTime > 0) {
        // OffsetTime outlasts RunTime by 0.3 s and falls by the same delta, so even one long frame
        // that uses up both still reaches Land.
        cell.RunTime -= delta;
        if (cell.RunTime <= 0)
            Land(row, column);
    }
}

// An icon that is none keeps the picture that the cell had, and matches nothing.
void Main_SHZ::Land(int row, int column) {
    BitsVales& cell = Bits.at(row).at(column);
    // StartPlay sets Depth to 89, so the first icon to land gets 88 and each later one a lower
    // depth.
    --Depth;
    cell.RunTime = 0;
    cell.PlayResult->From = From;
    cell.PlayResult->To = To;
    if (SlotRules::IsIcon(cell.ResultType))
        cell.Result->SetSprite(IconSprite(cell.ResultType));
    cell.Result->Depth = Depth;
    cell.Result->GetNode().SetActive(true);
    cell.PlayResult->Restart();
    // Sounds once for each column rather than for each cell.
    if (row == 0)
        GlobalAudioMgr::Instance().playShzxml(Audio::SHZ_XMLType::PressLine);
    // The first cell is the earliest to land. From here on a stop would restart the timers of
    // landed cells, so its touch area is switched off.
    if (row == 0 && column == 0)
        m_StopTouch->SetEnabled(false);
    // This cell has the longest time and OnUpdate steps it last, so the others have landed before
    // it even when one long frame lands several. ShowEF can therefore read the whole grid.
    if (row == v_num && column == h_num)
        StartRoutine(ShowEF());
}

void Main_SHZ::PlayResultShow(BitsVales& cell) {
    cell.Result->SetColor(Color::White);
    FrameAnimation& animation = *cell.ResultSpriteAnimation;
    animation.SetPrefix(IconSprite(cell.ResultType));
    animation.FramesPerSecond = 6;
    animation.Loops = false;
    animation.Restart();
}

void Main_SHZ::PlayAtlasAnimation(BitsVales& cell) {
    FrameAnimation& animation = *cell.ResultSpriteAnimation;
    if (SlotRules::IsIcon(cell.ResultType)) {
        const auto icon = static_cast<std::size_t>(cell.ResultType);
        animation.SetPrefix(ListAnimationAtlas->Of(MemberNames.at(icon)) + std::string(FramePrefixes.at(icon)));
    }
    // Runs until ShowStatic disables it, unlike PlayResultShow, whose animation plays once.
    animation.Loops = true;
    animation.FramesPerSecond = 8;
    animation.Restart();
}

void Main_SHZ::ShowStatic(BitsVales& cell) {
    cell.ResultSpriteAnimation->SetEnabled(false);
    if (SlotRules::IsIcon(cell.ResultType))
        cell.Result->SetSprite(IconSprite(cell.ResultType));
}
