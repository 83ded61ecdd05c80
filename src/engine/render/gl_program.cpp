/*
 * Turns a vertex and a fragment source into one linked program. Both are compiled and attached
 * before the link, which works on what is attached by then, and a refusal is thrown with the start
 * of the driver's log.
 */
#include "engine/render/gl_program.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace {

void Attach(GLuint program, GLenum kind, std::string_view fileName, std::string_view defines) {
    const auto file = Resources::FindFile(fmt::format("shaders/{}", fileName));
    if (!file)
        throw std::runtime_error(fmt::format("The shader {} is missing", fileName));
    // GLSL wants the version before anything else. The #line directive restarts the count after
    // the defines, so that errors in the log name lines of the file itself.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, file->ReadText());
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // While attached, the shader is only marked for deletion, so the link can still use it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("The shader {} does not compile: {}", fileName, log));
}

}  // namespace

u32 BuildGlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexFile, defines);
    Attach(program, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The shaders {} and {} do not link: {}", vertexFile, fragmentFile, log));
    }
    return program;
}
