/*
 * Blit draws two triangles over an area of a render texture with the shader of a material. Its
 * programs and uploaded pictures are cached in one Bank, made at the first blit and dropped when
 * the graphics card closes. Entries are found by shader or picture without keeping either alive.
 * KeptState notes the GL bindings before Blit changes them and puts them back as it returns.
 */
#include "engine/paint/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/log/log.h"
#include "engine/render/gpu_texture.h"

namespace starpath::Graphics {
namespace {

// Corners come in texels of the target. With a target 200 wide, x = 50 gives uv 0.25 and clip
// position -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 _TargetSize;
layout(location = 0) in vec2 corner;
out vec2 uv;
out vec2 pixel;
void main() {
  pixel = corner;
  uv = corner / _TargetSize;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kMainTexture = "_MainTex";

// Returns the shader even when it fails to compile; `failure` then holds the reason, and the link
// that follows fails too.
GLuint Compile(GLenum kind, const std::string& source, std::string& failure) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    failure = log;
  }
  return shader;
}

// A shader of the content, linked behind the vertex shader of blits; 0 when it does not compile.
GLuint Link(const Shader& shader, std::string& failure) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, failure);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, shader.source, failure);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Only marks them: GL keeps an attached shader until its program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  // A compile error is the better reason, so the link log is read only when both shaders compiled.
  if (failure.empty()) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    failure = log;
  }
  glDeleteProgram(program);
  return 0;
}

struct Program {
  GLuint id = 0;
  std::map<std::string, GLint> places;  // Of the uniforms, by name.

  // Asks GL once for each name. A uniform that the shader lacks is kept as -1, which glUniform
  // calls ignore.
  GLint Place(const std::string& name) {
    const auto found = places.find(name);
    return found != places.end() ? found->second : places[name] = glGetUniformLocation(id, name.c_str());
  }
};

// What blits keep on the graphics card: the programs of the shaders, and the pictures that they read.
struct Bank {
  // Ordered by owner rather than address, so a new shader at the address of a dead one never finds
  // the old program.
  std::map<std::weak_ptr<Shader>, Program, std::owner_less<>> programs;
  std::map<std::weak_ptr<Picture>, GpuTexture, std::owner_less<>> textures;
  GLuint vertexArray = 0;
  GLuint corners = 0;

  Bank() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &corners);
  }
  Bank(const Bank&) = delete;
  ~Bank() {
    for (const auto& [shader, program] : programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &corners);
    glDeleteVertexArrays(1, &vertexArray);
  }

  Program& ProgramOf(const ShaderPtr& shader) {
    std::erase_if(programs, [](const auto& entry) { return entry.first.expired(); });
    const auto found = programs.find(shader);
    if (found != programs.end()) return found->second;
    std::string failure;
    // The entry is made before linking and stays when that fails, with id 0. Later blits find it
    // and return early, so the error is logged once.
    Program& program = programs[shader];
    program.id = Link(*shader, failure);
    const std::string name = shader->Path().empty() ? "made in code" : shader->Path();
    if (!program.id) Log::Error("The shader {} does not compile: {}", name, failure);
    return program;
  }

  void Bind(const PicturePtr& picture) {
    if (!picture || picture->Empty()) return glBindTexture(GL_TEXTURE_2D, 0);
    // What already lives on the card, such as the picture of a RenderTexture, is bound directly
    // and needs no entry here.
    if (const unsigned own = picture->GraphicsCardTexture()) return glBindTexture(GL_TEXTURE_2D, own);
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    textures[picture].Bind(*picture);
  }
};

Bank& TheBank() {
  static std::unique_ptr<Bank> bank;
  if (!bank) {
    bank = std::make_unique<Bank>();
    // The reset leaves the pointer null, so a later blit would make a fresh bank and register
    // again.
    AtGraphicsCardEnd([] { bank.reset(); });
  }
  return *bank;
}

