#include "core/scene_main.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/os/settings.h"

namespace {

const Setting<std::string> Key("content.fish_key");
const Setting<bool> PlainFiles("content.read_plain_files", true);

}  // namespace

void BulletTime::AddTime(u32 sample) {
    CurTime = sample;
    ++Count;
    MaxTime = std::max(MaxTime, sample);
    AllTime += sample;
    AvgTime = Count != 0 ? AllTime / Count : 0;
}

RoutineHandle SceneMain::StartInnerCoroutine(Routine routine) {
    return Routines::Start(Forever(), std::move(routine));
}

void SceneMain::Shutdown() {
    Engine::RequestQuit();
}

const std::string& SceneMain::FishKey() {
    return Key.Get();
}

bool SceneMain::IsEditorReadConfigXML() {
    return PlainFiles.Get();
}
