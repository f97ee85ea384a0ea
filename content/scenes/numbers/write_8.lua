-- Digit 8 in the night sky over a sleeping village. Clouds have drifted over the starry way of the 8: the
-- child's hand goes round the 8 from its star and pushes them away. Then a little flying saucer flies the
-- same way round and lights the stars along it. At the card table, eight cards each hide a star that
-- lights up.
local figure = require "lib.figure"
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
local track = require "art.digit_track"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local N = 8
local STROKE = { stroke = 1 }
local TOOL_HOME = { 0.58, 0.32, 1 }
local BAND = 1.1 -- The width that a finger may wander in: the loops of the 8 are tight.
local ORDER = { road = 1, stars = 2, clouds = 3, tools = 5, owl = 4 }

---- The night

local function house(x, y, width, height, wall)
  local roof = palette.mix(dark.night, dark.red, 0.35)
  return svg.group {
    at = { x, y },
    svg.rect(-width / 2, -height, width, height, 8, wall),
    svg.polygon({ { -width / 2 - 14, -height + 4, 0.15 }, { width / 2 + 14, -height + 4, 0.15 }, { 0, -height - width * 0.5, 0.25 } }, roof),
    svg.glow(-width / 4, -height * 0.62, 22, light.yellow, 0.5),
    svg.rect(-width / 4 - 9, -height * 0.72, 18, 22, 5, light.yellow),
    svg.rect(width / 4 - 9, -height * 0.72, 18, 22, 5, palette.mix(light.yellow, wall, 0.5)),
  }
end

local night = picture.background("Sprites/num8/night", {
  scenery.sky "night",
  scenery.stars(70, { 20, 20, 1644, 430 }),
  scenery.moon(1240, 120, 0.85),
  scenery.cloud(430, 110, 0.55, palette.mix(light.night, white, 0.35), light.night),
  scenery.cloud(1500, 300, 0.45, palette.mix(light.night, white, 0.35), light.night),
  scenery.hill({ 520, 470, 500, 455, 480, 510 }, palette.night, dark.night),
  house(1040, 540, 70, 60, palette.mix(light.night, light.peach, 0.4)),
  house(1150, 530, 84, 70, palette.mix(light.night, light.pink, 0.4)),
  house(1320, 548, 64, 56, palette.mix(light.night, light.yellow, 0.3)),
  scenery.hill({ 610, 600, 630, 640, 610, 590 }, palette.mix(dark.green, palette.night, 0.45), palette.mix(dark.green, dark.night, 0.6)),
  scenery.scatter(16, { 30, 650, 1634, 750 }, function(x, y, chance)
    return svg.ellipse(x, y, 30 + 30 * chance, 6, { fill = palette.mix(dark.green, palette.night, 0.3), opacity = 0.6 })
  end),
  scenery.scatter(9, { 40, 640, 1624, 740 }, function(x, y, chance)
    return kit.draw.sparkle(x, y, 5 + 5 * chance, light.lime)
  end),
})

-- The way of the 8 across the sky: a band of star dust with a dashed middle, arrows and a star to begin at.
local road = track.road("Sprites/num8/road", N, {
  fill = palette.mix(light.night, light.purple, 0.5), edge = palette.mix(palette.night, light.purple, 0.3),
  centre = light.yellow, arrow = light.yellow,
})

---- The clouds, the stars and the tools

local cloudPicture = picture.draw("Sprites/num8/cloud", {
  size = { 150, 96 }, origin = { 75, 56 },
  scenery.cloud(0, 0, 0.52, palette.mix(white, light.night, 0.12), palette.mix(light.night, white, 0.45)),
  svg.line("M-26 22 Q-18 30 -10 22 M10 22 Q18 30 26 22", 4, palette.mix(palette.night, white, 0.3)),
})

local dimStar = picture.draw("Sprites/num8/star_dim", {
  size = { 70, 70 }, origin = "centre",
  svg.star(0, 0, 28, { fill = palette.mix(light.night, white, 0.55), opacity = 0.85 }, { round = 0.35 }),
})
local litStar = picture.draw("Sprites/num8/star_lit", {
  size = { 80, 80 }, origin = "centre", kit.draw.star(32, "yellow"),
})
local starGlow = picture.draw("Sprites/num8/star_glow", {
  size = { 150, 150 }, origin = "centre", svg.glow(0, 0, 74, light.yellow, 0.75),
})

