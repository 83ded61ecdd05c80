// What each of the server's changes does to the local player's record, and which event follows.
#pragma once

struct NetCmdBase;

// Ignores a command that it does not know.
void ApplyRoleReply(const NetCmdBase& reply);
