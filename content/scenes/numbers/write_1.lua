-- Digit 1 in the bakery kitchen. The digit walks in and writes itself; a cake appears with the stroke of
-- "1" on its front. The child traces it from the star at its top, the cake is frosted, and then the child
-- pipes a line of cream down the same stroke. At the card table one card hides a slice of cake, which the
-- digit eats before it walks off.
local effects = require "lib.effects"
local frame = require "art.numbers_frame"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local figure = require "lib.figure"
local track = require "art.digit_track"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

-- The stroke on the cake's front, in world units: the digit's own, from its top to its bottom at x = 0.
local STROKE = { stroke = 1 }
local STROKE_TOP, STROKE_BOTTOM, STROKE_WIDTH = track.point(1, STROKE, 0)[2], track.point(1, STROKE, 1)[2], 0.74
local STROKE_MIDDLE, STROKE_LENGTH = (STROKE_TOP + STROKE_BOTTOM) / 2, STROKE_TOP - STROKE_BOTTOM
local CAKE_TOP = 1.95
local BAG_HOME = { 0, 2.51, 1 }
local DOTS = 9

---- The kitchen

local function tiles()
  local shapes = {}
  for row = 0, 3 do
    for column = 0, 26 do
      local x, y = column * 64 + (row % 2) * 32 - 32, 430 + row * 44
      shapes[#shapes + 1] = svg.rect(x + 3, y + 3, 58, 38, 10, (row + column) % 2 == 0 and light.teal or white)
    end
  end
  return shapes
end

local function windowAt(x, y)
  return svg.group {
    at = { x, y },
    svg.rect(-150, -120, 300, 240, 40, white),
    svg.group { clip = svg.rect(-134, -104, 268, 208, 30),
      svg.rect(-134, -104, 268, 208, 0, light.sky), scenery.sun(70, -40, 0.55), scenery.cloud(-60, 10, 0.5),
      svg.rect(-134, 50, 268, 60, 0, light.green) },
    svg.rect(-6, -104, 12, 208, 0, white), svg.rect(-134, -6, 268, 12, 0, white),
    svg.rect(-170, 116, 340, 22, 11, palette.orange),
    svg.noto("potted-plant", -100, 80, 80), svg.noto("teapot", 100, 84, 72),
  }
end

local function shelf(x, y)
  return svg.group {
    at = { x, y },
    svg.shaded(svg.rect(-170, 0, 340, 22, 11), palette.brown, dark.brown, { 0, 5 }),
    svg.noto("honey-pot", -110, -40, 84), svg.noto("glass-of-milk", -20, -40, 80), svg.noto("cupcake", 70, -38, 84),
    svg.noto("strawberry", 140, -26, 52),
  }
end

local kitchen = picture.background("Sprites/num1/kitchen", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { { 0, light.peach }, { 1, palette.mix(light.peach, white, 0.4) }, to = { 0, 1 } }),
  scenery.scatter(14, { 40, 30, 1624, 380 }, function(x, y, chance) return svg.circle(x, y, 5 + 6 * chance, palette.mix(light.peach, white, 0.6)) end),
  tiles(),
  windowAt(300, 190),
  shelf(1330, 200),
  svg.rect(0, 596, 1664, 172, 0, palette.brown),
  svg.shaded(svg.rect(-20, 590, 1704, 40, 20), light.brown, palette.brown, { 0, 8 }),
  scenery.scatter(12, { 40, 660, 1624, 750 }, function(x, y, chance) return svg.ellipse(x, y, 40 + 30 * chance, 6, dark.brown) end),
})

---- The cake

-- The sponge with its layers, on a stand, seen from the front. Drawn around the cake's middle, y down.
local cake = picture.draw("Sprites/num1/cake", {
  size = { 480, 480 }, origin = { 240, 200 },
  svg.shaded(svg.path("M-60 170 H60 L80 260 H-80 Z"), light.grey, palette.grey, { 0, 6 }),
  svg.shaded(svg.ellipse(0, 262, 150, 18), white, light.grey, { 0, 6 }),
  svg.shaded(svg.ellipse(0, 172, 230, 26), white, palette.grey, { 0, 8 }),
  svg.shaded(svg.rect(-200, -170, 400, 340, 44), light.pink, palette.pink, { 10, 10 }),
  svg.rect(-200, -60, 400, 26, 0, palette.mix(palette.pink, white, 0.6)),
  svg.rect(-200, 50, 400, 26, 0, palette.mix(palette.pink, white, 0.6)),
  svg.group { opacity = 0.5, svg.line("M-170 -120 V120", 10, white) },
})

