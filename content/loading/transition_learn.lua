-- The way into a lesson: Tibo appears on a magic circle, and a starry night closes over the scene.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local FOLDER = "Sprites/loading/learn/"
local FLOOR = -120
local UNSEEN = "#ffffff00"
local HUES = { "yellow", "pink", "sky", "lime", "orange" }

local function round(name, side, shapes) return picture.draw(FOLDER .. name, { size = { side, side }, origin = "centre", shapes }) end
local function hoop(radius, width, tint, dash) return svg.circle(0, 0, radius, { fill = "none", stroke = tint, width = width, dash = dash }) end

local function around(count, radius, make)
  local shapes = {}
  for i = 1, count do shapes[i] = svg.group { rotate = 360 * i / count, svg.group { at = { 0, -radius }, make(i) } } end
  return shapes
end

local function cloudBank(y, fill, shade, shift)
  local clouds = {}
  for i = 0, 6 do clouds[i + 1] = scenery.cloud(shift + 270 * i, y - 11 * (i - 3) ^ 2, 1.6, fill, shade) end
  return { svg.rect(0, y - 30, scenery.width, 200, 0, shade), clouds }
end

local night = picture.background(FOLDER .. "night", {
  scenery.sky "night",
  svg.glow(832, 384, 520, palette.purple, 0.9),
  scenery.stars(46, { 10, 10, 470, 600 }), scenery.stars(46, { 1194, 10, 1654, 600 }),
  scenery.moon(1470, 130, 0.9),
  cloudBank(740, palette.mix(light.night, light.purple, 0.4), palette.mix(light.night, palette.purple, 0.4), -40),
  cloudBank(806, palette.mix(palette.purple, light.purple, 0.6), palette.purple, 70),
})

local SIGNS = { "a", "1", "b", "2", "c", "3", "d", "4", "e", "5" }
local outerRing = round("outer_ring", 740, {
  svg.group { opacity = 0.18, hoop(334, 58, white) },
  hoop(364, 4, light.yellow), hoop(304, 4, light.yellow),
  around(2 * #SIGNS, 334, function(i)
    if i % 2 == 1 then return kit.draw.sparkle(0, 0, 13, light.cream) end
    return svg.text(SIGNS[i // 2], 0, 0, { size = 46, weight = 1.5, fill = light[HUES[i // 2 % #HUES + 1]] })
  end),
})
local innerRing = round("inner_ring", 600, around(60, 278, function(i)
  return i % 6 == 0 and kit.draw.star(16, HUES[i // 6 % #HUES + 1]) or svg.circle(0, 0, 3, light.cream)
end))

local disc = round("disc", 440, {
  svg.glow(0, 0, 220, light.yellow, 0.9),
  svg.circle(0, 0, 184, { fill = svg.radial { light.cream, light.pink, palette.purple }, stroke = light.yellow, width = 12 }),
  svg.star(0, 0, 172, { fill = palette.yellow, stroke = white, width = 8 }, { points = 6, round = 0.12 }),
  around(6, 0, function() return svg.circle(0, -142, 12, { fill = white, rotate = 30 }) end),
})
local halo = round("halo", 200, svg.glow(0, 0, 100, light.yellow, 0.6))

local function magicCircle()
  local rig = {
    { name = "halo", at = { 0, 130 }, scale = 2.6, picture = halo },
    { name = "floor", scale = { 1, 0.3 } },
    { name = "disc", parent = "floor", picture = disc },
  }
  return figure.animated("Animations/loading/magic", rig, {
    states = {
      ["1"] = m.together(m.popIn { time = 0.5 }, m.on("disc", m.spin { turns = 0.5, time = 0.6, ease = "easeOutQuad" })),
      ["2"] = { m.fill(6, m.on("disc", m.spin { time = 6 }), m.on("halo", m.pulse { scale = 1.1, time = 2 })), loop = true },
      ["3"] = m.together(m.popOut(), m.on("disc", m.spin { turns = 0.5, time = 0.35 })),
    },
  })
end

local function bouncingStars()
  local rig, names = {}, {}
  for i = 1, 3 do
    names[i] = "star" .. i
    rig[i] = { name = names[i], at = { 66 * (i - 2), 0 }, scale = 0.56, picture = kit.starOn }
  end
  return figure.animated("Animations/loading/stars", rig, {
    default = "arrive",
    states = {
      arrive = { m.stagger(0.08, names, m.popIn { time = 0.3 }), transitions = { { to = "bounce" } } },
      bounce = { m.stagger(0.16, names, m.hop { height = 20 }), loop = true },
    },
  })
end

local mascot = figure.animated("Animations/loading/learn_tibo", tibo.rig(), {
  states = { ["1"] = tibo.appear, ["2"] = { m.together(tibo.idle, tibo.wave), loop = true }, ["3"] = tibo.vanish },
})

scene.template("Prefabs/Loading/TransitionLearn", ui.group "TransitionLearn" {
  pin = "stretch",
  c.TransitionLearn {},
  ui.image "panelMask" { pin = "stretch", solid = true, catchesPointer = true, color = dark.night .. "00" },
  ui.image "imgBg" { sprite = night, color = UNSEEN },
  ui.image "imgMaginCW" { sprite = outerRing, color = UNSEEN },
  ui.image "imgMaginCCW" { sprite = innerRing, color = UNSEEN },
  object "transitionMagic" { active = false, position = { 0, FLOOR }, scale = 100, magicCircle() },
  object "transitionTibo" { active = false, position = { 0, FLOOR }, scale = 100, mascot },
  object "transitionLoading" { active = false, position = { 0, FLOOR - 104 }, scale = 100, bouncingStars() },
})
