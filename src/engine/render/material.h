// How a picture in the world is painted. A material is a plain value: every mesh has its own, and changing one never
// touches another or splits a batch.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/draw_list.h"

class Markup;
struct ResourceFile;

// What `BlendFactor` does.
enum class Shader : u8 {
    Simple,      // Nothing.
    BlendColor,  // Tints towards `BlendColor`; above 1 it glows.
    AddTex,      // Adds the light of `EffectTex`.
    BlendTex,    // Blends towards `EffectTex`.
    Dissolve,    // Burns away, where `EffectTex` is darkest first.
};

// By a name such as "FishShader/Dissolve"; the folder is optional.
std::optional<Shader> FindShader(std::string_view name);
bool ParseValue(std::string_view text, Shader& value);

struct Material {
    // A resource of its own is a file with one <Material> element.
    static constexpr std::array Extensions{".xml"};
    static std::shared_ptr<Material> Load(const ResourceFile& file);
    // Reads all but the main picture, which a mesh may have several of.
    void Read(Markup& element);

    // By the names "_TransVal" and "_BlendFactor"; "_Color" and "_BlendColor"; "_MainTex", "_RefracTex" and
    // "_EffectTex". Any other is a content error.
    void SetFloat(std::string_view name, f32 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, const Picture& value);
    Picture GetTexture(std::string_view name) const;

    // The brush points into this material.
    Brush MakeBrush() const;
    Color VertexColor() const;
    Rect Uv() const;

    Shader Shading = Shader::Simple;
    Picture MainTex;
    Picture RefracTex;  // A faint play of light, shown while there is no effect.
    Picture EffectTex;
    Color Tint;
    Color BlendColor;
    f32 BlendFactor = 0;
    f32 TransVal = 1;  // Opacity.
    f32 Additive = 0;
    // In sizes of the picture. A stand-alone texture wraps round; a sprite cannot.
    Vec2 Offset{0};
    Vec2 Tiling{1};
};
