#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/paint/shader.h"
#include "engine/render/picture.h"

namespace starpath {

// A shader with values for its uniforms, by name, and how what it gives goes onto the target. A file of it
// is JSON:
//   {"shader": "Draw/Common/Shaders/Brush", "blend": "over", "parameters": {"_Size": 15, "_Color": [0, 1, 0,
//   1]}}
// where a number is a float, a list of up to four numbers a vector, and a text the path of a picture.
class Material : public Asset {
 public:
  static constexpr std::string_view kExtension = ".mat";
  using Parameter = std::variant<float, Vec4, PicturePtr>;

  // What the shader gives replaces the target's texels; or lies over them; or takes away as much of them as
  // it is opaque. Only "replace" may read the target through "_MainTex": the others cost no copy of it.
  enum class Blend { Replace, Over, Erase };
  Blend blend = Blend::Replace;

  Material() = default;
  explicit Material(ShaderPtr shader) : shader_(std::move(shader)) {}
  // Throws for a file that is no material.
  explicit Material(const AssetFile& file);

  // What a file names is loaded when it is first asked for, since an asset cannot load others as it loads.
  const ShaderPtr& GetShader() const;
  bool Empty() const { return !GetShader() || GetShader()->Empty(); }

  void SetFloat(const std::string& name, float value) { Set(name, value); }
  void SetVector(const std::string& name, Vec4 value) { Set(name, value); }
  void SetColor(const std::string& name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void SetTexture(const std::string& name, PicturePtr picture) { Set(name, std::move(picture)); }
  // Moves with every change of a parameter.
  int Version() const { return version_; }

  // Null when it has no such parameter, or one of another kind.
  const float* GetFloat(const std::string& name) const { return Get<float>(name); }

  const std::map<std::string, Parameter>& Parameters() const;

 private:
  void Set(const std::string& name, Parameter value) {
    LoadNamed();
    parameters_[name] = std::move(value);
    ++version_;
  }
  void LoadNamed() const;

  template <class T>
  const T* Get(const std::string& name) const {
    LoadNamed();
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : std::get_if<T>(&found->second);
  }

  mutable ShaderPtr shader_;
  mutable std::map<std::string, Parameter> parameters_;
  mutable std::string shaderPath_;
  mutable std::map<std::string, std::string> picturePaths_;
  int version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace starpath
