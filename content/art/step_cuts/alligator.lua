-- The cut of the alligator into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"

return {
  word = "alligator", prefix = "ey", home = "pond", food = "fish",
  colours = { palette.green, palette.lime, palette.brown, palette.yellow, palette.teal },
  lines = { "#2e2c33", "#fffdfd", "#f26a35", "#97a927" },
  fills = { "#5a6415", "#70853c", "#71873b" },
  bones = { { "torso", { 78, 66 } } },
  pieces = {
    -- The head with its open jaws, the body with the far hind leg, and the tail that curls up over it.
    { { { 0, 100 }, { 14, 100.5 }, { 27, 98.5 }, { 33, 94 }, { 36, 88 }, { 38, 84 }, { 42, 82 }, { 50, 82 }, { 54, 84 },
        { 57, 80 }, { 80, 101.5 }, { 70, 128 }, { 0, 128 } },
      box = { 11, 79, 81, 125 }, joint = { 66, 88 }, parent = "torso" },
    { { { 0, 46 }, { 52, 44 }, { 72, 42 }, { 101, 43.5 }, { 97, 52 }, { 96.5, 60 }, { 95, 72 }, { 92.5, 88 }, { 82, 90.5 },
        { 81, 95 }, { 80, 101.5 }, { 57, 80 }, { 58, 76 }, { 57, 71 }, { 0, 71 } },
      box = { 41, 41, 102, 102 }, joint = { 78, 66 }, parent = "torso" },
    { { { 0, 0 }, { 128, 0 }, { 128, 43.5 }, { 101, 43.5 }, { 72, 42 }, { 52, 44 }, { 0, 46 } },
      box = { 18, 3, 104, 45 }, joint = { 82, 44 }, parent = "torso" },
    -- The front legs and the near hind leg.
    { { { 0, 71 }, { 57, 71 }, { 58, 76 }, { 57, 80 }, { 54, 84 }, { 50, 82 }, { 42, 82 }, { 38, 84 }, { 36, 88 },
        { 33, 94 }, { 27, 98.5 }, { 14, 100.5 }, { 0, 100 } },
      box = { 21, 70, 59, 99 }, joint = { 56, 78 }, parent = "torso" },
    { { { 80, 101.5 }, { 81, 95 }, { 82, 90.5 }, { 92.5, 88 }, { 100, 88 }, { 106, 89.5 }, { 110, 88 }, { 128, 88 },
        { 128, 128 }, { 70, 128 } },
      box = { 77, 87, 110, 120 }, joint = { 85, 94 }, parent = "torso" },
    { { { 101, 43.5 }, { 128, 43.5 }, { 128, 88 }, { 110, 88 }, { 106, 89.5 }, { 100, 88 }, { 92.5, 88 }, { 95, 72 },
        { 96.5, 60 }, { 97, 52 } },
      box = { 92, 43, 116, 90 }, joint = { 99, 52 }, parent = "torso" },
  },
  order = { 3, 6, 4, 5, 2, 1 },
  head = 1, tail = 3, ears = { 4 },
  mouth = { 30, 112 }, thought = { 16, 58 },
  -- Round the animal from the tip of its snout, as a finger would follow its outline.
  hint = { { 12, 110 }, { 24, 88 }, { 50, 62 }, { 22, 34 }, { 50, 8 }, { 90, 10 }, { 104, 40 }, { 112, 72 }, { 104, 116 },
    { 70, 112 }, { 40, 122 }, { 12, 110 } },
}
