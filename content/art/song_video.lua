-- The pictures of the letter songs: two friendly places to sing in, and the little things that dance over
-- them. Each function returns shapes and bakes nothing.
--
--   songVideo.meadow(hue, turn)    hills under a sunny sky, for the songs whose game is in the sky
--   songVideo.seaside(hue, turn)   a beach by the sea, for the songs whose game is in the sea
--
-- The `hue` tints the flowers or the starfish, and `turn` (0 or 1) puts the sun on the other side.
--   songVideo.note(size, i, hue)   a musical note, one of two kinds
--
-- The middle of the upper half is left calm, for the letters and the animal; the game's figures stand over
-- the lower part and the sides.
local palette = require "lib.palette"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, mix = palette.light, palette.dark, palette.mix
local WIDTH, HEIGHT = scenery.width, scenery.height
local CENTRE = WIDTH / 2

local songVideo = {}

-- A soft rainbow behind the singers, its feet out at the sides.
local function rainbow(y, radius)
  local bands, width = { "red", "orange", "yellow", "green", "blue", "purple" }, 20
  local shapes = {}
  for i, hue in ipairs(bands) do
    local r = radius - (i - 1) * width
    shapes[i] = svg.line(svg.format("M%s %s A%s %s 0 0 1 %s %s", CENTRE - r, y, r, r, CENTRE + r, y), width + 1, light[hue])
  end
  return svg.group { opacity = 0.8, shapes }
end

local function clouds()
  return {
    scenery.cloud(470, 96, 0.7),
    scenery.cloud(1250, 70, 0.85),
    scenery.cloud(1530, 190, 0.6),
    scenery.cloud(120, 250, 0.55),
  }
end

local function sunX(turn, left, right) return turn == 1 and right or left end

function songVideo.meadow(hue, turn)
  local petals = { light[hue], palette.white, light.yellow, light.pink }
  return {
    scenery.sky "day",
    scenery.sun(sunX(turn, 190, 1460), 120, 0.9),
    clouds(),
    rainbow(560, 520),
    scenery.hills(520),
    scenery.tree(140, 700, 1.05, { fruit = palette.red }),
    scenery.tree(1540, 690, 0.95),
    scenery.pine(330, 640, 0.8),
    scenery.bush(1330, 700, 0.9, { fruit = palette[hue] }),
    scenery.bush(520, 740, 0.8),
    scenery.scatter(26, { 220, 660, 1460, 760 }, function(x, y, chance, i)
      if i % 3 == 0 then return scenery.grass(x, y, 0.8 + 0.4 * chance) end
      return scenery.flower(x, y, 0.7 + 0.4 * chance, petals[i % #petals + 1])
    end),
  }
end

local function waves(top, bottom)
  local rows = {}
  for row = 0, 3 do
    local y = top + 24 + row * (bottom - top - 40) / 3
    local data = {}
    for x = -40 + (row % 2) * 60, WIDTH, 120 do table.insert(data, svg.format("M%s %s q30 -14 60 0", x, y)) end
    rows[row + 1] = svg.line(table.concat(data, " "), 5 - row, palette.white)
  end
  return svg.group { opacity = 0.45, rows }
end

local function shellsAndStars(hue)
  return scenery.scatter(9, { 200, 690, 1480, 750 }, function(x, y, chance, i)
    if i % 3 == 0 then return svg.noto("spiral-shell", x, y, 46 + 16 * chance) end
    return svg.shaded(svg.star(x, y, 18 + 8 * chance, nil, { round = 0.45 }), palette[i % 2 == 0 and hue or "orange"],
      dark[i % 2 == 0 and hue or "orange"], { 2, 3 })
  end)
end

function songVideo.seaside(hue, turn)
  local horizon, shore = 470, 640
  return {
    scenery.sky "day",
    scenery.sun(sunX(turn, 1470, 200), 118, 0.85),
    clouds(),
    rainbow(horizon, 470),
    svg.rect(0, horizon, WIDTH, HEIGHT - horizon, 0, svg.linear { mix(light.teal, light.sky, 0.5), { 0.45, palette.teal }, dark.teal }),
    svg.rect(0, horizon - 3, WIDTH, 8, 4, { fill = palette.white, opacity = 0.5 }),
    waves(horizon, shore),
    -- A small island with a palm, far out.
    svg.ellipse(260, horizon + 8, 120, 22, palette.peach),
    svg.line("M262 " .. horizon .. " Q250 430 278 392", 10, palette.brown),
    svg.group { fill = palette.green, at = { 278, 392 },
      svg.ellipse(-34, 2, 40, 12, { rotate = 20 }), svg.ellipse(34, 2, 40, 12, { rotate = -20 }),
      svg.ellipse(-14, -12, 32, 11, { rotate = -40 }), svg.ellipse(16, -12, 32, 11, { rotate = 40 }) },
    scenery.hill({ shore + 20, shore - 10, shore + 10, shore - 20, shore + 6, shore - 6, shore + 14 }, palette.cream,
      palette.peach),
    shellsAndStars(hue),
  }
end

local NOTES = { "musical-note", "musical-notes" }

-- Centred, `size` square, in the colour of `hue` on a soft light.
function songVideo.note(size, index, hue)
  return {
    svg.glow(0, 0, size * 0.55, palette.white, 0.7),
    svg.noto(NOTES[index % #NOTES + 1], 0, 0, size, { ["#546e7a"] = palette[hue] }),
  }
end

return songVideo
