-- 画一画: on a beach, Tibo says hello and paints a rainbow with one sweep of a big brush.
local intro = require "loading.intros.intro"
local m = require "lib.motions"
local palette = require "lib.palette"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local light, dark, white = palette.light, palette.dark, palette.white

-- Seconds, in step with the sounds. The star comes at four fifths of the act.
local SWEEP, SWEEP_TIME, ACT = 1.6, 0.8, 3.25
local STAGES = 16

local background = {
  scenery.sky "day", scenery.sun(1480, 130, 0.9), scenery.cloud(440, 230, 0.65), scenery.cloud(210, 130, 0.6), scenery.cloud(1260, 260, 0.5),
  svg.rect(0, 410, scenery.width, 240, 0, svg.linear { palette.blue, light.teal }),
  scenery.scatter(26, { 20, 430, 1644, 540 }, function(x, y)
    return svg.group { opacity = 0.6, svg.line(svg.format("M%s %s q10 8 20 0 q10 8 20 0", x, y), 3.5, white) }
  end),
  svg.noto("sailboat", 1270, 396, 96),
  scenery.hill({ 556, 574, 552, 576, 556, 578, 554, 570, 552 }, white),
  scenery.hill({ 574, 586, 572, 590, 574, 592, 572, 586, 570 }, light.peach, dark.cream),
  svg.noto("palm-tree", 140, 470, 400), svg.noto("palm-tree", 1540, 500, 300),
  svg.noto("crab", 1270, 700, 96), svg.noto("spiral-shell", 1420, 724, 56), svg.noto("artist-palette", 400, 706, 100),
  svg.star(250, 724, 28, { fill = light.red }),
  -- The easel.
  svg.ellipse(1002, 704, 170, 16, { fill = palette.shadow, opacity = 0.12 }),
  svg.line("M1002 380 V676", 16, dark.brown), svg.line("M976 380 L890 700 M1028 380 L1114 700", 20, palette.brown),
  svg.shaded(svg.rect(842, 366, 320, 240, 16), white, dark.cream, { 7, 7 }),
  svg.shaded(svg.rect(824, 598, 356, 24, 12), light.brown, palette.brown, { 0, 7 }), svg.rect(962, 352, 80, 26, 10, light.brown),
}

-- The painting, as far as the brush has come.
local function painting(stage)
  local turn, shapes = math.pi * stage / STAGES, {}
  for i, hue in ipairs { "red", "orange", "yellow", "green", "blue" } do
    local radius = 136 - 16 * i
    shapes[i] = svg.line(svg.format("M%s 0 A%s %s 0 0 1 %s %s", -radius, radius, radius, -radius * math.cos(turn), -radius * math.sin(turn)), 17, palette[hue])
  end
  local clouds = { scenery.cloud(-90, 2, 0.4, light.sky, palette.sky), stage == STAGES and scenery.cloud(90, 2, 0.4, light.sky, palette.sky) }
  return { tostring(stage), intro.picture("rainbow" .. stage, { 296, 170 }, { shapes, clouds }, { 148, 136 }) }
end

local stages, progress = {}, {}
for i = 1, STAGES do stages[i], progress[i] = painting(i), { SWEEP + SWEEP_TIME * (i - 1) / (STAGES - 1), tostring(i) } end

local brush = intro.picture("brush", { 310, 80 }, {
  svg.shaded(svg.path("M-30 -6 L150 -13 V13 L-30 6 Q-38 0 -30 -6 Z"), palette.purple, dark.purple, { 0, 5 }),
  svg.shaded(svg.path("M170 -16 C200 -44 236 -22 264 -6 C240 30 196 38 170 16 Z"), light.brown, palette.brown, { 0, 6 },
    svg.path("M214 -40 Q200 -14 216 -4 Q202 14 212 40 H270 V-40 Z", palette.red)),
  svg.shaded(svg.rect(144, -17, 32, 34, 7), palette.yellow, dark.yellow, { 0, 6 }),
}, { 40, 40 })

local rig = {
  { name = "painting", at = { 168, -168 }, pictures = stages, active = false },
  intro.tool("brush", brush, 40),
  tibo.rig { at = { -240, -316 }, scale = 1.1 },
}

local TOP, DONE = SWEEP + SWEEP_TIME / 2, SWEEP + SWEEP_TIME
local act = m.together(
  m.wait(ACT),
  m.wave { arm = "armLeft", raise = -58, time = 1.3 },
  m.on("head", m.hold("angle", -6, 0.7, 0.3)),
  m.after(0.3, m.sequence(tibo.face("happy", "wide", 0.7), m.wait(1.4), tibo.face("wow", "open", 0.8))),
  m.on("eyes", m.after(1.2, m.hold("position", { 8, 0 }, 1.4))),
  m.on("armRight", m.keys("angle", { { 0, 12 }, { SWEEP - 0.3, 16 }, { SWEEP, -18 }, { TOP, 2, "easeOutSine" }, { DONE, -18, "easeInSine" }, { DONE + 0.4, 14 } })),
  m.on("tibo", m.keys("position", { { SWEEP, { 0, 0 } }, { DONE, { 170, 0 } }, { DONE + 0.45, { 0, 0 } } })),
  m.after(SWEEP, m.stretch(SWEEP_TIME, m.times(2, m.walk { arms = {} }))),
  m.after(DONE, m.on("tiboAloft", m.hop { time = 0.5, shadow = "tiboShadow" })),
  m.on("painting", m.keys("active", { { 0, false }, { SWEEP, true } }), m.keys("picture", progress)))

local proud = m.fill(4,
  m.on("painting", m.set("active", true), m.look(tostring(STAGES))),
  m.on("armRight", m.set("angle", 14), m.sway()),
  m.on("body", m.breathe()),
  m.sequence(m.together(m.wave { arm = "armLeft", raise = -58 }, tibo.face("happy", "wide", 1.4)), m.wait(0.5)))

intro.define("Draw", {
  background = background,
  tibo = { at = { 0, 0 }, rig = rig, states = { ["1"] = intro.leadsTo("2", act), ["2"] = intro.loop(proud) } },
  star = { 168, -30 },
  title = { text = "画一画", pinyin = "hua4 yi5 hua4", hue = "pink", voice = "Audios/drawing", states = { "15", "16" } },
})
