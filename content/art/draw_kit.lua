-- What every step drawing shares, built in: the shaders and materials of its canvas, its voices and
-- music, the paper it is painted on and the window in it, the colour pots, the eraser, the microphone
-- and its sound waves, the thought bubble and the closing burst. And the cutting of an animal into the
-- pieces that the child paints, which each word's pack calls.
local effects = require "lib.effects"
local figure = require "lib.figure"
local iconCut = require "art.icon_cut"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local format = svg.format

local kit = {
  ANIMAL = { -0.6, 0.1 }, -- The middle of the animal, in world units.
  SIZE = iconCut.SIZE, -- The square that the animal's icon fills, in design pixels.
  COMMON = "Draw/Common/",
}

local function centred(path, width, height, shapes, density)
  return picture.draw(path, { size = { width, height }, origin = "centre", density = density, shapes })
end

---- The canvas: the brush lays paint only where the step's outline is, the eraser takes it away

local HEADER = [[#version 300 es
precision highp float;
uniform vec4 _UV;
uniform float _Size;
in vec2 uv;
in vec2 pixel;
out vec4 color;
]]

-- How much of a soft round dab of the stamp falls here: none beyond `_Size` from `_UV`.
local DAB = [[uniform sampler2D _BrushTex;
float dab() {
  vec2 offset = (pixel - _UV.xy) / _Size;
  if (dot(offset, offset) >= 1.0) return 0.0;
  return texture(_BrushTex, offset * 0.5 + 0.5).a;
}
]]

local function shader(name, text)
  local path = kit.COMMON .. "Shaders/" .. name
  bake.asset { kind = "text", path = path .. ".shader", text = text }
  return path
end

local brushShader = shader("PaintBrush", HEADER .. DAB .. [[uniform sampler2D _BgTex;
uniform vec4 _Color;
void main() {
  float amount = _Color.a * dab() * texture(_BgTex, uv).a;
  color = vec4(_Color.rgb * amount, amount);
}
]])
bake.asset {
  kind = "text", path = kit.COMMON .. "Materials/PaintBrush.mat",
  text = format('{"shader": "%s", "blend": "over"}', brushShader),
}
shader("Eraser", HEADER .. DAB .. "void main() { color = vec4(dab()); }\n")
shader("Clean", HEADER .. "void main() { color = vec4(0.0); }\n")

-- The paper over the animal's home, with a round window whose size goes from nothing to the whole
-- screen. Its middle is the animal's, in the paper's pixels from the lower left.
local windowShader = shader("Window", [[#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _CircleHole_Size_1;
uniform vec4 _Centre;
in vec2 uv;
in vec2 pixel;
out vec4 color;
void main() {
  float radius = _CircleHole_Size_1 * 1300.0;
  float open = 1.0 - smoothstep(radius - 36.0, radius, distance(pixel, _Centre.xy));
  color = texture(_MainTex, uv) * (1.0 - open);
}
]])
kit.window = kit.COMMON .. "Materials/Window"
bake.asset {
  kind = "text", path = kit.window .. ".mat",
  text = format('{"shader": "%s", "parameters": {"_CircleHole_Size_1": 0, "_Centre": [%s, %s]}}', windowShader,
    832 + kit.ANIMAL[1] * 100, 384 + kit.ANIMAL[2] * 100),
}

-- White, so that its alpha alone is the dab.
kit.brush = centred(kit.COMMON .. "Sprites/brush", 64, 64, svg.circle(0, 0, 32, svg.radial {
  { 0, white, 1 }, { 0.55, white, 1 }, { 0.85, white, 0.6 }, { 1, white, 0 },
}), 1)

---- The paper, and the homes behind it

