#include "rewards/vip/ui_effect_play_wnd.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIEffectPlayWnd);

namespace {

// Runs beside every window, so that it ends the effect shown when it runs out, even a later one.
Routine CloseAfterShowing() {
    for (int second = 0; second < static_cast<int>(UIEffectPlayWnd::ShowSeconds); ++second)
        co_await Seconds(1);
    WindowsManager::Instance().Close<UIEffectPlayWnd>();
}

}  // namespace

std::span<const WidgetField<UIEffectPlayWnd>> UIEffectPlayWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIEffectPlayWnd> widgets[]{
        WidgetAt<&UIEffectPlayWnd::m_LevelNumber>("VIPUpgrate/VipLevel"),
        WidgetAt<&UIEffectPlayWnd::m_Caption>("VIPUpgrate/Caption"),
        WidgetAt<&UIEffectPlayWnd::m_Mask>("mask"),
        ClickAt<&UIEffectPlayWnd::OnClickShare>("Share"),
    };
    return widgets;
}

void UIEffectPlayWnd::OnCreate() {
    BindWidgets(*this);
}

void UIEffectPlayWnd::SetVipLevel(u8 viplevel) {
    // A level that the configuration does not know shows nothing, and nothing would ever close the window.
    if (viplevel > FishConfig::Instance().m_VipConfig.MaxVipLevel)
        return OnClickBreak();
    type = PlayEffectType::VIPUpgrate;
    m_LevelNumber->SetSprite(Format("num_{0}", viplevel));
    m_Caption->SetText(StringTable::Fill("vip_level_up", viplevel));
    // Only a level shown is ended by a tap.
    OnClick(m_Mask, [this] { OnClickBreak(); });
    GlobalAudioMgr::Instance().PlayOrdianryMusic(Audio::OrdianryMusic::LevelUp, 1.0f);
    SceneMain::StartInnerCoroutine(CloseAfterShowing());
}

void UIEffectPlayWnd::OnClickBreak() {
    WindowsManager::Instance().Close<UIEffectPlayWnd>();
}

void UIEffectPlayWnd::OnClickShare() {
    GameTools::SaveScreenImage(GameAppliction::ShareImageName, this, [] {
        ShareInfoDate share;
        share.OpenAllPlatform = false;
        share.platform = 0;
        share.shareType = ShareInfoDate::Picture;
        share.localimageurl = GameAppliction::FullShareImagePathName().string();
        GameAppliction::GetInstance().Share(share);
    });
}
