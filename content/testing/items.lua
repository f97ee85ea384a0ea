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

local light, white = palette.light, palette.white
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

for i, level in ipairs(course.words) do
  local w = level.text
  onCard(format("Testing/%s/Sprites/%s", w, w), CARD, HUES[(i - 1) % #HUES + 1], animals.shape(level, SIDE))
  -- The path's spelling, which the lexicon says as one word where the shown spelling would be two or be guessed.
  sound.english(format("Testing/%s/Audios/%s", w, w), w)
end