-- The frosting that pours over the top and runs down: it grows from the top edge.
local frosting = picture.draw("Sprites/num1/frosting", {
  size = { 440, 200 }, origin = { 220, 60 },
  svg.shaded(svg.path("M-212 0 Q-212 -6 -200 -6 H200 Q212 -6 212 0 V40 Q190 96 168 40 Q150 120 126 44 Q110 80 90 44 "
    .. "Q70 70 50 40 Q30 60 10 40 H-10 Q-30 64 -50 42 Q-74 116 -98 44 Q-120 70 -140 42 Q-166 104 -190 40 Q-206 60 -212 30 Z"),
    white, light.cream, { 0, 6 }),
  svg.noto("strawberry", -150, -26, 64), svg.noto("cherries", 150, -34, 72),
})

-- Where the stroke runs: a dotted groove, with the star where it begins.
local strokePixels = { STROKE_WIDTH * 100, STROKE_LENGTH * 100 }
local groove = picture.draw("Sprites/num1/groove", {
  size = { strokePixels[1] + 12, strokePixels[2] + 12 }, origin = "centre",
  svg.rect(-strokePixels[1] / 2, -strokePixels[2] / 2, strokePixels[1], strokePixels[2], strokePixels[1] / 2,
    { fill = palette.mix(light.pink, white, 0.3), stroke = white, width = 6, dash = { 14, 12 } }),
  svg.line(svg.format("M0 %s V%s", 30 - strokePixels[2] / 2, strokePixels[2] / 2 - 34), 8, white),
  svg.path(svg.format("M-18 %s L0 %s L18 %s", strokePixels[2] / 2 - 52, strokePixels[2] / 2 - 30, strokePixels[2] / 2 - 52),
    { fill = "none", stroke = white, width = 8 }),
})
local jam = picture.draw("Sprites/num1/jam", {
  size = strokePixels, origin = "centre",
  svg.shaded(svg.rect(-strokePixels[1] / 2, -strokePixels[2] / 2, strokePixels[1], strokePixels[2], strokePixels[1] / 2),
    palette.red, dark.red, { 5, 0 }, svg.group { opacity = 0.6, svg.line(svg.format("M-14 %s V%s", 26 - strokePixels[2] / 2, strokePixels[2] / 2 - 40), 8, light.red) }),
})
local startStar = picture.draw("Sprites/num1/start", {
  size = { 120, 120 }, origin = "centre",
  svg.glow(0, 0, 58, light.yellow, 0.9), kit.draw.star(40, "yellow"),
})

local creamDot = picture.draw("Sprites/num1/cream_dot", {
  size = { 96, 96 }, origin = "centre",
  svg.group { scale = 0.8,
  svg.shaded(svg.path("M-38 22 Q-44 2 -24 -2 Q-30 -24 -6 -24 Q0 -44 14 -24 Q36 -26 28 -2 Q46 4 38 22 Q0 34 -38 22 Z"),
    white, light.cream, { 4, 6 }),
  svg.circle(-12, -6, 5, white) },
})

-- The piping bag, its nozzle at its pivot.
local bag = picture.draw("Sprites/num1/piping_bag", {
  size = { 120, 124 }, origin = { 60, 120 },
  svg.group { scale = 0.82,
  svg.shaded(svg.path("M-58 -120 Q0 -146 58 -120 L14 -34 H-14 Z"), light.blue, palette.blue, { 8, 6 },
    { svg.rect(-60, -130, 120, 24, 12, white), svg.circle(-20, -90, 8, white), svg.circle(18, -72, 6, white) }),
  svg.shaded(svg.path("M-16 -36 H16 L6 -2 H-6 Z"), light.grey, palette.grey, { 3, 2 }),
  svg.path("M-6 -2 Q0 4 6 -2 Z", white) },
})

local slice = picture.noto("Sprites/num1/slice", "shortcake", 200)

---- Sounds

sound.chinese("Audios/num1/num1_dub1", "从星星开始，沿着蛋糕上的线，画出数字一吧！",
  "cong2 xing1 xing1 kai1 shi3, yan2 zhe5 dan4 gao1 shang4 de5 xian4, hua4 chu1 shu4 zi4 yi1 ba5!")
sound.chinese("Audios/num1/num1_dub2", "画得真好！按住奶油袋，从上往下挤奶油吧！",
  "hua4 de5 zhen1 hao3! an4 zhu4 nai3 you2 dai4, cong2 shang4 wang3 xia4 ji3 nai3 you2 ba5!")
