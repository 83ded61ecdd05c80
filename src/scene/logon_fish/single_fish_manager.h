// The fish behind the logon screen, and the ids that they borrow.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "scene/fish/fish.h"

class SingleFishManager final : public Singleton<SingleFishManager> {
public:
    SingleFishManager();

    bool HasFreeId() const { return !mFishID.empty(); }
    // False when no id is free or the type has no model. Such a type still uses an id up, for good.
    bool AddFish(const FishLaunch& launch, f32 elapsed);
    void Update(f32 delta);
    void RemoveAllFish();

    u8 GetScreenFishCount() const { return static_cast<u8>(mSingleFish.size()); }
    u16 DestroyCount() const { return mDestroyCount; }

private:
    void Remove(Fish& fish);

    std::vector<std::unique_ptr<Fish>> mSingleFish;
    std::deque<u8> mFishID;  // Taken from the front and given back at the end.
    u16 mDestroyCount = 0;
};
