-- Tibo, the star-child, cut into parts for puppet animation. Returns the parts from back to front:
--   name, parent   "body" has no parent: its joint is measured from the ground between the feet
--   at             the joint's place from the parent's joint, in design pixels, y up
--   picture        or `pictures`, a list of { name, path } whose first is the default
-- Left and right are the viewer's. At rest no part is turned.
local figure = require "lib.figure"
local palette = require "lib.palette"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local DENSITY = 2 -- Some scenes show Tibo larger than life.
local EYE = palette.mix(palette.ink, dark.night, 0.35)

-- Everything is drawn in place on the standing figure, with (0, 0) on the ground.

local function mirrored(shapes) return svg.group { scale = { -1, 1 }, shapes } end
local function both(shapes) return { shapes, mirrored(shapes) } end

local function head()
  local outline = svg.path("M0 -318 C22 -318 36 -292 48 -274 Q54 -265 65 -263 C92 -258 122 -253 128 -235 "
    .. "C134 -216 112 -198 95 -184 Q87 -177 91 -166 C100 -142 106 -120 90 -108 C70 -94 40 -108 0 -114 "
    .. "C-40 -108 -70 -94 -90 -108 C-106 -120 -100 -142 -91 -166 Q-87 -177 -95 -184 C-112 -198 -134 -216 -128 -235 "
    .. "C-122 -253 -92 -258 -65 -263 Q-54 -265 -48 -274 C-36 -292 -22 -318 0 -318 Z")
  local skin = svg.radial { { 0.2, light.yellow }, { 1, palette.yellow }, centre = { 0.48, 0.56 }, radius = 0.46 }
  return {
    svg.shaded(outline, skin, dark.yellow, { 5, 7 }),
    svg.group { opacity = 0.8, svg.line("M-26 -280 Q-17 -297 -6 -303", 9, white), svg.circle(-35, -265, 4.5, white) },
    both {
      svg.glow(62, -167, 27, palette.blush, 0.55),
      svg.ellipse(62, -167, 16, 10.5, { fill = palette.blush, opacity = 0.7 }),
    },
  }
end

local function shinyEye(x, size, glint)
  local ball = svg.ellipse(0, 0, 18.5, 22.5)
  return svg.group {
    at = { x, -197 },
    scale = size,
    svg.group { fill = EYE, ball },
    svg.group { clip = ball, svg.glow(0, 20, 22, palette.purple), svg.ellipse(0, -2, 12, 14, EYE) },
    glint,
    svg.circle(7.5, 9, 3.4, white),
  }
end

local function eyes(size, glint) return { shinyEye(-39, size, glint), shinyEye(39, size, glint) } end
local function brows(lift) return svg.group { at = { 0, -lift }, both(svg.line("M33 -233 Q42 -238 51 -232", 4.5, dark.orange)) } end

local function openMouth(outline, tongueY)
  return svg.group { clip = outline, svg.circle(0, -165, 40, "#8f2f45"), svg.ellipse(0, tongueY, 13, 10, palette.blush) }
end

local function body()
  local romper = svg.path("M-34 -124 H34 C50 -104 60 -78 57 -56 C54 -32 30 -25 0 -25 C-30 -25 -54 -32 -57 -56 "
    .. "C-60 -78 -50 -104 -34 -124 Z")
  return svg.shaded(romper, palette.blue, dark.blue, { 8, 6 }, {
    svg.ellipse(-1, -60, 30, 25, light.sky),
    svg.star(-1, -58, 21, dark.yellow),
  })
end

local function arm()
  local mitten = { svg.ellipse(0, 0, 18, 15.5, { at = { 88, -57 }, rotate = 42 }), svg.circle(96, -71, 7.5) }
  local sleeve = svg.path("M34 -83 A13 13 0 0 1 49 -104 Q70 -93 86 -76 L68 -55 Q48 -68 34 -83 Z")
  return {
    svg.shaded(mitten, light.cream, palette.peach, { 1.5, 3 }),
    svg.shaded(sleeve, palette.blue, dark.blue, { -2, 3 }),
    svg.line("M84 -75 Q79 -64 69 -57", 8, light.blue),
  }
end

