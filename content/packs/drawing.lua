-- The step drawing of the word levels, from one description in which each word is a row.
--
-- On a sheet of paper the word's animal stands as a line drawing, and the child paints it piece by piece:
-- each step shows one piece in pale grey, the brush lays paint only there, and once four fifths of it are
-- painted the painting becomes that piece of the animal. After the last piece a window opens in the paper
-- onto the animal's home, the animal comes alive, says who it is and its English name, the child says the
-- word into the microphone, and the microphone hands the animal its food.
--
-- A row, one file for each word in art/step_cuts/, cuts the animal's icon (128 units square, y down; see
-- art/draw_kit.lua) into its steps and says besides:
--   prefix    what the names of its pieces begin with
--   home      the place behind the window: meadow, sea or pond; food, the icon of what it eats
--   colours   the five pots of the colour bar
--   head, tail, ears   the pieces that sway, wag and twitch
--   mouth     where the food goes in; belly, where it goes down to (else the first bone)
--   thought   where the thought bubble floats while it listens
--   hint      the hint hand's way round the animal, in the icon's units
--   given     paths as the table stores them, in world units: all of `food`, and the first points of `hint`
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

---- The rows, in the order of the words' levels

local WORDS = {
  "ant", "cat", "kangaroo", "koala", "bear", "lion", "dog", "bird", "monkey", "cow", "duck", "narwal",
  "fish", "hen", "frog", "horse", "goose", "elephant", "jellyfish", "giraffe", "fox", "alligator", "iguana",
}
local ROWS = {}
for i, word in ipairs(WORDS) do ROWS[i] = require("art.step_cuts." .. word) end

---- Shared motions of every animal

-- The painted animal's also show the paper under its paint.
local function moves(row, painted)
  local head, tail = row.prefix .. row.head, row.tail and row.prefix .. row.tail
  local ears = {}
  for i, ear in ipairs(row.ears or {}) do ears[i] = m.on(row.prefix .. ear, m.after(2.6, m.shake { angle = 8, time = 0.5 })) end
  local function wag(angle, time) return tail and m.on(tail, m.sway { angle = angle, time = time }) or {} end
  -- While the child paints, the paper under the paint is hidden; once the animal lives, it shows where the
  -- child left it white. (An animation's opacity multiplies that at rest.)
  local paper = {}
  for i = 1, painted and #row.pieces or 0 do paper[i] = m.on(row.prefix .. i .. "_paper", m.set("opacity", 0)) end
  local idle = m.fill(4, m.on(head, m.sway { angle = 4, time = 4 }), wag(12, 4 / 3), m.on("torso", m.breathe { depth = 0.025 }), ears)
  local talk = m.fill(2, m.on(head, m.sway { angle = 5, time = 0.5 }), wag(16, 1), m.on("torso", m.breathe { depth = 0.03, time = 1 }))
  local eat = m.together(m.on(head, m.times(3, m.keys("angle", { { 0, 0 }, { 0.22, 9 }, { 0.5, 0 } }))), wag(14, 1.5))
  return { still = m.together(m.wait(1), paper), idle = idle, talk = talk, eat = eat }
end

-- Little notes by the head while the animal listens.
local listening = picture.draw("Draw/Common/Sprites/listening", { size = { 110, 110 }, origin = "centre", {
  svg.group { fill = palette.purple, stroke = white, width = 4,
    svg.path("M-30 20 m-12 0 a12 9 0 1 0 24 0 a12 9 0 1 0 -24 0 M-18 20 V-22 L8 -30 V-8 L-18 0 Z"),
    svg.path("M26 30 m-10 0 a10 8 0 1 0 20 0 a10 8 0 1 0 -20 0 M36 30 V-6 L46 -2") },
} })

---- One word

local function world(point) return drawKit.world(point) end

local function vectorsOf(points, change)
  local changed = {}
  for i, point in ipairs(points) do changed[i] = change(point) end
  return changed
end

-- A path as the table stores it: each point higher by the offset than where it is used.
local function stored(points)
  local path = {}
  for i, point in ipairs(points) do path[i] = { point[1], point[2] + PATH_OFFSET } end
  return path
end

-- Round the animal: the row's first points as it stores them, if it gives any, and then its points in the icon.
local function hintPath(row)
  local path = { table.unpack(row.given and row.given.hint or {}) }
  for _, point in ipairs(stored(vectorsOf(row.hint or {}, world))) do table.insert(path, point) end
  return path
end

-- The food hops to the mouth of the shrunk animal, and goes in and down towards its belly while it eats.
local function foodPath(row)
  if row.given and row.given.food then return row.given.food end
  local mouth, belly = drawKit.world(row.mouth, SHRUNK), drawKit.world(row.belly or row.bones[1][2], SHRUNK)
  local function inside(share) return { mouth[1] + (belly[1] - mouth[1]) * share, mouth[2] + (belly[2] - mouth[2]) * share } end
  return stored { mouth, inside(0.3), inside(0.75) }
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
      c.Image { sprite = drawKit.eraser },
      c.BoxCollider { size = { drawKit.POT, drawKit.POT } },
    },
  }
end

local function draw(level, row)
  local folder = "Draw/" .. row.word
  local cut = drawKit.cut(row, folder)
  local motion, paintedMotion = moves(row, false), moves(row, true)
  local head = row.prefix .. row.head
  local real = { table.unpack(cut.real) }
  -- Where its thought was, once the bubble has gone, while it listens.
  local joint, scale = row.pieces[row.head].joint, drawKit.SIZE / 128
  local notesAt = { (row.thought[1] - joint[1]) * scale, (joint[2] - row.thought[2]) * scale }
  table.insert(real, { name = "wonder", parent = head, at = notesAt, picture = listening, active = false })

  local painted = figure.skeleton(folder .. "/Animations/animal_skeleton", cut.painted, {
    ["12"] = { paintedMotion.still, times = 0 }, ["9"] = { paintedMotion.idle, times = 0 },
    ["10"] = { paintedMotion.talk, times = 0 }, ["11"] = paintedMotion.eat,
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
    object "home" { active = false, c.SpriteRenderer { sprite = drawKit.homes[row.home], sortingOrder = -30 } },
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
      -- The buttons take their own touches, so that a tap on one starts no stroke on the panel.
      ui.image "LegendBtn" {
        sprite = legendButton, catchesPointer = true, pin = "topRight", inset = { 49, 26 },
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
      -- Beside the animal's head rather than over it, and within a 4:3 screen.
      pin = "top", inset = 24, position = { 272, 0 }, size = BADGE, scale = 0,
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
