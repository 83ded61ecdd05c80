/*
 * Turns a manager's decision into its return value: the refusals show a message and give false,
 * the sends hand the command to the network and give true. That true says nothing about the
 * server's answer, which arrives later as a reply.
 */
#include "player/managers/requests.h"

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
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

bool SendRequest(const NetCmdBase& request, const WaitBox& wait) {
    const std::string timeOutText = wait.TimeOutText.empty() ? "" : KeyText(wait.TimeOutText);
    // The box goes up before the command leaves, so a reply has something to close.
    GlobalHallUIMgr::Instance().ShowWaitLoad(KeyText(wait.Text), wait.Seconds, timeOutText, wait.AtOnce);
    return SendRequest(request);
}

void CloseWaitBox() {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
}

void ShowTip(const std::string& text, f32 seconds) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, seconds);
}

void ShowKeyTip(std::string_view key, f32 seconds) {
    ShowTip(KeyText(key), seconds);
}

std::string KeyText(std::string_view key) {
    return StringTable::GetString(key);
}

std::string CodeText(std::string_view key, u32 code) {
    const std::string& own = StringTable::GetString(std::string(key) + std::to_string(code));
    // Either text goes through Format with the code.
    return Format(own.empty() ? KeyText(key) : own, code);
}
