-- Suvi, the little lilac owl who hands out stars, drawn in Tibo's hand: flat colour, round forms, one soft
-- shade at the lower right and a gleam at the upper left. Her parts carry Tibo's names (body, head, eyes,
-- mouth, armLeft, armRight, legLeft, legRight), so that the shared motions move her too.
--
--   figure.skeleton("Animations/x_skeleton", suvi.rig(), { ["1"] = suvi.appear, ["2"] = { suvi.dance, times = 0 } })
local kit = require "art.kit"
local m = require "lib.motions"
local figure = require "lib.figure"
local palette = require "lib.palette"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local DENSITY = 2
local EYE = palette.mix(palette.ink, dark.night, 0.35)
local FEATHER, SHADE = palette.purple, dark.purple

local suvi = {}

local function mirrored(shapes) return svg.group { scale = { -1, 1 }, shapes } end
local function both(shapes) return { shapes, mirrored(shapes) } end

-- Everything is drawn in place on the standing figure, with (0, 0) on the ground and y down.

local function body()
  local form = svg.path("M0 -176 C70 -176 96 -120 94 -76 C92 -30 56 -14 0 -14 C-56 -14 -92 -30 -94 -76 C-96 -120 -70 -176 0 -176 Z")
  return svg.shaded(form, FEATHER, SHADE, { 7, 8 }, {
    svg.ellipse(0, -66, 56, 48, light.peach),
    svg.group { fill = palette.peach, both { svg.path("M-26 -78 q8 8 16 0"), svg.path("M-8 -58 q8 8 16 0") }, svg.path("M-16 -40 q8 8 16 0") },
  })
end

local function head()
  local outline = svg.path("M0 -300 C30 -300 52 -292 70 -282 L98 -318 Q108 -300 100 -262 C118 -236 120 -204 108 -182 "
    .. "C92 -150 48 -140 0 -140 C-48 -140 -92 -150 -108 -182 C-120 -204 -118 -236 -100 -262 Q-108 -300 -98 -318 L-70 -282 "
    .. "C-52 -292 -30 -300 0 -300 Z")
  return {
    svg.shaded(outline, svg.radial { { 0.2, light.purple }, { 1, FEATHER }, centre = { 0.45, 0.5 }, radius = 0.55 }, SHADE, { 5, 7 }),
    svg.group { opacity = 0.8, svg.line("M-40 -276 Q-26 -288 -10 -292", 8, white) },
    both { svg.circle(40, -214, 38, light.cream), svg.glow(78, -176, 18, palette.blush, 0.6) },
    svg.path("M0 -252 q8 6 0 12 q-8 -6 0 -12 Z", light.pink),
  }
end

local function eyeBall(x, size)
  local ball = svg.circle(0, 0, 20)
  return svg.group {
    at = { x, -214 }, scale = size,
    svg.group { fill = EYE, ball },
    svg.group { clip = ball, svg.glow(0, 22, 22, palette.purple) },
    svg.circle(-6, -7, 6.5, white), svg.circle(7, 8, 3, white),
  }
end

local function beak(open)
  local top = svg.path("M-14 -196 Q0 -204 14 -196 Q8 -180 0 -176 Q-8 -180 -14 -196 Z")
  if not open then return svg.shaded(top, palette.orange, dark.orange, { 1, 3 }) end
  return {
    svg.path(svg.format("M-12 -188 Q0 %s 12 -188 Z", -188 + open), palette.red),
    svg.shaded(svg.path(svg.format("M-10 -186 Q0 %s 10 -186 Q0 -182 -10 -186 Z", -188 + open + 4)), palette.orange, dark.orange, { 0, 2 }),
    svg.group { at = { 0, -6 }, svg.shaded(top, palette.orange, dark.orange, { 1, 3 }) },
  }
end

local function wing()
  local form = svg.path("M80 -128 C112 -120 130 -92 128 -60 Q110 -62 96 -74 Q84 -90 76 -110 Z")
  return svg.shaded(form, FEATHER, SHADE, { -2, 5 }, svg.line("M92 -108 Q108 -96 116 -78", 4, light.purple))
end

local function foot()
  return svg.shaded({ svg.ellipse(34, -8, 22, 10), svg.circle(20, -4, 7), svg.circle(48, -4, 7) }, palette.orange, dark.orange, { 0, 3 })
end

