/*
 * Chooses the host in use and carries its answers to the game. Post queues them under a lock, and
 * DeliverMessages passes them to ApplictionCallback by name.
 */
#include "platform/host/host.h"

#include <mutex>

#include "core/scene_main.h"
#include "platform/appliction_callback.h"
#include "platform/host/desktop_host.h"

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

Host* installed = nullptr;
std::mutex messagesLock;
Messages messages;

Messages TakeMessages() {
    const std::lock_guard lock(messagesLock);
    // Taking the whole queue at once means the lock is not held while receivers run. A receiver
    // may therefore call Post, and its message waits for the next delivery.
    return std::exchange(messages, {});
}

}  // namespace

Host& Host::Current() {
    return installed ? *installed : DesktopHost::Instance();
}

void Host::Install(Host* host) {
    // Only the pointer is kept, so the host must outlive its use here.
    installed = host;
}

void Host::Post(std::string message, std::string text) {
    const std::lock_guard lock(messagesLock);
    messages.emplace_back(std::move(message), std::move(text));
}

void Host::DeliverMessages() {
    // Goes first, so that what the host posts in Update is delivered in this same pass.
    Current().Update();
    for (const auto& message : TakeMessages())
        Guarded(message.first, [&] { ApplictionCallback::GetInstance().Receive(message.first, message.second); });
}

bool IsOnPhone() {
    return SceneMain::Platform() == RuntimePlatform::Android || SceneMain::Platform() == RuntimePlatform::IPhone;
}
