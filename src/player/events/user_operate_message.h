// The outcomes of operations. A code never reaches the server; it only selects the text of a tip.
#pragma once

#include <string>

#include "base/types.h"

enum class UserOperateMessage : i32 {
#define OPERATE_MESSAGE(name, number) name = (number),
#include "player/events/user_operate_message.def"
#undef OPERATE_MESSAGE
};

// The names carry their own prefix, so they may be used bare.
using enum UserOperateMessage;

// The string-table key of a code: its name, or its digits when it has none.
std::string OperateMessageKey(UserOperateMessage code);
