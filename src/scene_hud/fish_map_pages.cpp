// The how-to-play tab of the illustrated guide: four pictures, paged through with two buttons.
#include "scene_hud/fish_map.h"
#include "ui/widgets/sprite.h"

namespace {

// A layout may leave out one of the two page buttons; the other still pages.
void Show(const Ref<Node>& button, bool shown) {
    if (button)
        button->SetActive(shown);
}

}  // namespace

void FishMap::ShowNextPage() {
    TurnPage(1);
}

void FishMap::ShowPreviousPage() {
    TurnPage(-1);
}

void FishMap::TurnPage(i32 step) {
    methodIndex += step;
    if (step > 0) {
        Show(PreBtn, true);
        if (methodIndex > Pages - 2) {
            methodIndex = Pages - 1;
            Show(NextBtn, false);
        }
    } else {
        Show(NextBtn, true);
        if (methodIndex < 1) {
            methodIndex = 0;
            Show(PreBtn, false);
        }
    }
    if (texture && m_BackgroundTextures[methodIndex])
        texture->SetPicture(m_BackgroundTextures[methodIndex]);
}
