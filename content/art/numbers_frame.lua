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

-- The table where the cards lie: a bright room with bunting, and a long tablecloth.
frame.cardsBackground = picture.background("Sprites/numbers/cards_bg", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { { 0, light.sky }, { 1, palette.mix(light.sky, white, 0.5) }, to = { 0, 1 } }),
  scenery.scatter(18, { 40, 30, 1624, 400 }, function(x, y, chance)
    return kit.draw.sparkle(x, y, 6 + 10 * chance, white)
  end),
  (function()
    local flags, hues = {}, { "red", "yellow", "green", "blue", "orange", "purple", "pink" }
    for i = 0, 25 do
      local x = 24 + i * 64
      local sag = 30 * math.sin(math.pi * ((x % 832) / 832))
      local hue = hues[i % #hues + 1]
      flags[#flags + 1] = svg.polygon({ { x - 24, 40 + sag, 0.1 }, { x + 24, 40 + sag, 0.1 }, { x, 100 + sag, 0.2 } }, palette[hue])
    end
    return { svg.line("M0 38 Q416 98 832 38 Q1248 98 1664 38", 4, palette.brown), flags }
  end)(),
  svg.rect(0, 520, 1664, 248, 0, palette.cream),
  svg.rect(0, 520, 1664, 22, 0, dark.cream),
  scenery.scatter(40, { 20, 560, 1644, 750 }, function(x, y, chance)
    return svg.circle(x, y, 10 + 8 * chance, chance > 0.5 and light.pink or light.yellow)
  end),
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
