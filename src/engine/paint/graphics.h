#pragma once

#include <optional>

#include "engine/paint/material.h"
#include "engine/paint/render_texture.h"

// Drawing into render textures, at once and outside the frame. Main thread only, while a Renderer exists.
namespace starpath::Graphics {

// Runs the material's shader over the area of the target (all of it without one), with "_MainTex" the
// source, which may be the target itself, and puts the result on as the material blends. Only the area is
// touched, and only it costs anything, so a dab of a brush costs its own size; one that blends costs no copy
// either. A shader that does not compile logs its error once and draws nothing.
void Blit(const PicturePtr& source, RenderTexture& target, const Material& material,
          std::optional<TexelArea> area = {});

}  // namespace starpath::Graphics
