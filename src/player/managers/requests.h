// How a manager makes a request: it tests the conditions in order, refuses at the first that fails, and else sends.
// Refusing gives false and sending gives true, so each is one line:
//
//     if (count == 0)
//         return Refuse(UOM_Item_UseItem_Failed_1);
//     return SendRequest(request, {"ohtertext80", "ohtertext81"});
#pragma once

#include <string_view>

#include "base/format.h"
#include "player/events/role_event.h"

struct NetCmdBase;

// The box that is shown until the reply closes it. The texts are string-table keys.
struct WaitBox {
    std::string_view Text;
    std::string_view TimeOutText;  // Empty: it closes without a word.
    f32 Seconds = 8;
    bool AtOnce = false;  // Otherwise a quick reply never lets it show.
};

bool Refuse(UserOperateMessage code, std::vector<std::string> parameters = {});
bool RefuseWithTip(std::string_view key, f32 seconds);

bool SendRequest(const NetCmdBase& request);
bool SendRequest(const NetCmdBase& request, const WaitBox& wait);

// For the replies.
void CloseWaitBox();
void ShowTip(const std::string& text, f32 seconds);
void ShowKeyTip(std::string_view key, f32 seconds);

// The string table's text, with its placeholders filled.
std::string KeyText(std::string_view key);
template <class... Values>
std::string KeyText(std::string_view key, const Values&... values) {
    return Format(KeyText(key), values...);
}

// The text of a server's code: that of the key with the code after it ("RoomErrorText2"), the code in its placeholder.
// A code that has no text of its own is a mismatch of the server and the shipped texts, logged as such, and the
// player is given the key's own text, which names the code, rather than an empty tip.
std::string CodeText(std::string_view key, u32 code);
