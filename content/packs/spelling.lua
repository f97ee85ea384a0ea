-- The spelling module of every word level, from one description.
--
-- In the meadow, the word's animal stands above a row of empty slots, one for each letter, and the
-- letters lie below as big tiles, shuffled. The child drags each tile into a slot that wants its letter:
-- a right drop snaps in with a pop and the letter's name, a wrong one glides back with a soft knock.
-- When the word is whole it is said, the animal cheers, and the stars end the module; mistakes lower them.
local animals = require "art.animals"
local cards = require "art.letter_cards"
local course = require "course"
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local pack = require "lib.pack"
local picture = require "lib.picture"
local scene = require "lib.scene"
local sound = require "lib.sound"
local spelling = require "art.spelling"

local object, c = scene.object, scene.components

---- What every word level shares, built in

local voice = {
  drag = sound.chinese("Audios/spelling/drag", "把字母拖到格子里，拼出单词吧！",
    "ba3 zi4 mu3 tuo1 dao4 ge2 zi5 li3, pin1 chu1 dan1 ci2 ba5!"),
  notThere = sound.chinese("Audios/spelling/not_there", "不是这个格子哦，再试试！", "bu2 shi4 zhe4 ge4 ge2 zi5 o5, zai4 shi4 shi5!"),
  done = sound.chinese("Audios/spelling/done", "拼对了，真棒！", "pin1 dui4 le5, zhen1 bang4!"),
}
local sounds = {
  pop = sound.clip("Audios/spelling/fx_pop", effects.pop),
  back = sound.clip("Audios/spelling/fx_back", effects.putDown),
  pickUp = sound.clip("Audios/spelling/fx_pick_up", effects.pickUp),
  cheer = sound.clip("Audios/spelling/fx_cheer", effects.fanfare),
}

-- World units: the camera shows 7.68 from top to bottom, and at least 10.24 across.
local ROW_WIDTH, PITCH, SPACE = 9.2, 1.45, 0.5
local ANIMAL_Y, SLOT_Y = 2.45, 0.5
local TILE_ROWS = { { -2.0 }, { -1.45, -2.9 } }
local TILE_PITCH, MOST_IN_ROW = 1.75, 5

local function looping(path, motion)
  local machine = { default = "loop", states = { loop = { motion, loop = true } } }
  return c.Animator { controller = figure.controller(path, machine) }
end

local animalMoves = figure.controller("Animations/spelling/animal", {
  default = "idle",
  states = {
    idle = { m.breathe { time = 2.4 }, loop = true },
    cheer = { m.sequence(m.times(3, m.hop { height = 0.55, time = 0.55 }), m.wait(0.2)), transitions = { { to = "idle", exitTime = 1 } } },
  },
})

---- One word

