-- 练一练: at dusk below a castle, Tibo walks up to a cage and frees the letter A with his wand.
local intro = require "loading.intros.intro"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local ORDER = intro.ORDER

-- LoadingChallenge walks Tibo's object to (-331, -98); his feet are well below that.
local START, FEET = { -640, -98 }, { 0, -214 }
local CAGE = { 170, -290 }
local FAR, NEAR = { haze = { light.purple, 0.5 } }, { haze = { light.night, 0.2 } }

local background = {
  scenery.sky "twilight", scenery.stars(60, { 10, 10, 1654, 300 }), scenery.moon(440, 230, 0.75),
  scenery.hill({ 470, 440, 490, 510, 490, 450, 480 }, mix(light.purple, palette.purple, 0.45), light.pink),
  svg.noto("castle", 1250, 400, 190),
  scenery.hill({ 520, 500, 530, 540, 500, 480, 510 }, mix(palette.teal, light.purple, 0.5), light.teal),
  scenery.pine(690, 546, 0.4, FAR), scenery.pine(740, 552, 0.3, FAR), scenery.pine(330, 520, 0.45, FAR),
  scenery.hill({ 570, 590, 574, 590, 566 }, mix(palette.lime, light.green, 0.5), mix(palette.green, dark.teal, 0.35)),
  scenery.pine(70, 630, 1.5, NEAR), scenery.pine(220, 616, 1, NEAR), scenery.pine(1440, 630, 1.1, NEAR), scenery.tree(1590, 680, 1.3, { hue = "pink" }),
  svg.line("M-40 700 Q300 676 600 696 T1000 690", 84, palette.peach), svg.line("M-40 698 Q300 674 600 694 T1000 688", 70, light.peach),
  svg.ellipse(1002, 696, 184, 42, dark.grey), svg.ellipse(1002, 680, 182, 40, light.grey),
  scenery.mushroom(1260, 716, 1.1), scenery.mushroom(1300, 726, 0.65), scenery.bush(790, 628, 0.55, NEAR),
  scenery.flower(1400, 750, 1, light.pink), scenery.grass(340, 764), scenery.grass(1190, 756),
}

local wand = intro.picture("wand", { 220, 110 }, {
  svg.shaded(svg.rect(-22, -7, 150, 14, 7), palette.purple, dark.purple, { 0, 4 }),
  svg.glow(136, 0, 54, light.yellow), svg.group { at = { 136, 0 }, rotate = 90, kit.draw.star(36, "yellow") },
}, { 26, 55 })

local rig = { intro.tool("wand", wand, 26), tibo.rig { at = FEET, scale = 1.1 } }
local spell = intro.parts(rig, "spell", 7, function(i)
  return { at = { 210, -40 }, scale = 1.9 - 0.15 * i, color = light.yellow, picture = kit.particle.sparkle, active = false }
end)

local casting = m.together(
  m.wait(1.25),
  m.on("armRight", m.keys("angle", { { 0, 0 }, { 0.2, 38 }, { 0.35, 14 }, { 0.5, 44 }, { 0.68, 8 } })),
  m.on("body", m.keys("angle", { { 0, 0 }, { 0.5, 6 }, { 0.68, -7 } })),
  tibo.face("wow", "open", 1.25),
  m.after(0.6, m.stagger(0.025, spell, m.keys("active", { { 0, true } }), m.keys("scale", { { 0, 0 }, { 0.08, 1 } }),
    m.move { to = { 270, -20 }, time = 0.36, ease = "linear" }, m.bob { height = 60, time = 0.36 }, m.spin { time = 0.4 })))

