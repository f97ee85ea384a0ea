-- Digit 5 on a farm field. The digit walks in and writes itself; a ploughed furrow in the shape of "5" lies
-- in the field, with seed holes along it. The child pulls a seed bag along both strokes from the star, the
-- upright and the round belly first, then the bar across the top, and wheat grows where the seeds fall.
-- Then a little harvester drives the same way and cuts the ripe wheat. At the card table five cards hide
-- five things baked from wheat.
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
local light, dark, white = palette.light, palette.dark, palette.white

local DIGIT = 5
local FIRST, SECOND = { stroke = 1 }, { stroke = 2 }
local UPRIGHT, BELLY = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }
-- The nodes that the tool hops along, about a quarter of a unit apart.
local NODES = { 33, 9 }
-- The wheat: how many plants stand along each stroke, between these fractions of it.
local PLANTS = { 15, 4 }
local PLANTED = { { 0.06, 0.95 }, { 0.2, 0.92 } }
local START_SIZE = { 1.3, 1.3 }
local BAG_HOME = { 0.05, 2.42, 1 }
local HARVESTER_HOME = { -0.53, 2.14, 1 }

local soil, soilEdge = palette.mix(palette.brown, light.brown, 0.45), palette.mix(palette.brown, dark.brown, 0.3)
local straw = palette.mix(palette.yellow, light.orange, 0.4)


---- The field

