-- The step drawing of the word levels, from one description in which each word is a row.
--
-- On a sheet of paper the word's animal stands as a line drawing, and the child paints it piece by piece:
-- each step shows one piece in pale grey, the brush lays paint only there, and once four fifths of it are
-- painted the painting becomes that piece of the animal. After the last piece a window opens in the paper
-- onto the animal's home, the animal comes alive, says who it is and its English name, the child says the
-- word into the microphone, and the microphone hands the animal its food.
--
-- A row cuts the animal's icon (128 units square, y down; see art/draw_kit.lua) into its steps and names
-- its joints, its colours, its home, its food and where its mouth is.
local animals = require "art.animals"
local course = require "course"
local drawKit = require "art.draw_kit"
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local pack = require "lib.pack"
local piece = require "lib.piece"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local sound = require "lib.sound"
local svg = require "lib.svg"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

-- The animal shrinks to this while the window opens.
local SHRUNK = 0.82
-- Where the microphone stands when it hands over the food, and how large it is then.
local TABLE, HANDING = { -3.5, -1 }, 0.7
local FOOD_HELD = { -0.92, 0.03 } -- From the microphone's middle, in world units at full size.
local PATH_OFFSET = 0.8

---- The rows

-- The duck's wing, which its body surrounds.
local DUCK_WING = { { 52, 58 }, { 57, 53.5 }, { 64, 51 }, { 72, 50 }, { 86, 50.5 }, { 99, 52.5 }, { 100, 54.5 }, { 94, 58 },
  { 93, 61 }, { 95, 66 }, { 95, 72 }, { 92, 79 }, { 85, 84 }, { 74, 86 }, { 64, 85 }, { 57, 81 }, { 52, 75 }, { 51, 66 } }
-- The fin on the fish's side, which its body surrounds.
local FISH_FIN = { { 48.5, 77.3 }, { 56, 77 }, { 64, 80 }, { 72, 86 }, { 78.8, 92.3 }, { 70, 93.6 }, { 60, 92.6 }, { 52, 89 }, { 48.8, 85 } }

