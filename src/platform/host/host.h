// The app that the game runs inside. A port to a phone implements this one interface; desktop_host.h is the desktop's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "platform/host/host_sdks.h"

class Host {
public:
    using Arguments = std::vector<Json>;

    // The desktop host, unless another was installed. Null brings that back.
    static Host& Current();
    static void Install(Host* host);

    // How the host answers: from any thread, by the name of a method of ApplictionCallback. The message is delivered
    // on the main thread in a later frame, never inside a call.
    static void Post(std::string message, std::string text);
    static void DeliverMessages();

    virtual ~Host() = default;

    // Calls a method by name, with numbers and texts. The result is null for a method that has none.
    virtual Json Call(std::string_view method, const Arguments& arguments = {}) = 0;
    // Every frame on the main thread, before the messages are delivered, for a host that has work of its own.
    virtual void Update() {}

    // Null where the host has none.
    virtual ShareSdk* Sharing() = 0;
    virtual VoiceEngine* Voice() = 0;
    virtual AnalyticsSdk* Analytics() = 0;
    virtual KeyStore& Keys() = 0;
};

// Whether the game takes itself to be on Android or an iPhone, where alone the SDKs are used.
bool IsOnPhone();
