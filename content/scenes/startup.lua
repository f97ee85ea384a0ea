-- The start-up scene goes on where the splash ends. The nearest stars of the path hop into a jar, which
-- fills with their light while the app gets ready, and then gives way to the enter button.
local art = require "art.startup"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local sound = require "lib.sound"
local splash = require "art.splash"
local tibo = require "figures.tibo"
local title = require "figures.title"
local ui = require "lib.ui"

local object, c = scene.object, scene.components

local GREETING, IDLE = 3, 8
local GATHERED_STEPS = 5
local JAR = { 46.2, -205 }
-- Startup moves the marker up from here. The light's surface is at the jar's brim when it has arrived.
local MARKER_START, SURFACE_ABOVE_MARKER = -302, 46

sound.chinese("Audios/startup/first", "你好呀！我们一起去找星星吧！", "ni2 hao3 ya5 wo3 men5 yi4 qi3 qu4 zhao3 xing1 xing1 ba5")
sound.chinese("Audios/startup/second", "又见面了！今天也一起玩吧！", "you4 jian4 mian4 le5 jin1 tian1 ye3 yi4 qi3 wan2 ba5")

local gathering, gathered, skyway = {}, {}, {}
for i, step in ipairs(title.steps) do
  if i <= GATHERED_STEPS then
    local from = splash.steps[i].at
    gathering[i] = m.after(0.1 * i, m.on(step,
      m.move { to = { JAR[1] - from[1], JAR[2] + 80 - from[2] }, time = 0.7 },
      m.bob { height = 130, time = 0.7 },
      m.keys("scale", { { 0.3, 1 }, { 0.7, 0 } })))
    gathered[i] = m.on(step, m.set("active", false))
  else
    table.insert(skyway, step)
  end
end

local greeting = m.together(title.sky(GREETING), gathering, m.fill(GREETING, tibo.talk))

local idle = m.together(
  title.sky(IDLE),
  gathered,
  m.fill(IDLE, tibo.idle),
  m.after(1.2, tibo.wave),
  m.after(5.5, tibo.cheer),
  m.fill(IDLE, m.sequence(m.stagger(0.14, skyway, title.light), m.on(title.goal, m.pulse()), m.wait(2))),
  m.fill(IDLE, m.on(title.goal, m.sway { angle = 7, time = 4 })),
  m.fill(IDLE, m.sequence(m.stagger(0.2, title.characters, m.bob { height = 14, time = 0.9 }), m.wait(1))))

local function looping(name, motion)
  local machine = { default = name, states = { [name] = { motion, loop = true } } }
  return c.Animator { controller = figure.controller("Animations/startup/" .. name, machine) }
end

local loading = ui.group "loading" {
  position = JAR, c.PopIn {},
  ui.image "jarBack" { sprite = art.jarBack },
  ui.group "hollow" {
    size = { 144, 144 },
    c.Mask { shape = art.jarHollow },
    ui.group "progress" {
      position = { 0, MARKER_START - JAR[2] },
      ui.image "starlight" {
        sprite = art.starlight, position = { 0, SURFACE_ABOVE_MARKER - 80 },
        looping("slosh", m.together(m.drift { x = 10, time = 1.6 }, m.sway { angle = 3, time = 1.6 })),
      },
    },
  },
  ui.image "jarFront" { sprite = art.jarFront },
  ui.image "caption" { sprite = art.caption, position = { 266, 0 } },
}

local consent = ui.image "consent" {
  sprite = kit.card, size = { 520, 68 }, position = { 176, -338 },
  ui.group "btnPrivacy" {
    size = { 320, 88 }, pin = "left",
    c.Image {}, c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickSelectPrivacy" },
    ui.image "checkBox" { sprite = kit.checkOff, size = { 50, 50 }, position = { -116, 2 } },
    ui.label "Text" { text = "家长已阅读并同意", fontSize = 29, size = { 240, 44 }, position = { 36, 2 }, wrap = false },
  },
  ui.group "linkPrivacy" {
    size = { 200, 88 }, pin = "right",
    c.Image {}, c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickPrivacy" },
    ui.label "Text" { text = "《隐私说明》", fontSize = 29, size = { 190, 44 }, position = { -14, 2 }, wrap = false, color = palette.dark.blue },
    ui.image "underline" { solid = true, size = { 118, 2 }, position = { -14, -17 }, color = palette.dark.blue },
  },
}

scene.define("Startup", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = splash.background, sortingOrder = -1 } },
  object "world" {
    figure.animated("Animations/startup/world", title.rig, {
      default = "greeting",
      states = { greeting = { greeting, transitions = { { to = "idle" } } }, idle = { idle, loop = true } },
    }),
  },
  ui.canvas "Canvas" {
    sortingOrder = 1,
    ui.group "Startup" {
      pin = "stretch",
      c.AudioSource {},
      c.Startup {
        btnEnter = "btnEnter", loading = "loading", progress = "progress", beginStudy = "beginStudy",
        btnPrivacy = "checkBox", spriteSelectOn = kit.checkOn, spriteSelectOff = kit.checkOff,
        spriteBegin = art.begin, spriteRetry = art.retry, spriteLogin = art.login,
        btnSkin = "btnSkin", audioDub = ".",
      },
      loading,
      ui.group "beginStudy" {
        active = false, position = { 52, -205 }, c.PopIn {},
        ui.iconButton "btnEnter" { sprite = art.begin, onClick = "ClickBegin", looping("beckon", m.pulse { scale = 1.04, time = 1.4 }) },
      },
      ui.iconButton "btnSkin" { active = false, position = { 378, -205 }, sprite = art.guest, onClick = "ClickSkin", c.PopIn {} },
      consent,
    },
  },
})
