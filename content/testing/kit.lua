-- The pieces of the test scene: its classroom, the speakers, the marks and verdicts, the meter, the
-- stars and the "next" arrow. Returns their paths.
local figure = require "lib.figure"
local intro = require "loading.intros.intro"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local light, dark, white = palette.light, palette.dark, palette.white
local testing = { CARD = 320, SPEAKER = 150, SHEET = { 1000, 640 } }

local function centred(path, size, shapes)
  return picture.draw(path, { size = size, origin = "centre", shapes })
end

---- The classroom, with a big sheet of paper in the middle on which the questions stand

local SHEET_W, SHEET_H = testing.SHEET[1], testing.SHEET[2]
local SHEET_TOP = 384 - SHEET_H / 2 + 20

local function sheet()
  local x, y = 832 - SHEET_W / 2, SHEET_TOP
  local lines = {}
  for row = 1, 9 do table.insert(lines, svg.line(svg.format("M%s %s H%s", x + 40, y + 60 * row + 20, x + SHEET_W - 40), 2, light.sky)) end
  return {
    svg.rect(x + 6, y + 10, SHEET_W, SHEET_H, 30, { fill = palette.shadow, opacity = 0.18 }),
    svg.rect(x, y, SHEET_W, SHEET_H, 30, palette.cream),
    svg.rect(x + 12, y + 12, SHEET_W - 24, SHEET_H - 24, 22, light.cream),
    svg.group { opacity = 0.6, lines },
    svg.line(svg.format("M%s %s V%s", x + 70, y + 16, y + SHEET_H - 16), 3, light.pink),
  }
end

testing.background = picture.background("Sprites/testing/background", {
  intro.room("sky", 560),
  intro.window(150, 300), intro.shelf(1500, 250, { "globe-showing-asia-australia", "alarm-clock" }),
  intro.shelf(1500, 450, { "books", "abacus" }),
  svg.noto("potted-plant", 120, 640, 170), svg.noto("backpack", 1540, 660, 130),
  sheet(),
})

---- Speakers: round buttons that call out with waves while they speak

local function speakerRig(name, face, hue)
  local side = testing.SPEAKER
  local body = centred("Sprites/testing/" .. name, { side, side }, face)
  local function arc(i)
    local r = 22 + 14 * i
    return centred(svg.format("Sprites/testing/%s_wave%d", name, i), { 40, 2 * r + 10 }, {
      svg.line(svg.format("M%s %s A%s %s 0 0 1 %s %s", -12, -r * 0.75, r, r, -12, r * 0.75), 9, palette[hue]),
    })
  end
  return {
    { name = "body", picture = body },
    { name = "wave1", at = { side / 2 + 8, 0 }, picture = arc(1), active = false },
    { name = "wave2", at = { side / 2 + 26, 0 }, picture = arc(2), active = false },
  }
end

local quiet = m.fill(3, m.on("body", m.breathe { depth = 0.04, time = 3 }))
local calling = m.fill(0.8,
  m.on("body", m.pulse { scale = 1.07, time = 0.4 }, m.after(0.4, m.pulse { scale = 1.07, time = 0.4 })),
  m.on("wave1", m.keys("active", { { 0, true }, { 0.8, true } }), m.keys("opacity", { { 0, 0.2 }, { 0.3, 1 }, { 0.8, 0.2 } })),
  m.on("wave2", m.keys("active", { { 0, true }, { 0.8, true } }), m.keys("opacity", { { 0, 0 }, { 0.2, 0 }, { 0.5, 1 }, { 0.8, 0 } })))

local function speaker(name, face, hue)
  return figure.skeleton("Animations/testing/" .. name .. "_skeleton", speakerRig(name, face, hue), {
    ["5"] = { quiet, times = 0 }, ["6"] = { calling, times = 0 },
  })
end

local function button(hue, sign, scale)
  return svg.group { scale = scale, kit.draw.iconButton(hue, sign) }
end

local SPEAKER_SCALE = testing.SPEAKER / 116
testing.speaker = speaker("speaker", button("blue", kit.sign.sound, SPEAKER_SCALE), "blue")
-- Says how the word should sound.
testing.model = speaker("model", {
  button("green", kit.sign.sound, SPEAKER_SCALE),
  svg.star(46, -46, 22, { fill = palette.yellow, stroke = white, width = 5 }),
}, "green")
-- Plays back what the child said.
testing.kid = speaker("kid", {
  svg.circle(0, 0, 72, { fill = light.peach, stroke = white, width = 7 }),
  svg.noto("child", 0, 2, 118),
}, "orange")

