// What is sent in each state of the logon, once the line is up.

#include "config/channel/package_id.h"
#include "config/server_setting.h"
#include "core/resolution.h"
#include "core/runtime_info.h"
#include "core/scene_main.h"
#include "logon/global_logon.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"

namespace {

// What the size field of a command leaves for its packed texts, beside its other fields.
constexpr std::size_t RoomForTexts = std::numeric_limits<u16>::max() - 256;

bool Fits(const PackedTexts& texts) {
    return texts.Array.size() <= RoomForTexts;
}

// A request that says who is asking, in as many of the usual fields as it has.
template <class Request>
Request NewRequest() {
    Request request;
    request.MacAddress = GameAppliction::GetInstance().GetMacAddress();
    if constexpr (requires { request.PlateFormID; })
        request.PlateFormID = ToUnderlying(RuntimeInfo::GetPlatform());
    if constexpr (requires { request.VersionID; }) {
        request.VersionID = static_cast<decltype(request.VersionID)>(ServerSetting::ClientVer);
        request.PathCrc = ServerSetting::RES_VERSION;
    }
    if constexpr (requires { request.MainAgentNo; }) {
        request.MainAgentNo = static_cast<u16>(PackageID::Instance().ThisMainPackageID());
        request.SubAgentNo = static_cast<u16>(PackageID::Instance().ThisSubPackageID());
    }
    return request;
}

template <class Request>
Request NewRequest(const PasswordDigests& digests) {
    auto request = NewRequest<Request>();
    request.PasswordCrc1 = digests[0];
    request.PasswordCrc2 = digests[1];
    request.PasswordCrc3 = digests[2];
    return request;
}

template <class Holder>
PasswordDigests DigestsOf(const Holder& holder) {
    return {holder.CRC1, holder.CRC2, holder.CRC3};
}

void Send(const NetCmdBase& request) {
    NetServices::Instance().Send(request);
}

}  // namespace

void LogonLogic::SendLogonData() {
    switch (m_State) {
        case LOGON_FAST_LOGINNING:
            return SendNewAccountRequest();
        case LOGON_REGISTER_LOGINNING:
            return SendRegistration();
        case LOGON_NORMAL_LOGINNING:
            return SendAccountLogon();
        case LOGON_PHONE_GETCHECK:
            return SendPhoneNumber();
        case LOGON_PHONE_LOGINNING:
            return SendPhoneCode();
        case LOGON_PHONE_SECPWD:
            return SetState(LOGON_WAIT_RESULT);
        case LOGON_ZHMM:
            return SendPasswordReset();
        case LOGON_WEIXIN_LOGINNING:
            m_LogonType = WeiXinLogonType;
            return SendOpenId(&CL_Cmd_WeiXinLogon::CodeInfo);
        case LOGON_QQ_LOGINNING:
            m_LogonType = QQLogonType;
            return SendOpenId(&CL_Cmd_QQLogon::TokenInfo);
        case LOGON_Wayfinder_LOGINNING:
            return SendOpenId(&CL_Cmd_WiFiLogon::CodeInfo);
        case LOGON_SDK_LOGINNING:
            return SendSDKLogonData();
        case LOGON_CONNECT_HALL:
            return SendLogonHallData();
        default:
            return;
    }
}

void LogonLogic::SendAndWait(const NetCmdBase& request) {
    m_State = LOGON_WAIT_RESULT;
    Send(request);
}

// The password is not kept: the answer brings back the digests to store.
void LogonLogic::SendNewAccountRequest() {
    if (SceneMain::IsUserOldServer())
        return SendAndWait(NetCmdFastLogon());
    const auto password =
        RankString(FishDataInfo::PasswordMinLength, FishDataInfo::PasswordLength, StringCheckType::SCT_Password);
    if (!password)
        return Abandon(UOM_Logon_FastRegister_Failed_1);
    SendAndWait(NewRequest<CL_Cmd_GetNewAccount>(NativeInterface::ComputeCrc(*password)));
}

void LogonLogic::SendRegistration() {
    if (SceneMain::IsUserOldServer())
        return SendAndWait(NetCmdRegisterLogon());
    const AccountData::Entry account = Accounts().RegiterInfo();
    if (!account || !IsValidAccountName(account->UID))
        return Abandon(UOM_Logon_Register_Failed_1);
    auto request = NewRequest<CL_Cmd_AccountRsg>(DigestsOf(*account));
    request.AccountName = account->UID;
    SendAndWait(request);
}

