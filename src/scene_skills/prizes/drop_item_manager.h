// The small item cards that jump out somewhere, hover, and then fly to a seat. Cards that have arrived are reused.
#pragma once

#include <vector>

#include "core/windows/widget_table.h"
#include "engine/scene/node.h"
#include "scene/cannon/c_line_move.h"

class Animator;
class Sprite;

class DropItemManager {
public:
    // From and to places of the UI's world. `bigrandom` scatters the cards more widely.
    void MoveDropCard(Vec3 start, Vec3 end, u32 itemId, bool bigrandom);
    void Update(f32 delta);
    // Puts the cards that are flying back, hidden.
    void Clear();
    void ShutDown();

    // One card on its way, bound to its node when it sets out.
    struct DropCardItem {
        static std::span<const WidgetField<DropCardItem>> DeclaredWidgets();
        // True once it has arrived.
        bool Update(f32 delta);

        Ref<Node> m_gocard;
        Ref<Sprite> m_Picture;
        Ref<Animator> m_Animator;
        CLineMove m_path;
        f32 m_fShowDelay = 0;
    };

private:
    Ref<Node> TakeCard();

    std::vector<DropCardItem> m_fishcards;
    std::vector<Ref<Node>> m_cachcards;
};
