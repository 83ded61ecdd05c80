// The contents of the path file, "PathRes/NewFishData", and its binary form. docs/sea.md describes both.
#pragma once

#include <optional>
#include <vector>

#include "base/types.h"
#include "sea/fish_groups.h"
#include "sea/path_linear_interpolator.h"

struct PathFile {
    using Paths = std::vector<PathLinearInterpolator>;

    // Null for a number that the file does not have. The inverse form is what a player in the top row sees.
    const PathLinearInterpolator* GetPath(size_t idx, bool bInverse) const;
    const Paths* GetPathGroup(size_t idx, bool bInverse) const;
    const ResFishData* GetFishData(size_t fishType) const;
    const GroupDataList* GetFishGroup(size_t groupId) const;

    u32 m_PathCRC = 0;
    Paths m_PathInterpList;
    Paths m_PathInterpListInv;
    std::vector<Paths> m_PathGroupList;
    std::vector<Paths> m_PathGroupListInv;
    std::vector<ResFishData> m_FishList;
    std::vector<GroupDataList> m_FishGroupList;
    PathLinearInterpolator m_BoLang;       // The wave that clears the sea.
    PathLinearInterpolator m_DouDongPath;  // The trembling of a caught fish.
    Paths m_LongJuanFeng;                  // Tornadoes.
};

constexpr u32 PathFileTrailer = 0x2BA7EBA3;

// A damaged file is logged and gives nothing. One with a wrong trailer is logged and still used.
std::optional<PathFile> ReadPathFile(ByteView bytes);

// The checksum word is worked out from the contents.
Bytes WritePathFile(const PathFile& file);
