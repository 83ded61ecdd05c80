/*
 * Runs the loading curtain as a single routine, started on the first frame, that fills the bar,
 * waits a random moment, closes the window and plays a sound.
 */
#include "minigames/slot/shz_loading.h"

#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/frame_time.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(SHZ_Loading);

void SHZ_Loading::Bind(Bindings& bindings) {
    BIND_FIELD(mBar);
    BIND_FIELD(mLabel);
}

void SHZ_Loading::OnFirstFrame() {
    StartRoutine(Fill());
    mLabel->SetText(StringTable::GetString("join_shztext1"));
}

Routine SHZ_Loading::Fill() {
    mBar->SetValue(0);
    while (mBar->Value() < 1) {
        // The bar gains the frame's delta on each pass: at 0.02 s it needs about 50 passes.
        const f32 delta = FrameTime::Delta();
        co_await Seconds(delta / 10);
        mBar->SetValue(mBar->Value() + delta);
    }
    co_await Seconds(Random::Shared().Range(0.5f, 2.0f));
    WindowsManager::Instance().Close<SHZ_Loading>();
    GlobalAudioMgr::Instance().playShzxml(Audio::SHZ_XMLType::Win1);
}
