#include "minigames/slot/main_shz.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "global_ui/head/head_wind.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/statistics/role_game_data.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Main_SHZ);

namespace {

using Sound = Audio::SHZ_XMLType;

constexpr f32 RequestSeconds = 10;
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

void Main_SHZ::OnCreate() {
    YF = FishConfig::Instance().m_SHZ.bet_stage;
    if (YF.empty())
        YF.push_back(SlotRules::MIN_BRENCH);
    Instance = this;
    mTransform = &GetNode();
    ListAnimationAtlas = mTransform->Get<AnimationAtlas>();
    TotalBrench = i64{YaXian} * Brench;
    BindWidgets(*this);
    FindCells();
    BindLabels();
    GameTools::SetSpriteColor(mTransform, "PlayerInfo/auto", Color::White);
    RegisterButtons();
    UpdatePlayerInfo();
    RandomXY();
    ShowAvatar();
    SetButtonsIdle();
}

// A win that has not reached the gold yet, because the player left during the spin or its display, is credited now.
void Main_SHZ::OnDestroy() {
    Credit(std::exchange(ResultSource, 0));
    View::OnDestroy();
}

std::span<const WidgetField<Main_SHZ>> Main_SHZ::DeclaredWidgets() {
    static constexpr WidgetField<Main_SHZ> widgets[]{
        WidgetAt<&Main_SHZ::m_Cells>("Context"),
        OptionalWidgetAt<&Main_SHZ::m_Avatar>("PlayerInfo/Tex"),
    };
    return widgets;
}

std::span<const WidgetField<Main_SHZ::PlayerInfo>> Main_SHZ::PlayerInfo::DeclaredWidgets() {
    static constexpr WidgetField<PlayerInfo> widgets[]{
        WidgetAt<&PlayerInfo::MyGold>("PlayerInfo/mygold/Label"),
        WidgetAt<&PlayerInfo::MyYX>("PlayerInfo/yx/Label"),
        WidgetAt<&PlayerInfo::TotalBrench>("PlayerInfo/totalbrench/Label"),
        WidgetAt<&PlayerInfo::MyBrench>("PlayerInfo/brench/Label"),
        WidgetAt<&PlayerInfo::HeadTexture>("PlayerInfo/Tex/Head"),
        WidgetAt<&PlayerInfo::GetBreach>("GetBrench/Label"),
        WidgetAt<&PlayerInfo::BreanchNode>("GetBrench"),
    };
    return widgets;
}

void Main_SHZ::BindLabels() {
    BindWidgets(mPlayerInfo, *mTransform);
}

void Main_SHZ::RegisterButtons() {
    OnClick("PlayerInfo/auto", [this] { ToggleAuto(); });
    OnClick("PlayerInfo/start", [this] {
        if (!Auto)
            SendStart();
    });
    OnClick("PlayerInfo/stop", [this] {
        if (!Over)
            return;
        StopPlay();
        GameTools::SetCommpentActive<HitArea>(mTransform, "PlayerInfo/stop", false);
    });
    OnClick("PlayerInfo/yfreduce", [this] {
        if (Over)
            return;
        Index = Index == 0 ? 0 : Index - 1;
        SetStake(std::max(YF.at(Index), SlotRules::MIN_BRENCH));
    });
    OnClick("PlayerInfo/yfplus", [this] {
        if (Over)
            return;
        Index = std::min(Index + 1, YF.size() - 1);
        SetStake(std::min(YF.at(Index), SlotRules::MAX_LIMIT_BRENCH));
    });
    OnClick("PlayerInfo/yxreduce", [this] {
        if (!Over)
            SetLines(std::max(YaXian - 1, SlotRules::YAXIAN_MIN));
    });
    OnClick("PlayerInfo/yxplus", [this] {
        if (!Over)
            SetLines(std::min(YaXian + 1, SlotRules::YAXIAN_MAX));
    });
    OnClick("Button/Record", [] { WindowsManager::Instance().Open<SHZ_Record>(); });
    OnClick("Button/Settings", [] { WindowsManager::Instance().Open<SHZ_Settings>(); });
    OnClick("Button/Helper", [this] { OpenHelper(); });
    OnClick("Button/Exit", [this] { Exit(); });
}

void Main_SHZ::ShowAvatar() {
    if (const Ref<Sprite> avatar = m_Avatar) {
        const Picture& own = HeadWind::m_MyTexture;
        avatar->SetPicture(own.texture ? own : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    }
}

void Main_SHZ::SetStake(i32 stake) {
    Brench = stake;
    TotalBrench = i64{Brench} * YaXian;
    UpdatePlayerInfo();
}

void Main_SHZ::SetLines(int lines) {
    YaXian = static_cast<i16>(lines);
    TotalBrench = i64{Brench} * YaXian;
    UpdatePlayerInfo();
}

void Main_SHZ::ToggleAuto() {
    Auto = !Auto;
    GameTools::SetActive(mTransform, "PlayerInfo/auto/ef", Auto);
    if (!Over && Auto)
        SendStart();
}

void Main_SHZ::OpenHelper() {
    WindowsManager::Instance().OpenWindow(
        SHZ_HELPER_PATH, {this, [](Node& helper) {
                              ::OnClick(&helper, &helper, "Back",
                                        [] { WindowsManager::Instance().DestroyWindow(SHZ_HELPER_PATH); });
                          }});
}

void Main_SHZ::Exit() {
    LogicManager::Instance().GotoHall();
    WindowsManager::Instance().DestroyWindow(Logic_XML::WindowPath);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound2);
    WindowsManager::Instance().DestroyWindow(SHZ_PATH);
}

void Main_SHZ::UpdatePlayerInfo() {
    mPlayerInfo.MyGold->SetText(ToText(Me().GetGlobel(), "N0"));
    mPlayerInfo.MyBrench->SetText(ToText(Brench, "N0"));
    mPlayerInfo.MyYX->SetText(ToText(YaXian, "N0"));
    mPlayerInfo.TotalBrench->SetText(ToText(TotalBrench, "N0"));
    // The markers of the lines that are played are lit.
    for (u8 line = 1; line <= SlotRules::YAXIAN_MAX; ++line) {
        GameTools::SetSpriteColor(mTransform, "Bg/marks/" + std::to_string(line),
                                  line <= YaXian ? Color::White : Widget::GreyedOut);
    }
}

// The float comparison and its bounds on both sides are as the operator's other clients have them.
bool Main_SHZ::IsLimit() {
    const tagRoleGameData* statistics = PlayerRole::Instance().RoleGameData().GetRoleGameData();
    if (!statistics)
        return false;
    const auto balance = static_cast<f32>(statistics->SHZGetGoldSum);
    const auto limit = std::abs(static_cast<f32>(FishConfig::Instance().m_SystemConfig.MiniGameLimitGold));
    if (balance >= limit) {
        ShowKeyTip("ohtertext243", 4);
        return false;
    }
    if (balance <= -limit) {
        ShowKeyTip("ohtertext244", 4);
        return false;
    }
    return true;
}

void Main_SHZ::SendStart() {
    if (m_Requested)
        return;
    if (!IsLimit()) {
        Auto = false;
        GameTools::SetActive(mTransform, "PlayerInfo/auto/ef", false);
        return;
    }
    if (Me().GetGlobel() < TotalBrench) {
        if (Auto) {
            Auto = false;
            GameTools::SetActive(mTransform, "PlayerInfo/auto/ef", false);
        }
        ShowKeyTip("SHZText1", 3);
        return;
    }
    CL_CMD_SHZStart request;
    request.total_bet_score = TotalBrench;
    request.lines = YaXian;
    m_SentStake = TotalBrench;
    m_Requested = true;
    m_RequestTimeOut = After(RequestSeconds, [this] { m_Requested = false; });
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = RequestSeconds});
}

