-- The cut of the iguana into the pieces that the child paints, as art/draw_kit.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

-- The dark bands across its tail, each from its lower edge to its upper one.
local BANDS = { { 96.8, 80, 101.6, 72.2 }, { 104.2, 83.6, 109.6, 72.8 }, { 113.6, 83.8, 116.1, 73.6 },
  { 120.8, 80.5, 119.4, 71 } }
local bands = {}
for i, band in ipairs(BANDS) do bands[i] = svg.line(svg.format("M%s %s L%s %s", table.unpack(band)), 4, "#00821d") end
-- The pleats of the dewlap under its chin.
local pleats = {}
for i, x in ipairs { -4, 1, 6 } do
  pleats[i] = svg.line(svg.format("M%s 71.5 Q%s 78 %s 82.5", 17.3 + 0.45 * x, 17.3 + 0.9 * x, 17.3 + 0.81 * x), 1.2, "#00821d")
end

return {
  word = "iguana", prefix = "b", home = "meadow", food = "leafy-green",
  colours = { palette.green, palette.lime, palette.teal, palette.yellow, palette.orange },
  details = {
    svg.circle(12, 61.2, 3.1, "#0c090c"),
    svg.circle(20.7, 51.3, 3.05, "#0c090c"),
    -- The large round scale on its cheek.
    svg.circle(16.2, 64.9, 3.2, "#d8f0b0"),
    pleats,
    bands,
  },
  bones = { { "torso", { 58, 66 } } },
  pieces = {
    -- The head with its dewlap, the body with its crest, and the tail.
    { { { 0, 0 }, { 29, 0 }, { 31, 40 }, { 32.8, 46.5 }, { 26.8, 64.8 }, { 29.5, 73.5 }, { 25.5, 83 }, { 20, 128 },
        { 0, 128 } },
      box = { 1, 41, 34, 90 }, joint = { 30, 62 }, parent = "torso" },
    { { { 32.8, 46.5 }, { 40.5, 48.6 }, { 42.6, 50.5 }, { 41.8, 56 }, { 44.9, 56 }, { 46.8, 51.3 }, { 47.9, 49.9 },
        { 49.2, 51.5 }, { 52.5, 50.5 }, { 57, 50.5 }, { 60, 50.8 }, { 66.5, 50.6 }, { 68.5, 51 }, { 69.6, 52.5 },
        { 69.8, 54.5 }, { 72.5, 54.5 }, { 74, 53.6 }, { 75.1, 52.6 }, { 76.3, 53.8 }, { 81.8, 55.2 }, { 85, 55 },
        { 84.5, 62 }, { 83.2, 68.5 }, { 84.3, 77.6 }, { 80, 75.7 }, { 75, 75.3 }, { 70, 74.6 }, { 63, 77 }, { 60, 77.8 },
        { 55, 79 }, { 50, 79.6 }, { 41, 77 }, { 36.5, 75.5 }, { 29.5, 73.5 }, { 26.8, 64.8 } },
      box = { 26, 46, 86, 80 }, joint = { 58, 66 }, parent = "torso" },
    { { { 85, 55 }, { 128, 55 }, { 128, 128 }, { 85.5, 128 }, { 84.3, 77.6 }, { 83.2, 68.5 }, { 84.5, 62 } },
      box = { 82, 56, 127, 88 }, joint = { 85, 70 }, parent = "torso" },
    -- The far front leg and the far hind leg, behind the crest.
    { { { 29, 0 }, { 57, 0 }, { 57, 50.5 }, { 52.5, 50.5 }, { 49.2, 51.5 }, { 47.9, 49.9 }, { 46.8, 51.3 }, { 44.9, 56 },
        { 41.8, 56 }, { 42.6, 50.5 }, { 40.5, 48.6 }, { 32.8, 46.5 }, { 31, 40 } },
      box = { 31, 32, 53, 57 }, joint = { 46, 53 }, parent = "torso" },
    { { { 57, 0 }, { 128, 0 }, { 128, 55 }, { 85, 55 }, { 81.8, 55.2 }, { 76.3, 53.8 }, { 75.1, 52.6 }, { 74, 53.6 },
        { 72.5, 54.5 }, { 69.8, 54.5 }, { 69.6, 52.5 }, { 68.5, 51 }, { 66.5, 50.6 }, { 60, 50.8 }, { 57, 50.5 } },
      box = { 63, 25, 84, 56 }, joint = { 71, 54 }, parent = "torso" },
    -- The near front leg and the near hind leg.
    { { { 25.5, 83 }, { 29.5, 73.5 }, { 36.5, 75.5 }, { 41, 77 }, { 50, 79.6 }, { 55, 79 }, { 55, 128 }, { 20, 128 } },
      box = { 24, 73, 56, 95 }, joint = { 44, 78 }, parent = "torso" },
    { { { 55, 79 }, { 60, 77.8 }, { 63, 77 }, { 70, 74.6 }, { 75, 75.3 }, { 80, 75.7 }, { 84.3, 77.6 }, { 85.5, 128 },
        { 55, 128 } },
      box = { 54, 74, 85, 100 }, joint = { 68, 76 }, parent = "torso" },
  },
  order = { 4, 5, 3, 2, 6, 7, 1 },
  head = 1, tail = 3, ears = { 4 },
  mouth = { 8.5, 55 }, thought = { 16, 26 },
  -- Round the animal from the tip of its snout, as a finger would follow its outline.
  hint = { { 3, 50 }, { 22, 42 }, { 40, 33 }, { 72, 26 }, { 104, 72 }, { 123, 66 }, { 112, 88 }, { 74, 98 }, { 30, 93 },
    { 3, 50 } },
}
