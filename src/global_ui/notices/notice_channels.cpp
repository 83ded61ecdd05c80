#include "global_ui/notices/notice_channels.h"

#include "core/logic/logic_manager.h"
#include "core/windows/windows_manager.h"
#include "global_ui/notices/global_notice.h"

namespace {

// The system's strip runs under the head bar's purses; in the hall the other two, narrower, lie either side of its
// middle between its buttons and the button bar. At a table the strips of players and boxes have room for 900 and 922
// units of text, and the system's, which stops short of the ping in the top corner, for 746.
std::array<NoticeChannel, 3> channels{{
    {NotiyEnum::NoticeInfoGamePlayer, GlobalNotice::WindowPath, 184, {-352, -251}, 430, 1034, 2},
    {NotiyEnum::NoticeInfo, GlobalNotice_1::WindowPath, 263, {0, 263}, 660, 880, 0},
    {NotiyEnum::NoticeBossInfo, GlobalNotice_2::WindowPath, 60, {352, -251}, 430, 1056, 0},
}};

bool IsInHall() {
    return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL;
}

void Open(NoticeChannel& channel, const Notiybase& notice) {
    static const Lifetime forEver;
    channel.ISplayNotiy = false;
    WindowsManager::Instance().OpenWindow(
        channel.WindowPath, {forEver, [notice](Node& window) { window.Get<NoticeScroller>()->ShowNotice(notice); }});
}

}  // namespace

f32 WidthOf(const NoticeChannel& channel) {
    return IsInHall() ? channel.HallWidth : channel.TableWidth;
}

// How wide a text may be and still stand whole in the strip; a wider one scrolls.
f32 RoomOf(const NoticeChannel& channel) {
    return WidthOf(channel) - SignRoom - 2 * FadeWidth;
}

Vec3 ScrollStartOf(const NoticeChannel& channel) {
    return {-RoomOf(channel) / 2, channel.LineY, 0};
}

Vec3 PlaceOf(const NoticeChannel& channel) {
    if (IsInHall())
        return Vec3(channel.InHall, 0);
    return {0, channel.Height, 0};
}

NoticeChannel& ChannelOf(NotiyEnum kind) {
    return channels[static_cast<size_t>(kind)];
}

void NoticeScroller::PollChannels(NoticMgr& queues) {
    for (NoticeChannel& channel : channels) {
        if (const Notiybase* notice = channel.ISplayNotiy ? queues.NotiyInfo(channel.Kind) : nullptr)
            Open(channel, *notice);
    }
}

void NoticeScroller::CloseChannels() {
    for (NoticeChannel& channel : channels) {
        WindowsManager::Instance().DiscardWindow(channel.WindowPath);
        channel.ISplayNotiy = true;
    }
}
