-- The learn module of every letter and word level, from one description: a lesson video and the scene
-- that plays it.
--
-- In the meadow, Tibo presents the letter (its capital, its small form and its animal) or the animal of
-- the word (its picture, then the word spelt letter by letter), says each in English and explains it in
-- Chinese. At each of the lesson's moments to touch, the video pauses and the scene asks the child to
-- touch what Tibo has just shown, which lies over the paused picture; a touch answers, and Tibo goes on.
-- The video and its timing file come from the same description, so the pauses fall where the video asks.
local animals = require "art.animals"
local course = require "course"
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local lessonTibo = require "art.lesson_tibo"
local lettering = require "art.lettering"
local m = require "lib.motions"
local pack = require "lib.pack"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local ui = require "lib.ui"
local video = require "lib.video"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local WIDTH, HEIGHT = table.unpack(picture.SCREEN)
-- Places in the video, in its pixels from the top left. What matters lies in the middle 1024.
local SPOT = { 960, 318 }         -- Where each thing is presented, and touched.
local ITEM = 300                  -- Its size there.
local SHELF = { 790, 960, 1130 }  -- Where the three things of a letter wait, small, along the bottom.
local SHELF_Y, SHELF_SCALE = 626, 0.42
local ROW_Y, ROW_SCALE = 330, 0.72 -- All three together at the end.
local ROW = { 710, 960, 1210 }
local TIBO_FEET = { 470, 712 }
local TIBO_SCALE = 1.08
local WORD_Y, WORD_WIDTH, WORD_HEIGHT = 572, 560, 150 -- Clear of Tibo's hand on a 4:3 screen too.
local ANIMAL_ABOVE = { 960, 250, 0.74 } -- The animal of a word, moved up over its spelling.
local LETTER_BEAT = 0.75 -- Seconds for each letter of a word spelt.
local TARGET = 340                     -- The round thing to touch: its side, in design units.

local function fromVideo(point) return { point[1] - WIDTH / 2, HEIGHT / 2 - point[2] } end

---- What every lesson shares, built in

local praise = {
  sound.chinese("Audios/lesson/praise_1", "真棒！", "zhen1 bang4!"),
  sound.chinese("Audios/lesson/praise_2", "太好了！", "tai4 hao3 le5!"),
  sound.chinese("Audios/lesson/praise_3", "找到了！", "zhao3 dao4 le5!"),
}
local fx = {
  right = sound.clip("Audios/lesson/fx_right", effects.right),
  pop = sound.clip("Audios/lesson/fx_pop", effects.pop),
}

local halo = picture.draw("Sprites/lesson/halo", {
  size = { TARGET, TARGET }, origin = "centre",
  svg.glow(0, 0, TARGET / 2, light.yellow, 0.9),
})
local ring = picture.draw("Sprites/lesson/ring", {
  size = { TARGET, TARGET }, origin = "centre",
  svg.circle(0, 0, TARGET / 2 - 14, { fill = "none", stroke = white, width = 10, dash = { 26, 22 }, opacity = 0.9 }),
})
local pill = picture.draw("Sprites/lesson/word_halo", {
  size = { WORD_WIDTH + 120, WORD_HEIGHT + 80 }, origin = "centre",
  svg.rect(-WORD_WIDTH / 2 - 50, -WORD_HEIGHT / 2 - 30, WORD_WIDTH + 100, WORD_HEIGHT + 60, 70,
    { fill = light.yellow, opacity = 0.55 }),
  svg.rect(-WORD_WIDTH / 2 - 40, -WORD_HEIGHT / 2 - 22, WORD_WIDTH + 80, WORD_HEIGHT + 44, 62,
    { fill = "none", stroke = white, width = 10, dash = { 26, 22 } }),
})

-- The hand taps at the target, again and again.
local tapHint = c.Animator {
  controller = figure.controller("Animations/lesson/tap_hint", {
    default = "loop",
    states = {
      loop = {
        m.sequence(
          m.fadeIn { time = 0.25 },
          m.move { from = { 0, 0 }, to = { -26, 30 }, time = 0.35 },
          m.move { from = { -26, 30 }, to = { 0, 0 }, time = 0.3 },
          m.move { from = { 0, 0 }, to = { -26, 30 }, time = 0.35 },
          m.move { from = { -26, 30 }, to = { 0, 0 }, time = 0.3 },
          m.wait(0.6)),
        loop = true,
      },
    },
  }),
}

