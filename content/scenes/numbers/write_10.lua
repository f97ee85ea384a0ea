-- Number 10 in the sky. The digit walks in and writes itself; "10" appears as a road across the sky. A
-- little cloud rides the finger down the one and another round the zero, leaving cloud behind them; then
-- a paintbrush paints the one orange and another paints the zero pink. At the card table ten cards hide
-- ten things of the sky and of painting.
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

local NUMBER = 10
local ONE, ZERO = { stroke = 1 }, { stroke = 2 }
local PAINT_WIDTH = 0.56 -- The paint, narrower than the cloud so that a rim of cloud shows beside it.
local NODES = 72

---- The sky

local function balloon(x, y, hue, scale)
  return svg.group { at = { x, y }, scale = scale,
    svg.line("M0 60 Q-10 90 4 120 Q14 150 0 180", 3, palette.mix(palette.grey, white, 0.3)),
    svg.shaded(svg.path("M0 -60 C40 -60 52 -20 44 8 C36 36 14 52 0 60 C-14 52 -36 36 -44 8 C-52 -20 -40 -60 0 -60 Z"),
      palette[hue], dark[hue], { 6, 8 }, svg.ellipse(-20, -28, 9, 15, light[hue])),
    svg.polygon({ { -7, 66, 0.2 }, { 0, 58, 0.2 }, { 7, 66, 0.2 } }, dark[hue]),
  }
end

local function rainbow(x, y, radius)
  local bands, hues = {}, { "red", "orange", "yellow", "green", "blue", "purple" }
  for i, hue in ipairs(hues) do
    local r = radius - (i - 1) * 22
    bands[i] = svg.path(svg.format("M%s 0 A%s %s 0 0 1 %s 0", -r, r, r, r), { fill = "none", stroke = light[hue], width = 22 })
  end
  return svg.group { at = { x, y }, opacity = 0.8, bands }
end

local sky = picture.background("Sprites/num10/sky", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { { 0, palette.sky }, { 0.6, light.sky }, { 1, palette.mix(light.sky, white, 0.6) }, to = { 0, 1 } }),
  scenery.sun(1480, 130, 0.8),
  rainbow(260, 640, 300),
  scenery.cloud(130, 170, 0.9), scenery.cloud(520, 90, 0.6), scenery.cloud(1280, 300, 0.7), scenery.cloud(1560, 420, 0.5),
  scenery.hills(620),
  balloon(1220, 520, "red", 0.7), balloon(1300, 470, "yellow", 0.8), balloon(1380, 540, "purple", 0.65),
  svg.noto("bird", 400, 300, 70), svg.noto("bird", 470, 260, 50),
  scenery.tree(1540, 740, 0.6), scenery.bush(140, 745, 0.8), scenery.flower(260, 740, 0.8, palette.pink),
  scenery.flower(1420, 745, 0.7, palette.yellow),
})

-- The digit as a path across the sky, a shade deeper than the sky around it.
local road = track.road("Sprites/num10/road", NUMBER, {
  fill = palette.mix(palette.sky, dark.sky, 0.2), edge = white, centre = light.sky,
})

---- Who rides along

local cloud = picture.draw("Sprites/num10/cloud", {
  size = { 160, 110 }, origin = { 80, 60 },
  scenery.cloud(0, -4, 0.55),
  svg.line("M-22 -6 Q-16 2 -10 -6 M10 -6 Q16 2 22 -6 M-8 8 Q0 16 8 8", 4, dark.sky),
  svg.group { fill = palette.blush, opacity = 0.6, svg.ellipse(-30, 6, 8, 5), svg.ellipse(30, 6, 8, 5) },
})

-- A plain cloud that drifts by, faceless so that it is not taken for a rider.
local puff = picture.draw("Sprites/num10/puff", { size = { 200, 120 }, origin = { 100, 64 }, scenery.cloud(0, -8, 0.7) })

-- The brush is held with its tip at its pivot, on the line.
local brush = picture.draw("Sprites/num10/brush", {
  size = { 150, 150 }, origin = { 22, 128 },
  svg.noto("paintbrush", 53, -53, 150),
})

-- Their motions are in world units.
local drifting = figure.controller("Animations/num10/drift", {
  default = "drift", states = { drift = { m.together(m.drift { x = 0.5, time = 10 }, m.bob { height = 0.1, time = 3 }), loop = true } },
})
local bobbing = figure.controller("Animations/num10/bob", {
  default = "bob", states = { bob = { m.together(m.bob { height = 0.12, time = 2.4 }, m.sway { angle = 5, time = 3 }), loop = true } },
})

---- Sounds

sound.chinese("Audios/num10/num10_dub1", "从星星开始，和小云朵一起画出数字十吧！",
  "cong2 xing1 xing1 kai1 shi3, he2 xiao3 yun2 duo3 yi4 qi3 hua4 chu1 shu4 zi4 shi2 ba5!")
sound.chinese("Audios/num10/num10_dub2", "再画一个圆圈，数字十就画好了！",
  "zai4 hua4 yi2 ge4 yuan2 quan1, shu4 zi4 shi2 jiu4 hua4 hao3 le5!")
sound.chinese("Audios/num10/num10_dub3", "真漂亮！你画出了彩色的数字十！",
  "zhen1 piao4 liang5! ni3 hua4 chu1 le5 cai3 se4 de5 shu4 zi4 shi2!")
sound.clip("Audios/num10/drawing", piece.loop(notes.effect {
  tempo = 200, room = 0.6,
  { "flute", "C6 E6 G6 E6 F6 A6 G6 E6", velocity = 40 },
  { "celesta", ". C7 . . . E7 . G7", velocity = 35 },
}))

---- The game area