local joints = { body = { 0, -20 }, head = { 0, -150 } }
-- `box` is { left, top, right, bottom }. The part's look is its `shapes`, or one of its named `looks`.
local rig, part = figure.drawnParts("suvi", joints, DENSITY)

part { name = "legLeft", parent = "body", joint = { -34, -16 }, box = { -74, -24, -8, 2 }, shapes = mirrored(foot()) }
part { name = "legRight", parent = "body", joint = { 34, -16 }, box = { 8, -24, 74, 2 }, shapes = foot() }
part { name = "body", joint = joints.body, box = { -100, -180, 100, -8 }, shapes = body() }
part { name = "head", parent = "body", joint = joints.head, box = { -124, -324, 124, -134 }, shapes = head() }
part {
  name = "eyes", parent = "head", joint = { 0, -214 }, box = { -72, -244, 72, -184 },
  looks = {
    { "open", { eyeBall(-40, 1), eyeBall(40, 1) } },
    { "closed", both(svg.line("M24 -212 Q40 -200 56 -212", 6.5, EYE)) },
    { "happy", both(svg.line("M24 -206 C28 -228 52 -228 56 -206", 7, EYE)) },
    { "wow", { eyeBall(-40, 1.15), eyeBall(40, 1.15) } },
  },
}
part {
  name = "mouth", parent = "head", joint = { 0, -190 }, box = { -20, -208, 20, -168 },
  looks = { { "smile", beak(false) }, { "open", beak(14) }, { "wide", beak(22) }, { "round", beak(10) } },
}
part { name = "armLeft", parent = "body", joint = { -80, -120 }, box = { -134, -134, -70, -54 }, shapes = mirrored(wing()) }
part { name = "armRight", parent = "body", joint = { 80, -120 }, box = { 70, -134, 134, -54 }, shapes = wing() }

local SPARKLES = {}
for i = 1, 8 do SPARKLES[i] = "suviSparkle" .. i end

-- `place` may give `parent`, `at` and `scale`.
function suvi.rig(place)
  place = place or {}
  local whole = {
    { name = "suvi", parent = place.parent, at = place.at, scale = place.scale },
    { name = "suviShadow", parent = "suvi", at = { 0, 2 }, scale = 0.9, picture = kit.shadow },
    { name = "suviAloft", parent = "suvi" },
  }
  for _, entry in ipairs(rig) do
    table.insert(whole, { name = entry.name, parent = entry.parent or "suviAloft", at = entry.at, picture = entry.picture, pictures = entry.pictures })
  end
  for _, name in ipairs(SPARKLES) do
    table.insert(whole, { name = name, parent = "suvi", at = { 0, 160 }, scale = 1.3, color = light.pink, picture = kit.particle.sparkle, active = false })
  end
  return whole
end

function suvi.face(eyes, mouth, seconds)
  local function look(name) return m.keys("picture", { { 0, name }, { seconds, "" } }) end
  return m.together(m.on("eyes", look(eyes)), m.on("mouth", look(mouth)))
end

local function wings(motion) return m.together(m.on("armLeft", motion(-1)), m.on("armRight", motion(1))) end

-- She pops up in a puff of sparkles and flaps with delight.
suvi.appear = m.together(
  m.on("suviAloft", m.popIn { time = 0.6 }, m.keys("angle", { { 0, -20 }, { 0.6, 0, "easeOutBack" } })),
  m.on("suviShadow", m.popIn { time = 0.6 }),
  m.after(0.3, m.times(3, wings(function(side) return m.hold("angle", 40 * side, 0, 0.12) end))),
  m.scatter { pieces = SPARKLES, reach = 200, time = 0.7 },
  suvi.face("wow", "open", 0.8),
  m.after(0.8, m.wait(0.5)))

-- Sways from foot to foot and flaps, with a hop now and then, as long as it is played.
suvi.dance = m.together(
  m.fill(2.4,
    m.on("suviAloft", m.sway { angle = 6, time = 1.2 }),
    m.on("head", m.sway { angle = -4, time = 1.2 }),
    wings(function(side) return m.sway { angle = 26 * side, time = 0.6 } end),
    m.on("body", m.breathe { time = 1.2 })),
  m.after(1.2, m.on("suviAloft", m.hop { height = 40, time = 0.5, shadow = "suviShadow" })),
  m.talk { time = 2.4, looks = { "open", "", "wide", "", "open", "" } },
  m.on("eyes", m.keys("picture", { { 0, "happy" }, { 2.4, "" } })))

return suvi