-- The language control of the player, which it puts away.
local languageBadge = figure.skeleton("Animations/lesson/language_skeleton", {
  { name = "language" },
  {
    name = "badge", parent = "language",
    picture = picture.draw("Sprites/lesson/language", {
      size = { 96, 96 }, origin = "centre",
      svg.shaded(svg.circle(0, 0, 44), palette.sky, dark.sky, { 2, 4 }),
      svg.text("EN", 0, 0, { size = 34, fill = white }),
    }),
  },
}, { ["1"] = { m.wait(1), times = 0 } })

local function meadow(kind)
  local word = kind == "word"
  return {
    scenery.sky "day",
    scenery.sun(word and 300 or 1380, 104, 0.75),
    scenery.cloud(word and 1150 or 560, 96, 0.7),
    scenery.hills(440),
    word and scenery.tree(120, 640, 0.9, { fruit = palette.orange }) or scenery.pine(150, 560, 0.85),
    word and scenery.bush(250, 690, 0.7, { fruit = light.pink }) or scenery.tree(1500, 640, 0.95, { fruit = palette.red }),
    word and scenery.pine(1500, 580, 0.9) or scenery.cottage(1380, 540, 0.6),
    scenery.bush(1600, 700, 0.75),
    scenery.scatter(16, { 40, 680, 1624, 760 }, function(x, y, chance, i)
      if i % 3 == 0 then return scenery.grass(x, y, 0.8 + chance * 0.4) end
      return scenery.flower(x, y, 0.7 + chance * 0.5, ({ white, palette.pink, light.yellow, light.purple })[i % 4 + 1])
    end),
  }
end

---- The video

-- Moments are names of sounds and marks, as video.lua reads them.
local function plus(moment, seconds)
  local base, offset = moment:match("^([%w_.]-)([+-][%d.]+)$")
  if base then moment, seconds = base, seconds + tonumber(offset) end
  return ("%s%+g"):format(moment, seconds)
end

-- Tibo's pose layers: at each switch one is shown and the others hidden, all moving together. He walks
-- in at the start, and hops for joy at `hop`.
local function tiboLayers(switches, hop)
  local layers = {}
  for _, pose in ipairs { "rest", "talk", "point", "cheer" } do
    local keys = {}
    local shown = "rest"
    for _, switch in ipairs(switches) do
      table.insert(keys, { switch[1], opacity = shown == pose and 1 or 0 })
      table.insert(keys, { switch[1], opacity = switch[2] == pose and 1 or 0 })
      shown = switch[2]
    end
    if #keys == 0 then keys[1] = { 0, opacity = pose == "rest" and 1 or 0 } end
    local width, height = lessonTibo.SIZE[1] * TIBO_SCALE, lessonTibo.SIZE[2] * TIBO_SCALE
    local feet = { lessonTibo.FEET[1] * TIBO_SCALE, lessonTibo.FEET[2] * TIBO_SCALE }
    local at = { TIBO_FEET[1] - feet[1] + width / 2, TIBO_FEET[2] - feet[2] + height / 2 }
    table.insert(keys, { 0.2, x = at[1] - 460 })
    table.insert(keys, { 1.1, x = at[1] })
    for i, rise in ipairs { 0, 60, 0, 40, 0 } do table.insert(keys, { plus(hop, (i - 1) * 0.25), y = at[2] - rise }) end
    table.insert(layers, {
      "tibo_" .. pose,
      picture = { size = { width, height }, origin = feet, lessonTibo.pose(pose, TIBO_SCALE) },
      at = at,
      keys = keys,
    })
  end
  return layers
end

-- Tibo talks through each line, points while the scene asks, and cheers when the child has found it.
local function talking(...)
  local steps = {}
  for _, line in ipairs { ... } do
    table.insert(steps, { line, "talk" })
    table.insert(steps, { line .. ".end", "rest" })
  end
  return steps
end

