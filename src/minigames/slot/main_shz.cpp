#include "minigames/slot/main_shz.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/windows/windows_manager.h"
#include "global_ui/head/head_wind.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "player/roles/role_me.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Main_SHZ);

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
