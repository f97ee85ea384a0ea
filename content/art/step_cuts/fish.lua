-- The cut of the fish into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The fin on its side, which its body surrounds.
local FIN = { { 48.5, 77.3 }, { 56, 77 }, { 64, 80 }, { 72, 86 }, { 78.8, 92.3 }, { 70, 93.6 }, { 60, 92.6 }, { 52, 89 }, { 48.8, 85 } }

return {
  word = "fish", prefix = "jy", home = "sea", food = "shrimp",
  colours = { palette.blue, palette.teal, palette.yellow, palette.orange, palette.pink },
  details = {
    svg.circle(32, 69.6, 4.6, "#262d33"),
    svg.line("M37.5 71 Q40 78 34.5 84 L30 89.5", 3.2, "#e0ecf3"),
    svg.line("M52 70.8 Q78 70.5 97 74", 3.2, "#e0ecf3"),
  },
  bones = { { "torso", { 60, 76 } } },
  pieces = {
    -- The head, with its mouth and eye.
    { { { 0, 0 }, { 44, 0 }, { 44, 43.5 }, { 44, 128 }, { 0, 128 } }, box = { 4, 42, 45, 108 }, joint = { 44, 76 }, parent = "torso" },
    -- The body, round the fin on its side, and with the one below.
    { { { 44, 43.5 }, { 52, 42.8 }, { 60, 43.6 }, { 68, 46 }, { 76, 50 }, { 84, 55.5 }, { 92, 63 }, { 98, 70 }, { 101.5, 76 },
        { 101.5, 80 }, { 104, 128 }, { 44, 128 } },
      holes = { FIN }, box = { 43, 42, 103, 109 }, joint = { 70, 76 }, parent = "torso" },
    { FIN, box = { 47, 75, 80, 95 }, joint = { 50, 81 }, parent = 2 },
    -- The fin on its back, and the tail.
    { { { 44, 0 }, { 105, 0 }, { 105, 50 }, { 101.5, 76 }, { 98, 70 }, { 92, 63 }, { 84, 55.5 }, { 76, 50 }, { 68, 46 },
        { 60, 43.6 }, { 52, 42.8 }, { 44, 43.5 } },
      box = { 43, 26, 103, 77 }, joint = { 62, 45 }, parent = 2 },
    { { { 105, 0 }, { 128, 0 }, { 128, 128 }, { 104, 128 }, { 101.5, 80 }, { 101.5, 76 }, { 105, 50 } },
      box = { 99, 50, 125, 99 }, joint = { 101, 78 }, parent = 2 },
  },
  order = { 4, 5, 2, 3, 1 },
  head = 1, tail = 5, ears = { 3 },
  mouth = { 10, 79 }, thought = { 62, 22 },
  hint = { { 10, 74 }, { 58, 28 }, { 102, 76 }, { 122, 54 }, { 120, 97 }, { 80, 106 }, { 30, 100 }, { 10, 74 } },
}