local function asking(moment, last)
  local steps = { { plus(moment, -0.2), "point" }, { plus(moment, 0.2), "cheer" } }
  if not last then table.insert(steps, { plus(moment, 1.1), "rest" }) end
  return steps
end

local function shelfKeys(from, slot, ask, finale)
  return {
    { ask, x = from[1], y = from[2], scale = 1 },
    { plus(ask, 0.9), x = SHELF[slot], y = SHELF_Y, scale = SHELF_SCALE },
    { finale, x = SHELF[slot], y = SHELF_Y, scale = SHELF_SCALE },
    { plus(finale, 0.7), x = ROW[slot], y = ROW_Y, scale = ROW_SCALE },
  }
end

local function popKeys(moment)
  return { { moment, scale = 0 }, { plus(moment, 0.3), scale = 1.12 }, { plus(moment, 0.45), scale = 1 } }
end

local function merge(...)
  local all = {}
  for _, list in ipairs { ... } do
    for _, entry in ipairs(list) do table.insert(all, entry) end
  end
  return all
end

-- A butterfly flutters across the meadow, and the clouds move on.
local function alive(length)
  local keys = {}
  local from, to = 1500, 300
  for i = 0, 24 do
    local t = 1 + i * 0.6
    table.insert(keys, { t, x = from + (to - from) * i / 24, y = 200 + (i % 2 == 0 and 0 or 34) + 40 * math.sin(i / 3) })
  end
  return {
    { "cloud", picture = { size = { 300, 150 }, origin = "centre", scenery.cloud(0, 0, 1) }, at = { 1200, 150 },
      keys = { { 0, x = 1260 }, { length, x = 1000, ease = "linear" } } },
    { "butterfly", picture = { size = { 72, 72 }, origin = "centre", svg.noto("butterfly", 0, 0, 72) }, at = { from, 200 },
      keys = merge({ { 0, opacity = 0 }, { 1, opacity = 1 } }, keys, { { 15.4, opacity = 1 }, { 15.8, opacity = 0 } }) },
  }
end

local function card()
  return { size = { ITEM + 80, ITEM + 80 }, origin = "centre", kit.draw.card(ITEM + 40, ITEM + 40) }
end

local function ask(path, text, pinyin) return sound.chinese(path, text, pinyin) end

local function example(level)
  local word = level.example
  if level.text == "x" then return word, ("[x] is in %s."):format(word.english) end
  return word, ("[%s] is for %s."):format(level.text, word.english)
end

