// Everything on the screen is filled by this shader, in premultiplied colours. A software driver pays for every line
// on every pixel, branch or not, so the extras are compiled in only for the batches that use them.
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
#ifdef SHADED
flat in vec4 v_glowAndGrey;
#endif
#ifdef OVERLAY
uniform sampler2D u_overlay;
in vec2 v_overlayUv;
flat in vec3 v_overlayAmounts;  // Add, blend, dissolve.
#endif

out vec4 o_color;

// One mipmap level is read, not two. The bias picks the larger until it would be shrunk by more than half.
const float MipBias = -0.6;

void main() {
    vec4 texel = texture(u_texture, v_uv, MipBias);
#ifdef OVERLAY
    vec4 overlay = texture(u_overlay, v_overlayUv, MipBias);
    vec3 inside = overlay.rgb * texel.a;
    texel.rgb += inside * v_overlayAmounts.x + (inside - texel.rgb * overlay.a) * v_overlayAmounts.y;
    // The darkest parts of the overlay go first, behind a glowing rim.
    float left = overlay.r + 0.2 - v_overlayAmounts.z * 1.2;
    texel.rgb += vec3(1.0, 0.55, 0.1) * texel.a * clamp(1.0 - left * 5.0, 0.0, 1.0);
    texel *= clamp(left * 20.0, 0.0, 1.0);
#endif
    vec4 color = texel * v_color;
#ifdef SHADED
    color.rgb += v_glowAndGrey.rgb * texel.a;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_glowAndGrey.a);
#endif
    o_color = color;
}
