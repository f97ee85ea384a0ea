-- What the letter-writing scenes of every letter share, built in: the numbered stars that stand along a
-- stroke; the four-line paper that letters are written on (the board behind the demonstration, and the
-- magic pages of learn mode); the row of stars and the lock of game mode; the two gardens, the frame, the
-- rune circles and the light of the scenes; the writing song, the star and lock sounds, the spoken request
-- to write, and each letter's name as the letter controllers say it when it is written.
--
-- Four-line paper: lines at y = +180 (top), +60, -60 (base line) and -180 (bottom) of the letter part.
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scenery = require "art.scenery"
local scene = require "lib.scene"
local sound = require "lib.sound"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local writing = {}

-- The lines of the paper, from the top down, in letter-part units (y up).
writing.LINES = { 180, 60, -60, -180 }
-- The most stars that one stroke has: four segments and the end.
local MOST_STARS = 5

---- The numbered star of a stroke

-- Drawn 240 wide; the tracer scales the armature by 25, so it shows 60 wide.
local STAR_SIDE = 240
local STAR_RADIUS = 100

local function starFace(number)
  return {
    svg.star(0, 8, STAR_RADIUS * 1.08, { fill = white, stroke = white, width = 14, shadow = { y = 6, blur = 4, opacity = 0.3 } }),
    svg.group { at = { 0, 6 }, kit.draw.star(STAR_RADIUS * 0.98, "yellow") },
    number and svg.text(tostring(number), 0, 14, {
      size = 104, font = "Letters", fill = white, weight = 4, outlines = { { 10, dark.orange, 4 }, { 10, dark.orange } },
    }),
  }
end

local function starPicture(path, number)
  return picture.draw(path, { size = { STAR_SIDE, STAR_SIDE }, origin = "centre", starFace(number) })
end

writing.numberedStars = {}
for number = 1, MOST_STARS do
  writing.numberedStars[number] = starPicture("Write/Common/Sprites/star_" .. number, number)
end

local starGlow = picture.draw("Write/Common/Sprites/star_glow", {
  size = { 340, 340 }, origin = "centre", density = 1,
  svg.glow(0, 0, 170, light.yellow, 0.95),
  svg.star(0, 0, 150, { fill = light.yellow, opacity = 0.45 }, { points = 8, inner = 0.55, round = 0.2 }),
})

local starRig = {
  { name = "glow", picture = starGlow, active = false },
  { name = "star", picture = starPicture("Write/Common/Sprites/star_plain") },
}
local starSparks = {}
for i = 1, 8 do
  starSparks[i] = "spark" .. i
  table.insert(starRig, {
    name = starSparks[i], scale = 2.6, picture = kit.particle.sparkle,
    color = i % 2 == 0 and light.yellow or palette.orange, active = false,
  })
end

-- "1" waits unlit, pale and still; "2" is lit, glowing and breathing, as long as it may be touched;
-- "3" bursts into sparkles and is gone.
writing.starSkeleton = figure.skeleton("write_star_effect", starRig, {
  ["1"] = m.together(m.on("star", m.set("color", light.grey), m.set("opacity", 0.75), m.set("scale", 0.86)), m.wait(0.2)),
  ["2"] = {
    m.together(
      m.on("star", m.keys("scale", { { 0, 1 }, { 0.45, 1.14 }, { 0.9, 1 } })),
      m.on("glow", m.set("active", true), m.keys("opacity", { { 0, 0.55 }, { 0.45, 1 }, { 0.9, 0.55 } }),
        m.keys("scale", { { 0, 0.9 }, { 0.45, 1.08 }, { 0.9, 0.9 } }))),
    times = 0,
  },
  ["3"] = m.together(
    m.on("star", m.burst { scale = 1.5, time = 0.45, pieces = starSparks, reach = 260 }),
    m.on("glow", m.keys("active", { { 0, true }, { 0.3, false } }), m.keys("opacity", { { 0, 1 }, { 0.3, 0 } }),
      m.keys("scale", { { 0, 1 }, { 0.3, 1.6 } }))),
})

---- Four-line paper

