-- Digit 4 on a snowy hill. The digit walks in and writes itself; a sled run in the shape of "4" appears on
-- the slope. The child lays snow along it from the stars, the slant and the line across in one go, then the
-- upright; then a sleigh with a penguin comes and rides the same way, leaving its tracks in the snow. At the
-- card table four cards hide four winter things.
local figure = require "lib.figure"
local frame = require "art.numbers_frame"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local track = require "art.digit_track"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local DIGIT = 4
local SLANT, ACROSS, UPRIGHT = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }, { stroke = 2 }
local TRACKS_WIDTH = 0.36 -- The sleigh's tracks, narrower than the snow so that the snow shows beside them.
local SLEIGH_SLANT = -16.41 -- The sleigh's turn on the slant; upright it points down, across it points right.
local NODES = 24

local snowWhite = palette.mix(white, light.sky, 0.15)
local ice = palette.mix(palette.sky, light.sky, 0.45)

---- The hill

local function snowyPine(x, y, scale)
  local caps = {}
  for tier = 0, 2 do
    local top, half = -136 - 50 * tier, 30 - 6 * tier
    caps[#caps + 1] = svg.path(svg.format("M%s %s Q0 %s %s %s Q%s %s %s %s Q0 %s %s %s Z",
      -half, top + 36, top - 4, half, top + 36, half * 0.5, top + 48, 0, top + 40, top + 52, -half * 0.5, top + 48), snowWhite)
  end
  return { scenery.pine(x, y, scale, { hue = "teal" }), svg.group { at = { x, y }, scale = scale, caps } }
end

local function mountain(x, y, width, height, tint)
  return svg.group { at = { x, y },
    svg.polygon({ { -width / 2, 0, 0.1 }, { 0, -height, 0.25 }, { width / 2, 0, 0.1 } }, tint),
    svg.polygon({ { -width * 0.17, -height * 0.66, 0.3 }, { 0, -height, 0.3 }, { width * 0.17, -height * 0.66, 0.3 },
      { width * 0.06, -height * 0.6, 0.3 }, { -width * 0.05, -height * 0.7, 0.3 } }, white),
  }
end

local hill = picture.background("Sprites/num4/hill", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { { 0, palette.sky }, { 0.55, light.sky }, { 1, white }, to = { 0, 1 } }),
  scenery.cloud(240, 110, 0.7), scenery.cloud(1420, 80, 0.55), scenery.cloud(980, 60, 0.4),
  mountain(260, 360, 520, 250, palette.mix(light.purple, light.sky, 0.5)),
  mountain(640, 380, 420, 200, palette.mix(light.sky, light.purple, 0.3)),
  mountain(1180, 370, 560, 270, palette.mix(light.purple, light.sky, 0.5)),
  mountain(1520, 390, 380, 180, palette.mix(light.sky, light.purple, 0.3)),
  scenery.hill({ 400, 360, 380, 420, 380, 350, 390, 410 }, white, palette.mix(light.sky, white, 0.6)),
  snowyPine(120, 470, 0.9), snowyPine(210, 500, 0.7), snowyPine(1460, 480, 0.95), snowyPine(1560, 510, 0.7),
  svg.group { at = { 330, 470 }, scenery.cottage(0, 0, 1.1),
    svg.path("M-46 -86 L0 -130 L46 -86 Q30 -78 16 -86 Q0 -74 -16 -86 Q-30 -78 -46 -86 Z", snowWhite) },
  scenery.hill({ 560, 540, 570, 600, 580, 560, 590, 600 }, white, palette.mix(light.sky, white, 0.4)),
  svg.noto("snowman", 150, 610, 170),
  svg.noto("snowman", 1540, 630, 130),
  snowyPine(1330, 640, 0.6),
  scenery.scatter(40, { 30, 420, 1634, 750 }, function(x, y, chance)
    return svg.ellipse(x, y, 16 + 20 * chance, 4, { fill = light.sky, opacity = 0.5 })
  end),
  scenery.scatter(26, { 30, 30, 1634, 400 }, function(x, y, chance) return kit.draw.sparkle(x, y, 5 + 6 * chance, white) end),
})

