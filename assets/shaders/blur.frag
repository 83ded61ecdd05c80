// The passes of the Gaussian blur: with SHRINK an average of four samples, else seven weighted ones along `u_step`.
uniform sampler2D u_texture;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;

vec4 Pair(vec2 offset) {
    return texture(u_texture, v_uv + offset) + texture(u_texture, v_uv - offset);
}

void main() {
#ifdef SHRINK
    o_color = (Pair(u_step) + Pair(vec2(u_step.x, -u_step.y))) * 0.25;
#else
    o_color = texture(u_texture, v_uv) * 0.324 + Pair(u_step) * 0.232 + Pair(u_step * 2.0) * 0.0855 +
              Pair(u_step * 3.0) * 0.0205;
#endif
}
