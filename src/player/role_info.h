// The manager of the local player's own record: it asks for changes of the profile and the account, and applies the
// changes that the server sends.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "base/hook.h"
#include "player/roles/role_me.h"

struct tagLuckyDail;

class RoleInfo {
public:
    // A password as it travels and is stored: three digests.
    using PasswordWords = std::array<u32, 3>;

    // The windows that a reply reaches directly.
    static inline Hook<void(u8 vipLevel)> VipLevelReached;
    static inline Hook<void()> Shared;
    static inline Hook<void()> OnlineRewardsChanged;
    static inline Hook<void()> VipTableTimeChanged;
    static inline Hook<void(u32 group, u32 step)> GuideStepReceived;
    static inline Hook<void()> AccountWasReset;
    static inline Hook<void(const PasswordWords& password)> PasswordChanged;
    static inline Hook<void(u16 result)> LuckyWheelStopped;
    static inline Hook<void(std::span<const tagLuckyDail> winners)> LuckyRecordsReceived;
    // What the profile and the table's panels show changed.
    static inline Hook<void()> GenderChanged;
    static inline Hook<void()> AddressShownChanged;
    static inline Hook<void()> SignatureChanged;
    static inline Hook<void(bool granted)> GuideTaskAnswered;
    static inline Hook<void(i32 integral)> BigMatchToDayIntegralChanged;
    static inline Hook<void(i32 integral)> BigMatchWeekIntegralChanged;
    static inline Hook<void(i32 bullets)> BigMatchBulletCountChanged;

    ::RoleMe& RoleMe() { return m_RoleInfo; }

    void OnClear();
    void UpdateDayByServer();
    // Takes the commands of the role, of the account and of the lucky wheel. Always true.
    bool HandleCmd(const NetCmdBase& obj);

    // The lowest rate index that is still locked; the number of rates when none is.
    u8 GetRoleUnLockRateIndex();
    bool IsCanUseRateIndex(u8 RateIndex);
    // The diamonds that it takes to unlock every rate up to this one.
    u32 GetUnLockRateNeedCurrcey(u8 AddRateIndex);
    // How many more times medals may be spent today.
    u8 GetCanUseCashSum();

    // A request gives false when it was refused and nothing was sent.
    bool ChangeGender() { return SendChangeRoleGender(!m_RoleInfo.GetGender()); }
    bool SendChangeRoleGender(bool bGender);
    bool ChangeNickName(const std::string& Name) { return SendChangeRoleNickName(Name); }
    bool SendChangeRoleNickName(const std::string& NickName);
    bool ChangeSystemFaceID(u32 FaceID) { return SendChangeRoleNormalFaceID(FaceID); }
    bool SendChangeRoleNormalFaceID(u32 FaceID);
    void ChangeSignature(const std::string& text);
    bool SendIsShowIpAddress(bool States);
    bool ChangeRoleRateValue(u8 AddRateIndex);
    bool ChangeRoleShareSatate();
    // Asks for the whole record again.
    void ResetSceneInfo();
    void SendLucky(u16 id = 0);
    void SendRecord();

    // Gives a guest's account a name and a password.
    bool ResetAccountInfo(const std::string& AccountInfo, const std::string& Password);
    bool ResetAccountPassword(const std::string& OldPassword, const std::string& NewPassword);
    bool ChangeSecPassword(const std::string& OldPassword, const std::string& NewPassword);

private:
    struct Credentials {
        std::string Name;
        PasswordWords Password;
    };

    // The replies that touch the device's account store. False for any other command.
    bool HandleAccountReply(const NetCmdBase& reply);
    void FinishAccountReset(bool accepted);
    void FinishSecPasswordChange(bool accepted);

    ::RoleMe m_RoleInfo;
    // These stay out of the store until the server agrees, so that a refusal cannot cost the player the account.
    std::optional<Credentials> m_PendingAccount;
    std::optional<PasswordWords> m_PendingSecPassword;
};