local ROWS = {
  {
    word = "cat", prefix = "m", home = "meadow", food = "fish",
    colours = { palette.orange, palette.yellow, palette.brown, palette.pink, palette.blue },
    lines = { "#2c312c", "#888071" }, apart = { "#888071" },
    fills = { "#b85c3e", "#fb8b02", "#ffb800", "#ff9b31", "#fed0ab" },
    bones = { { "torso", { 70, 98 } } },
    pieces = {
      -- The head, the far ear and the near ear.
      { { { 0, 0 }, { 28, 0 }, { 28, 28.5 }, { 31, 28.5 }, { 33.5, 25.4 }, { 36.5, 23.2 }, { 40.7, 21.3 }, { 52.8, 20.3 },
          { 60, 28 }, { 68, 35 }, { 84, 35 }, { 84, 50 }, { 65.5, 64 }, { 38.8, 68.1 }, { 30, 70 }, { 0, 70 } },
        box = { 8, 19, 80, 69 }, joint = { 52, 66 }, parent = "torso" },
      { { { 28, 0 }, { 53, 0 }, { 52.8, 20.3 }, { 40.7, 21.3 }, { 36.5, 23.2 }, { 33.5, 25.4 }, { 31, 28.5 }, { 28, 28.5 } },
        box = { 31, 3, 52, 29 }, joint = { 42, 23 }, parent = 1 },
      { { { 53, 0 }, { 84, 0 }, { 84, 35 }, { 68, 35 }, { 60, 28 }, { 52.8, 20.3 } },
        box = { 52, 2, 79, 36 }, joint = { 63, 27 }, parent = 1 },
      -- The chest and the back.
      { { { 0, 70 }, { 30, 70 }, { 38.8, 68.1 }, { 65.5, 64 }, { 64.5, 98 }, { 51, 100 }, { 44, 97 }, { 30, 96 }, { 0, 96 } },
        box = { 35, 63, 66, 101 }, joint = { 52, 90 }, parent = "torso" },
      { { { 65.5, 64 }, { 84, 50 }, { 97.3, 62.7 }, { 103.5, 71.5 }, { 106, 90 }, { 101, 91 }, { 85.6, 94.9 }, { 80, 96.9 },
          { 74, 98 }, { 69, 98.2 }, { 64.5, 98 } },
        box = { 63, 57, 106, 99 }, joint = { 84, 90 }, parent = "torso" },
      -- The front legs, the far hind leg and the near one.
      { { { 0, 96 }, { 30, 96 }, { 44, 97 }, { 51, 100 }, { 64.5, 98 }, { 69, 98.2 }, { 69, 128 }, { 0, 128 } },
        box = { 37, 95, 66, 125 }, joint = { 54, 99 } },
      { { { 69, 98.2 }, { 74, 98 }, { 80, 96.9 }, { 85.6, 94.9 }, { 87.6, 101 }, { 88, 108 }, { 86, 113 }, { 83.5, 118 },
          { 84, 122 }, { 86, 128 }, { 69, 128 } },
        box = { 73, 90, 89, 124 }, joint = { 81, 97 } },
      { { { 85.6, 94.9 }, { 101, 91 }, { 106, 90 }, { 128, 90 }, { 128, 128 }, { 86, 128 }, { 84, 122 }, { 83.5, 118 },
          { 86, 113 }, { 88, 108 }, { 87.6, 101 } },
        box = { 82, 88, 102, 125 }, joint = { 94, 94 } },
      -- The tail.
      { { { 84, 0 }, { 128, 0 }, { 128, 90 }, { 106, 90 }, { 103.5, 71.5 }, { 97.3, 62.7 }, { 84, 50 }, { 84, 35 } },
        box = { 95, 33, 121, 74 }, joint = { 100, 66 }, parent = "torso" },
    },
    order = { 2, 9, 7, 5, 4, 6, 8, 1, 3 },
    head = 1, tail = 9, ears = { 3 },
    mouth = { 26, 50 }, thought = { 100, 14 },
    -- Round the animal from the top of its head, as a finger would follow its outline.
    hint = { { 40, 22 }, { 66, 6 }, { 112, 38 }, { 102, 88 }, { 76, 122 }, { 42, 112 }, { 18, 44 }, { 40, 22 } },
  },
  {
    word = "fish", prefix = "jy", home = "sea", food = "shrimp",
    colours = { palette.blue, palette.teal, palette.yellow, palette.orange, palette.pink },
    details = {
      svg.circle(32, 69.6, 4.6, "#262d33"),
      svg.line("M37.5 71 Q40 78 34.5 84 L30 89.5", 3.2, "#e0ecf3"),
      svg.line("M52 70.8 Q78 70.5 97 74", 3.2, "#e0ecf3"),
    },
    bones = { { "torso", { 60, 76 } } },
    pieces = {
      -- The head, with its mouth and eye.
      { { { 0, 0 }, { 44, 0 }, { 44, 43.5 }, { 44, 128 }, { 0, 128 } }, box = { 4, 42, 45, 108 }, joint = { 44, 76 }, parent = "torso" },
      -- The body, round the fin on its side, and with the one below.
      { { { 44, 43.5 }, { 52, 42.8 }, { 60, 43.6 }, { 68, 46 }, { 76, 50 }, { 84, 55.5 }, { 92, 63 }, { 98, 70 }, { 101.5, 76 },
          { 101.5, 80 }, { 104, 128 }, { 44, 128 } },
        holes = { FISH_FIN }, box = { 43, 42, 103, 109 }, joint = { 70, 76 }, parent = "torso" },
      { FISH_FIN, box = { 47, 75, 80, 95 }, joint = { 50, 81 }, parent = 2 },
      -- The fin on its back, and the tail.
      { { { 44, 0 }, { 105, 0 }, { 105, 50 }, { 101.5, 76 }, { 98, 70 }, { 92, 63 }, { 84, 55.5 }, { 76, 50 }, { 68, 46 },
          { 60, 43.6 }, { 52, 42.8 }, { 44, 43.5 } },
        box = { 43, 26, 103, 77 }, joint = { 62, 45 }, parent = 2 },
      { { { 105, 0 }, { 128, 0 }, { 128, 128 }, { 104, 128 }, { 101.5, 80 }, { 101.5, 76 }, { 105, 50 } },
        box = { 99, 50, 125, 99 }, joint = { 101, 78 }, parent = 2 },
    },
    order = { 4, 5, 2, 3, 1 },
    head = 1, tail = 5, ears = { 3 },
    mouth = { 10, 79 }, thought = { 62, 22 },
    hint = { { 10, 74 }, { 58, 28 }, { 102, 76 }, { 122, 54 }, { 120, 97 }, { 80, 106 }, { 30, 100 }, { 10, 74 } },
  },
  {
    word = "duck", prefix = "ya", home = "pond", food = "bread",
    colours = { palette.green, palette.yellow, palette.brown, palette.orange, palette.blue },
    details = {
      svg.circle(46.8, 19.7, 3.6, "#2d2b33"),
      svg.line("M45.5 26 Q49.5 24.5 53 23.3", 2.6, "#73df86"),
    },
    bones = { { "torso", { 64, 98 } } },
    pieces = {
      -- The head with its white ring, and the beak.
      { { { 29, 0 }, { 72, 0 }, { 72, 46 }, { 66, 47.5 }, { 62, 50.5 }, { 58, 55 }, { 48, 56.8 }, { 40, 55.5 }, { 33, 51.5 },
          { 0, 52 }, { 0, 40 }, { 33, 40 }, { 31.2, 30.5 }, { 29.6, 22 }, { 28.6, 14.5 } },
        box = { 27, 3, 69, 58 }, joint = { 48, 54 }, parent = "torso" },
      { { { 0, 0 }, { 29, 0 }, { 28.6, 14.5 }, { 29.6, 22 }, { 31.2, 30.5 }, { 33, 40 }, { 0, 40 } },
        box = { 5, 13, 32, 33 }, joint = { 30, 24 }, parent = 1 },
      -- The body and its tail, round the wing, and the wing.
      { { { 0, 52 }, { 33, 51.5 }, { 40, 55.5 }, { 48, 56.8 }, { 58, 55 }, { 62, 50.5 }, { 66, 47.5 }, { 72, 46 }, { 72, 0 },
          { 128, 0 }, { 128, 98 }, { 84, 98.5 }, { 75, 99.8 }, { 62, 100.3 }, { 52, 99.8 }, { 40, 100 }, { 0, 101 } },
        holes = { DUCK_WING }, box = { 25, 42, 118, 101 }, joint = { 70, 80 }, parent = "torso" },
      { DUCK_WING, box = { 50, 48, 101, 87 }, joint = { 56, 60 }, parent = 3 },
      -- The feet.
      { { { 0, 101 }, { 40, 100 }, { 52, 99.8 }, { 62, 100.3 }, { 75, 99.8 }, { 84, 98.5 }, { 128, 98 }, { 128, 128 }, { 0, 128 } },
        box = { 37, 97, 78, 126 }, joint = { 64, 100 } },
    },
    order = { 5, 3, 4, 1, 2 },
    head = 1, ears = { 4 },
    mouth = { 9, 25 }, thought = { 80, 6 },
    hint = { { 8, 22 }, { 44, 4 }, { 66, 20 }, { 104, 44 }, { 114, 80 }, { 70, 124 }, { 32, 80 }, { 8, 22 } },
  },
}

