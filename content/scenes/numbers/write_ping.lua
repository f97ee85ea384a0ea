-- The magic box: at dusk in a meadow with bunting, the digit walks up to a magic box, asks the child for
-- help and steps onto the patch of light; the box rattles, jumps and throws out four pieces of the digit,
-- which the child drags back onto its board. Then toys float up to be tapped.
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local rewards = require "art.numbers_rewards"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark = palette.light, palette.dark
local p, order = rewards.place, rewards.order

local FLAGS = { "red", "yellow", "teal", "pink", "orange", "purple", "lime", "blue" }

local function bunting()
  local all = { svg.line("M0 60 Q416 130 832 60 Q1248 130 1664 60", 4, palette.brown) }
  for i = 0, 31 do
    local x = 26 + i * 52
    local sag = 60 + 70 * math.sin(math.pi * ((x % 832) / 832))
    local hue = FLAGS[i % #FLAGS + 1]
    table.insert(all, svg.polygon({ { x - 18, sag - 4 }, { x + 18, sag - 4 }, { x, sag + 34 } }, { fill = palette[hue] }))
  end
  return all
end

local background = picture.background("Sprites/numbers/rewards/magic_bg", {
  scenery.sky "twilight",
  scenery.stars(26, { 40, 140, 1624, 360 }),
  scenery.moon(1440, 170, 0.8),
  scenery.cloud(260, 230, 0.6, light.purple, palette.purple),
  scenery.hill({ 470, 430, 460, 420, 450, 430, 470 }, palette.mix(palette.purple, palette.teal, 0.5), dark.teal),
  scenery.hill({ 560, 545, 555, 540, 560, 550 }, palette.green, dark.green),
  scenery.tree(120, 600, 0.9), scenery.tree(1560, 610, 0.85),
  scenery.bush(300, 610, 0.8), scenery.bush(1380, 620, 0.7),
  scenery.hill({ 690, 680, 695, 684, 690 }, palette.lime, palette.green),
  scenery.flower(200, 740, 0.8, palette.pink), scenery.flower(560, 752, 0.7, palette.yellow),
  scenery.flower(1100, 748, 0.8, light.purple), scenery.flower(1480, 742, 0.7, palette.red),
  bunting(),
})

scene.define("Write_Ping", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = background, sortingOrder = order.backdrop } },
  object "twinkle" { position = { 0, 2.4 }, particles.twinkle { sortingOrder = order.backdrop + 1, shapeSize = { 1600, 260 } } },
  rewards.common "Write_Pin",
  object "magic_box_bg" { position = { p.box[1], p.box[2] - 0.05 }, c.SpriteRenderer { sprite = rewards.boxRug, sortingOrder = order.rug } },
  object "MagicBox" { position = p.box, c.Armature { skeleton = rewards.boxSkeleton, sortingOrder = order.box } },
  object "breakEffect" { position = { p.box[1], p.box[2] + 2.0 }, particles.starBurst { playOnCreate = false, sortingOrder = order.effects } },
  -- Thrown out of the box to both sides, so that they land apart on the grass.
  rewards.pins({ p.box[1], p.box[2] + 1.0 }, {
    { -3.2, 3.0, -0.7, 0.7 }, { -1.4, 4.0, 0.7, 0.7 }, { 0.5, 3.5, -0.7, -0.7 }, { 2.0, 2.8, 0.7, -0.7 },
  }),
  object "Write_Pin" { c.Write_Pin {} },
})