-- The four lines across `width`, centred on x = 0, the top line at `top` (y down, as in drawings): pale
-- blue, with the base line, on which letters stand, in pink.
local function fourLines(width, top, thickness)
  local lines = {}
  for i, y in ipairs(writing.LINES) do
    local colour = i == 3 and palette.pink or palette.mix(palette.sky, palette.blue, 0.4)
    lines[i] = svg.line(svg.format("M%s %s H%s", -width / 2, top + writing.LINES[1] - y, width / 2), thickness, colour)
  end
  return lines
end
writing.fourLines = fourLines

-- Game mode: the demonstration draws on a small wooden board. The board is laid out in the demonstration's
-- own units; the letter controller scales it by 3 and moves it 30 of those units down, so it is drawn a third
-- as large and 30 higher, which puts its lines on the demonstration's lines.
--
-- The board stands on its own little easel, which goes with it: drawn in the garden, the easel would be
-- left standing bare once the letters are written and the board is gone.
local TEACH_BOARD = { 520, 470 }
local TEACH_NUDGE = 30
local TEACH_SCALE = 3
local TEACH_LEGS = 350 -- How far the legs reach below the board, in its units: down to the grass.
do
  local width, height = table.unpack(TEACH_BOARD)
  local centre = -TEACH_NUDGE -- y down: the board's middle lies 30 above the template's origin.
  local side = 2 * (height / 2 + TEACH_NUDGE) + 16
  local bottom = centre + height / 2
  local foot = bottom + TEACH_LEGS
  local below = foot + 24 -- The picture reaches from side / 2 above the origin to this far below it.
  local function leg(x, lean)
    return svg.path(svg.format("M%s %s L%s %s", x, centre, x + lean, foot), { fill = "none", stroke = dark.brown, width = 36 })
  end
  local board = {
    svg.ellipse(0, foot + 4, 220, 18, { fill = palette.shadow, opacity = 0.14 }),
    leg(-160, -30), leg(160, 30),
    -- The ledge where the chalk would lie, between the legs under the board.
    svg.rect(-200, bottom + 10, 400, 34, 17, { fill = palette.brown, shadow = { y = 6, blur = 5, opacity = 0.25 } }),
    svg.rect(-width / 2, centre - height / 2 + 6, width, height, 34, { fill = dark.brown, shadow = { y = 8, blur = 6, opacity = 0.3 } }),
    svg.rect(-width / 2, centre - height / 2, width, height, 34, svg.linear { palette.brown, dark.brown }),
    svg.group { opacity = 0.5, svg.line(svg.format("M%s %s H%s", -width / 2 + 40, centre - height / 2 + 10, width / 2 - 40), 5, light.brown) },
    svg.rect(-width / 2 + 22, centre - height / 2 + 22, width - 44, height - 44, 20, svg.linear { white, { 1, palette.cream } }),
    svg.group { at = { 0, centre }, fourLines(width - 80, -180, 5) },
  }
  local size = { width / TEACH_SCALE, (side / 2 + below) / TEACH_SCALE }
  scene.template("Write/Common/Prefabs/Teachbg", object "Teachbg" {
    size = size, pivot = { 0.5, below / (side / 2 + below) },
    c.Image {
      catchesPointer = false,
      sprite = picture.draw("Write/Common/Sprites/teach_board", {
        size = size, origin = { size[1] / 2, side / 2 / TEACH_SCALE }, density = 2.25,
        svg.group { scale = 1 / TEACH_SCALE, board },
      }),
    },
  })
end

-- Learn mode: a page that glows with magic, in the units of the part that it lies behind.
local function magicPage(width, height)
  local corners = {}
  for i, corner in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } } do
    local x, y = corner[1] * (width / 2 - 30), corner[2] * (height / 2 - 30)
    corners[i] = { svg.glow(x, y, 40, light.yellow, 0.8), kit.draw.sparkle(x, y, 22, palette.yellow) }
  end
  return {
    svg.rect(-width / 2 + 14, -height / 2 + 14, width - 28, height - 28, 40,
      { fill = light.purple, shadow = { y = 0, blur = 10, colour = palette.purple, opacity = 0.9 } }),
    svg.rect(-width / 2 + 14, -height / 2 + 14, width - 28, height - 28, 40, svg.linear { light.purple, palette.purple }),
    svg.rect(-width / 2 + 26, -height / 2 + 26, width - 52, height - 52, 30, svg.linear { white, { 1, palette.mix(white, light.purple, 0.35) } }),
    svg.rect(-width / 2 + 36, -height / 2 + 36, width - 72, height - 72, 24, { fill = "none", stroke = light.yellow, width = 3, dash = { 10, 12 } }),
    fourLines(width - 90, -180, 5),
    corners,
  }
