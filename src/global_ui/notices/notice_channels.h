// Where each channel's strip stands and how wide it is, in the hall and at a table, and whether the channel is free.
#pragma once

#include <string_view>

#include "base/vector_math.h"
#include "global_ui/notices/notic_mgr.h"

// A channel's strip is laid out in its window (assets/Kit/global_ui.xml), and is as wide as the stage gives it room.
struct NoticeChannel {
    NotiyEnum Kind;
    std::string_view WindowPath;
    f32 Height;               // On the screen, at a table.
    Vec2 InHall;              // Clear of the hall's room cards and buttons.
    f32 HallWidth;            // Of the strip in the hall, between its buttons.
    f32 TableWidth;           // Over the sea, where most broadcasts fit whole.
    f32 LineY;                // Of the text in the strip.
    bool ISplayNotiy = true;  // Free for the next notice.
};

// The parts of a strip across its width: the sign on the left, then the clipped line, which fades at both ends.
constexpr f32 SignRoom = 70;
constexpr f32 SignInset = 22;
constexpr f32 LineShift = 24;
constexpr f32 FadeWidth = 32;

NoticeChannel& ChannelOf(NotiyEnum kind);
f32 WidthOf(const NoticeChannel& channel);
// How wide a text may be and still stand whole in the strip; a wider one scrolls.
f32 RoomOf(const NoticeChannel& channel);
Vec3 ScrollStartOf(const NoticeChannel& channel);
Vec3 PlaceOf(const NoticeChannel& channel);
