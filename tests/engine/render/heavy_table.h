// The busiest picture that a table can show, put together from the engine's own parts.
#pragma once

#include "base/random.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/render/font.h"
#include "engine/resources/prefab.h"

// One line of text from its node rightwards, as a label would draw it.
class TextLine : public Drawable {
public:
    // Each glyph starts where the advances of those before it end: advances of 10 and 12 put three
    // glyphs at 0, 10 and 22. Kerning is not applied. The text is read only here, so a temporary
    // string may be passed.
    TextLine(std::string_view text, const TextLook& look, Color top = {}, Color bottom = {}) : m_Look(look) {
        f32 x = 0;
        for (const char32_t code : ToCodePoints(text)) {
            m_Glyphs.push_back({code, {x, 0}, top, bottom});
            x += look.font->Advance(code, look.size);
        }
    }
    void Draw(DrawList& list) override { list.AddText(m_Look, m_Glyphs); }

private:
    // The look is copied, but it holds a pointer to its font, which has to outlive the line.
    TextLook m_Look;
    std::vector<PlacedGlyph> m_Glyphs;
};

inline void BuildHeavyTable() {
    // A fixed seed gives the same table on each run, so that counts of items and draw calls can be
    // compared with fixed limits.
    Random random(7);
    // Returns the node so that calls can be chained. The braces fix the order of the draws, x
    // before y, which the repeatable layout relies on.
    const auto scatter = [&](Ref<Node> node, Vec2 half, f32 z) {
        node->SetPosition({random.Range(-half.x, half.x), random.Range(-half.y, half.y), z});
        return node;
    };
    Prefab::Parse(R"(<Camera main="true" background="#0f6cb0"/>)")->Instantiate();
    for (int i = 0; i < 300; ++i) {
        const auto fish = scatter(Instantiate("Examples/Fish"), {290, 160}, random.Range(750.0f, 1300.0f));
        fish->SetEuler({0, i % 2 * 180, random.Range(-30, 30)});
        // A random start keeps the fish out of step with one another.
        fish->Get<Animator>()->Play("Swim", random.Value());
        Material& paint = fish->Find<PictureMesh>("Body")->Paint;
        // The fish take the first five shaders in turn, 60 fish to each.
        paint.Shading = Shader(i % 5);
        paint.BlendFactor = 0.6f;
        paint.BlendColor = Color::FromRgb(0xff3020);
        paint.EffectTex = *Pictures::Find(paint.Shading == Shader::AddTex ? "fx_caustics" : "fx_noise");
    }
    const auto bullet = Prefab::Parse(R"(<Picture picture="fx_spark" width="3" additive="1"/>)");
    // The default camera's near plane lies at 100, where the view reaches about 31.3 by 17.6 from
    // its middle. At 100.1 the sparks are just beyond it, and these bounds spread them over nearly
    // the whole screen.
    for (int i = 0; i < 100; ++i)
        scatter(bullet->Instantiate(), {31, 17}, 100.1f)->SetAngle(random.Range(0.0f, 360.0f));

    // A half height of 360 makes one unit one pixel on a screen 720 high, so coins within 620 by
    // 340 stay in view.
    const auto ui =
        Prefab::Parse(R"(<Node layer="ui"><Camera halfHeight="360" layers="ui" order="1"/></Node>)")->Instantiate();
    const auto coin = Prefab::Parse(R"(<Picture picture="coin" width="32"/>)");
    const TextLook look{&Font::Get(FontWeight::Black), 30, 3, Color::FromRgb(0x7a3c00)};
    // Each round adds five coins and one text, from "+0" to "+11700", or 546 nodes in all.
    for (int kill = 0; kill < 91; ++kill) {
        for (int i = 0; i < 5; ++i)
            scatter(coin->Instantiate(ui), {620, 340}, 0);
        scatter(Node::Create("Gain", ui), {580, 340}, 0)
            ->Add<TextLine>("+" + std::to_string(kill * 130), look, Color::FromRgb(0xfff3b0), Color::FromRgb(0xffa800));
    }
}
