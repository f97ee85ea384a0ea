-- Digit 3 in the vegetable garden. A bed of soil lies between the rows, with the way of a "3" marked in it.
-- The child digs the 3 from the star with a shovel that follows the finger, both bumps in one go; lifts, and
-- waters the furrow along the same way; and flowers come up all along it. At the card table three cards hide
-- what grows in the garden.
local effects = require "lib.effects"
local figure = require "lib.figure"
local frame = require "art.numbers_frame"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local track = require "art.digit_track"

local object, c = scene.object, scene.components
local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix

local N = 3
local STROKE = { stroke = 1 }
local UPPER, LOWER = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }

local function px(x, y) return 832 + x * 100, 384 - y * 100 end

local GROUND = -2.33 -- Where the digit stands.

---- The garden

local function fence(top, bottom)
  local shapes = { svg.rect(-10, top + 30, 1684, 16, 6, light.brown), svg.rect(-10, top + 80, 1684, 16, 6, light.brown) }
  for x = 20, 1664, 70 do
    shapes[#shapes + 1] = svg.shaded(svg.path(svg.format("M%s %s L%s %s L%s %s L%s %s L%s %s Z",
      x - 18, bottom, x - 18, top + 14, x, top, x + 18, top + 14, x + 18, bottom)), light.cream, palette.cream, { 5, 0 })
  end
  return shapes
end

