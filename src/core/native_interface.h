// The password digests of the protocol, and the way to tell the player of a fault that the client cannot get over.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.h"

using PasswordDigests = std::array<u32, 3>;

namespace NativeInterface {

// What goes on the line in place of a password. It ignores case, and is as secret as the password.
PasswordDigests ComputeCrc(std::string_view password);

// These queue a message in BlockLogic, from any thread. The key is one of the string table; code 0 is none.
void ShowMsg(std::string key, u16 code, bool close, bool block);
void ShowMsgAndExit(std::string key, u16 code);
void DownNewClientVersion(std::string address);

// Puts one message on screen.
void Block_ShowMsg(std::string_view key, u16 code);
// Whether the client quits afterwards is BlockLogic's business, so this is the same display.
inline void Block_ShowMsgAndExit(std::string_view key, u16 code) {
    Block_ShowMsg(key, code);
}
// Shows nothing: the client has no way of its own to fetch a new version of itself.
inline void Block_DownNewClientVersion(std::string_view /*address*/) {}

}  // namespace NativeInterface
