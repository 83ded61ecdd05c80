/*
 * Loads the box, the cards and one prefab slot for each fish type, and passes questions about
 * types and groups on to the parsed path file. The two halves are independent: prefabs are there
 * after Init, while path data appears only when PathManager has finished.
 */
#include "scene/fish/fish_res_manager.h"

#include "base/format.h"
#include "core/resources/res_manager.h"
#include "scene/fish/path_manager.h"

namespace {

constexpr std::string_view Folder = "FishRes/Prefab/";
constexpr u8 FishSlots = 109;

}  // namespace

bool FishResManager::Init() {
    BoxObj = ResManager::Instance().LoadObject("Box0", Folder);
    CardObj = ResManager::Instance().LoadObject("FishCard", Folder);
    FishHeadCardObj = ResManager::Instance().LoadObject("FishHeadCard", Folder);

    // Most types have no model.
    m_FishObjList.clear();
    m_ValidCount = 0;
    for (u8 type = 0; type < FishSlots; ++type) {
        // A failed load is stored as null too, so that a prefab's index in the list stays equal to
        // its type.
        if (m_FishObjList.emplace_back(Resources::TryLoad<Prefab>(Format("{0}Fish{1}", Folder, type)))) {
            ++m_ValidCount;
            // Types are tried in rising order, so the last hit is the highest. Models for 0, 1 and
            // 5 alone give a count of 3 and a maximum of 5.
            m_ValidMaxCount = type;
        }
    }
    return true;
}

const ResFishData* FishResManager::GetFishData(u8 fishType) const {
    const PathFile* file = PathManager::Instance().File();
    return file ? file->GetFishData(fishType) : nullptr;
}

const GroupDataList* FishResManager::GetFishGroup(u16 groupId) const {
    const PathFile* file = PathManager::Instance().File();
    return file ? file->GetFishGroup(groupId) : nullptr;
}

i32 FishResManager::GetGroupCount() const {
    const PathFile* file = PathManager::Instance().File();
    return file ? static_cast<i32>(file->m_FishGroupList.size()) : 0;
}
