-- Digit 2 at the railway in the hills. A rock face stands beside the station, with the way of a "2" marked
-- on it. The child drags the drill along it from the star, crumbling the stones in its way, then lays the
-- rails on the same way, piece by piece. A little engine tries the new line, the train pulls in at the
-- station, the digit climbs aboard and rides to the card table; the two cards hide carriages, which couple
-- on before the train leaves.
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

local N = 2
local STROKE = { stroke = 1 }
local CURVE, DIAGONAL, BOTTOM = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }, { stroke = 1, piece = 3 }

-- World units to the design pixels of a full-screen picture, y down.
local function px(x, y) return 832 + x * 100, 384 - y * 100 end

local RAIL = -2.925 -- Where the wheels run.
local PLATFORM = -2.33 -- Where the digit stands.
local DRILL_HOME = { -1, 1.48, 1 }
local TRAIN_START = { -11, RAIL, 0 }

---- The valley

-- The rails as seen from the side: gravel, sleepers and the steel on top, the width of the picture.
local function rails(top, width)
  local shapes = {
    svg.rect(-20, top + 8, width + 40, 26, 12, mix(palette.grey, palette.brown, 0.3)),
    scenery.scatter(math.floor(width / 22), { 0, top + 12, width, top + 32 }, function(x, y, chance)
      return svg.circle(x, y, 2 + 3 * chance, chance > 0.5 and light.grey or dark.grey)
    end),
  }
  for x = 10, width, 44 do shapes[#shapes + 1] = svg.rect(x, top + 5, 28, 14, 4, palette.brown) end
  shapes[#shapes + 1] = svg.rect(-20, top - 2, width + 40, 9, 4, dark.grey)
  shapes[#shapes + 1] = svg.rect(-20, top - 2, width + 40, 3, 2, light.grey)
  return shapes
end

local _, railTop = px(0, RAIL)
local _, platformTop = px(0, PLATFORM)

local function station(x)
  return svg.group { at = { x, platformTop },
    svg.shaded(svg.rect(-150, -190, 300, 190, 16), light.cream, palette.cream, { 8, 0 }),
    svg.shaded(svg.path("M-180 -180 L0 -270 L180 -180 Z"), palette.red, dark.red, { 0, 8 }),
    svg.rect(-40, -110, 80, 110, 36, palette.brown),
    svg.rect(-120, -140, 56, 56, 12, light.sky), svg.rect(64, -140, 56, 56, 12, light.sky),
    svg.circle(0, -212, 26, white), svg.circle(0, -212, 20, light.yellow),
    svg.line("M0 -212 V-226 M0 -212 H10", 4, palette.ink),
  }
end

local valley = picture.background("Sprites/num2/valley", (function()
  local rockLeft, rockTop = px(-2.2, 2.55)
  local rockRight = px(2.65, 0)
  local shapes = {
    scenery.sky "day",
    scenery.sun(1480, 110, 0.8),
    scenery.hills(420),
    scenery.pine(1250, 560, 0.9), scenery.pine(1340, 575, 1.1), scenery.tree(1540, 600, 1.0),
    scenery.pine(60, 520, 0.8),
    -- The rock face that the digit is drilled through.
    svg.shaded(svg.path(svg.format("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z",
      rockLeft - 80, platformTop + 10, rockLeft - 40, rockTop + 40, rockLeft + 180, rockTop,
      (rockLeft + rockRight) / 2 + 120, rockTop - 50, rockRight, rockTop + 90,
      rockRight + 110, platformTop - 80, rockRight + 100, platformTop + 10)),
      mix(palette.grey, palette.brown, 0.35), mix(dark.grey, dark.brown, 0.4), { 14, 12 }),
    scenery.scatter(16, { rockLeft, rockTop + 60, rockRight, platformTop - 30 }, function(x, y, chance)
      return svg.ellipse(x, y, 16 + 20 * chance, 9 + 8 * chance, { fill = dark.grey, opacity = 0.35 })
    end),
    svg.group { opacity = 0.5, svg.line(svg.format("M%s %s Q%s %s %s %s", rockLeft + 40, rockTop + 120, rockLeft + 120, rockTop + 30,
      rockLeft + 260, rockTop + 10), 16, light.grey) },
    -- Grass in front, the platform at the left, and the line along the bottom.
    svg.rect(0, platformTop - 6, 1664, 768 - platformTop + 6, 0, palette.green),
    scenery.scatter(30, { 20, platformTop + 4, 1644, railTop - 14 }, function(x, y, chance)
      return scenery.grass(x, y, 0.6 + 0.5 * chance)
    end),
    station(210),
    svg.shaded(svg.rect(-20, platformTop - 4, 600, 52, 10), light.grey, palette.grey, { 0, 8 }),
    svg.rect(-20, platformTop - 4, 600, 10, 5, palette.yellow),
    scenery.flower(620, platformTop + 30, 0.8, palette.pink), scenery.flower(1160, platformTop + 34, 0.8, palette.yellow),
    scenery.bush(1480, platformTop + 40, 0.8, { fruit = palette.red }),
    svg.rect(0, railTop + 20, 1664, 768 - railTop - 20, 0, dark.green),
    rails(railTop, 1664),
    scenery.scatter(14, { 20, railTop + 44, 1644, 760 }, function(x, y, chance)
      return scenery.grass(x, y, 0.7 + 0.4 * chance, light.green)
    end),
  }
  return shapes
end)())

-- The same line in front of the card table, for the train to wait on.
local tableRails = picture.draw("Sprites/num2/table_rails", {
  size = { 1664, 60 }, origin = { 832, 8 },
  svg.group { at = { -832, -8 }, svg.rect(0, 20, 1664, 40, 0, mix(palette.cream, palette.brown, 0.25)), rails(8, 1664) },
})

---- The way of the digit, the drill and the stones

local bed = track.road("Sprites/num2/bed", N, {
  fill = mix(palette.brown, palette.grey, 0.55), edge = mix(dark.brown, dark.grey, 0.5), centre = light.cream, arrows = true, stars = true,
})

-- Sleepers along the way, for the rails to be laid on; the stones cover them until the drill comes.
local sleepers = picture.draw("Sprites/num2/sleepers", (function()
  local shapes = { size = { 360, 520 }, origin = { 150, 250 } }
  local length = track.length(N, STROKE)
  local count = math.floor(length / 0.42)
  for i = 0, count do
    local f = (0.2 + (length - 0.4) * i / count) / length
    local p, a = track.point(N, STROKE, f), track.angle(N, STROKE, f)
    shapes[#shapes + 1] = svg.group { at = { p[1] * 100, -p[2] * 100 }, rotate = -a,
      svg.shaded(svg.rect(-6, -28, 12, 56, 5), palette.brown, dark.brown, { 2, 2 }) }
  end
  return shapes
end)())

-- A yellow rock drill with its grey bit pointing down; its pivot is at the tip.
local drillPicture = picture.draw("Sprites/num2/drill", {
  size = { 110, 140 }, origin = { 55, 132 }, svg.group { scale = 0.72,
  svg.shaded(svg.path("M-18 -46 L18 -46 L4 -2 Q0 4 -4 -2 Z"), light.grey, palette.grey, { 5, 0 },
    svg.line("M-14 -36 L12 -28 M-10 -22 L9 -15 M-6 -10 L5 -6", 4, dark.grey)),
  svg.shaded(svg.rect(-34, -70, 68, 28, 10), palette.grey, dark.grey, { 0, 5 }),
  svg.shaded(svg.rect(-50, -150, 100, 86, 30), palette.yellow, palette.orange, { 8, 8 },
    { svg.rect(-30, -132, 60, 16, 8, dark.orange), svg.circle(-26, -96, 7, white) }),
  svg.shaded(svg.rect(-66, -172, 132, 26, 13), palette.red, dark.red, { 0, 6 }) },
})

local stonePicture = picture.noto("Sprites/num2/stone", "rock", 64)

local function looping(name, motion)
  return c.Animator { controller = figure.controller("Animations/num2/" .. name, {
    default = name, states = { [name] = { motion, loop = true } },
  }) }
end

-- The stones along the way, from its start; the drill's home is kept clear.
local stones = {}
for i, p in ipairs(track.spaced(N, STROKE, 0.62, 0.55)) do
  stones[i] = object("stone" .. (i - 1)) {
    layer = "Stones", position = { p[1], p[2], 0 }, angles = { 0, 0, (i * 37) % 50 - 25 },
    c.SpriteRenderer { sprite = stonePicture, sortingOrder = 3 },
    c.CircleCollider { radius = 0.24, isTrigger = true },
    c.Num2Stone {},
  }
end

---- The engines and the carriages

-- Puffs of steam that rise and fade from a chimney, one after another.
local puff = picture.draw("Sprites/num2/puff", {
  size = { 80, 64 }, origin = "centre",
  svg.shaded({ svg.circle(-14, 6, 20), svg.circle(12, 0, 24), svg.circle(0, -12, 18) }, white, light.grey, { 3, 4 }),
})
local function puffs(names, time)
  local all = {}
  for i, name in ipairs(names) do
    all[i] = m.after((i - 1) * time / #names, m.on(name,
      m.keys("active", { { 0, true }, { time, false } }),
      m.move { from = { 0, 0 }, to = { -30, 70 }, time = time, ease = "easeOutSine" },
      m.keys("scale", { { 0, 0.4 }, { time * 0.5, 1 }, { time, 1.3 } }),
      m.fade { time = time }))
  end
  return m.together(all)
end

local locoRight = picture.draw("Sprites/num2/loco_right", {
  size = { 150, 150 }, origin = { 75, 140 }, svg.group { scale = { -1, 1 }, svg.noto("locomotive", 0, -70, 140) },
})
local locoLeft = picture.draw("Sprites/num2/loco_left", {
  size = { 150, 150 }, origin = { 75, 140 }, svg.noto("locomotive", 0, -70, 140),
})

-- The little engine that tries the new line: it pops up at the star and rides the "2" to its end, facing the
-- way it goes and leaning with the line.
local rideKeys, lookKeys, leanKeys = {}, {}, {}
local RIDE_SECONDS, RIDE_SAMPLES = 3.6, 48
for i = 0, RIDE_SAMPLES do
  local t = i / RIDE_SAMPLES
  local p, a = track.point(N, STROKE, t), track.angle(N, STROKE, t)
  local time = 0.4 + RIDE_SECONDS * t
  local right = math.cos(math.rad(a)) >= -0.05
  local lean = right and a or a - 180
  while lean > 180 do lean = lean - 360 end
  while lean < -180 do lean = lean + 360 end
  rideKeys[#rideKeys + 1] = { time, { p[1] * 100, p[2] * 100 }, "linear" }
  lookKeys[#lookKeys + 1] = { time, right and "" or "left" }
  leanKeys[#leanKeys + 1] = { time, math.max(-40, math.min(40, lean)), "linear" }
end
local start = track.point(N, STROKE, 0)
table.insert(rideKeys, 1, { 0, { start[1] * 100, start[2] * 100 } })
local littleEngine = figure.skeleton("Animations/num2/little_engine_skeleton", {
  { name = "engine", active = false, pictures = { { "right", locoRight }, { "left", locoLeft } }, scale = 0.7 },
  { name = "steam1", parent = "engine", at = { 20, 120 }, picture = puff, active = false },
  { name = "steam2", parent = "engine", at = { 20, 120 }, picture = puff, active = false },
}, {
  ["1"] = m.together(
    m.on("engine", m.set("active", true), m.popIn { time = 0.4 }, m.keys("position", rideKeys), m.keys("picture", lookKeys),
      m.keys("angle", leanKeys)),
    m.after(0.4, m.times(6, puffs({ "steam1", "steam2" }, 0.6)))),
  ["2"] = { m.on("engine", m.set("active", true), m.keys("position", { { 0, { rideKeys[#rideKeys][2][1], rideKeys[#rideKeys][2][2] } } }),
    m.breathe()), times = 0 },
})

-- The train: an engine facing right with an open wagon behind, on which the digit rides. Its pivot is on the
-- rail; the wagon's floor is where the digit stands.
local WAGON_FLOOR = (-2.16 - RAIL) * 100
local wagon = picture.draw("Sprites/num2/wagon", {
  size = { 270, 110 }, origin = { 135, 100 },
  svg.rect(-128, -WAGON_FLOOR + 12, 40, 10, 5, dark.grey), svg.circle(-126, -WAGON_FLOOR + 17, 8, dark.grey),
  svg.shaded(svg.rect(-92, -WAGON_FLOOR, 184, 30, 10), palette.blue, dark.blue, { 0, 6 },
    { svg.rect(-80, -WAGON_FLOOR + 8, 160, 6, 3, light.blue) }),
  svg.rect(-70, -WAGON_FLOOR + 28, 140, 14, 6, dark.grey),
  svg.shaded(svg.circle(-52, -22, 22), palette.grey, dark.grey, { 3, 3 }, svg.circle(-52, -22, 8, light.grey)),
  svg.shaded(svg.circle(52, -22, 22), palette.grey, dark.grey, { 3, 3 }, svg.circle(52, -22, 8, light.grey)),
  svg.rect(88, -WAGON_FLOOR + 12, 40, 10, 5, dark.grey),
})
local engine = picture.draw("Sprites/num2/engine", {
  size = { 240, 150 }, origin = { 120, 146 },
  svg.group { scale = { -1, 1 }, svg.noto("locomotive", 0, -74, 150) },
})
local trainSkeleton = figure.skeleton("Animations/num2/train_skeleton", {
  { name = "wagon", at = { -131, 0 }, picture = wagon },
  { name = "engine", at = { 44, 0 }, picture = engine },
  { name = "steam1", parent = "engine", at = { 50, 130 }, picture = puff, active = false },
  { name = "steam2", parent = "engine", at = { 50, 130 }, picture = puff, active = false },
  { name = "steam3", parent = "engine", at = { 50, 130 }, picture = puff, active = false },
}, {
  -- Standing: steam now and then.
  ["1"] = { m.fill(2.4, puffs({ "steam1" }, 1.6), m.on("engine", m.breathe { depth = 0.02 })), times = 0 },
  -- Driving: it rocks on its wheels and puffs hard.
  ["2"] = { m.fill(0.9, puffs({ "steam1", "steam2", "steam3" }, 0.9),
    m.on("engine", m.bob { height = 3, time = 0.3 }), m.on("wagon", m.after(0.15, m.bob { height = 3, time = 0.3 }))), times = 0 },
  -- A carriage couples on: the whole train is jolted.
  ["3"] = m.together(m.on("engine", m.shake { angle = 3 }), m.on("wagon", m.shake { angle = 4 })),
  -- The whistle: a big puff.
  ["4"] = m.on("steam1", m.set("active", true), m.keys("scale", { { 0, 0.5 }, { 0.4, 1.6 }, { 0.8, 0 } })),
})

-- A carriage, hidden under a card. Its pivot is on the rail.
local carriagePicture = picture.draw("Sprites/num2/carriage", {
  size = { 200, 130 }, origin = { 100, 122 },
  svg.rect(-98, -34, 28, 9, 4, dark.grey), svg.rect(70, -34, 28, 9, 4, dark.grey),
  svg.noto("railway-car", 0, -64, 150),
})
local carriageSkeleton = figure.skeleton("Animations/num2/carriage_skeleton", {
  { name = "carriage", picture = carriagePicture, scale = { 1.1, 1.1 } },
}, {
  ["1"] = { m.fill(2.4, m.on("carriage", m.sway { angle = 2, time = 2.4 })), times = 0 },
  ["2"] = m.on("carriage", m.hop { height = 40, time = 0.6 }),
  ["3"] = { m.fill(0.6, m.on("carriage", m.bob { height = 3, time = 0.3 })), times = 0 },
  ["4"] = m.on("carriage", m.shake { angle = 4 }),
})

---- Sounds

sound.chinese("Audios/num2/num2_dub1", "从星星开始，按住钻头，沿着数字二钻开石头吧！",
  "cong2 xing1 xing1 kai1 shi3, an4 zhu4 zuan4 tou2, yan2 zhe5 shu4 zi4 er4 zuan1 kai1 shi2 tou5 ba5!")
sound.chinese("Audios/num2/num2_dub2", "钻通了！再从星星开始，沿着路铺上轨道吧！",
  "zuan1 tong1 le5! zai4 cong2 xing1 xing1 kai1 shi3, yan2 zhe5 lu4 pu1 shang4 gui3 dao4 ba5!")
sound.chinese("Audios/num2/num2_dub3", "轨道铺好了！火车来了，我们坐火车出发吧！",
  "gui3 dao4 pu1 hao3 le5! huo3 che1 lai2 le5, wo3 men5 zuo4 huo3 che1 chu1 fa1 ba5!")
sound.clip("Audios/num2/drill", piece.loop(notes.effect {
  tempo = 480, room = 0.1,
  { "synthDrum", "C3 C3 D3 C3 C3 D3 C3 E3", velocity = 60 },
  { "drums", "snare@35 hat@40 snare@35 hat@40 snare@35 hat@40 snare@35 hat@40" },
}))
sound.clip("Audios/num2/layrail", piece.loop(notes.effect {
  tempo = 240, room = 0.3,
  { "glockenspiel", "C6 . G5 . E6 . G5 .", velocity = 55 },
  { "woodblock", "C5 . . C5 . . C5 .", velocity = 60 },
}))
sound.clip("Audios/num2/train", piece.loop(notes.effect {
  tempo = 200, room = 0.2,
  { "drums", "snare@50 hat@35 snare@40 hat@35 snare@50 hat@35 snare@40 hat@35" },
  { "flute", "A5:1.5@50 . . F5:1.5@45 . . . .", velocity = 50 },
}))
sound.clip("Audios/num2/connect", piece.sequence { effects.thud, 0.05, effects.tap })

---- The scene

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "bed" { c.SpriteRenderer { sprite = bed, sortingOrder = 1 } },
  object "sleepers" { c.SpriteRenderer { sprite = sleepers, sortingOrder = 2 } },
  object "stones" { stones },
  -- Its own layer keeps it out of the way of a press on the start beneath it; the stones still feel it.
  object "drill" {
    layer = "Drill", position = DRILL_HOME, scale = { 0, 0, 1 },
    c.BoxCollider { size = { 0.5, 0.5 }, offset = { 0, 0.25 } },
    object "picture" { c.SpriteRenderer { sprite = drillPicture, sortingOrder = 5 },
      looping("rattle", m.together(m.shake { angle = 3, time = 0.3 }, m.bob { height = 2, time = 0.15 })) },
  },
  object "locomotives" { object "hct" { c.Armature { skeleton = littleEngine, sortingOrder = 4 } } },
  object "bird" {
    position = { 3.6, 2.6 },
    object "flyer" { c.SpriteRenderer { sprite = picture.noto("Sprites/num2/bird", "bird", 70), sortingOrder = 2 },
      looping("fly", m.together(m.drift { x = 0.6, y = 0.2, time = 7 }, m.bob { height = 0.12, time = 0.8 })) },
  },
  -- Where a drag may begin: at the star, over the drill's home too, and where the bottom line begins.
  track.start("start", N, STROKE, { size = { 1.4, 1.4 } }),
  track.start("start", N, BOTTOM, { size = { 1.1, 1.1 } }),
  -- The drill keeps to the curve, then the slant, then the bottom line; each end hands over to the next.
  track.movePath("movePath1", N, CURVE, { fields = { moveItem = "drill" } }),
  track.movePath("movePath2", N, DIAGONAL, { radial = true, fields = { moveItem = "drill" } }),
  track.movePath("movePath3", N, BOTTOM, { fields = { moveItem = "drill" } }),
  track.nodes("path", N, STROKE, 36),
}

-- The rails, laid piece by piece over the bed: steel on the sleepers.
local railParts = track.parts(N, { CURVE, DIAGONAL, BOTTOM }, {
  ink = mix(palette.grey, dark.grey, 0.5), sheen = white, width = 0.44, prefix = "num2/rails", sortingOrder = 2,
})

local function carriage()
  return object "item" { position = { 0, -0.5 }, c.Armature { skeleton = carriageSkeleton, animation = "1", sortingOrder = 5 } }
end

-- Two large cards, one each side of the digit on its carriage.
local twoCards = frame.cards({ { -2.0, -0.1, 0 }, { 3.0, -0.1, 0 } }, { carriage(), carriage() })
for _, group in ipairs(twoCards.children) do group.scale = { 1.15, 1.15, 1 } end

scene.define("Write_2", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(valley),
    object "tableRails" { position = { frame.SCREEN_UNITS, RAIL }, c.SpriteRenderer { sprite = tableRails, sortingOrder = -9 } },
    gameArea,
    twoCards,
  },
  railParts,
  object "train" {
    position = TRAIN_START,
    object "huoche" { c.Armature { skeleton = trainSkeleton, animation = "1", sortingOrder = 5 } },
  },
  frame.digit(N),
  frame.teaching(N),
  frame.returnButton "manager",
  object "manager" { c.Num2Manager {} },
})
