/*
 * Answers the client's questions about its run from settings, each with its default here, and
 * keeps the running figures of bullet round trips.
 */
#include "core/scene_main.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/os/settings.h"

// The position in Names becomes the enum's value, so the array must keep the order of
// RuntimePlatform: "windows" is at 2, which is Windows. Unknown text returns false and leaves the
// platform as it was.
bool ParseValue(std::string_view text, RuntimePlatform& platform) {
    constexpr std::array<std::string_view, 6> Names{"android", "iphone", "windows", "macos", "linux", "editor"};
    const auto name = std::ranges::find(Names, text);
    if (name != Names.end())
        platform = static_cast<RuntimePlatform>(name - Names.begin());
    return name != Names.end();
}

namespace {

const Setting<RuntimePlatform> ReportedPlatform("client.platform", RuntimePlatform::Android);
const Setting<bool> OldServer("client.old_logon_server", false);
const Setting<std::string> Key("content.fish_key");
const Setting<bool> PlainFiles("content.read_plain_files", true);

}  // namespace

void BulletTime::AddTime(u32 sample) {
    CurTime = sample;
    ++Count;
    MaxTime = std::max(MaxTime, sample);
    AllTime += sample;
    // Whole-number division of the full sum: samples of 40 and 45 give 42. Count is 0 here only if
    // it has wrapped round, and the test then avoids a division by zero.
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

bool SceneMain::IsUserOldServer() {
    return OldServer.Get();
}

RuntimePlatform SceneMain::Platform() {
    return ReportedPlatform.Get();
}

bool SceneMain::IsEditorReadConfigXML() {
    return PlainFiles.Get();
}
