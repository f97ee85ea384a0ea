-- The cut of the vole into the parts that the child colours, as art/icon_cut.lua describes a row. Its tail is
-- too short to be a part of its own, and goes with the hind leg that it grows beside.
local palette = require "lib.palette"
local svg = require "lib.svg"

local DUSK = "#85573a"
-- The mouse that the vole is drawn from, without its big ears and its long tail (as art/animals.lua keeps it).
local KEPT = "M0 107.5 V54 H22.6 L23.1 61.4 C23.27 59.97 26.62 54.84 31.92 49.89"
  .. " C36.24 45.86 40.45 43.59 44.54 42.63 C48.63 41.67 50.86 41.59 50.86 41.59 C58 40.6 66.5 45 68.4 55"
  .. " L78 54.8 H128 V78 H101.6 L101.3 85 L99.9 89.8 C97.5 96 93.9 98.1 92 98.9 L93.5 99.5 V107 Z"

return {
  word = "vole", prefix = "v",
  details = {
    -- In the mouse's units, as the vole is drawn: its eye, nose, mouth, tooth and whiskers, the lines of its
    -- cheek, its belly and its haunch; not its ears above them, nor its far front leg, which is coloured.
    svg.group {
      at = { -5, -18 }, scale = 1.15,
      svg.group { clip = svg.path(KEPT), svg.group { clip = svg.path("M0 52.5 H128 V128 H52.3 V101.6 L56 90 V78 H0 Z"),
        svg.noto("mouse", 64, 64, 128, { ["#dfdfdf"] = "none", ["#feacab"] = "none", ["#a9a9a9"] = DUSK, ["#a8a8a8"] = "#6b4530",
          ["#ffa7a6"] = "#e39a86", ["#434b55"] = palette.ink }) } },
      -- The inside of its near ear.
      svg.circle(59, 43.6, 4.2, { fill = "none", stroke = DUSK, width = 1 }),
    },
  },
  bones = { { "torso", { 80, 80 } } },
  pieces = {
    -- The head with its far ear and whiskers, down to the line of its cheek.
    { { { 0, 0 }, { 59.7, 0 }, { 59.7, 25.1 }, { 56.6, 28.3 }, { 55.4, 32.6 }, { 56.6, 36.9 }, { 59.7, 40 }, { 64, 41.2 }, { 68.3, 40 },
        { 71.4, 36.9 }, { 73.7, 36 }, { 73.7, 45.3 }, { 66.5, 56 }, { 62.5, 60 }, { 57, 63.5 }, { 50.5, 65.5 }, { 43.5, 66 }, { 41, 70 },
        { 0, 70 } },
      box = { 8, 23, 75, 71 }, joint = { 66, 56 }, parent = "torso" },
    -- The near ear, round.
    { { { 59.7, 0 }, { 73.7, 0 }, { 73.7, 36 }, { 71.4, 36.9 }, { 68.3, 40 }, { 64, 41.2 }, { 59.7, 40 }, { 56.6, 36.9 }, { 55.4, 32.6 },
        { 56.6, 28.3 }, { 59.7, 25.1 } },
      box = { 55, 23, 74, 42 }, joint = { 64, 40 }, parent = 1 },
    -- The body from the neck to the rump.
    { { { 73.7, 0 }, { 128, 0 }, { 128, 74 }, { 95, 73 }, { 89, 71.5 }, { 83.5, 73.5 }, { 80, 78.5 }, { 79.5, 85 }, { 81, 91 }, { 72, 93 },
        { 67.5, 93.5 }, { 64, 95.5 }, { 61, 97 }, { 60, 85 }, { 53, 79.5 }, { 36, 80 }, { 0, 80 }, { 0, 70 }, { 41, 70 }, { 43.5, 66 },
        { 50.5, 65.5 }, { 57, 63.5 }, { 62.5, 60 }, { 66.5, 56 }, { 73.7, 45.3 } },
      box = { 42, 43, 112, 98 }, joint = { 80, 75 }, parent = "torso" },
    -- The front paws.
    { { { 0, 80 }, { 36, 80 }, { 53, 79.5 }, { 60, 85 }, { 61, 97 }, { 61.5, 104 }, { 61.5, 128 }, { 0, 128 } },
      box = { 43, 78, 62, 104 }, joint = { 52, 82 }, parent = "torso" },
    -- The hind leg in the curl of its haunch, with its foot and the tail.
    { { { 95, 73 }, { 128, 74 }, { 128, 128 }, { 61.5, 128 }, { 61.5, 104 }, { 61, 97 }, { 64, 95.5 }, { 67.5, 93.5 }, { 72, 93 },
        { 81, 91 }, { 79.5, 85 }, { 80, 78.5 }, { 83.5, 73.5 }, { 89, 71.5 } },
      box = { 61, 70, 126, 104 }, joint = { 92, 84 }, parent = "torso" },
  },
  order = { 3, 5, 4, 1, 2 },
  head = 1, ears = { 2 },
}
