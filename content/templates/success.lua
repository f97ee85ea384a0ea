-- Suvi's star show, for a module's content to bring along: she pops up before a burst of light and
-- dances while the earned stars light up and sparkle, then they fly off to the top of the screen.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local rewards = require "art.rewards"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local suvi = require "figures.suvi"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local ORDER = { bg = 50, suvi = 51, stars = 52, sparkles = 53 }
local SUVI = { -3.0, -3.2 }
local GROUP = { 1.6, 0.4 }
local SIDES = {
  left = { at = { -1.9, -0.2 }, angle = 14 },
  center = { at = { 0, 0.45 }, angle = 0, scale = 1.2 },
  right = { at = { 1.9, -0.2 }, angle = -14 },
}

-- Rays of warm light from behind the stars, over the sky of a picture book.
local rays = {}
for i = 0, 17 do
  rays[#rays + 1] = svg.path(svg.format("M0 0 L%s %s L%s %s Z", 1400 * math.cos(i * math.pi / 9), 1400 * math.sin(i * math.pi / 9),
    1400 * math.cos((i + 0.5) * math.pi / 9), 1400 * math.sin((i + 0.5) * math.pi / 9)))
end
local background = picture.background("Sprites/success/bg", {
  svg.rect(0, 0, 1664, 768, 0, svg.radial { { 0, light.yellow }, { 0.5, light.peach }, { 1, palette.peach }, centre = { 0.6, 0.4 }, radius = 0.8 }),
  svg.group { at = { 992, 330 }, fill = white, opacity = 0.3, rays },
  scenery.cloud(180, 170, 0.8), scenery.cloud(1450, 120, 0.6), scenery.cloud(1540, 640, 0.9, white, light.pink),
  svg.ellipse(532, 740, 260, 40, { fill = dark.peach, opacity = 0.35 }),
})

local function star(side, lit)
  local description = SIDES[side]
  local face = lit and kit.draw.star(84, "yellow") or svg.shaded(svg.star(0, 6, 88), light.grey, palette.grey, { -2, -7 })
  return picture.draw("Sprites/success/success_star_" .. side .. (lit and "_on" or ""), {
    size = { 220, 220 }, origin = "centre",
    svg.group {
      rotate = -description.angle,
      svg.star(0, 6, 92, { fill = white, stroke = white, width = 12, shadow = { y = 4, blur = 3 } }),
      svg.group { at = { 0, lit and 2 or 0 }, face },
    },
  })
end

local sparkleRig, sparkleMachine = rewards.starBurst(240)
local sparkle = figure.skeleton("Animations/success/star_sparkle_skeleton", sparkleRig, { ["2"] = sparkleMachine.states["1"] })
local dancer = figure.skeleton("Animations/success/suvi_skeleton", suvi.rig(), { ["1"] = suvi.appear, ["2"] = suvi.dance })

local function starObjects(side)
  local description = SIDES[side]
  local place = { description.at[1], description.at[2], 0 }
  return {
    object(side .. "Star") {
      position = place, scale = description.scale,
      c.SpriteRenderer { sprite = star(side, false), sortingOrder = ORDER.stars },
    },
    object(side .. "StarAnim") { position = place, c.Armature { skeleton = sparkle, sortingOrder = ORDER.sparkles } },
  }
end

-- Later lines need the pictures of the lit stars.
star("left", true); star("center", true); star("right", true)

scene.template("Prefabs/Success/Success", object "Success" {
  c.Success {
    successSuvi = "suvi", successStar = "successStar", flyStarPosition = { 0, 3.2, 0 },
    leftStarAnim = "leftStarAnim", centerStarAnim = "centerStarAnim", rightStarAnim = "rightStarAnim",
    leftStar = "leftStar", centerStar = "centerStar", rightStar = "rightStar",
  },
  object "bg" { c.SpriteRenderer { sprite = background, sortingOrder = ORDER.bg } },
  object "suvi" { position = SUVI, scale = 1.25, c.Armature { skeleton = dancer, animation = "1", sortingOrder = ORDER.suvi } },
  object "successStar" { position = GROUP, scale = 0, starObjects "left", starObjects "center", starObjects "right" },
  object "AudioDub" { c.AudioSource {} },
  object "AudioEffect" { c.AudioSource {} },
})
