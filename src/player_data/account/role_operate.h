// The account's security: binding a phone or an e-mail address, passwords set by a phone code, and the real name. It
// holds no data. Passwords travel as their digests.
#pragma once

#include <functional>
#include <string>

#include "base/hook.h"
#include "base/types.h"

struct NetCmdBase;

// What a phone code is used for. Cipher is the second password.
enum class BindPhoneType : i32 { Nono = -1, BindPhone = 0, password = 1, Cipher = 11 };

class RoleOperate {
public:
    // Whatever the answer, the open account windows may enable their confirm buttons again.
    static inline Hook<void()> BindingAnswered;
    static inline Hook<void()> UnbindingAnswered;
    static inline Hook<void()> PhoneBound;
    static inline Hook<void()> PhoneUnbound;
    static inline Hook<void()> PasswordReset;
    static inline Hook<void()> SecondPasswordSaved;
    // Opens the common dialog with a text of the string table.
    static inline Hook<void(std::string_view key)> ShowHint;

    // A request gives false when it was refused and nothing was sent.

    // ID is the number of the identity card, BindValue the phone code. Just before sending, varFun is called with
    // false, for the window to grey its confirm button.
    bool OnBindPhone(const std::string& varName, const std::string& ID, u32 BindValue, const std::string& SecPassword,
                     u64 phoneNumber, u16 zone, BindPhoneType varType,
                     const std::function<void(bool enabled)>& varFun = {});
    bool OnUnBindPhone(u64 varPhone, u32 varCode, u16 varZone);
    bool OnRealNameVerification(const std::string& Name, const std::string& IDCard);
    // These two need the delivery details, which hold the bound phone.
    bool OnGetPhoneVerificationNum(u64 PhoneNum);
    bool OnResetGetPhoneVerificationNum();
    bool OnBindEmail(const std::string& Email);
    // The password that guards giving items away.
    bool ChangePlatformSendPass(const std::string& OldSendPass, const std::string& NewSendPass);

    bool HandleCmd(const NetCmdBase& obj);
    // The outcome of resetting the second password comes with the unbinding reply, so this has nothing to do.
    bool OnPhoneResetSecPwd(const NetCmdBase&) { return true; }
};
