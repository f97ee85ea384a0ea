-- The cut of the narwhal into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The mottles on its back: each across, down and how large.
local MOTTLES = { { 46.1, 57.5, 1.63 }, { 55.1, 56.7, 1.3 }, { 64, 58.3, 1.79 }, { 74.6, 62.4, 1.46 },
  { 84.3, 66.4, 1.95 }, { 92.5, 70.5, 1.55 }, { 105.5, 72.1, 1.79 }, { 113.6, 81.1, 1.46 }, { 103.9, 82.7, 1.87 },
  { 92.5, 77, 1.38 }, { 81.9, 73.8, 1.22 }, { 110.4, 63.2, 1.3 } }
local mottles = {}
for i, at in ipairs(MOTTLES) do mottles[i] = svg.ellipse(at[1], at[2], at[3] * 1.3, at[3], "#6f8299") end

return {
  word = "narwal", prefix = "j", home = "sea", food = "fish",
  colours = { palette.blue, palette.grey, palette.teal, palette.sky, palette.purple },
  details = {
    svg.circle(83.5, 80.2, 2.6, "#2e302f"),
    -- The pale line of its mouth.
    svg.line("M28.5 62 Q50 75.5 74 83", 2.2, "#eef1f4"),
    mottles,
  },
  bones = { { "torso", { 100, 80 } } },
  pieces = {
    -- The head with its tusk, its mouth and the far flipper.
    { { { 0, 0 }, { 60, 0 }, { 60, 48 }, { 80, 48 }, { 104, 50 }, { 108, 57 }, { 100, 60 }, { 96, 68 }, { 97.3, 89.5 },
        { 104.8, 104 }, { 105, 128 }, { 0, 128 } },
      box = { 2, 33, 109, 112 }, joint = { 92, 80 }, parent = "torso" },
    -- The body, the tail, and the near flipper.
    { { { 108, 57 }, { 128, 56 }, { 128, 94 }, { 113, 94.5 }, { 108, 94 }, { 102, 92 }, { 97.3, 89.5 }, { 96, 68 },
        { 100, 60 } },
      box = { 95, 55, 125, 95 }, joint = { 102, 78 }, parent = "torso" },
    { { { 60, 0 }, { 128, 0 }, { 128, 56 }, { 108, 57 }, { 104, 50 }, { 80, 48 }, { 60, 48 } },
      box = { 81, 16, 123, 58 }, joint = { 113, 57 }, parent = 2 },
    { { { 97.3, 89.5 }, { 102, 92 }, { 108, 94 }, { 113, 94.5 }, { 128, 94 }, { 128, 128 }, { 105, 128 }, { 104.8, 104 } },
      box = { 96, 89, 127, 107 }, joint = { 102, 95 }, parent = "torso" },
  },
  order = { 3, 2, 4, 1 },
  head = 1, tail = 3, ears = { 4 },
  mouth = { 31, 65 }, thought = { 52, 22 },
  -- Round the animal from the tip of its tusk, as a finger would follow its outline.
  hint = { { 3, 33 }, { 30, 52 }, { 55, 53 }, { 75, 57 }, { 93, 66 }, { 101, 46 }, { 84, 41 }, { 102, 18 }, { 112, 40 },
    { 123, 65 }, { 125, 98 }, { 105, 104 }, { 82, 109 }, { 55, 103 }, { 37, 99 }, { 29, 66 }, { 3, 33 } },
}
