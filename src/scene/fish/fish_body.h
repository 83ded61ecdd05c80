// What is seen of a fish: a copy of its type's prefab, with the means to animate and tint it, and to put it back as it
// was for the next life.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "sea/fish_groups.h"

class Animator;
class ParticleEmitter;
class PictureMesh;
class Prefab;

// A colour, the added light of a texture, a blend towards a texture, and burning away.
enum class BlendType : u8 { BLEND_COLOR, BLEND_ADD_TEX, BLEND_LERP_TEX, BLEND_DISSOLVE_TEX };

// A tint that rises to `Factor`, is held and falls again, over the three durations.
struct BlendData {
    f32 Factor{};
    f32 Duration1{}, Duration2{}, Duration3{};
    BlendType Blend_Type = BlendType::BLEND_COLOR;
    Color BlendColor;
    Picture EffectTex;
    Picture BaseTex;  // Stands in for a missing EffectTex. The fish keeps its own picture, which is its outline too.
};

class FishBody {
public:
    // Where a model waits while it is not on a path.
    static inline const Vec3 FishInitPos{-3000, 0, 0};

    void Create(const Prefab& prefab, u8 fishType);
    // Shows it, parked, under the fish's id, which is how a touch finds the fish.
    void Enter(u16 fishId, const FishAppearance& look);
    // Hides it and undoes all that this life has done to it.
    void Leave(u8 fishType);
    void Destroy();

    Ref<Node> Model() const { return m_Model; }
    // Of its hit box, if it has one.
    std::optional<f32> Height() const;

    // Holds or releases a clip. Swimming needs neither.
    void SetClip(FishClipType clip, bool playing);
    f32 ActionSpeed() const;
    void SetActionSpeed(f32 speed);

    void BeginTint(const BlendData& blend);
    void SetTintLevel(f32 factor);
    void EndTint();
    void SetOpacity(f32 opacity);

    // A child that may be missing, such as "Effects/Laugh". Showing one restarts it.
    void ShowEffect(std::string_view path);
    void HideEffect(std::string_view path);

private:
    struct Skin {
        Ref<PictureMesh> Mesh;
        Material Start;
    };
    struct Emitter {
        Ref<ParticleEmitter> Particles;
        f32 StartSize;
    };

    void SetScaling(const FishAppearance& look);

    Ref<Node> m_Model;
    Ref<Animator> m_Anim;
    std::vector<Skin> m_Renderer;
    std::vector<Emitter> m_ModelSlefEf;
    Quat m_ModelStartRoation{1, 0, 0, 0};
    Vec3 m_ModelStartScale{1};
};
