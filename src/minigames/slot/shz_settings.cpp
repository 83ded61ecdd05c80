#include "minigames/slot/shz_settings.h"

#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "global_ui/settings_wnd.h"
#include "ui/controls/slider.h"

REGISTER_WINDOW(SHZ_Settings);

namespace {

// The stored names are crossed: "BgValue" is the volume of the sounds and "AudioEfValue" that of the music.
void ApplyMusic(f32 volume) {
    GlobalAudioMgr::Instance().SetMusicVolue(volume);
}

void ApplySounds(f32 volume) {
    GlobalAudioMgr::Instance().SetBGMusicVolue(volume);
}

}  // namespace

void SHZ_Settings::Bind(Bindings& bindings) {
    BIND_FIELD(bg);
    BIND_FIELD(music);
}

void SHZ_Settings::OnCreate() {
    mTranform = &GetNode();
    bg->SetValue(SettingsWnd::Settings.AudioEfValue);
    music->SetValue(SettingsWnd::Settings.BgValue);
    OnClick("bgmusic/bg", [this] { Switch(bg, SettingsWnd::Settings.AudioEfValue, ApplyMusic); });
    OnClick("music/bg", [this] { Switch(music, SettingsWnd::Settings.BgValue, ApplySounds); });
    OnClick("close", [] { WindowsManager::Instance().Close<SHZ_Settings>(); });
    ShowState(bg);
    ShowState(music);
}

bool SHZ_Settings::IsMusicOn() const {
    return bg->Value() == 1;
}

bool SHZ_Settings::AreSoundsOn() const {
    return music->Value() == 1;
}

// A volume between the two shows as off, so the first press turns it full on.
void SHZ_Settings::Switch(const Ref<Slider>& bar, f32& stored, void (*apply)(f32 volume)) {
    bar->SetValue(bar->Value() == 1 ? 0 : 1);
    ShowState(bar);
    stored = bar->Value();
    apply(stored);
    SettingsWnd::SaveSettings();
}

void SHZ_Settings::ShowState(const Ref<Slider>& bar) {
    const Ref<Node> button = bar->GetNode().Parent();
    GameTools::SetActive(button, "guan", bar->Value() == 1);
    GameTools::SetActive(button, "kai", bar->Value() != 1);
}
