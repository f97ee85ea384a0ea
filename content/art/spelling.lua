-- The pieces of the spelling game: a letter tile that the child drags, and the slot in the word's row
-- that waits for it. Both are built in; each pack brings only the letters of its word.
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local spelling = {}

-- Both are this many pixels, and so a hundredth of that in world units.
spelling.TILE = { 136, 148 }
spelling.SLOT = { 128, 140 }

local function box(width, height, radius, style, y)
  return svg.rect(-width / 2, (y or 0) - height / 2, width, height, radius, style)
end

-- A cream tile on a thick orange lip, with a white rim and a soft shadow.
spelling.tile = picture.draw("Sprites/spelling/tile", {
  size = spelling.TILE, origin = "centre",
  box(128, 136, 30, { fill = white, shadow = { y = 4, blur = 3, opacity = 0.3 } }, 2),
  box(116, 124, 24, dark.orange, 2),
  box(116, 116, 24, svg.linear { palette.cream, light.cream }, -2),
  svg.group { opacity = 0.7, svg.line("M-40 -42 Q-38 -48 -26 -50", 7, white) },
})

-- A sunk well with a dashed rim: an empty place in the word.
spelling.slot = picture.draw("Sprites/spelling/slot", {
  size = spelling.SLOT, origin = "centre",
  box(120, 132, 28, { fill = white, opacity = 0.75 }),
  box(108, 120, 22, svg.linear { light.sky, palette.white }),
  box(100, 112, 20, { fill = "none", stroke = light.blue, width = 5, dash = { 14, 10 } }),
})

-- Where the word is built: a soft board behind the row of slots.
function spelling.board(path, width)
  return picture.draw(path, {
    size = { width + 60, 200 }, origin = "centre",
    box(width + 40, 184, 60, { fill = white, opacity = 0.85, shadow = { y = 5, blur = 4, opacity = 0.2 } }),
    box(width + 20, 164, 50, { fill = light.yellow, opacity = 0.55 }),
  })
end

return spelling
