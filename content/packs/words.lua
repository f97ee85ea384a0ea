-- The practise module of every word level, from one description. A bar at the top leads between its four
-- games, and its first game offers the word's lesson and spelling, which the level popup does not.
--
-- Listen: in the animal's own place (the meadow, the sea or the sky) it stands among other animals of the
-- course. A word is said in English, and the child taps the animal that it names: a wrong one wobbles with a
-- soft knock, the right one jumps for joy. Three rounds, twice the level's own animal.
--
-- Write: the word's letters, one after another, in game mode; each flies into its star.
--
-- Count: some of the animals are there, more come (or some walk away), and the child picks how many there
-- are now among three digits. The math guide is offered meanwhile. The mistakes of the listening and the
-- counting set the stars.
--
-- Scratch: back in the animal's place, a starry card stands where the animal is; the child rubs it away with
-- a finger, the animal jumps for joy and its word is said and shown, and Tibo's star show ends the module.
local animals = require "art.animals"
local course = require "course"
local effects = require "lib.effects"
local figure = require "lib.figure"
local gameBar = require "templates.game_bar"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local pack = require "lib.pack"
local particles = require "lib.particles"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local scratch = require "art.scratch_cards"
local sound = require "lib.sound"
local starShow = require "packs.star_show"
local svg = require "lib.svg"
local ui = require "lib.ui"
local writingScenes = require "packs.letter_writing"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white
local WIDTH, HEIGHT = table.unpack(picture.SCREEN)

---- The places, built in

-- The animals of each place, in the order from which a level takes its companions.
local PLACES = {
  sea = { "fish", "crab", "octopus", "narwal", "shark", "dolphin", "turtle", "urchin", "jellyfish", "whale", "penguin" },
  sky = { "bird", "owl", "bee", "queenbee" },
}
local placeOf = {}
for name, list in pairs(PLACES) do
  for _, text in ipairs(list) do placeOf[text] = name end
end
local meadowAnimals = {}
for _, level in ipairs(course.words) do
  if not placeOf[level.text] then
    placeOf[level.text] = "meadow"
    table.insert(meadowAnimals, level.text)
  end
end
PLACES.meadow = meadowAnimals

local function seaweed(x, bottom, height, tint)
  local d = svg.format("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s", x - 10, bottom,
    x - 40, bottom - height * 0.35, x + 30, bottom - height * 0.6, x, bottom - height,
    x + 40, bottom - height * 0.6, x - 20, bottom - height * 0.35, x + 10, bottom)
  return svg.path(d, tint)
end

-- The sun keeps clear of the entries at the top right, and the bar at the top left.
local backgrounds = {
  meadow = picture.background("Sprites/words/meadow", scenery.meadow { 1560, 300, 0.7 }),
  sea = picture.background("Sprites/words/sea", {
    svg.rect(0, 0, WIDTH, HEIGHT, 0, svg.linear { light.sky, { 0.45, palette.sky }, { 1, palette.blue } }),
    svg.group { opacity = 0.16, fill = white,
      svg.polygon { { 300, 0 }, { 420, 0 }, { 260, 560 }, { 120, 560 } },
      svg.polygon { { 760, 0 }, { 860, 0 }, { 900, 600 }, { 720, 600 } },
      svg.polygon { { 1250, 0 }, { 1370, 0 }, { 1500, 560 }, { 1340, 560 } },
    },
    svg.path("M0 640 C300 610 600 650 900 628 C1200 606 1450 640 1664 622 V768 H0 Z", svg.linear { light.peach, { 1, palette.peach } }),
    seaweed(120, 660, 260, palette.green), seaweed(190, 650, 180, dark.green), seaweed(1480, 650, 240, palette.green),
    seaweed(1560, 640, 170, dark.green), seaweed(380, 650, 120, palette.teal), seaweed(1290, 640, 140, palette.teal),
    svg.noto("spiral-shell", 560, 700, 48), svg.noto("spiral-shell", 1180, 690, 40),
    scenery.stone(260, 690, 120), scenery.stone(1400, 680, 140),
    scenery.scatter(26, { 40, 40, 1624, 560 }, function(x, y, chance)
      return svg.circle(x, y, 5 + 12 * chance, { fill = "none", stroke = white, width = 3, opacity = 0.5 })
    end),
  }),
  sky = picture.background("Sprites/words/sky", {
    scenery.sky "day",
    scenery.sun(1500, 130, 0.7),
    scenery.cloud(200, 120, 0.8), scenery.cloud(640, 70, 0.55), scenery.cloud(1050, 150, 0.7),
    scenery.cloud(1420, 400, 0.55), scenery.cloud(110, 380, 0.5),
    scenery.hills(640),
    scenery.tree(150, 740, 0.7), scenery.tree(1520, 740, 0.75, { fruit = palette.red }),
  }),
}

