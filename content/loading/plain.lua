-- Tibo sails over the hills on a cloud. It is often up for only a second, so nothing in it comes or goes.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local object, c = scene.object, scene.components

local FOLDER = "Sprites/loading/plain/"
local LOOP = 4
local FAR = { haze = { palette.light.sky, 0.25 } }

local rainbow = {}
for i, hue in ipairs { "red", "orange", "yellow", "green", "blue", "purple" } do
  rainbow[i] = svg.circle(832, 720, 640 - 24 * i, { fill = "none", stroke = palette.light[hue], width = 25 })
end

local background = picture.background(FOLDER .. "background", {
  scenery.sky "day",
  svg.group { opacity = 0.9, rainbow },
  scenery.sun(1236, 116, 0.8),
  scenery.cloud(130, 300, 0.9), scenery.cloud(430, 110, 0.6), scenery.cloud(1530, 340, 0.8),
  scenery.cloud(290, 590, 1.2), scenery.cloud(1380, 570, 1.2),
  scenery.hills(610),
  scenery.tree(110, 748, 0.6, { fruit = palette.red }), scenery.pine(420, 700, 0.4, FAR), scenery.pine(470, 694, 0.3, FAR),
  scenery.tree(1180, 690, 0.34, FAR), scenery.bush(1230, 684, 0.3, FAR), scenery.tree(1540, 760, 0.62, { hue = "pink" }),
  scenery.bush(660, 756, 0.5, { fruit = palette.light.pink }),
})

local cloud = picture.draw(FOLDER .. "cloud", {
  size = { 430, 170 }, origin = "centre",
  scenery.cloud(-78, 14, 1), scenery.cloud(78, 14, 1), scenery.cloud(0, 22, 1),
})

local STARS = { "star1", "star2", "star3" }
local rig = { { name = "ride", at = { 50, -130 }, picture = cloud }, tibo.rig { parent = "ride", at = { 0, -24 } } }
for i, name in ipairs(STARS) do
  table.insert(rig, { name = name, at = { -130 - 90 * i, -120 - 12 * i }, scale = 1.05 - 0.17 * i, picture = kit.starOn })
end

local sailing = m.fill(LOOP,
  tibo.idle,
  m.on("ride", m.bob { height = 22 }, m.sway { angle = 2 }),
  m.sequence(tibo.wave, m.wait(0.5)),
  m.stagger(0.2, STARS, m.bob { height = 30, time = 0.7 }, m.sway { angle = 12, time = 0.7 }))

scene.template("Prefabs/Loading/loading1", object "loading1" {
  object "background" { c.SpriteRenderer { sprite = background, sortingOrder = -1 } },
  object "Tibo" {
    c.Armature { skeleton = figure.skeleton("Animations/loading/plain_skeleton", rig, { sail = { sailing, times = 0 } }), animation = "sail" },
  },
})
