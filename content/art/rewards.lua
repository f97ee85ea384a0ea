-- What the reward screens share: the star places and their bursts, the shooting star, and every sound and
-- line of the rewards. Returns the paths and the rigs; places are in design pixels, y up.
local kit = require "art.kit"
local effects = require "lib.effects"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local sound = require "lib.sound"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local rewards = {}

local function centred(name, width, height, shapes)
  return picture.draw("Sprites/rewards/" .. name, { size = { width, height }, origin = "centre", shapes })
end

---- Pictures

-- A star place: a grey hollow until it is earned, then a gold star with a white rim.
local RIM = { fill = white, stroke = white, width = 12, shadow = { y = 4, blur = 3 } }
rewards.starOff = centred("star_off", 200, 200, {
  svg.star(0, 6, 86, RIM),
  svg.shaded(svg.star(0, 6, 86), light.grey, palette.grey, { -2, -7 }),
  svg.star(0, 10, 52, { fill = palette.grey, opacity = 0.35 }),
})
rewards.starOn = centred("star_on", 200, 200, { svg.star(0, 6, 86, RIM), svg.group { at = { 0, 2 }, kit.draw.star(80, "yellow") } })

local flash = centred("flash", 200, 200, { svg.glow(0, 0, 100, white, 1), kit.draw.sparkle(0, 0, 92, light.cream) })
local ring = centred("ring", 240, 240, {
  svg.circle(0, 0, 108, { fill = "none", stroke = light.yellow, width = 10 }),
  svg.circle(0, 0, 94, { fill = "none", stroke = white, width = 4, dash = { 0.1, 24 } }),
})

-- A star that trails a tail of light to its upper left.
rewards.meteor = centred("meteor", 420, 160, {
  svg.path("M-200 -62 Q-40 -20 146 26 Q150 44 136 52 Q-40 20 -200 -62 Z", svg.linear { { 0, light.cream, 0 }, { 1, light.yellow } }),
  svg.path("M-120 -22 Q0 10 140 34", { fill = "none", stroke = white, width = 5, opacity = 0.7 }),
  svg.glow(150, 40, 60, light.yellow, 0.7),
  svg.group { at = { 150, 40 }, rotate = 18, kit.draw.star(30, "yellow") },
}, nil)

---- Figures

local HUES = { "yellow", "orange", "pink", "sky", "lime" }

-- The burst behind a star that has just been earned: a flash, a ring that spreads, stars that fly apart
-- and a few sparkles that linger. Its state "1" plays it once; at rest it shows nothing.
function rewards.starBurst(reach)
  local rig = { { name = "ring", picture = ring, active = false }, { name = "flash", picture = flash, active = false } }
  local pieces, sparkles = {}, {}
  for i = 1, 12 do
    pieces[i] = "piece" .. i
    table.insert(rig, { name = pieces[i], picture = kit.particle.star, color = palette[HUES[i % #HUES + 1]], active = false })
  end
  for i = 1, 5 do
    local turn = 2 * math.pi * i / 5 + 0.5
    sparkles[i] = "sparkle" .. i
    table.insert(rig, {
      name = sparkles[i], at = { reach * 0.62 * math.cos(turn), reach * 0.62 * math.sin(turn) }, picture = kit.particle.sparkle,
      color = light.yellow, active = false,
    })
  end
  local motion = m.together(
    m.on("flash", m.set("active", true), m.burst { scale = 2, time = 0.6 }),
    m.on("ring", m.keys("active", { { 0, true }, { 0.7, false } }), m.keys("scale", { { 0, 0.3 }, { 0.7, 1.5, "easeOutCubic" } }), m.fade { time = 0.7 }),
    m.scatter { pieces = pieces, reach = reach, time = 0.8 },
    m.after(0.25, m.stagger(0.12, sparkles, m.keys("active", { { 0, true }, { 0.9, false } }), m.twinkle { time = 0.9 })))
  return rig, { states = { ["1"] = motion } }
end

---- Sounds

local function played(score)
  score.tempo = 600
  return notes.effect(score)
end

local function clip(name, seconds, content) return sound.clip("Audios/" .. name, piece.cut(content, seconds)) end

-- A bright little march under the whole reward.
rewards.music = sound.clip("Audios/reward_bg", piece.gain(notes.effect {
  tempo = 150, room = 0.4,
  { "glockenspiel", "C6 E6 G6 C7 | G6 E6 G6:2 | A6 G6 E6 C6 | D6 E6 C6:2 |", velocity = 70 },
  { "marimba", "C4+E4 G4 C4+E4 G4 | C4+E4 G4 E4+G4 C5 | F4+A4 C5 C4+E4 G4 | G3+B3 D4 C4+E4:2 |", velocity = 60 },
  { "drums", "kick hat snare hat | kick hat snare hat | kick hat snare hat | kick snare crash:2 |", velocity = 45 },
}, -4))
rewards.appear = clip("reward_figure_appear", 1.1, effects.sparkle)

-- Each star rings a step higher than the one before.
for n, notesOf in ipairs { "C6:1.5 G6:6", "E6:1.5 C7:6", "G6:1.5 E7:6" } do
  clip("Effect/main_effect_star" .. n, 1, played {
    room = 0.5,
    { "glockenspiel", notesOf },
    { "harp", ({ "C5+E5:8", "E5+G5:8", "G5+C6:8" })[n], velocity = 70 },
    { "drums", "triangle", velocity = 60 },
  })
end

-- Praise for two or three stars, one drawn at random, and comfort for one.
local PRAISE = {
  { "太棒了！", "tai4 bang4 le5" },
  { "真厉害！", "zhen1 li4 hai4" },
  { "你真棒！", "ni3 zhen1 bang4" },
  { "好极了！", "hao3 ji2 le5" },
  { "做得真好！", "zuo4 de5 zhen1 hao3" },
  { "了不起！", "liao3 bu4 qi3" },
}
for n, line in ipairs(PRAISE) do sound.chinese("Audios/Star/" .. n, line[1], line[2]) end
sound.chinese("Audios/Star/fighting", "加油！下次会更好！", "jia1 you2 xia4 ci4 hui4 geng4 hao3")

-- Suvi says how many stars there are, and then one of two lines for that many.
local COUNTS = {
  { "你得到了一颗星星！", "ni3 de2 dao4 le5 yi4 ke1 xing1 xing1",
    { { "继续加油哦！", "ji4 xu4 jia1 you2 o5" }, { "下次一定更棒！", "xia4 ci4 yi2 ding4 geng4 bang4" } } },
  { "你得到了两颗星星！", "ni3 de2 dao4 le5 liang3 ke1 xing1 xing1",
    { { "真不错！", "zhen1 bu2 cuo4" }, { "你做得很好！", "ni3 zuo4 de5 hen2 hao3" } } },
  { "你得到了三颗星星！", "ni3 de2 dao4 le5 san1 ke1 xing1 xing1",
    { { "太棒了，你真厉害！", "tai4 bang4 le5 ni3 zhen1 li4 hai4" }, { "全都对了，了不起！", "quan2 dou1 dui4 le5 liao3 bu4 qi3" } } },
}
for n, count in ipairs(COUNTS) do
  sound.chinese("Audios/main_star" .. n, count[1], count[2])
  for i, line in ipairs(count[3]) do sound.chinese(("Audios/main_star%d_%d"):format(n, i), line[1], line[2]) end
end

return rewards
