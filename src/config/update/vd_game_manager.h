#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/singleton.h"
#include "config/server_setting.h"
#include "engine/routine.h"

// Keeps the stored copies of the operator's two documents current. It compares the published versions with those that
// it stored last, downloads what has changed, and raises a document's event when its file may be read. A download
// replaces the stored copy only if it can be read in full.
class VD_GameManager : public Singleton<VD_GameManager> {
public:
    enum class Document { FishConfig, ServerSetting };

    static inline std::function<void()> OnFishConfigUpdatedEvent;
    static inline std::function<void()> OnServerSettingUpdatedEvent;

    // The stored copy, enciphered, and the plain file that stands in for it in tests.
    static std::filesystem::path StoredPath(Document document);
    static std::filesystem::path TestPath(Document document);
    // Makes the next check download the document, whatever its version.
    static void ForgetVersion(Document document);

    // `IsSkipCheck` downloads without asking for the version.
    void CheckFishConfig(bool IsSkipCheck) { Check(Document::FishConfig, IsSkipCheck); }
    void CheckServerSetting(bool IsSkipCheck) { Check(Document::ServerSetting, IsSkipCheck); }

private:
    void Check(Document document, bool isSkipCheck);
    Routine CheckVersion(Document document);
    Routine Update(Document document, std::string version);
    void OfferRetry(Document document);
    void Retry();

    std::vector<Document> m_AwaitingRetry;
    Lifetime m_Lifetime;
};
