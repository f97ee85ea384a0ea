-- The animals of the level map and what they do. Each function returns an object for a canvas, standing
-- at `at` (design pixels, y up) with its feet on the ground, whose Animator begins in the state that the map
-- plays on it, and knows the map's other states of that animal too:
--
--   scenery.elephant("elephant2", { 9150, -420 }, 0.8)
local art = require "art.map"
local figure = require "lib.figure"
local m = require "lib.motions"
local scene = require "lib.scene"

local scenery = {}

local PER_UNIT = 100

local function animal(name, at, scale, rig, states, default, flip)
  local machine = { default = default, states = {} }
  for state, motion in pairs(states) do machine.states[state] = { motion, loop = true } end
  return scene.object(name) {
    anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, position = at,
    scale = { (flip and -1 or 1) * scale * PER_UNIT, scale * PER_UNIT, 1 },
    figure.animated("Animations/map/" .. name, rig, machine),
  }
end

-- Looks to the left, ambles to and fro ("2"), and lifts its trunk to trumpet ("3").
local ELEPHANT = {
  { name = "elephant", picture = art.elephant },
  { name = "note", parent = "elephant", at = { -78, 150 }, picture = art.note, active = false },
}
local amble = m.together(
  m.on("elephant", m.drift { x = 30, time = 8 }),
  m.fill(8, m.on("elephant", m.bob { height = 5, time = 0.5 }, m.sway { angle = 2, time = 1 })))
local trumpet = m.sequence(
  m.wait(1.6),
  m.on("elephant", m.hold("angle", -7, 0.8, 0.3), m.after(0.3, m.pulse { scale = 1.06, time = 0.6 })),
  m.wait(1.2))
trumpet = m.together(trumpet, m.on("note",
  m.keys("active", { { 0, false }, { 1.9, true }, { 3, false } }),
  m.after(1.9, m.move { to = { -30, 70 }, time = 1.1 }, m.fade { time = 1.1 }, m.popIn { time = 0.3 })))
function scenery.elephant(name, at, scale, state, flip)
  return animal(name, at, scale, ELEPHANT, { ["2"] = amble, ["3"] = trumpet }, state, flip)
end

-- Stands on one leg and sways ("2"), dips its head to feed ("3"), and wades ("4").
local FLAMINGO = { { name = "flamingo", picture = art.flamingo } }
local flamingo = {
  ["2"] = m.fill(6, m.on("flamingo", m.sway { angle = 3, time = 3 }, m.breathe { time = 2 })),
  ["3"] = m.sequence(m.wait(1), m.on("flamingo", m.hold("angle", 16, 1.2, 0.5)), m.wait(1.2)),
  ["4"] = m.together(m.on("flamingo", m.drift { x = 24, time = 6 }), m.fill(6, m.on("flamingo", m.bob { height = 4, time = 0.75 }))),
}
function scenery.flamingo(name, at, scale, state, flip)
  return animal(name, at, scale, FLAMINGO, flamingo, state, flip)
end

-- The long neck sways as it grazes ("2"); the little tyrant stamps and roars ("3").
local SAUROPOD = { { name = "dinosaur", picture = art.sauropod } }
local TREX = {
  { name = "dinosaur", picture = art.trex },
  { name = "roar", parent = "dinosaur", at = { -96, 170 }, picture = art.roar, active = false, scale = { -1, 1 } },
}
local graze = m.fill(6, m.on("dinosaur", m.sway { angle = 3, time = 6 }, m.breathe { depth = 0.02, time = 3 }))
local stamp = m.sequence(
  m.on("dinosaur", m.times(2, m.hop { height = 14, time = 0.45 })),
  m.together(m.on("dinosaur", m.pulse { scale = 1.07, time = 0.8 }),
    m.on("roar", m.keys("active", { { 0, true }, { 0.8, false } }), m.pulse { scale = 1.3, time = 0.8 })),
  m.wait(2))
function scenery.sauropod(name, at, scale, flip)
  return animal(name, at, scale, SAUROPOD, { ["2"] = graze, ["3"] = graze }, "2", flip)
end
function scenery.trex(name, at, scale, flip)
  return animal(name, at, scale, TREX, { ["2"] = stamp, ["3"] = stamp }, "3", flip)
end

-- Bends its neck to the leaves of the tree ("2").
local GIRAFFE = {
  { name = "giraffe", picture = art.giraffe.body },
  { name = "neck", parent = "giraffe", at = { 54, 120 }, picture = art.giraffe.neck },
}
local browse = m.together(
  m.on("neck", m.sequence(m.wait(0.6), m.hold("angle", 12, 1.6, 0.9), m.wait(0.4), m.sway { angle = 3, time = 1.6 })),
  m.on("giraffe", m.breathe { depth = 0.015, time = 5.5 }))
function scenery.giraffe(name, at, scale, flip)
  return animal(name, at, scale, GIRAFFE, { ["2"] = browse }, "2", flip)
