-- The reward after a module: under a twilight sky full of shooting stars, Tibo pops up on his cloud and
-- cheers while the stars that the child earned light up above him.
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local rewards = require "art.rewards"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local ORDER = { background = -1, meteors = 1, tibo = 2, stars = 3, bursts = 4, twinkle = 5 }
local TIBO = { 0, -300 }
local STARS = { { -230, 150 }, { 0, 210 }, { 230, 150 } }
-- Where each shooting star starts, in its part of the sky away from the stars.
local METEORS = { { -620, 330 }, { 420, 360 }, { -260, 380 }, { 700, 240 } }

local function place(at, z) return { at[1] / 100, at[2] / 100, z or 0 } end

-- A fluffy cloud for Tibo to stand on, lit from the sky.
local function stage()
  return svg.group {
    at = { 832, 384 - TIBO[2] + 30 },
    svg.ellipse(0, 36, 260, 30, { fill = palette.shadow, opacity = 0.15 }),
    scenery.cloud(0, -20, 1.5, white, light.purple),
  }
end

local background = picture.background("Sprites/rewards/background", {
  scenery.sky "twilight",
  scenery.stars(40, { 20, 20, 1644, 330 }),
  scenery.moon(1420, 130, 0.9),
  scenery.cloud(200, 250, 0.7, light.purple, palette.purple),
  scenery.cloud(1250, 300, 0.5, light.pink, palette.pink),
  scenery.hill({ 560, 500, 540, 470, 520, 480, 560 }, palette.purple, dark.purple),
  scenery.hill({ 640, 600, 620, 590, 640, 610 }, palette.mix(palette.night, palette.purple, 0.5), palette.night),
  scenery.pine(160, 650, 0.9), scenery.pine(250, 690, 0.7), scenery.pine(1480, 660, 0.9), scenery.pine(1560, 700, 0.7),
  stage(),
})

local function meteor(n)
  local flight = m.together(
    m.move { to = { 520, -260 }, time = 0.7, ease = "easeInSine" },
    m.keys("opacity", { { 0, 0 }, { 0.15, 1 }, { 0.5, 1 }, { 0.7, 0 } }),
    m.keys("scale", { { 0, 0.6 }, { 0.35, 1 }, { 0.7, 0.7 } }))
  local rig = { { name = "meteor", angle = -27, picture = rewards.meteor } }
  return object("meteor" .. n) {
    active = false, position = place(METEORS[n]),
    c.DrawGroup { sortingOrder = ORDER.meteors },
    figure.animated("Animations/rewards/meteor" .. n, rig, { default = tostring(n), states = { [tostring(n)] = flight } }),
  }
end

local function starPlace(n)
  local rig, machine = rewards.starBurst(220)
  return object("star" .. n) {
    position = place(STARS[n]), scale = n == 2 and 1.15 or 1,
    c.SpriteRenderer { sprite = rewards.starOff, sortingOrder = ORDER.stars },
    object "starEffect" {
      active = false, c.DrawGroup { sortingOrder = ORDER.bursts },
      figure.animated("Animations/rewards/star_burst", rig, machine),
    },
  }
end

-- He pops up and looks around; then he cheers, hops and waves until the screen moves on.
local cheering = m.sequence(tibo.cheer, m.fill(0.8, tibo.idle), tibo.hop, tibo.wave, m.fill(0.6, tibo.idle))

scene.define("RewardStar", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = background, sortingOrder = ORDER.background } },
  object "twinkle" { particles.twinkle { sortingOrder = ORDER.twinkle, shapeSize = { 1664, 360 } }, position = { 0, 2 } },
  meteor(1), meteor(2), meteor(3), meteor(4),
  object "tibo" {
    position = place(TIBO), scale = 1.1,
    c.DrawGroup { sortingOrder = ORDER.tibo },
    figure.animated("Animations/rewards/tibo", tibo.rig(), {
      default = "1",
      states = { ["1"] = tibo.appear, ["2"] = { cheering, loop = true } },
    }),
  },
  starPlace(1), starPlace(2), starPlace(3),
  object "AudioEffect" { c.AudioSource {} },
  object "AudioDub" { c.AudioSource {} },
  object "RewardStar" {
    c.RewardStar {
      animatorTibo = "tibo", star1 = "star1", star2 = "star2", star3 = "star3", spriteStarOn = rewards.starOn,
      audioEffect = "AudioEffect", audioDub = "AudioDub",
      animatorMeteor1 = "meteor1", animatorMeteor2 = "meteor2", animatorMeteor3 = "meteor3", animatorMeteor4 = "meteor4",
    },
  },
})
