// Exchange codes: the gift codes that the player types in for a reward.
#pragma once

#include <string_view>

struct NetCmdBase;

class RoleExChange {
public:
    // Whether the hall offers the entry for codes.
    bool IsShowExChangeUI = false;

    void SetPlayerRoleIsShowExChange() { IsShowExChangeUI = IsCanShowExChangeUI(); }
    // True when some kind of code is open to every channel.
    bool IsCanShowExChangeUI() const;
    bool OnUseExChangeCode(std::string_view code);

    bool HandleCmd(const NetCmdBase& obj);
};
