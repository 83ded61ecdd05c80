// The latest announcements of what players have bought, newest first.
#pragma once

#include "net/protocol/commands/announcement.h"
#include "player/managers/lazy_list.h"

class RoleAnnouncement {
public:
    // Null until the list has arrived; the first call asks for it.
    const std::vector<AnnouncementOnce>* GetAllAnnouncementList() { return pList.Get(); }

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { pList.Clear(); }
    void ResetInfo();

private:
    void TrimAndAnnounce();

    LazyList<std::vector<AnnouncementOnce>, CL_Cmd_GetAllAnnouncement, OnRequest::Empty> pList;
};
