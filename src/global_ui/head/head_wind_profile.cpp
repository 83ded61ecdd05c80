// The bar's picture, name and VIP progress.
#include "base/containers.h"
#include "base/format.h"
#include "config/settings/battle_settings.h"
#include "core/string_table.h"
#include "global_ui/head/head_wind.h"
#include "logon/account/binding_reward.h"
#include "logon/account/phone_windows.h"
#include "platform/appliction_callback.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "social/widget_setters.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using SocialWidgets::Activate;
using SocialWidgets::SetText;

namespace {

constexpr size_t LongestName = 16;
constexpr i32 HighestVipFrame = 10;

const CurrentLoginAccountPersonalInfo& Profile() {
    return ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
}

// A negative id is raised to 0 before the cast, which would otherwise turn -1 into a huge unsigned
// number.
Picture FaceOf(i32 headId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(static_cast<u32>(std::max(headId, 0)), Me().GetUserID());
}

// Through these channels the account is the operator's own, and is bound by phone.
bool IsOwnChannel() {
    using enum BuildChannel::Family;
    return BuildChannel::Is(Official_Channels) || BuildChannel::Is(IOS_AppStore_Channels);
}

const tagRoleAddressInfo* DeliveryRecord() {
    return PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
}

bool IsBindingActivityOn() {
    return PlayerRole::Instance().ActionManager().GetAction(RoleActionManager::BindingID) != nullptr;
}

}  // namespace

void HeadWind::SetHeadInf() {
    if (!WindObj)
        return;
    ShowHead(FaceOf(Profile().headid));
    UpdateVipLevelInfo();
    m_IdLabel->SetText(Format("ID:{0}", Profile().id));
}

// Before the bar is built only the picture is kept.
void HeadWind::ShowHead(Picture picture) {
    if (m_HeadPicture)
        m_HeadPicture->SetPicture(std::move(picture));
}

void HeadWind::SetMyHeader(Picture head) {
    // The picture is shown before it is moved into m_MyTexture, because the move empties it. An
    // empty picture puts face 0 on the bar, while m_MyTexture stays empty.
    ShowHead(head ? head : FaceOf(0));
    m_MyTexture = std::move(head);
}

Picture HeadWind::GetHeader() const {
    return m_HeadPicture && m_HeadPicture->GetPicture() ? m_HeadPicture->GetPicture() : FaceOf(0);
}

void HeadWind::UpdateNickName() {
    SetText(m_NameLabel, Profile().nickname, LongestName);
}

// Only built-in heads are looked up by their id; an id from BuiltInHeads upwards shows face 0. The
// comparison minds the sign, so a negative id counts as built in, and FaceOf then raises it to 0.
void HeadWind::UpdateModifiedUserInfo() {
    UpdateNickName();
    const bool builtIn = std::cmp_less(Profile().headid, GlobalHallUIMgr::BuiltInHeads);
    ShowHead(FaceOf(builtIn ? Profile().headid : 0));
}

void HeadWind::UpdateVipLevelInfo() {
    if (!WindObj)
        return;
    const auto& profile = Profile();
    // Only the frame is limited. A player of level 12 gets the sprite vip_10, while the label is
    // still filled with 12.
    const i32 frame = std::clamp(profile.viplevel, 0, HighestVipFrame);
    m_HeadFrame->SetSprite(Format("vip_{0}", frame));
    m_LevelLabel->SetText(StringTable::Fill("ohtertext90", profile.viplevel));

    // The bar shows the share already paid: with chargenum 200 and needcharge 50 it stands at (200
    // - 50) / 200 = 0.75. A chargenum of zero gives an empty bar instead of a division by zero.
    const f32 whole = static_cast<f32>(profile.chargenum);
    const f32 progress = whole == 0 ? 0 : (whole - static_cast<f32>(profile.needcharge)) / whole;
    m_ExpBar->SetValue(progress);
}

void HeadWind::UpdateExperienceData() {
    if (WindObj && WindObj->IsActive())
        UpdateVipLevelInfo();
}

// The mark stays only on an own channel while there is no delivery record. This method can hide it
// but does not bring it back.
void HeadWind::HideSprite() {
    if (!IsOwnChannel() || DeliveryRecord())
        Activate(m_ProfileMark, false);
}

// Nothing opens until the delivery record is there. On an own channel its Phone decides: 0 opens
// Logic_QiHang, 1 opens Logic_BDXY and other values open the profile. On other channels Phone is
// not read, and Logic_QiHang opens while the binding activity is on.
void HeadWind::OpenInfo() {
    const tagRoleAddressInfo* record = DeliveryRecord();
    if (!record)
        return;
    const bool offersBinding = IsOwnChannel() ? record->Phone == 0 : IsBindingActivityOn();
    if (offersBinding)
        WindowsManager::Instance().Open<Logic_QiHang>();
    else if (IsOwnChannel() && record->Phone == 1)
        WindowsManager::Instance().Open<Logic_BDXY>();
    else
        WindowsManager::Instance().Open<HallLoginUI_UserInfo>();
}

// A level that the table does not list, or an empty table, counts as the last level: a full bar.
f32 HeadWind::GetCurExperience() {
    const u32* start = At(Experience::Exp, Me().GetLevel());
    const u32* next = At(Experience::Exp, Me().GetLevel() + 1);
    // A next value that is not above the start is turned away here, which keeps the unsigned
    // difference below from being zero or wrapping.
    if (!start || !next || *next <= *start)
        return 1;
    // The experience is divided as it is, without the start taken off: with start 100, next 300
    // and experience 50 the result is 50 / 200 = 0.25.
    return static_cast<f32>(Me().GetExp()) / static_cast<f32>(*next - *start);
}