---- Tibo, who asks the child to speak and then listens

testing.tibo = figure.skeleton("Animations/testing/tibo_skeleton", tibo.rig(), {
  ["1"] = { tibo.idle, times = 0 },
  ["2"] = tibo.appear,
  ["3"] = { tibo.talk, times = 0 },
  ["31"] = { m.fill(3, tibo.idle, m.on("head", m.hold("angle", -8, 2.4, 0.3))), times = 0 },
})

---- The sound waves beside him, which follow the child's voice

local BARS = 3
local bar = centred("Sprites/testing/wave_bar", { 30, 120 }, {
  svg.shaded(svg.rect(-12, -56, 24, 112, 12), palette.teal, dark.teal, { 2, 4 }),
})
local waveRig = {}
for i = 1, BARS do waveRig[i] = { name = "bar" .. i, at = { 36 * (i - 1), 0 }, picture = bar, scale = { 1, 0.35 } } end

-- Each bar swings between two heights, the three out of step.
local function bars(low, high, time)
  local all = {}
  for i = 1, BARS do
    local offset = time * (i - 1) / BARS
    local tall = high * (i == 2 and 1 or 0.8)
    all[i] = m.on("bar" .. i, m.keys("scale", {
      { 0, { 1, low } }, { offset + 0.01, { 1, low } }, { offset + time / 2, { 1, tall }, "easeOutSine" }, { offset + time, { 1, low } },
      { 2 * time, { 1, low } },
    }))
  end
  return { m.fill(2 * time, all), times = 0 }
end

testing.waves = figure.skeleton("Animations/testing/waves_skeleton", waveRig, {
  -- At rest they step back, so that they do not crowd the buttons that follow a reading.
  ["1"] = m.together(m.on("bar1", m.set("opacity", 0.35)), m.on("bar2", m.set("opacity", 0.35)), m.on("bar3", m.set("opacity", 0.35))),
  ["2"] = bars(0.35, 0.55, 0.9),
  quiet = bars(0.35, 0.5, 0.7),
  speaking = bars(0.35, 0.85, 0.45),
  loud = bars(0.5, 1.25, 0.35),
})

---- Marks: a glowing frame round the chosen answer, with a star that bounces onto its corner

local function markRig(name, frame, corner)
  return {
    { name = "frame", picture = centred("Sprites/testing/" .. name, frame.size, frame.shapes) },
    { name = "badge", at = corner, picture = centred("Sprites/testing/mark_badge", { 90, 90 }, kit.draw.star(38, "yellow")) },
  }
end

local chosen = m.together(m.on("frame", m.popIn()), m.on("badge", m.after(0.15, m.popIn()), m.after(0.15, m.spin { turns = 1, time = 0.5, ease = "easeOutCubic" })))
local CARD_FRAME = testing.CARD + 34
testing.markCard = figure.skeleton("Animations/testing/mark_card_skeleton", markRig("mark_card", {
  size = { CARD_FRAME, CARD_FRAME },
  shapes = svg.rect(-CARD_FRAME / 2 + 8, -CARD_FRAME / 2 + 8, CARD_FRAME - 16, CARD_FRAME - 16, 46, { fill = "none", stroke = palette.yellow, width = 14 }),
}, { CARD_FRAME / 2 - 24, CARD_FRAME / 2 - 24 }), { ["1"] = chosen })
local ROUND_FRAME = testing.SPEAKER + 50
testing.markRound = figure.skeleton("Animations/testing/mark_round_skeleton", markRig("mark_round", {
  size = { ROUND_FRAME, ROUND_FRAME },
  shapes = svg.circle(0, 0, ROUND_FRAME / 2 - 8, { fill = "none", stroke = palette.yellow, width = 14 }),
}, { ROUND_FRAME / 2 - 30, ROUND_FRAME / 2 - 30 }), { ["1"] = chosen })

---- Verdicts, and the answer that was right

