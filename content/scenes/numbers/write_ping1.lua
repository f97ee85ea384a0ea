-- The rocket: on a launch field under a summer sky, the digit walks up to its rocket and steps onto the
-- patch of light; a storm cloud strikes, the rocket breaks and the digit falls into four pieces, which
-- the child drags back onto its board. Mended, the rocket flies off with the digit, and toys float up.
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local rewards = require "art.numbers_rewards"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white
local p, order = rewards.place, rewards.order

local pad = {
  at = { 832 + 100 * p.rocket[1], 384 - 100 * p.rocket[2] },
  svg.ellipse(0, 10, 150, 26, { fill = dark.grey }),
  svg.ellipse(0, 4, 140, 22, { fill = palette.grey }),
  svg.ellipse(0, 2, 96, 12, { fill = "none", stroke = palette.yellow, width = 5, dash = { 14, 10 } }),
}

local background = picture.background("Sprites/numbers/rewards/rocket_bg", {
  scenery.sky "day",
  scenery.sun(1460, 130, 0.9),
  scenery.cloud(420, 150, 0.7, white, light.sky),
  scenery.cloud(1120, 220, 0.5, white, light.sky),
  scenery.hills(470),
  scenery.pine(160, 610, 0.8), scenery.pine(250, 640, 0.6), scenery.tree(1540, 620, 0.85),
  scenery.bush(1320, 630, 0.7), scenery.bush(420, 640, 0.6),
  scenery.hill({ 690, 680, 695, 684, 690 }, palette.lime, palette.green),
  scenery.flower(300, 744, 0.8, palette.yellow), scenery.flower(700, 752, 0.7, palette.pink),
  scenery.flower(1200, 746, 0.8, palette.red), scenery.flower(1560, 740, 0.7, light.purple),
  svg.group(pad),
})

-- The storm cloud drifts over the rocket.
local cloudRig = { { name = "cloud", picture = rewards.cloud } }
local drifting = m.on("cloud", m.drift { x = 40, time = 6 }, m.bob { height = 6, time = 3 })

scene.define("Write_Ping1", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = background, sortingOrder = order.backdrop } },
  object "stormCloud" {
    position = { p.rocket[1], 2.6 },
    c.Armature { skeleton = figure.skeleton("Animations/numbers/rewards/storm_cloud_skeleton", cloudRig, { ["1"] = { m.fill(6, drifting), times = 0 } }),
      animation = "1", sortingOrder = order.effects - 1 },
  },
  rewards.common "Write_Pin_1",
  object "Rocket" { position = p.rocket, c.Armature { skeleton = rewards.rocketSkeleton, animation = "3", sortingOrder = order.box } },
  object "Lightning" {
    position = { p.rocket[1], 1.2 },
    c.ParticleSystem {
      sprite = rewards.bolt, playOnCreate = false, duration = 0.6, startLifetime = 0.3, size = 260,
      bursts = { { count = 1 }, { time = 0.25, count = 1 }, { time = 0.45, count = 1 } },
      shape = "Box", shapeSize = { 160, 10 }, speed = 0, alphaOverLife = { 1, 1, 0 }, sortingOrder = order.effects,
    },
  },
  object "breakEffect" { position = { p.rocket[1], p.rocket[2] + 1.6 }, particles.starBurst { playOnCreate = false, sortingOrder = order.effects } },
  rewards.pins({ p.rocket[1], p.rocket[2] + 1.4 }, {
    { -3.2, 2.5, -0.7, 0.7 }, { -1.4, 3.5, 0.7, 0.7 }, { 0.5, 3.0, -0.7, -0.7 }, { 2.0, 2.4, 0.7, -0.7 },
  }),
  object "Write_Pin_1" { c.Write_Pin_1 {} },
})
