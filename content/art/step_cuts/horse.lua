-- The cut of the horse into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"

return {
  word = "horse", prefix = "ma", home = "meadow", food = "carrot",
  colours = { palette.brown, palette.orange, palette.yellow, palette.grey, palette.peach },
  lines = { "#2f2927", "#523226", "#6b4733" },
  fills = { "#feaf5f", "#865b52", "#b3875d", "url(#SVGMxEAUdKv)", "url(#SVGRYbA9YBm)", "url(#SVGwP9ktbOw)", "url(#SVGgtc3ev6G)",
    "url(#SVGeV4iSdIl)" },
  bones = { { "torso", { 66, 70 } } },
  pieces = {
    -- The head with its ears and forelock, and the neck under its mane.
    { { { 0, 0 }, { 30, 0 }, { 30, 18 }, { 32, 24 }, { 36, 33 }, { 37.5, 40 }, { 37, 46 }, { 33.5, 52 }, { 30, 56 },
        { 22, 62 }, { 0, 70 } },
      box = { 2, 8, 39, 64 }, joint = { 35, 37 }, parent = 2 },
    { { { 30, 0 }, { 70, 0 }, { 66, 38 }, { 63, 46 }, { 50, 55 }, { 38, 62 }, { 28, 66 }, { 22, 62 }, { 30, 56 },
        { 33.5, 52 }, { 37, 46 }, { 37.5, 40 }, { 36, 33 }, { 32, 24 }, { 30, 18 } },
      box = { 26, 10, 66, 67 }, joint = { 50, 56 }, parent = "torso" },
    -- The body.
    { { { 70, 0 }, { 100, 0 }, { 101, 48 }, { 104, 56 }, { 106.5, 64 }, { 107.5, 72 }, { 104.5, 80 }, { 101, 84 },
        { 92, 84 }, { 84, 82 }, { 76, 82 }, { 66, 86 }, { 58, 89 }, { 44, 87 }, { 32, 84 }, { 30, 77 }, { 27, 70 },
        { 22, 62 }, { 28, 66 }, { 38, 62 }, { 50, 55 }, { 63, 46 }, { 66, 38 } },
      box = { 26, 42, 109, 90 }, joint = { 68, 70 }, parent = "torso" },
    -- The far front leg and the near one, and the hind legs.
    { { { 0, 70 }, { 22, 62 }, { 27, 70 }, { 30, 77 }, { 32, 84 }, { 26, 90 }, { 25, 128 }, { 0, 128 } },
      box = { 6, 71, 33, 106 }, joint = { 30, 78 }, parent = "torso" },
    { { { 32, 84 }, { 44, 87 }, { 58, 89 }, { 54, 100 }, { 52, 110 }, { 53, 128 }, { 25, 128 }, { 26, 90 } },
      box = { 29, 84, 54, 114 }, joint = { 46, 86 }, parent = "torso" },
    { { { 58, 89 }, { 66, 86 }, { 76, 82 }, { 84, 82 }, { 92, 84 }, { 101, 84 }, { 104, 90 }, { 128, 90 },
        { 128, 128 }, { 53, 128 }, { 52, 110 }, { 54, 100 } },
      box = { 54, 81, 98, 122 }, joint = { 82, 84 }, parent = "torso" },
    -- The tail.
    { { { 100, 0 }, { 128, 0 }, { 128, 90 }, { 104, 90 }, { 101, 84 }, { 104.5, 80 }, { 107.5, 72 }, { 106.5, 64 },
        { 104, 56 }, { 101, 48 } },
      box = { 101, 51, 128, 88 }, joint = { 104, 60 }, parent = "torso" },
  },
  order = { 7, 4, 6, 3, 5, 2, 1 },
  head = 1, tail = 7, ears = { 5 },
  mouth = { 12, 61 }, thought = { 46, 2 },
  -- Round the animal from its nose, over its ears and mane, along its back to the tail, and back under its legs.
  hint = { { 6, 54 }, { 8, 42 }, { 4, 33 }, { 13, 13 }, { 26, 10 }, { 46, 12 }, { 60, 26 }, { 64, 40 }, { 82, 44 },
    { 100, 52 }, { 108, 66 }, { 124, 74 }, { 108, 86 }, { 88, 96 }, { 62, 120 }, { 60, 102 }, { 54, 90 }, { 45, 111 },
    { 33, 98 }, { 14, 103 }, { 17, 77 }, { 28, 62 }, { 6, 54 } },
}