end

-- Lies in wait on its rock, nods, and now and then roars ("2").
local LION = {
  { name = "lion", picture = art.lion.body },
  { name = "head", parent = "lion", at = { -64, 104 }, picture = art.lion.head },
  { name = "roar", parent = "head", at = { -70, 0 }, picture = art.roar, active = false, scale = { -1, 1 } },
}
local prowl = m.together(
  m.on("lion", m.breathe { time = 6 / 3 }),
  m.on("head", m.sequence(m.sway { angle = 5, time = 2.4 }, m.together(m.pulse { scale = 1.12, time = 0.9 }), m.wait(2.7))),
  m.on("roar", m.keys("active", { { 0, false }, { 2.4, true }, { 3.3, false } }), m.after(2.4, m.pulse { scale = 1.3, time = 0.9 })))
function scenery.lion(name, at, scale, flip)
  return animal(name, at, scale, LION, { ["2"] = m.stretch(6, prowl) }, "2", flip)
end

-- Floats on the morning wind ("2").
local BALLOON = { { name = "balloon", picture = art.balloon } }
local float = m.together(
  m.on("balloon", m.drift { x = 70, time = 14 }),
  m.fill(14, m.on("balloon", m.bob { height = 22, time = 4.6 }, m.sway { angle = 3, time = 3.5 })))
function scenery.balloon(name, at, scale)
  return animal(name, at, scale, BALLOON, { ["2"] = float }, "2")
end

---- Small things that live by themselves

local function looping(name, at, scale, rig, motion, flip)
  return animal(name, at, scale, rig, { live = motion }, "live", flip)
end

function scenery.butterfly(name, at, drift)
  return looping(name, at, 1, { { name = "butterfly", picture = art.butterfly } }, m.together(
    m.on("butterfly", m.drift { x = drift or 60, y = 18, time = 7 }),
    m.fill(7, m.on("butterfly", m.keys("scale", { { 0, { 1, 1 } }, { 0.15, { 0.45, 1 } }, { 0.3, { 1, 1 } } }), m.bob { height = 10, time = 1.4 }))))
end

function scenery.penguin(name, at, scale, flip)
  return looping(name, at, scale, { { name = "penguin", picture = art.penguin } }, m.together(
    m.on("penguin", m.drift { x = 20, time = 5 }),
    m.fill(5, m.on("penguin", m.sway { angle = 7, time = 0.5 }, m.bob { height = 3, time = 0.25 }))), flip)
end

function scenery.owl(name, at, scale)
  return looping(name, at, scale, { { name = "owl", picture = art.owl } },
    m.fill(5, m.on("owl", m.sequence(m.wait(2), m.hold("angle", 14, 0.6, 0.3), m.wait(0.6), m.hold("angle", -10, 0.6, 0.3)))))
end

-- Leaps out of the sea and dives back.
function scenery.fish(name, at, scale, flip)
  return looping(name, at, scale, { { name = "fish", active = false, picture = art.fish } }, m.sequence(
    m.wait(2),
    m.on("fish", m.set("active", true),
      m.keys("position", { { 0, { 0, 0 } }, { 0.45, { -50, 90 }, "easeOutQuad" }, { 0.9, { -100, 0 }, "easeInQuad" } }),
      m.keys("angle", { { 0, -40 }, { 0.9, 40 } })),
    m.on("fish", m.set("active", false)), m.wait(2.5)), flip)
end

-- Hops about on the spot, and looks around between the hops.
function scenery.hopper(name, picture, at, scale, flip)
  return looping(name, at, scale, { { name = "hopper", picture = picture } }, m.sequence(
    m.on("hopper", m.times(2, m.hop { height = 30, time = 0.5 })), m.wait(0.6),
    m.on("hopper", m.hold("angle", 8, 0.5, 0.25)), m.wait(1.2)), flip)
end

-- Sits on its branch, bobs its head and ruffles up.
function scenery.percher(name, picture, at, scale, flip)
  return looping(name, at, scale, { { name = "percher", picture = picture } }, m.sequence(
    m.on("percher", m.sway { angle = 8, time = 1.2 }), m.wait(0.8), m.on("percher", m.pulse { scale = 1.12, time = 0.5 }), m.wait(1.5)), flip)
end

function scenery.firefly(name, at, dx, dy, time)
  return looping(name, at, 1, { { name = "firefly", picture = art.firefly } },
    m.on("firefly", m.together(m.drift { x = dx, y = dy, time = time }, m.pulse { scale = 1.5, time = time / 3 })))
end

function scenery.shootingStar(name, at)
  return looping(name, at, 1, { { name = "star", picture = art.shootingStar, active = false } }, m.sequence(
    m.wait(3),
    m.on("star", m.set("active", true), m.move { to = { -420, -160 }, time = 1.1, ease = "easeInQuad" }, m.fade { time = 1.1 }),
    m.on("star", m.set("active", false)), m.wait(1)))
end

return scenery
