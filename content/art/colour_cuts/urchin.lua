-- The cut of the sea urchin into the parts that the child colours, as art/icon_cut.lua describes a row.
local palette = require "lib.palette"
local svg = require "lib.svg"

local light = palette.light

-- Its shell lies round (64, 62), as art/animals.lua draws it.
local X, Y, RADIUS = 64, 62, 29

-- A point `length` from the shell's middle towards `angle`, in degrees clockwise from straight up.
local function towards(angle, length)
  local radians = math.rad(angle)
  return X + length * math.sin(radians), Y - length * math.cos(radians)
end

-- The knobs that its near spines stand on, and the tube feet that reach down to the sand.
local knobs, feet = {}, {}
for i = 1, 22 do
  local x, y = towards(i * 137.5, RADIUS * 0.88 * math.sqrt(i / 22))
  knobs[i] = svg.circle(x, y, 2.2, light.purple)
end
for i, angle in ipairs { 128, 146, 163, 197, 214, 232 } do
  local fx, fy = towards(angle, RADIUS + 15)
  local rx, ry = towards(angle, RADIUS - 4)
  feet[i] = { svg.line(svg.format("M%s %s L%s %s", rx, ry, fx, fy), 1.8, light.pink), svg.circle(fx, fy, 2.3, palette.pink) }
end

return {
  word = "urchin", prefix = "u",
  details = {
    knobs, feet,
    -- The pebbles on the sand.
    svg.ellipse(26, 114, 5, 3.2, light.grey), svg.ellipse(98, 116, 6, 3.6, light.grey), svg.ellipse(107, 110, 3, 2, light.grey),
  },
  bones = { { "torso", { 64, 98 } } },
  pieces = {
    -- The round shell, with the short spines near its middle.
    { { { 64, 32.2 }, { 69.2, 32.7 }, { 74.2, 34 }, { 78.9, 36.2 }, { 83.2, 39.2 }, { 86.8, 42.8 },
        { 89.8, 47.1 }, { 92, 51.8 }, { 93.3, 56.8 }, { 93.8, 62 }, { 93.3, 67.2 }, { 92, 72.2 },
        { 89.8, 76.9 }, { 86.8, 81.2 }, { 83.2, 84.8 }, { 78.9, 87.8 }, { 74.2, 90 }, { 69.2, 91.3 },
        { 64, 91.8 }, { 58.8, 91.3 }, { 53.8, 90 }, { 49.1, 87.8 }, { 44.8, 84.8 }, { 41.2, 81.2 },
        { 38.2, 76.9 }, { 36, 72.2 }, { 34.7, 67.2 }, { 34.2, 62 }, { 34.7, 56.8 }, { 36, 51.8 },
        { 38.2, 47.1 }, { 41.2, 42.8 }, { 44.8, 39.2 }, { 49.1, 36.2 }, { 53.8, 34 }, { 58.8, 32.7 } },
      box = { 34, 32, 94, 92 }, joint = { 64, 62 }, parent = "torso" },
    -- The long spines round its rim: those above it on the left and on the right, and those below it, among its feet.
    { { { 0, 0 }, { 64, 0 }, { 64, 32.2 }, { 58.8, 32.7 }, { 53.8, 34 }, { 49.1, 36.2 }, { 44.8, 39.2 },
        { 41.2, 42.8 }, { 38.2, 47.1 }, { 36, 51.8 }, { 34.7, 56.8 }, { 34.2, 62 }, { 0, 62 } },
      box = { 5, 3, 65, 63 }, joint = { 64, 62 }, parent = "torso" },
    { { { 64, 0 }, { 128, 0 }, { 128, 62 }, { 93.8, 62 }, { 93.3, 56.8 }, { 92, 51.8 }, { 89.8, 47.1 },
        { 86.8, 42.8 }, { 83.2, 39.2 }, { 78.9, 36.2 }, { 74.2, 34 }, { 69.2, 32.7 }, { 64, 32.2 } },
      box = { 63, 3, 123, 63 }, joint = { 64, 62 }, parent = "torso" },
    { { { 0, 62 }, { 34.2, 62 }, { 34.7, 67.2 }, { 36, 72.2 }, { 38.2, 76.9 }, { 41.2, 81.2 },
        { 44.8, 84.8 }, { 49.1, 87.8 }, { 53.8, 90 }, { 58.8, 91.3 }, { 64, 91.8 }, { 69.2, 91.3 },
        { 74.2, 90 }, { 78.9, 87.8 }, { 83.2, 84.8 }, { 86.8, 81.2 }, { 89.8, 76.9 }, { 92, 72.2 },
        { 93.3, 67.2 }, { 93.8, 62 }, { 128, 62 }, { 128, 120.6 }, { 124, 120.2 }, { 119.1, 112.6 },
        { 111.1, 106.7 }, { 100.8, 102.3 }, { 88.9, 99.4 }, { 76.4, 97.7 }, { 64, 97.2 }, { 51.6, 97.7 },
        { 39.1, 99.4 }, { 27.2, 102.3 }, { 16.9, 106.7 }, { 8.9, 112.6 }, { 4, 120.2 }, { 0, 120.6 } },
      box = { 5, 61, 123, 121 }, joint = { 64, 62 }, parent = "torso" },
    -- The mound of sand that it sits on, with its pebbles.
    { { { 0, 120.6 }, { 4, 120.2 }, { 8.9, 112.6 }, { 16.9, 106.7 }, { 27.2, 102.3 }, { 39.1, 99.4 },
        { 51.6, 97.7 }, { 64, 97.2 }, { 76.4, 97.7 }, { 88.9, 99.4 }, { 100.8, 102.3 }, { 111.1, 106.7 },
        { 119.1, 112.6 }, { 124, 120.2 }, { 128, 120.6 }, { 128, 128 }, { 0, 128 } },
      box = { 3, 96, 125, 126 }, joint = { 64, 110 }, parent = "torso" },
  },
  order = { 5, 4, 2, 3, 1 },
  head = 1, ears = { 2, 3 },
}