-- The sled run in the shape of the digit, pressed into the snow.
local run = track.road("Sprites/num4/run", DIGIT, { fill = ice, edge = palette.mix(palette.sky, dark.sky, 0.3), centre = white })

---- The sleigh

-- Seen from above, so that it reads whichever way it goes: at rest its front points down the upright.
-- A penguin in a red scarf sits in it, looking ahead.
local sleigh = picture.draw("Sprites/num4/sleigh", {
  size = { 130, 180 }, origin = { 65, 90 },
  svg.line("M-40 -62 V44 Q-40 72 -14 76 M40 -62 V44 Q40 72 14 76", 9, dark.yellow),
  svg.line("M-14 76 Q0 84 14 76", 4, palette.brown),
  svg.shaded(svg.rect(-34, -64, 68, 118, 18), palette.red, dark.red, { 5, 6 },
    { svg.rect(-26, -52, 52, 10, 5, light.red), svg.rect(-26, 30, 52, 10, 5, light.red) }),
  svg.shaded(svg.ellipse(0, -4, 23, 29), palette.mix(palette.night, palette.grey, 0.3), dark.night, { 3, 4 }),
  svg.ellipse(-25, 0, 8, 16, dark.night), svg.ellipse(25, 0, 8, 16, dark.night),
  svg.rect(-20, 8, 40, 9, 4, palette.red),
  svg.ellipse(0, 24, 15, 12, white),
  svg.circle(-6, 22, 3, dark.night), svg.circle(6, 22, 3, dark.night),
  svg.polygon({ { -6, 30, 0.2 }, { 6, 30, 0.2 }, { 0, 42, 0.2 } }, palette.orange),
})

local flake = picture.draw("Sprites/num4/flake", { size = { 48, 48 }, origin = "centre", kit.draw.sparkle(0, 0, 22, white) })

---- Sounds

sound.chinese("Audios/num4/num4_dub1", "从星星开始，在雪道上铺上白雪，画出数字四吧！",
  "cong2 xing1 xing1 kai1 shi3, zai4 xue3 dao4 shang4 pu1 shang4 bai2 xue3, hua4 chu1 shu4 zi4 si4 ba5!")
sound.chinese("Audios/num4/num4_dub2", "雪橇来了！带着雪橇，再画一遍数字四吧！",
  "xue3 qiao1 lai2 le5! dai4 zhe5 xue3 qiao1, zai4 hua4 yi2 bian4 shu4 zi4 si4 ba5!")
sound.chinese("Audios/num4/num4_dub3", "太棒了！雪橇滑过了整个数字四！",
  "tai4 bang4 le5! xue3 qiao1 hua2 guo4 le5 zheng3 ge4 shu4 zi4 si4!")
sound.clip("Audios/num4/snow", piece.loop(notes.effect {
  tempo = 240, room = 0.5,
  { "breath", "E5 . G5 . E5 . A5 .", velocity = 45 },
  { "celesta", ". E7 . . . G7 . C7", velocity = 40 },
}))
sound.clip("Audios/num4/sleigh", piece.loop(notes.effect {
  tempo = 260, room = 0.3,
  { "drums", "sleighBells sleighBells sleighBells sleighBells", velocity = 70 },
  { "glockenspiel", "E6 E6 E6 . E6 E6 E6 . E6 G6 C6 D6 E6 . . .", velocity = 45 },
}))

---- The game area

