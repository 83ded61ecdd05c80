/*
 * Writes a PathFile in the order in which the reader takes it, so a change to a record has to be
 * made in both. Write passes its values to the Put overloads, and those for records call Write
 * again for their fields, so nested lists unfold from a single call. WritePathFile adds the
 * counts, the trailer and, at the very end, the checksum.
 */
#include <cstring>

#include "base/byte_stream.h"
#include "base/crc.h"
#include "sea/path_file.h"

namespace {

class Writer {
public:
    // The fold runs from left to right, so the order of the arguments is the order in the file.
    template <typename... Values>
    void Write(const Values&... values) {
        (Put(values), ...);
    }

    const Bytes& Written() const { return m_Out.Written(); }

private:
    // The type of the argument sets its width in the file, which is why counts are cast to u16,
    // i16 or i32 before they get here.
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Put(T value) { m_Out.Write(value); }

    // The records alone: where their count goes differs from list to list.
    template <typename T>
    void Put(const std::vector<T>& list) {
        for (const T& record : list)
            Put(record);
    }

    void Put(const Vec3& v) { Write(v.x, v.y, v.z); }
    void Put(const Quat& q) { Write(q.x, q.y, q.z, q.w); }

    // The first index is the column, so this writes row by row: m[0][0] is followed by m[1][0].
    void Put(const Mat4& m) {
        for (int row = 0; row < 4; ++row)
            Write(m[0][row], m[1][row], m[2][row], m[3][row]);
    }

    void Put(const LinearNodeData& node) { Write(static_cast<u8>(node.EventType), node.Times); }
    void Put(const SplineSampleData& sample) { Write(sample.pos, sample.rot, sample.timeScaling, sample.nodeIdx); }

    void Put(const PathLinearInterpolator& path) {
        Write(path.m_WorldMatrix, path.m_WorldRotation, path.m_MaxDistance, path.m_SampleMaxDistance,
              path.m_HasPathEvent, static_cast<i32>(path.m_SplineDataList.size()),
              static_cast<i32>(path.m_NodeList.size()), path.m_NodeList, path.m_SplineDataList);
    }

    void Put(const ResFishData& fish) {
        // The Quat fills the 16 bytes that the reader skips.
        Write(fish.Size, Quat());
        for (const f32 length : fish.ClipLength)
            Put(length);
    }

    void Put(const GroupData& entry) {
        Write(entry.FishIndex, entry.FishNum(), entry.FishScaling, entry.SpeedScaling, entry.ActionSpeed,
              entry.ActionUnite, entry.PosList);
    }

    void Put(const GroupDataList& group) {
        if (const auto& school = group.PathGroupData) {
            // The two zeros fill the 4 bytes that the reader skips after a school.
            Write(true, school->PathGroupIndex, school->Speed, school->FishIndex, school->FishScaling,
                  school->ActionSpeed, school->ActionUnite, u16{}, u16{});
        } else {
            Write(false, group.FrontPosition, static_cast<u16>(group.PathList.size()), group.PathList,
                  static_cast<u16>(group.GroupDataArray.size()), group.GroupDataArray);
        }
    }

    ByteWriter m_Out;
};

}  // namespace

Bytes WritePathFile(const PathFile& file) {
    Writer out;
    out.Write(u32{});  // Room for the checksum.
    for (const size_t count : {file.m_PathInterpList.size(), file.m_PathGroupList.size(), file.m_FishGroupList.size(),
                               file.m_FishList.size()})
        out.Write(static_cast<u16>(count));
    // An inverse list that is too short makes at() throw, so no path is written without its
    // partner.
    for (size_t i = 0; i < file.m_PathInterpList.size(); ++i)
        out.Write(file.m_PathInterpList[i], file.m_PathInterpListInv.at(i));
    // The reader uses this one count for both forms, so the inverse group must have as many paths.
    for (size_t i = 0; i < file.m_PathGroupList.size(); ++i)
        out.Write(static_cast<i16>(file.m_PathGroupList[i].size()), file.m_PathGroupList[i],
                  file.m_PathGroupListInv.at(i));
    out.Write(file.m_FishList, file.m_FishGroupList, file.m_BoLang, file.m_DouDongPath,
              static_cast<i16>(file.m_LongJuanFeng.size()), file.m_LongJuanFeng, PathFileTrailer);

    Bytes bytes = out.Written();
    // The checksum covers everything after its own word, the trailer included, so it is worked out
    // once all is written.
    const u32 checksum = Crc::Crc32(ByteView(bytes).subspan(sizeof(u32)));
    std::memcpy(bytes.data(), &checksum, sizeof(checksum));
    return bytes;
}
