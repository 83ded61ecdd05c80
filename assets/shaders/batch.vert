// Positions arrive in clip space already. SHADED, LEVELS, SHEET and OVERLAY are defined for the batches that need them.
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_overlayUv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_glowAndGrey;
layout(location = 5) in vec4 a_overlayAmounts;

// The colour comes before the texture coordinates: Mesa's software driver mixes the two up on its faster path for
// rectangles when they come the other way round.
out vec4 v_color;
out vec2 v_uv;
#ifdef LEVELS
out float v_level;
#endif
#ifdef SHADED
flat out vec4 v_glowAndGrey;
#endif
#ifdef OVERLAY
out vec2 v_overlayUv;
flat out vec3 v_overlayAmounts;
#endif
#ifdef SHEET
// The batch reads a sheet that holds the texture's smaller mipmap levels side by side, each vertex from the level of
// its detail, which is the same all over each of the batch's items: the size of each level on the sheet and its corner,
// as parts of the sheet's size.
uniform vec4 u_places[4];
uniform int u_lastLevel;
#endif

void main() {
    gl_Position = a_position;
#ifdef SHEET
    vec4 place = u_places[clamp(int(a_overlayAmounts.w * (255.0 / 16.0) + 0.5), 1, u_lastLevel)];
    v_uv = a_uv * place.xy + place.zw;
#else
    v_uv = a_uv;
#endif
    v_color = a_color;
#ifdef LEVELS
    v_level = a_overlayAmounts.w * (255.0 / 16.0);
#endif
#ifdef SHADED
    v_glowAndGrey = a_glowAndGrey;
#endif
#ifdef OVERLAY
    v_overlayUv = a_overlayUv;
    v_overlayAmounts = a_overlayAmounts.xyz;
#endif
}
