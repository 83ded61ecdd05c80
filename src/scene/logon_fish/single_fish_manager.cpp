/*
 * Runs fish outside a table, with ids from its own queue and no pooling. AddFish takes an id and
 * creates the fish, Update advances it, and Remove gives the id back before the fish is freed.
 */
#include "scene/logon_fish/single_fish_manager.h"

#include "base/const_value.h"
#include "scene/fish/fish_res_manager.h"

SingleFishManager::SingleFishManager() {
    for (u8 id = 0; id < ConstValue::FISH_MAX_NUM; ++id)
        mFishID.push_back(id);
}

bool SingleFishManager::AddFish(const FishLaunch& launch, f32 elapsed) {
    if (!HasFreeId())
        return false;
    const u8 id = mFishID.front();
    mFishID.pop_front();
    auto fish = std::make_unique<Fish>();
    // The type is checked first, so Init is not reached with a type beyond the prefab list.
    if (launch.FishIndex >= FishResManager::Instance().FishObjCount() || !fish->Init(id, launch, true))
        return false;
    fish->AddElapsedTime(elapsed);
    mSingleFish.push_back(std::move(fish));
    return true;
}

void SingleFishManager::Update(f32 delta) {
    for (std::unique_ptr<Fish>& fish : mSingleFish) {
        fish->Controller().CheckCurrentEvent(true);
        if (fish->Update(delta))
            continue;
        Remove(*fish);
        // Only emptied here, since erasing would upset the running loop; the nulls are swept out
        // after it. Remove comes first because it still reads the fish.
        fish.reset();
        ++mDestroyCount;
    }
    std::erase(mSingleFish, nullptr);
}

void SingleFishManager::RemoveAllFish() {
    // The member list is already empty while the fish are removed; they are freed when the loop
    // ends.
    for (const auto& fish : std::exchange(mSingleFish, {}))
        Remove(*fish);
}

void SingleFishManager::Remove(Fish& fish) {
    // The id goes to the back of the queue, so the one that has been free longest is used next.
    mFishID.push_back(static_cast<u8>(fish.FishID()));
    fish.ClientDestroyFish();
}
