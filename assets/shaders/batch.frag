// Everything on the screen is filled by this shader, in premultiplied colours. A software driver pays for every line
// on every pixel, branch or not, so the extras are compiled in only for the batches that use them.
// Mesa's software driver fills the rectangles of a shader that reads a texture and tints it by a faster path of its own,
// 8 bits to a channel, but only when every value in the shader is of full precision, as a sampler's is not by default.
// It takes the colour for the texture coordinates there unless the colour comes first (batch.vert).
uniform highp sampler2D u_texture;
in vec4 v_color;
in vec2 v_uv;
#ifdef LEVELS
in float v_level;
#endif
#ifdef SHADED
flat in vec4 v_glowAndGrey;
#endif
#ifdef OVERLAY
uniform sampler2D u_overlay;
in vec2 v_overlayUv;
flat in vec3 v_overlayAmounts;  // Add, blend, dissolve.
#endif

out vec4 o_color;

#ifdef OVERLAY
// The sampler chooses the mipmap levels. One level is read, not two. The bias picks the larger until it would be shrunk
// by more than half.
const float MipBias = -0.6;
#define SAMPLE(sampler, uv) texture(sampler, uv, MipBias)
#elif defined(LEVELS)
// The renderer has worked out the level of detail at the vertices, as the sampler would with that bias at each pixel.
#define SAMPLE(sampler, uv) textureLod(sampler, uv, v_level)
#else
// Nothing in the batch is shrunk by more than half, so the full size is read, as the sampler would with that bias.
#define SAMPLE(sampler, uv) texture(sampler, uv)
#endif

void main() {
    vec4 texel = SAMPLE(u_texture, v_uv);
#ifdef OVERLAY
    vec4 overlay = SAMPLE(u_overlay, v_overlayUv);
    vec3 inside = overlay.rgb * texel.a;
    texel.rgb += inside * v_overlayAmounts.x + (inside - texel.rgb * overlay.a) * v_overlayAmounts.y;
    // The darkest parts of the overlay go first. Ahead of the edge the body chars, and the edge itself glows: a thin rim
    // that runs from white-hot at the hole to a deep orange.
    float left = overlay.r + 0.2 - v_overlayAmounts.z * 1.2;
    float scorch = clamp(1.0 - (left - 0.06) * 4.0, 0.0, 1.0) * clamp(v_overlayAmounts.z * 4.0, 0.0, 1.0);
    texel.rgb *= 1.0 - 0.8 * scorch;
    float rim = clamp(1.0 - left * 14.0, 0.0, 1.0);
    texel.rgb += mix(vec3(0.9, 0.25, 0.02), vec3(1.0, 0.95, 0.6), rim * rim) * texel.a * rim * 1.4;
    texel *= clamp(left * 30.0, 0.0, 1.0);
#endif
#ifdef UNTINTED  // Pictures drawn as they are.
    vec4 color = texel;
#else
    vec4 color = texel * v_color;
#endif
#ifdef SHADED
    color.rgb += v_glowAndGrey.rgb * texel.a;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_glowAndGrey.a);
#endif
    o_color = color;
}
