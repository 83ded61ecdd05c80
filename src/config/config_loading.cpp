/*
 * Brings the two documents that the game needs, the fish configuration and the server settings,
 * from disk into use. ChcekConfig either reads local test files or asks VD_GameManager to check
 * both documents, whose update events then load the stored copies. Loading runs as coroutines that
 * parse a step per frame and report to InitLogic when they end. The flags below are shared by
 * these functions and keep a document from being loaded twice through the events, and from being
 * counted twice at the end.
 */
#include "config/config_loading.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "config/game_config_reader.h"
#include "config/server_setting.h"
#include "config/settings/settings_reader.h"
#include "config/update/vd_game_manager.h"
#include "core/game_tools.h"
#include "core/logic/init_logic.h"
#include "core/overlay/global_loading.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "engine/resources/resources.h"

namespace ConfigLoading {
namespace {

using Document = VD_GameManager::Document;

// The "taken" flags are set when loading of a stored copy begins, whereas areSettingsLoaded is set
// only after the settings were read successfully.
bool isFishConfigTaken = false;
bool areSettingsTaken = false;
bool areSettingsLoaded = false;

// Forgetting the version lets the next start replace a damaged copy.
void Fail(Document document, const ConfigError& error) {
    LogError("{}", error.what());
    VD_GameManager::ForgetVersion(document);
    InitLogic::SetInitFailed();
}

// Throws instead of returning an empty text, so a missing asset takes the same way out as a faulty
// document.
std::string ShippedText(const std::string& name) {
    const auto asset = Resources::Load<TextAsset>("GlobalRes/ServerSetting/" + name);
    if (!asset)
        throw ConfigError("The text asset " + name + " is missing");
    return asset->Text;
}

// May throw before any reading starts, so a coroutine must call it inside its try block.
GameConfigReader ReaderOf(const std::string& document) {
    return GameConfigReader(document, ShippedText("ErrorString"), ShippedText("LocList"));
}

// The whole file is read and decoded here, before the coroutine starts; only the parsing is spread
// over frames.
void LoadStored(Document document, Routine (*load)(std::string)) {
    ShowProgress(StringTable::GetString("VD_Loading7"));
    SceneMain::StartInnerCoroutine(
        load(GameTools::DeCodingFile(VD_GameManager::StoredPath(document), SceneMain::FishKey())));
}

// A file that is missing reads as an empty document, which fails.
Routine ReadLocalConfig() {
    ShowProgress(StringTable::GetString("VD_Loading7"));
    std::string game = ReadTextFile(VD_GameManager::TestPath(Document::FishConfig)).value_or("");
    // LoadFishConfig handles its own ConfigError, so the settings are still read after a faulty
    // fish configuration.
    co_await LoadFishConfig(game);
    std::string settings = ReadTextFile(VD_GameManager::TestPath(Document::ServerSetting)).value_or("");
    co_await OnNewInit(settings);
}

}  // namespace

void ChcekConfig() {
    if (SceneMain::IsEditorReadConfigXML()) {
        SceneMain::StartInnerCoroutine(ReadLocalConfig());
        return;
    }
    // The handlers are set before the checks start, so that no result can arrive without one.
    VD_GameManager::OnFishConfigUpdatedEvent = OnFishConfigUpdate;
    VD_GameManager::OnServerSettingUpdatedEvent = OnServerSettingUpdate;
    VD_GameManager::Instance().CheckFishConfig(false);
    VD_GameManager::Instance().CheckServerSetting(false);
}

void OnFishConfigUpdate() {
    // Without a stored copy the check is made again, this time with true. Otherwise exchange
    // returns the old flag, so the first event loads the copy and later ones do nothing.
    if (!FileExists(VD_GameManager::StoredPath(Document::FishConfig)))
        VD_GameManager::Instance().CheckFishConfig(true);
    else if (!std::exchange(isFishConfigTaken, true))
        LoadStored(Document::FishConfig, LoadFishConfig);
}

void OnServerSettingUpdate() {
    if (!FileExists(VD_GameManager::StoredPath(Document::ServerSetting)))
        VD_GameManager::Instance().CheckServerSetting(true);
    else if (!std::exchange(areSettingsTaken, true))
        LoadStored(Document::ServerSetting, OnNewInit);
}

// The text is taken by value because the coroutine outlives the call that starts it and needs its
// own copy across the waits.
Routine LoadFishConfig(std::string document) {
    InitLogic::StartInit();
    try {
        GameConfigReader reader = ReaderOf(document);
        // Waiting after each step lets frames be drawn while a long document is parsed.
        while (reader.ReadNext())
            co_await EndOfFrame();
        // Reached only when every step has succeeded. After a ConfigError nothing is adopted,
        // isLoad is not set here, and InitLogic is told of the failure instead of the end.
        FishConfig::Instance().Adopt(reader.Finish());
        ServerSetting::isLoad = true;
        InitLogic::EndInit();
    } catch (const ConfigError& error) {
        Fail(Document::FishConfig, error);
    }
}

Routine OnNewInit(std::string document) {
    try {
        SettingsReader reader(document);
        // Unlike LoadFishConfig, this waits a frame before the first step as well.
        for (bool isMore = true; isMore; isMore = reader.ReadNext())
            co_await EndOfFrame();
        co_await EndOfFrame();
        reader.Finish();
        // Only the first successful load reports the end to InitLogic; a later one still finishes
        // its reader but is not counted again.
        if (!std::exchange(areSettingsLoaded, true))
            InitLogic::EndInit();
    } catch (const ConfigError& error) {
        Fail(Document::ServerSetting, error);
    }
}

// Runs through every reading step and drops the reader without calling Finish or Adopt. A fault
// reaches the caller as a ConfigError, as nothing is caught here.
void ValidateFishConfig(const std::string& document) {
    for (GameConfigReader reader = ReaderOf(document); reader.ReadNext();) {
    }
}

// Works like ValidateFishConfig, but needs no shipped texts for its reader.
void ValidateSettings(const std::string& document) {
    for (SettingsReader reader(document); reader.ReadNext();) {
    }
}

void ShowProgress(std::string_view text, f32 progress) {
    // Once both documents are loaded, further progress is ignored, so a later reload does not
    // bring the loading screen back.
    if (!ServerSetting::isLoad || !areSettingsLoaded)
        GlobalLoading::ShowLoading(text, progress);
}

}  // namespace ConfigLoading
