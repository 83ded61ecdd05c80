/*
 * Runs the player's own box game as a chain of timed routines. SetMyInfo stores the multiplier and
 * loads the box; ShowEffect flies it to the cannon, offers the boxes and, when the time is up,
 * lets AutoOpen open the rest. A click and the timer both go through ShowBit, which shares
 * BoxNumber and m_Revealed between them. The last digit sends the report and starts WaitClose,
 * which pays the rewards and closes the window.
 */
#include "scene_skills/random_rate/random_rate.h"

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "core/render/vague.h"
#include "core/resources/resources_manager.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/blurred_backdrop.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 SecondsToChoose = 20;

}  // namespace

REGISTER_WINDOW(RandomRate);

std::span<const WidgetField<RandomRate>> RandomRate::DeclaredWidgets() {
    static constexpr WidgetField<RandomRate> widgets[]{
        WidgetAt<&RandomRate::m_Game>("num"),
        WidgetAt<&RandomRate::m_Background>("num/bg"),
        WidgetAt<&RandomRate::m_Finale>("t"),
    };
    return widgets;
}

void RandomRate::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // The boxes and slots are numbered in the layout.
    for (int box = 0; box < BoxCount; ++box)
        BindWidgets(m_Boxes[box], *m_Game->Find(Format("bit/{0}", box)));
    for (int slot = 0; slot < Multiplier::Digits; ++slot)
        BindWidgets(m_Slots[slot], *m_Game->Find(Format("Show/{0}", slot)));
}

void RandomRate::OnDestroy() {
    View::OnDestroy();
    // The box hangs under the table's UI panel and not under this window, so it has to be
    // destroyed by hand.
    DestroyBox();
    ResourcesManager::Instance().UnLoadResources(BoxPath);
}

void RandomRate::OnQuit() {
    // Still set if the window quits before the last digit is out; SendFinishOpenRandomRate clears
    // it, so the end is not reported twice.
    if (mSendFinish)
        SendFinishOpenRandomRate();
}

void RandomRate::SetMyInfo(ClientSeatId clientSeat, u16 varRate, i64 goldNum, Vec2 pos, u8 fishType) {
    if (varRate == 0 || goldNum == 0)
        return LogError("A box game cannot start with the rate {} and {} gold", varRate, goldNum);
    // Counted before the check of Finish: a catch during a running game starts no second one, but
    // WaitClose pays for it.
    ++m_RewardsDue;
    if (!std::exchange(Finish, false))
        return;
    mClientSeat = clientSeat;
    mToFishType = fishType;
    mRate = Multiplier::Of(goldNum, varRate);
    mSendFinish = true;
    const auto start = [this, pos](std::shared_ptr<Prefab> box) {
        if (box)
            mBox = MakeBox(*box, pos);
        // Starts even if the prefab did not load; FlyBoxToCannon then has nothing to move and ends
        // at once.
        StartRoutine(ShowEffect());
    };
    ResourcesManager::Instance().AddDownload(BoxPath, {this, start});
    if (Vague::Instance)
        Vague::Instance->GetVagueTexture(
            {this, [this](TexturePtr blurred) { ShowBlurredSea(*m_Background, blurred); }});
}

Routine RandomRate::ShowEffect() {
    co_await Seconds(2);
    co_await FlyBoxToCannon();
    co_await Seconds(1.6f);
    OfferBoxes();
    co_await Seconds(SecondsToChoose);
    co_await AutoOpen();
}

void RandomRate::OfferBoxes() {
    for (int box = 0; box < BoxCount; ++box) {
        BoxNumber.push_back(box);
        ::OnClick(this, m_Boxes[box].Lid, {}, HeldPress("the lid, which opens once; the finish leaves with the last"),
                  [this, box] {
                      if (!mAutoOpen)
                          ShowBit(box);
                  });
    }
    m_Game->SetActive(true);
}

Routine RandomRate::AutoOpen() {
    // Set before the first wait, so that clicks are refused from here on. If the player has opened
    // two boxes, the loop opens the other two, a second apart.
    mAutoOpen = true;
    co_await Seconds(0.1f);
    while (m_Revealed < Multiplier::Digits) {
        ShowBit(*Random::Shared().Pick(BoxNumber));
        co_await Seconds(1);
    }
}

void RandomRate::ShowBit(int box) {
    // The erase is both the test and the claim: a box that is already open is no longer in the
    // list.
    if (m_Revealed == Multiplier::Digits || std::erase(BoxNumber, box) == 0)
        return;
    // Digits come out in a fixed order, whichever box is opened. The first opening takes Digit(0)
    // and raises m_Revealed to 1, which gives slot 4 - 1 = 3; the fourth takes Digit(3) and fills
    // slot 0.
    const int digit = mRate.Digit(m_Revealed++);
    m_Boxes[box].Open(digit);
    // The units go to the last slot, the thousands to the first.
    m_Slots[Multiplier::Digits - m_Revealed].Show(digit);

    if (m_Revealed == Multiplier::Digits) {
        // Has to come before WaitClose pays, because the report reads the reward at the front of
        // the queue and paying removes it.
        SendFinishOpenRandomRate();
        StartRoutine(WaitClose());
    }
}

Routine RandomRate::WaitClose() {
    co_await Seconds(3);
    m_Game->SetActive(false);
    m_Finale->SetActive(true);
    co_await Seconds(0.1f);
    DestroyBox();
    PayDueRewards();
    co_await Seconds(2);
    // A catch in these last seconds gets no game of its own, but is paid.
    PayDueRewards();
    WindowsManager::Instance().Close<RandomRate>();
}