-- The sleigh's way along one piece, reaching as far past its ends as the piece's fill does, so that the
-- sleigh stays under the finger.
local function sleighPath(name, run)
  local a, b = track.point(DIGIT, run, 0), track.point(DIGIT, run, 1)
  local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
  local reach = TRACKS_WIDTH / 2 / length
  local nodes = {}
  for i = 0, NODES - 1 do
    local t = -reach + (1 + 2 * reach) * i / (NODES - 1)
    nodes[#nodes + 1] = { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, 0 }
  end
  return object(name) { c.NodePath { nodes = nodes } }, nodes[1]
end

local slantPath, sleighHome = sleighPath("slant", SLANT)

-- Parts 1 to 3 lay the snow, 4 to 6 the sleigh's tracks over it.
local parts = track.parts(DIGIT, { SLANT, ACROSS, UPRIGHT }, { ink = snowWhite, sheen = light.sky, prefix = "num4/snow" })
local tracks = track.parts(DIGIT, { SLANT, ACROSS, UPRIGHT },
  { ink = palette.mix(palette.sky, dark.sky, 0.15), sheen = white, width = TRACKS_WIDTH, prefix = "num4/tracks" })
for i, child in ipairs(tracks.children) do
  child.name = "part" .. (i + 3)
  table.insert(parts.children, child)
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "run" { c.SpriteRenderer { sprite = run, sortingOrder = 1 } },
  parts,
  -- The start areas come after the strokes, so that a finger on both finds the start.
  track.collider("strokes1", DIGIT, { stroke = 1 }),
  track.collider("strokes2", DIGIT, UPRIGHT, { enabled = false }),
  track.start("start1", DIGIT, { stroke = 1 }),
  track.start("start2", DIGIT, UPRIGHT, { enabled = false }),
  object "paths" { slantPath, (sleighPath("across", ACROSS)), (sleighPath("upright", UPRIGHT)) },
  object "sleigh" {
    position = { sleighHome[1], sleighHome[2], 1 }, angles = { 0, 0, SLEIGH_SLANT }, scale = { 0, 0, 1 },
    c.SpriteRenderer { sprite = sleigh, sortingOrder = 5 },
  },
}

---- The cards: four winter things

local function winterThing(i, name)
  local rig = { { name = "thing", picture = picture.noto("Sprites/num4/thing" .. i, name, 200) } }
  return object "item" {
    c.Armature {
      skeleton = figure.skeleton("Animations/num4/thing" .. i, rig, {
        ["1"] = { m.fill(2, m.on("thing", m.bob { height = 6 })), times = 0 },
        ["2"] = m.on("thing", m.times(2, m.hop { height = 50 })),
      }),
      animation = "1", sortingOrder = frame.order.numbers - 2,
    },
  }
end

local cards = frame.cards({ { -1.3, -0.9, 0 }, { 0.5, -0.9, 0 }, { 2.3, -0.9, 0 }, { 4.1, -0.9, 0 } }, {
  winterThing(1, "snowman"), winterThing(2, "sled"), winterThing(3, "gloves"), winterThing(4, "scarf"),
})
for _, group in ipairs(cards.children) do group.scale = { 0.68, 0.68, 1 } end
-- The counting numbers, smaller and higher than the frame's, so that they leave the things in sight.
cards.components[1].numScale = 0.6
cards.components[1].numOffsetY = 1.65

scene.define("Write_4", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(hill),
    object "snowfall" {
      position = { 0, 4.3 },
      particles.sparkleTrail {
        sprite = flake, colors = { white, snowWhite }, rate = 9, shape = "Box", shapeSize = { 1700, 10 },
        startLifetime = { 9, 13 }, speed = { 25, 55 }, direction = -90, spread = 30, gravity = 6, size = { 14, 30 },
        spin = { -40, 40 }, sizeOverLife = { 1 }, sortingOrder = 4, worldSpace = false, maxParticles = 160,
      },
    },
    gameArea,
    cards,
  },
  frame.digit(DIGIT),
  frame.teaching(DIGIT),
  frame.returnButton "manager",
  object "manager" { c.Num4Manager {} },
})
