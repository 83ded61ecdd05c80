// The channel SDK's names for events and kinds of payment, and the paths on its test server.
#pragma once

namespace YJInterface {

constexpr const char* ENTER_SERVER = "enterServer";
constexpr const char* CREATE_ROLE = "createRole";
constexpr const char* LEVEL_UP = "levelUp";

constexpr const char* PAYTYPE_PAY = "pay";
constexpr const char* PAYTYPE_CHARGE = "charge";
constexpr const char* PAYTYPE_PAY_EXTEND = "payextend";
constexpr const char* PAYTYPE_ROLE = "setData";

// Each follows the test server's host.
constexpr const char* CP_LOGIN_CHECK_URL = ":5555/cp/user/paylog/checkLoginP";
constexpr const char* CP_PAY_CHECK_URL = ":5555/cp/user/paylog/get?orderId=";
constexpr const char* CP_PAY_SYNC_URL = ":5555/cp/user/paylog/sync";

}  // namespace YJInterface
