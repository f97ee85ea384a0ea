-- What every digit game's scene shares: the digit walking in, the teaching figure, the card table that the
-- background scrolls to, the counting numbers, the return button, the sound sources and the common voices.
--
--   local frame = require "art.numbers_frame"
--   scene.define("Write_N", {
--     scene.camera(),
--     frame.sources(),
--     object "num_bg" { frame.backdrop(myPlace), object "area1" { ... }, frame.cards { ... } },
--     frame.digit(N),
--     frame.teaching(N),
--     frame.returnButton "manager",
--     object "manager" { c.NumNManager {} },
--   })
--
-- World units are 100 design pixels. The card table lies one screen to the right of the game's place.
local digits = require "figures.digits"
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local track = require "art.digit_track"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local frame = {
  SCREEN_UNITS = 16.64, -- How far the background scrolls to the cards.
  DIGIT_START = { -10, -2.33, 1 }, -- Off the screen; it walks to (-3.41, -2.33).
  order = { backdrop = -10, game = 0, digit = 6, teaching = 7, numbers = 9 },
  TEACHING_SCALE = 0.8,
}

---- Pictures

frame.returnMain = picture.draw("Sprites/return_main", {
  size = { 112, 112 }, origin = "centre", kit.draw.iconButton("orange", kit.sign.home),
})

-- The numbers that count the cards, in the lettering of the letters and digits.
for n = 1, 10 do
  local size = 220
  picture.draw("Sprites/tipsnum" .. n, {
    size = { math.ceil(lettering.width(tostring(n), size)), math.ceil(1.4 * size) }, origin = "centre",
    lettering.shape(tostring(n), size),
  })
end

-- A playing card lying face down: a star on a sky-blue back inside a white rim.
local CARD = { 240, 300 }
local cardBack = picture.draw("Sprites/numbers/card_back", {
  size = { CARD[1] + 16, CARD[2] + 16 }, origin = "centre",
  svg.group { shadow = { y = 5, blur = 4, colour = palette.shadow, opacity = 0.3 },
    svg.rect(-CARD[1] / 2, -CARD[2] / 2, CARD[1], CARD[2], 30, white) },
  svg.shaded(svg.rect(-CARD[1] / 2 + 12, -CARD[2] / 2 + 12, CARD[1] - 24, CARD[2] - 24, 22), palette.sky, dark.sky, { 0, 6 }),
  scenery.scatter(7, { -90, -125, 90, 125 }, function(x, y, chance)
    return kit.draw.sparkle(x, y, 8 + 8 * chance, light.sky)
  end),
  svg.circle(0, 0, 62, light.sky),
  kit.draw.star(46, "yellow"),
  svg.text("?", 0, 4, { size = 54, fill = dark.orange }),
})

-- "1" waits and wobbles a little; "2" turns the card over, which leaves it edge on and gone.
frame.cardSkeleton = figure.skeleton("Animations/numbers/card_skeleton", {
  { name = "card" },
  { name = "back", parent = "card", picture = cardBack },
}, {
  ["1"] = { m.fill(3, m.on("card", m.after(1.2, m.sway { angle = 3, time = 0.8 }))), times = 0 },
  ["2"] = m.on("card", m.together(
    m.keys("scale", { { 0, 1 }, { 0.15, { 1.12, 1.12 } }, { 0.45, { 0, 1.12 } } }),
    m.keys("position", { { 0, { 0, 0 } }, { 0.15, { 0, 24 } }, { 0.45, { 0, 10 } } }))),
})

-- The corner of a playroom where the cards are counted. A warm wall with the numbers one to ten hung along
-- its top, and a round rug on the wooden floor that the cards stand over; to the sides, which only a wide
-- screen shows, a window and shelves of toys. On a 4:3 screen (x 320 to 1344) the middle stays calm, for
-- the digit, the cards and what they hide.
local WALL = 545 -- Where the wall meets the floor.

-- A little window with curtains, about 270 by 290, centred on (x, y).
local function window(x, y)
  local pane = svg.rect(-105, -120, 210, 240, 24)
  local curtain = svg.path("M-130 -138 H-44 Q-56 -30 -108 14 Q-94 70 -100 118 H-130 Z", light.red)
  return svg.group {
    at = { x, y },
    svg.group { clip = pane, fill = palette.sky, pane, scenery.cloud(34, -60, 0.42), scenery.sun(-50, -76, 0.3),
      svg.ellipse(-20, 140, 180, 76, light.green), svg.ellipse(90, 150, 130, 60, palette.lime) },
    svg.group { fill = "none", stroke = light.cream, width = 12, pane, svg.path("M0 -120 V120 M-105 0 H105") },
    curtain, svg.group { scale = { -1, 1 }, curtain },
    svg.line("M-140 -138 H140", 12, palette.brown), svg.line("M-128 126 H128", 18, white),
  }
