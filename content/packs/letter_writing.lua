-- The two letter-writing scenes, which a letter pack defines by calling
--
--   writingScenes.game(level, "WriteScene_1", host, 3)  -- game mode: letters fly into a row of stars
--   writingScenes.learn(level, "StudyScene_1", host)   -- learn mode: magic circles, then the animal
--
-- with its row of the course, the scene's name and the object that hosts the level's script (or nil); in game
-- mode also how many games the scene's bar of games holds, whose end the row of stars keeps clear of.
--
-- Game mode, in the garden: the child writes each letter on the big sheet of the easel, while the small
-- board beside it draws the letter by itself. A written letter flies up into its star of the row, and when
-- every star is lit the lock springs open.
--
-- Learn mode, in the garden at dusk: the capital and then the small letter are written on a magic page in a
-- glowing frame. Each vanishes into a circle of runes, the capital above and the small letter below, and
-- when the level's script asks for it the letter's animal comes out of a burst of light between them.
--
-- On the writing canvas, as on every canvas, a unit is one design pixel, and a skeleton is scaled by 100.
local animals = require "art.animals"
local figure = require "lib.figure"
local gameBar = require "templates.game_bar"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local particles = require "lib.particles"
local scene = require "lib.scene"
local ui = require "lib.ui"
local writing = require "art.writing_kit"

local object, c = scene.object, scene.components

local writingScenes = {}

-- Half the height that the writing camera sees. In game mode a unit is 50 design pixels, so that a letter
-- stands a little below the middle and its demonstration a little aside. In learn mode it is 5: there the
-- demonstration already stands apart on the page, and what the letters' controllers move in world units
-- (the demonstration of some letters aside, the letters into the middle as they vanish) stays a nudge that
-- keeps everything on a 4:3 screen.
local GAME_CAMERA, LEARN_CAMERA = 7.68, 76.8
local SKELETON_SCALE = 100
-- Above the letters, which are created last on the canvas: what follows the finger and what bursts.
local OVER_THE_LETTERS = 5

local ROW_Y, ROW_SPACING = 290, 140
local LOCK_SCALE, LOCK_DROP = 85, 30 -- So that the open shackle stays below the top of the screen.
local LOCK_GAP = 170
local LEARN_LETTER = { 190, 0 }
-- Where the circles of the capital and of the small letter glow, above and below the page; the letters
-- vanish into the light between them.
local UPPER_CIRCLE, LOWER_CIRCLE = { 0, 150 }, { 0, -150 }
local CIRCLE_TILT = 0.32 -- How flat a circle on the ground looks from the front.

local function looping(path, motion)
  local machine = { default = "loop", states = { loop = { motion, loop = true } } }
  return c.Animator { controller = figure.controller(path, machine) }
end

local function camera(size)
  return object "Main Camera" { position = { 0, 0, -10 }, c.Camera { orthographicSize = size, background = palette.sky } }
end

