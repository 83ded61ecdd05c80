// Records of the balancer and of the file transfer. No number is registered for them, so they can be neither sent nor
// received.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct NetCmdKNDetateSocket : NetCmdBase {
    u32 dwSendTickCount{};
    u32 dwRecvTickCount{};
    WIRE_FIELDS(dwSendTickCount, dwRecvTickCount)
};

struct NetCmdBalancedSend : NetCmdBase {};

struct NetCmdBalancedRecv : NetCmdBase {
    bool Result{};
    u32 Ip{};
    u16 Port{};
    WIRE_FIELDS(Result, Ip, Port)
};

struct LC_Cmd_UpLoadFtpError : NetCmdBase {};
