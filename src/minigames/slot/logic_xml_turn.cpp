// What a turn shows once the light has stopped: the lamp that pulses, the run of equal icons on the reels, and the
// turn's win counting up.
#include "base/format.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/slot_rules.h"
#include "minigames/slot/xiaomali_info.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

void Logic_XML::Stop() {
    // Halts the light and the scrolling strips together, until ResetTurn sets it again for the
    // next answer.
    Isstop = false;
    // Has to be set before PlayStopEffect, which finds its lamp by it, and before StepLamp moves
    // Index on.
    RecordIndex = Index;
    PlayStopEffect();
    std::vector<i32> reels;
    reels.reserve(mIcon.size());
    for (const Ref<xiaomaliInfo>& reel : mIcon)
        reels.push_back(static_cast<i32>(reel->m_Icon));
    if (const std::optional<BonusRules::ReelRun> run = BonusRules::FindReelRun(reels)) {
        StartRoutine(AnimateReels(run->First, run->Last));
        StartRoutine(BlinkMarker(run->MarkerX));
    }
    // Runs alongside the two routines above and waits for neither. It alone leads on to the next
    // turn.
    StartRoutine(ShowTurnWin());
}

void Logic_XML::PlayStopEffect() {
    Node& lamp = Allitem.at(RecordIndex)->GetNode();
    ScaleTween& pulse = lamp.GetOrAdd<ScaleTween>();
    pulse.Repeats = Repeat::PingPong;
    pulse.Start(Vec3(1), Vec3(LitScale), 0.5f);
}

Routine Logic_XML::AnimateReels(int first, int last) {
    co_await NextFrame();
    Play(Sound::Three);
    for (int frame = 0; frame < mAniCount; ++frame) {
        for (int reel = first; reel <= last; ++reel) {
            if (const SprintInfo* icon = BonusRules::FindSprint(static_cast<i32>(mIcon.at(reel)->m_Icon)))
                mIcon.at(reel)->SetSprite(*icon, frame, FramesOf(*icon));
        }
        co_await Seconds(FrameSeconds);
    }
    // Back to the still icon after the last frame. An icon that FindSprint does not know keeps its
    // picture throughout.
    for (int reel = first; reel <= last; ++reel) {
        if (const SprintInfo* icon = BonusRules::FindSprint(static_cast<i32>(mIcon.at(reel)->m_Icon)))
            mIcon.at(reel)->SetAtlas(*icon, mAtlas->ShowEFAtlas);
    }
}

Routine Logic_XML::BlinkMarker(f32 x) {
    Highlight->SetPosition({x, -3, 0});
    // Ten blinks of 0.4 s make four seconds. A routine stopped in a lit phase would leave the
    // marker on, which is why Collect hides it.
    for (int blink = 0; blink < 10; ++blink) {
        Highlight->SetActive(true);
        co_await Seconds(0.2f);
        Highlight->SetActive(false);
        co_await Seconds(0.2f);
    }
}

Routine Logic_XML::ShowTurnWin() {
    const i64 turnWin = tagInfo.win_score;
    if (turnWin == 0) {
        // The count changed when the answer came, but its label waits until the light has stopped,
        // so that the display does not run ahead of the turn.
        Count->SetText(ToText(countNumber));
        co_await Seconds(1);
        SendBonusStart();
        co_return;
    }
    Play(Sound::One);
    std::vector<Ref<xiaomaliInfo>> marked;
    for (const Ref<xiaomaliInfo>& reel : mIcon) {
        if (reel->m_Icon == tmpEnum)
            marked.push_back(reel);
    }
    const SprintInfo* icon = BonusRules::FindSprint(static_cast<i32>(tmpEnum));
    for (int frame = 0; frame < mAniCount; ++frame) {
        for (const Ref<xiaomaliInfo>& reel : mIcon) {
            // Reels with another icon are dimmed for the rest of the turn; ResetTurn gives them
            // their colour back.
            if (reel->m_Icon != tmpEnum)
                reel->SetColor(false);
            else if (icon)
                reel->SetSprite(*icon, frame, FramesOf(*icon));
        }
        co_await Seconds(FrameSeconds);
    }
    for (const Ref<xiaomaliInfo>& reel : marked) {
        if (icon)
            reel->SetAtlas(*icon, mAtlas->ShowEFAtlas);
    }
    WinSprite->SetActive(true);

    const i64 step = SlotRules::CountStep(turnWin, 10);
    i64 shown = 0;
    // Stops at nine tenths of the win and leaves the rest to the exact total below. For a win of
    // 100 and a step of 10 it runs nine times, about 0.9 s, and last adds 80. Below 10 the tenth
    // is 0, so it runs until the whole win is reached. The step must be above zero for the loop to
    // end.
    for (int frame = 0; shown < turnWin - turnWin / 10; ++frame) {
        co_await Seconds(0.1f);
        Play(Sound::defen);
        win->SetText(ToText(SlotRules::AddGold(WingeNumber, shown)));
        shown += step;
        for (const Ref<xiaomaliInfo>& reel : marked) {
            if (!icon)
                continue;
            // The marked reels move through frames 0 to 3 once, in the first 0.4 s or so, and then
            // hold the still icon.
            if (frame < 4)
                reel->SetSHZSprite(*icon, frame, mAtlas->ShowEFAtlas);
            else
                reel->SetAtlas(*icon, mAtlas->ShowEFAtlas);
        }
    }
    WingeNumber = SlotRules::AddGold(WingeNumber, turnWin);
    RefreshLabels();
    Count->SetText(ToText(countNumber));
    co_await Seconds(1);
    // Closes the circle of turns: request, answer, light, win, and the next request. After the
    // exit IsExit breaks it.
    SendBonusStart();
}