---- Shared motions of every animal

local function moves(row)
  local head, tail = row.prefix .. row.head, row.tail and row.prefix .. row.tail
  local ears = {}
  for i, ear in ipairs(row.ears or {}) do ears[i] = m.on(row.prefix .. ear, m.after(2.6, m.shake { angle = 8, time = 0.5 })) end
  local function wag(angle, time) return tail and m.on(tail, m.sway { angle = angle, time = time }) or {} end
  local idle = m.fill(4, m.on(head, m.sway { angle = 4, time = 4 }), wag(12, 4 / 3), m.on("torso", m.breathe { depth = 0.025 }), ears)
  local talk = m.fill(2, m.on(head, m.sway { angle = 5, time = 0.5 }), wag(16, 1), m.on("torso", m.breathe { depth = 0.03, time = 1 }))
  local eat = m.together(m.on(head, m.times(3, m.keys("angle", { { 0, 0 }, { 0.22, 9 }, { 0.5, 0 } }))), wag(14, 1.5))
  return { still = m.wait(1), idle = idle, talk = talk, eat = eat }
end

-- Little notes by the head while the animal listens.
local listening = picture.draw("Draw/Common/Sprites/listening", { size = { 110, 110 }, origin = "centre", {
  svg.group { fill = palette.purple, stroke = white, width = 4,
    svg.path("M-30 20 m-12 0 a12 9 0 1 0 24 0 a12 9 0 1 0 -24 0 M-18 20 V-22 L8 -30 V-8 L-18 0 Z"),
    svg.path("M26 30 m-10 0 a10 8 0 1 0 20 0 a10 8 0 1 0 -20 0 M36 30 V-6 L46 -2") },
} })

