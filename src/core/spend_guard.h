// The guard over a window's buttons that send. A window keeps one as a field, and its widget table binds the presses
// that share it, each with what ends its wait (widget_table.h, press_declaration.h):
//
//     SendsAt<&UIExchange::OK, &UIExchange::m_Spend>("OKBtn", UntilAnswer<LC_Cmd_ShopItemResult>()),
//
// The binding drops a press while the guard is armed, calls the handler, and arms the guard when a request left
// during the press; a row is handed its window's guard. Handlers neither ask nor arm it.
//
// The server's command awaited clears it as it arrives, success and refusal alike, or either of two where they come as
// commands of their own (UntilAnswer<LC_Cmd_SignUpMonthSucess, LC_Cmd_SignUpMonthFiled>()); an answer that comes
// another way, a web reply or the host's, calls Clear() (UntilReply()). It holds for SettleSeconds however fast the
// answer is, as the second press of a double click comes that soon after the first; a request that nothing answers
// holds it for that time only (ForSettleTime()). At the time-out the player reads that no answer came, the error log
// says what waited, and presses go through again. A press whose request puts up the wait box declares it (.WithWait()):
// the guard then gives up with the box, after the box's time and with its word. Both count the real frame clock, so
// that after a stall they end in the same frame. A lost line clears every guard: what was on its way is the line's
// failure, which the game shows already. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "core/windows/press_declaration.h"
#include "ui/pointer/pointer.h"

class SpendGuard {
public:
    // How long a guard waits for an answer by itself, where no wait box gives the time.
    static constexpr f64 ReplySeconds = 8;
    // As long as a double click takes, and a window that has just come up keeps presses from landing in it.
    static constexpr f64 SettleSeconds = static_cast<f64>(Pointer::SettleMs) / 1000;

    // `what` names the purchase in the error log. The time-out's text is a string-table key.
    explicit SpendGuard(std::string what, f64 timeOutSeconds = ReplySeconds, std::string timeOutText = "LoadTimeout");
    ~SpendGuard();
    SpendGuard(const SpendGuard&) = delete;
    SpendGuard& operator=(const SpendGuard&) = delete;

    bool IsArmed() const { return m_ArmedAtMs.has_value(); }
    // The arming by hand, for a guard that no press binds (the store's purchase, which every window's offers reach
    // through one call). Until the server's Reply, a command record, or one of the Replies, is received.
    template <class... Replies>
    void ArmUntil() {
        static_assert(sizeof...(Replies) > 0);
        Start({static_cast<u16>(Replies::UsualType)...});
    }
    // Until Clear().
    void ArmUntilCleared() { Start({}); }
    // For a request that no answer follows: for the settling time only.
    void ArmForSettleTime() {
        ArmUntilCleared();
        Clear();
    }
    // As the two above, for a press whose request has put up the wait box, or puts it up before the next frame: the
    // box's time-out and word are this arming's. With no box put up it keeps the guard's own.
    template <class... Replies>
    void ArmWithWaitUntil() {
        static_assert(sizeof...(Replies) > 0);
        Start({static_cast<u16>(Replies::UsualType)...}, WithWait::Yes);
    }
    void ArmWithWaitUntilCleared() { Start({}, WithWait::Yes); }
    // As a press's binding declares it (click_handler.h).
    void Arm(const PressWait& wait);
    // The answer has come.
    void Clear();

    // Every command that the game receives, by its type.
    static void Received(u16 commandType);
    static void LineLost();
    // Often: ends the guards whose time is up.
    static void Update();

private:
    enum class WithWait : bool { No, Yes };

    void Start(std::vector<u16> replyTypes, WithWait withWait = WithWait::No);
    // Takes the wait box's time-out if the box was armed with this guard or since; false if it was not.
    bool TookWait();
    void GiveUp();
    // After the settling time, whatever the answer was.
    void Release();

    std::string m_What;
    f64 m_TimeOutSeconds;
    std::string m_TimeOutText;
    std::optional<i64> m_ArmedAtMs;  // By the real frame clock, in whole milliseconds as the wait box counts.
    std::vector<u16> m_Replies;
    bool m_Answered = false;
    bool m_TakesWait = false;
    // This arming's: the guard's own, or the wait box's. An empty word is the time-out text's.
    i64 m_ArmedTimeOutMs = 0;
    std::string m_ArmedWord;
};
