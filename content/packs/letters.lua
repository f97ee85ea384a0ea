-- The two letter modules of every letter level, from one description.
--
-- Recognise, in the meadow: Tibo shows three cards (the capital, the small letter, and the animal that
-- begins with it), says each, and the child pages through them with a swipe. Then three badges come up,
-- and the child picks the letter that Tibo asks for. Last, the child writes the capital and the small letter
-- on a magic page, and the letter's animal comes out of the light.
--
-- Practise begins with writing both letters again, each of which flies into its star. Then, at the seaside,
-- capitals float in bubbles over the sea, and the child drags each into the tide
-- pool of its small letter on the beach. A wrong pool sends the bubble back; the mistakes lower the stars.
-- Last, back in the meadow, a silvery card hides the letter, capital and small, and its animal; the child
-- rubs it away with a finger, the letter is said and Tibo cheers, and Tibo's star show ends the module. A
-- bar at the top switches between the three games.
local animals = require "art.animals"
local cards = require "art.letter_cards"
local course = require "course"
local effects = require "lib.effects"
local figure = require "lib.figure"
local gameBar = require "templates.game_bar"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local pack = require "lib.pack"
local particles = require "lib.particles"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scratch = require "art.scratch_cards"
local sound = require "lib.sound"
local tibo = require "figures.tibo"
local ui = require "lib.ui"
local starShow = require "packs.star_show"
local writingScenes = require "packs.letter_writing"

local object, c = scene.object, scene.components

local PAGE = { 520, 380 }
local OPTIONS = 3
-- The other letters of a level are these many places further on in the alphabet.
local OTHERS = { 7, 13 }

---- What every letter level shares, built in

local voice = {
  right = sound.chinese("Audios/letters/right", "答对了，真棒！", "da2 dui4 le5, zhen1 bang4!"),
  retry = sound.chinese("Audios/letters/retry", "再试一次吧！", "zai4 shi4 yi2 ci4 ba5!"),
  swipe = sound.chinese("Audios/letters/swipe", "滑一下，看下一张卡片。", "hua2 yi2 xia4, kan4 xia4 yi4 zhang1 ka3 pian4."),
  drag = sound.chinese("Audios/letters/drag", "把大写字母放进小写字母的水坑里吧！",
    "ba3 da4 xie3 zi4 mu3 fang4 jin4 xiao3 xie3 zi4 mu3 de5 shui3 keng1 li3 ba5!"),
  notThere = sound.chinese("Audios/letters/not_there", "不是这里哦，再试试！", "bu2 shi4 zhe4 li3 o5, zai4 shi4 shi5!"),
}
local sounds = {
  tap = "Audios/ui/tap",
  right = sound.clip("Audios/letters/fx_right", effects.right),
  wrong = sound.clip("Audios/letters/fx_wrong", effects.wrong),
  page = sound.clip("Audios/letters/fx_page", effects.whoosh),
  pickUp = sound.clip("Audios/letters/fx_pick_up", effects.pickUp),
  pop = sound.clip("Audios/letters/fx_pop", effects.pop),
}

local guide = figure.skeleton("Animations/letters/tibo_skeleton", tibo.rig(), {
  idle = { tibo.idle, times = 0 },
  talk = { tibo.talk, times = 0 },
  cheer = { m.times(2, tibo.cheer), times = 1 },
  think = { tibo.think, times = 1 },
})

local function looping(path, motion)
  local machine = { default = "loop", states = { loop = { motion, loop = true } } }
  return c.Animator { controller = figure.controller(path, machine) }
end

-- The hand shows a swipe from right to left across the card.
local swipeHint = looping("Animations/letters/swipe_hint", m.sequence(
  m.fadeIn { time = 0.3 },
  m.move { to = { -240, 10 }, time = 1.1 },
  m.fade { time = 0.3 },
  m.wait(0.8)))

local flutter = m.together(m.drift { x = 70, y = 26, time = 6 }, m.sway { angle = 14, time = 0.5 })

---- One letter

local function othersOf(level)
  local place = level.text:byte() - ("a"):byte()
  local others = {}
  for i, step in ipairs(OTHERS) do others[i] = string.char(("a"):byte() + (place + step) % 26) end
  return others, place
end

-- The letters of a level in the order in which they stand: its own at a place that changes from level to level.
local function lineUp(level, shift)
  local others, place = othersOf(level)
  local row, own = {}, (place + (shift or 0)) % OPTIONS + 1
  local next = 1
  for i = 1, OPTIONS do
    if i == own then row[i] = level.text else row[i], next = others[next], next + 1 end
  end
  return row, own
end

local function example(level)
  local word = level.example
  local line = level.text == "x" and "[x] is in %s." or "[%s] is for %s."
  local said = level.text == "x" and line:format(word.english) or line:format(level.text, word.english)
  return word, said
