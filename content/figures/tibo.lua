-- Tibo's rig and repertoire. Scenes bake the motions that they need, under their own names:
--
--   figure.skeleton("Animations/guide_skeleton", tibo.rig(), { ["1"] = { tibo.idle, times = 0 }, ["2"] = tibo.wave })
--
-- The part "tibo" is the whole of him, with its joint on the ground; "tiboAloft" leaves his shadow behind.
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local parts = require "art.tibo"
local picture = require "lib.picture"
local svg = require "lib.svg"

local tibo = {}

local SPARKLES, SNORES = {}, { "tiboSnore1", "tiboSnore2", "tiboSnore3" }
for i = 1, 8 do SPARKLES[i] = "tiboSparkle" .. i end

local function sign(name, text, size, colour)
  local lettering = svg.text(text, 0, 0, { size = size, weight = 2, fill = colour, outlines = { { 5, palette.white } } })
  return picture.draw("Sprites/tibo/" .. name, { size = { size, size * 1.2 }, origin = "centre", lettering })
end

local question, snore = sign("question", "?", 90, palette.orange), sign("snore", "z", 64, palette.blue)

-- `place` may give `parent`, `at` and `scale`.
function tibo.rig(place)
  place = place or {}
  local rig = {
    { name = "tibo", parent = place.parent, at = place.at, scale = place.scale },
    { name = "tiboShadow", parent = "tibo", at = { 0, 2 }, picture = kit.shadow },
    { name = "tiboAloft", parent = "tibo" },
  }
  local function add(part) table.insert(rig, part) end
  for _, part in ipairs(parts) do
    add { name = part.name, parent = part.parent or "tiboAloft", at = part.at, picture = part.picture, pictures = part.pictures }
  end
  add { name = "tiboQuestion", parent = "tibo", at = { 128, 322 }, picture = question, active = false }
  for _, name in ipairs(SNORES) do add { name = name, parent = "tibo", at = { 135, 265 }, picture = snore, active = false } end
  for _, name in ipairs(SPARKLES) do
    add { name = name, parent = "tibo", at = { 0, 160 }, scale = 1.4, color = palette.light.yellow, picture = kit.particle.sparkle, active = false }
  end
  return rig
end

-- The face for that long.
function tibo.face(eyes, mouth, seconds)
  local function look(name) return m.keys("picture", { { 0, name }, { seconds, "" } }) end
  return m.together(m.on("eyes", look(eyes)), m.on("mouth", look(mouth)))
end

local function arms(motion) return m.together(m.on("armLeft", motion(-1)), m.on("armRight", motion(1))) end
local function flutter(time) return m.on("scarfTail", m.sway { angle = 12, time = time }) end
local sparkles = m.scatter { pieces = SPARKLES, reach = 210, time = 0.7 }

---- Loops

tibo.idle = m.fill(4,
  m.on("body", m.breathe()),
  m.on("head", m.sway { angle = 2.5, time = 4 }),
  arms(function(side) return m.hold("angle", 7 * side, 0, 1) end),
  flutter(2),
  m.blink())

tibo.walk = m.together(m.walk(), m.on("head", m.sway { angle = -2, time = 0.6 }), flutter(0.6))

tibo.talk = m.fill(2.4,
  m.talk(),
  m.on("head", m.sway { angle = 3, time = 2.4 }, m.times(4, m.bob { height = 3, time = 0.6 })),
  m.sequence(m.on("armRight", m.hold("angle", 38, 0.5, 0.35)), m.on("armLeft", m.hold("angle", -30, 0.5, 0.35))),
  m.on("body", m.breathe { time = 1.2 }),
  m.blink())

tibo.think = m.fill(3,
  m.on("head", m.set("angle", 8), m.sway { angle = 2, time = 3 }),
  m.on("eyes", m.set("position", { 6, 6 })),
  m.on("mouth", m.look "round", m.set("scale", 0.7)),
  m.on("armRight", m.set("angle", 168), m.set("position", { 26, -6 }), m.sway { angle = 4, time = 0.75 }),
  m.on("tiboQuestion", m.set("active", true), m.bob { height = 12, time = 1.5 }, m.sway { angle = 10, time = 1.5 }),
  m.blink())

local floatAway = m.together(m.set("active", true), m.move { to = { 50, 100 }, time = 1.8 }, m.keys("scale", { { 0, 0 }, { 1.3, 1.1 }, { 1.8, 0 } }))

tibo.sleep = m.together(
  m.on("eyes", m.look "closed"),
  m.on("mouth", m.look "round", m.set("scale", 0.6), m.pulse { scale = 1.4, time = 3 }),
  m.on("head", m.set("angle", -9), m.hold("angle", 3, 0, 1.5)),
  m.on("body", m.breathe { depth = 0.05, time = 3 }),
  arms(function(side) return m.set("angle", -22 * side) end),
  m.stagger(0.6, SNORES, floatAway))

---- Actions, which begin and end at rest

tibo.hop = m.together(
  m.on("tiboAloft", m.hop { height = 80, time = 0.5, shadow = "tiboShadow" }),
  arms(function(side) return m.hold("angle", 40 * side, 0, 0.25) end),
  flutter(0.5))

tibo.wave = m.together(m.wave(), m.on("head", m.hold("angle", 6, 0.9, 0.3)), m.on("body", m.hold("angle", 2, 0.9, 0.3)), tibo.face("", "open", 1.4))

tibo.cheer = m.together(
  m.times(2, m.on("tiboAloft", m.cheer { shadow = "tiboShadow" }), flutter(0.7)),
  m.on("head", m.sway { angle = 5, time = 1.4 }),
  m.after(0.2, sparkles),
  tibo.face("happy", "wide", 1.35))

---- Coming and going

tibo.appear = m.together(
  m.on("tiboAloft", m.popIn { time = 0.6 }, m.keys("angle", { { 0, 25 }, { 0.6, 0, "easeOutBack" } })),
  m.on("tiboShadow", m.popIn { time = 0.6 }),
  arms(function(side) return m.hold("angle", 60 * side, 0.3, 0.3) end),
  sparkles,
  tibo.face("wow", "open", 0.85))

tibo.vanish = m.together(
  m.on("tiboAloft", m.popOut { time = 0.5 }, m.move { to = { 0, 160 }, ease = "easeInBack" }),
  m.on("tiboShadow", m.popOut { time = 0.5 }),
  arms(function(side) return m.hold("angle", 60 * side, 0.1) end),
  m.after(0.3, sparkles),
  tibo.face("happy", "open", 0.5))

return tibo