-- The cage, in pieces around the middle of its floor.
local BARS = { -132, -94, -56, 56, 94, 132 }
local bar = intro.picture("cage_bar", { 16, 250 }, svg.shaded(svg.rect(-5, -122, 10, 244, 5), palette.yellow, dark.orange, { 3, 0 }))
local function rim(y) return svg.shaded(svg.rect(-146, y - 12, 292, 24, 12), palette.yellow, dark.yellow, { 0, 7 }) end
local dome = intro.picture("cage_dome", { 300, 160 }, {
  svg.circle(0, -112, 18, { fill = "none", stroke = dark.yellow, width = 9 }),
  svg.shaded(svg.path("M-136 0 C-130 -128 130 -128 136 0 Z"), palette.purple, dark.purple, { 12, 0 }, svg.star(0, -46, 26, light.yellow)), rim(0),
}, { 150, 142 })
local base = intro.picture("cage_floor", { 300, 100 }, { rim(0), svg.noto("locked", 104, -6, 70) })

local cage = {}
local bars = intro.parts(cage, "bar", #BARS, function(i) return { at = { BARS[i], 120 }, picture = bar } end)
table.insert(cage, { name = "dome", at = { 0, 240 }, picture = dome })
table.insert(cage, { name = "floor", picture = base })

local function flyOff(to, turns) return m.together(m.move { to = to, time = 0.6, ease = "easeOutCubic" }, m.spin { turns = turns, time = 0.6 }) end
local bursting = { m.after(0.3, m.fade()), m.on("dome", flyOff({ 120, 240 }, 0.15)) }
for i, name in ipairs(bars) do table.insert(bursting, m.on(name, flyOff({ 1.3 * BARS[i], 280 - math.abs(BARS[i]) }, BARS[i] / 300))) end

local function letter(mood, face)
  local eyes = {}
  for i, x in ipairs { -17, 17 } do
    eyes[i] = { svg.ellipse(x, -176, 15, 17, white), svg.circle(x, -175, 10.5, palette.ink), svg.circle(x - 3, -179, 4, white) }
  end
  local form = "M-76 -28 L-24 -180 Q0 -214 24 -180 L76 -28 M-56 -62 H56"
  return { mood, intro.picture("letter_" .. mood, { 220, 236 }, {
    svg.line(form, 52, white), svg.line(form, 42, dark.red),
    svg.group { at = { -2, -3 }, svg.line(form, 36, palette.red), svg.ellipse(2, -160, 40, 34, palette.red) }, eyes, face,
  }, { 110, 232 }) }
end

local prisoner = { { name = "letter", pictures = {
  letter("sad", { svg.line("M-10 -142 Q0 -153 10 -142", 4.5, palette.ink), svg.path("M30 -162 q12 18 0 20 q-12 -2 0 -20", light.sky) }),
  letter("glad", { svg.path("M-14 -154 H14 C13 -131 -13 -131 -14 -154 Z", palette.ink), svg.ellipse(0, -141, 7, 4, palette.blush) }),
} } }

intro.define("Challenge", {
  background = background,
  tibo = { at = START, rig = rig, states = {
    ["1"] = intro.loop(m.stretch(0.5, tibo.walk)),
    ["2"] = casting,
    ["3"] = intro.loop(m.together(tibo.idle, m.on("wand", m.set("angle", -14)), m.after(0.5, tibo.cheer))),
  } },
  star = { CAGE[1], 50 },
  title = { text = "练一练", pinyin = "lian4 yi5 lian4", hue = "purple", voice = "Audios/challenge", states = { "5", "6" } },
  fields = { cage = "cage", animatorCage = "cageBursting", animatorLetter = "prisoner" },
  intro.actor("prisoner", CAGE, ORDER.props, prisoner, { default = "1", states = {
    ["1"] = intro.loop(m.together(m.sway { angle = 4, time = 1.4 }, m.breathe { time = 1.4 })),
    ["2"] = intro.loop(m.on("letter", m.look "glad", m.hop { height = 70 }, m.sway { angle = 7, time = 0.6 })),
  } }),
  intro.actor("cage", CAGE, ORDER.smoke, cage, { default = "1", states = { ["1"] = intro.loop(m.sequence(m.wait(0.9), m.shake { angle = 1.5 })) } }),
  scene.extend(intro.actor("cageBursting", CAGE, ORDER.smoke, cage, { states = { ["3"] = m.together(bursting) } }), { active = false }),
})
