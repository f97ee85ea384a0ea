-- The cut of the jellyfish into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The pale spots on its frilled arms.
local SPOTS = { { 27.9, 74 }, { 41.9, 70.2 }, { 38.1, 84.5 }, { 56, 88.8 }, { 39.8, 101 }, { 53.4, 108.5 }, { 70.9, 95.5 },
  { 80.1, 86.9 } }
local spots = {}
for i, at in ipairs(SPOTS) do
  spots[i] = { svg.circle(at[1], at[2], 2.7, "#2a2a3a"), svg.circle(at[1], at[2], 1.7, "#f5eceb") }
end

return {
  word = "jellyfish", prefix = "s", home = "sea", food = "shrimp",
  colours = { palette.pink, palette.purple, palette.blue, palette.teal, palette.yellow },
  details = {
    -- The shine on its bell.
    svg.line("M30.5 22.5 Q36 13.5 45.5 9.8", 3.4, "#f4fcff"),
    svg.ellipse(54.6, 8.6, 3.4, 2.2, "#f4fcff"),
    spots,
  },
  bones = { { "torso", { 58, 62 } } },
  pieces = {
    -- The top of the bell, and the rest of it.
    { { { 0, 0 }, { 128, 0 }, { 128, 36 }, { 0, 36 } },
      box = { 18, 2, 93, 37 }, joint = { 56, 36 }, parent = 2 },
    { { { 0, 36 }, { 128, 36 }, { 128, 48 }, { 96, 48 }, { 93, 56 }, { 88, 64 }, { 80, 69 }, { 72, 68 }, { 62, 64 },
        { 50, 61 }, { 40, 57 }, { 38, 56 }, { 28, 49 }, { 20, 41 }, { 0, 41 } },
      box = { 18, 35, 93, 70 }, joint = { 56, 60 }, parent = "torso" },
    -- The frilled arms under it: on the left, below that, in the middle, and on the right with the bottom.
    { { { 0, 41 }, { 20, 41 }, { 28, 49 }, { 38, 56 }, { 40, 57 }, { 42, 80 }, { 44, 92 }, { 0, 93 } },
      box = { 18, 40, 45, 93 }, joint = { 32, 52 }, parent = "torso" },
    { { { 0, 93 }, { 44, 92 }, { 50, 102 }, { 58, 110 }, { 64, 114 }, { 70, 128 }, { 0, 128 } },
      box = { 22, 91, 66, 123 }, joint = { 36, 94 }, parent = 3 },
    { { { 40, 57 }, { 50, 61 }, { 62, 64 }, { 72, 68 }, { 73, 79 }, { 76, 90 }, { 80, 110 }, { 70, 111 }, { 64, 114 },
        { 58, 110 }, { 50, 102 }, { 44, 92 }, { 42, 80 } },
      box = { 39, 56, 81, 115 }, joint = { 56, 62 }, parent = "torso" },
    { { { 73, 79 }, { 86, 80 }, { 88, 87 }, { 89, 88.5 }, { 96, 90 }, { 112, 88 }, { 128, 88 }, { 128, 128 }, { 70, 128 },
        { 64, 114 }, { 70, 111 }, { 80, 110 }, { 76, 90 } },
      box = { 63, 78, 123, 126 }, joint = { 76, 84 }, parent = 5 },
    -- The long tentacles that trail from it.
    { { { 72, 68 }, { 80, 69 }, { 88, 64 }, { 93, 56 }, { 96, 48 }, { 128, 48 }, { 128, 88 }, { 112, 88 }, { 96, 90 },
        { 89, 88.5 }, { 88, 87 }, { 86, 80 }, { 73, 79 } },
      box = { 71, 50, 113, 91 }, joint = { 86, 82 }, parent = 6 },
  },
  order = { 7, 4, 3, 6, 5, 2, 1 },
  head = 2, tail = 7, ears = { 3 },
  mouth = { 58, 78 }, thought = { 104, 18 },
  -- Round the animal from the top of its bell, as a finger would follow its outline.
  hint = { { 56, 4 }, { 30, 10 }, { 20, 30 }, { 21, 50 }, { 21, 75 }, { 28, 108 }, { 52, 120 }, { 82, 123 }, { 108, 118 },
    { 121, 97 }, { 109, 74 }, { 111, 52 }, { 92, 36 }, { 80, 10 }, { 56, 4 } },
}
