// The part of NativeInterface that belongs to a native host layer, which this client does not have: the requests do
// nothing and the questions have fixed answers. The real way to the phone is GameAppliction in platform/.
#pragma once

#include <string_view>

#include "core/scene_main.h"

namespace NativeInterface {

struct ShareAccount {
    std::string_view Id;
    std::string_view Password;
};

// clang-format off
inline void OpenCamera() {}
inline void OpenPhoto() {}
inline void OpenWeb(std::string_view /*address*/) {}
inline void ShowMsgAndQuit(std::string_view /*text*/, std::string_view /*title*/, std::string_view /*closeLabel*/) {}
inline void DownloadNewClient(std::string_view /*text*/, std::string_view /*title*/, std::string_view /*address*/) {}
inline void SelfPay(u32 /*id*/, u32 /*itemId*/) {}
inline void InitShare(ShareAccount = {}, ShareAccount = {}, ShareAccount = {}) {}
inline void BeginShare(bool /*toFriend*/, std::string_view /*webAddress*/, std::string_view /*text*/,
                       std::string_view /*imageAddress*/) {}
inline void BeginThirdLogin(i32 /*platform*/) {}

inline std::string_view GetMac() { return "test"; }
inline std::string_view GetChannelCode() { return "test"; }
inline std::string_view IsAppStoreVer() { return "false"; }
// clang-format on

inline std::string_view GetPackageName() {
    switch (SceneMain::Platform()) {
        case RuntimePlatform::Android:
            return "";
        case RuntimePlatform::IPhone:
            return "test";
        default:
            return "Test";
    }
}

}  // namespace NativeInterface
