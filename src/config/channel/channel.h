// How this build is distributed, and the vocabulary that the game shares with its host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

namespace GamePlatformAppliction {

// The family of channels that a build is made for.
enum class ChannelType : i32 {
    Official_Channels = 0,
    IOS_AppStore_Channels = 1,
    YiJie_Channels = 2,  // Built on the channel SDK, which serves many stores.
    Wayfinder = 3,
};

// The store that sold this copy.
enum class PayChannelReport : i32 {
    None = 0,
    BasePackage = 1,
    AppStore = 2,
    YingYongBao = 22,
    UC = 23,
    BaiDu = 24,
    OPPO = 25,
    HuaWei = 26,
    XiaoMi = 27,
    Safe360 = 28,
    VIVO = 29,
    MeiZu = 30,
};

// Goes to the host as a number and comes back as its name.
enum class LogonType : i32 { None = 0, YiJie = 1, QQ = 2, WX = 3, Google = 4, FaceBook = 5, Wayfinder = 6, Apple = 7 };

enum class PayType : i32 { AppStorePay = 0, AliType = 1, WeChatType = 2, Wayfinder = 3 };

enum class CallbackResult : i32 { Success = 0, Fail = 1 };

// The decimal number for a value that has no name.
std::string NameOf(PayChannelReport channel);
std::string NameOf(LogonType type);
// None for a text that names no type.
LogonType LogonTypeNamed(std::string_view name);
bool ParseValue(std::string_view text, ChannelType& family);

}  // namespace GamePlatformAppliction

class BuildChannel {
public:
    using Family = GamePlatformAppliction::ChannelType;

    // A setting; nothing changes it during a run.
    static Family ConstChannelType();
    static bool Is(Family family) { return ConstChannelType() == family; }

    // Under the channel SDK it is known only once that has started.
    static inline auto PayChannel = GamePlatformAppliction::PayChannelReport::BasePackage;
};