// Puts back what the frame's drawing relies on.
class KeptState {
 public:
  KeptState() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  }
  KeptState(const KeptState&) = delete;
  ~KeptState() {
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
  }

 private:
  GLint framebuffer_ = 0, buffer_ = 0, program_ = 0;
  GLint viewport_[4] = {};
};

}  // namespace

void Blit(const PicturePtr& source, RenderTexture& target, const Material& material,
          std::optional<TexelArea> area) {
  // Without an area the whole target counts. A place that is empty after the cut returns before
  // any GL state is touched.
  const TexelArea place = area.value_or(target.Whole()).Within(target.Width(), target.Height());
  if (material.Empty() || place.width == 0 || place.height == 0) return;
  Bank& bank = TheBank();
  Program& program = bank.ProgramOf(material.GetShader());
  if (!program.id) return;

  // Has to come before the first bind below, or it would note the blit's own state.
  const KeptState kept;
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  // The viewport spans the whole target even for a small area, because the vertex shader divides
  // by the whole size. The scissor and the corners do the limiting.
  glViewport(0, 0, target.Width(), target.Height());
  glEnable(GL_SCISSOR_TEST);
  glScissor(place.x, place.y, place.width, place.height);
  glDisable(GL_STENCIL_TEST);
  using enum Material::Blend;
  const Material::Blend blend = material.blend;
  if (blend == Replace) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // Texels are premultiplied, so Over adds the result to what is left of the target, and Erase
    // adds nothing. With a result of alpha 0.25, both keep 0.75 of all four channels of the
    // target.
    glBlendFunc(blend == Over ? GL_ONE : GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  }
  // glUniform calls act on the program in use, so this comes before all of them.
  glUseProgram(program.id);
  glUniform2f(program.Place("_TargetSize"), target.Width(), target.Height());

  // Reading what is being drawn is undefined, so what the area holds is copied aside first.
  const bool readsItself = source == target.Picture() && blend == Replace;
  int unit = 0;
  // Makes the next unit active and points the sampler at it, so it must run just before the bind
  // meant for that unit. The source gets unit 0, further pictures 1, 2 and so on.
  const auto nextUnit = [&](const std::string& name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glUniform1i(program.Place(name), unit);
    ++unit;
  };
  nextUnit(kMainTexture);
  if (readsItself) {
    glBindTexture(GL_TEXTURE_2D, target.Scratch());
    // Copies from the framebuffer bound above, which is the target. The area lands at the same
    // place in the scratch, so the same uv finds it; around it the scratch holds no current
    // texels.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.x, place.y, place.width, place.height);
  } else {
    // A target that is also the source is left unbound here, so that the draw never samples the
    // texture it writes.
    bank.Bind(source == target.Picture() ? nullptr : source);
  }
  for (const auto& [name, value] : material.Parameters()) {
    // The source has taken this sampler already and wins over a parameter of that name.
    if (name == kMainTexture) continue;
    if (const float* number = std::get_if<float>(&value)) {
      glUniform1f(program.Place(name), *number);
    } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
      glUniform4f(program.Place(name), vector->x, vector->y, vector->z, vector->w);
    } else if (const PicturePtr* picture = std::get_if<PicturePtr>(&value)) {
      nextUnit(name);
      bank.Bind(*picture == target.Picture() ? nullptr : *picture);
    }
  }

  // An area at 10, 20 of 30 by 40 texels spans 10 to 40 and 20 to 60.
  const float left = place.x, bottom = place.y, right = place.x + place.width, top = place.y + place.height;
  const float corners[] = {left, bottom, right, bottom, right, top, left, bottom, right, top, left, top};
  glBindVertexArray(bank.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, bank.corners);
  // Gives the buffer new storage each time, so a blit need not wait for an earlier draw that still
  // reads the old corners.
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  // KeptState does not note the scissor test or the blend function, so both are set to fixed
  // values here.
  glDisable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace starpath::Graphics
