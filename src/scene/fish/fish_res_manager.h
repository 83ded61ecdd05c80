// The prefabs of all fish, loaded once at start-up so that launching a fish never loads, and what the path file says
// about their types and groups.
#pragma once

#include <memory>
#include <vector>

#include "base/containers.h"
#include "base/singleton.h"
#include "sea/fish_groups.h"

class Prefab;

class FishResManager final : public Singleton<FishResManager> {
public:
    using Template = std::shared_ptr<Prefab>;

    bool Init();

    // Null for what does not exist, and until the path file is parsed.
    const ResFishData* GetFishData(u8 fishType) const;
    const GroupDataList* GetFishGroup(u16 groupId) const;
    i32 GetGroupCount() const;

    // Null for a type that has no model.
    Template GetFishObj(u8 fishType) const { return AtOr(m_FishObjList, fishType); }
    u8 FishObjCount() const { return static_cast<u8>(m_FishObjList.size()); }
    u8 ValidFishCount() const { return m_ValidCount; }
    // The highest type that has a model.
    u8 ValidMaxCount() const { return m_ValidMaxCount; }

    Template BoxObj;           // The box that a fish carries.
    Template CardObj;          // The card that flies to a seat.
    Template FishHeadCardObj;  // The card above a fish.

private:
    std::vector<Template> m_FishObjList;
    u8 m_ValidCount = 0;
    u8 m_ValidMaxCount = 0;
};