-- "1" waits, dim and breathing; "2" lights up and stays lit.
local starSkeleton = figure.skeleton("Animations/num8/star_skeleton", {
  { name = "glow", picture = starGlow, active = false },
  { name = "star", pictures = { { "dim", dimStar }, { "lit", litStar } } },
}, {
  ["1"] = { m.on("star", m.look(), m.pulse { scale = 1.08, time = 1.6 }), times = 0 },
  ["2"] = m.together(
    m.on("star", m.look("lit"), m.keys("scale", { { 0, 0.8 }, { 0.2, 1.45 }, { 0.5, 1.15 } })),
    m.on("glow", m.set("active", true), m.keys("opacity", { { 0, 0 }, { 0.35, 1 } }))),
})

local hand = picture.draw("Sprites/num8/hand", {
  size = { 150, 150 }, origin = "centre",
  svg.glow(0, 0, 70, white, 0.35), svg.noto("raised-hand", 0, 0, 124),
})

local saucer = picture.draw("Sprites/num8/saucer", {
  size = { 140, 130 }, origin = { 70, 70 },
  svg.path("M-24 16 L-46 62 Q0 72 46 62 L24 16 Z", svg.linear { { 0, light.yellow, 0.7 }, { 1, light.yellow, 0 }, to = { 0, 1 } }),
  svg.glow(0, 0, 64, light.lime, 0.4), svg.noto("flying-saucer", 0, 0, 108),
})

local owl = picture.noto("Sprites/num8/owl", "owl", 110)
local sparkle = picture.draw("Sprites/num8/sparkle", {
  size = { 50, 50 }, origin = "centre", kit.draw.sparkle(0, 0, 22, light.yellow),
})

---- Sounds

sound.chinese("Audios/num8/num8_dub1", "按住星星，沿着数字八，推开云朵吧！",
  "an4 zhu4 xing1 xing1, yan2 zhe5 shu4 zi4 ba1, tui1 kai1 yun2 duo3 ba5!")
sound.chinese("Audios/num8/num8_dub2", "云朵不见了！开着飞船再沿着八飞一圈，点亮星星吧！",
  "yun2 duo3 bu2 jian4 le5! kai1 zhe5 fei1 chuan2 zai4 yan2 zhe5 ba1 fei1 yi4 quan1, dian3 liang4 xing1 xing1 ba5!")
sound.chinese("Audios/num8/num8_dub3", "哇，星星都亮了！你画出了数字八！",
  "wa1, xing1 xing1 dou1 liang4 le5! ni3 hua4 chu1 le5 shu4 zi4 ba1!")
sound.clip("Audios/num8/cloud", piece.loop(notes.effect {
  tempo = 90, room = 0.5,
  { "breath", "C5>G5:2 E5>C5:2", velocity = 60 },
  { "celesta", "G6 . E6 . C6 . E6 .", step = 0.5, velocity = 40 },
}))
sound.clip("Audios/num8/ufo", piece.loop(notes.effect {
  tempo = 120, room = 0.4,
  { "square", "C5>E5 E5>C5 C5>G5 G5>C5", velocity = 45 },
  { "glockenspiel", "C7 . G6 . E7 . G6 .", step = 0.5, velocity = 45 },
}))

---- Along the way

-- Points along the 8 in the order of writing, none nearer than `gap` to one before it, so that where the
-- way crosses itself nothing lies twice.
local function along(spacing, gap) return track.spaced(N, STROKE, spacing, 0.15, gap) end

local clouds = {}
for i, p in ipairs(along(0.55, 0.42)) do
  clouds[i] = object("cloud" .. i) {
    position = { p[1], p[2], 0 },
    c.SpriteRenderer { sprite = cloudPicture, sortingOrder = ORDER.clouds }, c.Num8Cloud {},
  }
end

local stars = {}
for i, p in ipairs(along(0.75, 0.6)) do
  stars[i] = object("star" .. i) {
    position = { p[1], p[2], 0 }, scale = { 0, 0, 1 },
    c.Armature { skeleton = starSkeleton, animation = "1", sortingOrder = ORDER.stars }, c.Num8Star {},
  }
end

