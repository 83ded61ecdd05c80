// Charm gifts between the seats of a table: the gift spins from one cannon to the other, and bursts there.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "scene/cannon/c_line_move.h"
#include "sea/seats.h"

class Prefab;

class CFlyGift {
public:
    // From and to places of the UI's world. A bomb shakes the table when it goes off.
    CFlyGift(Vec3 vStart, Vec3 vEnd, const Prefab& icon, const Prefab& effect, std::string_view szspr,
             ClientSeatId byDest, bool bBomb);

    // True once it is over.
    bool Update(f32 fTime);
    void Destroy();

private:
    Ref<Node> m_goeff;
    Ref<Node> m_goFly;
    CLineMove m_path;
    f32 m_fBombDelay;  // 0 when no shake is to come.
    f32 m_fEffTime = 3.5f;
};

class SendGiftEff {
public:
    void Init();
    // Nothing for an empty seat, or a gift that has no effect.
    void ShowGiftEff(ClientSeatId bySource, ClientSeatId byDest, u8 byGiftIndex);
    void Update(f32 fTime);
    void ShutDown();

private:
    struct GiftLook {
        std::string Sprite;
        std::shared_ptr<Prefab> Effect;
    };

    std::vector<CFlyGift> m_ListGift;
    std::shared_ptr<Prefab> m_objFlyGift;
    std::vector<GiftLook> m_objGiftEff;  // By the gift's index.
};
