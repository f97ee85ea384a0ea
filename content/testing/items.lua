-- What the tests ask about, built in: for each letter its capital and its small letter on a card, for each
-- number its digit and a picture of so many things to count, for each animal its picture; and the voice of
-- each, which the child hears before and after saying it, and as one of the two voices of a question.
--
--   Testing/<letter>/Sprites/big_<letter>, lit_<letter>    Testing/<letter>/Audios/big_<letter>, lit_<letter>
--   Testing/<n>/Sprites/<n>, num_<n>                       Testing/<n>/Audios/<n>
--   Testing/<word>/Sprites/<word>                          Testing/<word>/Audios/<word>
local animals = require "art.animals"
local course = require "course"
local lettering = require "art.lettering"
local palette = require "lib.palette"
local picture = require "lib.picture"
local sound = require "lib.sound"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local format = svg.format

local CARD = { 320, 320 }
local COUNTING = { 560, 320 }
local RADIUS = 58

---- The card

local function box(width, height, radius, style, y)
  return svg.rect(-width / 2, (y or 0) - height / 2, width, height, radius, style)
end

-- A cream face in a rim of the hue's palest tint, on a lower lip, with a soft shadow that stays inside.
local function card(size, hue)
  local width, height = size[1] - 16, size[2] - 18
  local rim = palette.mix(light[hue], white, 0.45)
  local lip = palette.mix(light[hue], palette[hue], 0.3)
  local gleam = width / 2 - RADIUS - 20
  return {
    box(width, height, RADIUS, { fill = lip, shadow = { y = 3, blur = 2, opacity = 0.2 } }, -1),
    box(width, height - 6, RADIUS, rim, -4),
    box(width - 20, height - 26, RADIUS - 10, svg.linear { white, { 1, palette.cream } }, -4),
    -- A gleam along the top of the rim.
    svg.group { opacity = 0.7, svg.line(format("M%s %s H%s", -gleam, 5 - height / 2, gleam), 4, white) },
  }
end

local function onCard(path, size, hue, shapes)
  return picture.draw(path, { size = size, origin = "centre", card(size, hue), shapes })
end

---- Letters

-- Capitals and small letters stand on one base line at one size, so that "o" is plainly smaller than "O"
-- and "p" hangs below the line. Pale lines mark the heights, as on the paper that letters are written on.
local LETTER_SIZE = 209
local WIDEST = 270
-- Of the font size: where the text's base line lies below its y; how far the letters' coloured faces reach
-- above it (capitals, and small letters such as b) and below it (tails); and how far their white rims add.
local BASE, CAP, SMALL, ASCENT, TAIL, RIM = 0.34, 0.745, 0.54, 0.82, 0.26, 0.11
-- All from the tops of b and d to the rims of the tails is centred on the face, 4 above the card's middle.
local BASE_LINE = ((ASCENT + RIM / 2) - (TAIL + RIM)) / 2 * LETTER_SIZE - 4

local function guides()
  local function guide(height, colour)
    return svg.line(format("M-120 %s H120", BASE_LINE - height * LETTER_SIZE), 3, colour)
  end
  local blue = palette.mix(light.sky, palette.sky, 0.3)
  return { guide(CAP, blue), guide(SMALL, blue), guide(-TAIL, blue), guide(0, light.pink) }
end

local function letterShape(text)
  local size = math.min(LETTER_SIZE, WIDEST / lettering.width(text, 1))
  return svg.group { at = { 0, BASE_LINE - BASE * size }, lettering.shape(text, size) }
end

for _, level in ipairs(course.letters) do
  local l = level.text
  local hue = lettering.hue(l)
  onCard(format("Testing/%s/Sprites/big_%s", l, l), CARD, hue, { guides(), letterShape(l:upper()) })
  onCard(format("Testing/%s/Sprites/lit_%s", l, l), CARD, hue, { guides(), letterShape(l) })
  -- Both say no more than the letter's name: the child says it after them, and tells it from another letter.
  sound.letter(format("Testing/%s/Audios/big_%s", l, l), l)
  sound.letter(format("Testing/%s/Audios/lit_%s", l, l), l)
end

---- Numbers

-- What is counted, from one to ten: each a thing that is one thing, and none twice.
local THINGS = {
  "red-apple", "duck", "star", "strawberry", "tropical-fish", "balloon", "lady-beetle", "carrot", "butterfly", "tulip",
}