end

local function magicPageTemplate(path, name, size, density)
  local sprite = picture.draw("Write/Common/Sprites/" .. name, { size = size, origin = "centre", density = density, magicPage(size[1], size[2]) })
  scene.template(path, object(name) { size = size, c.Image { sprite = sprite, catchesPointer = false } })
end
magicPageTemplate("Write/Common/Prefabs/WriteMagicBg", "WriteMagicBg", { 560, 470 }, 1.5)
magicPageTemplate("Write/Common/Prefabs/TeachWriteMagicBg", "TeachWriteMagicBg", { 560, 470 }, 0.75)


---- The row of stars and the lock of the game

-- A star of the row waits as a hollow, "1" (breathing), and fills with light when a letter lands in it, "4".
local ROW_STAR = 120
local rowHollow = picture.draw("Write/Common/Sprites/row_star_hollow", {
  size = { ROW_STAR, ROW_STAR }, origin = "centre",
  svg.star(0, 4, 52, { fill = white, stroke = white, width = 9, opacity = 0.9, shadow = { y = 3, blur = 2.5 } }),
  svg.shaded(svg.star(0, 4, 52), palette.mix(light.grey, light.purple, 0.3), palette.grey, { -1, -4 }),
  svg.star(0, 8, 30, { fill = palette.grey, opacity = 0.3 }),
})
local rowLight = picture.draw("Write/Common/Sprites/row_star_light", {
  size = { ROW_STAR, ROW_STAR }, origin = "centre",
  svg.star(0, 4, 52, { fill = white, stroke = white, width = 9, shadow = { y = 3, blur = 2.5 } }),
  svg.group { at = { 0, 3 }, kit.draw.star(48, "yellow") },
})
local rowGlow = picture.draw("Write/Common/Sprites/row_star_glow", {
  size = { 200, 200 }, origin = "centre", density = 1, svg.glow(0, 0, 100, light.yellow, 0.9),
})

local function sparks(rig, count, parent, scale)
  local names = {}
  for i = 1, count do
    names[i] = (parent or "") .. "spark" .. i
    table.insert(rig, {
      name = names[i], scale = scale, picture = kit.particle.sparkle, active = false,
      color = ({ light.yellow, palette.orange, palette.pink, white })[i % 4 + 1],
    })
  end
  return names
end

local rowRig = {
  { name = "glow", picture = rowGlow, active = false },
  { name = "hollow", picture = rowHollow },
  { name = "light", picture = rowLight, active = false },
}
local rowSparks = sparks(rowRig, 8, nil, 1)
writing.rowStarSkeleton = figure.skeleton("Write/Common/Animations/row_star_skeleton", rowRig, {
  ["1"] = { m.on("hollow", m.breathe { depth = 0.05, time = 2.4 }), times = 0 },
  ["4"] = m.together(
    m.on("light", m.set("active", true), m.keys("scale", { { 0, 0 }, { 0.25, 1.3, "easeOutQuad" }, { 0.45, 0.92 }, { 0.6, 1 } })),
    m.on("glow", m.set("active", true), m.keys("opacity", { { 0, 0 }, { 0.2, 1 }, { 0.9, 0.7 } }),
      m.keys("scale", { { 0, 0.6 }, { 0.25, 1.4 }, { 0.9, 1 } })),
    m.after(0.1, m.scatter { pieces = rowSparks, reach = 110, time = 0.7 }),
    m.wait(1)),
})

