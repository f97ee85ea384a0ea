-- What stands for a level: its letter, digit or animal. Bakes "Sprites/LevelIcon/<level id>" for the whole course.
local animals = require "art.animals"
local course = require "course"
local lettering = require "art.lettering"
local picture = require "lib.picture"

local icons = { SIDE = 110 }

-- Fills a square of `side` around (0, 0).
function icons.shape(level, side)
  if level.kind == "word" then return animals.shape(level, side) end
  return lettering.fitted(level.kind == "letter" and level.text:upper() .. level.text or level.text, side, side)
end

for _, level in ipairs(course.levels) do
  picture.draw("Sprites/LevelIcon/" .. level.id, { size = { icons.SIDE, icons.SIDE }, origin = "centre", icons.shape(level, icons.SIDE) })
end

return icons
