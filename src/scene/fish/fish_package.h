// The prize that a fish carries: a box on its back, or the card of an item floating above it. Both are kept, hidden,
// for the fish's next life.
#pragma once

#include "config/tables/items.h"
#include "engine/scene/node.h"

class FishBody;

class FishPackage {
public:
    // Takes the place of whatever was shown. A type or a reward that is not configured changes nothing.
    void Show(u8 packageType, const FishBody& body, f32 fishHeight, f32 fishScaling);
    void Update(f32 delta, const Vec3& fishPosition);
    // Flies it to the local player, who has caught the fish.
    void Deliver(bool fromRandomBoss) const;
    void Hide();
    void Destroy();

    bool HasBox() const { return m_BoxModel && m_BoxModel->IsActive(); }
    bool HasCard() const { return m_FishCard && m_FishCard->IsActive(); }

private:
    void ShowBox(const FishBody& body, f32 fishHeight);
    void ShowCard(const tagItemOnce& item, f32 height);

    Ref<Node> m_BoxModel;
    Ref<Node> m_FishCard;
    f32 m_CardHeight = 0;  // Above the middle of the fish.
    tagItemOnce once;      // What the card stands for.
};
