-- The cut of the queen bee into the parts that the child colours, as art/icon_cut.lua describes a row.
local bee = require "art.colour_cuts.bee"
local palette = require "lib.palette"
local svg = require "lib.svg"

local light = palette.light

-- The dark bands round its back end, as the bee's icon draws them.
local STRIPES = "M99.05 76.34c2.94 7.73 3.57 15.39 3.47 19.24c-.09 3.85-.38 5.16-.38 5.16s3.94-2.53 6.38-4.88"
  .. "c2.11-2.03 3.66-4.22 3.66-4.22s1.03-11.17-3-20.55s-12.38-13.1-12.38-13.1s-2.86-.61-6.1-.23c-3.2.37-7.13 1.78-7.13 1.78"
  .. "s10.69 4.22 15.48 16.8M74.83 63.85s6.85 3.66 11.26 14.08c4.69 11.07 3.75 27.41 3.75 27.41s-2.91.45-6.1.38"
  .. "c-2.06-.05-5.73-.8-5.73-.8S79.06 91.73 75.3 83c-1.67-3.87-5.91-8.73-5.91-8.73L70 67.7z"

return {
  word = "queenbee", prefix = "q",
  details = {
    svg.path(STRIPES, "#414340"),
    -- Its eye, and the edge of the other one beyond its head.
    svg.path("M44.57 59.35c0 5.33-4.19 9.65-9.36 9.65s-9.36-3.38-9.36-9.65c0-5.33 4.19-9.71 9.36-9.65"
      .. "c5.77.07 9.36 4.32 9.36 9.65", "#000000"),
    svg.path("M14.09 47.45s-5.84-4.08-7.95 4.65c-2.45 10.09 5.06 8.3 5.06 8.3z", "#000000"),
    -- The jewels of its crown.
    svg.circle(33, 38, 3.5, palette.pink), svg.circle(23, 39, 2.5, light.sky), svg.circle(43, 39, 2.5, light.sky),
    svg.circle(14, 20, 3, palette.pink), svg.circle(33, 14, 3.2, palette.pink), svg.circle(52, 20, 3, palette.pink),
  },
  bones = { { "torso", { 70, 80 } } },
  pieces = {
    -- The crown, with the feelers behind it, and the head under it.
    { { { 0, 0 }, { 55, 0 }, { 55, 44 }, { 52, 47.8 }, { 14, 47.8 }, { 9, 43 }, { 0, 43 } },
      box = { 3, 9, 56, 49 }, joint = { 33, 46 }, parent = 2 },
    { { { 0, 43 }, { 9, 43 }, { 14, 47.8 }, { 52, 47.8 }, { 55, 44 }, { 57.2, 50.7 }, { 58.6, 59.2 }, { 59, 62 }, { 58, 69.4 },
        { 53.9, 77.6 }, { 48.1, 84.2 }, { 40.5, 87.6 }, { 32.1, 89.05 }, { 18, 86.5 }, { 0, 86 } },
      box = { 5, 42, 60, 90 }, joint = { 52, 76 }, parent = "torso" },
    -- The furry middle and the striped back end, as the bee's.
    bee.pieces[2], bee.pieces[3],
    -- The front wing, which the crown cuts a little shorter, and the hind wing.
    { { { 55, 0 }, { 93, 0 }, { 92, 24 }, { 86.5, 33 }, { 75.5, 50 }, { 66, 60.1 }, { 61.2, 63.6 }, { 58.6, 59.2 }, { 57.2, 50.7 },
        { 55, 44 } },
      box = { 54, 8, 91, 67 }, joint = { 62, 62 }, parent = "torso" },
    bee.pieces[5],
  },
  order = { 4, 6, 5, 3, 2, 1 },
  head = 2, ears = { 5, 6 },
}
