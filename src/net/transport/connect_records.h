// Records for callers that drive a connect or a receive of their own. The clients of this folder need none of them.
#pragma once

#include <array>
#include <string>

#include "net/transport/socket.h"

enum class ConnectState { CONNECT_WAIT, CONNECT_ERROR, CONNECT_OK };

struct ConnectData {
    Socket ConnectSocket;
    std::string ConnectIP;
    ::ConnectState ConnectState = ::ConnectState::CONNECT_WAIT;
};

enum class ConnectResult { CONNECT_OK, CONNECT_ERROR, CONNECT_VERSION };

struct ConnectResultData {
    u32 Ver = 0;
    u32 PathCrc = 0;
    ConnectResult Result = ConnectResult::CONNECT_OK;
};

struct RecvBuff {
    std::array<u8, 2048> Buff{};
    u16 Offset = 0;
    u16 RecvLength = 0;
};
