-- The rest: Tibo has fallen asleep on a cloud in the night meadow, fireflies drift about, and a little
-- clock counts the five minutes down. Only the parents' button ends it early, through the gate.
local art = require "art.rest"
local figure = require "lib.figure"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local scene = require "lib.scene"
local sound = require "lib.sound"
local tibo = require "figures.tibo"
local ui = require "lib.ui"

local c = scene.components

sound.chinese("Audios/rest/arrive", "我们玩了好久啦，一起休息一下吧！闭上眼睛，听听小虫唱歌。",
  "wo3 men5 wan2 le5 hao2 jiu3 la5, yi4 qi3 xiu1 xi5 yi2 xia4 ba5! bi4 shang4 yan3 jing5, ting1 ting5 xiao3 chong2 chang4 ge1.")
sound.chinese("Audios/rest/awake", "休息好了，我们继续玩吧！", "xiu1 xi5 hao3 le5, wo3 men5 ji4 xu4 wan2 ba5!")

-- A lullaby of our own, slow and soft, in three.
local lullaby = sound.loop("Audios/rest/lullaby", notes.music {
  tempo = 66, bar = 3, room = 0.5,
  { "musicBox", "E5 - G5 | E5 - C5 | D5 E5 F5 | E5 - - | G5 - A5 | G5 - E5 | F5 E5 D5 | C5 - - |", velocity = 60 },
  { "pad", "C4maj:3 | A3min:3 | F3maj:3 | C4maj:3 | E3min:3 | A3min:3 | G3maj:3 | C4maj:3 |", velocity = 40 },
})

local sleeper = figure.skeleton("Animations/rest_tibo_skeleton", tibo.rig(), {
  sleep = { tibo.sleep, times = 0 },
})

local function looping(name, motion)
  local machine = { default = name, states = { [name] = { motion, loop = true } } }
  return c.Animator { controller = figure.controller("Animations/rest/" .. name, machine) }
end

-- Each firefly wanders on a path of its own, and glows as it goes.
local fireflies = {}
for i, fly in ipairs {
  { -430, -40, 40, 20, 7 }, { -250, 130, -30, 24, 9 }, { 120, -30, 36, -18, 8 }, { 380, -110, -44, 16, 10 },
  { 560, 60, 30, 30, 6.5 }, { -620, 120, -36, -20, 8.5 },
} do
  local x, y, dx, dy, time = table.unpack(fly)
  fireflies[i] = ui.image("firefly" .. i) {
    sprite = art.firefly, position = { x, y },
    looping("firefly" .. i, m.together(m.drift { x = dx, y = dy, time = time }, m.pulse { scale = 1.5, time = time / 3 })),
  }
end

scene.define("Rest", {
  scene.camera(),
  ui.canvas "Canvas" {
    c.RestBehaviour { textCountdown = "textCountdown", voice = ".", audioArrive = "rest/arrive", audioAwake = "rest/awake" },
    c.AudioSource {},
    ui.background "meadow" { sprite = art.background },
    ui.group "lullaby" { c.AudioSource { clip = lullaby, loop = true, volume = 0.6, playOnEnable = true } },
    ui.group "bed" {
      position = { -110, -170 },
      looping("float", m.bob { height = 10, time = 4 }),
      ui.image "cloudBack" { sprite = art.cloudBack, position = { 0, 40 } },
      scene.object "tibo" { position = { 0, -10 }, scale = 95, c.Armature { skeleton = sleeper, animation = "sleep" } },
      ui.image "cloudFront" { sprite = art.cloudFront, position = { 0, -30 } },
    },
    fireflies,
    ui.image "clock" {
      sprite = art.clock, position = { 300, 180 },
      ui.label "textCountdown" {
        position = { 0, -32 }, size = { 240, 110 }, font = "Fonts/Letters", fontSize = 84, wrap = false,
        color = palette.light.cream, text = "5:00",
      },
    },
    ui.iconButton "btnCancel" { sprite = art.parents, pin = "bottomRight", inset = 28, onClick = "OnClickCancel" },
  },
})