end

local function spoken(level)
  local capital = level.text:upper()
  return {
    capital = sound.english("Audios/letter/capital", ("Big [%s]."):format(level.text)),
    small = sound.english("Audios/letter/small", ("Little [%s]."):format(level.text)),
    animal = sound.english("Audios/letter/animal", select(2, example(level))),
    hello = sound.chinese("Audios/letter/hello", ("我们来认识字母%s！"):format(capital), "wo3 men5 lai2 ren4 shi5 zi4 mu3!"),
    ask = sound.chinese("Audios/letter/ask", ("哪个是字母%s？"):format(capital), "na3 ge4 shi4 zi4 mu3?"),
  }
end

local function page(index, children)
  return ui.group("page" .. index) { size = PAGE, pin = { "left", "stretchY" }, inset = { PAGE[1] * index, 0, 0, 0 }, children }
end

local function recognise(level)
  local capital = level.text:upper()
  local lines = spoken(level)
  local word = example(level)
  local row, own = lineUp(level)

  local options = {}
  for i, letter in ipairs(row) do
    options[i] = ui.iconButton("option" .. i) {
      sprite = cards.badge, position = { (i - 2) * 250, -10 }, sound = false, scale = 0,
      ui.image "halo" { sprite = cards.halo, active = false },
      ui.image "letter" { sprite = lettering.picture(letter:upper(), 130), position = { 0, 4 } },
    }
  end

  local wordPicture = picture.draw("Sprites/letter/word", {
    size = { 460, 100 }, origin = "centre", lettering.fitted(word.english, 440, 90, lettering.hue(level.text)),
  })

  scene.define("RecognizeScene_1", {
    scene.camera(),
    ui.canvas "Canvas" {
      ui.background "meadow" { sprite = cards.meadow },
      ui.image "butterfly" { sprite = cards.butterfly, position = { -300, 230 }, looping("Animations/letters/butterfly", flutter) },
      ui.image "bee" { sprite = cards.bee, position = { 470, -150 }, looping("Animations/letters/bee", m.together(m.drift { x = -50, y = 20, time = 5 }, m.bob { height = 12, time = 0.4 })) },
      object "tibo" { position = { -390, -300 }, scale = 78, c.Armature { skeleton = guide, animation = "idle" } },
      ui.group "cards" {
        position = { 90, 40 },
        ui.image "board" { sprite = cards.board },
        ui.scroll "pager" {
          size = PAGE, position = { 0, 12 }, length = PAGE[1] * 3, elastic = true,
          c.PageView { sensitivity = 0.5 },
          content = {
            page(0, { ui.image "capital" { sprite = lettering.picture(capital, 300) } }),
            page(1, { ui.image "small" { sprite = lettering.picture(level.text, 300), position = { 0, 20 } } }),
            page(2, {
              ui.image "animal" { sprite = animals.picture(word, 240), position = { 0, 50 } },
              ui.image "word" { sprite = wordPicture, position = { 0, -130 } },
            }),
          },
        },
        ui.group "dots" { position = { 0, -206 }, size = { 100, 32 }, c.PageControl { spritePageOn = kit.dotOn, spritePageOff = kit.dotOff } },
        ui.image "hand" { sprite = kit.hand, position = { 150, -110 }, active = false, swipeHint },
      },
      ui.group "quiz" { active = false, position = { 90, 40 }, options },
      ui.iconButton "btnHear" { icon = "sound", position = { 352, -156 }, sound = false },
      ui.image "front" { sprite = cards.meadowFront, pin = "bottom" },
      -- The letter's lesson and song, a tap away.
      ui.group "modules" { position = { 230, -270 }, c.ModuleEntries { modules = { "Learn", "Sing" }, step = { 150, 0 }, scale = 0.4 } },
      ui.group "voice" { c.AudioSource {} },
      ui.group "effects" { c.AudioSource {} },
      ui.group "level" {
        c.DownloadLevelBehaviour {},
        c.ScriptHostBehaviour {
          scriptName = "RecognizeLetter",
          valueParams = {
            { name = "answer", value = tostring(own) },
            { name = "hello", value = lines.hello }, { name = "swipe", value = voice.swipe },
            { name = "capital", value = lines.capital }, { name = "small", value = lines.small },
            { name = "animal", value = lines.animal }, { name = "ask", value = lines.ask },
            { name = "right", value = voice.right }, { name = "retry", value = voice.retry },
            { name = "fxRight", value = sounds.right }, { name = "fxWrong", value = sounds.wrong },
            { name = "fxPage", value = sounds.page }, { name = "fxTap", value = sounds.tap },
          },
          objectParams = {
            { name = "pager", value = "pager" }, { name = "dots", value = "dots" }, { name = "cards", value = "cards" },
            { name = "hand", value = "hand" }, { name = "hear", value = "btnHear" }, { name = "quiz", value = "quiz" },
            { name = "tibo", value = "tibo" }, { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
            { name = "option1", value = "option1" }, { name = "option2", value = "option2" }, { name = "option3", value = "option3" },
          },
        },
      },
    },
  })
end

---- Practise

local POOL_Y, BUBBLE_Y, SPACING = -2.15, 1.25, 3.1

local function practise(level)
  local row = lineUp(level)
  local values = {
    { name = "letters", value = table.concat(row, "") },
    { name = "drag", value = voice.drag }, { name = "notThere", value = voice.notThere },
    { name = "right", value = voice.right },
    { name = "fxRight", value = sounds.right }, { name = "fxWrong", value = sounds.wrong },
    { name = "fxPickUp", value = sounds.pickUp }, { name = "fxPop", value = sounds.pop },
    { name = "next", value = "GameScene_3" },
  }
  for _, letter in ipairs(row) do
    table.insert(values, { name = "name_" .. letter, value = sound.letter("Audios/letter/name_" .. letter, letter) })
  end

  local bubbles, pools = {}, {}
  for i, letter in ipairs(row) do
    bubbles[i] = object("cap_" .. letter) {
      position = { (i - 2) * SPACING, BUBBLE_Y, 0 },
      c.CircleCollider { radius = 0.9 },
      object "float" {
        looping("Animations/letters/float" .. i, m.together(m.bob { height = 0.14, time = 2.2 + 0.3 * i }, m.sway { angle = 4, time = 3 + 0.4 * i })),
        object "bubble" { c.SpriteRenderer { sprite = cards.bubble, sortingOrder = 3 } },
        object "letter" { position = { 0, 0, -0.01 }, c.SpriteRenderer { sprite = lettering.picture(letter:upper(), 120), sortingOrder = 4 } },
      },
    }
    -- Each pool lies one place along from the bubble of its letter.
    local slot = i % OPTIONS + 1
    pools[i] = object("pool_" .. letter) {
      position = { (slot - 2) * SPACING, POOL_Y, 0.5 },
      c.SpriteRenderer { sprite = cards.pool, sortingOrder = 1 },
      c.BoxCollider { size = { 2.2, 1.4 }, isTrigger = true },
      c.MoveTargetObject { triggerName = "cap_" },
      object "small" { position = { 0, 0.06, -0.01 }, c.SpriteRenderer { sprite = lettering.picture(letter, 110), sortingOrder = 2 } },
    }
  end

  scene.define("GameScene_2", {
    scene.camera(),
    object "background" { c.SpriteRenderer { sprite = cards.seaside, sortingOrder = -2 } },
    object "fish" {
      position = { -4.5, -0.4 },
      looping("Animations/letters/fish", m.sequence(
        m.wait(2.2),
        m.together(m.keys("position", { { 0, { 0, -0.6 } }, { 0.45, { 0.6, 1.1 }, "easeOutQuad" }, { 0.9, { 1.2, -0.6 }, "easeInQuad" } }),
          m.keys("angle", { { 0, 30 }, { 0.9, -40 } }), m.keys("opacity", { { 0, 0 }, { 0.1, 1 }, { 0.8, 1 }, { 0.9, 0 } })),
        m.wait(3.5))),
      c.SpriteRenderer { sprite = cards.fish, sortingOrder = -1 },
    },
    object "crab" {
      position = { -5.6, -3.05, 0.2 },
      looping("Animations/letters/crab", m.together(m.drift { x = 1.2, time = 14 }, m.stretch(14, m.times(20, m.sway { angle = 6, time = 0.7 })))),
      c.SpriteRenderer { sprite = cards.crab, sortingOrder = 5 },
    },
    pools,
    bubbles,
    object "front" { position = { 0, -3.39 }, c.SpriteRenderer { sprite = cards.seaFront, sortingOrder = 6 } },
    object "game" { c.MoveTargetTouch { MoveObjectZ = -1, MoveSpeed = 0.35, MoveOriginSpeed = 0.5 } },
    object "hand" { active = false, c.SpriteRenderer { sprite = kit.hand, sortingOrder = 8 } },
    object "voice" { c.AudioSource {} },
    object "effects" { c.AudioSource {} },
    object "level" {
      c.ScriptHostBehaviour {
        scriptName = "PractiseLetter",
        valueParams = values,
        objectParams = {
          { name = "game", value = "game" }, { name = "hand", value = "hand" },
          { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
        },
      },
    },
  })
end

---- The scratch card

-- The card in its frame of lights, right of the middle so that Tibo stands beside it on a 4:3 screen, as
-- large as lets its frame stay clear of the bar of games above and of the tufts in front. In world units.
local BOARD_AT, CARD = { 1.05, -0.55 }, { 660, 480 }
local silverCard = scratch.card "silver" (CARD)
local cardFrame = scratch.frame("Sprites/letter/scratch_frame", CARD, true)
-- What the card hides grows with it.
local HIDDEN = 1.18

local function uncover(level)
  local capital = level.text:upper()
  local lines = spoken(level)
  local word = example(level)
  local hue = lettering.hue(level.text)
  local wordPicture = picture.draw("Sprites/letter/scratch_word", {
    size = { 200, 80 }, origin = "centre", lettering.fitted(word.english, 190, 70, hue),
  })
  local x, y = BOARD_AT[1], BOARD_AT[2]
  local function under(name, at, sprite)
    return object(name) { position = { at[1] * HIDDEN, at[2] * HIDDEN }, scale = 0.9 * HIDDEN, c.SpriteRenderer { sprite = sprite, sortingOrder = 2 } }
  end

  scene.define("GameScene_3", {
    scene.camera(),
    object "background" { c.SpriteRenderer { sprite = cards.meadow, sortingOrder = -2 } },
    object "butterfly" {
      position = { -3.7, 1.1 }, looping("Animations/scratch/butterfly", m.together(m.drift { x = 0.7, y = 0.26, time = 6 }, m.sway { angle = 14, time = 0.5 })),
      c.SpriteRenderer { sprite = cards.butterfly, sortingOrder = -1 },
    },
    object "board" { position = { x, y }, c.SpriteRenderer { sprite = cardFrame, sortingOrder = 0 } },
    -- What the card hides: the capital and the small letter, and the animal with its word below them.
    object "found" {
      position = { x, y },
      object "glow" { position = { -0.1 * HIDDEN, 0.45 * HIDDEN }, scale = 1.5 * HIDDEN, active = false, c.SpriteRenderer { sprite = cards.halo, sortingOrder = 1 } },
      under("capital", { -1.15, 0.55 }, lettering.picture(capital, 200)),
      under("small", { 0.95, 0.55 }, lettering.picture(level.text, 200)),
      under("animal", { -0.6, -1.05 }, animals.picture(word, 140)),
      under("word", { 0.85, -1.05 }, wordPicture),
    },
    object "scratch" {
      position = { x, y },
      object "mask" {
        layer = "Drawing",
        c.SpriteRenderer { sprite = silverCard, sortingOrder = 4 },
        c.BoxCollider { size = { CARD[1] / 100, CARD[2] / 100 } },
        c.DrawMask {},
        scratch.glints(CARD, 5),
      },
      scratch.hint("gesture", { 2.1, -1.6 }, 8),
    },
    object "tibo" { position = { -3.85, -3.1 }, scale = 0.78, c.Armature { skeleton = guide, animation = "idle", sortingOrder = 5 } },
    object "front" { position = { 0, -3.29 }, c.SpriteRenderer { sprite = cards.meadowFront, sortingOrder = 6 } },
    object "burst" { position = { x, y, -1 }, particles.starBurst { playOnCreate = false } },
    starShow(),
    scratch.script({
      { name = "mask", value = "DrawMask" },
      { name = "say", value = table.concat({ lines.capital, lines.small, lines.animal }, ",") },
      { name = "jump", value = "capital,small,animal,word" },
    }, { { name = "card", value = "scratch/mask" }, { name = "tibo", value = "tibo" } }),
  })
end

---- Writing, in both modules

local function scriptHost(script, values)
  return object "level" { c.ScriptHostBehaviour { scriptName = script, valueParams = values or {} } }
end

-- Recognising ends with writing the letter on the magic page, and its animal.
local function learnToWrite(level)
  writingScenes.learn(level, "RecognizeScene_2", scriptHost("WriteLetterLearn"))
end

-- Practising begins with writing the letter again, into the row of stars; the bar leads to the bubbles and
-- to the scratch card.
local function writeAgain(level)
  local games = { "pencil", "letters", "scratch" }
  writingScenes.game(level, "GameScene_1", scriptHost("WriteLetterGame", { { name = "next", value = "GameScene_2" } }), #games)
  gameBar.define(games)
end

for _, level in ipairs(course.letters) do
  pack.define({ level = level, module = "Recognize", scripts = { "recognize_letter", "write_letter_learn" } }, function()
    recognise(level)
    learnToWrite(level)
  end)
  pack.define({ level = level, module = "Game", scripts = { "write_letter_game", "practise_letter", "scratch_card" } }, function()
    writeAgain(level)
    practise(level)
    uncover(level)
  end)
end
