// The titles that the player owns. The one that is worn is a field of the player's record.
#pragma once

#include "base/ordered_map.h"
#include "net/protocol/commands/title.h"
#include "player/managers/lazy_list.h"

class RoleTitle {
public:
    using Titles = OrderedMap<u8, u8>;  // Every owned title id maps to 1.

    // Null until the titles have arrived; the first call asks for them.
    const Titles* GetAllTitle() { return TitleManager.Get(); }
    // Asks to wear a title. False when it is not known to be owned.
    bool ChangeCurreyTitle(u8 TitleID) { return SendChangeRoleTitleID(TitleID); }

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { TitleManager.Clear(); }
    void ResetInfo();

private:
    bool SendChangeRoleTitleID(u8 titleId);
    void Own(u8 titleId) { TitleManager.Held()[titleId] = 1; }

    LazyList<Titles, CL_Cmd_LoadRoleTitle, OnRequest::Empty> TitleManager;
};
