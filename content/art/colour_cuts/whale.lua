-- The cut of the whale into the parts that the child colours, as art/icon_cut.lua describes a row.
return {
  word = "whale", prefix = "w",
  lines = { "#2e302f", "#dbecf7", "#fee9c6" },
  fills = { "#6ba4ae", "#a5d0d6" },
  bones = { { "torso", { 98, 78 } } },
  pieces = {
    -- The head with its eye and mouth, down to the pale throat.
    { { { 0, 0 }, { 60, 0 }, { 60, 42 }, { 80, 42 }, { 82, 59 }, { 84, 100.5 }, { 78.6, 96.5 }, { 64, 92.5 }, { 50.3, 87.1 },
        { 38, 80.5 }, { 26.9, 73.5 }, { 17, 67.2 }, { 7.4, 62.6 }, { 0, 62 } },
      box = { 3, 47, 85, 101 }, joint = { 84, 80 }, parent = "torso" },
    -- The throat with its grooves, round the far flipper.
    { { { 0, 62 }, { 7.4, 62.6 }, { 17, 67.2 }, { 26.9, 73.5 }, { 38, 80.5 }, { 50.3, 87.1 }, { 64, 92.5 }, { 78.6, 96.5 },
        { 84, 100.5 }, { 88, 103.6 }, { 93.1, 107.8 }, { 99.2, 112.4 }, { 100, 128 }, { 38, 128 }, { 37.5, 110 },
        { 35.1, 98.1 }, { 26, 96 }, { 0, 96 } },
      box = { 4, 61, 101, 121 }, joint = { 60, 96 }, parent = 1 },
    -- The body from behind the head to the stock of the tail.
    { { { 80, 42 }, { 94, 38 }, { 106, 33 }, { 128, 28 }, { 128, 101 }, { 106, 100.5 }, { 89, 93 }, { 84, 100.5 }, { 82, 59 } },
      box = { 79, 32, 123, 104 }, joint = { 100, 76 }, parent = "torso" },
    -- The tail's flukes.
    { { { 60, 0 }, { 128, 0 }, { 128, 28 }, { 106, 33 }, { 94, 38 }, { 80, 42 }, { 60, 42 } },
      box = { 71, 5, 107, 40 }, joint = { 99, 36 }, parent = 3 },
    -- The near flipper, along its belly, and the far one under its throat.
    { { { 84, 100.5 }, { 89, 93 }, { 106, 100.5 }, { 128, 101 }, { 128, 128 }, { 100, 128 }, { 99.2, 112.4 }, { 93.1, 107.8 },
        { 88, 103.6 } },
      box = { 86, 92, 125, 114 }, joint = { 92, 98 }, parent = "torso" },
    { { { 0, 96 }, { 26, 96 }, { 35.1, 98.1 }, { 37.5, 110 }, { 38, 128 }, { 0, 128 } },
      box = { 13, 96, 39, 114 }, joint = { 35, 104 }, parent = 2 },
  },
  order = { 6, 4, 3, 1, 2, 5 },
  head = 1, tail = 4, ears = {},
}
