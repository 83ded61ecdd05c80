// What the head editor sends: the head to the game server, and the head, nickname and gender to the web service,
// whose yes is then copied into the logon's profile and the head bar.
#include "base/text.h"
#include "core/string_table.h"
#include "global_ui/global_windows.h"
#include "net/protocol/fish_data_info.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_service.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "rewards/profile/change_head.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "ui/controls/text_input.h"

void ChangeHead::CommitUserInfo() {
    const std::optional<u32> face = Selected();
    if (!face)
        return ShowTip(StringTable::GetString("profile_choose_head"), 3);
    const std::string name = m_Name->Text();
    const auto length = Utf16Length(name);
    if (!name.empty() && (std::cmp_less(length, FishDataInfo::NickNameMinLength) ||
                          std::cmp_greater(length, FishDataInfo::NickNameLength)))
        return ShowTip(
            StringTable::Fill("profile_name_length", FishDataInfo::NickNameMinLength, FishDataInfo::NickNameLength), 3);
    PlayerRole::Instance().RoleInfo().ChangeSystemFaceID(*face);
    m_Commit = StartRoutine(Commit({.xb = sex, .nickname = name, .headid = static_cast<i32>(*face)}));
}

Routine ChangeHead::Commit(ChangeUserHttpParams sent) {
    auto request = WebService::Post("V1_E_007B", sent);
    co_await request;
    m_Committing.Clear();
    // The service's yes may come without data; it is a yes all the same.
    if (request.Succeeded())
        ApplyCommit(sent);
}

void ChangeHead::ApplyCommit(const ChangeUserHttpParams& sent) {
    ShowSex(sent.xb);
    if (const auto profile = HallLoginUI_UserInfo::Instance)
        profile->getPersonInfo();
    CurrentLoginAccountPersonalInfo& logon = ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
    logon.headid = sent.headid;
    logon.xb = sent.xb;
    if (!sent.nickname.empty()) {
        logon.nickname = sent.nickname;
        Me().SetNickName(sent.nickname);
    }
    GlobalWindows::Instance().Head.UpdateModifiedUserInfo();
    ShowTip("Personal info modified successfully", 3);
}
