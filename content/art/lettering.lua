-- The look of a big friendly letter or digit: a fat, glossy face on a thick lower lip, inside a white rim.
--
--   lettering.shape("A", 200)                  shapes around (0, 0); 200 is the font size
--   lettering.picture("Aa", 200)               bakes it where it is called, and returns the path
--   lettering.hue("a")                         the palette colour that "a" and "A" have everywhere
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local lettering = {}

local HUES = { "red", "blue", "orange", "green", "purple", "pink", "teal" }

-- All measures are fractions of the font size.
local WEIGHT, EDGE, LIP, RIM, SPACING = 0.035, 0.014, 0.04, 0.055, 0.03
local HEIGHT, MARGIN = 1.3, 0.2
local USUAL_WIDTH = 0.62
local WIDTHS = {}
for glyphs, width in pairs { ijl = 0.33, frt = 0.43, IJs = 0.5, ABCDKRUVXY = 0.7, GHNOQ = 0.76, mwM = 0.9, W = 1.04 } do
  for glyph in glyphs:gmatch(".") do WIDTHS[glyph] = width end
end

function lettering.hue(text)
  local place = math.tointeger(tonumber(text)) or text:lower():byte() - ("a"):byte()
  return HUES[place % #HUES + 1]
end

-- About how wide the text comes out, rim included.
function lettering.width(text, size)
  local width = MARGIN
  for glyph in text:gmatch(".") do width = width + (WIDTHS[glyph] or USUAL_WIDTH) + SPACING end
  return width * size
end

-- Capitals and digits are centred and about 0.9 of `size` tall; small letters share their base line.
function lettering.shape(text, size, hue)
  hue = hue or lettering.hue(text)
  local rim, edge, lip, shade = RIM * size, EDGE * size, LIP * size, palette.dark[hue]
  local rimShade = palette.mix(palette.light[hue], shade, 0.25)
  return svg.text(text, 0, 0, {
    size = size,
    font = "Letters",
    spacing = SPACING * size,
    weight = WEIGHT * size,
    fill = svg.linear { { 0.2, palette.light[hue] }, { 0.6, palette[hue] } },
    outlines = {
      { rim, rimShade, lip * 1.4 }, { rim, palette.white, lip }, { rim, palette.white },
      { edge, shade, lip }, { edge, shade, lip / 2 }, { edge, shade },
    },
  })
end

-- The same, but as large as fits a box, with the tails of letters such as g inside it.
function lettering.fitted(text, width, height, hue)
  local hasTail = text:find("[gjpqyQ]")
  local size = math.min(width / lettering.width(text, 1), height / (hasTail and 1.26 or 1.05))
  return svg.group { at = { 0, size * (hasTail and -0.12 or -0.01) }, lettering.shape(text, size, hue) }
end

function lettering.picture(text, size, hue)
  hue = hue or lettering.hue(text)
  -- Paths that differ in case alone are easily mixed up.
  local name = text:gsub("%u", function(capital) return "cap" .. capital:lower() end)
  return picture.draw(svg.format("Sprites/lettering/%s_%s_%s", name, hue, size), {
    size = { math.ceil(lettering.width(text, size)), math.ceil((HEIGHT + MARGIN) * size) },
    origin = "centre",
    lettering.shape(text, size, hue),
  })
end

return lettering
