// The documents that the server hands out: the settings, the game configuration, the server list and the version.
// Any fault must be a ConfigError, or a refusal.
//
// Input: which document (the first byte modulo 4), then its text.
#include "config/config_element.h"
#include "config/game_config_reader.h"
#include "config/settings/settings_reader.h"
#include "config/update/server_list_document.h"
#include "config/update/version_manager.h"
#include "fuzz/fuzz_input.h"

namespace {

void FuzzOne(ByteView bytes) {
    FuzzInput input(bytes);
    const u8 kind = input.Byte() % 4;
    const std::string_view text = AsText(input.Rest());
    try {
        switch (kind) {
            case 0:
                SettingsReader(text).Finish();
                break;
            case 1:
                GameConfigReader(text, "bad\nworse\n", "<LocList/>").Finish();
                break;
            case 2:
                ServerListDocument(text, "1.3.0");
                break;
            default:
                VersionManager::LoadInnerVersion(text);
        }
    } catch (const ConfigError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
