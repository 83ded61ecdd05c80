/*
 * Reads the XML description and accumulates a PathFile plus the logon document. Generate feeds
 * three files to one Generator, whose Add method hands each top-level element to the reader for
 * its kind. Named fish, curves and lanes are kept in maps, and later elements look them up, so a
 * name must be defined before it is used. In the path file, things refer to each other by their
 * index in its lists, so the order in which entries are appended matters.
 */
#include "tools/paths/generator.h"

#include <map>

#include <fmt/format.h>

#include "base/numbers.h"
#include "sea/fish_launch.h"
#include "sea/near_plane.h"
#include "tools/paths/effect_paths.h"
#include "tools/paths/formations.h"
#include "tools/paths/sampling.h"

namespace paths {
namespace {

void ReadEvent(const Element& element, PathPoint& point) {
    // An element with both attributes counts as a stay. StayTimes depends on the type: a stay of
    // 1.5 is stored as 1500, while a laugh stores its value unchanged.
    if (element.Has("stay")) {
        point.StayType = PathEventType::EVENT_STAY;
        point.StayTimes = Truncate<u16>(element.Positive("stay") * 1000);
    } else if (element.Has("laugh")) {
        point.StayType = PathEventType::EVENT_LAUGH;
        point.StayTimes = element.Whole("laugh", 1, 10);
    }
}

PathData ReadCurve(const Element& element) {
    PathData curve;
    // Points from the attribute come first and child elements are appended after them, so a curve
    // that uses both must continue to the right in its children.
    if (element.Has("through")) {
        for (const Vec2& point : element.Pairs("through"))
            curve.AddPoint(Vec3(point, 0), 1);
    }
    for (const Element& point : element.Children())
        ReadEvent(point, curve.AddPoint(Vec3(point.Pair("at"), 0), point.Positive("speed", 1)));

    // Equal x counts as turning back too. Tracing relies on this check, since it extends the curve
    // from its first two and last two points.
    const auto turnsBack = [](const PathPoint& a, const PathPoint& b) { return b.Position.x <= a.Position.x; };
    if (curve.m_Points.size() < 2 || std::ranges::adjacent_find(curve.m_Points, turnsBack) != curve.m_Points.end())
        element.Fail("a curve needs two points or more, each to the right of the one before");
    return curve;
}

// Holds the state shared by all files of one description. Finish moves the path file out, so it
// has to be the last call.
class Generator {
public:
    void Read(const std::filesystem::path& file) {
        // The elements point into this source, so they are used up within the loop and only values
        // derived from them are kept.
        const baker::XmlSource source(file);
        for (const Element& element : Element(source).Children())
            Add(element);
    }

    GeneratedSea Finish() {
        return {std::move(m_File), fmt::format("<OutFish {}>\n{}</OutFish>\n", m_LogonAttributes, m_LogonGroups)};
    }

private:
    // A second Wave or Shake replaces the first, while tornadoes add up.
    void Add(const Element& element) {
        const std::string kind = element.Name();
        if (kind == "Fish")
            AddFish(element);
        else if (kind == "Curve")
            element.Define(m_Curves, ReadCurve(element));
        else if (kind == "Lane")
            AddLane(element);
        else if (kind == "School")
            AddSchool(element);
        else if (kind == "Formation")
            AddFormation(element);
        else if (kind == "Logon")
            SetLogon(element);
        else if (kind == "Wave")
            m_File.m_BoLang = ReadWave(element);
        else if (kind == "Shake")
            m_File.m_DouDongPath = ReadShake(element);
        else if (kind == "Tornado")
            m_File.m_LongJuanFeng.push_back(ReadTornado(element));
        else
            element.Fail("<" + kind + "> is not part of the sea's description");
    }

    void AddFish(const Element& element) {
        constexpr f32 Thickness = 4;
        const auto type = static_cast<u8>(element.Whole("type", 0, 254));
        element.Define(m_FishTypes, type);
        // The list is indexed by type and never shrinks, so fish may be declared in any order:
        // type 7 in an empty list makes it 8 entries long, and the unused ones keep their
        // defaults.
        m_File.m_FishList.resize(std::max<size_t>(m_File.m_FishList.size(), type + 1));
        m_File.m_FishList[type] = {type,
                                   Vec3(element.Pair("size"), Thickness),
                                   {element.Positive("swim", 1), element.Positive("death", 1.2f),
                                    element.Number("laugh", 0), element.Number("attack", 0)}};
    }

    // Every curve of a lane is swum in both directions, and no two of its paths share a depth.
    void AddLane(const Element& element) {
        const std::vector<std::string> curves = baker::Words(element.Text("curves"));
        const Vec2 depths = element.Pair("depths");
        std::vector<u16> lane;
        for (const bool leftward : {false, true}) {
            for (const std::string& curve : curves) {
                // Multiples of 0.618, less their whole part, scatter the paths over the depth
                // range without repeating. For depths 1000 and 2000 the first three lie at 1000,
                // 1618 and 1236. The lane's size keeps counting through both directions, so the
                // leftward paths get new depths.
                const f32 depth = Lerp(depths.x, depths.y, glm::fract(0.618f * static_cast<f32>(lane.size())));
                // Taken before the push below, the size is the index that the new path will have.
                lane.push_back(static_cast<u16>(m_File.m_PathInterpList.size()));
                m_File.m_PathInterpList.push_back(
                    SamplePath(element.Resolve(m_Curves, curve),
                               {depth, element.Positive("margin"), leftward, element.Flag("upright")}));
                // Each mirrored path must sit at the same index as its original, so the two lists
                // always grow together.
                m_File.m_PathInterpListInv.push_back(Inverse(m_File.m_PathInterpList.back()));
            }
        }
        element.Define(m_Lanes, lane);
    }

