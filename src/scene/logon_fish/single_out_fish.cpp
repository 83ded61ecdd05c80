/*
 * Sends fish across the logon screen in timed waves. A frame's update first moves the fish that
 * are out, then starts a wave when the interval has passed, then counts down the groups that were
 * put off. Both the wave and the countdown launch through the same step, which draws a random
 * group and path and hands the planned fish to SingleFishManager. The list of taken paths links
 * them: a path used by a delayed launch stays taken until the next wave has ended.
 */
#include "scene/logon_fish/single_out_fish.h"

#include <pugixml.hpp>

#include "base/numbers.h"
#include "base/random.h"
#include "core/logic/init_logic.h"
#include "core/resources/res_manager.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/fish/path_manager.h"
#include "scene/logon_fish/single_fish_manager.h"

namespace {

constexpr f32 FirstDelay = 4;
constexpr f32 DelayWhenFull = 3;
constexpr size_t MaxDelayedGroups = 15;

template <class T>
T Read(pugi::xml_node element, const char* name) {
    // Text that does not parse reads as zero.
    return Parse<T>(element.attribute(name).value()).value_or(T{});
}

}  // namespace

SingleOutFish& SingleOutFish::GetInstance() {
    static SingleOutFish instance;
    return instance;
}

SingleOutFish::SingleOutFish() : mConfig(LoadConfig()) {
    PathManager::Instance().Init();
}

SingleOutFish::Config SingleOutFish::LoadConfig() {
    pugi::xml_document document;
    // Without the asset the document stays empty and the total reads as 0, so HasRoom is false and
    // no wave starts.
    if (const auto asset = ResManager::Instance().LoadObject<TextAsset>("SingleOutFish", "PathRes/"))
        document.load_string(asset->Text.c_str());
    const pugi::xml_node root = document.child("OutFish");
    Config config{Read<f32>(root, "WaveFishNum"), Read<f32>(root, "Interval"), Read<u8>(root, "SceneTotalNum"), {}};
    for (const pugi::xml_node group : root.children("Group"))
        config.mGroupID.push_back(Read<u16>(group, "ID"));
    return config;
}

void SingleOutFish::RandOutFish() {
    mIsStartOutFish = true;
    // A full interval is already on the clock, so the next update meets the threshold at once.
    timeCount = mConfig.Interval;
}

void SingleOutFish::OverOutFish() {
    mIsStartOutFish = false;
    SingleFishManager::Instance().RemoveAllFish();
    mDelayOutFishID.clear();
    tmpPathIndex.clear();
}

void SingleOutFish::Update(f32 delta) {
    if (!mIsStartOutFish || !InitLogic::IsCompletion())
        return;
    SingleFishManager::Instance().Update(delta);
    timeCount += delta;
    if (timeCount >= mConfig.Interval) {
        // Reset before the room check, so a wave that finds the screen full is skipped and the
        // next try comes a whole interval later.
        timeCount = 0;
        if (!HasRoom())
            return;
        // The counter is a float like the limit: 2.5 lets 0, 1 and 2 through, which makes three
        // groups.
        for (f32 launched = 0; launched < mConfig.WaveFishNum; ++launched)
            LaunchAnyGroup(delta);
        tmpPathIndex.clear();
    }
    UpdateDelayedGroups(delta);
}

bool SingleOutFish::HasRoom() const {
    const SingleFishManager& sea = SingleFishManager::Instance();
    return sea.GetScreenFishCount() < mConfig.SceneTotalNum && sea.HasFreeId();
}

// A launch may add entries, and the entry behind one that is removed waits for the next frame.
void SingleOutFish::UpdateDelayedGroups(f32 delta) {
    for (size_t i = 0; i < mDelayOutFishID.size(); ++i) {
        DelayTe& waiting = mDelayOutFishID[i];
        waiting.mToCountTime += delta;
        if (waiting.mToCountTime < waiting.mDelayTime)
            continue;
        if (!HasRoom()) {
            waiting.mDelayTime = DelayWhenFull;
            return;
        }
        // Erasing and launching both change the vector, so `waiting` must not be used from here
        // on.
        mDelayOutFishID.erase(mDelayOutFishID.begin() + static_cast<std::ptrdiff_t>(i));
        LaunchAnyGroup(delta);
    }
}

// A path takes one entry of one formation. Each entry that finds its path taken puts off another group instead.
void SingleOutFish::LaunchAnyGroup(f32 delta) {
    const u16* groupId = Random::Shared().Pick(mConfig.mGroupID);
    const GroupDataList* group = groupId ? FishResManager::Instance().GetFishGroup(*groupId) : nullptr;
    const u16* pathId = group ? Random::Shared().Pick(group->PathList) : nullptr;
    if (!pathId || !SingleFishManager::Instance().HasFreeId())
        return;
    for (size_t entry = 0; entry < group->GroupDataArray.size(); ++entry) {
        // The path is drawn once for the whole group, so on a free path a group of three entries
        // launches at the first and queues two delays.
        if (!Has(tmpPathIndex, *pathId)) {
            tmpPathIndex.push_back(*pathId);
            const PathFile& file = *PathManager::Instance().File();
            for (const FishLaunch& launch : PlanLaunch(file, *groupId, *pathId, false, LaunchScope::FirstEntry))
                SingleFishManager::Instance().AddFish(launch, delta);
        } else if (mDelayOutFishID.size() < MaxDelayedGroups) {
            mDelayOutFishID.push_back({FirstDelay});
        }
    }
}
