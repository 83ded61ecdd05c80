#include "core/windows/click_handler.h"

#include "ui/pointer/hit_area.h"

Ref<Node> OnClick(Owner owner, Ref<Node> root, std::string_view path, ClickHandler handler) {
    const Ref<Node> button = root ? root->Find(path) : nullptr;
    if (button)
        button->GetOrAdd<HitArea>().Clicked = {owner, std::move(handler)};
    return button;
}
