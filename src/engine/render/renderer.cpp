/*
 * Turns the scene into OpenGL calls, one frame at a time. PaintScene sorts the scene into batches
 * and calls back for each render target, which is drawn on the spot; the screen's batches follow
 * once it returns. One vertex buffer serves them in turn, so vertices must be loaded just before
 * the batches that index them. Textures are kept in a map from picture to texture, stamped with
 * the frame of their last use. After drawing, that map is filled ahead for pictures nearby and
 * then trimmed.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "engine/paint/render_texture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

using Purpose = Painter::Batch::Purpose;

// Pictures that have not been drawn or been near the screen for half a second give way, oldest first, once
// the graphics card holds more than this: some five screens full. A long map keeps only what is around it,
// and what comes back into view is decoded again on a worker, ahead of being seen.
constexpr size_t kKeptBytes = size_t{24} << 20;
// Counted in calls of Renderer::Draw. A picture last used in frame 100 can first give way in frame
// 131, as 100 < 131 - 30.
constexpr int kFramesBeforeLettingGo = 30;

// Positions come in pixels of the target from its lower left corner and leave in clip space, from
// -1 to 1: on a target 800 wide, x = 200 becomes -0.5. The fixed locations match the
// DescribeAttribute calls in Renderer's constructor, so every Program can share one vertex layout.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 tint;  // Blended across a triangle, as a band's colours are.
void main() {
  at = uv;
  tint = color;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kPaintShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, at) * tint; })";

// A discarded fragment never reaches the stencil operation, so a mask takes the shape of the
// texels with at least half alpha. The others write zero, which under the blend function leaves
// the colour beneath unchanged; blending must therefore be on for masks.
constexpr const char* kMaskShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
out vec4 result;
void main() {
  if (texture(picture, at).a < 0.5) discard;
  result = vec4(0.0);
})";

class Program {
 public:
  // Compile errors need no check of their own: a shader that did not compile cannot be linked, so
  // the link status covers both. The sampler is left at its initial value, texture unit 0.
  explicit Program(const char* fragmentShader) {
    Attach(GL_VERTEX_SHADER, kVertexShader);
    Attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver rejects a shader");
    screen_ = glGetUniformLocation(id_, "screen");
  }
  // A copy would delete the same OpenGL program twice.
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  // glUniform2f writes to the program in use, so glUseProgram must come first. The size is set on
  // each use, as targets differ in size and the screen's can change.
  void Use(Vec2 target = Screen::Size()) const {
    glUseProgram(id_);
    glUniform2f(screen_, target.x, target.y);
  }

 private:
  void Attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    // Only marks the shader; OpenGL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
  }

  // Needs a current OpenGL context as soon as a Program is made, and so also when a Device is.
  GLuint id_ = glCreateProgram();
  GLint screen_ = 0;
};

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0. The
  // last argument is an offset into the bound buffer, not an address.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Painter::Vertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

struct Renderer::Device {
  Painter painter;
  Program paint{kPaintShader};
  std::optional<Program> mask;  // Most scenes never need it.
  GLuint vertices = 0;
  // Weak keys let pictures die while their textures are here. Ordering by owner keeps an expired
  // key in its place in the map, which comparing the pointers themselves could not.
  std::map<std::weak_ptr<Picture>, GpuTexture, std::owner_less<>> textures;
  int frame = 0;
  // Draw adds to it, and GetReady takes it off its allowance and sets it back to zero.
  float uploaded = 0;  // Texels, in this frame.
  std::chrono::steady_clock::duration painting{};

  void Confine(const Painter::Batch& batch, Vec2 target) {
    const glm::ivec2 low = glm::round(batch.clip.min);
    // The edges are rounded, not the size, so clips that share an edge neither overlap nor leave a
    // gap: 10.4 to 20.6 becomes 10 to 21, and a neighbour from 20.6 starts at 21.
    const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.max)) - low;
    Switch(GL_SCISSOR_TEST, batch.clip != Rect{{}, target});
    glScissor(low.x, low.y, size.x, size.y);

    const bool paints = batch.purpose == Purpose::Paint;
    Switch(GL_STENCIL_TEST, !paints || batch.maskLevel > 0);
    // The stencil holds the depth of masks at each pixel, and a batch passes only where that
    // equals its own level. Raising a mask at level 0 turns 0 into 1 inside its shape, so batches
    // at level 1 then show there alone.
    glStencilFunc(GL_EQUAL, batch.maskLevel, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.purpose == Purpose::RaiseMask ? GL_INCR : GL_DECR);
  }

  // Expects the paint program in use and the vertices of this batch's painter in the buffer. It
  // leaves the paint program in use again, so batches can follow each other in any order.
  void Draw(const Painter::Batch& batch, Vec2 target = Screen::Size()) {
    Confine(batch, target);
    if (const unsigned own = batch.picture->GraphicsCardTexture()) return DrawOwn(batch, own);
    GpuTexture& texture = textures[batch.picture];
    uploaded += texture.TexelsToSend(*batch.picture);
    texture.Bind(*batch.picture);
    texture.lastUsed = frame;
    const bool paints = batch.purpose == Purpose::Paint;
    // Without a graphics card, blending a full-screen background costs milliseconds.
    Switch(GL_BLEND, !paints || batch.translucent || !texture.IsOpaque());
    // The mask program is compiled at the first mask. Both Use calls set the screen's size, which
    // holds because Renderer::Draw passes on no masks when it draws a render target.
    if (!paints) (mask ? *mask : mask.emplace(kMaskShader)).Use();
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    if (!paints) paint.Use();
  }

  // A picture that is only on the graphics card, such as a render texture's, may be translucent anywhere.
  void DrawOwn(const Painter::Batch& batch, unsigned texture) {
    // Such a picture gets no entry in the map, so it counts neither towards kKeptBytes nor as
    // something to let go.
    glBindTexture(GL_TEXTURE_2D, texture);
    Switch(GL_BLEND, true);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }

  // Decoding is started on a worker for what is about to be seen, and what is decoded goes up.
  void GetReady(std::span<const PicturePtr> pictures) {
    // What goes up in one frame, with what is seen, is at most a screen full, so that it costs no frame much.
    float texels = Screen::Size().x * Screen::Size().y - std::exchange(uploaded, 0.0f);
    // The allowance is checked before a picture goes up, so the last one may overrun it: with
    // 50000 texels left, one of 200000 is still sent, and the others wait for a later frame.
    // Starting to decode costs none of it.
    for (const PicturePtr& picture : pictures) {
      if (picture->Empty() || picture->GraphicsCardTexture()) continue;
      GpuTexture& texture = textures[picture];
      // Stamped even when nothing is sent, so that LetGo does not drop what is about to be seen.
      texture.lastUsed = frame;
      if (texture.IsCurrent(*picture)) continue;
      if (!picture->IsReadyToUpload()) {
        picture->DecodeAhead();
      } else if (texels > 0) {
        texels -= texture.TexelsToSend(*picture);
        texture.Bind(*picture);
      }
    }
  }

  // Textures of dead pictures go at once, whatever the total. Of the rest, only those long unused
  // may go, so the total can stay above the limit. With 30 MiB held and two old textures of 4 MiB
  // each, both go: 26 is still over 24, and 22 is not.
  void LetGo() {
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    size_t bytes = 0;
    std::vector<decltype(textures)::iterator> unused;
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
      bytes += entry->second.Bytes();
      if (entry->second.lastUsed < frame - kFramesBeforeLettingGo) unused.push_back(entry);
    }
    if (bytes <= kKeptBytes) return;
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastUsed; });
    for (const auto& entry : unused) {
      if (bytes <= kKeptBytes) break;
      bytes -= entry->second.Bytes();
      // Erasing from a std::map leaves the other iterators valid, which the rest of `unused`
      // relies on.
      textures.erase(entry);
    }
  }
};

namespace {

Renderer* current = nullptr;

}  // namespace

Renderer::Renderer() : device_(std::make_unique<Device>()) {
  current = this;
  BeginGraphicsCard();
  glGenBuffers(1, &device_->vertices);
  // Stays bound from here on: the attributes below refer to it, and each glBufferData in Draw
  // fills it.
  glBindBuffer(GL_ARRAY_BUFFER, device_->vertices);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Painter::Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Painter::Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, color));
  // Expects colours with alpha multiplied in: half-transparent red, (0.5, 0, 0, 0.5), over white
  // gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
  // A renderer made later has taken this place, and must keep it.
  if (current == this) current = nullptr;
  EndGraphicsCard();
  glDeleteBuffers(1, &device_->vertices);
}

void Renderer::Draw() {
  using Clock = std::chrono::steady_clock;
  Painter& painter = device_->painter;
  const Clock::time_point start = Clock::now();
  Clock::duration drawingTargets{};
  const Color background = PaintScene(painter, [&](const PaintTarget& target, Painter& seen) {
    const Clock::time_point from = Clock::now();
    const RenderTexture& texture = target.texture;
    const Vec2 size(texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer());
    glViewport(0, 0, texture.Width(), texture.Height());
    // The scissor also limits glClear, and the last batch drawn may have left it on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    if (const std::optional<Color> clear = target.clear) {
      // Alpha is multiplied in, to match the blend function. Without a clear colour, the texture
      // keeps what was drawn on it before.
      glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBufferData(GL_ARRAY_BUFFER, seen.Vertices().size_bytes(), seen.Vertices().data(), GL_STREAM_DRAW);
    device_->paint.Use(size);
    for (const Painter::Batch& batch : seen.Batches()) {
      if (batch.purpose == Purpose::Paint) device_->Draw(batch, size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawingTargets += Clock::now() - from;
  });
  // If PaintScene took 9 ms, of which 3 went into render targets, this is 6 ms.
  device_->painting = Clock::now() - start - drawingTargets;
  ++device_->frame;

  const bool masks = std::ranges::count(painter.Batches(), Purpose::RaiseMask, &Painter::Batch::purpose) > 0;
  glViewport(0, 0, Screen::Size().x, Screen::Size().y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, 1);
  // The stencil is only tested against masks, so a frame that raises none can leave it uncleared.
  glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));

  glBufferData(GL_ARRAY_BUFFER, painter.Vertices().size_bytes(), painter.Vertices().data(), GL_STREAM_DRAW);
  device_->paint.Use();
  for (const Painter::Batch& batch : painter.Batches()) device_->Draw(batch);
  // Comes after the batches, whose uploads reduce its allowance, and before LetGo, which goes by
  // the stamps of both. The painter's list of pictures must be used before Begin empties it.
  device_->GetReady(painter.PicturesNearby());
  device_->LetGo();
  painter.Begin(Screen::Size());  // Lets go of the pictures.
}

double Renderer::LastPaintingMilliseconds() const {
  return std::chrono::duration<double, std::milli>(device_->painting).count();
}

void Renderer::WaitUntilDrawn() const {
  glFinish();
}

Bitmap Renderer::ReadScreen() const {
  Bitmap screen(Screen::Size().x, Screen::Size().y);
  // Rows of four-byte texels fit OpenGL's default row alignment of four, so no padding is written
  // at any width.
  glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.texels.data());
  for (Texel& texel : screen.texels) texel.a = 255;
  return screen;
}

Renderer* Renderer::Current() {
  // Must come first, as it may open the window and so make the renderer that `current` then points
  // to.
  NeedGraphicsCard();
  return current;
}

Bitmap Renderer::ReadFrame(Rect area) {
  Draw();
  // Rounds outwards, so that pixels partly covered are read too: on a larger screen, (-5, 10.2) to
  // (20.5, 30) reads from (0, 10) to (21, 30), 21 by 20 pixels. An area wholly off the screen
  // gives an empty bitmap.
  const glm::ivec2 low = glm::floor(glm::max(area.min, Vec2(0)));
  const glm::ivec2 high = glm::ceil(glm::min(area.max, Screen::Size()));
  Bitmap read(std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
  if (read.width > 0 && read.height > 0)
    glReadPixels(low.x, low.y, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.texels.data());
  for (Texel& texel : read.texels) texel.a = 255;
  return read;
}

int Renderer::TextureCount() const {
  return static_cast<int>(device_->textures.size());
}

}  // namespace starpath
