#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "config/channel/channel.h"
#include "core/spend_guard.h"
#include "platform/host/host_reports.h"

class VoiceEngine;

// Everything that only the host can do. This class is the facade of a game without a host, where almost nothing
// happens; AndroidAppliction passes the calls on. Answers that take time arrive at ApplictionCallback.
class GameAppliction : public Referable {
public:
    using LogonType = GamePlatformAppliction::LogonType;

    static constexpr const char* GetApplictionCallbackObject = "ApplictionPlatform";
    static constexpr const char* ShareImageName = "ShareImage.jpg";

    // The first use starts the host's SDK.
    static GameAppliction& GetInstance();
    virtual ~GameAppliction() = default;

    static BuildChannel::Family ConstChannelType() { return BuildChannel::ConstChannelType(); }
    static GamePlatformAppliction::PayChannelReport ChannelType() { return BuildChannel::PayChannel; }

    static std::filesystem::path FullShareImagePathName();
    // Where voice messages are recorded, and downloaded to.
    static std::filesystem::path VoicePath();
    static std::filesystem::path OnDownloadVoiceFullPath();

    // Logging in.

    virtual void InitSDK();
    virtual void initLogin() {}
    virtual void Login(LogonType /*type*/, const std::string& /*constPrames*/ = {}) {}
    virtual void AutoLogin(LogonType /*type*/, const std::string& /*access_token*/, const std::string& /*openid*/,
                           const std::string& /*refresh_token*/, const std::string& /*expires_in*/) {}
    virtual void Logout() {}
    virtual void googleLogin() {}
    virtual void faceBookLogin() {}
    virtual bool isSupportAppleLogin() { return false; }
    virtual void appleLogin() {}
    virtual void GetCode(const std::string& phoneNumber, const std::string& zone, Callback<void(bool sent)> callback);

    // Paying.

    virtual void connectService() {}
    virtual bool isSupportAppleCharge() { return false; }
    virtual void Pay(const std::string& m_productId);
    // The store purchase of every buy button. One is under way at a time: until the host answers, or for as long as
    // the purchase's wait box waits if it never does (StoreAnswerSeconds where Pay puts up none), a second one is not
    // started, and this returns false.
    bool BuyInStore(const std::string& productId);
    // The host's answer to the purchase under way, whatever it says.
    void StoreAnswered() { m_StorePurchase.Clear(); }
    bool IsPurchasePending() const { return m_StorePurchase.IsArmed(); }
    static constexpr f64 StoreAnswerSeconds = 40;

    // The device and the app.

    virtual bool GetScreenDirection() { return false; }
    virtual void SetScreenStateBar() {}
    // Whether the screen has a notch.
    virtual bool IsLiuHaiMoblie() { return false; }
    virtual bool IsSmallScreenMoblie() { return false; }
    virtual f32 getBatteryValue() { return 0; }
    virtual std::string getDeviceMachineCode() { return {}; }
    // An identifier that stays the same for this installation.
    virtual std::string GetMacAddress();
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVersionName() { return {}; }
    virtual i32 GetVersionCode() { return 0; }
    virtual void Exit();

    // Other apps.

    virtual void Share(const ShareInfoDate& share);
    virtual void goToSendEmail() {}
    // Puts the text on the clipboard.
    virtual void PasteText(const std::string& /*text*/) {}
    virtual void OpenPlatformHeadPhoto() {}
    virtual void ShowSystemTips(const std::string& /*text*/) {}
    virtual void InstallAndroidAPK(const std::string& /*FullFilePath*/) {}
    virtual void OpenWXQQApp(LogonType /*type*/, const std::string& /*varstr*/) {}
    // Tells the gallery of a new picture.
    virtual void Refresh(const std::string& /*varPath*/) {}
    // Opens an http or https address in the browser, and refuses any other.
    bool OpenURL(const std::string& address);
    void SendShortMessage() {}

    // Statistics, for a channel that wants them. None does at present.

    virtual void SetExtraData(const std::string& /*id*/, const std::string& /*roleId*/, const std::string& /*roleName*/,
                              i32 /*roleLevel*/, i32 /*zoneId*/, const std::string& /*zoneName*/, i32 /*balance*/,
                              i32 /*vip*/, const std::string& /*partyName*/) {}
    virtual void PayReportStateistics(f32 /*total*/, const std::string& /*name*/, i32 /*count*/, f32 /*price*/,
                                      i32 /*source*/) {}
    virtual void ReportOhterPlatform(const std::string& /*userID*/) {}
    virtual void ReportMyPlatform(const std::string& /*userID*/) {}
    virtual void ReportLevelInfo(i32 /*level*/) {}
    virtual void UseGoodsReport(const std::string& /*name*/, i32 /*num*/, i32 /*price*/) {}
    virtual void ReportEvent(const std::string& /*eventId*/) {}
    virtual void ReportKeyValueEvent(const std::string& /*eventId*/, const std::map<std::string, std::string>&) {}
    virtual void BuyReport(const std::string& /*name*/, i32 /*num*/, i32 /*price*/) {}
    virtual void BonusReport(const std::string& /*name*/, i32 /*coin*/, i32 /*trigger*/, i32 /*rewardType*/) {}

    // Voice messages. Until InitVoiceChat there is no engine, and these do nothing. Errors are shown as tips.

    void InitVoiceChat(u32 userid, i32 maxSpackLength);
    void SetJoinVoiceRoom(const std::string& roomid, i32 timeout);
    void QuitRoom(const std::string& roomName, i32 msTimeout);
    void OnDownloadRecordedFile(const std::string& fileid, const std::filesystem::path& downloadPath, i32 timeout);
    // 0 when it plays.
    i32 PlayRecordedFile(const std::filesystem::path& pathName);
    void StopPlayFile();
    void CheckPoll();
    void OnPause();
    void OnResume();

    VoiceEngine* ConstVoiceChat = nullptr;

private:
    SpendGuard m_StorePurchase{"A store purchase", StoreAnswerSeconds, "ohtertext182"};
};
