#include "player/managers/requests.h"

#include "base/not_built_yet.h"
#include "net/net_services.h"

bool Refuse(UserOperateMessage code, std::vector<std::string> parameters) {
    Report(code, std::move(parameters));
    return false;
}

bool RefuseWithTip(std::string_view key, f32 seconds) {
    ShowKeyTip(key, seconds);
    return false;
}

bool SendRequest(const NetCmdBase& request) {
    NetServices::Instance().Send(request);
    return true;
}

bool SendRequest(const NetCmdBase& request, [[maybe_unused]] const WaitBox& wait) {
    NotBuiltYet("GlobalHallUIMgr::ShowWaitLoad");  // wait
    return SendRequest(request);
}

void CloseWaitBox() {
    NotBuiltYet("GlobalHallUIMgr::CloseWaitLoad");
}

void ShowTip([[maybe_unused]] const std::string& text, [[maybe_unused]] f32 seconds) {
    NotBuiltYet("GlobalHallUIMgr::ShowSystemTipsUI");  // text, seconds
}

void ShowKeyTip(std::string_view key, f32 seconds) {
    ShowTip(KeyText(key), seconds);
}

std::string KeyText(std::string_view key) {
    NotBuiltYet("StringTable::GetString");
    return std::string(key);
}
