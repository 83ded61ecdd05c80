// The profile as the logon gave it and as the web service keeps it: what the profile window asks for, and how it
// draws the answer.
#include <algorithm>

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// The logon has no values here for nexlevel and username, so both keep their defaults, 0 and
// empty, until an answer from the web service brings them.
PersonInfo HallLoginUI_UserInfo::LogonProfile() {
    const CurrentLoginAccountPersonalInfo& logon =
        ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
    // Clamps before narrowing, since a plain cast would wrap: -5 becomes 0 and not 4294967291, and
    // 5000000000 becomes 4294967295.
    const auto narrow = [](i64 value) { return static_cast<u32>(std::clamp<i64>(value, 0, UINT32_MAX)); };
    return PersonInfo{.needcharge = narrow(logon.needcharge),
                      .chargenum = narrow(logon.chargenum),
                      .signtext = logon.signtext,
                      .nickname = logon.nickname,
                      .id = logon.id,
                      .viplevel = logon.viplevel,
                      .headid = logon.headid,
                      .xb = logon.xb};
}

void HallLoginUI_UserInfo::getPersonInfo() {
    m_Profile.Post(this, "V1_E_007A", VipRewardHttpParams(), [this](const Json& data) {
        // An answer without "main" is dropped silently, while a malformed "main" shows a tip.
        // Either way personInfo and the window stay as they were.
        if (!data.Has("main"))
            return;
        if (const auto info = PersonInfo::From(data["main"], personInfo)) {
            personInfo = *info;
            UpdateUserInfo(personInfo);
        } else {
            ShowTip("Request Fail!", 3);
        }
    });
}

void HallLoginUI_UserInfo::UpdateUserInfo(const PersonInfo& info) {
    m_NickName->SetText(info.nickname);
    // The id is kept as text so that CopyGameId hands over exactly what the label shows.
    m_GameId = std::to_string(info.id);
    m_labelgameid->SetText(m_GameId);
    // An uploaded picture comes by the events; a number that names nothing keeps what is shown.
    if (const auto head = info.BuiltInHead())
        m_HeadTex->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*head, 0));
    // needcharge is what is still missing, not what was paid: with chargenum 500 and needcharge
    // 200, the label gets 300 and 500, and the slider 0.6.
    mExperienceLabel->SetText(StringTable::Fill("VD_InfoLevel", info.Recharged(), info.chargenum));
    mProgress->SetValue(info.Progress());
    mLevelLabel->SetText(std::to_string(info.viplevel));
    m_HeadBorad->SetSprite(GlobalHallUIMgr::VipFrame(info.viplevel));
    // Any number other than Woman, the unset 0 included, shows the man's mark.
    ShowGender(info.xb == PersonInfo::Woman);
    ShowSignature(info.signtext);
}

void HallLoginUI_UserInfo::ShowGender(bool woman) {
    m_WomanMark->SetActive(woman);
    m_ManMark->SetActive(!woman);
}

void HallLoginUI_UserInfo::ShowSignature(const std::string& text) {
    // The input and the label hold the same motto and are written together so that they can't
    // drift apart.
    mInput->SetText(text);
    SignContextLabel->SetText(text);
}