-- A row of vegetables, standing on the ground at `y`.
local function row(names, left, right, y, size)
  local shapes = {}
  for i, name in ipairs(names) do
    local x = left + (right - left) * (i - 1) / math.max(1, #names - 1)
    shapes[#shapes + 1] = svg.ellipse(x, y + 4, size * 0.4, size * 0.1, { fill = palette.shadow, opacity = 0.2 })
    shapes[#shapes + 1] = svg.noto(name, x, y - size * 0.42, size)
  end
  return shapes
end

local _, groundTop = px(0, GROUND + 0.9)
local bedLeft, bedTop = px(-1.75, 2.45)
local bedRight, bedBottom = px(2.2, -2.55)

local garden = picture.background("Sprites/num3/garden", {
  scenery.sky "day",
  scenery.sun(190, 100, 0.8),
  scenery.cloud(1260, 120, 0.7),
  scenery.hills(360),
  scenery.tree(1440, 330, 0.8), scenery.tree(230, 320, 0.7, { fruit = palette.red }),
  fence(300, 420),
  svg.rect(0, 410, 1664, 358, 0, svg.linear { { 0, palette.green }, { 1, dark.green }, to = { 0, 1 } }),
  scenery.scatter(26, { 20, 430, 1644, 750 }, function(x, y, chance) return scenery.grass(x, y, 0.6 + 0.5 * chance, light.green) end),
  -- The bed of soil that the digit is dug into.
  svg.shaded(svg.rect(bedLeft, bedTop, bedRight - bedLeft, bedBottom - bedTop, 90), palette.brown, dark.brown, { 10, 12 }),
  scenery.scatter(40, { bedLeft + 40, bedTop + 40, bedRight - 40, bedBottom - 40 }, function(x, y, chance)
    return svg.ellipse(x, y, 6 + 8 * chance, 4 + 4 * chance, { fill = chance > 0.5 and light.brown or dark.brown, opacity = 0.6 })
  end),
  -- Rows at either side, and flowers along the fence.
  row({ "carrot", "eggplant", "carrot" }, 1230, 1560, 540, 90),
  row({ "ear-of-corn", "herb", "ear-of-corn", "herb" }, 1160, 1600, 700, 100),
  row({ "seedling", "herb" }, 90, 330, 720, 80),
  scenery.flower(60, 430, 0.9, palette.pink), scenery.flower(140, 440, 0.8, palette.yellow), scenery.flower(1620, 440, 0.9, palette.purple),
  scenery.mushroom(1040, 740, 0.8),
})

---- The way of the digit, the shovel and the water

local bed = track.road("Sprites/num3/way", N, {
  fill = mix(palette.brown, palette.cream, 0.45), edge = dark.brown, centre = light.cream, arrows = true, stars = true,
})

-- The shovel, held with its blade's edge at its pivot, where the finger is.
local shovel = picture.draw("Sprites/num3/shovel", {
  size = { 170, 170 }, origin = { 30, 150 },
  svg.noto("shovel", 55, -65, 150),
})

-- The same way twice: dug into a dark furrow, then darkened again by the water.
local PARTS = { UPPER, LOWER }
local dig = track.parts(N, PARTS, { ink = dark.brown, sheen = palette.brown, width = 0.56, prefix = "num3/dig" })
local water = track.parts(N, PARTS, { ink = mix(dark.brown, palette.blue, 0.5), sheen = light.blue, width = 0.4, prefix = "num3/water" })
for i, part in ipairs(water.children) do
  part.name = "part" .. (#PARTS + i)
  table.insert(dig.children, part)
end
-- The shovel's two ways, one along each bump.
local paths = object "paths" {
  track.nodes("path1", N, UPPER, 24),
  track.nodes("path2", N, LOWER, 24),
}

---- The flowers that come up along the watered furrow

local BLOOMS = { "sunflower", "tulip", "hibiscus" }
local blooms = {}
for i, name in ipairs(BLOOMS) do
  blooms[i] = picture.draw("Sprites/num3/bloom_" .. name, {
    size = { 120, 130 }, origin = { 60, 122 },
    svg.line("M0 0 Q-4 -24 0 -46", 8, palette.green),
    svg.shaded(svg.path("M0 -10 Q-30 -16 -38 -40 Q-12 -36 0 -18 Z"), palette.green, dark.green, { 2, 3 }),
    svg.shaded(svg.path("M1 -16 Q30 -22 38 -46 Q12 -42 1 -24 Z"), palette.green, dark.green, { 2, 3 }),
    svg.noto(name, 0, -78, 84),
  })
end
local flowerRig, flowerNames = {}, {}
for i, p in ipairs(track.spaced(N, STROKE, 1.05, 0.35)) do
  local name = "bloom" .. i
  flowerNames[i] = name
  flowerRig[i] = { name = name, at = { p[1] * 100, p[2] * 100 - 6 }, picture = blooms[(i - 1) % #blooms + 1], active = false, scale = 0.8 }
end
local function shown(names)
  local all = {}
  for i, name in ipairs(names) do all[i] = m.on(name, m.set("active", true)) end
  return m.together(all)
end
local flowerSkeleton = figure.skeleton("Animations/num3/flowers_skeleton", flowerRig, {
  -- At rest nothing has come up yet.
  ["1"] = m.wait(0.1),
  -- They come up one after another along the 3, from its start.
  ["2"] = m.stagger(0.18, flowerNames, m.set("active", true), m.popIn { time = 0.5 }, m.after(0.5, m.sway { angle = 6, time = 0.6 })),
  ["3"] = m.together(shown(flowerNames), m.stagger(0.1, flowerNames, m.hop { height = 20, time = 0.5 })),
  -- In bloom, nodding in the breeze.
  ["4"] = { m.fill(2.4, shown(flowerNames), m.stagger(0.2, flowerNames, m.sway { angle = 5, time = 2.4 })), times = 0 },
})

local function looping(name, motion)
  return c.Animator { controller = figure.controller("Animations/num3/" .. name, {
    default = name, states = { [name] = { motion, loop = true } },
  }) }
end

---- Sounds

sound.chinese("Audios/num3/num3_dub1", "从星星开始，拿着铲子，沿着数字三挖一条沟吧！",
  "cong2 xing1 xing1 kai1 shi3, na2 zhe5 chan3 zi5, yan2 zhe5 shu4 zi4 san1 wa1 yi4 tiao2 gou1 ba5!")
sound.chinese("Audios/num3/num3_dub2", "挖好了！松开手，再从星星开始，沿着三浇水吧！",
  "wa1 hao3 le5! song1 kai1 shou3, zai4 cong2 xing1 xing1 kai1 shi3, yan2 zhe5 san1 jiao1 shui3 ba5!")
sound.chinese("Audios/num3/num3_dub3", "哇，开出了好多漂亮的花！", "wa1, kai1 chu1 le5 hao3 duo1 piao4 liang5 de5 hua1!")
sound.clip("Audios/num3/shovel", piece.loop(notes.effect {
  tempo = 260, room = 0.1,
  { "breath", "C4>G4 . C4>A4 .", velocity = 70 },
  { "drums", "guiro@60 . shaker@50 . guiro@60 . shaker@50 ." },
}))
sound.clip("Audios/num3/water", piece.loop(notes.effect {
  tempo = 300, room = 0.4,
  { "seashore", "C5:4", velocity = 60 },
  { "kalimba", "G6@40 E6@35 C7@40 A6@35 G6@40 D7@35 E6@40 C7@35" },
}))
sound.clip("Audios/num3/flower", piece.sequence { effects.rise, effects.sparkle })

---- The scene

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "way" { c.SpriteRenderer { sprite = bed, sortingOrder = 1 } },
  object "flower" { c.Armature { skeleton = flowerSkeleton, animation = "1", sortingOrder = 5 } },
  object "moveItem" { active = false, c.SpriteRenderer { sprite = shovel, sortingOrder = 8 } },
  object "snail" {
    position = { -1.9, -3.25 },
    object "crawler" { c.SpriteRenderer { sprite = picture.noto("Sprites/num3/snail", "snail", 80), sortingOrder = 4 },
      looping("crawl", m.together(m.drift { x = 0.5, time = 12 }, m.breathe { depth = 0.06, time = 1.2 })) },
  },
  object "butterfly" {
    position = { -3.2, 1.6 },
    object "flyer" { c.SpriteRenderer { sprite = picture.noto("Sprites/num3/butterfly", "butterfly", 70), sortingOrder = 7 },
      looping("flutter", m.together(m.drift { x = 0.6, y = 0.3, time = 6 }, m.bob { height = 0.15, time = 1.2 },
        m.keys("scale", { { 0, 1 }, { 0.15, { 0.55, 1 } }, { 0.3, 1 } }))) },
  },
  -- Where the finger may trace: over both bumps.
  track.collider("collider", N, UPPER),
  track.collider("collider", N, LOWER),
  paths,
}

-- What the cards hide: what grows in the garden, which jumps for joy when found.
local function grown(name)
  local drawn = picture.draw("Sprites/num3/card_" .. name, { size = { 150, 150 }, origin = { 75, 140 }, svg.noto(name, 0, -68, 136) })
  return figure.skeleton("Animations/num3/card_" .. name .. "_skeleton", { { name = "plant", picture = drawn } }, {
    ["1"] = { m.sway { angle = 4, time = 2.4 }, times = 0 },
    ["2"] = m.hop { height = 50, time = 0.6 },
  })
end
local hidden = {}
for i, name in ipairs { "tulip", "carrot", "sunflower" } do
  hidden[i] = object "item" { position = { 0, -0.7 }, c.Armature { skeleton = grown(name), animation = "1", sortingOrder = 5 } }
end

-- Three cards side by side, as large as lets them stand apart on a 4:3 screen.
local CARD_SCALE = 0.95
local cards = frame.cards({ { -1.35, -0.5, 0 }, { 1.05, -0.5, 0 }, { 3.45, -0.5, 0 } }, hidden)
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end

scene.define("Write_3", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(garden),
    gameArea,
    cards,
  },
  dig,
  frame.digit(N),
  frame.teaching(N),
  frame.returnButton "manager",
  object "manager" { c.Num3Manager {} },
})
