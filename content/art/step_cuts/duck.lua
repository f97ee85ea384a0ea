-- The cut of the duck into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The wing, which its body surrounds.
local WING = { { 52, 58 }, { 57, 53.5 }, { 64, 51 }, { 72, 50 }, { 86, 50.5 }, { 99, 52.5 }, { 100, 54.5 }, { 94, 58 },
  { 93, 61 }, { 95, 66 }, { 95, 72 }, { 92, 79 }, { 85, 84 }, { 74, 86 }, { 64, 85 }, { 57, 81 }, { 52, 75 }, { 51, 66 } }

return {
  word = "duck", prefix = "ya", home = "pond", food = "bread",
  colours = { palette.green, palette.yellow, palette.brown, palette.orange, palette.blue },
  details = {
    svg.circle(46.8, 19.7, 3.6, "#2d2b33"),
    svg.line("M45.5 26 Q49.5 24.5 53 23.3", 2.6, "#73df86"),
  },
  bones = { { "torso", { 64, 98 } } },
  pieces = {
    -- The head with its white ring, and the beak.
    { { { 29, 0 }, { 72, 0 }, { 72, 46 }, { 66, 47.5 }, { 62, 50.5 }, { 58, 55 }, { 48, 56.8 }, { 40, 55.5 }, { 33, 51.5 },
        { 0, 52 }, { 0, 40 }, { 33, 40 }, { 31.2, 30.5 }, { 29.6, 22 }, { 28.6, 14.5 } },
      box = { 27, 3, 69, 58 }, joint = { 48, 54 }, parent = "torso" },
    { { { 0, 0 }, { 29, 0 }, { 28.6, 14.5 }, { 29.6, 22 }, { 31.2, 30.5 }, { 33, 40 }, { 0, 40 } },
      box = { 5, 13, 32, 33 }, joint = { 30, 24 }, parent = 1 },
    -- The body and its tail, round the wing, and the wing.
    { { { 0, 52 }, { 33, 51.5 }, { 40, 55.5 }, { 48, 56.8 }, { 58, 55 }, { 62, 50.5 }, { 66, 47.5 }, { 72, 46 }, { 72, 0 },
        { 128, 0 }, { 128, 98 }, { 84, 98.5 }, { 75, 99.8 }, { 62, 100.3 }, { 52, 99.8 }, { 40, 100 }, { 0, 101 } },
      holes = { WING }, box = { 25, 42, 118, 101 }, joint = { 70, 80 }, parent = "torso" },
    { WING, box = { 50, 48, 101, 87 }, joint = { 56, 60 }, parent = 3 },
    -- The feet.
    { { { 0, 101 }, { 40, 100 }, { 52, 99.8 }, { 62, 100.3 }, { 75, 99.8 }, { 84, 98.5 }, { 128, 98 }, { 128, 128 }, { 0, 128 } },
      box = { 37, 97, 78, 126 }, joint = { 64, 100 } },
  },
  order = { 5, 3, 4, 1, 2 },
  head = 1, ears = { 4 },
  mouth = { 9, 25 }, thought = { 80, 6 },
  -- Round the animal from the tip of its beak, as a finger would follow its outline.
  hint = { { 8, 22 }, { 20, 12 }, { 44, 4 }, { 66, 18 }, { 66, 42 }, { 104, 44 }, { 116, 62 }, { 112, 84 }, { 64, 122 },
    { 34, 90 }, { 30, 58 }, { 8, 22 } },
}