local function letterLesson(level)
  local letter, capital = level.text, level.text:upper()
  local word, animalLine = example(level)
  local asks = {
    TouchCapital = ask("Audios/lesson/ask_capital", ("摸一摸大写字母%s！"):format(capital), "mo1 yi5 mo1 da4 xie3 zi4 mu3!"),
    TouchSmall = ask("Audios/lesson/ask_small", ("摸一摸小写字母%s！"):format(letter), "mo1 yi5 mo1 xiao3 xie3 zi4 mu3!"),
    TouchAnimal = ask("Audios/lesson/ask_animal", ("摸一摸%s！"):format(word.chinese), "mo1 yi5 mo1 " .. word.pinyin .. "!"),
  }
  local lesson = {
    background = meadow "letter",
    sounds = {
      { "jingle", 0.2, effects.sparkle },
      { "hello", 1.2, piece.chinese(("小朋友好！我们来学字母%s！"):format(capital), "xiao3 peng2 you5 hao3! wo3 men5 lai2 xue2 zi4 mu3!") },
      { "popCapital", "hello.end+0.3", effects.pop },
      { "capital", "hello.end+0.6", piece.english(("Big [%s]."):format(letter)) },
      { "capitalZh", "capital.end+0.3", piece.chinese(("这是大写字母%s。"):format(capital), "zhe4 shi4 da4 xie3 zi4 mu3.") },
      { "popSmall", "ask1+1.2", effects.pop },
      { "small", "ask1+1.5", piece.english(("Little [%s]."):format(letter)) },
      { "smallZh", "small.end+0.3", piece.chinese(("这是小写字母%s。"):format(letter), "zhe4 shi4 xiao3 xie3 zi4 mu3.") },
      { "popAnimal", "ask2+1.2", effects.pop },
      { "animal", "ask2+1.5", piece.english(animalLine) },
      { "animalZh", "animal.end+0.3", piece.chinese(("%s的英文是%s。"):format(word.chinese, word.english), word.pinyin .. " de5 ying1 wen2 shi4.") },
      { "together", "ask3+1", effects.magic },
      { "outro", "ask3+1.5", piece.english("Great job!") },
      { "outroZh", "outro.end+0.3", piece.chinese(("你学会了字母%s，真棒！"):format(capital), "ni3 xue2 hui4 le5 zi4 mu3, zhen1 bang4!") },
    },
    marks = { ask1 = "capitalZh.end+0.3", ask2 = "smallZh.end+0.3", ask3 = "animalZh.end+0.3" },
    length = "outroZh.end+1.5",
  }
  local finale = "ask3+1"
  local layers = alive("outroZh.end")
  table.insert(layers, { "card", picture = card(), at = SPOT,
    keys = merge({ { "hello.end", opacity = 0, scale = 0.9 }, { "hello.end+0.3", opacity = 1, scale = 1 } },
      { { finale, opacity = 1 }, { plus(finale, 0.4), opacity = 0 } }) })
  local things = {
    { "capital", lettering.shape(capital, ITEM), "popCapital", "ask1" },
    { "small", lettering.fitted(letter, ITEM * 0.8, ITEM * 0.8), "popSmall", "ask2" },
    { "animal", animals.shape(word, ITEM * 0.85), "popAnimal", "ask3" },
  }
  for slot, thing in ipairs(things) do
    table.insert(layers, {
      thing[1], picture = { size = { ITEM * 1.2, ITEM * 1.2 }, origin = "centre", thing[2] }, at = SPOT,
      keys = merge(popKeys(thing[3]), shelfKeys(SPOT, slot, thing[4], finale)),
    })
  end
  local story = merge(talking("hello", "capital", "capitalZh"), asking "ask1", talking("small", "smallZh"), asking "ask2",
    talking("animal", "animalZh"), asking("ask3", true), talking("outro", "outroZh"), { { "outroZh.end", "cheer" } })
  for _, layer in ipairs(tiboLayers(story, finale)) do table.insert(layers, layer) end
  lesson.layers = layers
  lesson.timing = {
    wordName = letter, audioPath = letter,
    entries = {
      { "TouchCapital", msg = "ask1", audio = asks.TouchCapital },
      { "TouchSmall", msg = "ask2", audio = asks.TouchSmall },
      { "TouchAnimal", msg = "ask3", audio = asks.TouchAnimal },
    },
  }
  local targets = {
    { "TouchCapital", lettering.picture(capital, ITEM), ask = asks.TouchCapital },
    { "TouchSmall", picture.draw(("Sprites/lesson/small_%s"):format(letter), {
      size = { ITEM, ITEM }, origin = "centre", lettering.fitted(letter, ITEM * 0.8, ITEM * 0.8) }), ask = asks.TouchSmall },
    { "TouchAnimal", animals.picture(word, math.floor(ITEM * 0.85)), ask = asks.TouchAnimal },
  }
  return lesson, targets
end

-- The word's letters, each where it stands in the spelt word, at the size and on the base line that the
-- whole word has when it is fitted into its place.
local function spelling(level)
  local text = level.english
  local hasTail = text:find("[gjpqyQ]")
  local size = math.min(WORD_WIDTH / lettering.width(text, 1), WORD_HEIGHT / (hasTail and 1.26 or 1.05))
  local drop = size * (hasTail and -0.12 or -0.01)
  local hue = lettering.hue(level.text)
  local x = SPOT[1] - lettering.width(text, size) / 2 + 0.1 * size
  local placed = {}
  for glyph in text:gmatch(".") do
    local width = lettering.width(glyph, size) - 0.2 * size
    if glyph ~= " " then
      table.insert(placed, {
        glyph = glyph, x = x + width / 2,
        picture = { size = { width + 0.4 * size, 1.6 * size }, origin = "centre",
          svg.group { at = { 0, drop }, lettering.shape(glyph, size, hue) } },
      })
    end
    x = x + width
  end
  return placed
