#pragma once

#include <string>
#include <string_view>

#include "engine/routine.h"

// Brings the operator's two documents into force during start-up, a little each frame. A document that fails is
// logged, fails the start-up and leaves the tables as they were.
namespace ConfigLoading {

// Has the stored documents checked against the operator's, and then loads them. With the setting for plain files it
// reads those from the data folder instead, and asks no server.
void ChcekConfig();

// The check calls these when the stored "FishConfig.dat" or "Config.dat" is current. Each document is loaded once in a
// run: one that a late retry brings is for the next start.
void OnFishConfigUpdate();
void OnServerSettingUpdate();

// Both take plain text. The first sets ServerSetting::isLoad; the second ends the step of ServerSetting::Init.
Routine LoadFishConfig(std::string document);
Routine OnNewInit(std::string document);

// These read a document and keep nothing. A fault throws a ConfigError.
void ValidateFishConfig(const std::string& document);
void ValidateSettings(const std::string& document);

// Shows the loading view, unless both documents are in force: after that nobody would take it down again.
void ShowProgress(std::string_view text, f32 progress = 0);

}  // namespace ConfigLoading
