#pragma once

#include <string>

#include "engine/assets/assets.h"

namespace starpath {

// A fragment shader in GLSL ES 3.00, from the content, that draws into render textures. The engine puts its
// own vertex shader in front of it, which gives the shader
//   in vec2 uv;      where this texel lies in a texture laid over the whole target, from its lower left
//   in vec2 pixel;   the texel's middle in target pixels, from the lower left
// and takes `out vec4 color`, with alpha multiplied in, as every texture holds it. Its uniforms are the
// parameters of a Material; "_MainTex" is the source of a blit.
class Shader : public Asset {
 public:
  static constexpr std::string_view kExtension = ".shader";

  Shader() = default;
  explicit Shader(const AssetFile& file) : source(file.Read()) {}
  explicit Shader(std::string text) : source(std::move(text)) {}

  bool Empty() const { return source.empty(); }

  std::string source;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace starpath
