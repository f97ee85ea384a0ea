-- Digit 7 in a sunny vineyard. The digit walks in and writes itself; on the wooden trellis a bare vine grows
-- in the shape of "7", with bunches of grapes hanging from it. The child traces the vine from the star and
-- leaves grow where the finger passes; then a hand appears, and the child traces it again to pick the grapes,
-- which fly into the basket. At the card table seven cards hide seven bunches of grapes.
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

local N = 7
local STROKE = { stroke = 1 }
local BAR, DOWN = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }
local LENGTH = track.length(N, STROKE)
local GROUND = -2.45 -- Where the vine and the trellis stand, in world units.

-- Along the vine: a leaf, a bunch, a leaf, ... from just after the star to just before the end.
local ITEMS, FIRST_ITEM, LAST_ITEM = 13, 0.3, LENGTH - 0.55

-- Design pixels of the drawings, y down, for a world point.
local function px(x, y) return x * 100, -y * 100 end

---- The vineyard

local function vineRow(x, y, scale)
  return svg.group { at = { x, y }, scale = scale,
    svg.rect(-4, -60, 8, 60, 3, palette.brown),
    svg.shaded({ svg.circle(-22, -62, 26), svg.circle(14, -70, 30), svg.circle(34, -54, 22) }, palette.green, dark.green, { 4, 6 }),
    svg.group { fill = palette.purple, svg.circle(-14, -44, 7), svg.circle(-6, -40, 7), svg.circle(22, -46, 7) },
  }
end

