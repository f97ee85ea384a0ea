-- The cut of the yak into the parts that the child colours, as art/icon_cut.lua describes a row. The skirt
-- of long hair is a part of its own, with the legs below it; the horns go with the head, and the thin tail
-- with the body.
local svg = require "lib.svg"

local format = svg.format

-- The skirt of hair as art/animals.lua draws it: along the flank in tufts, and back in locks.
local corners = {}
for i, at in ipairs { { 36, 74 }, { 50, 70 }, { 62, 71 }, { 72, 66 }, { 82, 67 }, { 90, 62 }, { 98, 64 }, { 106, 60 }, { 113, 62 },
  { 118, 57 } } do
  corners[i] = { at[1], at[2], 0.5 }
end
local LOCKS = { 118, 111, 104, 97, 90, 83, 76, 69, 62, 55, 48, 41, 35 }
local LENGTHS = { 100, 106, 101, 107, 102, 105, 100, 107, 102, 106, 101, 105, 100 }
for i, x in ipairs(LOCKS) do
  table.insert(corners, { x + 3.5, LENGTHS[i] - 13, 0.3 })
  table.insert(corners, { x + 1, LENGTHS[i], 0.5 })
end

-- Its outline, each rounded corner followed along its curve in STEPS.
local STEPS = 8
local edge = {}
for i, corner in ipairs(corners) do
  local before, after, round = corners[(i - 2) % #corners + 1], corners[i % #corners + 1], corner[3]
  local from = { corner[1] + (before[1] - corner[1]) * round, corner[2] + (before[2] - corner[2]) * round }
  local to = { corner[1] + (after[1] - corner[1]) * round, corner[2] + (after[2] - corner[2]) * round }
  for step = 0, STEPS do
    local t = step / STEPS
    local a, b, c = (1 - t) ^ 2, 2 * (1 - t) * t, t ^ 2
    table.insert(edge, { a * from[1] + b * corner[1] + c * to[1], a * from[2] + b * corner[2] + c * to[2] })
  end
end

-- The point of the outline nearest to one, and the outline from one such point to another, forwards.
local function nearest(x, y)
  local best, distance = 1, math.huge
  for i, p in ipairs(edge) do
    local d = (p[1] - x) ^ 2 + (p[2] - y) ^ 2
    if d < distance then best, distance = i, d end
  end
  return best
end
local function along(from, to, list)
  list = list or {}
  local i = from
  while true do
    table.insert(list, edge[i])
    if i == to then return list end
    i = i % #edge + 1
  end
end
local function backwards(from, to, list)
  list = list or {}
  local i = from
  while true do
    table.insert(list, edge[i])
    if i == to then return list end
    i = (i - 2) % #edge + 1
  end
end
local function joined(...)
  local all = {}
  for _, points in ipairs { ... } do
    for _, p in ipairs(points) do table.insert(all, p) end
  end
  return all
end

-- Where the skirt meets the chin, the face, the hair of the shoulders, the back, the last lock and the lock
-- between the front legs and the back ones.
local CHIN, FACE, SHOULDER = nearest(36.6, 80.2), nearest(49.5, 70.3), nearest(80, 66.5)
local function tip(corner) return (corner - 1) * (STEPS + 1) + STEPS // 2 + 1 end
local LAST, MIDDLE = tip(12), tip(24)

-- The head's edge against the hair of the shoulders: over the fringe, up and down round the near horn, round
-- the ear and down the face.
local NECK = { { 44, 0 }, { 44, 12 }, { 58.5, 26.9 }, { 62, 23 }, { 63.2, 16.3 }, { 61.5, 6 }, { 63, 4.3 }, { 64.9, 5 }, { 68.6, 15.6 }, { 68.7, 25 }, { 64.3, 33.5 }, { 56.5, 38.8 }, { 58.4, 39.6 }, { 63.3, 43 },
  { 68.2, 47.8 }, { 69.5, 50.6 }, { 67.5, 53 }, { 63.3, 53.8 }, { 59, 53 }, { 58, 53.8 }, { 53.5, 62 } }
-- The edge of that hair against the back.
local WITHERS = { { 84, 0 }, { 84, 27 }, { 83.8, 32.6 }, { 84.7, 41.2 }, { 83.4, 47.6 }, { 84.7, 53.2 }, { 82.5, 58.3 }, { 80.3, 62.6 } }
-- Under the muzzle.
local JAW = { { 36, 80 }, { 31, 82.8 }, { 26, 83.2 }, { 22, 85 }, { 0, 85 } }

local function reversed(points)
  local result = {}
  for i = #points, 1, -1 do table.insert(result, points[i]) end
  return result
end

-- The long strands down the locks, as art/animals.lua draws them.
local strands = {}
for i, x in ipairs(LOCKS) do
  local y, bend = LENGTHS[i], i % 2 == 0 and 2 or -1.5
  strands[i] = svg.line(format("M%s %s Q%s %s %s %s", x + 4, y - 26 + (i % 3) * 3, x + 2.5 + bend, y - 12, x + 1.8, y - 4), 1.3,
    i < 5 and "#7a5646" or "#3a241d")
end

return {
  word = "yak", prefix = "y",
  details = {
    -- Its eyes and nostrils, and the curls of its hair.
    svg.noto("bison", 64, 64, 128, { ["#8c685c"] = "none", ["#6a463e"] = "none", ["#bf967c"] = "none", ["#f7cc93"] = "none",
      ["#fadcb2"] = "none", ["#3b2622"] = "none", ["#af7464"] = "#7a5646" }),
    strands,
  },
  bones = { { "torso", { 78, 70 } } },
  pieces = {
    -- The head with its horns, its fringe and its ear.
    { joined({ { 0, 0 } }, NECK, backwards(FACE, CHIN), JAW),
      box = { 2, 4, 71, 85 }, joint = { 56, 44 }, parent = "torso" },
    -- The hair over its shoulders.
    { joined(NECK, along(FACE, SHOULDER), reversed(WITHERS)),
      box = { 43, 8, 86, 72 }, joint = { 66, 50 }, parent = "torso" },
    -- The back and the rump, with the tail.
    { joined({ { 128, 0 }, { 128, 100 } }, backwards(LAST, SHOULDER), reversed(WITHERS)),
      box = { 79, 24, 126, 99 }, joint = { 100, 50 }, parent = "torso" },
    -- The skirt of long hair.
    { edge, box = { 35, 55, 123, 107 }, joint = { 78, 80 }, parent = "torso" },
    -- The front legs under the skirt, and the back ones.
    { joined({ { 0, 128 }, { 77, 128 } }, along(MIDDLE, CHIN), JAW),
      box = { 24, 79, 78, 125 }, joint = { 55, 95 }, parent = "torso" },
    { joined({ { 128, 100 } }, along(LAST, MIDDLE), { { 77, 128 }, { 128, 128 } }),
      box = { 76, 86, 121, 118 }, joint = { 98, 95 }, parent = "torso" },
  },
  order = { 6, 5, 3, 2, 4, 1 },
  head = 1, ears = {},
}
