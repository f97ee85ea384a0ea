-- The cut of the giraffe into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"

return {
  word = "giraffe", prefix = "l", home = "meadow", food = "leaf-fluttering-in-wind",
  colours = { palette.yellow, palette.orange, palette.brown, palette.lime, palette.peach },
  -- Its patches are painted over with the rest; its eye, nostril and the tips of its horns stay.
  lines = { "#2e2a32", "#fee2b2", "#4d4d4d" },
  fills = { "#fa821b", "#d57657", "#ffb305" },
  bones = { { "torso", { 72, 72 } } },
  pieces = {
    -- The head with its ear and horns, and its long neck in two.
    { { { 0, 0 }, { 64, 0 }, { 64, 20 }, { 60, 24 }, { 47, 24 }, { 42, 28 }, { 36, 31 }, { 30, 33 }, { 0, 36 } },
      box = { 18, 2, 61, 33 }, joint = { 40, 28 }, parent = 2 },
    { { { 0, 36 }, { 30, 33 }, { 36, 31 }, { 42, 28 }, { 47, 24 }, { 60, 24 }, { 64, 20 }, { 64, 0 }, { 128, 0 },
        { 128, 30 }, { 59, 38 }, { 37, 46 }, { 0, 50 } },
      box = { 35, 23, 57, 46 }, joint = { 46, 46 }, parent = 3 },
    { { { 0, 50 }, { 37, 46 }, { 59, 38 }, { 128, 30 }, { 128, 52 }, { 94, 56 }, { 70, 56 }, { 56, 58 }, { 44, 62 },
        { 0, 62 } },
      box = { 40, 38, 72, 62 }, joint = { 56, 60 }, parent = "torso" },
    -- The body.
    { { { 44, 62 }, { 56, 58 }, { 70, 56 }, { 94, 56 }, { 96, 60 }, { 91, 61.5 }, { 88.5, 64.5 }, { 87.5, 68.5 },
        { 88.5, 72.5 }, { 91, 75.5 }, { 96, 77 }, { 97, 80 }, { 91, 84 }, { 80, 86 }, { 72, 86 }, { 62, 85 },
        { 54, 79 }, { 50, 78 }, { 46, 76 } },
      box = { 46, 55, 96, 87 }, joint = { 72, 70 }, parent = "torso" },
    -- The front legs and the hind legs, the far one and the near one of each.
    { { { 0, 62 }, { 44, 62 }, { 46, 76 }, { 50, 78 }, { 54, 79 }, { 56.5, 88 }, { 57.5, 100 }, { 58, 128 },
        { 0, 128 } },
      box = { 46, 76, 58, 121 }, joint = { 52, 79 }, parent = "torso" },
    { { { 54, 79 }, { 62, 85 }, { 72, 86 }, { 71, 128 }, { 58, 128 }, { 57.5, 100 }, { 56.5, 88 } },
      box = { 53, 78, 69, 125 }, joint = { 63, 85 }, parent = "torso" },
    { { { 72, 86 }, { 80, 86 }, { 91, 84 }, { 89.5, 93 }, { 87.5, 101 }, { 89, 112 }, { 89, 128 }, { 71, 128 } },
      box = { 74, 83, 92, 125 }, joint = { 82, 86 }, parent = "torso" },
    { { { 91, 84 }, { 97, 80 }, { 99, 92 }, { 100, 128 }, { 89, 128 }, { 89, 112 }, { 87.5, 101 }, { 89.5, 93 } },
      box = { 86, 81, 98, 121 }, joint = { 94, 85 }, parent = "torso" },
    -- The tail.
    { { { 128, 52 }, { 128, 128 }, { 100, 128 }, { 99, 92 }, { 97, 80 }, { 96, 77 }, { 91, 75.5 }, { 88.5, 72.5 },
        { 87.5, 68.5 }, { 88.5, 64.5 }, { 91, 61.5 }, { 96, 60 }, { 94, 56 } },
      box = { 86, 60, 111, 100 }, joint = { 96, 68 }, parent = "torso" },
  },
  order = { 9, 8, 5, 4, 7, 6, 3, 2, 1 },
  head = 1, tail = 9,
  mouth = { 21, 31 }, thought = { 12, 8 },
  -- From its nose over its horns, down its neck and back to the tail, and back under its hooves.
  hint = { { 20, 29 }, { 40, 6 }, { 96, 62 }, { 108, 96 }, { 80, 122 }, { 48, 118 }, { 20, 29 } },
}