-- What an animal stands on: its shadow on the ground, or a small cloud in the sky.
local perches = {
  meadow = kit.shadow,
  sea = kit.shadow,
  sky = picture.draw("Sprites/words/perch_cloud", { size = { 280, 130 }, origin = "centre", scenery.cloud(0, -20, 0.95, white, light.sky) }),
}

local voice = {
  listen = sound.chinese("Audios/words/listen", "听一听，点一点，是哪个小动物？", "ting1 yi4 ting1, dian3 yi4 dian3, shi4 na3 ge4 xiao3 dong4 wu4?"),
  right = sound.chinese("Audios/words/right", "答对了，真棒！", "da2 dui4 le5, zhen1 bang4!"),
  retry = sound.chinese("Audios/words/retry", "再试一次吧！", "zai4 shi4 yi2 ci4 ba5!"),
  pick = sound.chinese("Audios/words/pick_number", "点一点正确的数字吧！", "dian3 yi4 dian3 zheng4 que4 de5 shu4 zi4 ba5!"),
}
local sounds = {
  right = sound.clip("Audios/words/fx_right", effects.right),
  wrong = sound.clip("Audios/words/fx_wrong", effects.putDown),
  hop = sound.clip("Audios/words/fx_hop", effects.boing),
  pop = sound.clip("Audios/words/fx_pop", effects.pop),
}
local digitBadge = picture.draw("Sprites/words/digit_badge", {
  size = { 180, 180 }, origin = "centre",
  svg.circle(0, 3, 84, { fill = white, shadow = { y = 5, blur = 4, opacity = 0.25 } }),
  svg.shaded(svg.circle(0, 0, 74), light.yellow, palette.yellow, { 3, 6 }),
})
local halo = picture.draw("Sprites/words/halo", { size = { 300, 300 }, origin = "centre", svg.glow(0, 0, 150, light.yellow, 0.9) })

local function looping(path, motion)
  local machine = { default = "loop", states = { loop = { motion, loop = true } } }
  return c.Animator { controller = figure.controller(path, machine) }
end

---- One word

-- Where the level stands among the words, from 1.
local function placeInCourse(level)
  for i, each in ipairs(course.words) do
    if each == level then return i end
  end
end

-- The level's animal and its companions from the same place, in the order in which they stand: its own at a
-- place that changes from level to level. The bee and the queen bee never stand together.
local TWINS = { bee = "queenbee", queenbee = "bee" }