local PAPER, PAPER_SHADE = "#fffaf0", "#f3e8d2"
kit.paper = picture.background(kit.COMMON .. "Sprites/paper", {
  svg.rect(0, 0, 1664, 768, 0, svg.radial { { 0, white }, { 0.7, PAPER }, { 1, PAPER_SHADE }, centre = { 0.45, 0.5 }, radius = 0.75 }),
  scenery.scatter(40, { 40, 40, 1624, 728 }, function(x, y, chance, i)
    local hues = { light.pink, light.sky, light.yellow, light.lime, light.purple }
    if i % 2 == 0 then return svg.circle(x, y, 3 + 4 * chance, { fill = hues[i % #hues + 1], opacity = 0.55 }) end
    return svg.star(x, y, 7 + 6 * chance, { fill = hues[i % #hues + 1], opacity = 0.45 })
  end),
})

kit.homes = {
  meadow = picture.background(kit.COMMON .. "Sprites/home_meadow", {
    scenery.sky "day",
    scenery.sun(1480, 110, 0.6),
    scenery.cloud(300, 120, 0.8), scenery.cloud(980, 80, 0.6), scenery.cloud(1380, 230, 0.55),
    scenery.hills(470),
    scenery.tree(1440, 640, 0.9, { fruit = palette.red }),
    scenery.bush(170, 660, 0.8, { fruit = light.pink }),
    scenery.flowers(22, { 60, 600, 1600, 750 }),
  }),
  sea = picture.background(kit.COMMON .. "Sprites/home_sea", {
    svg.rect(0, 0, 1664, 768, 0, svg.linear { light.sky, { 0.5, palette.sky }, { 1, palette.blue } }),
    svg.path("M0 660 C300 630 600 670 900 648 C1200 626 1450 660 1664 642 V768 H0 Z", svg.linear { light.peach, { 1, palette.peach } }),
    scenery.stone(260, 690, 120), scenery.stone(1420, 684, 140),
    scenery.scatter(24, { 40, 40, 1624, 600 }, function(x, y, chance)
      return svg.circle(x, y, 5 + 12 * chance, { fill = "none", stroke = white, width = 3, opacity = 0.5 })
    end),
  }),
  pond = picture.background(kit.COMMON .. "Sprites/home_pond", {
    scenery.sky "day",
    scenery.sun(1480, 110, 0.6),
    scenery.cloud(300, 120, 0.8), scenery.cloud(1100, 90, 0.6),
    scenery.hills(440),
    svg.ellipse(760, 640, 620, 130, svg.linear { palette.sky, { 1, palette.blue } }),
    svg.ellipse(760, 610, 520, 70, { fill = white, opacity = 0.2 }),
    scenery.flowers(14, { 40, 560, 1620, 620 }),
  }),
}

---- The colour pots: white, so that each button's colour tints it, with a gloss that keeps its own

kit.POT = 96
kit.pot = centred(kit.COMMON .. "Sprites/pot", kit.POT, kit.POT, {
  svg.circle(0, 3, 42, { fill = "#c9c9c9" }),
  svg.circle(0, 0, 42, white),
  svg.path("M-30 16 Q-16 34 6 36 Q-22 28 -30 16 Z", "#dcdcdc"),
})
kit.potGloss = centred(kit.COMMON .. "Sprites/pot_gloss", kit.POT, kit.POT, {
  svg.circle(0, 0, 42, { fill = "none", stroke = white, width = 6 }),
  svg.ellipse(-15, -17, 11, 7, { fill = white, opacity = 0.75, rotate = -35 }),
  svg.circle(4, -26, 3.5, { fill = white, opacity = 0.75 }),
})

local function eraserShape(scale)
  local body = svg.rect(-38, -22, 76, 44, 12)
  return svg.group {
    scale = scale, rotate = -20,
    svg.group { stroke = white, width = 8, body },
    svg.shaded(body, light.pink, palette.pink, { 3, 4 }),
    svg.group { clip = body, svg.shaded(svg.rect(6, -22, 32, 44, 0), light.sky, palette.sky, { 2, 4 }) },
    svg.ellipse(-18, -10, 10, 4, { fill = white, opacity = 0.6 }),
  }
end
kit.eraser = centred(kit.COMMON .. "Sprites/eraser", kit.POT, kit.POT, eraserShape(1))
kit.movingEraser = centred(kit.COMMON .. "Sprites/eraser_moving", 110, 90, eraserShape(1.2))

-- A frame for the small finished animal, and the button that shows it again.
kit.legendFrame = centred(kit.COMMON .. "Sprites/legend_frame", 270, 230, {
  svg.rect(-125, -102, 250, 212, 34, { fill = palette.shadow, opacity = 0.2 }),
  svg.rect(-125, -108, 250, 212, 34, { fill = white, stroke = light.orange, width = 8 }),
  svg.rect(-108, -91, 216, 178, 24, light.cream),
})

---- Voices and music

local voice = sound.chinese
voice(kit.COMMON .. "Audios/start.mp3", "一块一块地，给小动物涂上颜色吧！把灰色的地方涂满哦！",
  "yi2 kuai4 yi2 kuai4 de5, gei3 xiao3 dong4 wu4 tu2 shang4 yan2 se4 ba5! ba3 hui1 se4 de5 di4 fang5 tu2 man3 o5!")
voice(kit.COMMON .. "Audios/reply.mp3", "现在，你来说一说吧！", "xian4 zai4, ni3 lai2 shuo1 yi4 shuo1 ba5!")
sound.clip(kit.COMMON .. "Audios/effect/gugu.mp3", effects.bubbles)
sound.clip(kit.COMMON .. "Audios/effect/eat1.mp3", notes.effect {
  tempo = 600, room = 0,
  { "woodblock", "G4 . . C5 . . G4 . . C5", velocity = 80 },
  { "drums", "lowBongo . . highBongo . . lowBongo . . highBongo", velocity = 60 },
})
sound.clip(kit.COMMON .. "Audios/effect/eat2.mp3", piece.mix {
  { 0, effects.sparkle },
  { 0.3, piece.chinese("真好吃！谢谢你！", "zhen1 hao3 chi1! xie4 xie5 ni3!") },
})
kit.music = sound.loop(kit.COMMON .. "Audios/music", notes.music {
  tempo = 92, room = 0.4,
  { "kalimba", "C5 E5 G5 E5 | A4 C5 E5 C5 | F4 A4 C5 A4 | G4 B4 D5 G5 |", velocity = 60 },
  { "vibraphone", "C4maj:4 | A3min:4 | F3maj:4 | G3maj:4 |", velocity = 38 },
  { "pizzicato", "C3 . G3 . | A2 . E3 . | F2 . C3 . | G2 . D3 . |", velocity = 45 },
})

---- The microphone, which listens for the word and then hands the animal its food

local micBody = {
  svg.shaded(svg.rect(-16, 40, 32, 46, 10), light.grey, palette.grey, { 2, 3 }),
  svg.shaded(svg.ellipse(0, 92, 40, 12), palette.grey, dark.grey, { 2, 3 }),
  svg.shaded(svg.circle(0, -8, 56), palette.red, dark.red, { 5, 7 }),
  svg.shaded(svg.rect(-50, 24, 100, 26, 13), light.grey, palette.grey, { 2, 4 }),
  svg.ellipse(-24, -40, 14, 8, { fill = white, opacity = 0.55, rotate = -35 }),
  svg.ellipse(-18, -6, 6.5, 9, palette.ink), svg.ellipse(18, -6, 6.5, 9, palette.ink),
  svg.circle(-16, -9, 2.4, white), svg.circle(20, -9, 2.4, white),
  svg.ellipse(-34, 10, 8, 5, { fill = palette.blush, opacity = 0.7 }), svg.ellipse(34, 10, 8, 5, { fill = palette.blush, opacity = 0.7 }),
  svg.path("M-12 12 Q0 26 12 12 Z", palette.ink),
}
-- Its pivot is its foot, on which it sways.
local micPicture = picture.draw(kit.COMMON .. "Sprites/microphone", { size = { 140, 180 }, origin = { 70, 76 }, pivot = { 0.5, 0.04 }, micBody })
-- The plate that the food of each word lies on, held out to the left: the word's "replaceFood" takes its place.
kit.PLATE = { 130, 96 }
local plate = centred(kit.COMMON .. "Sprites/plate", kit.PLATE[1], kit.PLATE[2], {
  svg.ellipse(0, 26, 60, 16, { fill = white, stroke = light.grey, width = 4 }),
})
local micRig = {
  { name = "body", at = { 0, -93 }, picture = micPicture },
  { name = "qwqrq", parent = "body", at = { -92, 96 }, picture = plate },
}
local micMoves = {
  appear = m.on("body", m.popIn { time = 0.5 }),
  wait = m.fill(1.2, m.on("body", m.bob { height = 8, time = 1.2 })),
  listen = m.fill(1.6, m.on("body", m.breathe { depth = 0.05, time = 0.8 }, m.sway { angle = 3, time = 1.6 })),
  happy = m.fill(1, m.on("body", m.times(2, m.bob { height = 10, time = 0.5 }))),
  give = m.sequence(
    m.on("body", m.keys("angle", { { 0, 0 }, { 0.3, 14 }, { 0.7, 14 }, { 1, 0 } })),
    m.wait(0.2)),
  wave = m.fill(1.6, m.on("body", m.sway { angle = 6, time = 1.6 })),
}
local handOver = m.together(micMoves.give, m.on("qwqrq", m.keys("opacity", { { 0, 1 }, { 0.35, 1 }, { 0.45, 0 }, { 1.2, 0 } })))
local empty = m.on("qwqrq", m.set("opacity", 0))
kit.microphone = figure.skeleton(kit.COMMON .. "Animations/microphone_skeleton", micRig, {
  ["1"] = micMoves.appear,
  ["3"] = { micMoves.wait, times = 0 },
  ["31"] = { micMoves.listen, times = 0 },
  ["4"] = { micMoves.happy, times = 0 },
  ["5"] = handOver,
  ["6"] = { m.together(micMoves.wave, empty), times = 0 },
})

-- A puff of sparkling cloud that hides the change from listening to giving.
local puff = centred(kit.COMMON .. "Sprites/puff", 120, 120, { svg.circle(0, 0, 56, white), svg.circle(-14, -14, 18, light.sky) })
local fogRig = {}
local PUFFS = { { -70, 10 }, { 70, 20 }, { 0, 80 }, { -40, -60 }, { 50, -55 }, { 0, 0 } }
for i, at in ipairs(PUFFS) do fogRig[i] = { name = "puff" .. i, at = at, picture = puff, active = false } end
local puffs = {}
for i = 1, #PUFFS do
  puffs[i] = m.on("puff" .. i, m.after(0.04 * i,
    m.keys("active", { { 0, true }, { 0.7, true }, { 0.71, false } }),
    m.keys("scale", { { 0, 0.2 }, { 0.3, 1.1, "easeOutQuad" }, { 0.7, 1.4 } }),
    m.keys("opacity", { { 0, 1 }, { 0.35, 1 }, { 0.7, 0 } })))
end
kit.fog = figure.skeleton(kit.COMMON .. "Animations/fog_skeleton", fogRig, { ["1"] = m.wait(0.1), ["2"] = m.together(puffs) })

-- The sound waves beside it, which follow the child's voice. The left one is the right one turned round.
local arc = {}
for i = 1, 3 do
  local r = 18 + 18 * i
  arc[i] = centred(format(kit.COMMON .. "Sprites/wave%d", i), 40, 2 * r + 16, {
    svg.line(format("M%s %s A%s %s 0 0 1 %s %s", -14, -r * 0.7, r, r, -14, r * 0.7), 10, palette.orange),
  })
end
local waveRig = {}
for i = 1, 3 do waveRig[i] = { name = "arc" .. i, at = { 18 * (i - 1), 0 }, picture = arc[i], opacity = 0.3 } end
local function waveAnimation(high, time)
  local all = {}
  for i = 1, 3 do
    local offset = time * (i - 1) / 3
    all[i] = m.on("arc" .. i, m.keys("opacity", {
      { 0, 1 }, { offset + 0.01, 1 }, { offset + time / 2, high / 0.3 }, { offset + time, 1 }, { 2 * time, 1 },
    }))
  end
  return { m.fill(2 * time, all), times = 0 }
end
kit.waves = figure.skeleton(kit.COMMON .. "Animations/waves_skeleton", waveRig, {
  ["1"] = waveAnimation(2, 0.9),
  quiet = waveAnimation(1.6, 0.8),
  speaking = waveAnimation(2.6, 0.45),
  loud = waveAnimation(3.3, 0.3),
})

-- The meter round the microphone, which empties while the child may speak.
kit.meterTrack = centred(kit.COMMON .. "Sprites/meter_track", 210, 210, {
  svg.circle(0, 0, 96, { fill = white, opacity = 0.85, shadow = { y = 4, blur = 3 } }),
})
kit.meterFill = centred(kit.COMMON .. "Sprites/meter_fill", 210, 210, {
  svg.circle(0, 0, 89, { fill = "none", stroke = palette.green, width = 12 }),
})

---- The thought bubble and the closing burst: a heart above the animal, and stars and dots flying out from it

kit.gugu = centred(kit.COMMON .. "Sprites/gugu", 200, 170, {
  svg.circle(-70, 66, 9, { fill = white, stroke = light.purple, width = 4 }),
  svg.circle(-48, 46, 14, { fill = white, stroke = light.purple, width = 4 }),
  svg.group { fill = white, stroke = light.purple, width = 5,
    svg.path("M-30 0 C-56 -4 -50 -46 -20 -40 C-14 -70 30 -72 38 -46 C70 -54 86 -14 62 2 C74 30 30 44 14 28 C-2 46 -40 34 -30 0 Z") },
  svg.text("?", 12, -10, { size = 64, fill = palette.purple }),
})

local burstStar = centred(kit.COMMON .. "Sprites/burst_star", 90, 90, svg.star(0, 2, 40, { fill = palette.yellow, stroke = white, width = 6 }))
local burstDot = centred(kit.COMMON .. "Sprites/burst_dot", 50, 50, svg.circle(0, 0, 20, { fill = palette.pink, stroke = white, width = 5 }))
local burstRig, burstPieces = { { name = "heart", at = { 190, 210 }, picture = centred(kit.COMMON .. "Sprites/burst_heart", 200, 190, {
  svg.path("M0 70 C-60 30 -90 0 -90 -32 C-90 -62 -60 -80 -34 -74 C-18 -70 -6 -60 0 -46 C6 -60 18 -70 34 -74 C60 -80 90 -62 90 -32 C90 0 60 30 0 70 Z",
    { fill = palette.red, stroke = white, width = 10 }),
  svg.ellipse(-46, -40, 18, 10, { fill = white, opacity = 0.6, rotate = -35 }),
}) } }, {}
for i = 1, 12 do
  local name = "spark" .. i
  burstRig[#burstRig + 1] = { name = name, picture = i % 2 == 0 and burstStar or burstDot, active = false }
  burstPieces[i] = name
end
kit.endMask = figure.skeleton(kit.COMMON .. "Animations/end_skeleton", burstRig, {
  ["1"] = m.together(
    m.on("heart", m.keys("scale", { { 0, 0 }, { 0.35, 0.85, "easeOutQuad" }, { 0.55, 0.7 }, { 1.3, 0.7 }, { 1.6, 0, "easeInQuad" } })),
    m.scatter { pieces = burstPieces, reach = 330, time = 1.2 }),
})

---- Cutting an animal into the pieces that the child paints (art/icon_cut.lua describes a row)

-- Everything that the pack of a word needs of its animal: the pictures of each step, and the two rigs.
-- Returns { steps = { { box, centre = world position, ... } }, painted = rig, real = rig }.
function kit.cut(row, folder)
  local silhouette = iconCut.recoloured(row, row.apart or {})
  local lines = iconCut.lines(row)
  local whole = iconCut.recoloured(row, {})
  local joints, hang = iconCut.joints(row)

  local painted, real = {}, {}
  for _, bone in ipairs(row.bones or {}) do
    local parent, at = hang(bone[1], bone[3])
    local part = { name = bone[1], parent = parent, at = at }
    table.insert(painted, part)
    table.insert(real, part)
  end

  local parts, steps = {}, {}
  local draw = iconCut.draw
  for i, each in ipairs(row.pieces) do
    local box = iconCut.box(each)
    local middle = { box.left + box.width / 2, box.top + box.height / 2 }
    local inside = iconCut.inside(each, iconCut.solid(silhouette))
    local outline = draw(format("%s/Sprites/Step/%d", folder, i - 1), box, middle, 1, iconCut.outlined(inside))
    local source = draw(format("%s/Sprites/Source/%d", folder, i - 1), box, middle, 1, {})
    local slot = draw(format("%s/Sprites/Slot/%d", folder, i - 1), box, joints[i], 1, {})
    -- What shows of the piece on the living animal where the child left it unpainted: white paper. It is
    -- hidden while the child paints, over the outlines.
    local wider = { left = box.left - 4, top = box.top - 4, width = box.width + 8, height = box.height + 8 }
    local base = draw(format("%s/Sprites/Base/%d", folder, i - 1), wider, joints[i], 1, iconCut.filled(white, inside, 3))
    local overlay = draw(format("%s/Sprites/Real/%d", folder, i - 1), box, joints[i], 1.5,
      iconCut.inside(each, { iconCut.contour(whole), lines }))
    local parent, at = hang(i, each.parent)
    parts[i] = {
      painted = { name = row.prefix .. i, parent = parent, at = at, picture = slot },
      base = { name = row.prefix .. i .. "_paper", parent = row.prefix .. i, at = { 0, 0 }, picture = base },
      real = { name = row.prefix .. i, parent = parent, at = at, picture = overlay },
    }
    steps[i] = {
      outline = outline, source = source, box = box,
      centre = { kit.ANIMAL[1] + middle[1] / 100, kit.ANIMAL[2] - middle[2] / 100 },
    }
  end
  for _, i in ipairs(row.order) do
    table.insert(painted, parts[i].base)
    table.insert(painted, parts[i].painted)
    table.insert(real, parts[i].real)
  end
  return { steps = steps, painted = painted, real = real }
end

-- A point of the icon in the world, as it stands when the animal has shrunk to `shrunk` of its size.
function kit.world(point, shrunk)
  shrunk = shrunk or 1
  return { kit.ANIMAL[1] + iconCut.scale(point[1]) * shrunk / 100, kit.ANIMAL[2] - iconCut.scale(point[2]) * shrunk / 100 }
end

return kit
