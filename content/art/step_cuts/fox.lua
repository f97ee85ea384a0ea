-- The cut of the fox into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The colours of the icon's face, ears, ruffs and muzzle, which the child paints over.
local FACE = { "#ff6011", "#575a5b", "#ff9411", "#dfdfdf", "#fee9c9" }

-- The icon without the given colours.
local function only(hidden)
  local recolour = {}
  for _, colour in ipairs(hidden) do recolour[colour] = "none" end
  return svg.noto("fox", 64, 64, 128, recolour)
end

return {
  word = "fox", prefix = "h", home = "meadow", food = "blueberries",
  colours = { palette.orange, palette.red, palette.brown, palette.grey, palette.yellow },
  details = {
    only(FACE),
    -- The shine in its eyes, kept apart from the ruffs of the same grey.
    svg.group {
      clip = svg.rect(40, 62, 50, 20, 0),
      only { "#ff6011", "#575a5b", "#ff9411", "#fee9c9", "#2d2a25", "#4a4a4c", "#fff" },
    },
  },
  bones = { { "torso", { 64, 90 } } },
  -- Every piece hangs from the forehead, so that the whole face sways with it.
  pieces = {
    -- The forehead, the ear on the left and the ear on the right.
    { { { 52, 0 }, { 78, 0 }, { 76.5, 34 }, { 104.1, 52.9 }, { 128, 55 }, { 128, 60 }, { 0, 60 }, { 0, 53 }, { 26, 53 },
        { 57.5, 34.1 } },
      box = { 22, 32, 108, 61 }, joint = { 64, 58 }, parent = "torso" },
    { { { 0, 0 }, { 52, 0 }, { 57.5, 34.1 }, { 26, 53 }, { 0, 53 } },
      box = { 22, 7, 58, 54 }, joint = { 40, 48 }, parent = 1 },
    { { { 78, 0 }, { 128, 0 }, { 128, 55 }, { 104.1, 52.9 }, { 76.5, 34 } },
      box = { 76, 7, 109, 54 }, joint = { 90, 46 }, parent = 1 },
    -- The cheeks with the eyes, and the snout between them.
    { { { 0, 60 }, { 56, 60 }, { 56, 80 }, { 52, 94.2 }, { 47.4, 89.7 }, { 38.8, 84.6 }, { 28.3, 81.9 }, { 11.3, 84.7 },
        { 4.7, 87.4 }, { 0, 87 } },
      box = { 5, 59, 57, 95 }, joint = { 36, 70 }, parent = 1 },
    { { { 73, 60 }, { 128, 60 }, { 128, 86 }, { 121.8, 85.6 }, { 118.6, 84.5 }, { 112.2, 82.3 }, { 100.8, 81.9 },
        { 87.1, 86.3 }, { 79.1, 92.2 }, { 77.5, 94.1 }, { 73, 80 } },
      box = { 72, 59, 119, 95 }, joint = { 92, 70 }, parent = 1 },
    { { { 56, 60 }, { 73, 60 }, { 73, 80 }, { 77.5, 94.1 }, { 73, 100 }, { 64.7, 99.3 }, { 56, 99.5 }, { 52, 94.2 },
        { 56, 80 } },
      box = { 51, 59, 78, 101 }, joint = { 64, 62 }, parent = 1 },
    -- The nose, and the chin with the mouth.
    { { { 52, 94.2 }, { 56, 99.5 }, { 64.7, 99.3 }, { 73, 100 }, { 77.5, 94.1 }, { 80, 100.2 }, { 75, 105 }, { 70, 109.5 },
        { 65, 111.8 }, { 60, 109.5 }, { 55, 105 }, { 48.8, 102.2 } },
      box = { 48, 93, 81, 112 }, joint = { 64, 98 }, parent = 1 },
    { { { 48.8, 102.2 }, { 55, 105 }, { 60, 109.5 }, { 65, 111.8 }, { 70, 109.5 }, { 75, 105 }, { 80, 100.2 }, { 79.1, 112.5 },
        { 79, 128 }, { 49.8, 128 }, { 49.8, 112.4 } },
      box = { 48, 100, 81, 121 }, joint = { 64, 106 }, parent = 1 },
    -- The white ruffs with their whiskers.
    { { { 0, 87 }, { 4.7, 87.4 }, { 11.3, 84.7 }, { 28.3, 81.9 }, { 38.8, 84.6 }, { 47.4, 89.7 }, { 52, 94.2 }, { 48.8, 102.2 },
        { 49.8, 112.4 }, { 49.8, 128 }, { 0, 128 } },
      box = { 3, 81, 56, 114 }, joint = { 46, 92 }, parent = 1 },
    { { { 128, 86 }, { 128, 128 }, { 79, 128 }, { 79.1, 112.5 }, { 80, 100.2 }, { 77.5, 94.1 }, { 79.1, 92.2 }, { 87.1, 86.3 },
        { 100.8, 81.9 }, { 112.2, 82.3 }, { 118.6, 84.5 }, { 121.8, 85.6 } },
      box = { 72, 81, 125, 115 }, joint = { 82, 92 }, parent = 1 },
  },
  order = { 2, 3, 1, 4, 5, 6, 9, 10, 8, 7 },
  head = 1, ears = { 2, 3 },
  mouth = { 64, 114 }, belly = { 64, 124 }, thought = { 118, 12 },
  -- Round the face from the tip of its left ear, over both ears and round the ruffs and the chin.
  hint = { { 32, 8 }, { 49, 21 }, { 57, 34 }, { 76, 34 }, { 86, 19 }, { 100, 8 }, { 107, 31 }, { 104, 53 }, { 112, 68 },
    { 122, 88 }, { 96, 107 }, { 64, 120 }, { 32, 106 }, { 5, 90 }, { 16, 76 }, { 26, 53 }, { 23, 40 }, { 25, 20 }, { 32, 8 } },
}
