-- The number book, lying open on a picnic blanket. Each page holds one digit on a round badge, and as
-- many stars as it counts. The curled corners turn the pages; tapping the badge starts that digit.
local art = require "art.numbers_course"
local digits = require "figures.digits"
local effects = require "lib.effects"
local frame = require "art.numbers_frame"
local particles = require "lib.particles"
local scene = require "lib.scene"
local sound = require "lib.sound"

local object, c = scene.object, scene.components

local NUMBERS = { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十" }
local PINYIN = { "yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2" }

sound.clip("Audios/fanye", effects.whoosh)
sound.clip("Audios/appear", effects.sparkle)
for n = 1, 10 do
  sound.chinese("Audios/num_title/title_" .. n, "我们一起学数字" .. NUMBERS[n] .. "！",
    "wo3 men5 yi4 qi3 xue2 shu4 zi4 " .. PINYIN[n] .. "!")
end

local ORDER = { background = -10, book = 0, corner = 2, badge = 3, digit = 4, play = 5, turning = 6 }
local BOOK_AT = { 0, -0.3 }
local HALF = art.PAGE[1] / 200 + 0.02 -- From the spine to the middle of a page.
local LEFT, RIGHT = { -HALF, BOOK_AT[2] }, { HALF, BOOK_AT[2] }
local BADGE_AT = { LEFT[1], LEFT[2] + 0.1 }

local tags = {}
for n = 1, 10 do
  tags[n] = object("tag_" .. n) {
    position = BADGE_AT,
    c.SpriteRenderer { sprite = art.badge, sortingOrder = ORDER.badge },
    c.CircleCollider { radius = 1.6 },
    object "digit" { position = { 0, -1.05 }, scale = 0.82, c.Armature { skeleton = digits.skeleton(n), animation = "1", sortingOrder = ORDER.digit } },
    object "play" { position = { 1.25, -1.2 }, c.SpriteRenderer { sprite = art.playBadge, sortingOrder = ORDER.play } },
    object "things" { position = { RIGHT[1] - BADGE_AT[1], 0.2 }, c.SpriteRenderer { sprite = art.pageThings[n], sortingOrder = ORDER.badge } },
  }
end

local function half(name, at, corner)
  return object(name) {
    position = at,
    c.SpriteRenderer { sprite = corner, sortingOrder = ORDER.corner },
    c.BoxCollider { size = { art.PAGE[1] / 100, art.PAGE[2] / 100 } },
  }
end

local function press(k, effect)
  scene.template("Prefabs/UI_Press_" .. k, object("UI_Press_" .. k) { effect })
end
press(1, particles.starBurst { destroyWhenDone = true })
press(2, particles.confetti { destroyWhenDone = true })
press(3, particles.starBurst { destroyWhenDone = true, colors = { "#ff8fb8", "#a07cec", "#42a0f5", "#ffd83d" } })

scene.define("GameMainScene", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = art.room, sortingOrder = ORDER.background } },
  object "book" { position = BOOK_AT, c.SpriteRenderer { sprite = art.book, sortingOrder = ORDER.book } },
  half("book_left", LEFT, art.cornerLeft),
  half("book_right", RIGHT, art.cornerRight),
  tags,
  object "page_num" { position = { RIGHT[1], BOOK_AT[2] - 2.45 }, c.SpriteRenderer { sprite = "Sprites/page_1", sortingOrder = ORDER.badge } },
  object "OpeningBook" { position = BOOK_AT, c.Armature { skeleton = art.turningPage, animation = "1", sortingOrder = ORDER.turning } },
  object "TurnEffect" { particles.starBurst { playOnCreate = false } },
  object "showEffect" { position = BADGE_AT, particles.starBurst { playOnCreate = false } },
  object "loginEffect" { particles.confetti { playOnCreate = false } },
  object "twinkle" { particles.twinkle { sortingOrder = ORDER.turning + 1 } },
  object "Write_Main" { c.Write_Main {} },
  frame.returnButton "Write_Main",
})
