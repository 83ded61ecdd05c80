// The bonus wheel, which plays the bonus turns that a spin has won: a light runs round a ring of 24 lamps, slows down
// and stops on the icon that the server has chosen, while four small reels show the turn's icons. Each turn is one
// request; the exit icon with no turns left ends the play, sets the gold and hands the total to the main window.
#pragma once

#include <array>
#include <vector>

#include "core/audio/audio.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "minigames/slot/bonus_rules.h"

class AnimationAtlas;
class Label;
class PositionTween;
class Sprite;
class xiaomaliInfo;

// One bonus turn, as the server has decided it.
struct tagxiaomaliInfo {
    std::vector<i32> AllIcons;  // The four reels.
    i32 rotate_result = 0;      // The icon that the light stops on.
    i32 ZQCount = 0;            // Turns left after this one.
    i64 win_score = 0;
    i64 all_score = 0;  // What the whole bonus play has won so far.

    void Clear() {
        AllIcons.clear();
        win_score = all_score = 0;
    }
};

class Logic_XML final : public View {
public:
    static std::span<const WidgetField<Logic_XML>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "GameRes/VuvoDuRivav/Minmali";
    static constexpr WindowLifetime WindowLife{LivesWith::MiniGame};
    static inline Ref<Logic_XML> Instance;

    // Starts a bonus play: the player's gold, the stake that it is played for, what it has won so far, the turns.
    void GetOneInfo(i64 gold, i64 stake, i64 win, i32 turns);
    void ReceivingServer(tagxiaomaliInfo info);
    void SendBonusStart();
    // A play cannot go on once the line has broken, and a turn on its way is lost with it: the line's failure is what
    // the game shows, so the play ends at once, as at a turn's time-out, and the server keeps the turns that are left.
    void LineLost();
    // Brings the reels into place and takes the player's gold after a moment, without asking for a turn.
    void TestStart();

    bool IsPlaying() const { return m_Playing; }
    i32 TurnsLeft() const { return countNumber; }
    i64 TotalWin() const { return WingeNumber; }
    // The lamp that the light stopped on last.
    int StoppedLamp() const { return RecordIndex; }
    GameIcon LampIcon(int lamp) const;

private:
    using Sound = Audio::SHZ_XMLType;
    // Seconds a lamp stays lit while the light runs fast, and once it slows down.
    static constexpr f32 FastStep = 0.02f;
    static constexpr f32 SlowStep = 0.25f;
    static constexpr f32 LitScale = 1.2f;
    static constexpr int Trail = 4;  // Lamps lit at once, the light's own included.
    static constexpr f32 FrameSeconds = 0.15f;

    static void Play(Sound sound);

    void OnCreate() override;
    void OnShow() override;
    void OnUpdate(f32 delta) override;
    void OnDestroy() override;

    void BuildRing();
    void RefreshLabels();
    void ResetTurn();
    void StepLamp();
    void Stop();
    void CheckExit();
    void TintOff(int lamp);
    void ScaleLamp(int lamp, f32 scale);
    void PlayStopEffect();
    int LampCount() const { return static_cast<int>(Allitem.size()); }
    int Wrap(int lamp) const;
    std::string_view FramesOf(const SprintInfo& icon) const;

    Routine Enter();
    Routine ChooseTarget(f32 wait);
    Routine AnimateReels(int first, int last);
    Routine BlinkMarker(f32 x);
    Routine ShowTurnWin();
    Routine Leave();
    void Collect();
    void EndPlay();
    void GiveUpTheTurn();
    void EndTheTurnUnanswered();
    void PutAway();
    Routine yanchiTime();

    std::vector<Ref<xiaomaliInfo>> Allitem;
    Ref<Label> win;
    Ref<Label> Bet;
    Ref<Label> Branch;
    Ref<Label> Count;
    int Index = 0;
    int RecordIndex = -1;
    Ref<Node> Highlight;
    Ref<Node> WinSprite;
    f32 FunTime = 0.02f;
    f32 m_SinceStep = 0;    // Since the light last moved on.
    f32 m_StripOffset = 0;  // How far the reels' strips have scrolled.
    bool Isstop = true;
    bool IsResult = false;
    bool IsStart = false;
    std::array<Ref<xiaomaliInfo>, BonusRules::ReelCount> mIcon;
    std::array<Ref<Sprite>, BonusRules::ReelCount> mTexture;
    i32 countNumber = 0;
    i64 branchNumber = 0;
    i64 WingeNumber = 0;
    i64 BetNumber = 0;
    Ref<AnimationAtlas> mAtlas;
    i64 roleGold = 0;
    Ref<Label> ExitWin;
    Ref<Node> mExit;
    int TopIndex = -1;
    int Topposition = -1;
    GameIcon tmpEnum = GameIcon::GI_FUTOU;
    tagxiaomaliInfo tagInfo;
    Ref<PositionTween> m_Left;
    Ref<PositionTween> m_Right;
    Ref<Node> m_RingTop, m_RingRight, m_RingBottom, m_RingLeft;
    u16 mAniCount = BonusRules::AnimationFrames;
    bool IsExit = false;
    RoutineHandle m_Leaving;
    RoutineHandle m_TurnTimeOut;  // Runs from a turn's request until its answer.

    // From the opening of a play to its end: what the gold is to be if the player leaves in the middle.
    bool m_Playing = false;
};
