-- 认一认: in an orchard, Tibo wonders what is on a card. A bulb lights up, and the card turns over.
local intro = require "loading.intros.intro"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local light, dark = palette.light, palette.dark

-- Seconds, in step with the sounds. The star comes at four fifths of the act.
local IDEA, BURST = 1.1, 1.7
local BULB = { 20, 40 }
local FAR = { haze = { light.sky, 0.3 }, fruit = light.red }

local background = {
  scenery.sky "day", scenery.sun(226, 170, 0.8), scenery.cloud(450, 240, 0.55), scenery.cloud(1290, 130, 0.6), scenery.cloud(1540, 220, 0.8),
  scenery.hills(450),
  scenery.tree(500, 530, 0.42, FAR), scenery.tree(900, 540, 0.36, FAR), scenery.tree(1340, 510, 0.45, FAR),
  scenery.tree(330, 640, 1.15, { fruit = palette.red }), scenery.tree(90, 690, 1.35, { fruit = palette.orange }),
  scenery.tree(1530, 680, 1.4, { fruit = palette.red }), scenery.bush(1330, 650, 0.8, { fruit = light.pink }),
  svg.ellipse(1110, 700, 70, 12, { fill = palette.shadow, opacity = 0.14 }),
  svg.shaded(svg.rect(1096, 520, 28, 182, 10), palette.brown, dark.brown, { 8, 0 }),
  scenery.grass(1092, 706), scenery.grass(1132, 708, 0.8), scenery.grass(860, 660, 0.7), scenery.grass(240, 740),
  scenery.flower(440, 736, 1), scenery.flower(392, 750, 0.8, light.pink), scenery.flower(920, 748, 0.9, light.yellow),
  scenery.flower(1400, 750, 1, light.pink), scenery.mushroom(1250, 736, 1), scenery.mushroom(1288, 744, 0.6),
}

local function card(name, shapes) return { name, intro.picture("card_" .. name, { 290, 310 }, { kit.draw.panel(290, 310), shapes }) } end
local apple = svg.noto("red-apple", 0, -6, 180)
local shadowOfApple = svg.group {
  fill = light.purple,
  svg.path("M0 -52 C40 -78 82 -48 78 4 C74 56 40 84 0 74 C-40 84 -74 56 -78 4 C-82 -48 -40 -78 0 -52 Z M0 -50 Q0 -96 46 -92 Q40 -58 0 -50 Z"),
}

local rig = {
  { name = "card", at = { 278, -90 }, pictures = {
    card("hidden", { shadowOfApple, svg.text("?", 0, 10, { size = 100, weight = 4, fill = palette.white }) }), card("known", apple),
  } },
  tibo.rig { at = { -170, -316 }, scale = 1.1 },
  { name = "bulb", at = BULB, active = false,
    picture = intro.picture("bulb", { 240, 240 }, { svg.glow(0, -10, 110, light.yellow), svg.noto("light-bulb", 0, 0, 150) }) },
}

local idea = m.together(
  m.on("tiboQuestion", m.set("active", false)),
  m.on("eyes", m.set("position", { 0, 0 })),
  m.on("head", m.keys("angle", { { 0, 8 }, { 0.2, 0 } })),
  m.on("mouth", m.set("scale", 1)),
  m.on("armRight", m.keys("angle", { { 0, 168 }, { 0.2, 66 }, { 0.8, 66 }, { 1, 0 } }), m.move { from = { 26, -6 }, time = 0.2 }),
  m.on("tiboAloft", m.hop { height = 40, time = 0.5, shadow = "tiboShadow" }),
  tibo.face("wow", "wide", BURST / 0.8 - IDEA))

local act = m.together(
  m.sequence(m.stretch(IDEA, tibo.think), idea),
  m.on("card", m.sway { angle = 3, time = IDEA }, m.keys("picture", { { 0, "hidden" }, { IDEA + 0.25, "known" } }),
    m.after(IDEA + 0.1, m.hold("scale", { 0, 1 }, 0, 0.15))),
  m.on("bulb", m.keys("active", { { 0, false }, { IDEA, true } }), m.after(IDEA, m.popIn()), m.after(BURST, m.burst { time = 0.3 })))

local known = m.on("card", m.look "known")

intro.define("Recognize", {
  background = background,
  tibo = { at = { 0, 0 }, rig = rig, states = {
    ["1"] = intro.leadsTo("2", act),
    ["2"] = intro.loop(m.together(known, tibo.idle, tibo.cheer, m.after(2, tibo.wave))),
  } },
  star = BULB,
  title = { text = "认一认", pinyin = "ren4 yi5 ren4", hue = "orange", voice = "Audios/recognize", states = { "11", "12" } },
})
