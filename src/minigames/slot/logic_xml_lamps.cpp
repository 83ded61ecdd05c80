// The ring of lamps, and a turn's run of the light round it: fast at first, slowing down from the lamp before its
// target, with a trail of lit lamps behind it, while the reels' strips scroll.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/xiaomali_info.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

// Clockwise from the top left: the top from left to right, the right side downwards, the bottom from right to left
// and the left side upwards.
void Logic_XML::BuildRing() {
    const auto add = [this](const Ref<Node>& side, bool backwards) {
        std::vector<Node*> lamps = side->Children();
        // The children of these sides are listed against the direction of the light, so they are
        // turned round to keep the ring clockwise.
        if (backwards)
            std::ranges::reverse(lamps);
        for (Node* lamp : lamps) {
            const Ref<xiaomaliInfo> info = lamp->Get<xiaomaliInfo>();
            if (!info)
                continue;
            // The number is the lamp's place in Allitem. Children that are no lamps are skipped
            // before it is given, so the numbers have no gaps, and StepLamp can compare m_Index
            // with the target.
            info->m_Index = static_cast<u8>(Allitem.size());
            info->SetColor(false);
            Allitem.push_back(info);
        }
    };
    add(m_RingTop, false);
    add(m_RingRight, false);
    add(m_RingBottom, true);
    add(m_RingLeft, true);
    if (LampCount() != BonusRules::LampCount)
        ContentError("the bonus wheel has {} lamps where it is made for {}", LampCount(), BonusRules::LampCount);
}

void Logic_XML::ResetTurn() {
    IsResult = false;
    // True lets the light run and false holds it, whatever the name suggests: OnUpdate returns
    // when it is false.
    Isstop = true;
    FunTime = FastStep;
    // No lamp has this number, so the light keeps its fast pace until ChooseTarget sets one.
    // Topposition may stay stale, as it is read only once IsResult is true.
    TopIndex = -1;
    for (std::size_t reel = 0; reel < mIcon.size(); ++reel) {
        mIcon.at(reel)->GetNode().SetActive(false);
        mIcon.at(reel)->SetColor(true);
        if (const Ref<PositionTween> drop = mIcon.at(reel)->GetNode().Get<PositionTween>())
            drop->Rewind();
        mTexture.at(reel)->Uv = UnitRect;
    }
    // Ends the pulse that Stop started on the last turn's lamp. Before the first stop RecordIndex
    // is -1 and there is none.
    if (RecordIndex >= 0 && RecordIndex < LampCount()) {
        Node& lamp = Allitem.at(RecordIndex)->GetNode();
        if (const Ref<ScaleTween> pulse = lamp.Get<ScaleTween>())
            pulse->SetEnabled(false);
        lamp.SetScale(1);
    }
}

Routine Logic_XML::ChooseTarget(f32 wait) {
    co_await Seconds(wait);
    std::vector<GameIcon> icons;
    std::vector<bool> chosenLast;
    for (const Ref<xiaomaliInfo>& lamp : Allitem) {
        icons.push_back(lamp->m_Icon);
        chosenLast.push_back(lamp->ISPlay);
    }
    const std::optional<int> target =
        BonusRules::ChooseTarget(icons, chosenLast, static_cast<i32>(tmpEnum), Random::Shared());
    if (!target)
        co_return;
    // The rule works on a copy of the marks, so they are written back for the next turn's choice.
    for (int lamp = 0; lamp < LampCount(); ++lamp)
        Allitem.at(lamp)->ISPlay = chosenLast.at(lamp);
    Topposition = Allitem.at(*target)->m_Index;
    TopIndex = BonusRules::SlowdownLamp(Topposition, LampCount());
}

void Logic_XML::OnUpdate(f32 delta) {
    if (!IsStart || !Isstop || LampCount() == 0)
        return;
    m_SinceStep += delta;
    if (m_SinceStep >= FunTime) {
        // Sets the time to zero instead of subtracting the step, so the light moves at most one
        // lamp a frame. At 60 frames a second, 0.02 s is reached on every second frame.
        m_SinceStep = 0;
        StepLamp();
    }
    m_StripOffset += delta * 0.8f;
    for (const Ref<Sprite>& strip : mTexture)
        strip->Uv = {0, m_StripOffset, 1, 1};
}

// Counted round the ring, whatever its size.
int Logic_XML::Wrap(int lamp) const {
    // The remainder of a negative number is negative in C++: with 24 lamps, -4 % 24 is -4, and
    // adding 24 gives lamp 20.
    return (lamp % LampCount() + LampCount()) % LampCount();
}

void Logic_XML::TintOff(int lamp) {
    Allitem.at(Wrap(lamp))->SetColor(false);
}

void Logic_XML::ScaleLamp(int lamp, f32 scale) {
    Allitem.at(Wrap(lamp))->GetNode().SetScale(scale);
}

void Logic_XML::StepLamp() {
    const int count = LampCount();
    Allitem.at(Index)->SetColor(true);
    ScaleLamp(Index, LitScale);
    Play(IsResult ? Sound::Run : Sound::di);
    // With TopIndex 9 and Topposition 10, lamp 9 sets the slow pace, and lamp 10 follows 0.25 s
    // later and stops the light.
    if (Index == TopIndex) {
        FunTime = SlowStep;
        IsResult = true;
    }
    ScaleLamp(Index - 1, 1);
    if (IsResult) {
        if (Allitem.at(Index)->m_Index == Topposition) {
            if (tmpEnum == GameIcon::GI_VUVODURIVAV)
                CheckExit();
            Stop();
        }
        for (int back = 1; back < Trail; ++back) {
            if (Index - back >= 0)
                TintOff(Index - back);
        }
        // The loop above does not reach back past lamp 0. At lamp 1 of 24 it darkens only lamp 0,
        // and this one darkens 21 to 23, so the slow light has no trail.
        if (Index < Trail - 1) {
            for (int lamp = count - (Trail - 1); lamp < count; ++lamp)
                TintOff(lamp);
        }
        for (const Ref<xiaomaliInfo>& reel : mIcon) {
            reel->GetNode().SetActive(true);
            if (const Ref<PositionTween> drop = reel->GetNode().Get<PositionTween>())
                drop->PlayForward();
        }
    }
    // Leaves four lamps lit in the fast run: at lamp 2 of 24 it darkens lamp 22, and 23, 0, 1 and
    // 2 stay on.
    TintOff(Index - Trail);
    Index = (Index + 1) % count;
}
