#include "core/windows/dialog_frame.h"

#include "engine/scene/node.h"
#include "ui/widgets/widget.h"

namespace {

// How far the title ribbon's middle and the close button's middle lie below the frame's top edge, as the kit places
// them.
constexpr f32 TitleDrop = 2;
constexpr f32 CloseDrop = 10;
// The reefs stand this far above the bottom edge, and the light hangs this far below the top one.
constexpr f32 ReefRise = 10;
constexpr f32 LightDrop = 8;
constexpr f32 LightShare = 0.7f;

void PlaceY(Node& node, f32 y) {
    node.SetPosition({node.Position().x, y, node.Position().z});
}

}  // namespace

void SetDialogHeight(Node& dialog, f32 height, std::string_view closeButton) {
    const Ref<Widget> frame = dialog.TryFind<Widget>("Frame");
    if (!frame)
        return;
    const Vec2 size{frame->Size().x, height};
    frame->SetSize(size);
    const f32 half = height / 2;
    for (Node* part : frame->GetNode().ChildSpan()) {
        if (part->Name() == "Light") {
            PlaceY(*part, half - LightDrop);
            if (const Ref<Widget> light = part->Get<Widget>())
                light->SetSize({light->Size().x, height * LightShare});
        } else if (part->Name() == "Reef") {
            PlaceY(*part, ReefRise - half);
        }
    }
    const f32 top = frame->GetNode().Position().y + half;
    if (const Ref<Node> title = dialog.TryFind("Title"))
        PlaceY(*title, top - TitleDrop);
    if (!closeButton.empty()) {
        if (const Ref<Node> close = dialog.TryFind(closeButton))
            PlaceY(*close, top - CloseDrop);
    }
}

f32 DialogHeight(const Node& dialog) {
    const Ref<Widget> frame = dialog.TryFind<Widget>("Frame");
    return frame ? frame->Size().y : 0;
}