sound.chinese("Audios/num1/num1_dub3", "哇，蛋糕真好吃！谢谢你！", "wa1, dan4 gao1 zhen1 hao3 chi1! xie4 xie5 ni3!")
sound.clip("Audios/num1/drawcream", piece.loop(notes.effect {
  tempo = 300, room = 0.4,
  { "celesta", "C6 E6 G6 E6 D6 F6 A6 F6", velocity = 50 },
}))
sound.clip("Audios/num1/addcream", piece.loop(notes.effect {
  tempo = 200, room = 0.2,
  { "breath", "C5>G5 . E5>C6 .", velocity = 70 },
  { "ocarina", ". G5>C6:0.5@40 . E5>A5:0.5@40" },
}))
sound.clip("Audios/num1/eatcake2", piece.sequence {
  effects.pop, 0.15, piece.gain(effects.thud, -6), 0.2, piece.gain(effects.thud, -6), 0.2, effects.sparkle,
})

---- The scene

local dots = {}
for i = 0, DOTS - 1 do
  local y = STROKE_TOP - 0.15 - i * (STROKE_LENGTH - 0.45) / (DOTS - 1)
  dots[#dots + 1] = object("cream" .. i) {
    position = { 0, y, 0 }, scale = { 0, 0, 0 },
    c.SpriteRenderer { sprite = creamDot, sortingOrder = 4 }, c.Num1Cream {},
  }
end

local function collider(name, middle, size, more)
  return object(name) { position = { 0, middle, 0 }, c.BoxCollider { size = size }, more }
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "cake" { position = { 0, 0.2 }, c.SpriteRenderer { sprite = cake, sortingOrder = 1 } },
  object "ny" { position = { 0, CAKE_TOP }, scale = { 1, 0, 1 }, c.SpriteRenderer { sprite = frosting, sortingOrder = 2 } },
  object "strokeCanvas" {
    scale = { 0.01, 0.01, 1 },
    c.Canvas { mode = "World", sortingOrder = 3 },
    object "groove" { position = { 0, STROKE_MIDDLE * 100 }, size = { strokePixels[1] + 12, strokePixels[2] + 12 }, c.Image { sprite = groove } },
    object "imgPath" {
      position = { 0, STROKE_MIDDLE * 100 }, size = strokePixels,
      c.Image { sprite = jam, fillMethod = "Vertical", fillOrigin = 1, fillAmount = 0 },
      c.WritePath { fillMethod = "Linear", type = "Vertical" },
    },
    object "startStar" {
      position = { 0, STROKE_TOP * 100 }, size = { 120, 120 }, c.Image { sprite = startStar },
      c.Animator { controller = figure.controller("Animations/num1/start_star", {
        default = "beckon", states = { beckon = { m.together(m.pulse { scale = 1.15, time = 1.2 }, m.sway { angle = 8, time = 2.4 }), loop = true } },
      }) },
    },
  },
  object "creams" { dots },
  collider("path", STROKE_MIDDLE - 0.05, { 1.3, STROKE_LENGTH + 0.6 }),
  collider("pathBegin", STROKE_TOP + 0.15, { 1.4, 0.9 }),
  collider("end", STROKE_BOTTOM - 0.3, { 1.6, 0.7 }),
  object "movePath1" {
    c.LinearMovePath { moveItem = "cream", moveType = "Vertical", layerName = "MovePath", raycastDistance = 1.2 },
    object "stroke" { layer = "MovePath", position = { 0, (BAG_HOME[2] + STROKE_BOTTOM) / 2 }, c.BoxCollider { size = { 0.2, BAG_HOME[2] - STROKE_BOTTOM + 0.1 } } },
    object "movePathEnd" { layer = "MovePath", position = { 0, STROKE_BOTTOM - 0.2 }, c.BoxCollider { size = { 0.2, 0.3 } } },
  },
  object "cream" {
    position = BAG_HOME,
    c.SpriteRenderer { sprite = bag, sortingOrder = 8 },
    c.BoxCollider { size = { 1.2, 1.2 }, offset = { 0, 0.6 } },
  },
}

-- One card, large on the rug, and its number above the slice that it hides.
local oneCard = frame.cards({ { 1.2, -0.9, 0 } }, { object "item" { c.SpriteRenderer { sprite = slice, sortingOrder = 5 } } })
oneCard.children[1].scale = { 1.25, 1.25, 1 }
oneCard.components[1].numScale, oneCard.components[1].numOffsetY = 0.9, 2.2

scene.define("Write_1", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(kitchen),
    gameArea,
    oneCard,
  },
  frame.digit(1),
  frame.teaching(1),
  frame.returnButton "manager",
  object "manager" { c.Num1Manager {} },
})
