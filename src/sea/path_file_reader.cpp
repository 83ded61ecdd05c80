/*
 * Turns the bytes of a path file into a PathFile in one forward pass, so the order of the reads is
 * the file's layout and has to match the writer's. ReadContents goes through the sections and
 * hands each record to a function of its own. They all draw on one Reader, which throws
 * DamagedFile when the data ends early, a count cannot fit or a number is not finite. ReadPathFile
 * catches that, so that a half-read PathFile does not get out.
 */
#include <cmath>
#include <stdexcept>

#include "base/byte_stream.h"
#include "base/log.h"
#include "base/utility.h"
#include "sea/path_file.h"

namespace {

// A matrix, a quaternion, two floats, a bool and two i32 counts: 64 + 16 + 8 + 1 + 8 = 97. These
// sizes are the least that a record takes up, and ReadList checks counts against them; change them
// along with the records.
constexpr size_t PathHeaderSize = 97;
constexpr size_t NodeSize = 3;
// Position 12, rotation 16, time scaling 4, node index 2.
constexpr size_t SampleSize = 34;
// Size 12, the skipped rotation 16, and four clip lengths of 4 bytes.
constexpr size_t FishDataSize = 44;
// A formation without paths or entries: a bool, a Vec3 and two u16 counts, 1 + 12 + 4. A school
// takes 21 bytes, so the formation sets the minimum.
constexpr size_t SmallestGroupSize = 17;
// The fixed part of an entry, without its positions: 1 + 2 + 3 * 4 + 1.
constexpr size_t FormationEntrySize = 16;
constexpr size_t Vec3Size = 12;

struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses what ByteReader would let through: the end of the data, and numbers that would poison a walk.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_In(bytes) {}

    template <typename T>
    T Read() {
        const T value = m_In.Read<T>();
        if (!m_In.Ok())
            throw DamagedFile("it ends too early");
        return value;
    }

    void Skip(size_t count) { m_In.ReadBytes(count); }

    bool ReadBool() { return Read<bool>(); }
    f32 ReadFloat() { return Finite(Read<f32>()); }
    Vec3 ReadVec3() { return Finite(Utility::ReadVec3(m_In)); }
    Quat ReadQuaternion() { return Finite(Utility::ReadQuaternion(m_In)); }
    Mat4 ReadMatrix4x4() { return Finite(Utility::ReadMatrix4x4(m_In)); }

    // Reads `count` records, having made sure that the file is long enough to hold them.
    template <typename ReadOne>
    auto ReadList(i64 count, size_t smallestRecord, ReadOne readOne) {
        // The check comes before the reserve, so that a wrong count cannot ask for a huge block of
        // memory. Dividing avoids the overflow that count * smallestRecord could have. With 100
        // bytes left and samples of 34, 100 / 34 is 2, so a count of 3 is refused.
        if (count < 0 || static_cast<u64>(count) > m_In.Remaining() / smallestRecord)
            throw DamagedFile("a count is out of range");
        std::vector<decltype(readOne(*this))> list;
        list.reserve(static_cast<size_t>(count));
        for (i64 i = 0; i < count; ++i)
            list.push_back(readOne(*this));
        return list;
    }

private:
    static f32 Finite(f32 number) {
        if (!std::isfinite(number))
            throw DamagedFile("a number is not finite");
        return number;
    }

    // A vector or quaternion, number by number; a matrix, column by column.
    template <typename Floats>
    static Floats Finite(const Floats& value) {
        for (typename Floats::length_type i = 0; i < Floats::length(); ++i)
            Finite(value[i]);
        return value;
    }

    ByteReader m_In;
};

LinearNodeData ReadNode(Reader& in) {
    return {static_cast<PathEventType>(in.Read<u8>()), in.Read<u16>()};
}

SplineSampleData ReadSample(Reader& in) {
    // Braces evaluate their reads from left to right, as the file's order requires; the arguments
    // of a function call would have no fixed order.
    return {in.ReadVec3(), in.ReadQuaternion(), in.ReadFloat(), in.Read<i16>()};
}

PathLinearInterpolator ReadPathData(Reader& in) {
    PathLinearInterpolator path;
    path.m_WorldMatrix = in.ReadMatrix4x4();
    path.m_WorldRotation = in.ReadQuaternion();
    path.m_MaxDistance = in.ReadFloat();
    path.m_SampleMaxDistance = in.ReadFloat();
    path.m_HasPathEvent = in.ReadBool();
    // The counts and the lists go in opposite orders: the sample count is first, but the nodes
    // precede the samples.
    const auto sampleCount = in.Read<i32>();
    const auto nodeCount = in.Read<i32>();
    path.m_NodeList = in.ReadList(nodeCount, NodeSize, ReadNode);
    path.m_SplineDataList = in.ReadList(sampleCount, SampleSize, ReadSample);
    return path;
}