end

local function wordLesson(level)
  local asks = {
    TouchAnimal = ask("Audios/lesson/ask_animal", ("摸一摸%s！"):format(level.chinese), "mo1 yi5 mo1 " .. level.pinyin .. "!"),
    TouchWord = ask("Audios/lesson/ask_word", "摸一摸这个单词！", "mo1 yi5 mo1 zhe4 ge4 dan1 ci2!"),
  }
  local letters = spelling(level)
  local sounds = {
    { "jingle", 0.2, effects.sparkle },
    { "hello", 1.2, piece.chinese("小朋友好！我们来认识一个动物朋友！", "xiao3 peng2 you5 hao3! wo3 men5 lai2 ren4 shi5 yi2 ge4 dong4 wu4 peng2 you5!") },
    { "popAnimal", "hello.end+0.3", effects.pop },
    { "animal", "hello.end+0.6", piece.english(level.english) },
    { "animalZh", "animal.end+0.3", piece.chinese(("这是%s，%s。"):format(level.chinese, level.english), "zhe4 shi4 " .. level.pinyin .. ",") },
    { "spell", "ask1+1.2", piece.chinese("我们一起拼一拼！", "wo3 men5 yi4 qi3 pin1 yi5 pin1!") },
  }
  -- The letters are said one to a beat, in one sound, so that each shows as it is said.
  local beats = {}
  for i, placed in ipairs(letters) do
    placed.moment = plus("spelling", (i - 1) * LETTER_BEAT)
    beats[i] = piece.cut(piece.letter(placed.glyph), LETTER_BEAT)
  end
  table.insert(sounds, { "spelling", "spell.end+0.3", piece.sequence(beats) })
  table.insert(sounds, { "word", "spelling.end+0.3", piece.english(level.english .. "!") })
  table.insert(sounds, { "together", "ask2+1", effects.magic })
  table.insert(sounds, { "outro", "ask2+1.5", piece.english("Great job!") })
  table.insert(sounds, { "outroZh", "outro.end+0.3", piece.chinese(("你认识了%s，真棒！"):format(level.chinese), "ni3 ren4 shi5 le5 " .. level.pinyin .. ", zhen1 bang4!") })

  local lesson = {
    background = meadow "word",
    sounds = sounds,
    marks = { ask1 = "animalZh.end+0.3", ask2 = "word.end+0.3" },
    length = "outroZh.end+1.5",
  }
  local finale = "ask2+1"
  local layers = alive("outroZh.end")
  table.insert(layers, { "card", picture = card(), at = SPOT,
    keys = { { "hello.end", opacity = 0, scale = 0.9 }, { "hello.end+0.3", opacity = 1, scale = 1 },
      { "ask1", opacity = 1 }, { "ask1+0.5", opacity = 0 } } })
  local animalHop = {}
  for i, dy in ipairs { 0, -50, 0, -30, 0 } do table.insert(animalHop, { plus(finale, (i - 1) * 0.25), y = ANIMAL_ABOVE[2] + dy }) end
  table.insert(layers, {
    "animal", picture = { size = { ITEM * 1.1, ITEM * 1.1 }, origin = "centre", animals.shape(level, ITEM) }, at = SPOT,
    keys = merge(popKeys("popAnimal"), {
      { "ask1", x = SPOT[1], y = SPOT[2], scale = 1 },
      { "ask1+0.8", x = ANIMAL_ABOVE[1], y = ANIMAL_ABOVE[2], scale = ANIMAL_ABOVE[3] },
    }, animalHop),
  })
  for i, placed in ipairs(letters) do
    local moment = placed.moment
    table.insert(layers, {
      "letter" .. i,
      picture = placed.picture,
      at = { placed.x, WORD_Y },
      keys = {
        { moment, opacity = 0, y = WORD_Y - 50 }, { plus(moment, 0.2), opacity = 1, y = WORD_Y + 8 },
        { plus(moment, 0.35), y = WORD_Y },
      },
    })
  end
  local story = merge(talking("hello", "animal", "animalZh"), asking "ask1", talking("spell", "spelling", "word"), asking("ask2", true),
    talking("outro", "outroZh"), { { "outroZh.end", "cheer" } })
  for _, layer in ipairs(tiboLayers(story, finale)) do table.insert(layers, layer) end
  lesson.layers = layers
  lesson.timing = {
    wordName = level.text, audioPath = level.text,
    entries = {
      { "TouchAnimal", msg = "ask1", audio = asks.TouchAnimal },
      { "TouchWord", msg = "ask2", audio = asks.TouchWord },
    },
  }
  local targets = {
    { "TouchAnimal", animals.picture(level, ITEM), ask = asks.TouchAnimal },
    { "TouchWord", picture.draw("Sprites/lesson/word", {
      size = { WORD_WIDTH + 40, WORD_HEIGHT * 1.4 }, origin = "centre", lettering.fitted(level.english, WORD_WIDTH, WORD_HEIGHT) }), ask = asks.TouchWord },
  }
  return lesson, targets
