// Announcements of what players have bought.
#pragma once

#include "net/protocol/list_part.h"

// Describes a purchase in 24 bytes, 22 for the eleven UTF-16 units of the name and one for each
// shop id, sent either in a list or singly as it happens.
struct AnnouncementOnce {
    WireText<11> NickName;
    u8 ShopID{};
    u8 ShopOnlyID{};
    WIRE_FIELDS(NickName, ShopID, ShopOnlyID)
};

struct CL_Cmd_GetAllAnnouncement : ToServer<CMD_CL_GetAllAnnouncement> {};
struct LC_Cmd_GetAllAnnouncement : ListPart<CMD_LC_GetAllAnnouncement, AnnouncementOnce> {};

struct LC_Cmd_SendNewAnnouncementOnce : ToClient<CMD_LC_SendNewAnnouncementOnce> {
    AnnouncementOnce pOnce;
    WIRE_FIELDS(pOnce)
};
