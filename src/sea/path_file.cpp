/*
 * Looks up records by number, with bInverse choosing between twin lists that share their
 * numbering; callers must test for null before they use a result.
 */
#include "sea/path_file.h"

#include "base/containers.h"

const PathLinearInterpolator* PathFile::GetPath(size_t idx, bool bInverse) const {
    return At(bInverse ? m_PathInterpListInv : m_PathInterpList, idx);
}

const PathFile::Paths* PathFile::GetPathGroup(size_t idx, bool bInverse) const {
    return At(bInverse ? m_PathGroupListInv : m_PathGroupList, idx);
}

const ResFishData* PathFile::GetFishData(size_t fishType) const {
    return At(m_FishList, fishType);
}

const GroupDataList* PathFile::GetFishGroup(size_t groupId) const {
    return At(m_FishGroupList, groupId);
}
