-- The animal of each word of the course. A `word` is a level's text, such as "cat", or its row.
--
--   animals.shape("cat", 200)      shapes that fill a square of 200 around (0, 0)
--   animals.picture("cat", 200)    bakes them where it is called, so also into a pack, and returns the path
--
-- An animal that is seen from the side looks to the left.
local course = require "course"
local picture = require "lib.picture"
local svg = require "lib.svg"

local animals = {}

local NEAREST = { narwal = "whale", hen = "chicken", queenbee = "honeybee", urchin = "hedgehog", vole = "mouse", yak = "bison", iguana = "lizard" }

local function rowOf(word)
  local level = type(word) == "table" and word or course.find(word)
  return level.kind == "word" and level or bake.fail("'%s' is not an animal", level.text)
end

function animals.shape(word, size)
  local level = rowOf(word)
  return svg.noto(level.noto or NEAREST[level.text], 0, 0, size)
end

function animals.picture(word, size)
  local path = svg.format("Sprites/animals/%s_%s", rowOf(word).text, size)
  return picture.draw(path, { size = { size, size }, origin = "centre", animals.shape(word, size) })
end

return animals
