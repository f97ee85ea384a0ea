/*
 * The constructor reads a material from JSON: plain values become parameters, while the shader and
 * pictures are first noted as paths. LoadNamed turns noted paths into assets, and each access to
 * the shader or the parameters goes through it.
 */
#include "engine/paint/material.h"

#include <utility>

#include "engine/base/json.h"

namespace starpath {

Material::Material(const AssetFile& file) {
  const Json json = Json::parse(file.Read());
  shaderPath_ = json.at("shader").get<std::string>();
  const std::string blending = json.value("blend", "replace");
  if (blending == "over") {
    blend = Blend::Over;
  } else if (blending == "erase") {
    blend = Blend::Erase;
  } else if (blending != "replace") {
    throw std::runtime_error("there is no blend '" + blending + "'");
  }
  const Json parameters = json.value("parameters", Json::object());
  for (const auto& [name, value] : parameters.items()) {
    if (value.is_number()) {
      SetFloat(name, value.get<float>());
    } else if (value.is_string()) {
      picturePaths_[name] = value.get<std::string>();
    } else if (value.is_array() && value.size() <= 4) {
      // Missing numbers stay 0, so [0.5, 1] becomes (0.5, 1, 0, 0). A list of five or more falls
      // through to the throw below.
      Vec4 vector(0);
      for (size_t i = 0; i < value.size(); ++i) vector[static_cast<int>(i)] = value[i].get<float>();
      SetVector(name, vector);
    } else {
      throw std::runtime_error("the parameter '" + name + "' is no number, vector or picture");
    }
  }
}

// Const, since reading may trigger it; hence the mutable members. It empties the paths as it takes
// them, so later calls find nothing to do.
void Material::LoadNamed() const {
  if (!shaderPath_.empty()) shader_ = Assets::Load<Shader>(std::exchange(shaderPath_, {}));
  for (const auto& [name, path] : std::exchange(picturePaths_, {})) {
    parameters_.emplace(name, Assets::Load<Picture>(path));
  }
}

const ShaderPtr& Material::GetShader() const {
  LoadNamed();
  return shader_;
}

const std::map<std::string, Material::Parameter>& Material::Parameters() const {
  LoadNamed();
  return parameters_;
}

}  // namespace starpath
