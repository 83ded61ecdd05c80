/*
 * Wraps the model of a fish and remembers how the prefab looked, so that one model can serve many
 * lives. Create records the starting rotation, scale, paints and particle sizes once; Enter, the
 * tint and the opacity work from those records, and Leave goes back to them. A model may lack an
 * animator, a hit box or effects, and the methods then do nothing or give a default.
 */
#include "scene/fish/fish_body.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "base/utility.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/hit_box.h"
#include "engine/render/picture_mesh.h"
#include "engine/resources/prefab.h"
#include "scene/fish/dead.h"

namespace {

constexpr std::string_view SwimState = "Base Layer.Swim";
// The animator's bools, by FishClipType.
constexpr std::array<std::string_view, 4> ActionHashList{"", "Dead", "Laugh", "Attack"};
// By BlendType.
constexpr std::array BlendShaders{Shader::BlendColor, Shader::AddTex, Shader::BlendTex, Shader::Dissolve};

// The one type whose particles are sized with it.
constexpr u8 GlowingMinnow = 0;

}  // namespace

// Appends to the lists, so it must run once per model. Destroy empties them before another Create.
void FishBody::Create(const Prefab& prefab, u8 fishType) {
    m_Model = prefab.Instantiate();
    m_ModelStartRoation = m_Model->Rotation();
    m_ModelStartScale = m_Model->Scale();
    for (const Ref<PictureMesh>& mesh : m_Model->GetAllInChildren<PictureMesh>())
        m_Renderer.push_back({mesh, mesh->Paint});
    for (const Ref<ParticleEmitter>& emitter : m_Model->GetAllInChildren<ParticleEmitter>())
        m_ModelSlefEf.push_back({emitter, emitter->SizeMultiplier});
    m_Anim = m_Model->GetInChildren<Animator>();
    if (m_Anim)
        m_Anim->GetNode().Add<Dead>(fishType);
}

void FishBody::Enter(u16 fishId, const FishAppearance& look) {
    m_Model->SetName(std::to_string(fishId));
    m_Model->SetPosition(FishInitPos);
    m_Model->SetActive(true);
    SetScaling(look);
    SetActionSpeed(look.ActionSpeed);
    // A random point in the swim clip keeps a shoal from moving in step, unless the look asks for
    // unison.
    if (m_Anim && !look.ActionUnite)
        m_Anim->Play(SwimState, Utility::RandPosFloat());
}

void FishBody::SetScaling(const FishAppearance& look) {
    // Scaled from the recorded start, so lives do not compound: a start of 2 and a scaling of 1.5
    // give 3 each time.
    m_Model->SetScale(m_ModelStartScale * look.FishScaling);
    if (look.FishIndex != GlowingMinnow)
        return;
    for (const Emitter& emitter : m_ModelSlefEf) {
        emitter.Particles->SizeMultiplier = emitter.StartSize * look.FishScaling;
        // Drops the particles already emitted at the former size.
        emitter.Particles->Clear();
    }
}

void FishBody::Leave(u8 fishType) {
    if (!m_Model)
        return;
    m_Model->SetActive(false);
    // The type replaces the fish's id, so a touch no longer finds the pooled model by it. Scale
    // and animation speed are left alone, because Enter sets both.
    m_Model->SetName(std::to_string(fishType));
    m_Model->SetPosition(FishInitPos);
    m_Model->SetRotation(m_ModelStartRoation);
    for (const Skin& skin : m_Renderer)
        skin.Mesh->Paint = skin.Start;
    if (const Ref<Node> effects = m_Model->TryFind("Effects")) {
        for (const std::string_view name : {"Dead", "Destroy", "Laugh", "Attack"})
            if (const Ref<Node> effect = effects->TryFind(name))
                effect->SetActive(false);
        // The parent stays active, since a child shown under an inactive parent would remain
        // unseen.
        effects->SetActive(true);
    }
}

void FishBody::Destroy() {
    if (m_Model)
        m_Model->Destroy();
    *this = {};
}

std::optional<f32> FishBody::Height() const {
    const Ref<HitBox> box = m_Model->Get<HitBox>();
    return box ? std::optional(box->Size.y) : std::nullopt;
}

void FishBody::SetClip(FishClipType clip, bool playing) {
    // The first clip has an empty name, meaning that there is no bool to set.
    if (const std::string_view name = AtOr(ActionHashList, ToUnderlying(clip)); m_Anim && !name.empty())
        m_Anim->SetBool(name, playing);
}

f32 FishBody::ActionSpeed() const {
    return m_Anim ? m_Anim->Speed : 1;
}

void FishBody::SetActionSpeed(f32 speed) {
    if (m_Anim)
        m_Anim->Speed = speed;
}

void FishBody::BeginTint(const BlendData& blend) {
    for (const Skin& skin : m_Renderer) {
        Material& paint = skin.Mesh->Paint;
        paint.Shading = AtOr(BlendShaders, ToUnderlying(blend.Blend_Type));
        paint.BlendColor = blend.BlendColor;
        // With neither texture given, the paint keeps the EffectTex it had.
        if (const Picture& texture = blend.EffectTex ? blend.EffectTex : blend.BaseTex)
            paint.EffectTex = texture;
    }
}

void FishBody::SetTintLevel(f32 factor) {
    for (const Skin& skin : m_Renderer)
        skin.Mesh->Paint.BlendFactor = factor;
}

void FishBody::EndTint() {
    for (const Skin& skin : m_Renderer) {
        // Opacity is carried over, so the end of a tint does not undo a fade in progress.
        const f32 opacity = skin.Mesh->Paint.TransVal;
        skin.Mesh->Paint = skin.Start;
        skin.Mesh->Paint.TransVal = opacity;
    }
}

void FishBody::SetOpacity(f32 opacity) {
    // Relative to the start, not to the present value: 0.8 at 0.5 gives 0.4, however often it is
    // called.
    for (const Skin& skin : m_Renderer)
        skin.Mesh->Paint.TransVal = skin.Start.TransVal * opacity;
}

void FishBody::ShowEffect(std::string_view path) {
    if (const Ref<Node> effect = m_Model->TryFind(path)) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void FishBody::HideEffect(std::string_view path) {
    if (const Ref<Node> effect = m_Model->TryFind(path))
        effect->SetActive(false);
}
