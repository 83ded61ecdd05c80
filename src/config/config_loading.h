#pragma once

#include <filesystem>
#include <string>

#include "engine/routine.h"

// Brings the operator's two documents into force during start-up, a little each frame. A document that fails is
// logged, fails the start-up and leaves the tables as they were.
namespace ConfigLoading {

struct Source {
    std::filesystem::path DataFolder;
    std::string FishKey;  // Deciphers the stored documents.
    // Reads plain "FishConfig.xml" and "Config.xml" from the data folder, and asks no server.
    bool IsEditorReadConfigXML = false;
};

// Has the stored documents checked against the operator's, and then loads them.
void ChcekConfig(Source source);

// The check calls these when the stored "FishConfig.dat" or "Config.dat" is current.
void OnFishConfigUpdate();
void OnServerSettingUpdate();

// Both take plain text. The first sets ServerSetting::isLoad; the second ends the step of ServerSetting::Init.
Routine LoadFishConfig(std::string document);
Routine OnNewInit(std::string document);

}  // namespace ConfigLoading
