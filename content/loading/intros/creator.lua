-- 拼一拼: in a toy workshop, Tibo hammers a dog together. The first one has its wheels in the air.
local figure = require "lib.figure"
local intro = require "loading.intros.intro"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local DOG = { 200, -310 }
local BLOW = 0.3 -- Seconds, as in the sound.

local background = {
  intro.room("teal", 580),
  intro.window(170, 300),
  intro.shelf(460, 270, { "teddy-bear", "locomotive" }), intro.shelf(1200, 270, { "robot", "sailboat" }),
  intro.shelf(1500, 350, { "rocket", "kite" }), svg.noto("potted-plant", 1540, 530, 190),
  svg.ellipse(832, 694, 470, 62, palette.pink), svg.ellipse(832, 690, 440, 52, light.pink),
  svg.ellipse(832, 690, 410, 42, { fill = "none", stroke = white, width = 4, dash = { 14, 14 } }),
  svg.noto("toolbox", 400, 600, 120), svg.noto("soccer-ball", 170, 660, 100),
}

-- The dog's pieces, as it stands on (0, 0) and looks to the left.
local function wheel(x)
  return { svg.shaded(svg.circle(x, -34, 34), palette.red, dark.red, { 3, 4 }), svg.circle(x, -34, 12, palette.yellow) }
end
local trunk = {
  svg.line("M100 -112 Q136 -124 134 -166", 16, palette.brown), svg.circle(134, -172, 15, palette.blue),
  svg.shaded(svg.rect(-86, -136, 200, 98, 46), light.orange, palette.orange, { 5, 9 },
    { svg.circle(52, -124, 28, light.brown), svg.circle(4, -96, 13, light.brown) }),
  wheel(-42), wheel(72),
}
local head = {
  svg.line("M-92 -116 Q-62 -104 -40 -132", 16, palette.blue),
  svg.shaded({ svg.circle(-76, -176, 58), svg.rect(-164, -180, 110, 60, 30) }, light.orange, palette.orange, { 3, 6 },
    svg.ellipse(-136, -146, 40, 32, palette.cream)),
  svg.ellipse(-158, -166, 14, 12, palette.ink), svg.line("M-142 -140 Q-122 -130 -108 -146", 4, palette.ink),
  svg.ellipse(-96, -190, 9, 11, palette.ink), svg.circle(-99, -194, 3.5, white),
  svg.shaded(svg.ellipse(0, 0, 24, 46, { at = { -34, -176 }, rotate = -18 }), palette.brown, dark.brown, { 3, 4 }),
}
local SIZE, FEET = { 400, 280 }, { 200, 262 }
local dog = intro.picture("dog", SIZE, {
  svg.ellipse(10, 0, 120, 13, { fill = palette.shadow, opacity = 0.16 }), trunk, head,
}, FEET)
local muddle = intro.picture("dog_muddled", SIZE, {
  svg.group { at = { -30, -160 }, rotate = 188, scale = 0.9, trunk },
  svg.group { at = { 22, 70 }, scale = { -0.9, 0.9 }, head },
}, FEET)

local hammer = intro.picture("hammer", { 200, 120 }, {
  svg.shaded(svg.rect(-24, -9, 150, 18, 9), light.brown, palette.brown, { 0, 5 }),
  svg.shaded(svg.rect(100, -48, 62, 96, 18), palette.purple, dark.purple, { 6, 6 }, svg.line("M96 -28 H166 M96 28 H166", 7, light.yellow)),
}, { 30, 60 })

local rig = {
  { name = "muddle", at = DOG, picture = muddle, active = false },
  intro.tool("hammer", hammer, 34),
  tibo.rig { at = { -230, -316 }, scale = 1.1 },
}

local function hammering(blows)
  return m.times(blows,
    m.on("armRight", m.keys("angle", { { 0, -14 }, { BLOW * 0.65, 26, "easeOutQuad" }, { BLOW, -14, "easeInQuad" } })),
    m.on("body", m.keys("angle", { { 0, -7 }, { BLOW * 0.65, 3 }, { BLOW, -7, "easeInQuad" } })),
    m.on("eyes", m.set("position", { 8, -3 })), tibo.face("", "open", BLOW))
end

local muddled = m.on("muddle", m.set("active", true))
local states = {
  ["1"] = hammering(4),
  ["2"] = m.together(muddled, tibo.face("wow", "round", 0.3)),
  ["3"] = intro.leadsTo("5", m.together(muddled, m.on("muddle", m.shake { angle = 5, time = 0.7 }), tibo.face("", "round", 0.9),
    m.on("head", m.hold("angle", 9, 0.5)), m.on("tiboQuestion", m.set("active", true), m.popIn()))),
  ["5"] = intro.leadsTo("6", m.together(hammering(3), m.on("muddle", m.keys("active", { { 0, true }, { 0.15, false } })))),
  ["6"] = intro.leadsTo("7", m.together(m.on("hammer", m.popOut()), tibo.cheer)),
  ["7"] = intro.loop(m.together(m.on("hammer", m.set("active", false)), tibo.idle, m.after(0.6, tibo.wave))),
}

local function smoke()
  local puff = intro.picture("puff", { 200, 200 }, svg.shaded(
    { svg.circle(-36, -22, 54), svg.circle(34, -32, 56), svg.circle(42, 30, 50), svg.circle(-26, 38, 54) }, white, light.grey, { 6, 10 }))
  local cloud = {}
  local bits = intro.parts(cloud, "bit", 7, function(i)
    return { picture = i % 2 == 0 and kit.starOn or intro.picture("cog", { 96, 96 }, svg.noto("gear", 0, 0, 96)), scale = 0.6, active = false }
  end)
  local puffs = intro.parts(cloud, "puff", 8, function(i)
    local turn, reach = 2 * math.pi * i / 7, i < 8 and 1 or 0
    return { at = { 110 * reach * math.cos(turn), 62 * reach * math.sin(turn) }, picture = puff }
  end)
  local billowing = { m.times(2, m.scatter { pieces = bits, reach = 290, time = 2 * BLOW }) }
  for i, name in ipairs(puffs) do
    table.insert(billowing, m.fill(4 * BLOW, m.on(name, m.pulse { scale = i % 2 == 0 and 1.2 or 0.85, time = BLOW * (1 + i % 3 / 2) })))
  end
  return intro.actor("smoke", { DOG[1], DOG[2] + 120 }, intro.ORDER.smoke, cloud, { states = {
    ["1"] = intro.loop(m.together(billowing)),
    ["2"] = m.stagger(0.02, puffs, m.popOut { time = 0.25 }, m.move { to = { 0, 50 }, time = 0.25 }),
  } })
end

local rolling = m.together(m.drift { x = 0.14, time = 1.6 }, m.times(2, m.breathe { time = 0.8 }))

intro.define("Creator", {
  background = background,
  tibo = { at = { 0, 0 }, rig = rig, states = states },
  star = { 130, 30 },
  title = { text = "拼一拼", pinyin = "pin1 yi5 pin1", hue = "green", voice = "Audios/innovation", states = { "9", "10" } },
  fields = { dog = "dog", animatorSmoke = "smoke" },
  object "toy" {
    position = intro.place(DOG),
    c.Animator { controller = figure.controller("Animations/loading/intros/dog", { default = "1", states = { ["1"] = intro.loop(m.on("dog", rolling)) } }) },
    object "dog" { c.SpriteRenderer { sprite = dog, sortingOrder = intro.ORDER.props } },
  },
  smoke(),
})