-- Up to five in a row; more in two rows, the longer one on top.
local function rowsOf(count)
  if count <= 5 then return { count } end
  return { math.ceil(count / 2), count // 2 }
end

local function things(name, count)
  local rows = rowsOf(count)
  local across, high = COUNTING[1] - 56, COUNTING[2] - 70
  local cell = math.min(across / rows[1], high / #rows, 210)
  local side = cell * 0.82
  local shapes = {}
  for r, inRow in ipairs(rows) do
    local y = (r - (#rows + 1) / 2) * cell - 4
    for i = 1, inRow do
      local x = (i - (inRow + 1) / 2) * cell
      local shadow = svg.ellipse(x, y + side * 0.44, side * 0.34, side * 0.07, { fill = palette.shadow, opacity = 0.08 })
      table.insert(shapes, shadow)
      table.insert(shapes, svg.noto(name, x, y - side * 0.04, side))
    end
  end
  return shapes
end

for _, level in ipairs(course.digits) do
  local n = level.text
  local hue = lettering.hue(n)
  onCard(format("Testing/%s/Sprites/%s", n, n), CARD, hue, lettering.fitted(n, 250, 236))
  onCard(format("Testing/%s/Sprites/num_%s", n, n), COUNTING, hue, things(THINGS[level.value], level.value))
  sound.english(format("Testing/%s/Audios/%s", n, n), level.english)
end

---- Animals

local HUES = { "green", "red", "orange", "pink", "teal", "yellow", "purple", "lime", "peach", "blue" }
local SIDE = 232

-- Shapes in the units of a Noto icon (128 square) drawn `size` square around (x, y).
local function overIcon(x, y, size, shapes)
  return svg.group { at = { x - size / 2, y - size / 2 }, scale = size / 128, shapes }
end

-- The narwhal and the queen bee share their pictures with the whale and the bee, and a test may ask for
-- either of them beside the other: the one gets its tusk and a greyer skin, the other a crown.
local adapted = {}

function adapted.narwal()
  local size, x, y = SIDE * 0.9, SIDE * 0.08, SIDE * 0.05
  local skin = { ["#6ba4ae"] = "#8b9fb4", ["#a5d0d6"] = "#c4d2de", ["#dbecf7"] = "#e6edf4", ["#fee9c6"] = "#f3f1ea" }
  -- In icon units: from the upper jaw, up and out to the left, narrowing to a point.
  local base, tip, half = { 8, 53 }, { -26, 26 }, 4.5
  local dx, dy = tip[1] - base[1], tip[2] - base[2]
  local length = math.sqrt(dx * dx + dy * dy)
  -- `along` runs from the base (0) to the tip (1), `side` across the base from -1 to 1.
  local function point(along, side)
    return format("%s %s", base[1] + dx * along - dy / length * half * side, base[2] + dy * along + dx / length * half * side)
  end
  local tusk = svg.path("M" .. point(0, 1) .. " L" .. point(1, 0) .. " L" .. point(0, -1) .. " Z")
  local grooves, groove = {}, palette.mix(palette.cream, dark.peach, 0.5)
  for i = 1, 5 do
    local along = i / 6.2
    local wide = 1.3 * (1 - along)
    grooves[i] = svg.line("M" .. point(along + 0.03, wide) .. " L" .. point(along - 0.03, -wide), 1.3, groove)
  end
  return {
    overIcon(x, y, size, svg.shaded(tusk, palette.cream, dark.cream, { 0, 1.5 }, grooves)),
    svg.noto("whale", x, y, size, skin),
  }
end

function adapted.queenbee()
  local crown = svg.polygon {
    { 17, 45, 0.1 }, { 14, 20, 0.2 }, { 25, 31, 0.1 }, { 33, 14, 0.2 }, { 41, 31, 0.1 }, { 52, 20, 0.2 }, { 49, 45, 0.1 },
  }
  return {
    svg.noto("honeybee", 0, 0, SIDE),
    overIcon(0, 0, SIDE, {
      svg.group { stroke = white, width = 5, crown },
      svg.shaded(crown, palette.yellow, dark.orange, { 1.5, 2.5 }),
      svg.circle(33, 38, 3.5, palette.pink), svg.circle(23, 39, 2.5, light.sky), svg.circle(43, 39, 2.5, light.sky),
      svg.circle(14, 20, 3, palette.pink), svg.circle(33, 14, 3.2, palette.pink), svg.circle(52, 20, 3, palette.pink),
    }),
  }
end

for i, level in ipairs(course.words) do
  local w = level.text
  local shape = adapted[w] and adapted[w]() or animals.shape(level, SIDE)
  onCard(format("Testing/%s/Sprites/%s", w, w), CARD, HUES[(i - 1) % #HUES + 1], shape)
  -- The path's spelling, which the lexicon says as one word where the shown spelling would be two or be guessed.
  sound.english(format("Testing/%s/Audios/%s", w, w), w)
end
