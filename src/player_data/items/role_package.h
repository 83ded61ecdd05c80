// The manager of the answer to opening a package. RoleItem sends the request.
#pragma once

struct NetCmdBase;

class RolePackage {
public:
    bool HandleCmd(const NetCmdBase& obj);
};
