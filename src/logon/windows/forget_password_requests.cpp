// What the recovery window asks for: a code sent to the phone, and the new password.
#include "base/numbers.h"
#include "base/text.h"
#include "core/native_interface.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/forget_password.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"

// The button and sliderData both end here, so the pause and the length check hold for either.
void ForgetPassWord::RequestCode() {
    if (cd_Time > 0)
        return;
    const std::string phone = m_inputInfo[Phone]->Text();
    if (Utf16Length(phone) != PhoneLength)
        return ShowKeyTip("EC_BindPhone_PhoneIsEmpty", LogonTipSeconds);
    // The pause of 10 seconds starts only after the length check, so a mistyped number can be
    // corrected and sent at once.
    cd_Time = cd_TimeConst;
    GameAppliction::GetInstance().GetCode(phone, std::to_string(PhoneZone), {});
}

void ForgetPassWord::sliderData(Slider& slider) {
    constexpr f32 FarEnough = 0.8f;
    // The tip counts in whole seconds: with 3.7 left it says 3.
    if (cd_Time > 0)
        ShowTip(KeyText("ohtertext4", Truncate<i32>(cd_Time)), 1.5f);
    else if (slider.Value() >= FarEnough)
        RequestCode();
    // The thumb goes back in every case, whether a code was requested or not.
    slider.SetValue(0);
}

void ForgetPassWord::Recover() {
    const std::string password = m_inputInfo[PasswordAgain]->Text();
    if (password != m_inputInfo[Password]->Text())
        return ShowKeyTip("Ec_BindPhone_psnotsame", 1);
    // The request carries these digests of the password, not its text.
    const PasswordDigests digests = NativeInterface::ComputeCrc(password);
    // Text that does not parse as a number becomes 0 and the request still goes out. Type is what
    // SetLogonType stored last.
    LogonRuntime::LogonLogic()->ZHMM({.UID = m_inputInfo[Name]->Text(),
                                      .PhoneNumber = Parse<u64>(m_inputInfo[Phone]->Text()).value_or(0),
                                      .VerificationCode = Parse<u32>(m_inputInfo[Code]->Text()).value_or(0),
                                      .Type = ToUnderlying(logontype),
                                      .CRC1 = digests[0],
                                      .CRC2 = digests[1],
                                      .CRC3 = digests[2]});
}