local vineyard = picture.background("Sprites/num7/vineyard", {
  scenery.sky "day",
  scenery.sun(1460, 110, 0.8),
  scenery.cloud(260, 120, 0.7), scenery.cloud(1080, 90, 0.55), scenery.cloud(640, 190, 0.4),
  scenery.hills(420),
  scenery.cottage(1330, 458, 0.75),
  (function()
    local rows = {}
    for i = 0, 11 do rows[#rows + 1] = vineRow(60 + i * 62, 505 + (i % 2) * 6, 0.55) end
    return rows
  end)(),
  svg.rect(0, 600, 1664, 168, 0, svg.linear { { 0, palette.lime }, { 1, palette.green }, to = { 0, 1 } }),
  svg.path("M0 604 Q420 586 832 600 T1664 598 V616 H0 Z", mix(palette.lime, white, 0.3)),
  scenery.scatter(18, { 30, 640, 1634, 760 }, function(x, y, chance, i)
    if i % 3 == 0 then return scenery.flower(x, y, 0.7 + 0.3 * chance, i % 2 == 0 and light.pink or light.yellow) end
    return scenery.grass(x, y, 0.8 + 0.5 * chance, dark.green)
  end),
  scenery.bush(180, 640, 1.1, { fruit = palette.red }),
  scenery.tree(1540, 650, 1.0, { fruit = palette.orange }),
})

---- The trellis, the vine and the basket

-- Two posts and a beam, the soil where the vine comes up, and a few tendrils curling from it.
local POSTS, BEAM = { -1.65, 2.1 }, 2.28
local function post(x)
  local left, top = px(x, BEAM + 0.1)
  local _, bottom = px(0, GROUND)
  return svg.shaded(svg.rect(left - 15, top, 30, bottom - top, 8), palette.brown, dark.brown, { 6, 0 })
end
local function tendril(t, side)
  local x, y = px(table.unpack(track.point(N, STROKE, t)))
  local flip = side > 0 and 1 or -1
  return svg.line(svg.format("M%s %s q%s %s %s %s q%s %s %s %s", x, y, 10 * flip, 24, 26 * flip, 22, 12 * flip, -4, 4 * flip, -14),
    5, palette.green)
end
local trellis = picture.draw("Sprites/num7/trellis", (function()
  local left, beamY = px(POSTS[1] - 0.3, BEAM)
  local right = px(POSTS[2] + 0.3, 0)
  local rootX, rootY = px(table.unpack(track.point(N, STROKE, 1)))
  local _, groundY = px(0, GROUND)
  return {
    size = { 520, 520 }, origin = { 230, 260 },
    post(POSTS[1]), post(POSTS[2]),
    svg.shaded(svg.rect(left, beamY - 12, right - left, 26, 12), light.brown, palette.brown, { 0, 6 }),
    svg.group { opacity = 0.7, svg.line(svg.format("M%s %s L%s %s", left + 40, beamY + 14, left + 40, beamY + 40), 3, light.cream),
      svg.line(svg.format("M%s %s L%s %s", right - 40, beamY + 14, right - 40, beamY + 40), 3, light.cream) },
    svg.ellipse(rootX, groundY - 4, 80, 20, dark.brown),
    svg.ellipse(rootX, groundY - 10, 66, 14, palette.brown),
    svg.line(svg.format("M%s %s Q%s %s %s %s", rootX, rootY, rootX + 10, (rootY + groundY) / 2, rootX - 6, groundY - 8), 30, dark.brown),
    tendril(0.12, 1), tendril(0.28, -1), tendril(0.55, 1), tendril(0.8, -1),
  }
end)())

local vine = track.road("Sprites/num7/vine", N, {
  fill = mix(palette.brown, palette.green, 0.25), edge = dark.brown, centre = light.lime, arrows = true, stars = true,
})

local basketBack = picture.draw("Sprites/num7/basket_back", {
  size = { 260, 80 }, origin = { 130, 40 },
  svg.ellipse(0, 0, 122, 30, palette.brown), svg.ellipse(0, 4, 108, 22, dark.brown),
})
local basketFront = picture.draw("Sprites/num7/basket_front", {
  size = { 270, 100 }, origin = { 135, 14 },
  svg.shaded(svg.path("M-124 0 Q0 34 124 0 L110 56 Q0 90 -110 56 Z"), light.brown, palette.brown, { 10, 8 }, {
    svg.group { opacity = 0.5, svg.line("M-118 26 Q0 58 118 26 M-114 48 Q0 80 114 48", 7, dark.brown) },
    svg.group { opacity = 0.35, svg.line("M-60 14 L-56 76 M0 18 V84 M60 14 L56 76", 6, dark.brown) },
  }),
  svg.shaded(svg.path("M-128 -4 Q0 30 128 -4 Q130 6 126 12 Q0 46 -126 12 Q-130 6 -128 -4 Z"), palette.brown, dark.brown, { 0, 4 }),
})

---- The leaves, the grapes and the hand

local leaf = picture.draw("Sprites/num7/leaf", {
  size = { 76, 76 }, origin = "centre",
  svg.group { scale = 0.74,
  svg.shaded(svg.path("M0 40 C-12 40 -22 32 -30 30 C-44 34 -50 20 -42 12 C-54 4 -50 -14 -36 -12 C-40 -30 -24 -40 -12 -30 "
    .. "C-8 -46 8 -46 12 -30 C24 -40 40 -30 36 -12 C50 -14 54 4 42 12 C50 20 44 34 30 30 C22 32 12 40 0 40 Z"),
    palette.green, dark.green, { 5, 6 }),
  svg.line("M0 40 V-28 M0 10 L-30 -8 M0 10 L30 -8 M0 26 L-28 20 M0 26 L28 20", 4, light.green),
  svg.line("M0 40 Q2 46 -2 50", 4, dark.green) },
})

-- A bunch hangs from its stem, which is where it sits on the vine.
local GRAPES = 86
local grapes = picture.draw("Sprites/num7/grapes", {
  size = { GRAPES, GRAPES + 6 }, origin = { GRAPES * 0.56, 6 },
  svg.noto("grapes", GRAPES * (0.5 - 0.56), GRAPES / 2, GRAPES),
})
local hand = picture.noto("Sprites/num7/hand", "pinching-hand", 130)
local butterfly = picture.noto("Sprites/num7/butterfly", "butterfly", 72)
local bee = picture.noto("Sprites/num7/bee", "honeybee", 56)

local function looping(name, motion)
  return c.Animator { controller = figure.controller("Animations/num7/" .. name, {
    default = name, states = { [name] = { motion, loop = true } },
  }) }
end

---- Sounds

sound.chinese("Audios/num7/num7_dub1", "从星星开始，沿着葡萄藤画出数字七，让叶子长出来吧！",
  "cong2 xing1 xing1 kai1 shi3, yan2 zhe5 pu2 tao5 teng2 hua4 chu1 shu4 zi4 qi1, rang4 ye4 zi5 zhang3 chu1 lai2 ba5!")
sound.chinese("Audios/num7/num7_dub2", "叶子长出来了！再画一遍七，把葡萄摘下来，放进篮子里吧！",
  "ye4 zi5 zhang3 chu1 lai2 le5! zai4 hua4 yi2 bian4 qi1, ba3 pu2 tao5 zhai1 xia4 lai2, fang4 jin4 lan2 zi5 li3 ba5!")
sound.chinese("Audios/num7/num7_dub3", "哇，摘了满满一篮葡萄！真棒！",
  "wa1, zhai1 le5 man2 man3 yi4 lan2 pu2 tao5! zhen1 bang4!")
sound.clip("Audios/num7/growgrape", piece.loop(notes.effect {
  tempo = 240, room = 0.5,
  { "celesta", "C6 D6 E6 G6 A6 G6 E6 D6", velocity = 55 },
  { "harp", "C5 . G5 . A5 . G5 .", velocity = 45 },
}))
sound.clip("Audios/num7/pickgrape", piece.loop(notes.effect {
  tempo = 220, room = 0.3,
  { "pizzicato", "G5 . C6 . E6 . C6 .", velocity = 70 },
  { "woodblock", ". C6@50 . . . C6@50 . .", velocity = 50 },
}))

---- The scene

-- Leaves sit on the vine, turned with it and leaning to either side; bunches hang from it.
local items = {}
for i = 0, ITEMS - 1 do
  local t = (FIRST_ITEM + (LAST_ITEM - FIRST_ITEM) * i / (ITEMS - 1)) / LENGTH
  local at, angle = track.point(N, STROKE, t), track.angle(N, STROKE, t)
  if i % 2 == 0 then
    local lean = (i % 4 == 0) and 1 or -1
    local normal = math.rad(angle + 90 * lean)
    items[#items + 1] = object("item" .. i) {
      position = { at[1] + 0.2 * math.cos(normal), at[2] + 0.2 * math.sin(normal), 0 }, scale = { 0, 0, 1 },
      angles = { 0, 0, angle + 60 * lean - 90 },
      c.SpriteRenderer { sprite = leaf, sortingOrder = 3 }, c.Num7Leaf {},
    }
  else
    items[#items + 1] = object("item" .. i) {
      position = { at[1], at[2] - 0.04, 0 },
      c.SpriteRenderer { sprite = grapes, sortingOrder = 4 }, c.Num7Grape {},
    }
  end
end

local HAND_HOME = { -0.91, 1.63, 1 }
local BASKET = { 3.23, -3.12 }

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "frame" {
    object "trellis" { c.SpriteRenderer { sprite = trellis, sortingOrder = 0 } },
    object "vine" { c.SpriteRenderer { sprite = vine, sortingOrder = 1 } },
    object "basketBack" { position = { BASKET[1], BASKET[2] + 0.06 }, c.SpriteRenderer { sprite = basketBack, sortingOrder = 2 } },
    object "basketFront" { position = BASKET, c.SpriteRenderer { sprite = basketFront, sortingOrder = 5 } },
  },
  object "leafs" { items },
  object "hand" {
    position = HAND_HOME, scale = { 0, 0, 1 },
    object "picture" { position = { 0.18, -0.42 }, c.SpriteRenderer { sprite = hand, sortingOrder = 6 },
      looping("pinch", m.pulse { scale = 1.06, time = 0.8 }) },
  },
  object "butterfly" {
    position = { 2.9, 0.9 },
    object "flyer" { c.SpriteRenderer { sprite = butterfly, sortingOrder = 7 },
      looping("flutter", m.together(m.drift { x = 0.5, y = 0.25, time = 6 }, m.bob { height = 0.18, time = 1.4 },
        m.keys("scale", { { 0, 1 }, { 0.15, { 0.55, 1 } }, { 0.3, 1 } }))) },
  },
  object "bee" {
    position = { -2.75, 1.45 },
    object "flyer" { c.SpriteRenderer { sprite = bee, sortingOrder = 7 },
      looping("buzz", m.together(m.drift { x = 0.35, y = -0.2, time = 4.5 }, m.bob { height = 0.1, time = 0.5 })) },
  },
  -- Where the finger may be, and where a trace begins and ends; these come after the body, so that they are
  -- the ones found where they overlap it.
  track.collider("collider", N, STROKE),
  track.start("start", N, STROKE, { size = { 1.0, track.GRIP }, turned = true }),
  track.finish("end", N, STROKE, { size = { 0.7, track.GRIP }, turned = true }),
  -- The hand keeps to the bar, then to the line down; the end of the bar hands over to the second.
  track.movePath("movePath1", N, BAR, { fields = { moveItem = "hand" } }),
  track.movePath("movePath2", N, DOWN, { radial = true, noEnd = true, fields = { moveItem = "hand" } }),
  track.nodes("guidePath", N, STROKE, 28),
}

