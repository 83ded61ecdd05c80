#include "minigames/slot/logic_xml.h"

#include "base/format.h"
#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "minigames/slot/slot_rules.h"
#include "minigames/slot/xiaomali_info.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Logic_XML);

namespace {

using Sound = Audio::SHZ_XMLType;

constexpr f32 FastStep = 0.02f;
constexpr f32 SlowStep = 0.25f;
constexpr f32 LitScale = 1.2f;
constexpr int Trail = 4;
constexpr f32 FrameSeconds = 0.15f;
constexpr Vec3 ReelsAbove{0, 230, 0};

void Play(Sound sound) {
    GlobalAudioMgr::Instance().playShzxml(sound);
}

}  // namespace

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
    };
    return widgets;
}

void Logic_XML::OnCreate() {
    Instance = this;
    const Ref<Node> root = &GetNode();
    BindWidgets(*this);
    mAtlas = root->Get<AnimationAtlas>();
    FunTime = FastStep;
    Highlight->SetActive(false);
    WinSprite->SetActive(false);
    mExit->SetActive(false);
    OnClick("kaichang/WinExit/Collect", [this] { Collect(); });
    BuildRing();
    for (int reel = 0; reel < BonusRules::ReelCount; ++reel) {
        const std::string item = "Roller/item/bg" + std::to_string(reel);
        mIcon.at(reel) = root->Find(item + "/Icon")->Get<xiaomaliInfo>();
        mTexture.at(reel) = root->Find<Sprite>(item + "/RollerText");
    }
}

