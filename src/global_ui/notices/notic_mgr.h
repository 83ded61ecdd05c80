// The queues of the server's broadcasts: one for each of the three channels that run across the screen.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "base/types.h"

struct Broadcasttime;
struct LC_OpenRandomRateFinish_Broad;
struct NoticeInfo;

// The channels: players' broadcasts, the system's, and opened random-multiplier boxes.
enum class NotiyEnum : u8 { NoticeInfoGamePlayer, NoticeInfo, NoticeBossInfo };

// A notice as it waits in its queue.
struct Notiybase {
    std::string RichText;  // With colour markup; whatever came from outside is escaped.
    bool ShowsIcon = false;
    u8 RollCount = 1;  // Showings left.
    f32 PlayTime = 0;  // Seconds.
};

class NoticMgr {
public:
    // The configuration's times for a channel, or the usual ones.
    static const Broadcasttime& TimesOf(NotiyEnum kind);

    // Chooses the channel by the broadcast's parameter and its first character.
    void AddBroadcast(const NoticeInfo& notice, u32 param);
    // A box of a room or a fish that the configuration does not know is not announced.
    void AddOpenedBox(const LC_OpenRandomRateFinish_Broad& box);
    void AddNotiy(NotiyEnum kind, Notiybase notice);

    // Hands the channel's first notice out for one showing; null when none is left. A long queue shortens its time.
    const Notiybase* NotiyInfo(NotiyEnum kind);
    void ClearNotice() { m_Queues = {}; }

private:
    std::array<std::deque<Notiybase>, 3> m_Queues;
};