-- Seven cards in two rows, smaller than the one of digit 1 so that they all fit beside the digit.
local CARD_SCALE = 0.72
local cardGrapes = picture.draw("Sprites/num7/card_grapes", {
  size = { 150, 150 }, origin = { 75, 140 }, svg.noto("grapes", 0, -68, 140),
})
local cardBunch = figure.skeleton("Animations/num7/grapes_skeleton", {
  { name = "bunch", picture = cardGrapes },
}, {
  ["1"] = { m.sway { angle = 4, time = 2.4 }, times = 0 },
  ["2"] = m.hop { height = 50, time = 0.6 },
})
local places, hidden = {}, {}
for i = 1, 7 do
  local top = i <= 4
  local column = top and (i - 1) or (i - 5)
  places[i] = top and { -1.5 + column * 1.85, 1.05, 0 } or { -0.6 + column * 1.85, -1.75, 0 }
  hidden[i] = object "item" { position = { 0, -0.75 }, c.Armature { skeleton = cardBunch, animation = "1", sortingOrder = 5 } }
end
local cards = frame.cards(places, hidden)
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end
for _, component in ipairs(cards.components) do
  if component.class == "CardManager" then component.numScale, component.numOffsetY = 0.6, 1.3 end
end

scene.define("Write_7", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(vineyard),
    gameArea,
    cards,
  },
  frame.digit(N),
  frame.teaching(N),
  frame.returnButton "manager",
  object "manager" { c.Num7Manager {} },
})