-- A rider's way along the one, reaching as far past its ends as the part's fill does.
local function onePath(name)
  local a, b = track.point(NUMBER, ONE, 0), track.point(NUMBER, ONE, 1)
  local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
  local reach = (track.WIDTH + PAINT_WIDTH) / 4 / length
  local nodes = {}
  for i = 0, 15 do
    local t = -reach + (1 + 2 * reach) * i / 15
    nodes[#nodes + 1] = { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, 0 }
  end
  return object(name) { c.NodePath { nodes = nodes } }, nodes
end

-- Round the zero, by the angle about its centre that its fill shows, from the quarter where the fill begins.
local function zeroPath(name)
  local arc = track.shape(NUMBER).strokes[ZERO.stroke].pieces[1]
  local centre, rx, ry = arc.centre, arc.radius[1], arc.radius[2]
  local first = track.point(NUMBER, ZERO, 0)
  local origin = math.floor(math.deg(math.atan(first[2] - centre[2], first[1] - centre[1])) / 90) * 90
  local nodes = {}
  for i = 0, NODES do
    local a = math.rad(origin + 360 * i / NODES)
    local r = 1 / math.sqrt((math.cos(a) / rx) ^ 2 + (math.sin(a) / ry) ^ 2)
    nodes[#nodes + 1] = { centre[1] + r * math.cos(a), centre[2] + r * math.sin(a), 0 }
  end
  return object(name) { c.NodePath { nodes = nodes } }, nodes
end

local oneWay, oneNodes = onePath("one")
local zeroWay = zeroPath("zero")

local function atStart(run)
  local p = track.point(NUMBER, run, 0)
  return { p[1], p[2], 1 }
end

-- Parts 1 and 2 are the cloud, 3 and 4 the paint over it.
local parts = track.parts(NUMBER, { ONE, ZERO }, { ink = white, sheen = light.sky, prefix = "num10/cloud" })
for i, paint in ipairs {
  track.parts(NUMBER, { ONE }, { ink = palette.orange, sheen = light.yellow, width = PAINT_WIDTH, prefix = "num10/paint_one" }),
  track.parts(NUMBER, { ZERO }, { ink = palette.pink, sheen = light.pink, width = PAINT_WIDTH, prefix = "num10/paint_zero" }),
} do
  local child = paint.children[1]
  child.name = "part" .. (i + 2)
  table.insert(parts.children, child)
end

local function rider(name, sprite, at)
  return object(name) { position = at, scale = { 0, 0, 1 }, c.SpriteRenderer { sprite = sprite, sortingOrder = 5 } }
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "road" { c.SpriteRenderer { sprite = road, sortingOrder = 1 } },
  parts,
  -- A band round nearly the whole zero would fold onto itself, so its stroke is two halves. The starts come
  -- last, so that a finger on a start and its stroke finds the start.
  track.collider("strokes1", NUMBER, ONE),
  track.collider("strokes2", NUMBER, { stroke = 2, to = 0.5 }),
  track.collider("strokes2", NUMBER, { stroke = 2, from = 0.5 }),
  track.start("start1", NUMBER, ONE),
  track.start("start2", NUMBER, ZERO),
  object "paths" { oneWay, zeroWay },
  rider("cloudMove", cloud, { oneNodes[1][1], oneNodes[1][2], 1 }),
  rider("cloudMove2", cloud, atStart(ZERO)),
  rider("brush", brush, { oneNodes[1][1], oneNodes[1][2], 1 }),
  rider("brush2", brush, atStart(ZERO)),
}

---- The cards: ten things of the sky and of painting

local THINGS = { "paintbrush", "crayon", "artist-palette", "rainbow", "kite", "balloon", "sun-with-face", "bird",
  "butterfly", "parachute" }

local function skyThing(i, name)
  local rig = { { name = "thing", picture = picture.noto("Sprites/num10/thing" .. i, name, 200) } }
  return object "item" {
    c.Armature {
      skeleton = figure.skeleton("Animations/num10/thing" .. i, rig, {
        ["1"] = { m.fill(2, m.on("thing", m.bob { height = 6 })), times = 0 },
        ["2"] = m.on("thing", m.times(2, m.hop { height = 50 })),
      }),
      animation = "1", sortingOrder = frame.order.numbers - 2,
    },
  }
end

local places, items = {}, {}
for i, name in ipairs(THINGS) do
  local column, row = (i - 1) % 5, (i - 1) // 5
  places[i] = { -1.25 + column * 1.38, 0.85 - row * 2.3, 0 }
  items[i] = skyThing(i, name)
end
local cards = frame.cards(places, items)
for _, group in ipairs(cards.children) do group.scale = { 0.5, 0.5, 1 } end
-- Small counting numbers, just above what each card hid.
cards.components[1].numScale = 0.34
cards.components[1].numOffsetY = 0.95

scene.define("Write_10", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(sky),
    object "drifter1" { position = { -6.6, 1.4 }, c.SpriteRenderer { sprite = puff, sortingOrder = -5 }, c.Animator { controller = drifting } },
    object "drifter2" { position = { 3.9, 3.05 }, scale = { 0.7, 0.7, 1 }, c.SpriteRenderer { sprite = puff, sortingOrder = -5 }, c.Animator { controller = drifting } },
    object "balloon" {
      position = { -5.9, -0.6 },
      c.SpriteRenderer { sprite = picture.draw("Sprites/num10/balloon", { size = { 120, 260 }, origin = { 60, 70 }, balloon(0, 0, "green", 0.9) }), sortingOrder = -5 },
      c.Animator { controller = bobbing },
    },
    gameArea,
    cards,
  },
  frame.digit(NUMBER),
  frame.teaching(NUMBER),
  frame.returnButton "manager",
  object "manager" { c.Num10Manager {} },
})
