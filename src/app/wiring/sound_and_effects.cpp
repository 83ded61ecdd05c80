/*
 * Fills the hooks through which buttons, audio and render targets get sounds and fish data, so
 * that those parts need not include the game's tables.
 */
#include "app/wiring/wiring.h"
#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/render/render_target.h"
#include "scene/fish/fish_res_manager.h"
#include "ui/controls/button.h"

namespace {

const Wiring Connect([] {
    Button::PlayPressSound = [] { PlaySound(Audio::OrdianryMusic::m_BtnMusic); };
    GlobalAudioMgr::FindDeathSounds = [](u8 fishType) {
        // The fish type is checked against the list; an unknown one yields empty DeathSounds.
        const auto* fish = At(FishSetting::FishDataList, fishType);
        return fish ? GlobalAudioMgr::DeathSounds{fish->FishAudio, fish->AudioRandom} : GlobalAudioMgr::DeathSounds{};
    };
    RenderTarget::FindFish = [](u8 fishType) {
        const FishResManager& fish = FishResManager::Instance();
        const ResFishData* data = fish.GetFishData(fishType);
        // The model is fetched only once its data is found; otherwise an empty FishModel goes
        // back.
        return data ? RenderTarget::FishModel{fish.GetFishObj(fishType), data->Size.x} : RenderTarget::FishModel{};
    };
});

}  // namespace
