-- The cut of the zebra into the parts that the child colours, as art/icon_cut.lua describes a row. Its
-- stripes, eye, nostril and the inside of its ear are drawn over the colours; the dark of its mane, muzzle,
-- hooves and tail and the grey of its far legs are coloured. Its head sways on its neck.
return {
  word = "zebra", prefix = "z",
  lines = { "#2f2f2f", "#0b0b0b", "#454c4f" },
  fills = { "#464c4f", "#9a9a9a", "#dfdfe0" },
  bones = { { "torso", { 80, 62 } } },
  pieces = {
    -- The head with its ear and muzzle, cut from the neck behind the ear and the cheek.
    { { { 0, 0 }, { 46, 0 }, { 46, 6 }, { 44, 14 }, { 41.5, 24 }, { 38, 36 }, { 32.5, 43.5 }, { 32, 52 }, { 0, 52 } },
      box = { 5, 3, 47, 52 }, joint = { 38, 38 }, parent = 2 },
    -- The neck under its mane.
    { { { 46, 0 }, { 66, 0 }, { 66, 43 }, { 44.5, 66 }, { 0, 66 }, { 0, 52 }, { 32, 52 }, { 32.5, 43.5 }, { 38, 36 }, { 41.5, 24 },
        { 44, 14 }, { 46, 6 } },
      box = { 30, 3, 67, 67 }, joint = { 55, 55 }, parent = "torso" },
    -- The body from the shoulder to the rump, with the thin of the tail.
    { { { 66, 0 }, { 128, 0 }, { 128, 66 }, { 113.3, 66.5 }, { 113, 58 }, { 111.8, 50 }, { 102, 54 }, { 95, 60 }, { 98, 73 },
        { 93, 77 }, { 87, 79.5 }, { 80, 84 }, { 74.5, 81 }, { 72, 79 }, { 64, 78.5 }, { 57.5, 78 }, { 52, 78.5 }, { 46, 77.5 },
        { 40, 76 }, { 0, 76 }, { 0, 66 }, { 44.5, 66 }, { 66, 43 } },
      box = { 38, 34, 120, 84 }, joint = { 80, 62 }, parent = "torso" },
    -- The tuft of the tail, which swishes from the end of its thin.
    { { { 113.3, 66.5 }, { 128, 66 }, { 128, 128 }, { 115, 128 }, { 115, 116 }, { 114.5, 95 }, { 114.2, 85 }, { 113.8, 75 } },
      box = { 113, 65, 123, 95 }, joint = { 117.5, 67 }, parent = 3 },
    -- The front legs, the far one behind the near one.
    { { { 0, 76 }, { 40, 76 }, { 46, 77.5 }, { 52, 78.5 }, { 57.5, 78 }, { 57.3, 95 }, { 57, 108 }, { 56.5, 113 }, { 54, 118 },
        { 54, 128 }, { 0, 128 } },
      box = { 43, 76, 59, 119 }, joint = { 51, 78 }, parent = "torso" },
    { { { 57.5, 78 }, { 64, 78.5 }, { 72, 79 }, { 74.5, 81 }, { 75, 128 }, { 54, 128 }, { 54, 118 }, { 56.5, 113 }, { 57, 108 },
        { 57.3, 95 } },
      box = { 53, 77, 75, 126 }, joint = { 65, 79 }, parent = "torso" },
    -- The back legs, the far one and the near one with its thigh.
    { { { 98, 73 }, { 100.5, 80 }, { 102.5, 88 }, { 101.5, 98 }, { 100, 105 }, { 99.5, 112 }, { 99.5, 128 }, { 75, 128 }, { 74.5, 81 },
        { 80, 84 }, { 87, 79.5 }, { 93, 77 } },
      box = { 84, 72, 103, 111 }, joint = { 93, 77 }, parent = "torso" },
    { { { 111.8, 50 }, { 113, 58 }, { 113.3, 66.5 }, { 113.8, 75 }, { 114.2, 85 }, { 114.5, 95 }, { 115, 116 }, { 115, 128 }, { 99.5, 128 },
        { 99.5, 112 }, { 100, 105 }, { 101.5, 98 }, { 102.5, 88 }, { 100.5, 80 }, { 98, 73 }, { 95, 60 }, { 102, 54 } },
      box = { 94, 49, 116, 117 }, joint = { 104, 58 }, parent = "torso" },
  },
  order = { 7, 5, 4, 2, 1, 3, 8, 6 },
  head = 2, tail = 4, ears = {},
}
