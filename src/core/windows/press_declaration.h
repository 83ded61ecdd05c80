// What the binding of a press says about it: whether it sends a request, and what then keeps a second press from
// sending it again. A window declares it in its widget table (SendsAt, HeldAt, RepeatsAt in widget_table.h), a cloned
// row where it binds its node (OnClick with a PressBinding, click_handler.h); a plain ClickAt or OnClick sends
// nothing, and one that does is an error in the log. Tests and the UI guide read the declarations back:
//
//     if (const auto press = DeclaredPressOf(*button); press && press->Kind == PressKind::Repeats)
//         ...  // press->Reason says why a second press may send the same request.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/types.h"

class Node;

enum class PressKind : u8 {
    Plain,    // Sends nothing.
    Guarded,  // Sends, and its guard drops every press that shares it until the wait ends.
    Held,     // Sends; what stands in front after it (Reason) takes a second press.
    Repeats,  // Sends, and a second press may send the same request again (Reason says why that is harmless).
};

// What ends a guarded press's wait.
enum class PressEnds : u8 {
    Answer,  // One of the game server's commands.
    Reply,   // A web or host reply, whose handler clears the guard.
    Settle,  // Nothing answers it: the guard only settles.
};

struct PressWait {
    PressEnds Ends = PressEnds::Settle;
    std::array<u16, 2> Answers{};  // The commands' types, for PressEnds::Answer.
    u8 AnswerCount = 0;
    // The press's request puts up the wait box, whose time-out and word the guard then takes.
    bool WithWaitBox = false;

    constexpr std::span<const u16> Commands() const { return {Answers.data(), AnswerCount}; }
    constexpr PressWait WithWait() const {
        PressWait copy = *this;
        copy.WithWaitBox = true;
        return copy;
    }
    constexpr bool operator==(const PressWait&) const = default;
};

// Until the server's Reply, a command record, or either of two where success and refusal come apart.
template <class... Replies>
constexpr PressWait UntilAnswer() {
    static_assert(sizeof...(Replies) > 0 && sizeof...(Replies) <= 2);
    return {PressEnds::Answer, {static_cast<u16>(Replies::UsualType)...}, sizeof...(Replies)};
}
// Until the web's or the host's reply clears the guard.
constexpr PressWait UntilReply() {
    return {PressEnds::Reply};
}
// For a request that no answer follows.
constexpr PressWait ForSettleTime() {
    return {PressEnds::Settle};
}

struct PressDeclaration {
    PressKind Kind = PressKind::Plain;
    PressWait Wait{};  // Guarded only.
    // Held: what takes the second press; Repeats: why sending again is harmless.
    std::string_view Reason;

    constexpr bool Sends() const { return Kind != PressKind::Plain; }
    constexpr bool operator==(const PressDeclaration&) const = default;
};

// What the binding of the node's click declares; none where the node answers no click.
std::optional<PressDeclaration> DeclaredPressOf(const Node& node);