-- The letters that a level's scene writes: a capital and a small letter for one letter, else each character.
local function letterCount(level)
  return (#level.text == 1 and level.text:find("%l")) and 2 or #level.text
end

-- What has to be drawn over the letters gets a place of its own in the drawing order.
local function overTheLetters(name, description)
  return scene.extend(ui.group(name)(description), { c.DrawGroup { sortingOrder = OVER_THE_LETTERS } })
end

-- The objects beside every letter template: the burst when it is written, and the places of its parts.
local function besideTheLetters(letterPlace)
  return {
    overTheLetters("FinishEffect", { position = letterPlace, particles.starBurst { playOnCreate = false } }),
    ui.group "BigPos" { position = letterPlace },
    ui.group "LitPos" { position = letterPlace },
    overTheLetters("Sparkles", { particles.sparkleTrail { playOnCreate = false } }),
    ui.group "AlphaAudioPlayer" { c.AudioSource {} },
  }
end

---- Game mode

-- The stars and the lock share the room between the bar of games and the right edge of a 4:3 screen: in one
-- row, or in two of smaller stars, whichever lets them be larger, and never larger than full size.
local ROOM_RIGHT, CLEAR_OF_BAR = 500, 24
local STAR_SIDE, LOCK_SIDE = 100, 100 -- About, at full size.
local ROWS_APART, MOST_IN_TWO_ROWS = 70, 0.58

local function starPlaces(count, barGames)
  local roomLeft = gameBar.reach(barGames) + CLEAR_OF_BAR
  local room = ROOM_RIGHT - roomLeft
  local function fitting(perRow) return room / (ROW_SPACING * (perRow - 1) + LOCK_GAP + (STAR_SIDE + LOCK_SIDE) / 2) end
  local one, two = math.min(1, fitting(count)), math.min(MOST_IN_TWO_ROWS, fitting(math.ceil(count / 2)))
  local rows = two > one and 2 or 1
  local size = math.max(one, two)
  local perRow = math.ceil(count / rows)
  local left = roomLeft + STAR_SIDE / 2 * size
  local function place(j) -- Of the j-th letter, from 0.
    local row = j // perRow
    local y = rows == 1 and ROW_Y or ROW_Y + ROWS_APART / 2 * (1 - 2 * row)
    return { left + (j % perRow) * ROW_SPACING * size, y }
  end
  local lockAt = { left + ((perRow - 1) * ROW_SPACING + LOCK_GAP) * size, ROW_Y - LOCK_DROP * size }
  return place, lockAt, size
end

-- The eleven stars, in reading order; the level's letters take those from the first, or from the second
-- for an even count.
local function starRow(level, barGames)
  local count = letterCount(level)
  local first = count % 2 == 1 and 0 or 1
  local last = math.min(first + count - 1, 10)
  local place, lockAt, size = starPlaces(last - first + 1, barGames)
  local stars = {}
  for k = 0, 10 do
    stars[k + 1] = object("star_" .. k) {
      position = place(k - first), scale = SKELETON_SCALE * size,
      c.Armature { skeleton = writing.rowStarSkeleton, animation = "1" },
    }
  end
  local lock = object "locker" {
    position = lockAt, scale = LOCK_SCALE * size,
    c.Armature { skeleton = writing.lockSkeleton, animation = "1" },
  }
  return stars, lock
end

-- A butterfly over the small board, a bee between the boards, and a snail on its way along the foot of the
-- easel; all within what a 4:3 screen shows.
local function gardenLife()
  return {
    ui.image "butterfly" {
      sprite = writing.butterfly, position = { -360, 175 },
      looping("Write/Common/Animations/butterfly", m.together(
        m.drift { x = 80, y = 16, time = 7 }, m.sway { angle = 16, time = 0.45 }, m.bob { height = 12, time = 1.3 })),
    },
    ui.image "bee" {
      sprite = writing.bee, position = { -200, -250 },
      looping("Write/Common/Animations/bee", m.together(m.drift { x = -40, y = 24, time = 5 }, m.bob { height = 12, time = 0.4 })),
    },
    ui.image "snail" {
      sprite = writing.snail, position = { 400, -304 },
      looping("Write/Common/Animations/snail", m.together(
        m.sequence(m.fadeIn { time = 0.6 }, m.move { to = { -300, 0 }, time = 18, ease = "linear" }, m.fade { time = 0.6 }),
        m.fill(19.2, m.breathe { depth = 0.05, time = 1 }))),
    },
  }
end

function writingScenes.game(level, name, host, barGames)
  local stars, lock = starRow(level, barGames)
  scene.define(name, {
    camera(GAME_CAMERA),
    ui.canvas "Garden" {
      sortingOrder = -1,
      ui.background "garden" { sprite = writing.garden },
      gardenLife(),
    },
    ui.canvas "Canvas" {
      c.GameWriteLetterMain {},
      stars,
      lock,
      besideTheLetters(writing.GAME_LETTER),
    },
    host or false,
  })
end

---- Learn mode

-- A circle of runes lying on the ground, turning slowly, with motes of light rising from it.
local function runeCircle(name, place)
  return ui.group(name) {
    position = place,
    ui.group "ground" {
      scale = { 1, CIRCLE_TILT, 1 },
      ui.image "runes" { sprite = writing.runeCircle, looping("Write/Common/Animations/runes_" .. name, m.spin { turns = 1, time = 12 }) },
    },
    -- Bursts whenever the circle is shown, as a letter vanishes into it.
    ui.group "flash" { particles.starBurst { shapeSize = 120, speed = { 200, 700 }, size = { 20, 44 } } },
    ui.group "motes" {
      position = { 0, 10 },
      c.ParticleSystem {
        sprite = kit.particle.sparkle, colors = { palette.white, palette.light.yellow, palette.light.purple },
        looping = true, rate = 14, shape = "Box", shapeSize = { 260, 30 }, worldSpace = false,
        startLifetime = { 0.8, 1.4 }, direction = 90, spread = 20, speed = { 60, 140 },
        size = { 14, 30 }, spin = { -90, 90 }, sizeOverLife = { 0.3, 1, 0.7, 0 },
      },
    },
  }
end

local function magicEffect()
  return ui.group "MagicEffect" {
    position = { 0, 0 },
    ui.image "rays" {
      sprite = writing.magicRays,
      looping("Write/Common/Animations/magic_rays", m.together(m.spin { turns = 1, time = 10 }, m.pulse { scale = 1.08, time = 1.2 })),
    },
    ui.group "burst" { particles.starBurst {} },
  }
end

-- Fireflies over the dusky garden.
local function duskLife()
  return {
    ui.group "fireflies" {
      position = { 0, -120 },
      particles.twinkle { shapeSize = { 1600, 360 }, rate = 8, colors = { palette.light.yellow, palette.light.lime } },
    },
    ui.image "butterfly" {
      sprite = writing.butterfly, position = { 360, 300 }, color = palette.light.purple,
      looping("Write/Common/Animations/dusk_butterfly", m.together(
        m.drift { x = 70, y = 50, time = 8 }, m.sway { angle = 16, time = 0.45 }, m.bob { height = 16, time = 1.5 })),
    },
  }
end

-- The level's animal: "1" comes alive out of the light, "2" jumps for joy. It stands on the lower circle.
local function animal(level)
  local word = level.example
  local size = 300
  local rig = {
    { name = "shadow", picture = kit.shadow, scale = 1.2, opacity = 0.8 },
    { name = "body" },
    { name = "animal", parent = "body", at = { 0, size / 2 - 26 }, picture = animals.picture(word, size) },
  }
  local sparkles = {}
  for i = 1, 10 do
    sparkles[i] = "sparkle" .. i
    table.insert(rig, {
      name = sparkles[i], at = { 0, size / 2 }, scale = 1.2, picture = kit.particle.sparkle, active = false,
      color = ({ palette.light.yellow, palette.pink, palette.white, palette.light.purple })[i % 4 + 1],
    })
  end
  local alive = m.fill(1.2, m.on("body", m.breathe { depth = 0.05, time = 1.2 }))
  local skeleton = figure.skeleton(("Write/%s/Animations/animal_skeleton"):format(level.text), rig, {
    ["1"] = m.together(
      m.on("shadow", m.popIn { time = 0.6 }),
      m.scatter { pieces = sparkles, reach = 220, time = 0.9 },
      m.on("body", m.sequence(m.popIn { time = 0.6 }, m.times(2, m.hop { height = 50, time = 0.55 }), alive))),
    ["2"] = m.together(
      m.on("body", m.sequence(
        m.hop { height = 100, time = 0.7, squash = 0.2 }, m.shake { angle = 12, time = 0.6 }, m.hop { height = 60, time = 0.5 })),
      m.after(0.3, m.scatter { pieces = sparkles, reach = 240, time = 0.8 })),
  })
  scene.template(("Write/%s/Prefabs/Animal"):format(level.text), object "Animal" {
    position = { LOWER_CIRCLE[1], LOWER_CIRCLE[2] }, scale = SKELETON_SCALE,
    c.Armature { skeleton = skeleton },
  })
end

function writingScenes.learn(level, name, host)
  animal(level)
  scene.define(name, {
    camera(LEARN_CAMERA),
    ui.canvas "Garden" {
      sortingOrder = -1,
      ui.background "garden" { sprite = writing.magicGarden },
      duskLife(),
    },
    ui.canvas "Canvas" {
      c.LearnWriteLetterMain {
        magicCircle_2 = "magicCircle_2", magicCircle_1 = "magicCircle_1", WriteMask = "WriteMask", MagicEffect = "MagicEffect",
      },
      ui.image "WriteMask" { sprite = writing.maskFrame, position = { 0, -15 } },
      runeCircle("magicCircle_2", UPPER_CIRCLE),
      runeCircle("magicCircle_1", LOWER_CIRCLE),
      magicEffect(),
      besideTheLetters(LEARN_LETTER),
    },
    host or false,
  })
end

return writingScenes
