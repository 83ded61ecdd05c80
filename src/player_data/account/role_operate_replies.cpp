// What RoleOperate makes of the server's replies. Each carries an ErrorID, which also numbers its successes.
#include "base/containers.h"
#include "base/text.h"
#include "net/protocol/commands/operate.h"
#include "player/events/item_events.h"
#include "player/events/player_events.h"
#include "player/managers/requests.h"
#include "player/role_info.h"
#include "player_data/account/role_operate.h"

namespace {

// A number has meaning only within its kind of reply: 53 is a failed code request in
// PhoneCodeOutcomes, but rejected details in BindingReply.
constexpr u8 CodeSent = 50;
constexpr u8 DetailsRejected = 53;
constexpr u8 CodeAlreadySent = 54;
constexpr u8 BindingDone = 55;
constexpr u8 SecondPasswordSet = 0;

// Pairs a reply's number with the message to show. Each kind of reply has its own table, which
// keeps its numbers apart from the others'.
struct Outcome {
    u8 ErrorID;
    UserOperateMessage Message;
};

// The message suffixes don't follow the numbers: 2 gives Failed_4 and 3 gives Failed_3. Failed_1
// and Failed_2 belong to the checks made before a request is sent.
constexpr Outcome RealNameOutcomes[] = {
    {1, UOM_Operate_RealNameVerification_Sucess},   {2, UOM_Operate_RealNameVerification_Failed_4},
    {3, UOM_Operate_RealNameVerification_Failed_3}, {4, UOM_Operate_RealNameVerification_Failed_5},
    {5, UOM_Operate_RealNameVerification_Failed_6}, {6, UOM_Operate_RealNameVerification_Failed_7},
};
constexpr Outcome PhoneCodeOutcomes[] = {
    {CodeSent, UOM_Operate_GetPhoneVerificationNum_Sucess},
    {51, UOM_Operate_GetPhoneVerificationNum_Failed_2},
    {52, UOM_Operate_GetPhoneVerificationNum_Failed_3},
    {53, UOM_Operate_GetPhoneVerificationNum_Failed_4},
    {CodeAlreadySent, UOM_Operate_GetPhoneVerificationNum_Sucess_1},
};
constexpr Outcome BindingFailures[] = {
    {56, UOM_Operate_BindPhone_Failed_1},
    {57, UOM_Operate_BindPhone_Failed_2},
    {58, UOM_Operate_BindPhone_Failed_3},
};
constexpr Outcome EmailOutcomes[] = {
    {100, UOM_Operate_BindEmail_Sucess},
    {101, UOM_Operate_BindEmail_Failed_2},
    {102, UOM_Operate_BindEmail_Failed_3},
};
constexpr Outcome OrderOutcomes[] = {
    {150, UOM_Operate_EntityItem_Sucess},
    {151, UOM_Operate_EntityItem_Failed_1},
};
constexpr Outcome PhonePayOutcomes[] = {
    {200, UOM_Operate_PhonePay_Sucess},
    {201, UOM_Operate_PhonePay_Failed_1},
    {202, UOM_Operate_PhonePay_Failed_2},
};

// False, with nothing shown, for a number that is not listed.
bool ReportOutcome(std::span<const Outcome> outcomes, u8 errorId) {
    const Outcome* outcome = FindIf(outcomes, [&](const Outcome& listed) { return listed.ErrorID == errorId; });
    if (outcome)
        Report(outcome->Message);
    return outcome != nullptr;
}

// The event goes out only for a number in BindingFailures, so an unlisted one has no effect here.
// The second false stands where BindingReply passes IsFirstBind.
void ReportBindingFailure(u8 errorId) {
    if (ReportOutcome(BindingFailures, errorId))
        Raise<tagEntityBindPhoneEvent>(false, false, errorId);
}

void RealNameReply(const LC_Cmd_RealNameVerification& reply) {
    CloseWaitBox();
    ReportOutcome(RealNameOutcomes, reply.ErrorID);
}

void PhoneCodeReply(const LC_Cmd_GetPhoneVerificationNum& reply) {
    CloseWaitBox();
    // 50 raises the event with true and 51 to 53 with false. 54 shows its message but raises
    // nothing, and an unlisted number does neither.
    if (ReportOutcome(PhoneCodeOutcomes, reply.ErrorID) && reply.ErrorID != CodeAlreadySent)
        Raise<tagEntityBindPhoneEvent>(reply.ErrorID == CodeSent, false, reply.ErrorID);
}

void BindingReply(const LC_Cmd_BindPhone& reply) {
    CloseWaitBox();
    // Called before the outcome is looked at, so that windows get their buttons back after a
    // failure or an unlisted number too.
    RoleOperate::BindingAnswered();
    if (reply.ErrorID == BindingDone) {
        Report(UOM_Operate_BindPhone_Sucess);
        Raise<tagEntityBindPhoneEvent>(true, reply.IsFirstBind, reply.ErrorID);
        RoleOperate::PhoneBound();
    } else if (reply.ErrorID == DetailsRejected) {
        // Rejected details share their message with number 6 of RealNameOutcomes, and raise no
        // event.
        Report(UOM_Operate_RealNameVerification_Failed_7);
    } else {
        ReportBindingFailure(reply.ErrorID);
    }
}

void ShowPasswordSet() {
    RoleOperate::ShowHint("EC_ResetPassword_Sucess");
}

// A phone calls PhoneUnbound alone, a password calls PasswordReset and then shows the hint, and
// Cipher shows only the hint. Other kinds pass through without effect.
void FinishUnbinding(BindPhoneType kind) {
    if (kind == BindPhoneType::BindPhone)
        RoleOperate::PhoneUnbound();
    if (kind == BindPhoneType::password)
        RoleOperate::PasswordReset();
    if (kind == BindPhoneType::password || kind == BindPhoneType::Cipher)
        ShowPasswordSet();
}

void FinishSecondPassword(u8 errorId) {
    // Any number but 0 shows the failure hint and leaves the player's flag as it was.
    if (errorId != SecondPasswordSet)
        return RoleOperate::ShowHint("kzvInfo21");
    // The flag is set before SecondPasswordSaved is called, so whoever listens there already finds
    // it true.
    Me().SetHasSendPass(true);
    ShowPasswordSet();
    RoleOperate::SecondPasswordSaved();
}

// This reply also answers the binding requests that set a password.
void UnbindingReply(const LC_Cmd_UnBindPhone& reply) {
    CloseWaitBox();
    RoleOperate::UnbindingAnswered();
    const auto kind = static_cast<BindPhoneType>(reply.Type);
    if (reply.ErrorID == BindingDone)
        return FinishUnbinding(kind);
    // For Cipher both calls may act. With 0, nothing is listed in BindingFailures, so only
    // FinishSecondPassword responds and records the password. With 56, the failure is reported and
    // the hint is shown as well.
    ReportBindingFailure(reply.ErrorID);
    if (kind == BindPhoneType::Cipher)
        FinishSecondPassword(reply.ErrorID);
}

// Up to the first zero, a character for each byte.
std::string TextOf(ByteView bytes) {
    // If there is no zero, find gives the end and the whole field is taken. Each byte is widened
    // to a UTF-16 unit first, so plain ASCII comes out unchanged.
    return ToUtf8(std::u16string(bytes.begin(), std::ranges::find(bytes, 0)));
}

void RechargeOrderReply(const LC_Cmd_AddNormalOrderID& reply) {
    // Result is passed on unjudged, so listeners to the event must check it themselves.
    Raise<tagAddRechargeOrderInfoEvent>(reply.Result, reply.ShopID, reply.OrderID, TextOf(reply.Transid),
                                        TextOf(reply.Sign));
}

}  // namespace

