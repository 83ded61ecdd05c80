// How each way of logging on begins: the checks, and what is kept for the request.

#include "base/digest.h"
#include "config/fish_config.h"
#include "config/update/upgrad_appliction.h"
#include "engine/os/settings.h"
#include "logon/global_logon.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "net/protocol/fish_data_info.h"
#include "platform/game_appliction.h"

namespace {

const Setting<std::string> DefaultPassword("logon.default_password", "123");

std::string PasswordOrDefault(const AccountInfo& request) {
    return request.PWD.empty() ? DefaultPassword.Get() : request.PWD;
}

AccountData::Entry MakeEntry(const AccountInfo& request, std::string_view password) {
    auto entry = std::make_shared<NormalAccountInfo>();
    entry->UID = request.UID;
    entry->Ttype = request.Ttype;
    entry->IsPassword = request.IsPassword;
    const PasswordDigests digests = NativeInterface::ComputeCrc(password);
    entry->SetDigests(digests[0], digests[1], digests[2]);
    return entry;
}

}  // namespace

void LogonLogic::Logon(const AccountInfo& rd) {
    if (m_State != LOGON_INIT)
        return;
    const std::string password = PasswordOrDefault(rd);
    if (!IsValidAccountName(rd.UID)) {
        LogonRuntime::ShowLogonButtons();
        return RefuseInput(UOM_Logon_NormalLogon_Failed_1);
    }
    if (!IsValidPassword(password))
        return RefuseInput(UOM_Logon_NormalLogon_Failed_2);

    const AccountData::Entry account = MakeEntry(rd, password);
    if (rd.isThirdLogin) {
        account->SetDigests(rd.passwordcrc1, rd.passwordcrc2, rd.passwordcrc3);
        CopyWebLogonInto(*account);
    }
    LogonWith(account);
}

void LogonLogic::LogonWith(AccountData::Entry account) {
    ShowLogonWait("ConnectServerTip1");
    Accounts().SetAccountInfo(std::move(account));
    Begin(LOGON_NORMAL_LOGINNING);
}

void LogonLogic::RefuseInput(UserOperateMessage reason) {
    Abandon(reason);
    Accounts().ClearAccountInfo();
}

void LogonLogic::GuestLogon() {
    const auto logOn = [this] {
        if (m_State != LOGON_INIT)
            return;
        if (Accounts().AccountInfo()->UID.empty())
            FastLogon();
        else
            LogonWith(Accounts().AccountInfo());
    };
    UpgradAppliction::CheckVersion(false, {this, logOn});
}

void LogonLogic::RegisterLogon(const AccountInfo& rd) {
    if (m_State != LOGON_INIT)
        return;
    if (!IsValidAccountName(rd.UID))
        return RefuseInput(UOM_Logon_Register_Failed_1);
    if (!IsValidPassword(rd.PWD))
        return RefuseInput(UOM_Logon_Register_Failed_2);
    Accounts().SetRegiterInfo(MakeEntry(rd, rd.PWD));
    Begin(LOGON_REGISTER_LOGINNING);
    m_RegisteredPassword = rd.PWD;
}

void LogonLogic::NickNameLogon(const AccountInfo& rd) {
    if (m_State != LOGON_INIT)
        return;
    Accounts().SetAccountInfo(MakeEntry(rd, PasswordOrDefault(rd)));
    Begin(LOGON_NORMAL_LOGINNING);
}

void LogonLogic::WeiXinLogon(const std::string& openid, const std::string& token) {
    if (!openid.empty())
        BeginSocial(LOGON_WEIXIN_LOGINNING, openid, token);
}

void LogonLogic::QQLogon(const std::string& openid, const std::string& token) {
    if (!openid.empty())
        BeginSocial(LOGON_QQ_LOGINNING, openid, token);
}

void LogonLogic::Wayfinder(const std::string& openid, const std::string& token) {
    BeginSocial(LOGON_Wayfinder_LOGINNING, openid, token);
}

void LogonLogic::BeginSocial(LogonState way, const std::string& openid, const std::string& token) {
    m_OpenID = openid;
    m_Tonken = token;
    Begin(way);
}

void LogonLogic::OnBeginWeiXinLogon() {
    GameAppliction::GetInstance().Login(GameAppliction::LogonType::YiJie, "Loginwx");
}

void LogonLogic::OnBeginQQLogon() {
    GameAppliction::GetInstance().Login(GameAppliction::LogonType::YiJie, "Login");
}

void LogonLogic::SDKLogoned(bool result) {
    if (!result)
        return SetState(LOGON_INIT);
    ShowLogonWait();
    Begin(LOGON_SDK_LOGINNING);
}

void LogonLogic::ZHMM(const Passwordretrieval& request) {
    retrieval = request;
    Begin(LOGON_ZHMM);
}

bool LogonLogic::_GetPhoneLogonCheck(u64 PhoneNumber) {
    if (!FishDataInfo::IsCanUsePhone(PhoneNumber))
        return false;
    GlobalLogon::Instance().PhoneLogonData().PhoneNumber = PhoneNumber;
    Begin(LOGON_PHONE_GETCHECK);
    return true;
}

void LogonLogic::_PhoneLogon(u32 Password, const std::string& NewPassword, bool IsFirOrSec) {
    PhoneLogonData& phone = GlobalLogon::Instance().PhoneLogonData();
    phone.Password = Password;
    phone.NewPassword = NewPassword;
    phone.IsFirOrSec = IsFirOrSec;
    Begin(LOGON_PHONE_LOGINNING);
}

std::optional<std::string> LogonLogic::RankString(i32 MinLength, i32 MaxLength, StringCheckType Type) {
    constexpr int Tries = 10;
    for (int i = 0; i < Tries; ++i) {
        const u32 length = SecureNumberBetween(MinLength, MaxLength - 1);
        std::string text = SecureRandomText(length, "ABCDEFGHIJKLMNOPQRSTUVWXY");
        if (FishConfig::Instance().m_ErrorString.CheckStringIsError(MinLength, MaxLength, text, Type))
            return text;
    }
    return std::nullopt;
}