void Main_SHZ::StartPlayGame() {
    if (Me().GetGlobel() < TotalBrench)
        ShowKeyTip("SHZText1", 3);
}

// A result is taken while no spin is shown, even one that comes after its request timed out: the server has booked
// it. The stake is the one that was sent, whatever the player has chosen since.
void Main_SHZ::StartPlay(std::span<const i32> icons, i64 win, i32 bonusTurns) {
    if (Over)
        return;
    m_Requested = false;
    m_RequestTimeOut.Stop();
    Depth = 89;
    Me().SetGlobel(SlotRules::AddGold(Me().GetGlobel(), -m_SentStake));
    UpdatePlayerInfo();
    MarikCount = bonusTurns;
    ResultSource = win;
    GameTools::SetActive(mTransform, "PlayerInfo/start", false);
    GameTools::SetActive(mTransform, "PlayerInfo/stop", true);
    GameTools::SetCommpentActive<HitArea>(mTransform, "PlayerInfo/stop", true);
    Play(Sound::Main_Start);
    Over = true;
    for (u8 line = 1; line <= SlotRules::YAXIAN_MAX; ++line)
        SetLineShown(line, false);
    StartReels(icons);
}

void Main_SHZ::CheckAutoSendStart(i64 total) {
    SHZ_Record::AddRecord(SHZ_Record::BonusPlay, total, Me().GetNickName(), Now());
    UpdatePlayerInfo();
    if (Auto) {
        Over = false;
        SendStart();
    }
}

