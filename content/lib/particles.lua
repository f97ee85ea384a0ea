-- Ready-made ParticleSystem components. Each takes a table of fields that replace its own:
--
--   object "breakEffect" { particles.starBurst { playOnCreate = false, sortingOrder = 5 } }
--
-- Lengths are design pixels, in the world as on a canvas. A pair of numbers is a range to draw from.
local kit = require "art.kit"
local palette = require "lib.palette"
local scene = require "lib.scene"

local particles = {}

local GOLD = { palette.yellow, palette.light.yellow, palette.dark.yellow, palette.white }
local PARTY = { palette.red, palette.orange, palette.yellow, palette.green, palette.blue, palette.purple, palette.pink }
local ABOVE_THE_SCENE = 100

local function preset(fields)
  return function(changes)
    local component = scene.components.ParticleSystem(fields)
    for key, value in pairs(changes or {}) do component[key] = value end
    return component
  end
end

-- Follows a finger or a flying thing, until it is stopped.
particles.sparkleTrail = preset {
  sprite = kit.particle.sparkle,
  sortingOrder = ABOVE_THE_SCENE,
  colors = GOLD,
  looping = true,
  rate = 60,
  shapeSize = 44,
  startLifetime = { 0.5, 0.9 },
  speed = { 20, 90 },
  gravity = 90,
  size = { 26, 60 },
  spin = { -120, 120 },
  sizeOverLife = { 0.6, 1, 0.8, 0.5, 0 },
}

-- One puff of stars, about 450 across: something was found, popped or changed.
particles.starBurst = preset {
  sprite = kit.particle.star,
  sortingOrder = ABOVE_THE_SCENE,
  colors = { palette.yellow, palette.light.yellow, palette.dark.yellow, palette.orange, palette.pink },
  duration = 0.1,
  bursts = { { count = 16 }, { time = 0.08, count = 10 } },
  shapeSize = 40,
  startLifetime = { 0.7, 1.1 },
  speed = { 350, 1000 },
  drag = 4,
  gravity = 220,
  size = { 28, 62 },
  angle = { 0, 72 },
  spin = { -200, 200 },
  sizeOverLife = { 0.5, 1, 1, 0.9, 0.6, 0 },
}

-- Shot upwards, to flutter down again.
particles.confetti = preset {
  sprite = kit.particle.confetti,
  sortingOrder = ABOVE_THE_SCENE,
  colors = PARTY,
  duration = 0.2,
  bursts = { { count = 50 }, { time = 0.12, count = 30 } },
  shapeSize = 40,
  startLifetime = { 1.8, 2.8 },
  spread = 100,
  speed = { 500, 1800 },
  drag = 3,
  gravity = 560,
  size = { 24, 38 },
  angle = { 0, 360 },
  spin = { -220, 220 },
  tumble = { 0.6, 1.8 },
  alphaOverLife = { 1, 1, 1, 1, 1, 0 },
}

-- Glints that come and go all over the screen, or over the `shapeSize` that it is given.
particles.twinkle = preset {
  sprite = kit.particle.sparkle,
  colors = { palette.white, palette.light.yellow },
  looping = true,
  worldSpace = false,
  rate = 12,
  shape = "Box",
  shapeSize = { 1664, 768 },
  startLifetime = { 1.4, 2.6 },
  speed = { 0, 10 },
  size = { 22, 50 },
  spin = { -25, 25 },
  sizeOverLife = { 0, 0.8, 1, 0.8, 0 },
  alphaOverLife = { 0.3, 1, 0.3 },
}

return particles