// Clockwise from the top left: the top from left to right, the right side downwards, the bottom from right to left
// and the left side upwards.
void Logic_XML::BuildRing() {
    const auto add = [this](const Ref<Node>& side, bool backwards) {
        std::vector<Node*> lamps = side->Children();
        if (backwards)
            std::ranges::reverse(lamps);
        for (Node* lamp : lamps) {
            const Ref<xiaomaliInfo> info = lamp->Get<xiaomaliInfo>();
            if (!info)
                continue;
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

void Logic_XML::OnShow() {
    for (const Ref<PositionTween>& curtain : {m_Left, m_Right}) {
        curtain->GetNode().SetActive(true);
        curtain->Restart();
    }
    IsExit = false;
}

// Leaving in the middle of a play keeps what it has won so far; the turns that are left wait on the server.
void Logic_XML::OnDestroy() {
    if (m_Playing)
        Me().SetGlobel(branchNumber);
    View::OnDestroy();
}

GameIcon Logic_XML::LampIcon(int lamp) const {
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
    win->SetText(ToText(WingeNumber, "N0"));
    Branch->SetText(ToText(branchNumber, "N0"));
    Bet->SetText(ToText(BetNumber, "N0"));
    Count->SetText(ToText(countNumber, "N0"));
}

Routine Logic_XML::Enter() {
    co_await Seconds(2);
    for (const Ref<xiaomaliInfo>& reel : mIcon)
        reel->GetNode().SetPosition(ReelsAbove);
    m_Left->GetNode().SetActive(false);
    m_Right->GetNode().SetActive(false);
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

void Logic_XML::SendBonusStart() {
    if (IsExit)
        return;
    tagInfo.Clear();
    WinSprite->SetActive(false);
    CL_Cmd_BonusStart request;
    request.ZQCount = countNumber;
    request.BetNumber = BetNumber;
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = 10});
}

void Logic_XML::ReceivingServer(tagxiaomaliInfo info) {
    tagInfo = std::move(info);
    for (std::size_t reel = 0; reel < mIcon.size() && reel < tagInfo.AllIcons.size(); ++reel) {
        // The exit icon has no picture of its own on a reel, so a reel that is sent one keeps what it showed.
        const SprintInfo* icon = BonusRules::FindSprint(tagInfo.AllIcons[reel]);
        if (!icon || icon->mShzName.empty())
            continue;
        mIcon.at(reel)->m_Icon = icon->mType;
        mIcon.at(reel)->SetAtlas(*icon, mAtlas->ShowEFAtlas);
    }
    tmpEnum = GameIcon{tagInfo.rotate_result};
    countNumber = tagInfo.ZQCount;
    branchNumber = SlotRules::AddGold(roleGold, tagInfo.all_score);
    ResetTurn();
    IsStart = LampCount() > 0;
    StartRoutine(ChooseTarget(Random::Shared().Range(0.5f, 1.5f)));
}

void Logic_XML::ResetTurn() {
    IsResult = false;
    Isstop = true;
    FunTime = FastStep;
    TopIndex = -1;
    for (std::size_t reel = 0; reel < mIcon.size(); ++reel) {
        mIcon.at(reel)->GetNode().SetActive(false);
        mIcon.at(reel)->SetColor(true);
        if (const Ref<PositionTween> drop = mIcon.at(reel)->GetNode().Get<PositionTween>())
            drop->Rewind();
        mTexture.at(reel)->Uv = UnitRect;
    }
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
    for (int lamp = 0; lamp < LampCount(); ++lamp)
        Allitem.at(lamp)->ISPlay = chosenLast.at(lamp);
    Topposition = Allitem.at(*target)->m_Index;
    TopIndex = BonusRules::SlowdownLamp(Topposition, LampCount());
}

void Logic_XML::OnUpdate(f32 delta) {
    if (!IsStart || !Isstop || LampCount() == 0)
        return;
    f += delta;
    if (f >= FunTime) {
        f = 0;
        StepLamp();
    }
    y += delta * 0.8f;
    for (const Ref<Sprite>& strip : mTexture)
        strip->Uv = {0, y, 1, 1};
}

// Counted round the ring, whatever its size.
int Logic_XML::Wrap(int lamp) const {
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
    TintOff(Index - Trail);
    Index = (Index + 1) % count;
}

void Logic_XML::Stop() {
    Isstop = false;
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
    for (int reel = first; reel <= last; ++reel) {
        if (const SprintInfo* icon = BonusRules::FindSprint(static_cast<i32>(mIcon.at(reel)->m_Icon)))
            mIcon.at(reel)->SetAtlas(*icon, mAtlas->ShowEFAtlas);
    }
}

Routine Logic_XML::BlinkMarker(f32 x) {
    Highlight->SetPosition({x, -3, 0});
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
        Count->SetText(ToText(countNumber, "N0"));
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
    for (int frame = 0; shown < turnWin - turnWin / 10; ++frame) {
        co_await Seconds(0.1f);
        Play(Sound::defen);
        win->SetText(ToText(SlotRules::AddGold(WingeNumber, shown), "N0"));
        shown += step;
        for (const Ref<xiaomaliInfo>& reel : marked) {
            if (!icon)
                continue;
            if (frame < 4)
                reel->SetSHZSprite(*icon, frame, mAtlas->ShowEFAtlas);
            else
                reel->SetAtlas(*icon, mAtlas->ShowEFAtlas);
        }
    }
    WingeNumber = SlotRules::AddGold(WingeNumber, turnWin);
    RefreshLabels();
    Count->SetText(ToText(countNumber, "N0"));
    co_await Seconds(1);
    SendBonusStart();
}

void Logic_XML::CheckExit() {
    if (countNumber != 0) {
        IsExit = false;
        return;
    }
    Me().SetGlobel(branchNumber);
    m_Playing = false;
    mExit->SetActive(true);
    ExitWin->SetText(ToText(WingeNumber, "N0"));
    Play(Sound::Exit);
    IsExit = true;
    IsStart = false;
    m_Leaving = StartRoutine(Leave());
}

Routine Logic_XML::Leave() {
    co_await Seconds(5);
    EndPlay();
}

// The player need not wait out the total: the panel's button closes the wheel at once. The turn's own display, which
// would otherwise play on behind the panel, ends with it, so that nothing of this play is left to run into the next.
void Logic_XML::Collect() {
    if (!m_Leaving.IsRunning())
        return;
    StopRoutines();
    Highlight->SetActive(false);
    EndPlay();
}

void Logic_XML::EndPlay() {
    mExit->SetActive(false);
    ResetTurn();
    GetNode().SetActive(false);
    for (const Ref<xiaomaliInfo>& reel : mIcon) {
        reel->GetNode().SetPosition(Vec3(0));
        reel->GetNode().SetActive(true);
    }
    if (const Ref<Main_SHZ> main = Main_SHZ::GetInstance())
        main->CheckAutoSendStart(WingeNumber);
}
