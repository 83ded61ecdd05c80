#pragma once

#include "core/windows/sent_requests.h"
#include "platform/game_appliction.h"
#include "platform/host/host.h"

// The facade over a host: each operation is a call of one of its methods.
class AndroidAppliction final : public GameAppliction {
public:
    void InitSDK() override { Act("InitSDK"); }
    void initLogin() override { Act("initLogin"); }
    void Login(LogonType type, const std::string&) override { Act("Login", {ToUnderlying(type)}); }
    void AutoLogin(LogonType type, const std::string& access_token, const std::string& openid,
                   const std::string& refresh_token, const std::string& expires_in) override {
        Act("AutoLogin", {ToUnderlying(type), access_token, openid, refresh_token, expires_in});
    }
    void Logout() override { Act("Logout", {""}); }
    void googleLogin() override { Act("googleLogin"); }
    void faceBookLogin() override { Act("facebookLogin"); }

    void connectService() override { Act("connectPayService"); }
    void Pay(const std::string& m_productId) override;

    bool GetScreenDirection() override { return Call("GetScreenDirection").Bool(); }
    bool IsLiuHaiMoblie() override { return Call("IsLiuHaiMoblie").Bool(); }
    f32 getBatteryValue() override { return Call("getBatteryValue").Number<f32>(); }
    std::string getDeviceMachineCode() override;
    std::string GetPackageName() override { return Call("GetPackageName").Text(); }
    std::string GetVersionName() override { return Call("GetVersionName").Text(); }
    i32 GetVersionCode() override { return Call("GetVersionCode").Number<i32>(); }
    void Exit() override;

    void goToSendEmail() override { Act("goToSendEmail", {""}); }
    void PasteText(const std::string& text) override { Act("pasteText", {text}); }
    void OpenPlatformHeadPhoto() override { Act("OpenPlatformHeadPhoto"); }
    void InstallAndroidAPK(const std::string& FullFilePath) override { Act("InstallAndroidAPK", {FullFilePath}); }
    void OpenWXQQApp(LogonType type, const std::string& varstr) override {
        Act("OpenWXQQApp", {ToUnderlying(type), varstr});
    }
    void Refresh(const std::string& varPath) override { Act("Refresh", {varPath}); }

private:
    static Json Call(std::string_view method, const Host::Arguments& arguments = {}) {
        return Host::Current().Call(method, arguments);
    }
    // A call that acts, whether the host answers it later (a login) or not (opening another app, copying a text): a
    // request, as a press's binding counts them. What only asks for a value is no request.
    static void Act(std::string_view method, const Host::Arguments& arguments = {}) {
        SentRequests::Count(method);
        Call(method, arguments);
    }
};
