// The prefab elements of cameras, pictures, groups and hit boxes. docs/rendering.md lists their attributes.

#include "engine/render/hit_box.h"
#include "engine/render/picture_markup.h"
#include "engine/render/picture_mesh.h"
#include "engine/resources/prefab_builder.h"
#include "engine/resources/resources.h"

namespace {

// Without a readable `layers` attribute the list keeps what it held before.
void ReadLayers(Markup& element, std::vector<Layer>& layers) {
    const auto names = element.TryGet<std::vector<std::string>>("layers");
    if (!names)
        return;
    constexpr std::pair<std::string_view, Layer> known[] = {{"world", Layer::World},
                                                            {"ui", Layer::Ui},
                                                            {"fish", Layer::Fish},
                                                            {"background", Layer::Background},
                                                            {"preview", Layer::Preview}};
    // The attribute replaces the camera's own layers and does not add to them. Unknown names are
    // reported and skipped, so a list of nothing but unknown names leaves the camera with no
    // layers.
    layers.clear();
    for (const std::string& name : *names) {
        const auto found = std::ranges::find(known, name, [](const auto& entry) { return entry.first; });
        if (found == std::end(known))
            element.Report("there is no layer named " + name);
        else
            layers.push_back(found->second);
    }
}

void BuildCamera(Node& node, Markup& element, PrefabBuilder&) {
    Camera& camera = node.Add<Camera>();
    // A well-formed `halfHeight` is what makes a camera orthographic. If it is absent or
    // malformed, Read answers false and the camera keeps its perspective.
    camera.Orthographic = element.Read("halfHeight", camera.HalfHeight);
    if (camera.Orthographic) {
        // Set before `near` and `far` are read below, so that those attributes still override this
        // range.
        camera.Near = -10;
        camera.Far = 10;
    }
    element.Read("main", camera.IsMain);
    element.Read("order", camera.Order);
    element.Read("fieldOfView", camera.FieldOfView);
    element.Read("near", camera.Near);
    element.Read("far", camera.Far);
    element.Read("aspect", camera.FixedAspect);
    element.Read("background", camera.Background);
    ReadLayers(element, camera.Layers);
}

void BuildGroup(Node& node, Markup& element, PrefabBuilder&) {
    DrawGroup& group = node.Add<DrawGroup>();
    element.Read("depth", group.Depth);
    element.Read("color", group.Tint);
    // Read after `color`, so `alpha` replaces the alpha that the colour brought along.
    element.Read("alpha", group.Tint.a);
    // The fallback is an empty optional, which keeps a group that names no queue distinct from one
    // that asks for "normal".
    group.Queue = element.Choice<std::optional<int>>(
        "queue", {},
        {{"background", DrawQueue::Background}, {"normal", DrawQueue::Normal}, {"aboveUi", DrawQueue::AboveUi}});
}

// The kind stands in `bend` on a Picture itself and in `kind` on a Bend child. A missing or
// unknown word gives Swim, and the unknown one is also reported.
Bend ReadBend(Markup& element, std::string_view kindAttribute) {
    using enum BendKind;
    Bend bend;
    bend.kind = element.Choice(kindAttribute, Swim,
                               {{"swim", Swim},
                                {"writhe", Writhe},
                                {"flap", Flap},
                                {"pulse", Pulse},
                                {"sway", Sway},
                                {"dangle", Dangle},
                                {"puff", Puff}});
    element.Read("amount", bend.amount);
    element.Read("waves", bend.waves);
    element.Read("beats", bend.beats);
    return bend;
}

// Given only a width or a height, the picture keeps its proportions.
Vec2 ReadSize(Markup& element, Vec2 natural) {
    // A natural size of 200 by 100 with a width of 50 gives 50 by 25. The width wins over `height`
    // and `size`, which then stay unread, so ReportUnread would name them.
    if (const auto width = element.TryGet<f32>("width"))
        return natural * Fraction(*width, natural.x);
    if (const auto height = element.TryGet<f32>("height"))
        return natural * Fraction(*height, natural.y);
    return element.Get("size", natural);
}

void BuildPicture(Node& node, Markup& element, PrefabBuilder&) {
    PictureMesh& mesh = node.Add<PictureMesh>();
    if (const auto path = element.TryGet<std::string>("material")) {
        // The material is copied into the mesh, so the attributes read next change this picture's
        // paint and not the loaded material.
        if (const auto material = Resources::Load<Material>(*path))
            mesh.Paint = *material;
    }
    mesh.Paint.Read(element);
    mesh.Frames = ReadPictures(element, "picture");
    // The first frame has to become the main picture before the size is read, because that
    // picture's size is the natural one.
    mesh.ShowFrame(0);
    mesh.Size = ReadSize(element, mesh.Paint.MainTex ? mesh.Paint.MainTex.size : mesh.Size);
    element.Read("depth", mesh.Depth);
    element.Read("pivot", mesh.Pivot);
    element.Read("upright", mesh.Upright);
    element.Read("fps", mesh.FrameRate);
    element.Read("scroll", mesh.Scroll);
    element.Read("phase", mesh.Phase);
    element.Read("rate", mesh.PhaseRate);
    // Has guards the call because ReadBend falls back to Swim, which would bend every plain
    // picture. Bend children add to this bend, after it.
    if (element.Has("bend"))
        mesh.Bends.push_back(ReadBend(element, "bend"));
    for (Markup* bend : element.TakeChildren("Bend"))
        mesh.Bends.push_back(ReadBend(*bend, "kind"));
}

void BuildHitBox(Node& node, Markup& element, PrefabBuilder&) {
    HitBox& box = node.Add<HitBox>();
    // A missing size is reported, yet the box stays on the node.
    box.Size = element.Require<Vec3>("size");
    element.Read("center", box.Center);
}

// A builder receives a node that already exists, adds its component and fills it from the element.
const PrefabWord Words[] = {
    {PrefabWord::NodeTag, "Camera", BuildCamera},
    {PrefabWord::NodeTag, "Group", BuildGroup},
    {PrefabWord::NodeTag, "Picture", BuildPicture},
    {PrefabWord::ComponentTag, "HitBox", BuildHitBox},
};

}  // namespace