-- The letters of the word, and the gaps between its parts, as in "queen bee".
local function lettersOf(level)
  local letters, gaps, spaces = {}, {}, 0
  for glyph in level.english:gmatch(".") do
    if glyph == " " then
      spaces = spaces + 1
    else
      table.insert(letters, glyph:lower())
      gaps[#letters] = spaces
    end
  end
  return letters, gaps, spaces
end

-- The same order for every bake, and never the word itself.
local function shuffled(count, seed)
  local order = {}
  for i = 1, count do order[i] = i end
  local state = seed * 7919 + 17
  local function nextRandom(range)
    state = (state * 1103515245 + 12345) % 2147483648
    return state % range + 1
  end
  repeat
    for i = count, 2, -1 do
      local j = nextRandom(i)
      order[i], order[j] = order[j], order[i]
    end
    local same = 0
    for i = 1, count do if order[i] == i then same = same + 1 end end
  until count < 2 or same < count
  return order
end

-- A letter as large as fits on its tile, tails such as those of g and y included.
local function letterPicture(letter)
  return picture.draw("Sprites/spelling/letter_" .. letter, { size = { 112, 112 }, origin = "centre", lettering.fitted(letter, 100, 104) })
end

local function spell(level)
  local letters, gaps, spaces = lettersOf(level)
  local count = #letters
  local pitch = math.min(PITCH, ROW_WIDTH / (count + SPACE * spaces))
  local slotScale = math.min(1, (pitch - 0.08) / (spelling.SLOT[1] / 100))
  local rowWidth = pitch * (count - 1 + SPACE * spaces)

  local values = {
    { name = "word", value = table.concat(letters) },
    { name = "slotScale", value = tostring(slotScale) },
    { name = "drag", value = voice.drag }, { name = "notThere", value = voice.notThere }, { name = "done", value = voice.done },
    { name = "say", value = sound.english("Audios/spelling/word", level.english) },
    { name = "fxPop", value = sounds.pop }, { name = "fxBack", value = sounds.back },
    { name = "fxPickUp", value = sounds.pickUp }, { name = "fxCheer", value = sounds.cheer },
  }
  local named = {}
  for _, letter in ipairs(letters) do
    if not named[letter] then
      named[letter] = true
      table.insert(values, { name = "name_" .. letter, value = sound.letter("Audios/spelling/name_" .. letter, letter) })
    end
  end

  local slots = {}
  for i, letter in ipairs(letters) do
    slots[i] = object(("slot_%d_%s"):format(i, letter)) {
      position = { -rowWidth / 2 + pitch * (i - 1 + SPACE * gaps[i]), SLOT_Y, 0.5 },
      scale = slotScale,
      c.SpriteRenderer { sprite = spelling.slot, sortingOrder = 2 },
      c.BoxCollider { size = { 1.2, 1.3 }, isTrigger = true },
      c.MoveTargetObject { triggerName = "tile_" },
    }
  end

  -- The tiles lie in one row, or two for a long word, each a little off the line.
  local rows = TILE_ROWS[count > MOST_IN_ROW and 2 or 1]
  local firstRow = math.ceil(count / #rows)
  local tiles = {}
  for place, i in ipairs(shuffled(count, level.id)) do
    local row = place <= firstRow and 1 or 2
    local inRow = row == 1 and firstRow or count - firstRow
    local k = row == 1 and place or place - firstRow
    local letter = letters[i]
    tiles[place] = object(("tile_%d_%s"):format(i, letter)) {
      position = { (k - (inRow + 1) / 2) * TILE_PITCH + ((place * 37) % 7 - 3) * 0.05, rows[row] + ((place * 53) % 5 - 2) * 0.05, 0 },
      c.BoxCollider { size = { 1.3, 1.4 } },
      object "face" {
        object "tile" { c.SpriteRenderer { sprite = spelling.tile, sortingOrder = 4 } },
        object "letter" { position = { 0, 0.02, -0.01 }, c.SpriteRenderer { sprite = letterPicture(letter), sortingOrder = 5 } },
      },
    }
  end

  scene.define("CreatorScene_1", {
    scene.camera(),
    object "background" { c.SpriteRenderer { sprite = cards.meadow, sortingOrder = -2 } },
    object "butterfly" {
      position = { -3.7, 2.3 },
      looping("Animations/spelling/butterfly", m.together(m.drift { x = 0.8, y = 0.3, time = 6 }, m.sway { angle = 14, time = 0.5 })),
      c.SpriteRenderer { sprite = cards.butterfly, sortingOrder = -1 },
    },
    object "animal" {
      position = { 0, ANIMAL_Y, 0.2 },
      object "body" { c.Animator { controller = animalMoves }, c.SpriteRenderer { sprite = animals.picture(level, 190), sortingOrder = 1 } },
    },
    object "board" {
      position = { 0, SLOT_Y, 0.6 },
      c.SpriteRenderer { sprite = spelling.board("Sprites/spelling/board", (rowWidth + pitch) * 100), sortingOrder = 1 },
    },
    slots,
    tiles,
    object "game" { c.MoveTargetTouch { MoveObjectZ = -1, MoveSpeed = 0.25, MoveOriginSpeed = 0.45 } },
    object "hand" { active = false, c.SpriteRenderer { sprite = kit.hand, sortingOrder = 8 } },
    object "voice" { c.AudioSource {} },
    object "effects" { c.AudioSource {} },
    object "level" {
      c.ScriptHostBehaviour {
        scriptName = "SpellWord",
        valueParams = values,
        objectParams = {
          { name = "game", value = "game" }, { name = "hand", value = "hand" }, { name = "animal", value = "animal/body" },
          { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
        },
      },
    },
  })
end

for _, level in ipairs(course.words) do
  pack.define({ level = level, module = "Creator", scripts = { "spell_word" } }, function() spell(level) end)
end
