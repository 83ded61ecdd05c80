// Sends waves of fish across the logon screen, for decoration. "PathRes/SingleOutFish" says which groups and how often.
#pragma once

#include <vector>

#include "base/types.h"

class SingleOutFish {
public:
    // The first call reads the configuration and starts the parse of the path file.
    static SingleOutFish& GetInstance();

    // Starts, with a wave in the next frame.
    void RandOutFish();
    // Stops, and removes every fish.
    void OverOutFish();
    void Update(f32 delta);

private:
    struct Config {
        f32 WaveFishNum = 0;   // Groups in a wave, rounded up.
        f32 Interval = 0;      // Seconds between waves.
        u8 SceneTotalNum = 0;  // Nothing starts while this many fish are alive.
        std::vector<u16> mGroupID;
    };

    // A group that was put off because its path was taken.
    struct DelayTe {
        f32 mDelayTime;
        f32 mToCountTime = 0;
    };

    SingleOutFish();
    static Config LoadConfig();
    bool HasRoom() const;
    void LaunchAnyGroup(f32 delta);
    void UpdateDelayedGroups(f32 delta);

    Config mConfig;
    bool mIsStartOutFish = false;
    f32 timeCount = 0;
    std::vector<DelayTe> mDelayOutFishID;
    std::vector<u16> tmpPathIndex;  // The paths taken since the last wave ended.
};
