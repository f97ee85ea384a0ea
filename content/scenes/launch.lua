-- The splash: Tibo hops in and waves, the path lights up star by star, and the title is spoken.
local art = require "art.splash"
local figure = require "lib.figure"
local m = require "lib.motions"
local scene = require "lib.scene"
local tibo = require "figures.tibo"
local title = require "figures.title"

local object, c = scene.object, scene.components

local INTRO = 3.6
-- Seconds into the intro. The voice is part of the jingle; each character pops up as it is said.
local SYLLABLES = { 1.47, 1.72, 1.97, 2.19 }
local FIRST_STEP, STEP_GAP = 0.45, 0.1
local ARRIVAL = 1.5

local steps, goal = title.steps, title.goal
local goalReached = FIRST_STEP + #steps * STEP_GAP

local bounces = {}
for i, character in ipairs(title.characters) do
  bounces[i] = m.after(SYLLABLES[i], m.on(character, m.popIn(), m.move { from = { 0, -70 }, time = 0.45, ease = "easeOutBack" }))
end

local intro = m.together(
  title.sky(INTRO),
  m.on("tibo", m.move { from = { -690, 0 }, time = ARRIVAL - 0.1, ease = "linear" }),
  m.sequence(m.together(m.times(3, tibo.hop), tibo.face("happy", "open", ARRIVAL)), m.stretch(INTRO - ARRIVAL, tibo.wave)),
  m.after(SYLLABLES[1], m.talk { looks = { "open", "smile", "open", "smile", "wide", "open", "round", "round" }, time = 1 }),
  m.after(SYLLABLES[4] + 0.4, tibo.face("happy", "wide", 0.6)),
  m.stagger(0, steps, m.look "off"),
  m.after(FIRST_STEP, m.stagger(STEP_GAP, steps, title.light)),
  m.on(goal, m.keys("scale", { { goalReached, 0.55 }, { goalReached + 0.5, 1, "easeOutBack" } })),
  m.after(goalReached, m.on(goal, m.spin { time = 0.8, ease = "easeOutCubic" }), m.scatter { pieces = title.sparks, reach = 150 }),
  bounces,
  m.after(SYLLABLES[4] + 0.35, m.on(title.word, m.popIn(), m.fadeIn())))

local skeleton = figure.skeleton("Animations/splash_skeleton", title.rig, { ["1"] = intro })

local function splash(name, components)
  scene.define(name, {
    scene.camera(),
    object "background" { c.SpriteRenderer { sprite = art.background, sortingOrder = -1 } },
    object "qidong" { c.Armature { skeleton = skeleton, animation = "1" } },
    object(name) { components },
  })
end

splash("Launch", { c.AudioSource { clip = "Audios/splash" }, c.Launch { audioSource = "." } })
splash("NumStart", { c.NumStart {} })
