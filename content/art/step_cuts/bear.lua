-- The cut of the bear into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"

return {
  word = "bear", prefix = "xx", home = "meadow", food = "honey-pot",
  colours = { palette.brown, palette.orange, palette.peach, palette.yellow, palette.pink },
  lines = { "#171716", "#2f3030" },
  fills = { "#855b52", "#b99277", "#f2a258" },
  bones = { { "torso", { 64, 96 } } },
  -- Every piece hangs from the forehead, so that the whole head sways with it.
  pieces = {
    -- The forehead, the ear on the left and the ear on the right.
    { { { 44, 0 }, { 84, 0 }, { 84.1, 13.7 }, { 91, 22 }, { 99, 29 }, { 106, 36.5 }, { 115.5, 40.5 }, { 128, 41 }, { 128, 48 },
        { 0, 48 }, { 0, 42 }, { 12.5, 41.5 }, { 22, 36 }, { 28, 31 }, { 36.5, 22 }, { 43.7, 13.2 } },
      box = { 9, 9, 119, 49 }, joint = { 64, 46 }, parent = "torso" },
    { { { 0, 0 }, { 44, 0 }, { 43.7, 13.2 }, { 36.5, 22 }, { 28, 31 }, { 22, 36 }, { 12.5, 41.5 }, { 0, 42 } },
      box = { 8, 7, 45, 42 }, joint = { 30, 22 }, parent = 1 },
    { { { 84, 0 }, { 128, 0 }, { 128, 41 }, { 115.5, 40.5 }, { 106, 36.5 }, { 99, 29 }, { 91, 22 }, { 84.1, 13.7 } },
      box = { 83, 7, 121, 42 }, joint = { 98, 22 }, parent = 1 },
    -- The cheeks with the eyes, and the jaws below them.
    { { { 0, 48 }, { 52, 48 }, { 52, 64.8 }, { 50.2, 65.5 }, { 42.6, 76.8 }, { 42, 80 }, { 0, 80 } },
      box = { 4, 47, 53, 81 }, joint = { 34, 60 }, parent = 1 },
    { { { 76, 48 }, { 128, 48 }, { 128, 80 }, { 86, 80 }, { 85, 75.8 }, { 77, 65 }, { 76, 64.6 } },
      box = { 75, 47, 124, 81 }, joint = { 94, 60 }, parent = 1 },
    { { { 0, 80 }, { 42, 80 }, { 40.7, 87.1 }, { 40.9, 88 }, { 42.7, 95.4 }, { 49.8, 101.8 }, { 63.6, 104.3 }, { 64, 128 },
        { 0, 128 } },
      box = { 4, 79, 65, 120 }, joint = { 30, 96 }, parent = 1 },
    { { { 128, 80 }, { 128, 128 }, { 64, 128 }, { 63.6, 104.3 }, { 77.6, 102 }, { 85.1, 95.8 }, { 87.4, 88 }, { 87.4, 87.2 },
        { 86, 80 } },
      box = { 63, 79, 124, 120 }, joint = { 98, 96 }, parent = 1 },
    -- The snout from between the eyes down to under its nose, and the mouth.
    { { { 52, 48 }, { 76, 48 }, { 76, 64.6 }, { 77, 65 }, { 85, 75.8 }, { 86, 80 }, { 87.4, 87.2 }, { 87.4, 88 }, { 40.9, 88 },
        { 40.7, 87.1 }, { 42, 80 }, { 42.6, 76.8 }, { 50.2, 65.5 }, { 52, 64.8 } },
      box = { 40, 47, 88, 89 }, joint = { 64, 84 }, parent = 1 },
    { { { 40.9, 88 }, { 87.4, 88 }, { 85.1, 95.8 }, { 77.6, 102 }, { 63.6, 104.3 }, { 49.8, 101.8 }, { 42.7, 95.4 } },
      box = { 40, 87, 88, 105 }, joint = { 64, 92 }, parent = 1 },
  },
  order = { 2, 3, 1, 4, 5, 6, 7, 8, 9 },
  head = 1, ears = { 2, 3 },
  mouth = { 64, 96 }, belly = { 64, 124 }, thought = { 118, 8 },
  -- Round the head from the top of its left ear, over both ears, down its right, under its chin and up its left.
  hint = { { 25, 8.5 }, { 44, 13 }, { 84, 14 }, { 103, 9 }, { 119, 30 }, { 123, 72 }, { 100, 112 }, { 56, 119 }, { 8, 90 },
    { 6, 52 }, { 25, 8.5 } },
}
