-- The cut of the frog into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"

return {
  word = "frog", prefix = "q", home = "pond", food = "fly",
  colours = { palette.green, palette.lime, palette.yellow, palette.teal, palette.brown },
  lines = { "#2f2f2f", "#ff6011", "#865b51" },
  fills = { "#b7d019" },
  bones = { { "torso", { 64, 116 } } },
  pieces = {
    -- The face between its eyes, with its nostrils; the eye on the left and the one on the right.
    { { { 47, 0 }, { 81, 0 }, { 81, 31 }, { 84, 58 }, { 86, 75.2 }, { 74, 77.5 }, { 64, 78.3 }, { 54, 77.5 }, { 42, 75.2 },
        { 44, 58 }, { 47, 31 } },
      box = { 41, 22, 87, 80 }, joint = { 64, 110 }, parent = "torso" },
    { { { 0, 0 }, { 47, 0 }, { 47, 31 }, { 44, 58 }, { 30, 57 }, { 14, 49 }, { 0, 49 } },
      box = { 11, 16, 48, 59 }, joint = { 30, 54 }, parent = 1 },
    { { { 81, 0 }, { 128, 0 }, { 128, 49 }, { 114, 49 }, { 98, 57 }, { 84, 58 }, { 81, 31 } },
      box = { 80, 16, 116, 59 }, joint = { 98, 54 }, parent = 1 },
    -- The cheeks, and the mouth with the chin below it.
    { { { 0, 49 }, { 14, 49 }, { 30, 57 }, { 44, 58 }, { 42, 75.2 }, { 38, 74.6 }, { 35, 74 }, { 24, 70.5 }, { 0, 86 } },
      box = { 3, 48, 45, 84 }, joint = { 30, 66 }, parent = 1 },
    { { { 128, 49 }, { 114, 49 }, { 98, 57 }, { 84, 58 }, { 86, 75.2 }, { 90, 74.6 }, { 93, 74 }, { 104, 70.5 }, { 128, 86 } },
      box = { 83, 48, 125, 84 }, joint = { 98, 66 }, parent = 1 },
    { { { 0, 86 }, { 24, 70.5 }, { 35, 74 }, { 38, 74.6 }, { 42, 75.2 }, { 54, 77.5 }, { 64, 78.3 }, { 74, 77.5 },
        { 86, 75.2 }, { 90, 74.6 }, { 93, 74 }, { 104, 70.5 }, { 128, 86 }, { 128, 128 }, { 0, 128 } },
      box = { 4, 69, 124, 122 }, joint = { 64, 96 }, parent = 1 },
  },
  order = { 4, 5, 6, 1, 2, 3 },
  head = 1, ears = { 2, 3 },
  mouth = { 64, 84 }, thought = { 118, 8 },
  -- Round the animal from the dip below its left eye, over both eyes and under its chin.
  hint = { { 14, 46 }, { 18, 22 }, { 38, 16 }, { 52, 32 }, { 76, 32 }, { 92, 16 }, { 112, 22 }, { 114, 46 }, { 122, 78 },
    { 92, 112 }, { 36, 112 }, { 6, 78 }, { 14, 46 } },
}
