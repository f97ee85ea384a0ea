-- Tibo drawn whole, in a few poses, for pictures that are painted in one piece, such as the lesson videos.
-- The parts are those of his puppet (art/tibo.lua), put together in place, so he looks the same in both.
--
--   lessonTibo.pose("talk", 1.2)   shapes with (0, 0) on the ground between his feet, y down
--   lessonTibo.SIZE                { width, height } of him at scale 1, and FEET, his feet from the top left
local palette = require "lib.palette"
local svg = require "lib.svg"

local lessonTibo = {}

lessonTibo.SIZE = { 290, 340 }
lessonTibo.FEET = { 145, 330 }

-- The puppet's description, read with a figure library that keeps each part's shapes instead of baking them.
local function partsOfThePuppet()
  local parts = {}
  local keeper = {
    drawnParts = function(_, _, _)
      return {}, function(description) table.insert(parts, description) end
    end,
  }
  local environment = setmetatable({
    require = function(name) return name == "lib.figure" and keeper or require(name) end,
  }, { __index = _G })
  local chunk = assert(load(bake.read("art/tibo.lua"), "@content/art/tibo.lua", "t", environment))
  bake.into({}, chunk)
  return parts
end

local PARTS = partsOfThePuppet()

-- Which look each part with looks shows, and how far each arm is raised (degrees, up is positive).
local POSES = {
  rest = { eyes = "open", mouth = "smile", armLeft = 0, armRight = 0 },
  talk = { eyes = "open", mouth = "open", armLeft = -12, armRight = 38 },
  cheer = { eyes = "happy", mouth = "wide", armLeft = -72, armRight = 72 },
  point = { eyes = "wow", mouth = "open", armLeft = -8, armRight = 70 },
}

local function lookOf(part, name)
  for _, look in ipairs(part.looks) do
    if look[1] == name then return look[2] end
  end
  return part.looks[1][2]
end

function lessonTibo.pose(name, scale)
  local pose = POSES[name] or bake.fail("Tibo has no pose '%s'", name)
  local shapes = { svg.ellipse(0, 2, 96, 20, { fill = palette.shadow, opacity = 0.16 }) }
  for _, part in ipairs(PARTS) do
    local drawn = part.looks and lookOf(part, pose[part.name]) or part.shapes
    local raise = pose[part.name]
    if type(raise) == "number" and raise ~= 0 then
      -- Turned about its joint; in a drawing y points down, so raising turns against the clock.
      local joint = part.joint
      drawn = svg.group { at = joint, rotate = -raise, svg.group { at = { -joint[1], -joint[2] }, drawn } }
    end
    table.insert(shapes, drawn)
  end
  return svg.group { scale = scale or 1, shapes }
end

return lessonTibo
