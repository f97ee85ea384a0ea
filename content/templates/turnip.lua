-- The turnips of digit 9's garden: the one that grows in the ground, as a skeleton, and the pulled one that
-- flies into the crate, as the template "Prefabs/turnip".
--
--   local turnip = require "templates.turnip"
--   c.Armature { skeleton = turnip.skeleton, animation = "1" }
--
-- The skeleton's animations: "1" a sprout in its mound (looping), "2" shrinks back to a sprout, "3" grows,
-- "4" stands grown (looping), "5" jumps out of the ground and is gone. It stands on the ground at its
-- origin, about 90 design pixels across when grown.
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local turnip = {}

-- The root: round and white, purple at its shoulders, with a little tail. Drawn standing on (0, 0), y down.
local function root()
  local bulb = svg.path("M0 -78 C36 -78 46 -50 44 -34 C42 -14 22 -4 4 0 L0 6 L-4 0 C-22 -4 -42 -14 -44 -34 C-46 -50 -36 -78 0 -78 Z")
  return {
    svg.shaded(bulb, white, light.grey, { 5, 6 },
      svg.path("M-46 -40 C-30 -60 30 -60 46 -40 L46 -90 L-46 -90 Z", palette.mix(palette.purple, palette.pink, 0.3))),
    svg.group { opacity = 0.7, svg.ellipse(-18, -52, 8, 12, white) },
    svg.line("M-12 -22 Q-4 -18 4 -22 M-20 -34 Q-12 -30 -6 -33", 3, light.grey),
  }
end

local function leaves()
  local leaf = "C-14 -30 -16 -62 0 -76 C16 -62 14 -30 0 0 Z"
  return {
    svg.group { rotate = -28, svg.shaded(svg.path("M0 0 " .. leaf), palette.green, dark.green, { 3, 3 }) },
    svg.group { rotate = 26, svg.shaded(svg.path("M0 0 " .. leaf), palette.green, dark.green, { 3, 3 }) },
    svg.shaded(svg.path("M0 0 " .. leaf), light.green, palette.green, { 3, 3 }),
    svg.line("M0 -4 V-60", 3, dark.green),
  }
end

local rootPicture = picture.draw("Sprites/turnip/root", { size = { 100, 110 }, origin = { 50, 94 }, root() })
local leavesPicture = picture.draw("Sprites/turnip/leaves", { size = { 110, 90 }, origin = { 55, 84 }, leaves() })
local moundBack = picture.draw("Sprites/turnip/mound_back", {
  size = { 130, 40 }, origin = { 65, 24 },
  svg.ellipse(0, 4, 60, 16, palette.mix(dark.brown, palette.brown, 0.3)),
})
local moundFront = picture.draw("Sprites/turnip/mound_front", {
  size = { 140, 50 }, origin = { 70, 16 },
  svg.shaded(svg.path("M-64 12 Q-60 -10 -30 -8 Q0 2 30 -8 Q60 -10 64 12 Q0 30 -64 12 Z"), palette.brown, dark.brown, { 0, 5 }),
  svg.circle(-40, 8, 4, light.brown), svg.circle(26, 10, 3, light.brown),
})

local SPROUT = 0.4 -- The root's size while it sprouts; the leaves keep most of theirs.
local sprout = {
  m.on("bulb", m.keys("scale", { { 0, SPROUT } }), m.keys("position", { { 0, { 0, -12 } } })),
  m.on("leaves", m.keys("scale", { { 0, 0.62 / SPROUT } })),
}

turnip.skeleton = figure.skeleton("Animations/num9/turnip_skeleton", {
  { name = "back", picture = moundBack },
  { name = "bulb", picture = rootPicture },
  { name = "leaves", parent = "bulb", at = { 0, 70 }, picture = leavesPicture },
  { name = "front", picture = moundFront },
}, {
  ["1"] = { m.fill(3, sprout, m.on("leaves", m.sway { angle = 7, time = 3 })), times = 0 },
  ["2"] = m.together(
    m.on("bulb", m.keys("scale", { { 0, 1 }, { 0.4, SPROUT } }), m.keys("position", { { 0, { 0, 0 } }, { 0.4, { 0, -12 } } })),
    m.on("leaves", m.keys("scale", { { 0, 1 }, { 0.4, 0.62 / SPROUT } }))),
  ["3"] = m.together(
    m.on("bulb", m.keys("scale", { { 0, SPROUT }, { 0.45, 1.15 }, { 0.7, 1 } }),
      m.keys("position", { { 0, { 0, -12 } }, { 0.45, { 0, 4 } }, { 0.7, { 0, 0 } } })),
    m.on("leaves", m.keys("scale", { { 0, 0.62 / SPROUT }, { 0.45, 1.1 }, { 0.7, 1 } }))),
  ["4"] = { m.fill(3, m.on("leaves", m.sway { angle = 5, time = 3 }), m.on("bulb", m.breathe { depth = 0.03, time = 3 })), times = 0 },
  ["5"] = m.on("bulb", m.keys("position", { { 0, { 0, 0 } }, { 0.2, { 0, 70 } }, { 0.4, { 0, 90 } } }),
    m.keys("scale", { { 0, 1 }, { 0.2, 1.1 }, { 0.4, 0 } }), m.spin { turns = 0.1, time = 0.4 }),
})

-- The pulled turnip, leaves and all, small; it grows to twice this as it flies into the crate.
turnip.picture = picture.draw("Sprites/turnip/pulled", {
  size = { 110, 180 }, origin = { 55, 168 },
  svg.group { at = { 0, -70 }, leaves() },
  root(),
})

turnip.template = scene.template("Prefabs/turnip", object "turnip" {
  scale = { 1, 1, 1 },
  object "look" { scale = { 0.5, 0.5, 1 }, c.SpriteRenderer { sprite = turnip.picture, sortingOrder = 6 } },
})

return turnip
