/*
 * Draws each fish group into its own cell of a grid and joins the cells into one SVG. PlotGroup
 * lays down the view's rectangle, then the paths from PlotPath, then the fish from PlotFish,
 * because SVG paints later shapes over earlier ones. World positions are projected onto the near
 * plane first, so sizes and distances in a cell are as they appear on screen.
 */
#include "tools/paths/plot.h"

#include <fmt/format.h>

#include "sea/fish_launch.h"
#include "sea/near_plane.h"

namespace paths {
namespace {

constexpr size_t Columns = 7;
constexpr Vec2 Cell(80, 48);

std::string PlotPath(const PathLinearInterpolator& path) {
    std::string line;
    std::string events;
    for (const SplineSampleData& sample : path.m_SplineDataList) {
        const Vec2 point = NearPlane::Project(path.ToWorld(sample.pos));
        line += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
        // Node 0 stands for no event, so only samples with a real one get a red dot.
        if (sample.nodeIdx != 0)
            events += fmt::format(R"(<circle cx="{}" cy="{}" r="0.7" fill="#f44"/>)", point.x, point.y);
    }
    return fmt::format(R"(<polyline points="{}" fill="none" stroke="#6bd" stroke-width="0.12"/>{})", line, events);
}

std::string PlotFish(const PathFile& file, const FishLaunch& fish, f32 frontTime) {
    const SplineSampleData sample = fish.Path->GetPosRotTimeScaling(frontTime + fish.StartTime);
    const Vec3 position = fish.Path->ToWorld(sample.pos + fish.Offset);
    // Turning the +x axis by the sample's rotation and then the path's gives the direction the
    // fish faces, which also covers leftward paths.
    const Vec3 heading = fish.Path->ToWorld(sample.rot) * Vec3(1, 0, 0);
    const Vec2 centre = NearPlane::Project(position);
    const Vec3 radii = file.m_FishList[fish.FishIndex].Size * fish.FishScaling * NearPlane::ScaleAt(position.z) / 2.f;
    return fmt::format(R"svg(<ellipse rx="{}" ry="{}" fill="#fc4" transform="translate({} {}) rotate({})"/>)svg",
                       radii.x, radii.y, centre.x, centre.y, glm::degrees(std::atan2(heading.y, heading.x)));
}

std::string PlotGroup(const PathFile& file, u16 id) {
    const GroupDataList& group = file.m_FishGroupList[id];
    std::string view =
        fmt::format(R"(<rect x="-{0}" y="-{1}" width="{2}" height="{3}" fill="#14508a"/>)", NearPlane::HalfWidth,
                    NearPlane::HalfHeight, 2 * NearPlane::HalfWidth, 2 * NearPlane::HalfHeight);
    for (const u16 path : group.PathList)
        view += PlotPath(file.m_PathInterpList[path]);
    // A formation is shown on the first path of its lane; a school has no path list, so 0 is
    // passed.
    const std::vector<FishLaunch> fish = PlanLaunch(file, id, group.PathList.empty() ? 0 : group.PathList[0], false);
    f32 lastStart = 0;
    for (const FishLaunch& one : fish) {
        lastStart = std::min(lastStart, one.StartTime);
        // A school's paths belong to its single fish, so they are drawn from the launches.
        if (group.PathGroupData)
            view += PlotPath(*one.Path);
    }
    for (const FishLaunch& one : fish)
        view += PlotFish(file, one, 0.5f - lastStart / 2);

    // Id 9 falls in column 2 of row 1, so its centre is (200, 72).
    const Vec2 centre = Cell * (Vec2(id % Columns, id / Columns) + 0.5f);
    // The inner group flips y, because SVG's y axis points down; the label stays outside it so
    // that it is not mirrored.
    return fmt::format(R"svg(<g transform="translate({} {})"><g transform="scale(1 -1)">{}</g>)svg"
                       R"(<text x="-30" y="-13" font-size="4" fill="#fff">{}</text></g>)",
                       centre.x, centre.y, view, id);
}

}  // namespace

std::string Plot(const PathFile& file) {
    // The division rounds up, so 8 groups take two rows.
    const Vec2 size = Cell * Vec2(Columns, (file.m_FishGroupList.size() + Columns - 1) / Columns);
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" width="2000">)"
                                  R"(<rect width="100%" height="100%" fill="#081c33"/>)",
                                  size.x, size.y);
    for (const u16 id : GroupIds(file))
        svg += PlotGroup(file, id) + '\n';
    return svg + "</svg>\n";
}

}  // namespace paths