-- Rows of a crop running across the field, each a little lighter than the soil between them.
local function cropRows(top, bottom, count, hue, lineHue)
  local shapes = {}
  for i = 0, count - 1 do
    local y = top + (bottom - top) * i / (count - 1)
    local width = 4 + 10 * i / (count - 1)
    shapes[#shapes + 1] = svg.line(svg.format("M0 %s Q832 %s 1664 %s", y, y - 6, y), width, i % 2 == 0 and hue or lineHue)
  end
  return shapes
end

local function barn(x, y, scale)
  return svg.group { at = { x, y }, scale = scale,
    svg.shaded(svg.rect(-90, -120, 180, 120, 8), palette.red, dark.red, { 12, 0 }),
    svg.shaded(svg.polygon { { -106, -112, 0.1 }, { 0, -190, 0.15 }, { 106, -112, 0.1 } }, light.red, palette.red, { 8, 6 }),
    svg.rect(-34, -80, 68, 80, 6, white),
    svg.rect(-28, -74, 56, 74, 4, dark.red),
    svg.line("M-28 -74 L28 0 M28 -74 L-28 0", 6, white),
    svg.circle(0, -140, 16, { fill = light.yellow, stroke = white, width = 5 }),
  }
end

local function fence(y, from, to)
  local shapes = { svg.rect(from, y - 52, to - from, 10, 5, light.brown), svg.rect(from, y - 26, to - from, 10, 5, light.brown) }
  for x = from + 10, to, 56 do
    shapes[#shapes + 1] = svg.shaded(svg.path(svg.format("M%s %s V%s L%s %s L%s %s V%s Z", x - 9, y, y - 64, x, y - 76, x + 9, y - 64, y)),
      light.brown, palette.brown, { 4, 0 })
  end
  return shapes
end

local field = picture.background("Sprites/num5/field", {
  scenery.sky "day",
  scenery.sun(1260, 100, 0.6),
  scenery.cloud(300, 90, 0.6), scenery.cloud(760, 60, 0.45), scenery.cloud(1150, 120, 0.5),
  scenery.hill({ 270, 240, 260, 230, 250, 270, 240, 250 }, palette.mix(light.green, light.sky, 0.4), light.green),
  barn(560, 312, 0.8),
  scenery.tree(1500, 300, 0.6, { fruit = palette.red }),
  scenery.tree(1390, 310, 0.45),
  scenery.hill({ 320, 310, 300, 315, 305, 300, 320, 310 }, palette.mix(light.yellow, light.lime, 0.5), palette.mix(palette.lime, light.yellow, 0.3)),
  cropRows(330, 720, 14, palette.mix(palette.lime, light.yellow, 0.45), palette.mix(light.lime, palette.yellow, 0.35)),
  fence(330, 20, 560),
  fence(330, 1110, 1650),
  svg.noto("sunflower", 90, 600, 120), svg.noto("sunflower", 170, 650, 96), svg.noto("sunflower", 1580, 620, 120),
  svg.noto("rooster", 1190, 262, 84),
  scenery.scatter(18, { 20, 680, 1644, 760 }, function(x, y, chance) return scenery.grass(x, y, 0.8 + 0.6 * chance, palette.green) end),
  -- Flowers at either side of the furrow, none in its way.
  scenery.scatter(5, { 250, 420, 620, 740 }, function(x, y, chance)
    return scenery.flower(x, y, 0.6 + 0.3 * chance, chance > 0.5 and light.pink or white)
  end),
  scenery.scatter(5, { 1060, 420, 1420, 740 }, function(x, y, chance)
    return scenery.flower(x, y, 0.6 + 0.3 * chance, chance > 0.5 and white or light.pink)
  end),
})

-- The furrow in the shape of the digit, ploughed into the field, with its arrows and starting stars.
local furrow = track.road("Sprites/num5/furrow", DIGIT, { fill = soil, edge = soilEdge, centre = palette.mix(soil, white, 0.35) })

---- The wheat

local mound = picture.draw("Sprites/num5/mound", {
  size = { 48, 24 }, origin = { 24, 14 },
  svg.shaded(svg.ellipse(0, 0, 19, 7), palette.brown, dark.brown, { 0, 3 }),
  svg.circle(-6, -2, 2.5, palette.yellow), svg.circle(5, -1, 2.5, palette.yellow),
})

-- A stalk with its ear, standing on its foot.
local stalk = picture.draw("Sprites/num5/stalk", {
  size = { 56, 86 }, origin = { 28, 82 },
  svg.group { scale = 0.64,
  svg.line("M0 0 Q-3 -50 2 -78", 5, palette.green),
  svg.path("M0 -30 Q-26 -42 -32 -66 Q-8 -56 0 -40 Z", palette.green),
  svg.path("M1 -46 Q24 -56 30 -80 Q8 -72 1 -56 Z", dark.lime),
  svg.group { at = { 2, -98 },
    svg.line("M0 22 V-26", 4, dark.yellow),
    (function()
      local grains = {}
      for i = 0, 4 do
        local y = 16 - i * 10
        grains[#grains + 1] = svg.shaded(svg.ellipse(-7, y, 7, 10, { rotate = -25 }), straw, dark.yellow, { 2, 2 })
        grains[#grains + 1] = svg.shaded(svg.ellipse(7, y - 4, 7, 10, { rotate = 25 }), straw, dark.yellow, { 2, 2 })
      end
      return grains
    end)(),
    svg.shaded(svg.ellipse(0, -32, 6, 9), straw, dark.yellow, { 1, 2 }),
    svg.line("M-7 -30 L-16 -52 M0 -40 V-60 M7 -30 L16 -52", 2, dark.yellow),
  },
  },
})

local wheatSkeleton = figure.skeleton("Animations/num5/wheat_skeleton", {
  { name = "mound", picture = mound },
  { name = "stalk", picture = stalk, at = { 0, 2 } },
}, {
  -- Sown: only the little mound with its seeds.
  ["0"] = m.on("stalk", m.set("scale", 0)),
  -- Grows out of the soil and overshoots a little.
  ["1"] = m.on("stalk", m.keys("scale", { { 0, 0 }, { 0.3, { 0.7, 1.2 } }, { 0.45, 1.08 }, { 0.6, 1 } })),
  ["2"] = { m.fill(2.4, m.on("stalk", m.sway { angle = 6, time = 2.4 })), times = 0 },
  -- Sinks back into the soil.
  ["3"] = m.on("stalk", m.keys("scale", { { 0, 1 }, { 0.3, 0 } })),
})

local function plants(stroke)
  local run = { stroke = stroke, from = PLANTED[stroke][1], to = PLANTED[stroke][2] }
  local children = {}
  for i, at in ipairs(track.points(DIGIT, run, PLANTS[stroke])) do
    children[i] = object("item" .. (i - 1)) {
      position = { at[1], at[2], 0 },
      c.Armature { skeleton = wheatSkeleton, animation = "0", sortingOrder = 3 },
      c.Num5Wheat {},
    }
  end
  return object("strokes" .. stroke) { children }
end

---- The tools

-- The seed bag hangs from its spout, where the seeds come out.
local bag = picture.draw("Sprites/num5/seed_bag", {
  size = { 140, 150 }, origin = { 14, 136 },
  svg.group { at = { 58, -66 }, rotate = 32,
    svg.shaded(svg.path("M-40 -26 Q-52 40 -30 56 Q0 66 30 56 Q52 40 40 -26 Q0 -38 -40 -26 Z"), light.brown, palette.brown, { 8, 8 },
      { svg.path("M-22 10 Q0 22 22 10", { fill = "none", stroke = palette.brown, width = 4 }), svg.noto("ear-of-corn", 0, 30, 36) }),
    svg.shaded(svg.path("M-30 -28 Q-36 -50 -18 -56 Q0 -44 18 -56 Q36 -50 30 -28 Z"), light.brown, palette.brown, { 4, 4 }),
    svg.rect(-34, -36, 68, 12, 6, palette.red),
  },
  svg.shaded(svg.path("M14 -30 L-2 -6 Q-4 2 4 2 L30 -16 Z"), light.brown, palette.brown, { 2, 2 }),
})
local seed = picture.draw("Sprites/num5/seed", {
  size = { 20, 24 }, origin = "centre", svg.shaded(svg.ellipse(0, 0, 6, 9), palette.yellow, dark.yellow, { 1, 2 }),
})

local SEEDS = 4
local seedParts, seedMotions = {}, {}
for i = 1, SEEDS do
  seedParts[i] = { name = "seed" .. i, picture = seed, at = { -34, -46 }, active = false }
  local drift = (i % 2 == 0) and 10 or -6
  seedMotions[i] = m.after((i - 1) * 0.2, m.on("seed" .. i,
    m.keys("active", { { 0, true }, { 0.4, false } }),
    m.move { from = { 0, 4 }, to = { drift, -16 }, time = 0.4, ease = "easeInQuad" }))
end

local bagSkeleton = figure.skeleton("Animations/num5/seed_bag_skeleton", {
  seedParts,
  { name = "bag", picture = bag, at = { -30, -44 } },
}, {
  dao = { m.fill(0.8, m.on("bag", m.shake { angle = 7, time = 0.4 }), seedMotions), times = 0 },
  jingzhi = { m.fill(2, m.on("bag", m.bob { height = 6, time = 2 })), times = 0 },
})

-- The harvester seen from above, its reel in front and at its pivot, so that it cuts where it stands.
local harvester = picture.draw("Sprites/num5/harvester", {
  size = { 150, 170 }, origin = { 75, 140 },
  svg.group { shadow = { y = 4, blur = 4, colour = palette.shadow, opacity = 0.3 },
    svg.rect(-56, -128, 24, 46, 10, dark.grey), svg.rect(32, -128, 24, 46, 10, dark.grey),
    svg.rect(-52, -40, 20, 34, 8, dark.grey), svg.rect(32, -40, 20, 34, 8, dark.grey) },
  svg.shaded(svg.rect(-40, -136, 80, 118, 20), palette.red, dark.red, { 8, 8 }),
  svg.shaded(svg.rect(-26, -84, 52, 40, 12), light.sky, palette.sky, { 4, 4 }),
  svg.circle(-14, -74, 6, white),
  svg.rect(-8, -136, 16, 22, 6, dark.grey),
  svg.rect(-60, -20, 120, 12, 6, dark.yellow),
})
local function reel(shift)
  local tines = {}
  for x = -56 + shift, 56, 16 do tines[#tines + 1] = svg.line(svg.format("M%s -14 V14", x), 5, dark.orange) end
  return picture.draw("Sprites/num5/reel" .. shift, {
    size = { 150, 40 }, origin = "centre",
    svg.shaded(svg.rect(-66, -14, 132, 28, 14), palette.yellow, palette.orange, { 3, 4 }),
    tines,
  })
end
local harvesterSkeleton = figure.skeleton("Animations/num5/harvester_skeleton", {
  { name = "body", picture = harvester },
  { name = "reel", parent = "body", pictures = { { "reel", reel(0) }, { "turned", reel(8) } } },
}, {
  dao = { m.fill(0.4, m.on("body", m.shake { angle = 2, time = 0.2 }),
    m.on("reel", m.keys("picture", { { 0, "" }, { 0.1, "turned" }, { 0.2, "" }, { 0.3, "turned" }, { 0.4, "" } }))), times = 0 },
  jingzhi = { m.fill(2, m.on("body", m.breathe { depth = 0.02 })), times = 0 },
})

---- Life in the field

local butterfly = picture.noto("Sprites/num5/butterfly", "butterfly", 70)
local bird = picture.noto("Sprites/num5/bird", "bird", 64)

---- Sounds

sound.chinese("Audios/num5/num5_dub1", "从星星开始，拉着种子袋，沿着田里的小路撒种子，写出数字五吧！",
  "cong2 xing1 xing1 kai1 shi3, la1 zhe5 zhong3 zi5 dai4, yan2 zhe5 tian2 li3 de5 xiao3 lu4 sa3 zhong3 zi5, xie3 chu1 shu4 zi4 wu3 ba5!")
sound.chinese("Audios/num5/num5_dub2", "麦子长高啦！开着收割机，再写一遍数字五，把麦子收回家吧！",
  "mai4 zi5 zhang3 gao1 la5! kai1 zhe5 shou1 ge1 ji1, zai4 xie3 yi2 bian4 shu4 zi4 wu3, ba3 mai4 zi5 shou1 hui2 jia1 ba5!")
sound.chinese("Audios/num5/num5_dub3", "大丰收！你写的数字五真漂亮！",
  "da4 feng1 shou1! ni2 xie3 de5 shu4 zi4 wu3 zhen1 piao4 liang5!")
sound.clip("Audios/num5/seed", piece.loop(notes.effect {
  tempo = 280, room = 0.3,
  { "drums", "shaker shaker shaker shaker shaker shaker shaker shaker", velocity = 55 },
  { "kalimba", "C6 . E6 . G6 . E6 .", velocity = 45 },
}))
sound.clip("Audios/num5/harvester", piece.loop(notes.effect {
  tempo = 300, room = 0.2,
  { "drums", "kick hat kick hat kick hat kick hat", velocity = 65 },
  { "tuba", "C2 . G1 . C2 . G1 .", velocity = 60 },
  { "woodblock", ". C5 . C5 . C5 . C5", velocity = 40 },
}))

---- The game area

local function strokeNodes(stroke)
  return track.nodes("path" .. stroke, DIGIT, { stroke = stroke }, NODES[stroke])
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "furrow" { c.SpriteRenderer { sprite = furrow, sortingOrder = 1 } },
  plants(1),
  plants(2),
  -- The strokes' areas first, so that a finger on a start and a stroke finds the start.
  track.collider("collider1", DIGIT, FIRST),
  track.collider("collider2", DIGIT, SECOND, { enabled = false }),
  track.start("start1", DIGIT, FIRST, { size = START_SIZE }),
  track.start("start2", DIGIT, SECOND, { size = START_SIZE, enabled = false }),
  object "paths" { strokeNodes(1), strokeNodes(2) },
  track.movePath("movePath1", DIGIT, UPRIGHT, { fields = { moveItem = "virtualMoveItem" } }),
  track.movePath("movePath2", DIGIT, BELLY, { fields = { moveItem = "virtualMoveItem" } }),
  track.movePath("movePath3", DIGIT, SECOND, { fields = { moveItem = "virtualMoveItem" } }),
  object "virtualMoveItem" { position = { -0.62, 1.9, 1 } },
  object "moveItem1" {
    position = BAG_HOME,
    c.Armature { skeleton = bagSkeleton, animation = "jingzhi", sortingOrder = 6 },
  },
  object "moveItem2" {
    position = HARVESTER_HOME, scale = { 0, 0, 1 },
    c.Armature { skeleton = harvesterSkeleton, animation = "jingzhi", sortingOrder = 6 },
  },
  object "butterfly" {
    position = { 3.3, 0.6, 0 },
    c.SpriteRenderer { sprite = butterfly, sortingOrder = 2 },
    c.Animator { controller = figure.controller("Animations/num5/butterfly", {
      default = "flutter",
      states = { flutter = { m.fill(6, m.drift { x = 0.6, y = 0.3, time = 6 }, m.bob { height = 0.15, time = 0.6 },
        m.sway { angle = 10, time = 1.5 }), loop = true } },
    }) },
  },
  object "bird" {
    position = { -2.6, 3.0, 0 },
    c.SpriteRenderer { sprite = bird, sortingOrder = 2 },
    c.Animator { controller = figure.controller("Animations/num5/bird", {
      default = "glide",
      states = { glide = { m.fill(8, m.drift { x = 1.2, y = 0.15, time = 8 }, m.bob { height = 0.1, time = 1 }), loop = true } },
    }) },
  },
}

---- The cards: five things baked from wheat

local function bakedThing(i, name)
  local rig = {
    { name = "glow", picture = picture.draw("Sprites/num5/glow", { size = { 200, 200 }, origin = "centre", svg.glow(0, 0, 96, light.yellow, 0.9) }),
      opacity = 0 },
    { name = "thing", picture = picture.noto("Sprites/num5/thing" .. i, name, 130) },
  }
  return object "item" {
    c.Armature {
      skeleton = figure.skeleton("Animations/num5/thing" .. i, rig, {
        ["1"] = { m.fill(2, m.on("thing", m.bob { height = 6 })), times = 0 },
        ["2"] = m.together(m.on("thing", m.times(2, m.hop { height = 50 })), m.on("glow", m.keys("opacity", { { 0, 0 }, { 0.3, 1 } }))),
      }),
      animation = "1", sortingOrder = frame.order.numbers - 2,
    },
  }
end

local CARD_SCALE = 0.56
local places = {}
for i = 1, 5 do places[i] = { -1.9 + (i - 1) * 1.45, -0.9, 0 } end
local cards = frame.cards(places, {
  bakedThing(1, "bread"), bakedThing(2, "croissant"), bakedThing(3, "baguette-bread"), bakedThing(4, "pretzel"),
  bakedThing(5, "sheaf-of-rice"),
})
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end
-- The counting numbers, small enough that five stand apart above their things.
cards.components[1].numScale, cards.components[1].numOffsetY = 0.5, 1.45

scene.define("Write_5", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(field),
    gameArea,
    cards,
  },
  frame.digit(DIGIT),
  frame.teaching(DIGIT),
  frame.returnButton "manager",
  object "manager" { c.Num5Manager {} },
})
