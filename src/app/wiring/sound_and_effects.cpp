#include "app/wiring/wiring.h"
#include "base/containers.h"
#include "base/not_built_yet.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/render/render_target.h"
#include "ui/controls/button.h"

namespace {

const Wiring Connect([] {
    Button::PlayPressSound = [] { PlaySound(Audio::OrdianryMusic::m_BtnMusic); };
    GlobalAudioMgr::FindDeathSounds = [](u8 fishType) {
        const auto* fish = At(FishSetting::FishDataList, fishType);
        return fish ? GlobalAudioMgr::DeathSounds{fish->FishAudio, fish->AudioRandom} : GlobalAudioMgr::DeathSounds{};
    };
    RenderTarget::FindFish = [](u8 /*fishType*/) {
        NotBuiltYet("FishResManager::GetFishObj");  // And GetFishData, for the x of its Size.
        return RenderTarget::FishModel{};
    };
});

}  // namespace
