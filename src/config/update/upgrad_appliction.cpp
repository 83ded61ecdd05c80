#include "config/update/upgrad_appliction.h"

#include "base/files.h"
#include "base/text.h"
#include "config/channel/channel.h"
#include "config/channel/package_id.h"
#include "config/config_element.h"
#include "config/server_setting.h"
#include "core/game_tools.h"
#include "core/overlay/global_loading.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/net/http.h"
#include "engine/os/preferences.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(UpgradAppliction);

namespace {

void CheckAgents(const ConfigElement& download) {
    if (!BuildChannel::Is(BuildChannel::Family::Official_Channels) ||
        PackageID::Instance().Is(SpecialPackage::AppStoreMainID))
        return;
    const bool isIPhone = SceneMain::Platform() == RuntimePlatform::IPhone;
    for (const ConfigElement& agent : download.Children(isIPhone ? "Official_Agent_IOS" : "Official_Agent_Android")) {
        agent.Require<std::string>("mainid");
        if (const auto range = agent.Require<std::string>("randomid"); Split(range, '-').size() != 2)
            throw ConfigError("ERROR:randomid format error! str=" + range);
    }
}

std::vector<std::string> VersionPieces(std::string_view name) {
    std::vector<std::string> pieces = Split(name, '.');
    std::erase(pieces, "");
    return pieces;
}

// Forgets a package that was saved for another version, and says whether one is left.
bool KeepSavedPackage() {
    constexpr std::string_view VersionKey = "UpgradeServerVersion";
    const bool isNamed = !UpgradAppliction::savedir.empty() && !UpgradAppliction::savefilenaem.empty();
    const std::string package = UpgradAppliction::savedir + UpgradAppliction::savefilenaem;
    if (isNamed && Preferences::GetText(VersionKey) != UpgradAppliction::serverVersionName)
        RemoveFile(package);
    Preferences::SetText(VersionKey, UpgradAppliction::serverVersionName);
    Preferences::Save();
    return isNamed && FileExists(package);
}

}  // namespace

void UpgradAppliction::CheckVersion(bool exeCallback, Callback<> callback) {
    next = exeCallback;
    ExeCall(std::move(callback));
}

void UpgradAppliction::ExeCall(Callback<> callback) {
    BigVersionUpgrad = std::move(callback);
    SceneMain::StartInnerCoroutine(CheckVersionUpgrad(next));
}

Routine UpgradAppliction::CheckVersionUpgrad(bool showsLoading) {
    auto request = Http::Get(ServerSetting::httpConfig.versionhttp);
    if (showsLoading)
        GlobalLoading::ShowLoading(StringTable::GetString("VD_Loading1"));
    const HttpResponse response = co_await request;
    if (!response.Ok()) {
        ShowTips(StringTable::GetString("ohtertext56"), true);
        co_return;
    }
    if (showsLoading)
        GlobalLoading::ShowLoading(StringTable::GetString("ohtertext59"));
    try {
        LoadXML(response.Body);
    } catch (const ConfigError& error) {
        LogError("{}", error.what());
        ShowTips(StringTable::GetString("ohtertext58"), true);
    }
}

// The document only has to be complete; none of its values is kept.
void UpgradAppliction::LoadXML(std::string_view text) {
    const ConfigDocument document(text, "The version document: ");
    if (document.Root().Name() != "Node")
        document.Root().Fail("is not the root of a version document");
    const ConfigElement download = document.Root().Child("OfficialDownload");
    for (const char* child : {"Title", "Context"})
        download.Child(child);
    for (const char* attribute : {"versionname", "force", "url"})
        download.Require<std::string>(attribute);
    CheckAgents(download);
    std::exchange(BigVersionUpgrad, nullptr)();
}

void UpgradAppliction::ShowTips(const std::string& text, bool state, Callback<> action) {
    WindowsManager::Instance().Open<UpgradAppliction>(Forever(), [=](UpgradAppliction& window) {
        window.ClickOKCallback = action;
        window.tipState = state;
        const Ref<Node> tips = window.GetNode().Find("tips");
        tips->SetActive(true);
        tips->GetInChildren<ScaleTween>()->Restart();
        GameTools::SetLabelText(tips, "ContextLabel", text);
    });
}

void UpgradAppliction::ShowUpgradWindow(const std::string& address, const std::string& title, const std::string& text,
                                        bool force) {
    if (!BuildChannel::Is(BuildChannel::Family::Official_Channels))
        return;
    WindowsManager::Instance().Open<UpgradAppliction>(Forever(), [=](UpgradAppliction& window) {
        window.downloadurl = address;
        window.ShowUpgrade(title, text, force);
    });
}

bool UpgradAppliction::ChcekVersionName(std::string_view server, std::string_view client) {
    const std::vector<std::string> theirs = VersionPieces(server), ours = VersionPieces(client);
    if (theirs.size() != ours.size())
        return true;
    const auto number = [](const std::string& piece) { return Parse<i32>(piece).value_or(0); };
    return std::ranges::lexicographical_compare(ours, theirs, {}, number, number);
}

void UpgradAppliction::OnCreate() {
    OnClick("tips/CenterBtn", [this] { GoCheck(); });
    OnClick("upgrad/sure", [this] { OnOpenURL(); });
    OnClick("upgrad/cancle", [this] { OnClose(); });
}

void UpgradAppliction::ShowUpgrade(const std::string& title, const std::string& text, bool force) {
    constexpr f32 ButtonX = 260, ButtonY = -155;
    const Ref<Node> panel = GetNode().Find("upgrad");
    panel->SetActive(true);
    panel->Find("sure")->SetPosition({force ? -ButtonX : 0, ButtonY, 0});
    panel->Find("cancle")->SetPosition({ButtonX, ButtonY, 0});
    GameTools::SetActive(panel, "cancle", force);
    GameTools::SetLabelText(panel, "context/Label", text);
    GameTools::SetLabelText(panel, "title", title);
    GameTools::SetLabelText(panel, "sure/Label",
                            StringTable::GetString(KeepSavedPackage() ? "DownLoadProcessText5" : "UpgradText3"));
}

void UpgradAppliction::GoCheck() {
    GameTools::SetActive(&GetNode(), "tips", false);
    if (tipState)
        CheckVersion(false, BigVersionUpgrad);
    else
        ClickOKCallback();
}

void UpgradAppliction::OnOpenURL() {
    OpenInBrowser(downloadurl);
}

void UpgradAppliction::OnClose() {
    BigVersionUpgrad();
    WindowsManager::Instance().Close<UpgradAppliction>();
}