testing.right = centred("Sprites/testing/verdict_right", { 130, 130 }, {
  svg.shaded(svg.circle(0, 0, 58), palette.green, dark.green, { 3, 5 }),
  svg.circle(0, 0, 58, { fill = "none", stroke = white, width = 7 }),
  svg.line("M-26 2 L-8 20 L28 -18", 15, white),
})
testing.wrong = centred("Sprites/testing/verdict_wrong", { 130, 130 }, {
  svg.shaded(svg.circle(0, 0, 58), palette.orange, dark.orange, { 3, 5 }),
  svg.circle(0, 0, 58, { fill = "none", stroke = white, width = 7 }),
  svg.line("M-20 -20 L20 20 M20 -20 L-20 20", 15, white),
})
-- The small card of the right answer, beside the verdict of a wrong one.
testing.answerCard = centred("Sprites/testing/answer_card", { 170, 170 }, {
  svg.rect(-80, -80, 160, 160, 30, { fill = white, stroke = palette.green, width = 8, shadow = { y = 3, blur = 2 } }),
})

---- Play-back of the child's recording, and its highlight

picture.draw("Testing/Common/Sprites/test_play", { size = { 112, 112 }, origin = "centre", kit.draw.iconButton("green", kit.sign.play) })
picture.draw("Testing/Common/Sprites/test_pause", { size = { 112, 112 }, origin = "centre", kit.draw.iconButton("blue", kit.sign.pause) })
testing.playGlow = centred("Sprites/testing/play_glow", { 170, 170 }, { svg.glow(0, 0, 84, palette.yellow, 0.9) })

---- The meter of the reading: a clock hand of light that runs round while the child speaks

testing.meterTrack = centred("Sprites/testing/meter_track", { 150, 150 }, {
  svg.circle(0, 0, 70, { fill = white, stroke = light.orange, width = 8, shadow = { y = 3, blur = 2 } }),
  svg.noto("microphone", 0, 0, 80),
})
testing.meterFill = centred("Sprites/testing/meter_fill", { 150, 150 }, {
  svg.circle(0, 0, 56, { fill = "none", stroke = palette.orange, width = 22 }),
})

---- Stars of the result: a grey place, and a whole or a half star that bursts into it

local STAR = 92
local function starPicture(name, fill) return centred("Sprites/testing/" .. name, { 2 * STAR + 12, 2 * STAR + 12 }, fill) end
local slot = starPicture("star_slot", svg.shaded(svg.star(0, 4, STAR), light.grey, palette.grey, { -2, -5 }))
local whole = starPicture("star_whole", kit.draw.star(STAR, "yellow"))
local half = starPicture("star_half", {
  svg.shaded(svg.star(0, 4, STAR), light.grey, palette.grey, { -2, -5 }),
  svg.group { clip = svg.rect(-STAR - 6, -STAR - 6, STAR + 6, 2 * STAR + 12, 0), kit.draw.star(STAR, "yellow") },
})
local starRig = {
  { name = "slot", picture = slot },
  { name = "whole", picture = whole, active = false },
  { name = "half", picture = half, active = false },
}
local function enter(part)
  return m.on(part, m.set("active", true), m.popIn { time = 0.5 }, m.keys("angle", { { 0, -90 }, { 0.5, 0, "easeOutBack" } }))
end
local function settle(part) return m.on(part, m.set("active", true), m.pulse { scale = 1.12, time = 0.5 }) end
testing.star = figure.skeleton("Animations/testing/star_skeleton", starRig, {
  ["2"] = enter "whole", ["3"] = settle "whole", ["4"] = enter "half", ["5"] = settle "half",
})

---- The "next" arrow, which nudges forward after each answer

testing.next = figure.skeleton("Animations/testing/next_skeleton", {
  { name = "arrow", picture = centred("Sprites/testing/next_arrow", { 132, 132 }, button("green", kit.sign.next, 128 / 116)) },
}, {
  ["1"] = { m.fill(2, m.on("arrow", m.breathe { depth = 0.04 })), times = 0 },
  ["2"] = m.on("arrow", m.keys("position", { { 0, { 0, 0 } }, { 0.25, { 26, 0 }, "easeOutSine" }, { 0.5, { 0, 0 }, "easeInSine" } })),
})

---- The page's number, and the ribbon on which the stars land

testing.numberBadge = centred("Sprites/testing/number_badge", { 84, 84 }, {
  svg.shaded(svg.circle(0, 0, 38), palette.blue, dark.blue, { 2, 4 }),
  svg.circle(0, 0, 38, { fill = "none", stroke = white, width = 5 }),
})
testing.starRibbon = centred("Sprites/testing/star_ribbon", { 440, 120 }, kit.draw.ribbon(440, "blue"))

return testing
