// The player's settings as the device keeps them, and the volumes that they set.
#include "core/audio/global_audio_mgr.h"
#include "engine/os/preferences.h"
#include "global_ui/settings_wnd.h"

// Needs no open window, as the settings are static. It runs after loading and at each move of a
// volume slider.
void SettingsWnd::ApplyVolumes() {
    GlobalAudioMgr::Instance().SetBGMusicVolue(SettingsWnd::Settings.BgValue);
    GlobalAudioMgr::Instance().SetMusicVolue(SettingsWnd::Settings.AudioEfValue);
}

void SettingsWnd::LoadSettings() {
    // A key that is not stored yet falls back to these: both volumes at 0.5 and the vibration on.
    const SettingsValue defaults;
    Settings.BgValue = Preferences::GetFloat("BgValue", defaults.BgValue);
    Settings.AudioEfValue = Preferences::GetFloat("AudioEfValue", defaults.AudioEfValue);
    Settings.Shock = Preferences::GetInt("Shock", defaults.Shock);
    ApplyVolumes();
}

void SettingsWnd::SaveSettings() {
    Preferences::SetFloat("BgValue", Settings.BgValue);
    Preferences::SetFloat("AudioEfValue", Settings.AudioEfValue);
    Preferences::SetInt("Shock", Settings.Shock);
    // Called once, after all three values are set.
    Preferences::Save();
}