-- The chain that keeps the drag in the order of writing. Where the 8 crosses itself, only the collider on
-- and the one just ahead are open, so that no part of the way can be skipped there.
local L2, L3 = track.length(N, { stroke = 1, piece = 2 }), track.length(N, { stroke = 1, piece = 3 })
local chain = {
  track.collider("strokes1", N, { stroke = 1, piece = 1 }, { width = BAND }),
  track.collider("strokes2", N, { stroke = 1, piece = 2, to = 0.45 }, { width = BAND }),
  track.collider("strokes3", N, { stroke = 1, piece = 2, from = 0.45, to = 0.85 }, { width = BAND }),
  track.collider("strokes4", N, { stroke = 1, pieces = { 2, 3 }, from = 0.85 * L2 / (L2 + L3) }, { width = BAND }),
  -- Later objects are on top: "end" and "start" share the place where the 8 begins and ends.
  track.finish("end", N, STROKE, { size = { 0.9, 0.9 } }),
  track.start("start", N, STROKE, { size = { 1.0, 1.0 } }),
}

local legs = {
  track.movePath("movePath1", N, { stroke = 1, piece = 1 }, { fields = { moveItem = "hand" } }),
  -- Its end lies short of the crossing, so that the finger at the crossing is not taken for it.
  track.movePath("movePath2", N, { stroke = 1, piece = 2, to = 0.97 }, { fields = { moveItem = "hand" } }),
  track.movePath("movePath3", N, { stroke = 1, piece = 3 }, { fields = { moveItem = "hand" }, noEnd = true }),
}

local twinkles = {}
for i, p in ipairs({ { -1.9, 2.4 }, { 2.6, 2.9 }, { -2.6, 0.9 }, { 3.3, 0.6 }, { 4.5, 2.0 } }) do
  twinkles[i] = object("twinkle" .. i) {
    position = { p[1], p[2], 0 },
    c.SpriteRenderer { sprite = sparkle, sortingOrder = ORDER.road },
    c.Animator { controller = figure.controller("Animations/num8/twinkle" .. i, {
      default = "twinkle",
      states = { twinkle = { m.sequence(m.wait(0.4 * i), m.twinkle { time = 1.2 }, m.wait(1.8 - 0.3 * i)), loop = true } },
    }) },
  }
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "road" { c.SpriteRenderer { sprite = road, sortingOrder = ORDER.road } },
  twinkles,
  object "owl" {
    position = { 4.35, -1.55, 0 },
    c.SpriteRenderer { sprite = owl, sortingOrder = ORDER.owl },
    c.Animator { controller = figure.controller("Animations/num8/owl", {
      default = "perch",
      states = { perch = { m.together(m.sway { angle = 6, time = 3 }, m.after(2, m.hop { height = 0.16, time = 0.5 })), loop = true } },
    }) },
  },
  object "stars" { stars },
  object "clouds" { clouds },
  chain,
  legs,
  track.nodes("path", N, STROKE, 40),
  object "hand" { position = TOOL_HOME, scale = { 0, 0, 1 }, c.SpriteRenderer { sprite = hand, sortingOrder = ORDER.tools } },
  object "ship" { position = TOOL_HOME, scale = { 0, 0, 1 }, c.SpriteRenderer { sprite = saucer, sortingOrder = ORDER.tools } },
}

---- The cards: each hides a star, which lights up when it is turned

local CARD_SCALE = 0.6
local CARD_ITEM_ORDER = 4 -- Under the counting numbers.
local places, hidden = {}, {}
for row, y in ipairs({ 1.2, -1.15 }) do
  for column, x in ipairs({ -1.2, 0.45, 2.1, 3.75 }) do
    places[#places + 1] = { x + (row - 1) * 0.2, y, 0 }
    hidden[#hidden + 1] = object "item" {
      position = { 0, -0.5, 0 }, scale = { 2.2, 2.2, 1 },
      c.Armature { skeleton = starSkeleton, animation = "1", sortingOrder = CARD_ITEM_ORDER },
    }
  end
end
local cards = frame.cards(places, hidden)
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end
cards.components[1].numScale = 0.42
cards.components[1].numOffsetY = 0.5

scene.define("Write_8", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(night),
    gameArea,
    cards,
  },
  frame.digit(N),
  frame.teaching(N),
  frame.returnButton "manager",
  object "manager" { c.Num8Manager {} },
})
