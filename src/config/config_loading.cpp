#include "config/config_loading.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/new_rc4.h"
#include "base/not_built_yet.h"
#include "config/game_config_reader.h"
#include "config/server_setting.h"
#include "config/settings/settings_reader.h"
#include "engine/resources/resources.h"

namespace ConfigLoading {
namespace {

Source source;
bool areSettingsLoaded = false;

void Start(Routine routine) {
    static Lifetime wholeRun;
    Routines::Start(&wholeRun, std::move(routine));
}

void Fail(std::string_view reason) {
    LogError("{}", reason);
    NotBuiltYet("InitLogic::SetInitFailed");
}

void ShowLoadingView() {
    NotBuiltYet("GlobalLoading::ShowLoading(VD_Loading7, progress 0, 100000 s)");
}

std::string ShippedText(const std::string& name) {
    const auto asset = Resources::Load<TextAsset>("GlobalRes/ServerSetting/" + name);
    if (!asset)
        throw ConfigError("The text asset " + name + " is missing");
    return asset->Text;
}

void LoadStored(const std::filesystem::path& file, Routine (*load)(std::string)) {
    ShowLoadingView();
    if (const auto stored = ReadTextFile(file))
        Start(load(NewRc4::DecryptRC4wq(*stored, source.FishKey).value_or("")));
    else
        Fail("Cannot read " + file.string());
}

// A file that is missing reads as an empty document, which fails.
Routine ReadLocalConfig() {
    std::string game = ReadTextFile(source.DataFolder / "FishConfig.xml").value_or("");
    co_await LoadFishConfig(game);
    std::string settings = ReadTextFile(source.DataFolder / "Config.xml").value_or("");
    co_await OnNewInit(settings);
}

}  // namespace

void ChcekConfig(Source from) {
    source = std::move(from);
    if (source.IsEditorReadConfigXML) {
        ShowLoadingView();
        Start(ReadLocalConfig());
        return;
    }
    ServerSetting::isLoad = false;
    NotBuiltYet("VD_GameManager::CheckFishConfig(false), then OnFishConfigUpdate");
    NotBuiltYet("VD_GameManager::CheckServerSetting(false), then OnServerSettingUpdate");
}

void OnFishConfigUpdate() {
    if (const auto file = source.DataFolder / "FishConfig.dat"; FileExists(file))
        LoadStored(file, LoadFishConfig);
    else
        NotBuiltYet("VD_GameManager::CheckFishConfig(true)");
}

void OnServerSettingUpdate() {
    if (const auto file = source.DataFolder / "Config.dat"; FileExists(file))
        LoadStored(file, OnNewInit);
    else
        NotBuiltYet("VD_GameManager::CheckServerSetting(true)");
}

Routine LoadFishConfig(std::string document) {
    NotBuiltYet("InitLogic::StartInit");
    try {
        GameConfigReader reader(document, ShippedText("ErrorString"), ShippedText("LocList"));
        while (reader.ReadNext())
            co_await EndOfFrame();
        FishConfig::Instance().Adopt(reader.Finish());
        ServerSetting::isLoad = true;
        NotBuiltYet("InitLogic::EndInit");
    } catch (const ConfigError& error) {
        Fail(error.what());
    }
}

Routine OnNewInit(std::string document) {
    try {
        SettingsReader reader(document);
        for (bool isMore = true; isMore; isMore = reader.ReadNext())
            co_await EndOfFrame();
        co_await EndOfFrame();
        reader.Finish();
        // A retry hands the document over again, but its step was counted only once.
        if (!std::exchange(areSettingsLoaded, true))
            NotBuiltYet("InitLogic::EndInit");
    } catch (const ConfigError& error) {
        Fail(error.what());
    }
}

}  // namespace ConfigLoading
