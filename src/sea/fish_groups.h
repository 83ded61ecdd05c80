// What the path file says about fish: the size of each type, and the groups in which they enter the sea.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/types.h"
#include "base/vector_math.h"

// Swimming, dying, laughing, attacking.
enum class FishClipType : u8 { CLIP_YOUYONG, CLIP_SIWANG, CLIP_CHAOFENG, CLIP_GONGJI, CLIP_MAX };

struct ResFishData {
    // In seconds; 0 for a clip that the fish does not have.
    f32 LengthOf(FishClipType clip) const {
        return clip < FishClipType::CLIP_MAX ? ClipLength[static_cast<size_t>(clip)] : 0;
    }

    u8 FishIndex = 0;
    Vec3 Size;  // Length, height, thickness.
    std::array<f32, static_cast<size_t>(FishClipType::CLIP_MAX)> ClipLength{};
};

// Which fish a group brings and how they look.
struct FishAppearance {
    u8 FishIndex = 0;
    f32 FishScaling = 1;
    f32 ActionSpeed = 1;
    bool ActionUnite = false;  // They beat their fins in step.
};

// A school: one fish on every path of a path group.
struct FishPathGroupData : FishAppearance {
    u16 PathGroupIndex = 0;
    f32 Speed = 0;
};

// One kind of fish in a formation. A position's x says how far behind the front its fish starts, its y and z how far
// beside the path it swims.
struct GroupData : FishAppearance {
    u16 FishNum() const { return static_cast<u16>(PosList.size()); }

    std::vector<Vec3> PosList;
    f32 SpeedScaling = 0;
};

// A group is a school when it has PathGroupData; otherwise it is a formation, which follows one of its PathList.
struct GroupDataList {
    std::optional<FishPathGroupData> PathGroupData;
    std::vector<GroupData> GroupDataArray;
    Vec3 FrontPosition;
    std::vector<u16> PathList;
};
