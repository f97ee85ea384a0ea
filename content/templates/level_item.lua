-- A level's box on the map: a plump star on the path with the level's number. It breathes while it waits
-- ("4"), a hand taps it the first time ("0"), it shines with the level's picture in a bubble above it when
-- the level is done ("3"), and it bursts into stars at the moment that it is done for the first time ("1").
local art = require "art.map"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local scene = require "lib.scene"
local sounds = require "sounds.main"

local object, c = scene.object, scene.components

local PER_UNIT = 100
local SPARKS = {}
for i = 1, 8 do SPARKS[i] = "spark" .. i end

local rig = {
  { name = "glow", picture = art.glow, active = false },
  { name = "ring", picture = art.ring, active = false },
  { name = "star", pictures = { { "plain", art.box }, { "done", art.boxDone } } },
  { name = "num", parent = "star", at = { 0, 2 } },
  { name = "glint", parent = "star", at = { -34, 44 }, picture = art.sparkle, active = false },
  -- The picture is shown whenever the code has given it one; the bubble comes with the done look.
  { name = "qqf", at = { 0, 158 } },
  { name = "bubble", parent = "qqf", picture = art.bubble, active = false },
  { name = "display", parent = "qqf", scale = 0.86 },
  { name = "burst", active = false },
}
for _, spark in ipairs(SPARKS) do table.insert(rig, { name = spark, picture = art.star, active = false }) end
-- Comes down from the upper right, its finger on the star.
table.insert(rig, { name = "hand", at = { 24, 40 }, angle = 116, picture = kit.hand, active = false })

-- Switches a part on at `from` seconds, and off again at `to`, if that is given.
local function shown(from, to)
  local keys = { { 0, from == 0 } }
  if from > 0 then table.insert(keys, { from, true }) end
  if to then table.insert(keys, { to, false }) end
  return m.keys("active", keys)
end

-- Waits, and now and then a glint runs over it.
local waiting = m.together(
  m.fill(4, m.on("star", m.breathe { depth = 0.035, time = 2 })),
  m.on("glint", shown(0), m.after(2.6, m.twinkle { time = 0.8 })),
  m.wait(4))

-- The first time: a hand taps the star, and a ring goes out from it.
local guide = m.together(
  m.on("hand", shown(0), m.times(2, m.keys("position", { { 0, { 0, 0 } }, { 0.25, { -8, -14 }, "easeOutQuad" }, { 0.5, { 0, 0 } } }))),
  m.on("star", m.times(2, m.keys("scale", { { 0, 1 }, { 0.25, { 1.08, 0.94 } }, { 0.5, 1 } }))),
  m.on("ring", shown(0), m.keys("scale", { { 0, 0.75 }, { 1, 1.3 } }), m.fade { time = 1 }),
  m.wait(1.4))

-- Done: the star is gold, and the level's picture floats above it.
local done = m.together(
  m.on("star", m.look "done", m.fill(4.8, m.breathe { depth = 0.02, time = 2.4 })),
  m.on("glow", shown(0), m.fill(4.8, m.pulse { scale = 1.08, time = 2.4 })),
  m.on("bubble", shown(0)),
  m.on("qqf", m.fill(4.8, m.bob { height = 8, time = 2.4 })),
  m.on("glint", shown(0), m.after(3, m.twinkle { time = 0.8 })),
  m.wait(4.8))

-- Just done: the star shivers, jumps, turns gold with a flash of stars, and the picture pops up.
local justDone = m.together(
  m.on("star", m.sequence(m.shake { angle = 10, time = 0.4 }, m.together(m.look "done", m.hop { height = 46, time = 0.55 }))),
  m.on("burst", shown(0.4, 1.6)),
  m.after(0.55, m.scatter { pieces = SPARKS, reach = 190, time = 0.8 }),
  m.on("ring", shown(0.55, 1.15), m.after(0.55, m.keys("scale", { { 0, 0.6 }, { 0.6, 1.7 } }), m.fade { time = 0.6 })),
  m.on("glow", shown(0.55), m.after(0.55, m.popIn { time = 0.5 })),
  m.on("bubble", shown(0)),
  m.on("qqf", m.after(0.8, m.popIn { time = 0.5 })),
  m.wait(1.6))

local box = figure.animated("Animations/main/level_item", rig, {
  default = "4",
  states = {
    ["4"] = { waiting, loop = true },
    ["0"] = { guide, loop = true },
    ["3"] = { done, loop = true },
    ["1"] = { justDone, transitions = { { to = "3" } } },
  },
})

-- The parts that the code fills: the number, the level's picture, and the sound of the burst.
local function part(tree, name)
  for _, child in ipairs(tree.children) do
    if child.name == name then return child end
    local found = part(child, name)
    if found then return found end
  end
end
local root = box[2]
scene.extend(part(root, "num"), { c.SpriteRenderer {} })
scene.extend(part(root, "display"), { c.SpriteRenderer {} })
scene.extend(part(root, "burst"), { c.AudioSource { clip = sounds.boxDone, playOnEnable = true } })

scene.template("Prefabs/main/LevelItem", object "LevelItem" {
  size = { 190, 200 },
  c.Image {},
  c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickItem" },
  c.LevelItem { animBox = "box", spLevelNum = "box/root/star/num" },
  object "box" { scale = PER_UNIT, box },
})

-- "You are here": a pin that bounces over the box of the level being studied.
scene.template("Prefabs/main/current", object "current" {
  -- The code puts it 205 above the middle of the box; the pin's tip comes down to the star's top.
  figure.animated("Animations/main/current", { { name = "pin", at = { 0, -100 }, picture = art.pin } }, {
    default = "bounce",
    states = { bounce = { m.together(m.hop { height = 26, time = 0.8 }, m.wait(1.2)), loop = true } },
  }),
})