local function leg()
  local boot = svg.path("M8 -12 C8 -30 24 -30 34 -28 C48 -26 56 -18 55 -9 Q54 0 44 0 H18 Q8 0 8 -12 Z")
  return {
    svg.line("M25 -44 V-22", 28, dark.blue),
    svg.shaded(boot, palette.red, dark.red, { 0, 5 }, svg.ellipse(0, 0, 7, 3.5, { fill = light.red, at = { 41, -19 }, rotate = 25 })),
  }
end

local function scarf()
  local band = svg.path("M-47 -124 Q0 -116 47 -124 C58 -122 58 -106 50 -101 Q0 -78 -50 -101 C-58 -106 -58 -122 -47 -124 Z")
  return svg.shaded(band, palette.red, dark.red, { 2, 6 }, svg.line("M-42 -115 Q-28 -109 -12 -108", 4, light.red))
end

local function scarfTail()
  local cloth = svg.path("M22 -106 H40 Q50 -84 51 -62 Q40 -53 25 -55 Q26 -82 22 -106 Z")
  return {
    svg.shaded(cloth, palette.red, dark.red, { 4, 2 }, svg.line("M20 -63 L54 -69 M20 -74 L54 -80", 4.5, palette.cream)),
    svg.shaded(svg.ellipse(31, -101, 13, 12), palette.red, dark.red, { 2, 4 }),
  }
end

local joints = { body = { 0, -44 }, head = { 0, -116 }, scarf = { 0, -108 } } -- Of the parts that carry others.
-- `box` is { left, top, right, bottom }. The part's look is its `shapes`, or one of its named `looks`.
local rig, part = figure.drawnParts("tibo", joints, DENSITY)

local dot, twinkle = svg.circle(-5.5, -9, 7.5, white), svg.star(-3, -6, 15, white, { points = 4, inner = 0.4, round = 0.15 })

part { name = "legLeft", parent = "body", joint = { -25, -44 }, box = { -58, -60, -4, 2 }, shapes = mirrored(leg()) }
part { name = "legRight", parent = "body", joint = { 25, -44 }, box = { 4, -60, 58, 2 }, shapes = leg() }
part { name = "body", joint = joints.body, box = { -60, -126, 60, -22 }, shapes = body() }
part { name = "head", parent = "body", joint = joints.head, box = { -132, -320, 132, -98 }, shapes = head() }
part {
  name = "eyes", parent = "head", joint = { 0, -197 }, box = { -66, -248, 66, -168 },
  looks = {
    { "open", { eyes(1, dot), brows(0) } },
    { "closed", { both(svg.line("M23 -194 Q39 -179 55 -194", 6.5, EYE)), brows(-4) } },
    { "happy", { both(svg.line("M23 -189 C27 -211 51 -211 55 -189", 7, EYE)), brows(0) } },
    { "wow", { eyes(1.15, twinkle), brows(7) } },
  },
}
part {
  name = "mouth", parent = "head", joint = { 0, -166 }, box = { -28, -180, 28, -134 },
  looks = {
    { "smile", svg.line("M-14 -168 Q0 -152 14 -168", 5.5, EYE) },
    { "open", openMouth(svg.path("M-12 -171 Q0 -168 12 -171 Q17 -171 16 -165 C14 -143 -14 -143 -16 -165 Q-17 -171 -12 -171 Z"), -149) },
    { "wide", openMouth(svg.path("M-18 -172 Q0 -168 18 -172 Q24 -172 23 -165 C20 -133 -20 -133 -23 -165 Q-24 -172 -18 -172 Z"), -144) },
    { "round", openMouth(svg.ellipse(0, -159, 10, 12), -146) },
  },
}
part { name = "armLeft", parent = "body", joint = { -42, -93 }, box = { -110, -110, -26, -38 }, shapes = mirrored(arm()) }
part { name = "armRight", parent = "body", joint = { 42, -93 }, box = { 26, -110, 110, -38 }, shapes = arm() }
part { name = "scarf", parent = "body", joint = joints.scarf, box = { -58, -128, 58, -86 }, shapes = scarf() }
part { name = "scarfTail", parent = "scarf", joint = { 31, -101 }, box = { 16, -116, 54, -52 }, shapes = scarfTail() }

return rig
