// Which cannons the player owns, and for how long. A timed cannon lasts as long as the item that grants it.
#pragma once

#include <vector>

#include "base/types.h"

struct NetCmdBase;

class RoleLauncher {
public:
    bool IsCanUseLauncher(u8 LauncherType) const;
    // The types owned, ascending.
    std::vector<u8> GetCanUseLauncher() const;
    // The VIP level that unlocks the type; 0 when none does.
    u8 LauncherIsVipUse(u8 LauncherType) const;
    // The seconds that an owned cannon has left: 0 is for ever.
    bool GetLauncherEndTime(u8 LauncherType, u32& EndTime) const;
    bool IsCanUseLauncherByAllTime(u8 Launcher) const;

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { m_LauncherData = 0; }

private:
    u32 m_LauncherData = 0;  // Bit type + 1 is set for each type owned.
};
