-- The pictures of the list of tests: five backdrops that take turns, the picture of each level, the card,
-- its lock veil and its score rosette. Returns their paths.
local course = require "course"
local icons = require "art.level_icons"
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local exams = { THUMB = { 292, 220 }, PICTURE = 180 }

local W, H = exams.THUMB[1], exams.THUMB[2]
local frame = svg.rect(-W / 2, -H / 2, W, H, 34)

local function backdrop(n, shapes)
  return picture.draw("Sprites/examlist/thumb_bg/" .. n, {
    size = exams.THUMB, origin = "centre",
    svg.group { clip = frame, shapes },
    svg.rect(-W / 2 + 3, -H / 2 + 3, W - 6, H - 6, 31, { fill = "none", stroke = white, width = 6 }),
  })
end

local function dots(tint, count)
  return scenery.scatter(count, { -W / 2, -H / 2, W / 2, H / 2 }, function(x, y, chance) return svg.circle(x, y, 5 + 9 * chance, tint) end)
end

-- Sky, meadow, bubbles, sun and night, with space in the middle for the level's picture.
backdrop(0, { svg.rect(-W / 2, -H / 2, W, H, 0, svg.linear { light.sky, palette.sky }), scenery.cloud(-90, -80, 0.35), scenery.cloud(100, 70, 0.4) })
backdrop(1, {
  svg.rect(-W / 2, -H / 2, W, H, 0, light.sky),
  svg.ellipse(-60, 150, 230, 110, light.green), svg.ellipse(110, 160, 200, 100, palette.lime),
  scenery.flower(-110, 90, 0.5), scenery.flower(120, 100, 0.45, palette.pink),
})
backdrop(2, { svg.rect(-W / 2, -H / 2, W, H, 0, light.pink), svg.group { opacity = 0.5, dots(white, 16) } })
backdrop(3, {
  svg.rect(-W / 2, -H / 2, W, H, 0, svg.radial { { 0, light.yellow }, { 1, palette.yellow } }),
  svg.star(0, 0, 260, { fill = white, opacity = 0.25 }, { points = 12, inner = 0.35 }),
})
backdrop(4, {
  svg.rect(-W / 2, -H / 2, W, H, 0, svg.linear { palette.purple, light.purple }),
  svg.group { at = { -832, -384 }, scenery.stars(14, { 700, 280, 960, 480 }) },
})

-- The level's own picture, on a soft white disc so that it stands out from any backdrop.
for _, level in ipairs(course.levels) do
  picture.draw("Sprites/examlist/thumb/" .. level.id, {
    size = { exams.PICTURE, exams.PICTURE }, origin = "centre",
    svg.circle(0, 0, 88, { fill = white, opacity = 0.75 }),
    icons.shape(level, 140),
  })
end

exams.card = picture.draw("Sprites/examlist/card", { size = { 356, 533 }, origin = "centre", kit.draw.panel(356, 533) })

-- Lies over a card whose level is not yet complete.
exams.veil = picture.draw("Sprites/examlist/veil", {
  size = { 356, 533 }, origin = "centre",
  svg.rect(-164, -248, 328, 482, 46, { fill = palette.shadow, opacity = 0.42 }),
})

-- A red rosette for the score.
local petals = {}
for i = 1, 12 do petals[i] = svg.group { rotate = 30 * i, svg.ellipse(0, -52, 20, 22) } end
exams.rosette = picture.draw("Sprites/examlist/rosette", {
  size = { 150, 150 }, origin = "centre",
  svg.group { at = { 0, 14 }, svg.path("M-36 20 L-52 72 L-30 64 L-18 84 L0 30 Z M36 20 L52 72 L30 64 L18 84 L0 30 Z", dark.red) },
  svg.group { fill = palette.orange, shadow = { y = 3, blur = 2 }, petals },
  svg.shaded(svg.circle(0, 0, 50), palette.red, dark.red, { 3, 5 }),
  svg.circle(0, 0, 42, { fill = "none", stroke = light.red, width = 3, dash = { 4, 5 } }),
})

exams.title = picture.draw("Sprites/examlist/title", { size = { 420, 108 }, origin = "centre", kit.draw.ribbon(420, "blue", "测一测") })

exams.background = picture.background("Sprites/examlist/background", {
  scenery.sky "day",
  scenery.sun(1500, 110, 0.7),
  scenery.cloud(240, 120, 0.8), scenery.cloud(1160, 90, 0.5),
  scenery.hills(560),
  scenery.tree(120, 690, 0.9), scenery.tree(1560, 700, 1),
  scenery.bush(330, 730, 0.8), scenery.bush(1380, 740, 0.7),
  scenery.flower(460, 745, 0.6), scenery.flower(1240, 750, 0.6, palette.pink),
})

return exams