    // For a school these attributes stand on the element itself, for a formation on each of its
    // shapes, which lets one formation mix several kinds of fish.
    FishAppearance ReadAppearance(const Element& element) const {
        return {element.Resolve(m_FishTypes, element.Text("fish")), element.Positive("scale", 1),
                element.Positive("beat", 1), element.Flag("inStep")};
    }

    void AddSchool(const Element& element) {
        const FishAppearance look = ReadAppearance(element);
        const Placement placement{.Depth = element.Positive("depth"),
                                  .Margin = m_File.m_FishList[look.FishIndex].Size.x * look.FishScaling,
                                  .Leftward = element.Flag("leftward")};
        const PathGroup fan{.m_PathCount = element.Whole("count", 1, 255),
                            .m_PathRadius = element.Positive("radius"),
                            .m_OffsetRadius = element.Number("stray", 3)};
        // The group finds its paths through this index, so it has to be read before the list
        // grows.
        const auto index = static_cast<u16>(m_File.m_PathGroupList.size());
        m_File.m_PathGroupList.push_back(FanOut(element.Resolve(m_Curves, element.Text("curve")), placement, fan));
        // The mirrored school is built in a new entry at the same index as the original.
        std::ranges::transform(m_File.m_PathGroupList.back(),
                               std::back_inserter(m_File.m_PathGroupListInv.emplace_back()), Inverse);
        m_File.m_FishGroupList.push_back({.PathGroupData = FishPathGroupData{look, index, element.Positive("speed")}});
    }

    void AddFormation(const Element& element) {
        // Schools and formations share one numbering, their position in the group list, and this
        // id is also what the logon document refers to.
        const auto id = static_cast<u16>(m_File.m_FishGroupList.size());
        GroupDataList& group = m_File.m_FishGroupList.emplace_back();
        group.PathList = element.Resolve(m_Lanes, element.Text("lane"));
        for (const Element& shape : element.Children()) {
            group.GroupDataArray.push_back({ReadAppearance(shape), ReadPlaces(shape), element.Positive("speed")});
            // The front of the formation is the largest x among the places of all its shapes.
            for (const Vec3& place : group.GroupDataArray.back().PosList)
                group.FrontPosition.x = std::max(group.FrontPosition.x, place.x);
        }
        // The launch is planned from m_File, so this has to wait until all shapes of the group
        // have been added.
        for (const u16 path : group.PathList)
            CheckEndsAreHidden(element, PlanLaunch(m_File, id, path, false));

        if (!element.Flag("logon"))
            return;
        if (group.GroupDataArray.size() != 1)
            element.Fail("the logon screen shows only formations of one shape");
        m_LogonGroups += fmt::format("  <Group ID=\"{}\"/>\n", id);
    }

    // Only a path that begins in view on purpose may have a fish appear or vanish before the players' eyes.
    void CheckEndsAreHidden(const Element& element, const std::vector<FishLaunch>& formation) const {
        for (const FishLaunch& fish : formation) {
            // Half the diagonal is the radius of a circle that holds the fish however it is
            // turned: a size of 30 by 40 at scale 2 gives 50.
            const f32 reach = glm::length(Vec2(m_File.m_FishList[fish.FishIndex].Size)) / 2 * fish.FishScaling;
            const auto showsAt = [&](f32 time) {
                // The offset is added in the path's own space, before the turn and shift into the
                // world, so it also holds for leftward paths.
                const Vec3 position = fish.Path->ToWorld(fish.Path->GetPos(time) + fish.Offset);
                return NearPlane::InView(NearPlane::Project(position), reach * NearPlane::ScaleAt(position.z));
            };
            // The end must be hidden for every path; the start is excused for one that begins in
            // view.
            if (showsAt(1) || (showsAt(0) && !BeginsInView(*fish.Path)))
                element.Fail("the lane's margin is too narrow to hide this formation");
        }
    }

    // The text is only stored here and reaches the document in Finish, so this element may come
    // before or after the groups.
    void SetLogon(const Element& element) {
        m_LogonAttributes =
            fmt::format(R"(WaveFishNum="{}" Interval="{}" SceneTotalNum="{}")", element.Positive("groups"),
                        element.Positive("every"), element.Whole("limit", 1, 255));
    }

    PathFile m_File;
    std::map<std::string, u8> m_FishTypes;
    // Curves stay in view-relative units, since each lane or school samples them at a depth of its
    // own.
    std::map<std::string, PathData> m_Curves;
    // The values are indices into m_PathInterpList, and equally into its mirrored twin.
    std::map<std::string, std::vector<u16>> m_Lanes;
    std::string m_LogonAttributes;
    std::string m_LogonGroups;
};

}  // namespace

GeneratedSea Generate(const std::filesystem::path& folder) {
    Generator generator;
    // The order matters: groups look up fish and lanes or curves, which must have been read by
    // then.
    for (const char* name : {"fish.xml", "paths.xml", "groups.xml"})
        generator.Read(folder / name);
    return generator.Finish();
}

}  // namespace paths
