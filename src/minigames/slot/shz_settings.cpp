#include "minigames/slot/shz_settings.h"

#include "core/audio/global_audio_mgr.h"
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

std::span<const WidgetField<SHZ_Settings>> SHZ_Settings::DeclaredWidgets() {
    static constexpr WidgetField<SHZ_Settings> widgets[]{
        // Each switch's two looks.
        WidgetAt<&SHZ_Settings::m_MusicOn>("bgmusic/bg/guan"),
        WidgetAt<&SHZ_Settings::m_MusicOff>("bgmusic/bg/kai"),
        WidgetAt<&SHZ_Settings::m_SoundsOn>("music/bg/guan"),
        WidgetAt<&SHZ_Settings::m_SoundsOff>("music/bg/kai"),
        // The switches and the close button.
        ClickAt<&SHZ_Settings::SwitchMusic>("bgmusic/bg"),
        ClickAt<&SHZ_Settings::SwitchSounds>("music/bg"),
        ClickAt<&CloseWindowOf<SHZ_Settings>>("close"),
    };
    return widgets;
}

void SHZ_Settings::OnCreate() {
    mTranform = &GetNode();
    bg->SetValue(SettingsWnd::Settings.AudioEfValue);
    music->SetValue(SettingsWnd::Settings.BgValue);
    BindWidgets(*this);
    ShowStates();
}

void SHZ_Settings::SwitchMusic() {
    Switch(bg, *m_MusicOn, *m_MusicOff, SettingsWnd::Settings.AudioEfValue, ApplyMusic);
}

void SHZ_Settings::SwitchSounds() {
    Switch(music, *m_SoundsOn, *m_SoundsOff, SettingsWnd::Settings.BgValue, ApplySounds);
}

bool SHZ_Settings::IsMusicOn() const {
    return bg->Value() == 1;
}

bool SHZ_Settings::AreSoundsOn() const {
    return music->Value() == 1;
}

// A volume between the two shows as off, so the first press turns it full on.
void SHZ_Settings::Switch(const Ref<Slider>& bar, Node& on, Node& off, f32& stored, void (*apply)(f32 volume)) {
    bar->SetValue(bar->Value() == 1 ? 0 : 1);
    ShowState(bar, on, off);
    stored = bar->Value();
    apply(stored);
    SettingsWnd::SaveSettings();
}

void SHZ_Settings::ShowStates() {
    ShowState(bg, *m_MusicOn, *m_MusicOff);
    ShowState(music, *m_SoundsOn, *m_SoundsOff);
}

void SHZ_Settings::ShowState(const Ref<Slider>& bar, Node& on, Node& off) {
    on.SetActive(bar->Value() == 1);
    off.SetActive(bar->Value() != 1);
}
