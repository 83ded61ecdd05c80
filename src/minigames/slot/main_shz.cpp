/*
 * Sets up the slot game's main window, ties its buttons to their actions and takes the window down
 * again. The widget table names the place of each button and widget, and OnCreate binds it before
 * anything uses them. Two flags steer the buttons: Auto silences the start button, while Over
 * holds back a start from the auto button and lets the stop button work. A win still pending when
 * the window goes is credited on the way out.
 */
#include "minigames/slot/main_shz.h"

#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/windows/windows_manager.h"
#include "global_ui/head/head_wind.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Main_SHZ);

void Main_SHZ::OnCreate() {
    YF = FishConfig::Instance().m_SHZ.bet_stage;
    // Keeps the list of stakes from being empty, with the smallest stake as its one entry if the
    // configuration has none.
    if (YF.empty())
        YF.push_back(SlotRules::MIN_BRENCH);
    Instance = this;
    mTransform = &GetNode();
    ListAnimationAtlas = mTransform->Get<AnimationAtlas>();
    // Widened before the product, which would otherwise be an i32: 9 lines at 300,000,000 make
    // 2,700,000,000, above its limit of 2,147,483,647.
    TotalBrench = i64{YaXian} * Brench;
    BindWidgets(*this);
    FindCells();
    BindLabels();
    m_AutoButton->SetColor(Color::White);
    UpdatePlayerInfo();
    RandomXY();
    ShowAvatar();
    SetButtonsIdle();
}

// A win that has not reached the gold yet, because the player left during the spin or its display, is credited now.
void Main_SHZ::OnDestroy() {
    // Zeroed in the same step as it is read, so the win cannot be credited a second time. With
    // nothing pending this passes 0.
    Credit(std::exchange(ResultSource, 0));
    View::OnDestroy();
}

namespace {

// What keeps a second press of start or auto from spinning again.
constexpr std::string_view OneSpin = "the spin's wait for its answer or its time-out";

}  // namespace

std::span<const WidgetField<Main_SHZ>> Main_SHZ::DeclaredWidgets() {
    // "PlayerInfo/stop" is bound twice, as a node and as its hit area, so that StopEarly can
    // switch off the touch and leave the button in sight.
    static constexpr WidgetField<Main_SHZ> widgets[]{
        WidgetAt<&Main_SHZ::m_Cells>("Context"),
        OptionalWidgetAt<&Main_SHZ::m_Avatar>("PlayerInfo/Tex"),
        WidgetAt<&Main_SHZ::m_AutoButton>("PlayerInfo/auto"),
        WidgetAt<&Main_SHZ::m_AutoGlow>("PlayerInfo/auto/ef"),
        WidgetAt<&Main_SHZ::m_StartButton>("PlayerInfo/start"),
        WidgetAt<&Main_SHZ::m_StopButton>("PlayerInfo/stop"),
        WidgetAt<&Main_SHZ::m_StopTouch>("PlayerInfo/stop"),
        HeldAt<&Main_SHZ::ToggleAuto>("PlayerInfo/auto", OneSpin),
        HeldAt<&Main_SHZ::StartUnlessAuto>("PlayerInfo/start", OneSpin),
        ClickAt<&Main_SHZ::StopEarly>("PlayerInfo/stop"),
        ClickAt<&Main_SHZ::LowerStake>("PlayerInfo/yfreduce"),
        ClickAt<&Main_SHZ::RaiseStake>("PlayerInfo/yfplus"),
        ClickAt<&Main_SHZ::FewerLines>("PlayerInfo/yxreduce"),
        ClickAt<&Main_SHZ::MoreLines>("PlayerInfo/yxplus"),
        ClickAt<&Main_SHZ::OpenRecord>("Button/Record"),
        ClickAt<&Main_SHZ::OpenSettings>("Button/Settings"),
        ClickAt<&Main_SHZ::OpenHelper>("Button/Helper"),
        // The hall asks for the player's game statistics as it starts.
        HeldAt<&Main_SHZ::Exit>("Button/Exit", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void Main_SHZ::ShowAvatar() {
    // The picture is optional in the layout. Without a texture of the player's own, the face that
    // the hall gives for (0, 0) stands in.
    if (const Ref<Sprite> avatar = m_Avatar) {
        const Picture& own = HeadWind::m_MyTexture;
        avatar->SetPicture(own.texture ? own : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    }
}

void Main_SHZ::ToggleAuto() {
    Auto = !Auto;
    m_AutoGlow->SetActive(Auto);
    // Switching auto on while Over is set only changes the flag and the glow, and switching it off
    // never sends anything.
    if (!Over && Auto)
        SendStart();
}

void Main_SHZ::StartUnlessAuto() {
    if (!Auto)
        SendStart();
}

void Main_SHZ::StopEarly() {
    if (!Over)
        return;
    StopPlay();
    // A second press has nothing more to stop, so the button takes no touch after the first.
    m_StopTouch->SetEnabled(false);
}

void Main_SHZ::OpenRecord() {
    WindowsManager::Instance().Open<SHZ_Record>();
}

void Main_SHZ::OpenSettings() {
    WindowsManager::Instance().Open<SHZ_Settings>();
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
    // Goes before this window: a wheel destroyed in the middle of a play sets the gold to a fixed
    // amount, while this window's OnDestroy credits a pending win on top of the gold.
    WindowsManager::Instance().DestroyWindow(Logic_XML::WindowPath);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound2);
    // Comes last because it takes down the object that this method runs on; nothing after it may
    // use a member.
    WindowsManager::Instance().DestroyWindow(SHZ_PATH);
}
