/*
 * Turns a material's fields into what drawing needs: a brush, a vertex colour and texture
 * coordinates. The fields are filled from markup by `Load` and `Read`, or set one at a time by
 * property name through small tables of member pointers. The blend-colour shading is split in two:
 * `VertexColor` filters the picture while `MakeBrush` adds the glow, so the full effect needs
 * both.
 */
#include "engine/render/material.h"

#include "base/log.h"
#include "engine/render/picture_markup.h"
#include "engine/resources/resources.h"

namespace {

template <class T>
using Property = std::pair<std::string_view, T Material::*>;

constexpr Property<f32> Floats[] = {{"_TransVal", &Material::TransVal}, {"_BlendFactor", &Material::BlendFactor}};
constexpr Property<Color> Colors[] = {{"_Color", &Material::Tint}, {"_BlendColor", &Material::BlendColor}};
constexpr Property<Picture> Textures[] = {
    {"_MainTex", &Material::MainTex}, {"_RefracTex", &Material::RefracTex}, {"_EffectTex", &Material::EffectTex}};

// Reports an unknown name and returns null, which the setters take as nothing to do and
// `GetTexture` as an empty picture.
template <class T, size_t Count>
T Material::*FindProperty(const Property<T> (&properties)[Count], std::string_view name) {
    for (const auto& [known, member] : properties) {
        if (known == name)
            return member;
    }
    ContentError("materials have no such property: {}", name);
    return nullptr;
}

constexpr f32 RefractionStrength = 0.25f;
// At a blend factor of 1 the picture is filtered through the blend colour and lit by it, both only in part, so that it
// takes the colour whatever its own and stays recognisable.
constexpr f32 TintFilter = 0.7f;
constexpr f32 TintLight = 0.45f;

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    constexpr std::string_view names[] = {"Simple", "BlendColor", "AddTex", "BlendTex", "Dissolve"};
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole name is compared.
    // The position found becomes the enum value, so the list above must keep the order of
    // `Shader`.
    const auto found = std::ranges::find(names, name.substr(name.rfind('/') + 1));
    return found == std::end(names) ? std::nullopt : std::optional(Shader(found - names));
}

bool ParseValue(std::string_view text, Shader& value) {
    const auto shader = FindShader(text);
    // An unknown name leaves the old value in place.
    value = shader.value_or(value);
    return shader.has_value();
}

std::shared_ptr<Material> Material::Load(const ResourceFile& file) {
    auto element = Markup::Parse(file);
    if (!element)
        return nullptr;
    auto material = std::make_shared<Material>();
    material->MainTex = ReadPicture(*element, "picture");
    material->Read(*element);
    element->ReportUnread();
    return material;
}

void Material::Read(Markup& element) {
    if (element.Has("refraction"))
        RefracTex = ReadPicture(element, "refraction");
    if (element.Has("effect"))
        EffectTex = ReadPicture(element, "effect");
    element.Read("shader", Shading);
    element.Read("color", Tint);
    element.Read("blendColor", BlendColor);
    element.Read("blend", BlendFactor);
    // Read after "color", so that an alpha given by itself overrides the one in the colour.
    element.Read("alpha", Tint.a);
    element.Read("additive", Additive);
    element.Read("offset", Offset);
    element.Read("tiling", Tiling);
}

void Material::SetFloat(std::string_view name, f32 value) {
    if (const auto member = FindProperty(Floats, name))
        this->*member = value;
}

void Material::SetColor(std::string_view name, Color value) {
    if (const auto member = FindProperty(Colors, name))
        this->*member = value;
}

void Material::SetTexture(std::string_view name, const Picture& value) {
    if (const auto member = FindProperty(Textures, name))
        this->*member = value;
}

Picture Material::GetTexture(std::string_view name) const {
    const auto member = FindProperty(Textures, name);
    return member ? this->*member : Picture();
}

Brush Material::MakeBrush() const {
    Brush brush{.texture = MainTex.texture.get(), .additive = Additive};
    const f32 amount = Clamp01(BlendFactor);
    // A factor of 1 gives 0.45; beyond that the rise is slower, so 2 gives 0.45 + 0.15 = 0.6.
    if (Shading == Shader::BlendColor)
        brush.glow = BlendColor.WithAlpha(Clamp01(amount * TintLight + std::max(BlendFactor - 1, 0.0f) * 0.15f));

    const bool usesEffect = Shading != Shader::Simple && Shading != Shader::BlendColor;
    // At amount 0 the effect is not drawn at all, and the refraction takes its place if there is
    // one.
    if (usesEffect && EffectTex && amount > 0) {
        // Gives the amount to the weight of the current shader and 0 to the other two.
        const auto under = [&](Shader shader) { return Shading == shader ? amount : 0; };
        brush.overlay = {&EffectTex, Uv(), under(Shader::AddTex), under(Shader::BlendTex), under(Shader::Dissolve)};
    } else if (RefracTex) {
        brush.overlay = {&RefracTex, Uv(), RefractionStrength};
    }
    return brush;
}

Color Material::VertexColor() const {
    // A factor of 0.5 moves the filter 0.35 of the way from white to the blend colour. `WithAlpha`
    // replaces the mixed alpha, so opacity is that of `Tint` times `TransVal`.
    const f32 filtered = Shading == Shader::BlendColor ? Clamp01(BlendFactor) * TintFilter : 0;
    return Tint * Mix(Color::White, BlendColor, filtered).WithAlpha(TransVal);
}

// Only the fraction of the offset matters, and leaving out the rest keeps a long scroll precise.
Rect Material::Uv() const {
    const Vec2 start = glm::fract(Offset);
    return MainTex.uv.Part(Rect::FromCorners(start, start + Tiling));
}
