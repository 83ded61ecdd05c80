#pragma once

#include "core/windows/sent_requests.h"
#include "platform/game_appliction.h"
#include "platform/host/host.h"

// The facade over a host: each operation is a call of one of its methods.
class AndroidAppliction final : public GameAppliction {
public:
    void InitSDK() override { Call("InitSDK"); }
    void initLogin() override { Call("initLogin"); }
    void Login(LogonType type, const std::string&) override { Ask("Login", {ToUnderlying(type)}); }
    void AutoLogin(LogonType type, const std::string& access_token, const std::string& openid,
                   const std::string& refresh_token, const std::string& expires_in) override {
        Call("AutoLogin", {ToUnderlying(type), access_token, openid, refresh_token, expires_in});
    }
    void Logout() override { Call("Logout", {""}); }
    void googleLogin() override { Ask("googleLogin"); }
    void faceBookLogin() override { Ask("facebookLogin"); }

    void connectService() override { Call("connectPayService"); }
    void Pay(const std::string& m_productId) override;

    bool GetScreenDirection() override { return Call("GetScreenDirection").Bool(); }
    bool IsLiuHaiMoblie() override { return Call("IsLiuHaiMoblie").Bool(); }
    f32 getBatteryValue() override { return Call("getBatteryValue").Number<f32>(); }
    std::string getDeviceMachineCode() override;
    std::string GetPackageName() override { return Call("GetPackageName").Text(); }
    std::string GetVersionName() override { return Call("GetVersionName").Text(); }
    i32 GetVersionCode() override { return Call("GetVersionCode").Number<i32>(); }
    void Exit() override;

    void goToSendEmail() override { Call("goToSendEmail", {""}); }
    void PasteText(const std::string& text) override { Call("pasteText", {text}); }
    void OpenPlatformHeadPhoto() override { Ask("OpenPlatformHeadPhoto"); }
    void InstallAndroidAPK(const std::string& FullFilePath) override { Call("InstallAndroidAPK", {FullFilePath}); }
    void OpenWXQQApp(LogonType type, const std::string& varstr) override {
        Call("OpenWXQQApp", {ToUnderlying(type), varstr});
    }
    void Refresh(const std::string& varPath) override { Call("Refresh", {varPath}); }

private:
    static Json Call(std::string_view method, const Host::Arguments& arguments = {}) {
        return Host::Current().Call(method, arguments);
    }
    // A call that the host answers later, with a message: a request, as a press's binding counts them.
    static void Ask(std::string_view method, const Host::Arguments& arguments = {}) {
        SentRequests::Count(method);
        Call(method, arguments);
    }
};
