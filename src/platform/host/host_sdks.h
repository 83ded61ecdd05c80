// The services that a host brings besides its own methods: sharing, voice messages, analytics and the key store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/vector_math.h"
#include "platform/host/host_reports.h"

struct ShareContent {
    i32 Type = 0;
    std::string ImagePath;
    std::string Title;    // Also the site's name.
    std::string Address;  // Of the title and the site too.
    std::string Text;     // Also the comment.
    std::string Description;
};

class ShareSdk {
public:
    virtual ~ShareSdk() = default;

    virtual void ShareTo(i32 platform, const ShareContent& content) = 0;
    virtual void ShowPlatformMenu(const ShareContent& content, Vec2 screenPosition) = 0;

    // Called on the main thread, after the call that it answers has returned.
    Callback<void(i32 requestId, ShareState state, i32 platform)> Finished;
};

// A result other than 0 is an error code.
class VoiceEngine {
public:
    virtual ~VoiceEngine() = default;

    virtual i32 Register(const std::string& appId, const std::string& key, const std::string& userId) = 0;
    virtual void Start(i32 maxMessageLength) = 0;
    virtual i32 JoinRoom(const std::string& room, i32 timeoutMs) = 0;
    virtual void LeaveRoom(const std::string& room, i32 timeoutMs) = 0;
    // Switches from live talk to recorded messages, and asks for the key that they need.
    virtual void UseMessages(i32 timeoutMs) = 0;
    virtual i32 Download(const std::string& fileId, const std::filesystem::path& target, i32 timeoutMs) = 0;
    virtual i32 Play(const std::filesystem::path& file) = 0;
    virtual i32 StopPlaying() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Poll() = 0;
};

class AnalyticsAccount {
public:
    virtual ~AnalyticsAccount() = default;

    virtual void SetName(const std::string& name) = 0;
    virtual void SetServer(const std::string& server) = 0;
    virtual void SetLevel(i32 level) = 0;
};

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Start(const std::string& appId, const std::string& channel) = 0;
    // Throws when the SDK refuses.
    virtual std::shared_ptr<AnalyticsAccount> OpenAnonymousAccount(const std::string& id) = 0;
    virtual void End() = 0;
};

// Authenticated encryption under a key that the host keeps for this app and never hands out.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // Nothing when there is no key and none can be made.
    virtual std::optional<Bytes> Seal(ByteView secret) = 0;
    // Nothing when the key is gone or the bytes were altered.
    virtual std::optional<Bytes> Open(ByteView sealed) = 0;
};
