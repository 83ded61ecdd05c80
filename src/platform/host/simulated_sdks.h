// The desktop's stand-ins for the SDKs of a phone. They keep what they are told, for tests to look at, and send nothing
// anywhere.
#pragma once

#include <vector>

#include "platform/host/host_sdks.h"

class SimulatedSharing final : public ShareSdk, public Referable {
public:
    void ShareTo(i32 platform, const ShareContent& content) override;
    // No menu opens and the position is ignored: MenuChoice stands for the platform that the
    // player would pick.
    void ShowPlatformMenu(const ShareContent& content, Vec2) override { ShareTo(MenuChoice, content); }

    // What the player does with the next share.
    ShareState Outcome = ShareState::Success;
    i32 MenuChoice = 0;

    // In the order of asking. A request's id is the size after its push, so the first share gets 1
    // and the second 2; emptying the list starts the ids at 1 again.
    std::vector<ShareContent> Shared;
};

// It makes no sound.
class SimulatedVoice final : public VoiceEngine {
public:
    i32 Register(const std::string&, const std::string&, const std::string&) override { return Error; }
    void Start(i32) override {}
    // The room is kept whatever Error holds, so Room tells what was asked for and not what was
    // granted.
    i32 JoinRoom(const std::string& room, i32) override {
        Room = room;
        return Error;
    }
    void LeaveRoom(const std::string&, i32) override { Room.clear(); }
    void UseMessages(i32) override {}
    // Writes no file, even when the answer is 0.
    i32 Download(const std::string&, const std::filesystem::path&, i32) override { return Error; }
    i32 Play(const std::filesystem::path& file) override {
        Playing = file;
        return Error;
    }
    i32 StopPlaying() override {
        Playing.clear();
        return Error;
    }
    void SetPaused(bool paused) override { IsPaused = paused; }
    void Poll() override {}

    i32 Error = 0;  // What every call answers.

    std::string Room;
    std::filesystem::path Playing;
    bool IsPaused = false;
};

class SimulatedAnalytics final : public AnalyticsSdk {
public:
    // A test reads back from these fields what the game set through the AnalyticsAccount
    // interface.
    struct Profile final : AnalyticsAccount {
        void SetName(const std::string& name) override { Name = name; }
        void SetServer(const std::string& server) override { Server = server; }
        void SetLevel(i32 level) override { Level = level; }

        std::string Id;
        std::string Name;
        std::string Server;
        i32 Level = 0;
    };

    void Start(const std::string&, const std::string& channel) override { StartedChannels.push_back(channel); }
    std::shared_ptr<AnalyticsAccount> OpenAnonymousAccount(const std::string& id) override;
    // Lets go of the simulator's own hold only: a caller that kept the pointer from
    // OpenAnonymousAccount still has a live profile.
    void End() override { Account.reset(); }

    std::vector<std::string> StartedChannels;
    std::shared_ptr<Profile> Account;
};
