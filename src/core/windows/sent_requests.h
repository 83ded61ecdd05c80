// A count of the requests that leave the game: commands to the game server, posts to the web service, and the host's
// calls that act (a social login, opening the mail app or a chat app, copying a text), not those that only ask for a
// value. The binding of a press compares the count before
// and after its handler, and so knows whether the press sent, whatever the handler says. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "base/types.h"

class SentRequests {
public:
    // `what` names the request in the error log, should a press send it undeclared.
    static void Count(std::string_view what);

    // While one lives, requests are a window's own, made as it opens or shows (its lists, its details), and not the
    // press's that opened it: the window stands in front of a second press.
    class OfAWindow {
    public:
        OfAWindow() { ++ms_WindowDepth; }
        ~OfAWindow() { --ms_WindowDepth; }
        OfAWindow(const OfAWindow&) = delete;
        OfAWindow& operator=(const OfAWindow&) = delete;
    };
    static u64 Total() { return ms_Total; }
    static const std::string& Last() { return ms_Last; }

private:
    static inline u64 ms_Total = 0;
    static inline int ms_WindowDepth = 0;
    static inline std::string ms_Last;
};