end

-- A shelf whose top is centred on (x, y), with toys standing on it.
local function shelf(x, y, icons)
  local width, toys = 112 * #icons + 36, {}
  for i, icon in ipairs(icons) do toys[i] = svg.noto(icon, x + 112 * (i - (#icons + 1) / 2), y - 46, 96) end
  return {
    svg.rect(x - width / 2 + 30, y, 16, 46, 8, dark.brown), svg.rect(x + width / 2 - 46, y, 16, 46, 8, dark.brown),
    toys,
    svg.shaded(svg.rect(x - width / 2, y, width, 22, 11), light.brown, palette.brown, { 0, 6 }),
  }
end

-- The numbers one to ten on little cards, pegged to a string that sags between its ends.
local function frieze(left, right, top)
  local cards, gap = {}, (right - left) / 10
  local sag = 26
  for n = 1, 10 do
    local x = left + gap * (n - 0.5)
    local t = (x - left) / (right - left)
    local y = top + 4 * sag * t * (1 - t)
    local hue = lettering.hue(tostring(n))
    cards[n] = svg.group { at = { x, y }, rotate = (n % 2 == 0 and 4 or -4),
      svg.rect(-30, 4, 60, 70, 12, { fill = white, shadow = { y = 3, blur = 2.5, colour = palette.shadow, opacity = 0.25 } }),
      svg.rect(-24, 10, 48, 58, 9, light[hue]),
      svg.text(tostring(n), 0, 40, { size = n == 10 and 32 or 42, fill = palette[hue], weight = 1 }),
      svg.rect(-5, -6, 10, 16, 3, dark.brown),
    }
  end
  local cord = svg.format("M%s %s Q%s %s %s %s", left - 30, top - 4, (left + right) / 2, top + 2 * sag + 6, right + 30, top - 4)
  return { svg.line(cord, 4, palette.brown), cards }
end

frame.cardsBackground = picture.background("Sprites/numbers/cards_bg", {
  -- The wall: soft stripes above a panel of wainscot.
  svg.rect(0, 0, 1664, WALL, 0, svg.linear { palette.mix(light.yellow, white, 0.45), { 1, palette.mix(light.peach, white, 0.2) } }),
  (function()
    local stripes = {}
    for x = 0, 1664, 96 do stripes[#stripes + 1] = svg.rect(x - 24, 0, 48, WALL, 0) end
    return svg.group { fill = white, opacity = 0.35, stripes }
  end)(),
  svg.rect(0, WALL - 120, 1664, 120, 0, palette.mix(light.orange, white, 0.35)),
  svg.rect(0, WALL - 128, 1664, 14, 7, light.brown),
  frieze(350, 1314, 22),
  -- The wide screen's sides: shelves on the left, below the return button, and a window on the right.
  shelf(170, 300, { "teddy-bear", "robot" }), shelf(170, 450, { "abacus", "sailboat" }),
  window(1495, 250), svg.noto("potted-plant", 1610, WALL - 40, 170),
  -- The floor, of boards, and the skirting between it and the wall.
  svg.rect(0, WALL, 1664, 768 - WALL, 0, svg.linear { light.brown, { 1, palette.peach } }),
  (function()
    local joints = {}
    for i = -9, 9 do joints[#joints + 1] = svg.line(svg.format("M%s %s L%s 768", 832 + 110 * i, WALL, 832 + 170 * i), 3, palette.brown) end
    return svg.group { opacity = 0.25, joints }
  end)(),
  svg.rect(0, WALL - 14, 1664, 24, 0, dark.cream), svg.rect(0, WALL - 14, 1664, 17, 0, light.cream),
  -- The rug under the cards, and a few toys left on the floor at the sides.
  svg.ellipse(900, 672, 600, 84, { fill = dark.pink, opacity = 0.5 }),
  svg.ellipse(900, 664, 590, 80, palette.pink), svg.ellipse(900, 662, 556, 66, light.pink),
  svg.ellipse(900, 662, 520, 54, { fill = "none", stroke = white, width = 5, dash = { 16, 14 } }),
  svg.noto("soccer-ball", 1575, 700, 96), svg.noto("game-die", 240, 712, 70), svg.noto("books", 1440, 610, 110),
})

---- Sounds

sound.loop("Audios/common/num_bg", notes.music {
  tempo = 112, room = 0.3,
  { "marimba", "C5 E5 G5 E5 | F5 A5 G5 . | E5 G5 C6 G5 | D5 F5 E5 . |", velocity = 70 },
  { "pizzicato", "C3 G3 C3 G3 | F2 C3 G2 D3 | C3 G3 A2 E3 | G2 D3 C3 G2 |", velocity = 60 },
  { "drums", "kick hat snare hat |", velocity = 35 },
})
sound.clip("Audios/common/num_walk", effects.footsteps)
sound.clip("Audios/common/show_item", effects.magic)
sound.clip("Audios/common/click_card", effects.tap)
sound.clip("Audios/common/open_card", effects.whoosh)
sound.chinese("Audios/common/dub_card", "翻开卡片，数一数吧！", "fan1 kai1 ka3 pian4, shu3 yi5 shu3 ba5!")
local NUMBERS = { { "一", "yi1" }, { "二", "er4" }, { "三", "san1" }, { "四", "si4" }, { "五", "wu3" },
  { "六", "liu4" }, { "七", "qi1" }, { "八", "ba1" }, { "九", "jiu3" }, { "十", "shi2" } }
for n, number in ipairs(NUMBERS) do sound.chinese("Audios/common/dub_num" .. n, number[1] .. "！", number[2]) end
sound.chinese("Audios/common/dub_praise1", "真棒！", "zhen1 bang4!")
sound.chinese("Audios/common/dub_praise2", "太好了！", "tai4 hao3 le5!")
sound.chinese("Audios/common/dub_praise3", "你真厉害！", "ni3 zhen1 li4 hai5!")

---- Objects

-- The three sources that the frame plays on: music, effects and the voice.
function frame.sources()
  return {
    object "AudioBg" { c.AudioSource {} },
    object "AudioEffects" { c.AudioSource {} },
    object "AudioDub" { c.AudioSource {} },
  }
end

-- The game's place at the left, the card table to the right of it.
function frame.backdrop(place)
  return {
    object "place" { c.SpriteRenderer { sprite = place, sortingOrder = frame.order.backdrop } },
    object "table" { position = { frame.SCREEN_UNITS, 0 }, c.SpriteRenderer { sprite = frame.cardsBackground, sortingOrder = frame.order.backdrop } },
  }
end

-- The card area: one group per card at `places` (world units, on the card table), each with its `items[i]`
-- (an object, named "item", that the card hides). The digit stands at the left of the table.
function frame.cards(places, items)
  local groups = {}
  for i, at in ipairs(places) do
    groups[i] = object("item" .. i) {
      position = at,
      items[i],
      object "card" {
        c.Armature { skeleton = frame.cardSkeleton, animation = "1", sortingOrder = frame.order.numbers - 1 },
        c.BoxCollider { size = { CARD[1] / 100, CARD[2] / 100 } },
      },
    }
  end
  return object "area2" { active = false, position = { frame.SCREEN_UNITS, 0 }, c.CardManager {}, groups }
end

function frame.digit(n)
  return object "number" {
    position = frame.DIGIT_START,
    c.Armature { skeleton = digits.skeleton(n), animation = "1", sortingOrder = frame.order.digit },
  }
end

-- The digit fills itself in stroke by stroke, as the child will write it: its road, pale, with the pieces of
-- its strokes on it in the digit's own colour. `at` is the figure's place on the screen.
function frame.teaching(n, at)
  local hue = lettering.hue(tostring(n))
  local figure = track.teaching(n, { ink = palette[hue], sheen = light[hue] })
  return ui.canvas "TeachCanvas" {
    sortingOrder = frame.order.teaching,
    ui.image "teaching" { sprite = figure.sprite, size = figure.size, position = at or { 60, 20 },
      scale = { frame.TEACHING_SCALE, frame.TEACHING_SCALE, 1 }, figure.segments },
  }
end

-- The small button at the top left that goes straight back to the map; `manager` names the object of the game.
function frame.returnButton(manager)
  return ui.canvas "ReturnCanvas" {
    mode = "Overlay", sortingOrder = 50,
    ui.iconButton "btnReturnMain" {
      sprite = frame.returnMain, pin = "topLeft", inset = { 25, 0, 0, 100 },
      onClick = scene.call("ReturnMain", nil, manager),
    },
  }
end

return frame