-- The lock at the end of the row: "1" waits with a little wobble, "2" springs open.
local SHACKLE_FOOT = { 30, 0 } -- Where the shackle turns: the top of its right leg, in the lock's pixels.
local shackle = picture.draw("Write/Common/Sprites/lock_shackle", {
  size = { 100, 100 }, origin = { 80, 80 },
  svg.line("M-60 0 V-34 A30 30 0 0 1 0 -34 V0", 20, dark.grey),
  svg.line("M-61 -2 V-35 A29 29 0 0 1 -2 -35 V-2", 11, light.grey),
})
local lockBody = picture.draw("Write/Common/Sprites/lock_body", {
  size = { 140, 120 }, origin = "centre",
  svg.rect(-60, -46, 120, 100, 28, { fill = dark.yellow, shadow = { y = 5, blur = 4, opacity = 0.3 } }),
  svg.shaded(svg.rect(-60, -50, 120, 100, 28), svg.linear { light.yellow, palette.yellow }, dark.yellow, { 5, 8 }),
  svg.group { opacity = 0.7, svg.line("M-44 -8 V-22 Q-44 -36 -30 -36", 7, white) },
  svg.circle(0, -6, 14, dark.brown),
  svg.path("M-7 -2 L-10 26 H10 L7 -2 Z", dark.brown),
  svg.star(34, 24, 12, light.yellow),
})
local lockRig = {
  { name = "glow", picture = rowGlow, scale = 1.6, active = false },
  { name = "lock" },
  { name = "shackle", parent = "lock", at = { SHACKLE_FOOT[1], 36 }, picture = shackle },
  { name = "body", parent = "lock", picture = lockBody },
}
local lockSparks = sparks(lockRig, 10, "lock", 1.4)
writing.lockSkeleton = figure.skeleton("Write/Common/Animations/locker_skeleton", lockRig, {
  ["1"] = { m.on("lock", m.fill(3, m.sequence(m.wait(2), m.shake { angle = 5, time = 0.6 }))), times = 0 },
  ["2"] = m.together(
    m.on("lock", m.sequence(m.shake { angle = 10, time = 0.4 }, m.hop { height = 20, time = 0.5 }, m.pulse { scale = 1.1, time = 0.5 })),
    m.on("shackle", m.after(0.35, m.keys("position", { { 0, { 0, 0 } }, { 0.25, { 0, 26 }, "easeOutBack" } }),
      m.after(0.25, m.keys("angle", { { 0, 0 }, { 0.35, -38, "easeOutBack" } })))),
    m.on("glow", m.keys("active", { { 0, false }, { 0.35, true } }), m.after(0.35, m.keys("opacity", { { 0, 0 }, { 0.2, 1 }, { 1.1, 0.8 } }))),
    m.after(0.4, m.scatter { pieces = lockSparks, reach = 170, time = 0.8 }),
    m.wait(1.6)),
})

---- The places

local WIDTH, HEIGHT = table.unpack(picture.SCREEN)
local MIDDLE = { WIDTH / 2, HEIGHT / 2 }
-- From the design's coordinates (origin in the middle, y up) to a drawing's.
local function at(x, y) return MIDDLE[1] + x, MIDDLE[2] - y end
writing.GAME_LETTER = { 190, -40 } -- Where the letter part of the game stands, in the design.