PathFile::Paths ReadPathGroupData(Reader& in, int pathCount) {
    return in.ReadList(pathCount, PathHeaderSize, ReadPathData);
}

ResFishData ReadFishData(Reader& in) {
    ResFishData fish;
    fish.Size = in.ReadVec3();
    in.Skip(4 * sizeof(f32));  // A rotation that nothing uses.
    for (f32& length : fish.ClipLength)
        length = in.ReadFloat();
    return fish;
}

FishPathGroupData ReadSchool(Reader& in) {
    FishPathGroupData school;
    school.PathGroupIndex = in.Read<u16>();
    school.Speed = in.ReadFloat();
    school.FishIndex = in.Read<u8>();
    school.FishScaling = in.ReadFloat();
    school.ActionSpeed = in.ReadFloat();
    school.ActionUnite = in.ReadBool();
    in.Skip(2 * sizeof(u16));  // Unused.
    return school;
}

GroupData ReadFormationEntry(Reader& in) {
    GroupData entry;
    entry.FishIndex = in.Read<u8>();
    // The number of positions stands near the front of the record and the positions at its end, so
    // it is held until then.
    const auto fishNum = in.Read<u16>();
    entry.FishScaling = in.ReadFloat();
    entry.SpeedScaling = in.ReadFloat();
    entry.ActionSpeed = in.ReadFloat();
    entry.ActionUnite = in.ReadBool();
    entry.PosList = in.ReadList(fishNum, Vec3Size, [](Reader& r) { return r.ReadVec3(); });
    return entry;
}

GroupDataList ReadFishGroup(Reader& in) {
    GroupDataList group;
    // The first bool tells a school from a formation. A school's record ends with ReadSchool, and
    // its PathList and GroupDataArray stay empty.
    if (in.ReadBool()) {
        group.PathGroupData = ReadSchool(in);
        return group;
    }
    group.FrontPosition = in.ReadVec3();
    group.PathList = in.ReadList(in.Read<u16>(), sizeof(u16), [](Reader& r) { return r.Read<u16>(); });
    group.GroupDataArray = in.ReadList(in.Read<u16>(), FormationEntrySize, ReadFormationEntry);
    return group;
}

// These are played wherever a fish happens to be, so they have no place of their own.
void ReadSpecialPaths(Reader& in, PathFile& file) {
    file.m_BoLang = ReadPathData(in);
    file.m_DouDongPath = ReadPathData(in);
    file.m_LongJuanFeng = ReadPathGroupData(in, in.Read<i16>());
    file.m_BoLang.SetWorldPosition({});
    file.m_DouDongPath.SetWorldPosition({});
    for (PathLinearInterpolator& tornado : file.m_LongJuanFeng)
        tornado.SetWorldPosition({});
}

PathFile ReadContents(Reader& in) {
    PathFile file;
    file.m_PathCRC = in.Read<u32>();
    // The count of fish groups precedes that of fish types, although the fish types themselves are
    // read first.
    const auto [pathCount, pathGroupCount, fishGroupCount, fishDataCount] =
        std::array{in.Read<u16>(), in.Read<u16>(), in.Read<u16>(), in.Read<u16>()};
    // Each path is followed at once by its inverse form, which gives both the same index in their
    // lists.
    for (int i = 0; i < pathCount; ++i) {
        file.m_PathInterpList.push_back(ReadPathData(in));
        file.m_PathInterpListInv.push_back(ReadPathData(in));
    }
    for (int i = 0; i < pathGroupCount; ++i) {
        // One count serves the group and its inverse form. It is signed, and ReadList refuses a
        // negative one.
        const auto count = in.Read<i16>();
        file.m_PathGroupList.push_back(ReadPathGroupData(in, count));
        file.m_PathGroupListInv.push_back(ReadPathGroupData(in, count));
    }
    file.m_FishList = in.ReadList(fishDataCount, FishDataSize, ReadFishData);
    // The record holds no index, so a fish's place in the list supplies it.
    for (size_t type = 0; type < file.m_FishList.size(); ++type)
        file.m_FishList[type].FishIndex = static_cast<u8>(type);
    file.m_FishGroupList = in.ReadList(fishGroupCount, SmallestGroupSize, ReadFishGroup);
    ReadSpecialPaths(in, file);
    if (in.Read<u32>() != PathFileTrailer)
        LogError("路径文件结束不正确.");
    return file;
}

}  // namespace

std::optional<PathFile> ReadPathFile(ByteView bytes) {
    try {
        Reader in(bytes);
        return ReadContents(in);
    } catch (const DamagedFile& fault) {
        LogError("The path file is damaged: {}.", fault.what());
        return std::nullopt;
    }
}