local function lineUp(level)
  local list = PLACES[placeOf[level.text]]
  local own
  for i, text in ipairs(list) do
    if text == level.text then own = i end
  end
  local companions, taken = {}, { [level.text] = true }
  if TWINS[level.text] then taken[TWINS[level.text]] = true end
  -- Every third one along first, so that neighbours in the list seldom meet; then any that are left.
  for _, stride in ipairs { 3, 1 } do
    for step = 1, #list - 1 do
      local text = list[(own - 1 + step * stride) % #list + 1]
      if #companions < 3 and not taken[text] then
        taken[text] = true
        table.insert(companions, text)
      end
    end
  end
  local row, at = {}, placeInCourse(level) % (#companions + 1) + 1
  local next = 1
  for i = 1, #companions + 1 do
    if i == at then row[i] = level.text else row[i], next = companions[next], next + 1 end
  end
  return row, companions
end

local ROW_STEP, ANIMAL, ANIMAL_Y = 250, 200, -120

local function listen(level)
  local row, companions = lineUp(level)
  local place = placeOf[level.text]
  local values = {
    { name = "row", value = table.concat(row, ",") },
    -- The level's own animal, one of the others, and the own one again.
    { name = "rounds", value = table.concat({ level.text, companions[1], level.text }, ",") },
    { name = "listen", value = voice.listen }, { name = "right", value = voice.right }, { name = "retry", value = voice.retry },
    { name = "fxRight", value = sounds.right }, { name = "fxWrong", value = sounds.wrong }, { name = "fxPop", value = sounds.pop },
  }
  local standing = {}
  for i, text in ipairs(row) do
    local animal = course.find(text)
    table.insert(values, { name = "name_" .. text, value = sound.english("Audios/words/name_" .. text, animal.english) })
    local x = (i - (#row + 1) / 2) * ROW_STEP
    table.insert(standing, ui.image("perch_" .. text) {
      sprite = perches[place], position = { x, ANIMAL_Y - (place == "sky" and 70 or ANIMAL / 2 - 6) },
      scale = place == "sky" and 0.8 or 0.9,
    })
    -- Behind the animal, which it lights up when it is the one.
    table.insert(standing, ui.image("glow_" .. text) { sprite = halo, active = false, position = { x, ANIMAL_Y } })
    table.insert(standing, ui.iconButton("animal_" .. text) {
      sprite = animals.picture(animal, ANIMAL), position = { x, ANIMAL_Y }, sound = false,
      looping("Animations/words/idle_" .. i, m.bob { height = 8, time = 1.6 + 0.25 * i }),
    })
  end

  scene.define("GameScene_1", {
    scene.camera(),
    ui.canvas "Canvas" {
      ui.background "place" { sprite = backgrounds[place] },
      standing,
      ui.iconButton "btnHear" { icon = "sound", position = { 0, 170 }, scale = 1.3, sound = false },
      -- The word's lesson and spelling, a tap away.
      ui.group "modules" { position = { 350, 268 }, c.ModuleEntries { modules = { "Learn", "Creator" }, step = { 150, 0 }, scale = 0.4 } },
      ui.image "hand" { sprite = kit.hand, active = false },
      ui.group "voice" { c.AudioSource {} },
      ui.group "effects" { c.AudioSource {} },
      ui.group "level" {
        c.ScriptHostBehaviour {
          scriptName = "HearAndPick",
          valueParams = values,
          objectParams = {
            { name = "hear", value = "btnHear" }, { name = "hand", value = "hand" },
            { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
          },
        },
      },
    },
  })
end

-- Numerals as they are said before a measure word, with their tones there.
local NUMERALS = {
  { "一", "yi4" }, { "两", "liang3" }, { "三", "san1" }, { "四", "si4" }, { "五", "wu3" }, { "六", "liu4" },
}
local MEASURES = {
  fish = { "条", "tiao2" }, shark = { "条", "tiao2" }, dolphin = { "条", "tiao2" }, whale = { "头", "tou2" },
  narwal = { "头", "tou2" }, cow = { "头", "tou2" }, elephant = { "头", "tou2" }, yak = { "头", "tou2" },
  pig = { "头", "tou2" }, horse = { "匹", "pi3" }, zebra = { "匹", "pi3" },
}
local MOST = 6 -- Animals that stand in a row within a 4:3 screen.

-- The sum of a level: additions of up to 3 and 3, and every third level a difference of up to 5.
local function sumOf(level)
  local k = placeInCourse(level)
  if k % 3 == 0 then
    local num1 = 3 + (k // 3) % 3
    return 1, num1, 1 + (k // 3) % (num1 - 1)
  end
  return 0, 1 + k % 3, 1 + (k // 3) % 3
end

local function question(level, type, num1, num2)
  local measure = MEASURES[level.text] or { "只", "zhi1" }
  local a, b = NUMERALS[num1], NUMERALS[num2]
  -- Two third tones in a row: the first is said in the second tone.
  local you = (a[2]:sub(-1) == "3") and "you2" or "you3"
  if type == 0 then
    return ("先来了%s%s%s，又来了%s%s，一共有几%s？"):format(a[1], measure[1], level.chinese, b[1], measure[1], measure[1]),
      ("xian1 lai2 le5 %s %s %s, you4 lai2 le5 %s %s, yi2 gong4 you2 ji3 %s?"):format(a[2], measure[2], level.pinyin, b[2], measure[2], measure[2])
  end
  return ("本来有%s%s%s，走了%s%s，还剩几%s？"):format(a[1], measure[1], level.chinese, b[1], measure[1], measure[1]),
    ("ben3 lai2 %s %s %s %s, zou3 le5 %s %s, hai2 sheng4 ji3 %s?"):format(you, a[2], measure[2], level.pinyin, b[2], measure[2], measure[2])
end

local HERD_STEP, HERD_SIZE, HERD_Y, HERD_GAP = 140, 130, -40, 50
local DIGIT_STEP, DIGIT_Y, SUM_Y = 260, -258, 150
local OFF_STAGE = 1000 -- Beyond the right edge of the widest screen.

local function count(level)
  local place = placeOf[level.text]
  local type, num1, num2 = sumOf(level)
  local answer = type == 0 and num1 + num2 or num1 - num2
  local herd = type == 0 and num1 + num2 or num1
  if herd > MOST then bake.fail("%d animals of %s would not stand in a row", herd, level.text) end
  local choices = { answer - 1, answer, answer + 1 }
  if answer == 1 then choices = { answer, answer + 1, answer + 2 } end
  -- The right digit stands at a place that changes from level to level.
  local shift = placeInCourse(level) % 3
  local row = {}
  for i = 1, 3 do row[i] = choices[(i - 1 + shift) % 3 + 1] end

  local said, pinyin = question(level, type, num1, num2)
  local values = {
    { name = "type", value = tostring(type) }, { name = "num1", value = tostring(num1) }, { name = "num2", value = tostring(num2) },
    { name = "answer", value = tostring(answer) }, { name = "step", value = tostring(HERD_STEP) }, { name = "gap", value = tostring(HERD_GAP) },
    { name = "next", value = "GameScene_4" },
    { name = "question", value = sound.chinese("Audios/words/question", said, pinyin) },
    { name = "pick", value = voice.pick }, { name = "right", value = voice.right }, { name = "retry", value = voice.retry },
    { name = "fxRight", value = sounds.right }, { name = "fxWrong", value = sounds.wrong },
    { name = "fxHop", value = sounds.hop }, { name = "fxPop", value = sounds.pop },
  }
  local friend = animals.picture(level, HERD_SIZE)
  local friends = {}
  for i = 1, herd do
    -- Those that come stand a little apart from those that were there.
    local x = (i - (herd + 1) / 2) * HERD_STEP + (type == 0 and (i > num1 and HERD_GAP or -HERD_GAP) / 2 or 0)
    -- Those that come later wait beyond the edge.
    local later = type == 0 and i > num1
    friends[i] = ui.group("friend_" .. i) {
      position = { later and OFF_STAGE or x, HERD_Y },
      ui.image "perch" { sprite = perches[place], position = { 0, place == "sky" and -50 or -HERD_SIZE / 2 + 4 }, scale = place == "sky" and 0.55 or 0.6 },
      ui.image "body" { sprite = friend },
    }
  end
  local digits = {}
  for i, n in ipairs(row) do
    local x = (i - 2) * DIGIT_STEP
    table.insert(digits, ui.image("glow_" .. n) { sprite = halo, active = false, position = { x, DIGIT_Y } })
    table.insert(digits, ui.iconButton("digit_" .. n) {
      sprite = digitBadge, position = { x, DIGIT_Y }, sound = false, scale = 0,
      ui.image "digit" { sprite = lettering.picture(tostring(n), 110), position = { 0, 4 } },
    })
  end
  local sum = picture.draw("Sprites/words/sum", {
    size = { 460, 130 }, origin = "centre",
    svg.rect(-220, -55, 440, 110, 55, { fill = white, opacity = 0.85, shadow = { y = 4, blur = 4, opacity = 0.2 } }),
    lettering.fitted(("%d %s %d = ?"):format(num1, type == 0 and "+" or "-", num2), 380, 84, "orange"),
  })

  scene.define("GameScene_3", {
    scene.camera(),
    ui.canvas "Canvas" {
      ui.background "place" { sprite = backgrounds[place] },
      ui.image "sum" { sprite = sum, position = { 0, SUM_Y }, scale = 0 },
      ui.group "herd" { friends },
      digits,
      ui.image "hand" { sprite = kit.hand, active = false },
      ui.group "voice" { c.AudioSource {} },
      ui.group "effects" { c.AudioSource {} },
      ui.group "level" {
        c.ScriptHostBehaviour {
          scriptName = "CountAnimals",
          valueParams = values,
          objectParams = {
            { name = "sum", value = "sum" }, { name = "hand", value = "hand" },
            { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
          },
        },
      },
    },
  })
end

-- In world units: the animal a little below the middle, and its card over it in a frame of lights, as large
-- as lets the frame stay clear of the bar at the top on a 4:3 screen.
local HIDDEN_Y, HIDDEN_SIZE, CARD, PLATE_Y = -0.35, 310, { 520, 440 }, -2.5
local starryCard = scratch.card "starry" (CARD)
local cardFrame = scratch.frame("Sprites/words/scratch_frame", CARD)
local GROWN = HIDDEN_SIZE / 260 -- The perches are drawn for an animal of 260.

local function uncover(level)
  local place = placeOf[level.text]
  local plate = picture.draw("Sprites/words/scratch_word", {
    size = { 420, 150 }, origin = "centre",
    svg.rect(-200, -66, 400, 132, 48, { fill = white, shadow = { y = 4, blur = 4, opacity = 0.2 } }),
    svg.group { at = { 0, -16 }, lettering.fitted(level.english, 360, 74, "orange") },
    svg.text(level.chinese, 0, 44, { size = 32, fill = palette.ink }),
  })
  local perchY = place == "sky" and -0.85 * GROWN or -HIDDEN_SIZE / 200 + 0.06
  scene.define("GameScene_4", {
    scene.camera(),
    object "background" { c.SpriteRenderer { sprite = backgrounds[place], sortingOrder = -2 } },
    object "frame" { position = { 0, HIDDEN_Y }, c.SpriteRenderer { sprite = cardFrame, sortingOrder = -1 } },
    object "found" {
      position = { 0, HIDDEN_Y },
      object "perch" { position = { 0, perchY }, scale = (place == "sky" and 1.1 or 1.3) * GROWN, c.SpriteRenderer { sprite = perches[place], sortingOrder = 0 } },
      object "glow" { active = false, scale = 1.3 * GROWN, c.SpriteRenderer { sprite = halo, sortingOrder = 1 } },
      object "animal" { c.SpriteRenderer { sprite = animals.picture(level, HIDDEN_SIZE), sortingOrder = 2 } },
      object "word" { position = { 0, PLATE_Y }, scale = 0, c.SpriteRenderer { sprite = plate, sortingOrder = 3 } },
    },
    object "card" {
      position = { 0, HIDDEN_Y },
      layer = "Drawing",
      c.SpriteRenderer { sprite = starryCard, sortingOrder = 4 },
      c.BoxCollider { size = { CARD[1] / 100, CARD[2] / 100 } },
      c.SkySeaDrawMask {},
      scratch.glints(CARD, 5),
    },
    scratch.hint("hand", { 1.6, HIDDEN_Y - 1.3 }, 8),
    object "burst" { position = { 0, HIDDEN_Y, -1 }, particles.starBurst { playOnCreate = false } },
    starShow(),
    scratch.script({
      { name = "mask", value = "SkySeaDrawMask" },
      { name = "say", value = sound.english("Audios/words/name_" .. level.text, level.english) },
      { name = "jump", value = "animal" }, { name = "appear", value = "word" },
    }, { { name = "card", value = "card" }, { name = "hand", value = "hand" } }),
  })
end

local function scriptHost(script, values)
  return object "level" { c.ScriptHostBehaviour { scriptName = script, valueParams = values or {} } }
end

for _, level in ipairs(course.words) do
  pack.define({ level = level, module = "Game", scripts = { "hear_and_pick", "write_letter_game", "count_animals", "scratch_card" } }, function()
    local games = { "listen", "pencil", "count", "scratch" }
    gameBar.define(games)
    listen(level)
    writingScenes.game(level, "GameScene_2", scriptHost("WriteLetterGame", { { name = "next", value = "GameScene_3" } }), #games)
    count(level)
    uncover(level)
  end)
end
