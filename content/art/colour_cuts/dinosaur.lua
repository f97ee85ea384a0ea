-- The cut of the dinosaur into the parts that the child colours, as art/icon_cut.lua describes a row. The
-- head is cut from its jaw along the mouth, so that the mouth shows on the page; its eye and its spots are
-- drawn over the colours.
return {
  word = "dinosaur", prefix = "d",
  lines = { "#303030", "#7cdb8a" },
  fills = { "#02ab47", "#04841f", "#bdce46" },
  bones = { { "torso", { 62, 86 } } },
  pieces = {
    -- The head above its mouth, and the jaw below it.
    { { { 0, 0 }, { 60, 0 }, { 60, 19.3 }, { 44, 19.3 }, { 40, 19.6 }, { 35, 20 }, { 30, 20.6 }, { 26, 21.3 }, { 22, 22.5 },
        { 12, 17.5 }, { 0, 12 } },
      box = { 11, 4, 45, 23 }, joint = { 18, 24 }, parent = 3 },
    { { { 22, 22.5 }, { 26, 21.3 }, { 30, 20.6 }, { 35, 20 }, { 40, 19.6 }, { 44, 19.3 }, { 60, 19.3 }, { 60, 33 }, { 26, 33 },
        { 23.5, 31 } },
      box = { 21, 18, 45, 32 }, joint = { 24, 26 }, parent = 1 },
    -- The long neck, with the pale of the throat, down to the shoulders.
    { { { 0, 12 }, { 12, 17.5 }, { 22, 22.5 }, { 23.5, 31 }, { 26, 33 }, { 60, 33 }, { 60, 50 }, { 45, 65.5 }, { 29, 81.5 },
        { 22, 81.5 }, { 0, 81.5 } },
      box = { 5, 16, 46, 82 }, joint = { 38, 72 }, parent = "torso" },
    -- The body with its spots and the pale of its belly.
    { { { 60, 0 }, { 128, 0 }, { 128, 64 }, { 92, 64 }, { 92, 80 }, { 90, 104 }, { 80, 101 }, { 73, 100.5 }, { 74.6, 107.4 },
        { 62, 107.6 }, { 51, 107.4 }, { 51, 100.5 }, { 44, 98.5 }, { 36.6, 96 }, { 29, 81.5 }, { 45, 65.5 }, { 60, 50 } },
      box = { 28, 63, 93, 109 }, joint = { 62, 86 }, parent = "torso" },
    -- The tail, curling up at its tip.
    { { { 92, 64 }, { 128, 64 }, { 128, 110 }, { 93, 110 }, { 90, 104 }, { 92, 80 } },
      box = { 89, 66, 124, 106 }, joint = { 91, 94 }, parent = "torso" },
    -- The front legs, the far one behind the near one.
    { { { 0, 81.5 }, { 22, 81.5 }, { 29, 81.5 }, { 36.6, 96 }, { 36.5, 102 }, { 35, 108 }, { 32.5, 112 }, { 29.5, 115 }, { 29, 118 },
        { 30, 121 }, { 29, 128 }, { 0, 128 } },
      box = { 20, 81, 38, 121 }, joint = { 31, 86 }, parent = "torso" },
    { { { 36.6, 96 }, { 44, 98.5 }, { 51, 100.5 }, { 51, 128 }, { 29, 128 }, { 30, 121 }, { 29, 118 }, { 29.5, 115 }, { 32.5, 112 },
        { 35, 108 }, { 36.5, 102 } },
      box = { 28, 95, 52, 124 }, joint = { 43, 99 }, parent = "torso" },
    -- The back legs, the far one showing under the belly beside the near one.
    { { { 51, 107.4 }, { 62, 107.6 }, { 74.6, 107.4 }, { 73, 100.5 }, { 80, 101 }, { 90, 104 }, { 93, 110 }, { 128, 110 }, { 128, 128 },
        { 51, 128 } },
      box = { 51, 99, 93, 124 }, joint = { 80, 103 }, parent = "torso" },
  },
  order = { 6, 8, 5, 3, 4, 7, 2, 1 },
  head = 1, tail = 5, ears = {},
}
