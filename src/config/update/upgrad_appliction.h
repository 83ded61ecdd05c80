#pragma once

#include <string>

#include "base/hook.h"
#include "core/windows/view.h"

// The check of the app's version, and the window of the start-up: one panel offers a retry after any failure on the
// way to the logon screen, the other a newer app.
class UpgradAppliction final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Upgrade";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};

    static inline Hook<void(const std::string& address)> OpenInBrowser;

    // What the upgrade panel knows of a package that was saved earlier.
    static inline std::string serverVersionName;
    static inline std::string savedir;
    static inline std::string savefilenaem;

    // Fetches the version document and calls back once it has been read, if need be after the player's retries.
    // `exeCallback` shows the loading view meanwhile.
    static void CheckVersion(bool exeCallback, Callback<> callback);
    static void ExeCall(Callback<> callback);

    // With `state` true the button repeats the version check; otherwise it runs `action`. It replaces any earlier tip.
    static void ShowTips(const std::string& text, bool state, Callback<> action = {});
    static void ShowUpgradWindow(const std::string& address, const std::string& title, const std::string& text,
                                 bool force);

    // Whether the server's version is the newer one.
    static bool ChcekVersionName(std::string_view server, std::string_view client);

private:
    static Routine CheckVersionUpgrad(bool showsLoading);
    static void LoadXML(std::string_view text);

    void OnCreate() override;
    void ShowUpgrade(const std::string& title, const std::string& text, bool force);
    void GoCheck();
    void OnOpenURL();
    void OnClose();

    static inline Callback<> BigVersionUpgrad;  // Of the check that is under way.
    static inline bool next = true;

    Callback<> ClickOKCallback;
    bool tipState = true;
    std::string downloadurl;
};