end

---- The scene

-- Each thing to touch waits, hidden, where the video shows it when it pauses.
local function target(name, sprite, at, word)
  local place = fromVideo(at)
  return ui.iconButton(name) {
    sprite = word and pill or halo, position = place, active = false, sound = false,
    not word and ui.image "ring" { sprite = ring } or false,
    ui.image "thing" { sprite = sprite },
    ui.group "handPlace" {
      position = word and { WORD_WIDTH / 2 - 30, -40 } or { 90, -100 },
      ui.image "hand" { sprite = kit.hand, active = false, tapHint },
    },
  }
end

local function lessonScene(level, targets)
  local objectParams = {
    { name = "player", value = "lesson" }, { name = "video", value = "VideoPlayer" },
    { name = "btnPlay", value = "btnPlay" }, { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
  }
  local children, types = {}, {}
  for i, entry in ipairs(targets) do
    local name = entry[1]
    local word = name == "TouchWord"
    children[i] = target(name, entry[2], word and { SPOT[1], WORD_Y } or SPOT, word)
    types[i] = name
    table.insert(objectParams, { name = name, value = name })
  end
  local values = {
    { name = "targets", value = table.concat(types, " ") },
    { name = "play", value = kit.icon.play }, { name = "pause", value = kit.icon.pause },
    { name = "fxRight", value = fx.right }, { name = "fxPop", value = fx.pop },
  }
  for i, clip in ipairs(praise) do table.insert(values, { name = "praise" .. i, value = clip }) end
  for _, entry in ipairs(targets) do table.insert(values, { name = "ask_" .. entry[1], value = entry.ask }) end

  scene.define("LearnScene_1", {
    scene.camera(),
    object "VideoPlayer" { c.SpriteRenderer {}, c.VideoPlayer { audioOutputMode = "Direct" } },
    object "Language" { position = { -7.2, 3.2 }, c.Armature { skeleton = languageBadge, animation = "1" } },
    object "lesson" { c.LearnVideoNativeController {} },
    ui.canvas "Canvas" {
      ui.group "targets" { children },
      ui.iconButton "btnPlay" { icon = "pause", pin = "topRight", inset = { 20, 20, 150, 20 }, onClick = scene.call("ClickPlay", nil, "lesson") },
      ui.iconButton "btnSkip" { icon = "skip", pin = "topRight", inset = 20, onClick = scene.call("ClickSkin", nil, "lesson") },
      ui.group "voice" { c.AudioSource {} },
      ui.group "effects" { c.AudioSource {} },
      ui.group "level" {
        c.ScriptHostBehaviour { scriptName = "Lesson", valueParams = values, objectParams = objectParams },
      },
    },
  })
end

local function define(level, make)
  pack.define({ level = level, module = "Learn", scripts = { "lesson" } }, function()
    local lesson, targets = make(level)
    local text = level.text
    pack.loose(function() video.make("lesson_" .. text .. ".mp4", lesson) end)
    video.timing(("Study/%s/Config/config_%s.txt"):format(text, text), lesson)
    lessonScene(level, targets)
  end)
end

for _, level in ipairs(course.letters) do define(level, letterLesson) end
for _, level in ipairs(course.words) do define(level, wordLesson) end