-- Game mode: a garden with an easel, on which a big sheet of four-line paper waits for the letter. The
-- demonstration's board to the left brings its own small easel.
do
  local sheetX, sheetY = at(writing.GAME_LETTER[1], writing.GAME_LETTER[2])
  local sheet = { 600, 450 }
  local function post(x, top, bottom, lean)
    return svg.path(svg.format("M%s %s L%s %s", x, top, x + lean, bottom), { fill = "none", stroke = dark.brown, width = 18 })
  end
  writing.garden = picture.background("Write/Common/Sprites/garden", {
    scenery.sky "day",
    scenery.sun(1500, 96, 0.7),
    scenery.cloud(200, 80, 0.7),
    scenery.cloud(700, 60, 0.5),
    scenery.cloud(1230, 150, 0.6),
    scenery.hills(400),
    scenery.pine(90, 470, 0.8, { haze = { light.sky, 0.3 } }),
    scenery.tree(1590, 610, 0.9, { fruit = palette.red }),
    scenery.tree(110, 650, 0.85),
    scenery.bush(1480, 690, 0.7, { fruit = light.pink }),
    scenery.bush(240, 720, 0.6),
    -- The easel's legs. The small one, of the demonstration's board, comes with the board.
    post(sheetX - 250, sheetY, 740, -30), post(sheetX + 250, sheetY, 740, 30), post(sheetX, sheetY, 730, 0),
    svg.ellipse(sheetX, 742, 330, 16, { fill = palette.shadow, opacity = 0.14 }),
    -- The easel's frame, and the sheet on it.
    svg.rect(sheetX - sheet[1] / 2 - 20, sheetY - sheet[2] / 2 - 14, sheet[1] + 40, sheet[2] + 34, 30,
      { fill = dark.brown, shadow = { y = 8, blur = 6, opacity = 0.3 } }),
    svg.rect(sheetX - sheet[1] / 2 - 20, sheetY - sheet[2] / 2 - 20, sheet[1] + 40, sheet[2] + 34, 30, svg.linear { light.brown, palette.brown }),
    svg.rect(sheetX - sheet[1] / 2, sheetY - sheet[2] / 2, sheet[1], sheet[2], 18, svg.linear { white, { 1, palette.cream } }),
    svg.group { at = { sheetX, sheetY }, fourLines(sheet[1] - 40, -180, 5) },
    svg.circle(sheetX - sheet[1] / 2 + 26, sheetY - sheet[2] / 2 + 24, 9, palette.red),
    svg.circle(sheetX + sheet[1] / 2 - 26, sheetY - sheet[2] / 2 + 24, 9, palette.blue),
    svg.noto("pencil", sheetX + sheet[1] / 2 - 30, sheetY + sheet[2] / 2 + 4, 70),
    scenery.flowers(30, { 20, 690, 1644, 760 }, 0.9),
  })
end

-- Learn mode: the same garden at dusk, where magic is at home.
writing.magicGarden = picture.background("Write/Common/Sprites/magic_garden", {
  scenery.sky "twilight",
  scenery.stars(40, { 0, 0, WIDTH, 300 }),
  scenery.moon(1480, 110, 0.8),
  svg.group { opacity = 0.85, scenery.hills(420) },
  svg.rect(0, 0, WIDTH, HEIGHT, 0, { fill = palette.night, opacity = 0.25 }),
  scenery.pine(90, 500, 0.9, { haze = { palette.night, 0.4 } }),
  scenery.pine(1590, 520, 0.85, { haze = { palette.night, 0.4 } }),
  scenery.mushroom(220, 720, 0.9),
  scenery.mushroom(1440, 730, 0.7),
  scenery.scatter(18, { 30, 640, 1634, 760 }, function(x, y, chance)
    return { svg.glow(x, y, 24, light.yellow, 0.35), svg.circle(x, y, 3 + chance * 3, light.yellow) }
  end),
})

-- A frame around the learning scene's writing: point-symmetric, so that it looks the same turned round.
writing.maskFrame = picture.draw("Write/Common/Sprites/write_mask", {
  size = { 1010, 560 }, origin = "centre", density = 1,
  svg.rect(-480, -255, 960, 510, 36, { fill = "none", stroke = light.purple, width = 12, opacity = 0.9 }),
  svg.rect(-480, -255, 960, 510, 36, { fill = "none", stroke = light.yellow, width = 3, dash = { 2, 18 } }),
  (function()
    local gems = {}
    for i, place in ipairs { { -480, -255 }, { 480, 255 }, { 480, -255 }, { -480, 255 }, { 0, -255 }, { 0, 255 }, { -480, 0 }, { 480, 0 } } do
      local radius = i <= 4 and 26 or 18
      gems[i] = { svg.glow(place[1], place[2], radius * 2.2, light.yellow, 0.6), kit.draw.sparkle(place[1], place[2], radius, light.yellow) }
    end
    return gems
  end)(),
})

