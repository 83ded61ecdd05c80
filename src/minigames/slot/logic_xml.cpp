/*
 * Sets up the bonus wheel's window and opens a play on it. OnCreate binds the widgets and collects
 * lamps and reels once; GetOneInfo then loads the numbers of a play, shows them and starts Enter,
 * which asks for the first turn after the entrance. The window is hidden between plays rather than
 * destroyed, so OnShow and GetOneInfo have to bring back what the last play left changed.
 */
#include "minigames/slot/logic_xml.h"

#include "base/format.h"
#include "core/audio/global_audio_mgr.h"
#include "core/windows/windows_manager.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "minigames/slot/xiaomali_info.h"
#include "player/roles/role_me.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Logic_XML);

namespace {

constexpr Vec3 ReelsAbove{0, 230, 0};

}  // namespace

void Logic_XML::Play(Sound sound) {
    GlobalAudioMgr::Instance().playShzxml(sound);
}

std::span<const WidgetField<Logic_XML>> Logic_XML::DeclaredWidgets() {
    static constexpr WidgetField<Logic_XML> widgets[]{
        WidgetAt<&Logic_XML::win>("Info/Labels/win"),
        WidgetAt<&Logic_XML::Bet>("Info/Labels/Bet"),
        WidgetAt<&Logic_XML::Branch>("Info/Labels/branch"),
        WidgetAt<&Logic_XML::Count>("Info/Labels/Count"),
        WidgetAt<&Logic_XML::Highlight>("Info/Highlight"),
        WidgetAt<&Logic_XML::WinSprite>("Info/Labels/win/Winsprite"),
        WidgetAt<&Logic_XML::ExitWin>("kaichang/WinExit/ExitWin"),
        WidgetAt<&Logic_XML::mExit>("kaichang/WinExit"),
        WidgetAt<&Logic_XML::m_Left>("kaichang/Left"),
        WidgetAt<&Logic_XML::m_Right>("kaichang/Right"),
        WidgetAt<&Logic_XML::m_RingTop>("Around/Top"),
        WidgetAt<&Logic_XML::m_RingRight>("Around/Right"),
        WidgetAt<&Logic_XML::m_RingBottom>("Around/Button"),
        WidgetAt<&Logic_XML::m_RingLeft>("Around/Left"),
        // Where the main window spins by itself, it spins again at once.
        HeldAt<&Logic_XML::Collect>("kaichang/WinExit/Collect",
                                    "the bonus game closes on the press, and the spin that it starts waits for its "
                                    "answer"),
    };
    return widgets;
}

void Logic_XML::OnCreate() {
    Instance = this;
    const Ref<Node> root = &GetNode();
    // Must come before the lines below: Highlight, WinSprite, mExit and the four sides that
    // BuildRing walks are null until they are bound.
    BindWidgets(*this);
    mAtlas = root->Get<AnimationAtlas>();
    FunTime = FastStep;
    Highlight->SetActive(false);
    WinSprite->SetActive(false);
    mExit->SetActive(false);
    BuildRing();
    for (int reel = 0; reel < BonusRules::ReelCount; ++reel) {
        // Reel 2, for example, takes its icon from "Roller/item/bg2/Icon" and its strip from
        // "Roller/item/bg2/RollerText", so the layout must number its reels from 0.
        const std::string item = "Roller/item/bg" + std::to_string(reel);
        mIcon.at(reel) = root->Find(item + "/Icon")->Get<xiaomaliInfo>();
        mTexture.at(reel) = root->Find<Sprite>(item + "/RollerText");
    }
}

void Logic_XML::OnShow() {
    for (const Ref<PositionTween>& curtain : {m_Left, m_Right}) {
        curtain->GetNode().SetActive(true);
        curtain->Restart();
    }
    // The end of a play leaves this set, and while it is set SendBonusStart asks for nothing, so a
    // second play would never get its first turn.
    IsExit = false;
}

// Leaving in the middle of a play keeps what it has won so far; the turns that are left wait on the server.
void Logic_XML::OnDestroy() {
    // The amount includes a turn whose light is still running, since ReceivingServer updates it as
    // soon as the answer comes. After a regular end m_Playing is false and the gold has been set
    // already.
    if (m_Playing)
        Me().SetGlobel(branchNumber);
    View::OnDestroy();
}

GameIcon Logic_XML::LampIcon(int lamp) const {
    // StoppedLamp() is -1 until the light has first stopped, which gives GI_COUNT here instead of
    // an access out of range.
    return lamp >= 0 && lamp < LampCount() ? Allitem.at(lamp)->m_Icon : GameIcon::GI_COUNT;
}

std::string_view Logic_XML::FramesOf(const SprintInfo& icon) const {
    return mAtlas->Of(icon.mUIAtlas);
}

void Logic_XML::GetOneInfo(i64 gold, i64 stake, i64 winSoFar, i32 turns) {
    WindowsManager::Instance().DestroyWindow(Main_SHZ::SHZ_HELPER_PATH);
    WindowsManager::Instance().DestroyWindow(SHZ_Settings::WindowPath);
    WindowsManager::Instance().DestroyWindow(SHZ_Record::WindowPath);
    GetNode().SetActive(true);
    Play(Sound::Getinto);
    // Kept without any win, and unchanged through the play: each answer carries the total of the
    // whole play, which ReceivingServer adds to this base. Adding it to branchNumber would count
    // earlier turns twice.
    roleGold = gold;
    WingeNumber = winSoFar;
    BetNumber = stake;
    branchNumber = SlotRules::AddGold(gold, winSoFar);
    countNumber = turns;
    m_Playing = true;
    RefreshLabels();
    StartRoutine(Enter());
}

void Logic_XML::RefreshLabels() {
    win->SetText(ToText(WingeNumber));
    Branch->SetText(ToText(branchNumber));
    Bet->SetText(ToText(BetNumber));
    Count->SetText(ToText(countNumber));
}

Routine Logic_XML::Enter() {
    co_await Seconds(2);
    for (const Ref<xiaomaliInfo>& reel : mIcon)
        reel->GetNode().SetPosition(ReelsAbove);
    m_Left->GetNode().SetActive(false);
    m_Right->GetNode().SetActive(false);
    // Asked for only after the entrance, because the request starts the turn's time-out, and the
    // two seconds above would otherwise be taken from it.
    SendBonusStart();
}

void Logic_XML::TestStart() {
    StartRoutine(yanchiTime());
}

Routine Logic_XML::yanchiTime() {
    co_await Seconds(1.5f);
    for (const Ref<xiaomaliInfo>& reel : mIcon)
        reel->GetNode().SetPosition(ReelsAbove);
    roleGold = Me().GetGlobel();
}
