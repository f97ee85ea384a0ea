#pragma once

// Shaders for the tests that paint into render textures.
namespace starpath::TestShaders {

// Paints `_Color` where a dab of `_Size` around `_UV` falls, and keeps the rest of the source.
inline constexpr auto kDab = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _UV;
uniform float _Size;
in vec2 uv;
in vec2 pixel;
out vec4 color;
void main() {
  vec4 under = texture(_MainTex, uv);
  color = distance(pixel, _UV.xy) < _Size ? vec4(_Color.rgb * _Color.a, _Color.a) : under;
})";

// A round dab of `_Color`, to lie over the target.
inline constexpr auto kSpot = R"(#version 300 es
precision highp float;
uniform vec4 _Color;
uniform vec4 _UV;
uniform float _Size;
in vec2 pixel;
out vec4 color;
void main() { color = distance(pixel, _UV.xy) < _Size ? vec4(_Color.rgb * _Color.a, _Color.a) : vec4(0.0); })";

// How much a round dab takes away: all of what lies under it.
inline constexpr auto kRub = R"(#version 300 es
precision highp float;
uniform vec4 _UV;
uniform float _Size;
in vec2 pixel;
out vec4 color;
void main() { color = distance(pixel, _UV.xy) < _Size ? vec4(1.0) : vec4(0.0); })";

}  // namespace starpath::TestShaders