void LogonLogic::SendAccountLogon() {
    ShowLogonWait("logon_wait");
    if (SceneMain::IsUserOldServer())
        return SendAndWait(NetCmdNormalLogon());

    const NormalAccountInfo& account = *Accounts().AccountInfo();
    if (account.Ttype != NormalAccountInfo::NormalType) {
        auto request = NewRequest<CL_Cmd_NickLogon>(DigestsOf(account));
        request.NickName = account.UID;
        return Send(request);
    }
    if (!IsValidAccountName(account.UID)) {
        Abandon(UOM_Logon_NormalLogon_Failed_1);
        return LogonRuntime::ShowLogonButtons();
    }
    auto request = NewRequest<CL_Cmd_AccountLogon>(DigestsOf(account));
    request.AccountName = account.UID;
    Send(request);
}

void LogonLogic::SendPhoneNumber() {
    const u64 number = GlobalLogon::Instance().PhoneLogonData().PhoneNumber;
    if (!FishDataInfo::IsCanUsePhone(number))
        return Abandon(UOM_PhoneLogon_Check_Failed_1);
    Send(MakeCommand<CL_Cmd_PhoneLogon>(number));
}

void LogonLogic::SendPhoneCode() {
    const PhoneLogonData& phone = GlobalLogon::Instance().PhoneLogonData();
    if (!FishDataInfo::IsCanUsePhone(phone.PhoneNumber))
        return Abandon(UOM_PhoneLog_Failed_1);
    if (!IsValidPassword(phone.NewPassword))
        return Abandon(UOM_PhoneLog_Failed_2);
    auto request = NewRequest<CL_Cmd_PhoneLogonCheck>(NativeInterface::ComputeCrc(phone.NewPassword));
    request.PhoneNumber = phone.PhoneNumber;
    request.Password = phone.Password;
    request.IsFirOrSecPass = phone.IsFirOrSec;
    Send(request);
}

void LogonLogic::SendPasswordReset() {
    auto request = NewRequest<CL_Cmd_PhoneResetSecPwd>(DigestsOf(retrieval));
    request.NewNickName = retrieval.UID;
    request.PhoneNumber = retrieval.PhoneNumber;
    request.Zone = PhoneZone;
    request.BindNumber = retrieval.VerificationCode;
    request.Type = retrieval.Type;
    m_State = LOGON_WAIT_RESULT;
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = 10, .AtOnce = true});
}

template <class Request>
void LogonLogic::SendOpenId(PackedTexts Request::*field) {
    auto request = NewRequest<Request>();
    (request.*field).AddAscii(m_OpenID);
    if (FitsOrFail(request.*field))
        SendAndWait(request);
}

void LogonLogic::SendSDKLogonData() {
    const SDKLogonResult& user = ApplictionCallback::GetInstance().GetLogonData();
    auto request = NewRequest<CL_Cmd_ChannelLogon>();
    for (const std::string& text : {user.ChannelUid, user.ProductCode, user.UID, user.Token})
        request.channelInfo.AddUtf16(text);
    if (FitsOrFail(request.channelInfo))
        Send(request);
}

bool LogonLogic::FitsOrFail(const PackedTexts& texts) {
    if (!Fits(texts))
        FailToJoin();
    return Fits(texts);
}

void LogonLogic::SendLogonHallData() {
    m_State = LOGON_WAIT_HALL_RESULT;
    if (SceneMain::IsUserOldServer()) {
        const NormalAccountInfo& account = *Accounts().AccountInfo();
        return Send(MakeCommand<NetCmdLogonHall>(account.CRC1, account.CRC2, account.CRC3, account.UID));
    }
    auto request = NewRequest<CL_Cmd_AccountOnlyID>();
    request.dwUserID = m_UserID;
    request.dwOnlyID = m_OnlyID;
    request.ScreenPoint = static_cast<u32>(Resolution::GetScreenWidth() << 16 | Resolution::GetScreenHeight());
    Send(request);
}

void LogonLogic::UpdateAccountInfo(u8 type, const std::string& token, const std::string& openid) {
    CL_Cmd_UpdateAccount request;
    request.bType = type;
    request.Info.AddAscii(token);
    request.Info.AddAscii(openid);
    if (Fits(request.Info))
        Send(request);
}