---- One word

local function world(point) return drawKit.world(point) end

local function pathOf(points)
  local path = {}
  for i, point in ipairs(points) do path[i] = { point[1], point[2] + PATH_OFFSET } end
  return path
end

-- The food: from the microphone's plate in a hop, and on into the mouth of the shrunk animal.
local function foodPath(row)
  local held = { TABLE[1] + FOOD_HELD[1] * HANDING, TABLE[2] + FOOD_HELD[2] * HANDING }
  local mouth = drawKit.world(row.mouth, SHRUNK)
  return pathOf {
    { held[1] + 0.2, held[2] + 0.7 },
    { (held[1] + mouth[1]) / 2, math.max(held[2], mouth[2]) + 0.6 },
    mouth,
  }
end

local function hintPath(row)
  local points = {}
  for i, point in ipairs(row.hint) do points[i] = world(point) end
  return pathOf(points)
end

local function colourBar(row)
  local buttons = {}
  for i, colour in ipairs(row.colours) do
    buttons[i] = ui.group("ColorCircle" .. (i - 1)) {
      size = { drawKit.POT, drawKit.POT }, position = { 0, 185 - 100 * (i - 1) },
      c.Image { sprite = drawKit.pot, color = colour },
      c.Button { sound = "Audios/ui/tap" },
      ui.image "gloss" { sprite = drawKit.potGloss },
    }
  end
  return ui.group "ColorsPanel" {
    pin = "right", inset = 56, size = { drawKit.POT, 700 },
    c.UIColor {},
    buttons,
    ui.group "Eraser" {
      size = { drawKit.POT, drawKit.POT }, position = { 0, 185 - 100 * #row.colours },
      c.Image { sprite = drawKit.eraser, catchesPointer = false },
      c.BoxCollider { size = { drawKit.POT, drawKit.POT } },
    },
  }
end

local function draw(level, row)
  local folder = "Draw/" .. row.word
  local cut = drawKit.cut(row, folder)
  local motion = moves(row)
  local head = row.prefix .. row.head
  local real = { table.unpack(cut.real) }
  table.insert(real, { name = "wonder", parent = head, at = { 150, 90 }, picture = listening, active = false })

  local painted = figure.skeleton(folder .. "/Animations/animal_skeleton", cut.painted, {
    ["12"] = { motion.still, times = 0 }, ["9"] = { motion.idle, times = 0 }, ["10"] = { motion.talk, times = 0 },
    ["11"] = motion.eat,
  })
  local wondering = m.together(motion.idle, m.on("wonder", m.set("active", true), m.fill(4, m.bob { height = 12, time = 1 })))
  local living = figure.skeleton(folder .. "/Animations/real_skeleton", real, {
    ["12"] = { motion.still, times = 0 }, ["1"] = { motion.idle, times = 0 }, ["2"] = { motion.talk, times = 0 },
    ["4"] = { wondering, times = 0 }, ["3"] = motion.eat,
  })

  local legend = picture.draw(folder .. "/Sprites/legend", { size = { 200, 200 }, origin = "centre", animals.shape(level, 180) })
  local legendButton = picture.draw(folder .. "/Sprites/legend_button", { size = { 110, 110 }, origin = "centre",
    svg.circle(0, 3, 50, { fill = palette.shadow, opacity = 0.2 }),
    svg.circle(0, 0, 50, { fill = white, stroke = palette.orange, width = 7 }),
    animals.shape(level, 74),
  })
  picture.draw(folder .. "/Sprites/food", { size = { 120, 120 }, origin = "centre", svg.noto(row.food, 0, 0, 110) })
  picture.draw(folder .. "/Sprites/replaceFood", { size = drawKit.PLATE, origin = "centre",
    svg.ellipse(0, 26, 60, 16, { fill = white, stroke = light.grey, width = 4 }),
    svg.noto(row.food, 0, -8, 84),
  })

  sound.clip(folder .. "/Audios/word/tts.mp3", piece.mix { { 0, effects.right }, { 0.25, piece.chinese("好棒！", "hao3 bang4!") } })
  sound.chinese(folder .. "/Audios/word/introduce.mp3", ("你好，我是%s！我的英文名字是%s。"):format(level.chinese, level.english),
    ("ni2 hao3, wo3 shi4 %s! wo3 de5 ying1 wen2 ming2 zi5 shi4"):format(level.pinyin))
  sound.english(folder .. "/Audios/word/" .. row.word .. ".mp3", level.english)

  local sources = {}
  for i, step in ipairs(cut.steps) do
    sources[i] = object(tostring(i - 1)) { position = step.centre, c.SpriteRenderer { sprite = step.source, sortingOrder = 2 } }
  end
  local thought = drawKit.world(row.thought, SHRUNK)

  return scene.template(folder .. "/prefabs/" .. row.word, object(row.word) {
    object "home" { c.SpriteRenderer { sprite = drawKit.homes[row.home], sortingOrder = -30 } },
    object "bg2" { c.MaterialSprite { sprite = drawKit.paper, material = drawKit.window, sortingOrder = -20 } },
    object "Sources" { sources },
    object "SourceLayer" { c.SpriteRenderer { sortingOrder = 1 } },
    object "figure" {
      position = drawKit.ANIMAL,
      c.DrawGroup { sortingOrder = 3 },
      object "animal" { c.Armature { skeleton = painted, animation = "12" } },
      object "animalReal" { c.Armature { skeleton = living, animation = "12" } },
    },
    ui.canvas "Canvas" {
      sortingOrder = 10,
      ui.image "DrawPanel" { pin = "stretch", catchesPointer = true },
      ui.image "DrawingPlaneCanvas" {},
      colourBar(row),
      ui.image "LegendBtn" {
        sprite = legendButton, pin = "topRight", inset = { 49, 26 },
        c.BoxCollider { size = { 110, 110 } },
      },
      ui.image "MoveEraser" { sprite = drawKit.movingEraser, active = false },
      ui.image "Brush" { sprite = drawKit.brush, active = false },
    },
    object "BoxPanel" {
      position = { -3.43, -2.7 }, scale = 0,
      c.SpriteRenderer { sprite = drawKit.legendFrame, sortingOrder = 12 },
      object "legend" { c.SpriteRenderer { sprite = legend, sortingOrder = 13 } },
    },
    object "gesture" { active = false, c.SpriteRenderer { sprite = kit.hand, sortingOrder = 20 } },
    object "gugu" { position = thought, active = false, c.SpriteRenderer { sprite = drawKit.gugu, sortingOrder = 16 } },
    object "micro" {
      position = { 0, -5.8 },
      object "meter" {
        position = { 0, 0.02 },
        object "track" { c.SpriteRenderer { sprite = drawKit.meterTrack, sortingOrder = 13 } },
        ui.canvas "gauge" {
          mode = "World", scale = 0.01, sortingOrder = 14,
          ui.image "progress_seek" { sprite = drawKit.meterFill, fillMethod = "Radial360", fillOrigin = 2, fillAmount = 1 },
        },
      },
      object "yinlang1" { position = { -1.15, 0 }, scale = { -1, 1 }, c.Armature { skeleton = drawKit.waves, animation = "1", sortingOrder = 14 } },
      object "yinlang2" { position = { 1.15, 0 }, c.Armature { skeleton = drawKit.waves, animation = "1", sortingOrder = 14 } },
    },
    object "microphone_food" {
      position = { 0, -5.8 },
      object "microphone" { c.Armature { skeleton = drawKit.microphone, animation = "3", sortingOrder = 15 } },
      object "microphone_fog" { c.Armature { skeleton = drawKit.fog, animation = "1", sortingOrder = 16 } },
    },
    object "food" { position = { TABLE[1] + FOOD_HELD[1] * HANDING, TABLE[2] + FOOD_HELD[2] * HANDING }, c.SpriteRenderer { sprite = folder .. "/Sprites/food", sortingOrder = 17 } },
    object "EndMask" { position = drawKit.ANIMAL, active = false, c.Armature { skeleton = drawKit.endMask, animation = "1", sortingOrder = 30 } },
  }), { hint = hintPath(row), food = foodPath(row) }
end

---- The reward after the word is said: a small badge of stars, the more the better it was said

local GRADES = { "太棒了！", "真棒！", "很好！", "不错哦！", "加油！" }
local BADGE = { 460, 190 }

local function rewardTemplate()
  local card = picture.draw("Reward/Sprites/badge", { size = BADGE, origin = "centre",
    svg.rect(-222, -82, 444, 174, 48, { fill = palette.shadow, opacity = 0.2 }),
    svg.rect(-222, -90, 444, 174, 48, { fill = white, stroke = palette.yellow, width = 10 }),
  })
  local starOff = picture.draw("Reward/Sprites/star_off", { size = { 80, 80 }, origin = "centre", svg.star(0, 2, 34, light.grey) })
  local starOn = picture.draw("Reward/Sprites/star_on", { size = { 80, 80 }, origin = "centre",
    svg.star(0, 2, 36, { fill = palette.yellow, stroke = dark.yellow, width = 4 }),
    svg.ellipse(-10, -10, 8, 5, { fill = white, opacity = 0.6, rotate = -35 }),
  })
  local stars, captions = {}, {}
  for i = 1, 5 do
    local x = (i - 3) * 78
    table.insert(stars, ui.image("slot" .. i) { sprite = starOff, position = { x, -40 } })
    table.insert(stars, ui.image("star" .. i) { sprite = starOn, position = { x, -40 }, active = false })
    captions[i] = ui.image("grade" .. i) {
      active = false, position = { 0, 36 },
      sprite = picture.draw("Reward/Sprites/grade_" .. i, { size = { 400, 80 }, origin = "centre",
        svg.text(GRADES[i], 0, 0, { size = 56, fill = palette.orange, outlines = { { 5, white } } }) }),
    }
  end
  return scene.template("Reward/Prefabs/RewardCanvas", ui.canvas "RewardCanvas" {
    mode = "Overlay", sortingOrder = 900,
    ui.group "badge" {
      pin = "top", inset = 24, size = BADGE, scale = 0,
      ui.image "card" { sprite = card },
      stars, captions,
    },
    ui.group "cheer" { c.AudioSource {} },
    ui.group "level" {
      c.ScriptHostBehaviour {
        scriptName = "DrawReward",
        valueParams = { { name = "cheer", value = sound.clip("Reward/Audios/cheer", effects.star) } },
      },
    },
  })
end

---- The packs

local paths = { hint = {}, food = {} }
for _, row in ipairs(ROWS) do
  local level = course.find(row.word)
  pack.define({ level = level, module = "Draw", scripts = { "draw_word" } }, function()
    local _, wordPaths = draw(level, row)
    paths.hint[row.word], paths.food[row.word] = wordPaths.hint, wordPaths.food
    rewardTemplate()
    scene.define("DrawScene_1", {
      scene.camera { c.Scene1Control {} },
      object "Draw" { c.DrawControl {} },
      object "AudioDub" { c.AudioSource {} },
      object "AudioBg" { c.AudioSource { clip = drawKit.music, loop = true, playOnEnable = true, volume = 0.7 } },
      object "AudioEffects" { c.AudioSource {} },
      object "level" {
        -- It finds what it needs in the word's template, which the scene does not hold before it runs.
        c.ScriptHostBehaviour { scriptName = "DrawStage" },
      },
    })
  end)
end

-- The hint hand's path round each animal and its food's way to its mouth, in world units.
bake.asset { kind = "data", path = "Draw/paths.json", data = paths }
