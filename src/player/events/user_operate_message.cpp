/*
 * Each entry of the .def list becomes a case that returns its own name; any other value yields
 * digits.
 */
#include "player/events/user_operate_message.h"

std::string OperateMessageKey(UserOperateMessage code) {
    switch (code) {
#define OPERATE_MESSAGE(name, number) \
    case name:                        \
        return #name;
#include "player/events/user_operate_message.def"
#undef OPERATE_MESSAGE
    }
    return std::to_string(static_cast<i32>(code));
}
