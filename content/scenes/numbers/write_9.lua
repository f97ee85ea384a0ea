-- Digit 9 in the vegetable garden behind the farmhouse. The 9 is a furrow in the grass with turnip sprouts
-- along it: the child waters them with the watering can round the 9 from its star and down its tail, and
-- they grow; then the child's hand goes the same way and pulls them, and each one flies into the crate
-- beside the garden. At the card table, nine cards each hide a turnip sprout that grows when it is turned.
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
local turnip = require "templates.turnip"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local N = 9
local STROKE = { stroke = 1 }
local KETTLE_HOME = { 0.67, 0.88, 1 }
local HAND_HOME = { 0.96, 0.85, 1 }
local BAND = 1.1 -- The width that a finger may wander in.
local CRATE = { 3.23, -2.42 }
local ORDER = { road = 1, turnips = 2, crate = 3, flying = 6, crateFront = 7, tools = 8 }

---- The garden

local fence = {}
for i = 0, 27 do
  local x = i * 62 + 10
  fence[#fence + 1] = svg.shaded(svg.path(svg.format("M%s 250 V196 L%s 182 L%s 196 V250 Z", x, x + 14, x + 28)), white, light.grey, { 3, 2 })
end

local garden = picture.background("Sprites/num9/garden", {
  scenery.sky "day",
  scenery.sun(1250, 80, 0.7),
  scenery.cloud(500, 70, 0.6), scenery.cloud(900, 40, 0.4),
  scenery.hill({ 210, 190, 200, 180, 205, 190 }, light.green, palette.green),
  scenery.cottage(1480, 215, 0.75),
  scenery.tree(150, 220, 0.8),
  svg.rect(0, 220, 1664, 548, 0, svg.linear { { 0, light.lime }, { 1, palette.lime }, to = { 0, 1 } }),
  svg.rect(0, 220, 1664, 10, 0, { fill = palette.lime, opacity = 0.8 }),
  svg.rect(0, 210, 1664, 8, 4, white), svg.rect(0, 236, 1664, 8, 4, white), fence,
  scenery.scatter(40, { 20, 270, 1644, 760 }, function(x, y, chance)
    if chance > 0.75 then return scenery.flower(x, y, 0.35 + 0.2 * chance, chance > 0.88 and palette.pink or palette.yellow) end
    return scenery.grass(x, y, 0.5 + 0.4 * chance, dark.lime)
  end),
})

-- The furrow of the 9: dark soil with a dashed middle, arrows and a star to begin at.
local road = track.road("Sprites/num9/furrow", N, {
  fill = palette.mix(palette.brown, light.brown, 0.45), edge = dark.brown, centre = light.cream, arrow = light.cream,
})

---- The tools, the crate and the things around

local can = picture.draw("Sprites/num9/watering_can", {
  size = { 210, 170 }, origin = { 30, 150 },
  svg.shaded(svg.path("M-2 -26 L74 -92 L86 -80 L14 -16 Z"), palette.teal, dark.teal, { 2, 3 }),
  svg.shaded(svg.rect(-20, -40, 40, 30, 12), light.teal, palette.teal, { 2, 3 }),
  svg.line("M96 -116 Q126 -160 162 -118", 14, dark.teal),
  svg.shaded(svg.rect(76, -116, 102, 80, 26), palette.teal, dark.teal, { 6, 6 },
    { svg.rect(84, -104, 86, 14, 7, light.teal), svg.circle(152, -70, 10, white) }),
  svg.circle(-12, -25, 3, white), svg.circle(-4, -18, 3, white),
})
local drops = picture.draw("Sprites/num9/drops", {
  size = { 60, 60 }, origin = { 30, 30 },
  svg.group { fill = light.blue,
    svg.path("M-10 -6 Q-14 2 -10 6 Q-6 2 -10 -6 Z"), svg.path("M4 -14 Q0 -6 4 -2 Q8 -6 4 -14 Z"),
    svg.path("M-2 8 Q-6 16 -2 20 Q2 16 -2 8 Z"), svg.path("M12 4 Q8 12 12 16 Q16 12 12 4 Z") },
})

-- "1" stands by, "2" tips forward, "3" pours, "4" tips back.
local TIP = 24
local canSkeleton = figure.skeleton("Animations/num9/can_skeleton", {
  { name = "can", picture = can },
  { name = "drops", parent = "can", at = { -12, -8 }, picture = drops, active = false },
}, {
  ["1"] = { m.on("can", m.bob { height = 6, time = 1.6 }), times = 0 },
  ["2"] = m.on("can", m.keys("angle", { { 0, 0 }, { 0.25, TIP, "easeOutSine" } })),
  ["3"] = { m.together(m.on("can", m.keys("angle", { { 0, TIP } }), m.shake { angle = 3, time = 0.6 }),
    m.on("drops", m.set("active", true), m.keys("position", { { 0, { 0, 10 } }, { 0.6, { 0, -14 } } }),
      m.keys("opacity", { { 0, 1 }, { 0.6, 0.2 } }))), times = 0 },
  ["4"] = m.on("can", m.keys("angle", { { 0, TIP }, { 0.25, 0, "easeInSine" } })),
})

local hand = picture.draw("Sprites/num9/hand", {
  size = { 140, 140 }, origin = "centre",
  svg.glow(0, 0, 64, white, 0.35), svg.noto("raised-back-of-hand", 0, 0, 112),
})

local crateBack = picture.draw("Sprites/num9/crate_back", {
  size = { 200, 70 }, origin = { 100, 40 },
  svg.rect(-92, -34, 184, 50, 10, dark.brown),
})
local crateFront = picture.draw("Sprites/num9/crate_front", {
  size = { 212, 96 }, origin = { 106, 20 },
  svg.shaded(svg.rect(-100, -6, 200, 36, 8), light.brown, palette.brown, { 0, 4 }),
  svg.shaded(svg.rect(-100, 36, 200, 36, 8), light.brown, palette.brown, { 0, 4 }),
  svg.rect(-100, -8, 18, 84, 6, palette.brown), svg.rect(82, -8, 18, 84, 6, palette.brown),
  svg.circle(-91, 8, 3, dark.brown), svg.circle(91, 8, 3, dark.brown), svg.circle(-91, 52, 3, dark.brown), svg.circle(91, 52, 3, dark.brown),
})

local rabbit = picture.noto("Sprites/num9/rabbit", "rabbit", 110)
local butterfly = picture.noto("Sprites/num9/butterfly", "butterfly", 60)

---- Sounds

sound.chinese("Audios/num9/num9_dub1", "按住星星，拿着水壶沿着数字九浇水，让萝卜长大吧！",
  "an4 zhu4 xing1 xing1, na2 zhe5 shui3 hu2 yan2 zhe5 shu4 zi4 jiu3 jiao1 shui3, rang4 luo2 bo5 zhang3 da4 ba5!")
sound.chinese("Audios/num9/num9_dub2", "萝卜长大了！再沿着九，拔出萝卜吧！",
  "luo2 bo5 zhang3 da4 le5! zai4 yan2 zhe5 jiu3, ba2 chu1 luo2 bo5 ba5!")
sound.chinese("Audios/num9/num9_dub3", "拔了好多萝卜！你画出了数字九！",
  "ba2 le5 hao3 duo1 luo2 bo5! ni3 hua4 chu1 le5 shu4 zi4 jiu3!")
sound.clip("Audios/num9/growcarrot", piece.loop(notes.effect {
  tempo = 160, room = 0.4,
  { "seashore", "C5:4", velocity = 50 },
  { "celesta", "E6 G6 C7 G6 A6 F6 D7 F6", step = 0.5, velocity = 45 },
}))
sound.clip("Audios/num9/pickcarrot", piece.loop(notes.effect {
  tempo = 140, room = 0.2,
  { "ocarina", "C5>C6:0.5 . G4>G5:0.5 . E5>E6:0.5 . G4>G5:0.5 .", step = 0.5, velocity = 60 },
  { "drums", "lowBongo . highBongo . lowBongo . highBongo .", step = 0.5, velocity = 55 },
}))

---- Along the 9

-- Along the 9 in the order of writing; where the loop closes by its start, one turnip stands for both.
local function along(spacing, gap) return track.spaced(N, STROKE, spacing, 0.2, gap) end

local TURNIP_SCALE = 0.7
local turnips = {}
for i, p in ipairs(along(0.8, 0.5)) do
  turnips[i] = object("item" .. (i - 1)) {
    position = { p[1], p[2], 0 }, scale = { TURNIP_SCALE, TURNIP_SCALE, 1 },
    c.Armature { skeleton = turnip.skeleton, animation = "1", sortingOrder = ORDER.turnips }, c.Num9Turnip {},
  }
end

-- The loop is open ("collider1") where it begins and where it closes; its far side ("collider2") opens the
-- tail ("collider3"), so that no one slips from the star straight down the tail.
local shape = {
  track.collider("collider1", N, { stroke = 1, piece = 1 }, { width = BAND }),
  track.collider("collider2", N, { stroke = 1, piece = 2, to = 0.6 }, { width = BAND }),
  track.collider("collider1", N, { stroke = 1, piece = 2, from = 0.6 }, { width = BAND }),
  track.collider("collider3", N, { stroke = 1, piece = 3 }, { width = BAND }),
  track.finish("end", N, STROKE, { size = { 1.0, 0.8 } }),
  track.start("start", N, STROKE, { size = { 1.0, 1.0 } }),
}

local legs = {
  track.movePath("movePath1", N, { stroke = 1, piece = 1 }, { fields = { moveItem = "kettle" } }),
  track.movePath("movePath2", N, { stroke = 1, piece = 2 }, { fields = { moveItem = "kettle" } }),
  track.movePath("movePath3", N, { stroke = 1, piece = 3 }, { fields = { moveItem = "kettle" }, radial = true, noEnd = true }),
}

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "road" { c.SpriteRenderer { sprite = road, sortingOrder = ORDER.road } },
  object "items" { turnips },
  object "frame" {
    position = { CRATE[1], CRATE[2], 0 },
    c.SpriteRenderer { sprite = crateBack, sortingOrder = ORDER.crate },
    object "front" { c.SpriteRenderer { sprite = crateFront, sortingOrder = ORDER.crateFront } },
  },
  object "frameTurnip" {},
  object "rabbit" {
    position = { 4.45, -1.1, 0 },
    c.SpriteRenderer { sprite = rabbit, sortingOrder = ORDER.turnips },
    c.Animator { controller = figure.controller("Animations/num9/rabbit", {
      default = "watch",
      states = { watch = { m.sequence(m.wait(1.5), m.hop { height = 30, time = 0.6 }, m.wait(0.8), m.sway { angle = 6, time = 1.4 }), loop = true } },
    }) },
  },
  object "butterfly" {
    position = { -2.3, 1.7, 0 },
    c.SpriteRenderer { sprite = butterfly, sortingOrder = ORDER.tools },
    c.Animator { controller = figure.controller("Animations/num9/butterfly", {
      default = "flutter",
      states = { flutter = { m.together(m.drift { x = 40, y = 16, time = 6 }, m.bob { height = 14, time = 0.8 }, m.sway { angle = 10, time = 1.2 }), loop = true } },
    }) },
  },
  shape,
  legs,
  track.nodes("guidePath", N, STROKE, 16),
  object "kettle" {
    position = KETTLE_HOME,
    object "kettleAnim" { scale = { 0.8, 0.8, 1 }, c.Armature { skeleton = canSkeleton, animation = "1", sortingOrder = ORDER.tools } },
  },
  object "hand" { position = HAND_HOME, scale = { 0, 0, 1 }, c.SpriteRenderer { sprite = hand, sortingOrder = ORDER.tools } },
}

---- The cards: each hides a turnip sprout, which grows when it is turned

local CARD_SCALE = 0.55
local CARD_ITEM_ORDER = 4 -- Under the counting numbers.
local places, hidden = {}, {}
local rows = { { y = 1.1, xs = { -1.4, 0.05, 1.5, 2.95, 4.4 } }, { y = -1.1, xs = { -0.675, 0.775, 2.225, 3.675 } } }
for _, row in ipairs(rows) do
  for _, x in ipairs(row.xs) do
    places[#places + 1] = { x, row.y, 0 }
    hidden[#hidden + 1] = object "item" {
      position = { 0, -0.9, 0 }, scale = { 1.7, 1.7, 1 },
      c.Armature { skeleton = turnip.skeleton, animation = "1", sortingOrder = CARD_ITEM_ORDER },
    }
  end
end
local cards = frame.cards(places, hidden)
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end
cards.components[1].numScale = 0.4
cards.components[1].numOffsetY = 0.45

scene.define("Write_9", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(garden),
    gameArea,
    cards,
  },
  frame.digit(N),
  frame.teaching(N),
  frame.returnButton "manager",
  object "manager" { c.Num9Manager {} },
})
