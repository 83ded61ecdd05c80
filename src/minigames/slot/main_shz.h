// The slot game's main window: three rows of five reels and nine lines. The player sets the stake per line and the
// lines played, and spins; the server decides the icons, the win and any bonus turns, and the window spins the reels
// onto them, lights the winning lines, counts the win into the gold and hands bonus turns to the bonus wheel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "minigames/slot/slot_rules.h"

class AnimationAtlas;
class FrameAnimation;
class HitArea;
class Label;
class PositionTween;
class Sprite;

// One cell of the grid.
struct BitsVales {
    // Under the cell's node.
    static std::span<const WidgetField<BitsVales>> DeclaredWidgets();

    Ref<Node> Bit;
    Ref<Sprite> Run;     // The blurred strip that scrolls while the reel spins.
    Ref<Sprite> Result;  // The icon.
    Ref<Sprite> Frame;   // Round a winning cell.
    Ref<Sprite> ShowEf;
    Ref<FrameAnimation> ResultSpriteAnimation;
    f32 OffsetTime = 0;  // How long the strip still scrolls.
    f32 RunTime = 0;     // How long until the icon lands.
    Ref<PositionTween> PlayResult;
    i32 StartDepth = 0;
    SHZ_TYPE ResultType = SHZ_TYPE::FT;
};

class Main_SHZ final : public View {
public:
    static constexpr std::string_view SHZ_PATH = "GameRes/VuvoDuRivav/Main_SHZ";
    static constexpr std::string_view SHZ_HELPER_PATH = "GameRes/VuvoDuRivav/Main_SHZ_Helper";
    static constexpr std::string_view WindowPath = SHZ_PATH;
    static constexpr WindowLifetime WindowLife{LivesWith::MiniGame};
    static inline Ref<Main_SHZ> Instance;
    static Ref<Main_SHZ> GetInstance() { return Instance; }
    static std::span<const WidgetField<Main_SHZ>> DeclaredWidgets();

    // The player's plate and the win that counts up, under the window's root.
    struct PlayerInfo {
        static std::span<const WidgetField<PlayerInfo>> DeclaredWidgets();

        Ref<Label> MyGold;
        Ref<Sprite> HeadTexture;
        Ref<Label> MyYX;
        Ref<Label> TotalBrench;
        Ref<Label> MyBrench;
        Ref<Label> GetBreach;
        Ref<Node> BreanchNode;
    };

    // A spin's result from the server.
    void StartPlay(std::span<const i32> icons, i64 win, i32 bonusTurns);
    // The bonus play has ended with this total.
    void CheckAutoSendStart(i64 total);
    void SendStart();
    bool IsLimit();
    void UpdatePlayerInfo();
    void StartPlayGame();
    // The reels land early.
    void StopPlay();

    i16 Lines() const { return YaXian; }
    i32 StakePerLine() const { return Brench; }
    i64 TotalStake() const { return TotalBrench; }
    bool IsAuto() const { return Auto; }
    bool IsOver() const { return Over; }
    SHZ_TYPE IconAt(int row, int column) const { return Bits.at(row).at(column).ResultType; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(f32 delta) override;

    void FindCells();
    void BindLabels();
    void ShowAvatar();
    void SetStake(i32 stake);
    void SetLines(int lines);
    void LowerStake();
    void RaiseStake();
    void FewerLines();
    void MoreLines();
    void ToggleAuto();
    void StartUnlessAuto();
    // The reels land at once, until the first has landed of itself.
    void StopEarly();
    void OpenRecord();
    void OpenSettings();
    void OpenHelper();
    void Exit();

    void RandomXY();
    void StartReels(std::span<const i32> icons);
    void StepCell(int row, int column, f32 delta);
    void Land(int row, int column);
    SlotRules::Grid CurrentGrid() const;
    void PlayResultShow(BitsVales& cell);
    void PlayAtlasAnimation(BitsVales& cell);
    void ShowStatic(BitsVales& cell);
    std::string IconSprite(SHZ_TYPE icon) const;
    void SetLineShown(u8 line, bool shown);
    void SetButtonsIdle();
    void Credit(i64 win);

    Routine ShowEF();
    void GreyOutLosers(const SlotRules::LineEvaluation& lines);
    std::vector<std::size_t> PlayedEntries(const SlotRules::LineEvaluation& lines) const;
    Routine ShowLines(SlotRules::Grid grid, SlotRules::LineEvaluation lines, std::vector<std::size_t> shown);
    Routine ShowClosingFlourish(SlotRules::LineEvaluation lines, std::vector<std::size_t> shown,
                                std::optional<SHZ_TYPE> fullScreen);
    Routine SettleWin(bool anyLine);
    Routine CountUp(i64 gold);

    Ref<AnimationAtlas> ListAnimationAtlas;  // On the window's root.
    Ref<Node> mTransform;
    std::vector<i32> YF;
    u8 v_num = SlotRules::V_NUMBER - 1;
    u8 h_num = SlotRules::H_NUMBER - 1;
    std::array<std::array<BitsVales, SlotRules::H_NUMBER>, SlotRules::V_NUMBER> Bits;

    PlayerInfo mPlayerInfo;
    Ref<Node> m_Cells;  // "Context": the cells by number, from 1 at the top left.
    Ref<Sprite> m_Avatar;
    Ref<Sprite> m_AutoButton;
    Ref<Node> m_AutoGlow;  // Lit while the spins follow each other by themselves.
    Ref<Node> m_StartButton;
    Ref<Node> m_StopButton;  // Stands where the start button does, while the reels spin.
    Ref<HitArea> m_StopTouch;

    i16 YaXian = SlotRules::YAXIAN_MAX;
    i32 Brench = SlotRules::MIN_BRENCH;
    i64 TotalBrench = 0;
    i64 ResultSource = 0;  // The spin's win, until it is in the gold or with the bonus wheel.
    i32 MarikCount = 0;
    bool Auto = false;
    bool Over = false;
    std::size_t Index = 0;
    i32 Depth = 0;

    // One request at a time: the stake that it carried, and whether its answer is still awaited.
    i64 m_SentStake = 0;
    bool m_Requested = false;
    RoutineHandle m_RequestTimeOut;
};
