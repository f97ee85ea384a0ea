-- The title picture as one figure, shared by the splash and the start-up scene: the sky, the path of
-- stars, the lettering and Tibo. Besides the rig it gives the names of its parts, and their common motions.
local art = require "art.splash"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local tibo = require "figures.tibo"

local TWINKLES = { { -480, 330 }, { -430, 60 }, { 300, 340 }, { 490, 120 }, { 270, 130 }, { -740, 110 }, { 650, 250 }, { 130, -20 } }

local rig = {}

-- Adds a part for each entry, and returns their names.
local function parts(prefix, entries, describe)
  local names = {}
  for i, entry in ipairs(entries) do
    local part = describe(entry, i)
    names[i], part.name = prefix .. i, prefix .. i
    table.insert(rig, part)
  end
  return names
end

local function placed(entry) return { at = entry.at, picture = entry.picture } end

local twinkles = parts("twinkle", TWINKLES, function(at) return { at = at, picture = kit.particle.sparkle } end)
local clouds = parts("cloud", art.clouds, placed)
local steps = parts("step", art.steps, function(step)
  return { at = step.at, scale = step.scale, pictures = { { "on", step.on }, { "off", step.off } } }
end)
local goal = parts("goal", { art.goal }, placed)[1]
local sparks = parts("spark", TWINKLES, function()
  return { at = art.goal.at, color = palette.light.cream, picture = kit.particle.sparkle, active = false }
end)
local title = parts("title", art.title, placed)
local word = parts("word", { art.word }, placed)[1]
table.insert(rig, tibo.rig(art.tibo))

local function sky(seconds)
  local motions = {}
  for i, cloud in ipairs(clouds) do
    table.insert(motions, m.fill(seconds, m.on(cloud, m.drift { x = (i % 2 == 0 and -3.5 or 3) * seconds, time = seconds })))
  end
  for i, twinkle in ipairs(twinkles) do
    table.insert(motions, m.fill(seconds, m.on(twinkle, m.sequence(m.wait(i * 0.37 % 1.2), m.twinkle(), m.wait(i * 0.53 % 1)))))
  end
  return motions
end

return {
  rig = rig, steps = steps, goal = goal, sparks = sparks, characters = title, word = word,
  sky = sky,
  light = m.together(m.look "on", m.pulse { scale = 1.35, time = 0.3 }),
}
