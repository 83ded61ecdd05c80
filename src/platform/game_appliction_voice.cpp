// The facade's voice messages.
#include "base/files.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "engine/os/settings.h"
#include "platform/game_appliction.h"
#include "platform/host/host.h"

namespace {

// Differs from 0, so that a caller can tell a missing engine from a recording that plays.
constexpr i32 NoVoiceEngine = -1;

const Setting<std::string> VoiceAppId("voice.app_id");
const Setting<std::string> VoiceKey("voice.key");

// Shows a tip with the error number filled in when the result is not 0, and passes the result on,
// so that an engine call can be wrapped in place.
i32 ShowIfError(i32 result, std::string_view textKey) {
    if (result != 0)
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::Fill(textKey, result), 2);
    return result;
}

}  // namespace

void GameAppliction::InitVoiceChat(u32 userid, i32 maxSpackLength) {
    // The engine stays set even when Register fails; only Start depends on its 0. The other
    // methods then still reach the engine, and the errors it returns are shown.
    ConstVoiceChat = Host::Current().Voice();
    if (ConstVoiceChat && ConstVoiceChat->Register(VoiceAppId.Get(), VoiceKey.Get(), std::to_string(userid)) == 0)
        ConstVoiceChat->Start(maxSpackLength);
}

void GameAppliction::SetJoinVoiceRoom(const std::string& roomid, i32 timeout) {
    if (!ConstVoiceChat || roomid.empty())
        return;
    const i32 result = ConstVoiceChat->JoinRoom(roomid, timeout);
    // The switch to recorded messages is made whatever JoinRoom returned. Its result is kept
    // meanwhile and shown afterwards.
    ConstVoiceChat->UseMessages(timeout);
    ShowIfError(result, "ohtertext38");
}

void GameAppliction::QuitRoom(const std::string& roomName, i32 msTimeout) {
    if (ConstVoiceChat)
        ConstVoiceChat->LeaveRoom(roomName, msTimeout);
}

void GameAppliction::OnDownloadRecordedFile(const std::string& fileid, const std::filesystem::path& downloadPath,
                                            i32 timeout) {
    if (!ConstVoiceChat)
        return;
    // A missing target is created empty before the engine gets its path; an existing file is not
    // emptied first.
    if (!FileExists(downloadPath))
        WriteFileAtomic(downloadPath, std::string_view());
    ShowIfError(ConstVoiceChat->Download(fileid, downloadPath, timeout), "ohtertext39");
}

i32 GameAppliction::PlayRecordedFile(const std::filesystem::path& pathName) {
    return ConstVoiceChat ? ShowIfError(ConstVoiceChat->Play(pathName), "ohtertext40") : NoVoiceEngine;
}

void GameAppliction::StopPlayFile() {
    if (ConstVoiceChat)
        ShowIfError(ConstVoiceChat->StopPlaying(), "ohtertext37");
}

void GameAppliction::CheckPoll() {
    // Polling is limited to phones, while the other voice methods need only an engine.
    if (ConstVoiceChat && IsOnPhone())
        ConstVoiceChat->Poll();
}

void GameAppliction::OnPause() {
    if (ConstVoiceChat)
        ConstVoiceChat->SetPaused(true);
}

void GameAppliction::OnResume() {
    if (ConstVoiceChat)
        ConstVoiceChat->SetPaused(false);
}
