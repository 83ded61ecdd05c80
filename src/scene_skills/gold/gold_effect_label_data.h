// A "+amount" that shows for a moment: it pops up at a fish, or rises beside a cannon. Gold for the player, silver
// for the others.
#pragma once

#include "engine/scene/node.h"

class GoldEffectLabelData {
public:
    explicit GoldEffectLabelData(Ref<Node> label) : GameObj(label) {}

    // A little above `place`, which is in the UI's world.
    void Show(i64 amount, Vec3 place, bool isMine);
    // Rises instead of popping, and stays longer.
    void SetTweenPos();
    // False once its life is over.
    bool Update(f32 dTime);
    void Reset();
    void DestorySelf();

private:
    static constexpr f32 PopSeconds = 1.01f;

    void TransFScale(f32 dTime);

    Ref<Node> GameObj;
    f32 m_LifeTime = PopSeconds;
    bool m_bScaleAnim = true;
};