void Main_SHZ::SetLineShown(u8 line, bool shown) {
    GameTools::SetActive(mTransform, LineGraphic(line), shown);
}

void Main_SHZ::SetButtonsIdle() {
    GameTools::SetActive(mTransform, "PlayerInfo/stop", false);
    GameTools::SetActive(mTransform, "PlayerInfo/start", true);
    Over = false;
}

void Main_SHZ::Credit(i64 win) {
    if (win > 0)
        Me().SetGlobel(SlotRules::AddGold(Me().GetGlobel(), win));
}

Routine Main_SHZ::ShowEF() {
    co_await Seconds(1);
    const SlotRules::Grid grid = CurrentGrid();
    SlotRules::LineEvaluation lines = SlotRules::CheckNineLine(grid);
    for (int cell = 0; cell < SlotLines::Cells; ++cell) {
        if (lines.Tinted.at(cell))
            Bits.at(cell / SlotLines::Columns).at(cell % SlotLines::Columns).Result->SetColor(Widget::GreyedOut);
    }
    const std::optional<SHZ_TYPE> fullScreen = SlotRules::CheckAll(grid);

    std::vector<std::size_t> shown;
    for (std::size_t entry = 0; entry < lines.Entries.size(); ++entry) {
        const SlotRules::ResultLine& line = lines.Entries[entry];
        if (line.LineIndex > YaXian)
            continue;
        shown.push_back(entry);
        co_await Seconds(0.1f);
        SetLineShown(line.LineIndex, true);
        for (const SlotRules::XYZIndex& at : lines.Cells.at(entry)) {
            BitsVales& cell = Bits.at(at.y - 1).at(at.x - 1);
            cell.Frame->GetNode().SetActive(true);
            PlayResultShow(cell);
        }
        Play(SlotRules::LightSound(SlotRules::RunIcon(grid, lines.Cells.at(entry))));
        co_await Seconds(0.4f);
        SetLineShown(line.LineIndex, false);
    }

    // The closing flourish belongs to the last entry, and is left out when that line is not played.
    if (!lines.Entries.empty() && !shown.empty() && shown.back() == lines.Entries.size() - 1) {
        const SlotRules::ResultLine& last = lines.Entries.back();
        SlotRules::TimedSound closing;
        if (fullScreen) {
            SHZ_Record::AddRecord(static_cast<i32>(*fullScreen), ResultSource, Me().GetNickName(), Now());
            closing = SlotRules::FullScreenSound(*fullScreen);
        } else {
            closing = SlotRules::LineSound(last.Type, last.Count);
        }
        Play(closing.Sound);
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
        for (const std::size_t entry : shown)
            SetLineShown(lines.Entries[entry].LineIndex, true);
        co_await Seconds(0.5f);
    }

    // A win or bonus turns with no line to show are still settled.
    if (!lines.Entries.empty() || ResultSource > 0 || MarikCount > 0) {
        const i64 gold = Me().GetGlobel();
        if (MarikCount > 0) {
            const i64 win = std::exchange(ResultSource, 0);
            const i64 stake = m_SentStake;
            const i32 turns = MarikCount;
            WindowsManager::Instance().OpenWindow(Logic_XML::WindowPath,
                                                  {this, [gold, stake, win, turns](Node& wheel) {
                                                       if (const Ref<Logic_XML> bonus = wheel.Get<Logic_XML>())
                                                           bonus->GetOneInfo(gold, stake, win, turns);
                                                   }});
            SetButtonsIdle();
            co_return;
        }
        if (ResultSource >= 1) {
            mPlayerInfo.BreanchNode->SetActive(true);
            mPlayerInfo.GetBreach->SetText(ToText(ResultSource, "N0"));
            co_await Seconds(1.5f);
            co_await CountUp(gold);
        } else {
            co_await Seconds(0.5f);
        }
    } else {
        co_await Seconds(0.5f);
    }

    SetButtonsIdle();
    mPlayerInfo.BreanchNode->SetActive(false);
    if (Auto)
        SendStart();
}

Routine Main_SHZ::CountUp(i64 gold) {
    const i64 target = SlotRules::AddGold(gold, ResultSource);
    const i64 step = SlotRules::CountStep(ResultSource, CountUpSteps);
    i64 shown = ResultSource;
    while (gold < target) {
        co_await Seconds(0.01f);
        gold = std::min(SlotRules::AddGold(gold, step), target);
        shown = std::max<i64>(0, shown - step);
        mPlayerInfo.MyGold->SetText(ToText(gold, "N0"));
        mPlayerInfo.GetBreach->SetText(ToText(shown, "N0"));
        Play(Sound::GetScore);
    }
    Play(Sound::GetScoreEnd);
    Credit(std::exchange(ResultSource, 0));
    co_await Seconds(0.5f);
}