// The first matching type handles the command, and true is returned even when none matches. The
// e-mail, order, top-up and recharge branches leave the wait box alone.
bool RoleOperate::HandleCmd(const NetCmdBase& obj) {
    if (const auto* realName = obj.TryAs<LC_Cmd_RealNameVerification>())
        RealNameReply(*realName);
    else if (const auto* code = obj.TryAs<LC_Cmd_GetPhoneVerificationNum>())
        PhoneCodeReply(*code);
    else if (const auto* binding = obj.TryAs<LC_Cmd_BindPhone>())
        BindingReply(*binding);
    else if (const auto* unbinding = obj.TryAs<LC_Cmd_UnBindPhone>())
        UnbindingReply(*unbinding);
    else if (const auto* email = obj.TryAs<LC_Cmd_BindEmail>())
        ReportOutcome(EmailOutcomes, email->ErrorID);
    else if (const auto* order = obj.TryAs<LC_Cmd_BuyEntityItem>())
        ReportOutcome(OrderOutcomes, order->ErrorID);
    else if (const auto* topUp = obj.TryAs<LC_Cmd_PhonePay>())
        ReportOutcome(PhonePayOutcomes, topUp->ErrorID);
    else if (const auto* recharge = obj.TryAs<LC_Cmd_AddNormalOrderID>())
        RechargeOrderReply(*recharge);
    return true;
}
