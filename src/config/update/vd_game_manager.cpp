#include "config/update/vd_game_manager.h"

#include <algorithm>

#include "base/containers.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/config_element.h"
#include "config/config_loading.h"
#include "config/update/upgrad_appliction.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "engine/net/http.h"
#include "engine/os/device.h"
#include "engine/os/preferences.h"

namespace {

struct DocumentKind {
    std::string_view FileName;
    std::string_view VersionKey;  // In the preferences.
    std::string_view ProgressText;
    std::string HTTPServerConfig::*Address;
    void (*Validate)(const std::string& text);
    const std::function<void()>* Updated;
};

// In the order of the published versions.
constexpr DocumentKind Kinds[] = {
    {"FishConfig", "GameVersion", "VD_Loading2", &HTTPServerConfig::fishconfigurl, ConfigLoading::ValidateFishConfig,
     &VD_GameManager::OnFishConfigUpdatedEvent},
    {"Config", "GameVersion2", "VD_Loading3", &HTTPServerConfig::configurl, ConfigLoading::ValidateSettings,
     &VD_GameManager::OnServerSettingUpdatedEvent},
};

const DocumentKind& KindOf(VD_GameManager::Document document) {
    return Kinds[ToUnderlying(document)];
}

void RaiseUpdated(const DocumentKind& kind) {
    if (*kind.Updated)
        (*kind.Updated)();
}

bool IsUsable(const DocumentKind& kind, const HttpResponse& response) {
    if (!response.Ok() || response.Body.empty()) {
        LogError("{}更新失败! {}", kind.FileName, response.Error);
        return false;
    }
    try {
        kind.Validate(GameTools::DeCodingContext(response.Body, SceneMain::FishKey()));
        return true;
    } catch (const ConfigError& error) {
        LogError("Update Error:{}", error.what());
        return false;
    }
}

}  // namespace

std::filesystem::path VD_GameManager::StoredPath(Document document) {
    return (Device::DataFolder() / KindOf(document).FileName).concat(".dat");
}

std::filesystem::path VD_GameManager::TestPath(Document document) {
    return StoredPath(document).replace_extension(".xml");
}

void VD_GameManager::ForgetVersion(Document document) {
    Preferences::Remove(KindOf(document).VersionKey);
}

void VD_GameManager::Check(Document document, bool isSkipCheck) {
    Routines::Start(&m_Lifetime, isSkipCheck ? Update(document, {}) : CheckVersion(document));
}

Routine VD_GameManager::CheckVersion(Document document) {
    const DocumentKind& kind = KindOf(document);
    ConfigLoading::ShowProgress(StringTable::GetString("VD_Loading1"));
    auto request = Http::Get(ServerSetting::httpConfig.gameversionurl);
    const HttpResponse response = co_await request;
    if (!response.Ok() || response.Body.empty()) {
        RaiseUpdated(kind);
        OfferRetry(document);
        co_return;
    }

    const std::vector<std::string> versions = Split(response.Body, ',');
    const std::string* published = At(versions, ToUnderlying(document));
    const std::string stored = Preferences::GetText(kind.VersionKey);
    if (published && (stored.empty() || stored != *published))
        co_await Update(document, *published);
    else
        RaiseUpdated(kind);
}

Routine VD_GameManager::Update(Document document, std::string version) {
    const DocumentKind& kind = KindOf(document);
    auto request = Http::Get(ServerSetting::httpConfig.*kind.Address);
    while (!request.IsDone()) {
        const f32 progress = request.Progress();
        ConfigLoading::ShowProgress(StringTable::Fill(kind.ProgressText, Truncate<i32>(progress * 100)), progress);
        co_await EndOfFrame();
    }

    ConfigLoading::ShowProgress(StringTable::GetString("VD_Loading7"));
    const bool isStored =
        IsUsable(kind, request.Response()) && WriteFileAtomic(StoredPath(document), request.Response().Body);
    if (isStored && !version.empty())
        Preferences::SetText(kind.VersionKey, version);
    // Without a file the event would only ask for this download again.
    if (FileExists(StoredPath(document)))
        RaiseUpdated(kind);
    else
        OfferRetry(document);
}

// The two checks share one tip, so its button repeats all that have failed.
void VD_GameManager::OfferRetry(Document document) {
    if (std::ranges::count(m_AwaitingRetry, document) == 0)
        m_AwaitingRetry.push_back(document);
    UpgradAppliction::ShowTips(StringTable::GetString("VD_Loading6"), false, {&m_Lifetime, [this] { Retry(); }});
}

void VD_GameManager::Retry() {
    for (const Document document : std::exchange(m_AwaitingRetry, {}))
        Check(document, false);
}