-- A circle of runes lying on the ground, drawn from above; the scene squashes it into perspective.
writing.runeCircle = picture.draw("Write/Common/Sprites/magic_circle", {
  size = { 340, 340 }, origin = "centre", density = 1,
  svg.glow(0, 0, 170, light.purple, 0.8),
  svg.circle(0, 0, 150, { fill = "none", stroke = light.yellow, width = 8 }),
  svg.circle(0, 0, 124, { fill = "none", stroke = white, width = 4, dash = { 16, 10 } }),
  svg.circle(0, 0, 70, { fill = "none", stroke = light.yellow, width = 5 }),
  svg.star(0, 0, 118, { fill = "none", stroke = light.yellow, width = 4, opacity = 0.8 }, { points = 6, inner = 0.58, round = 0 }),
  (function()
    local runes = {}
    for i = 1, 12 do
      local angle = i * math.pi / 6
      local x, y = 137 * math.sin(angle), -137 * math.cos(angle)
      runes[i] = i % 2 == 0 and kit.draw.sparkle(x, y, 11, white) or svg.circle(x, y, 6, white)
    end
    return runes
  end)(),
})

-- The light from which the animal comes.
writing.magicRays = picture.draw("Write/Common/Sprites/magic_rays", {
  size = { 560, 560 }, origin = "centre", density = 1,
  svg.glow(0, 0, 280, light.yellow, 0.9),
  svg.star(0, 0, 260, { fill = white, opacity = 0.45 }, { points = 12, inner = 0.3, round = 0.05 }),
  svg.glow(0, 0, 120, white, 1),
})

writing.butterfly = picture.noto("Write/Common/Sprites/butterfly", "butterfly", 80)
writing.bee = picture.noto("Write/Common/Sprites/bee", "honeybee", 64)
writing.snail = picture.noto("Write/Common/Sprites/snail", "snail", 72)

---- Clips

local song = notes.music {
  tempo = 132,
  { "marimba", "C5 E5 G5 E5 F5 A5 G5 - | E5 G5 C6 G5 A5 G5 E5 D5 |", step = 1 / 2 },
  { "glockenspiel", ".:3 G6:1/2 .:1/2 | .:2 D6:1/2 E6:1/2 G6 |", velocity = 55 },
  { "pizzicato", "C3 G3 F3 G3 | C3 G3 G2 G3 |", velocity = 70 },
  { "drums", "kick shaker snare shaker |", velocity = 45 },
}
writing.song = sound.loop("Write/Common/Audios/write_song", song)

local function quick(seconds, score)
  score.tempo = 600
  return piece.cut(notes.effect(score), seconds)
end

writing.starTouched = sound.clip("Write/Common/Audios/write_star_touched", piece.mix {
  { 0, effects.pop },
  { 0.06, quick(0.5, { { "glockenspiel", "E6 G6 C7:3" }, { "celesta", "C6+E6:4", velocity = 60 } }) },
})
writing.withHand = sound.chinese("Write/Common/Audios/writewithhand", "小朋友，用手指跟着箭头和星星，写一写吧！",
  "xiao3 peng2 you5, yong4 shou2 zhi3 gen1 zhe5 jian4 tou2 he2 xing1 xing1, xie3 yi5 xie3 ba5!")
writing.starLight = sound.clip("Write/Common/Audios/write_star_light", piece.mix { { 0, effects.rise }, { 0.4, effects.star } })
writing.lockOpen = sound.clip("Write/Common/Audios/write_lock_open", piece.mix {
  { 0, quick(0.35, { room = 0, { "woodblock", "G5 C6:2" }, { "drums", ".:1 rim@80" } }) },
  { 0.3, effects.sparkle },
  { 0.45, piece.gain(effects.right, -2) },
})
writing.magicLight = sound.clip("Study/Common/Audios/write_star_light", effects.magic)

-- Each letter's name, as the letter controllers play it when a letter is written.
local course = require "course"
for _, level in ipairs(course.letters) do
  sound.letter(("Write/%s/Audios/%s"):format(level.text, level.text), level.text)
  sound.letter(("Write/%s/Audios/%s"):format(level.text:upper(), level.text:upper()), level.text)
end

return writing
