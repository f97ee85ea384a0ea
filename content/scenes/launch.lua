-- The splash: Tibo hops in and waves, the path lights up star by star, and the title is spoken.
local art = require "art.splash"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local tibo = require "figures.tibo"

local object, c = scene.object, scene.components

local INTRO, IDLE = 3.6, 8
-- Seconds into the intro. The voice is part of the jingle; each character pops up as it is said.
local SYLLABLES = { 1.47, 1.72, 1.97, 2.19 }
local FIRST_STEP, STEP_GAP = 0.45, 0.1
local ARRIVAL = 1.5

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

local light = m.together(m.look "on", m.pulse { scale = 1.35, time = 0.3 })
local goalReached = FIRST_STEP + #steps * STEP_GAP

local bounces = {}
for i, character in ipairs(title) do
  bounces[i] = m.after(SYLLABLES[i], m.on(character, m.popIn(), m.move { from = { 0, -70 }, time = 0.45, ease = "easeOutBack" }))
end

local intro = m.together(
  sky(INTRO),
  m.on("tibo", m.move { from = { -690, 0 }, time = ARRIVAL - 0.1, ease = "linear" }),
  m.sequence(m.together(m.times(3, tibo.hop), tibo.face("happy", "open", ARRIVAL)), m.stretch(INTRO - ARRIVAL, tibo.wave)),
  m.after(SYLLABLES[1], m.talk { looks = { "open", "smile", "open", "smile", "wide", "open", "round", "round" }, time = 1 }),
  m.after(SYLLABLES[4] + 0.4, tibo.face("happy", "wide", 0.6)),
  m.stagger(0, steps, m.look "off"),
  m.after(FIRST_STEP, m.stagger(STEP_GAP, steps, light)),
  m.on(goal, m.keys("scale", { { goalReached, 0.55 }, { goalReached + 0.5, 1, "easeOutBack" } })),
  m.after(goalReached, m.on(goal, m.spin { time = 0.8, ease = "easeOutCubic" }), m.scatter { pieces = sparks, reach = 150 }),
  bounces,
  m.after(SYLLABLES[4] + 0.35, m.on(word, m.popIn(), m.fadeIn())))

local idle = m.together(
  sky(IDLE),
  m.fill(IDLE, tibo.idle),
  m.after(1.2, tibo.cheer),
  m.after(5, tibo.wave),
  m.fill(IDLE, m.sequence(m.stagger(0.14, steps, light), m.on(goal, m.pulse()), m.wait(2))),
  m.fill(IDLE, m.on(goal, m.sway { angle = 7, time = 4 })),
  m.fill(IDLE, m.sequence(m.stagger(0.2, title, m.bob { height = 14, time = 0.9 }), m.wait(1))))

scene.define("Launch", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = art.background, sortingOrder = -1 } },
  object "qidong" {
    c.Armature {
      skeleton = figure.skeleton("Animations/splash_skeleton", rig, { ["1"] = intro, ["2"] = { idle, times = 0 } }),
      animation = "1",
    },
  },
  object "Launch" { c.AudioSource { clip = "Audios/splash" }, c.Launch { audioSource = "." } },
})
