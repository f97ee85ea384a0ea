-- Digit 6 in a garden at dusk. The digit walks in and writes itself; a path in the shape of "6" winds
-- through the garden. The child flies a firefly along it from the star, down the long curve and round the
-- loop, and a string of little lamps goes up behind it; the second time round the lamps light up in
-- colours. At the card table six cards hide six things that shine.
local figure = require "lib.figure"
local frame = require "art.numbers_frame"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local track = require "art.digit_track"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local DIGIT = 6
local STROKE = { stroke = 1 }
local CURVE, LOOP = { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 }
local LAMPS = 26
local LAMPS_UNTIL = 0.95 -- The last lamp, a little before the end, so that it lights before the end is reached.
local END_AT = 0.99
local ITEM_HOME = { 1.231, 1.364, 1 }
local ITEM_RADIUS = 0.18 -- With a lamp's, less than the lamps' spacing: at home it touches only the first.
local LAMP_RADIUS = 0.15
-- The areas where a held finger may be: down the curve and into the loop; the loop's bottom and right;
-- and its closing part, which comes back over the curve and counts only once the finger is round.
local STROKES = { { 0, 0.42 }, { 0.4, 0.78 }, { 0.74, 1 } }

---- The garden at dusk

local function lampPost(x, y, scale)
  return svg.group { at = { x, y }, scale = scale,
    svg.rect(-6, -150, 12, 150, 6, dark.night),
    svg.glow(0, -170, 70, light.yellow, 0.6),
    svg.shaded(svg.rect(-18, -190, 36, 40, 12), light.yellow, palette.yellow, { 4, 4 }),
    svg.path("M-24 -190 L0 -214 L24 -190 Z", dark.night),
  }
end

local function window(x, y) return svg.rect(x, y, 22, 22, 6, { fill = palette.yellow, stroke = dark.yellow, width = 3 }) end

local function house(x, y, scale, hue)
  return svg.group { at = { x, y }, scale = scale,
    svg.glow(0, -60, 140, light.yellow, 0.25),
    svg.shaded(svg.rect(-70, -110, 140, 110, 10), palette.mix(palette[hue], palette.night, 0.35), palette.mix(dark[hue], palette.night, 0.5), { 10, 0 }),
    svg.polygon({ { -86, -104, 0.1 }, { 0, -176, 0.15 }, { 86, -104, 0.1 } }, palette.mix(dark.red, palette.night, 0.3)),
    window(-44, -86), window(22, -86), window(-44, -46),
    svg.path("M6 0 V-40 A14 14 0 0 1 34 -40 V0 Z", palette.mix(palette.brown, palette.night, 0.3)),
  }
end

local garden = picture.background("Sprites/num6/garden", {
  scenery.sky "twilight",
  scenery.stars(46, { 20, 10, 1644, 260 }),
  scenery.moon(1225, 105, 0.75),
  scenery.hill({ 300, 270, 290, 250, 280, 300, 270, 290 }, palette.mix(palette.purple, palette.night, 0.45), palette.mix(dark.purple, palette.night, 0.5)),
  house(240, 420, 0.8, "peach"), house(1430, 410, 0.7, "sky"), house(1560, 430, 0.55, "pink"),
  scenery.tree(110, 470, 0.8, { hue = "teal", haze = { palette.night, 0.45 } }),
  scenery.tree(1250, 460, 0.6, { hue = "teal", haze = { palette.night, 0.45 } }),
  scenery.hill({ 430, 410, 420, 440, 415, 420, 440, 425 }, palette.mix(palette.green, palette.night, 0.35), palette.mix(dark.green, palette.night, 0.5)),
  lampPost(612, 520, 0.85), lampPost(1190, 520, 0.9),
  scenery.scatter(30, { 20, 460, 1644, 760 }, function(x, y, chance)
    return scenery.grass(x, y, 0.8 + 0.7 * chance, palette.mix(dark.green, palette.night, 0.3))
  end),
  scenery.bush(120, 720, 1.1, { hue = "teal", fruit = light.pink, haze = { palette.night, 0.3 } }),
  scenery.bush(1560, 730, 1, { hue = "teal", fruit = light.yellow, haze = { palette.night, 0.3 } }),
  -- Flowers at either side of the path, none in its way.
  scenery.scatter(5, { 280, 560, 640, 750 }, function(x, y, chance)
    return scenery.flower(x, y, 0.7 + 0.3 * chance, chance > 0.5 and light.purple or light.pink)
  end),
  scenery.scatter(5, { 1040, 560, 1400, 750 }, function(x, y, chance)
    return scenery.flower(x, y, 0.7 + 0.3 * chance, chance > 0.5 and light.pink or light.purple)
  end),
  svg.noto("owl", 150, 300, 80),
})

-- The way of the digit: a pale garden path, and the same path glowing once the lamps are lit.
local line = track.road("Sprites/num6/line", DIGIT, { fill = palette.mix(light.purple, white, 0.45), edge = palette.mix(palette.purple, palette.night, 0.3), centre = light.yellow })
local lit = track.road("Sprites/num6/line_lit", DIGIT, { fill = light.yellow, edge = palette.orange, centre = white, arrows = false, stars = false })

---- The lamps

local function bulb(name, glass, shade)
  return picture.draw("Sprites/num6/bulb_" .. name, {
    size = { 40, 50 }, origin = { 20, 8 },
    svg.group { scale = 0.6,
      svg.rect(-10, -12, 20, 16, 5, palette.grey),
      svg.line("M-10 -6 H10", 3, dark.grey),
      svg.shaded(svg.path("M-11 2 Q-24 16 -22 34 Q-18 60 0 62 Q18 60 22 34 Q24 16 11 2 Z"), glass, shade, { 5, 5 }),
      svg.ellipse(-9, 26, 5, 10, { fill = white, opacity = 0.7, rotate = 15 }),
    },
  })
end
local function halo(name, tint)
  return picture.draw("Sprites/num6/halo_" .. name, { size = { 110, 110 }, origin = { 55, 35 }, svg.glow(0, 20, 50, tint, 0.9) })
end
local COLOURS = {
  { "yellow", palette.yellow, dark.yellow, light.yellow },
  { "pink", palette.pink, dark.pink, light.pink },
  { "sky", palette.sky, dark.sky, light.sky },
}
local bulbs, halos = { { "off", bulb("off", palette.mix(light.grey, white, 0.4), light.grey) } }, {}
for i, colour in ipairs(COLOURS) do
  bulbs[#bulbs + 1] = { colour[1], bulb(colour[1], colour[2], colour[3]) }
  halos[i] = { colour[1], halo(colour[1], colour[4]) }
end

-- "1" is off; "2", "3" and "4" light it yellow, pink or blue, each with its own little dance.
local function lightUp(colour, dance)
  return m.together(m.on("bulb", m.look(colour), dance), m.on("glow", m.look(colour), m.keys("opacity", { { 0, 0 }, { 0.3, 1 } })))
end
local lampSkeleton = figure.skeleton("Animations/num6/lamp_skeleton", {
  { name = "glow", pictures = halos },
  { name = "bulb", pictures = bulbs },
}, {
  ["1"] = m.together(m.on("bulb", m.look()), m.on("glow", m.set("opacity", 0))),
  ["2"] = lightUp("yellow", m.pulse { scale = 1.3, time = 0.4 }),
  ["3"] = lightUp("pink", m.shake { angle = 14, time = 0.5 }),
  ["4"] = lightUp("sky", m.hop { height = 14, time = 0.4 }),
})

local lampChildren = {}
for i, at in ipairs(track.points(DIGIT, { stroke = 1, to = LAMPS_UNTIL }, LAMPS)) do
  lampChildren[i] = object("light" .. i) {
    position = { at[1], at[2], 0 }, layer = "Items",
    c.CircleCollider { radius = LAMP_RADIUS, isTrigger = true },
    c.Num6Light {},
    object "lamp" { scale = { 0, 0, 1 }, c.Armature { skeleton = lampSkeleton, animation = "1", sortingOrder = 4 } },
  }
end

---- The firefly that carries the light

local firefly = {
  glow = picture.draw("Sprites/num6/firefly_glow", { size = { 200, 200 }, origin = "centre", svg.glow(0, 0, 95, light.yellow, 0.9) }),
  wing = picture.draw("Sprites/num6/firefly_wing", {
    size = { 80, 60 }, origin = { 6, 50 },
    svg.path("M0 0 Q20 -52 64 -44 Q70 -14 0 0 Z", { fill = light.sky, opacity = 0.8, stroke = white, width = 3 }),
  }),
  body = picture.draw("Sprites/num6/firefly_body", {
    size = { 120, 120 }, origin = "centre",
    svg.shaded(svg.ellipse(10, 18, 34, 30), light.yellow, palette.yellow, { 4, 5 }),
    svg.shaded(svg.circle(-8, -14, 32), palette.purple, dark.purple, { 5, 5 }),
    svg.line("M-22 -42 Q-30 -58 -40 -58 M0 -44 Q4 -60 16 -62", 4, dark.purple),
    svg.circle(-40, -58, 5, palette.yellow), svg.circle(16, -62, 5, palette.yellow),
    svg.circle(-20, -18, 9, white), svg.circle(4, -18, 9, white),
    svg.circle(-18, -16, 5, palette.ink), svg.circle(6, -16, 5, palette.ink),
    svg.path("M-16 -2 Q-8 6 0 -2", { fill = "none", stroke = white, width = 3 }),
    svg.ellipse(-30, -4, 6, 4, { fill = palette.blush, opacity = 0.7 }),
  }),
}
local fireflySkeleton = figure.skeleton("Animations/num6/firefly_skeleton", {
  { name = "glow", picture = firefly.glow, at = { 10, -18 } },
  { name = "wingBack", picture = firefly.wing, at = { -6, 12 }, angle = 20 },
  { name = "body", picture = firefly.body },
  { name = "wingFront", picture = firefly.wing, at = { 0, 10 }, angle = -10 },
}, {
  ["1"] = { m.fill(1.2,
    m.on("wingBack", m.times(6, m.sway { angle = 18, time = 0.2 })),
    m.on("wingFront", m.times(6, m.sway { angle = 22, time = 0.2 })),
    m.on("body", m.bob { height = 6, time = 1.2 }),
    m.on("glow", m.pulse { scale = 1.15, time = 1.2 })), times = 0 },
})

---- Sounds

sound.chinese("Audios/num6/num6_dub1", "从星星开始，带着萤火虫沿着小路飞，挂上小灯，写出数字六吧！",
  "cong2 xing1 xing1 kai1 shi3, dai4 zhe5 ying2 huo3 chong2 yan2 zhe5 xiao3 lu4 fei1, gua4 shang4 xiao3 deng1, xie3 chu1 shu4 zi4 liu4 ba5!")
sound.chinese("Audios/num6/num6_dub2", "小灯都挂好啦！再写一遍数字六，把小灯全部点亮吧！",
  "xiao3 deng1 dou1 gua4 hao3 la5! zai4 xie3 yi2 bian4 shu4 zi4 liu4, ba2 xiao3 deng1 quan2 bu4 dian3 liang4 ba5!")
sound.chinese("Audios/num6/num6_dub3", "哇，小灯全亮了，真漂亮！", "wa1, xiao3 deng1 quan2 liang4 le5, zhen1 piao4 liang5!")
sound.clip("Audios/num6/showlight", piece.loop(notes.effect {
  tempo = 240, room = 0.5,
  { "glockenspiel", "C6 E6 G6 E6 D6 F6 A6 F6", velocity = 45 },
  { "harp", "C4 . G4 . D4 . A4 .", velocity = 40 },
}))
sound.clip("Audios/num6/openlight", piece.loop(notes.effect {
  tempo = 260, room = 0.6,
  { "celesta", "G6 C7 E7 C7 A6 D7 F7 D7", velocity = 50 },
  { "drums", "triangle . . . triangle . . .", velocity = 45 },
}))

---- The game area

local function band(name, range, options)
  return track.collider(name, DIGIT, { stroke = 1, from = range[1], to = range[2] }, options)
end

local endAt = track.point(DIGIT, STROKE, END_AT)

-- Twinkling stars over the garden.
local twinkle = picture.draw("Sprites/num6/twinkle", { size = { 60, 60 }, origin = "centre", kit.draw.sparkle(0, 0, 26, light.yellow) })
local function star(name, x, y, delay)
  return object(name) {
    position = { x, y, 0 },
    c.SpriteRenderer { sprite = twinkle, sortingOrder = 2 },
    c.Animator { controller = figure.controller("Animations/num6/" .. name, {
      default = "shine",
      states = { shine = { m.fill(3, m.after(delay, m.twinkle { time = 1.2 })), loop = true } },
    }) },
  }
end

local gameArea = object "area1" {
  scale = { 0, 0, 1 },
  object "line" { c.SpriteRenderer { sprite = line, sortingOrder = 1 } },
  object "line2" { c.SpriteRenderer { sprite = lit, sortingOrder = 2, color = "#ffffff00" } },
  -- Later in the tree is on top: the way down and the start win where they overlap the loop.
  band("strokes2", STROKES[2]),
  band("strokes3", STROKES[3], { enabled = false }),
  band("strokes1", STROKES[1]),
  track.start("start1", DIGIT, STROKE, { size = { 1.3, 1.3 } }),
  object "lights" { lampChildren },
  object "end" {
    position = { endAt[1], endAt[2], 0 }, layer = "Items",
    c.BoxCollider { size = { 0, 0 }, isTrigger = true },
    c.Num6End {},
  },
  track.nodes("guidePath", DIGIT, STROKE, 24),
  track.movePath("movePath1", DIGIT, CURVE, { fields = { moveItem = "moveItem" } }),
  track.movePath("movePath2", DIGIT, LOOP, { noEnd = true, fields = { moveItem = "moveItem" } }),
  object "moveItem" {
    position = ITEM_HOME, scale = { 0, 0, 1 }, layer = "Items",
    object "firefly" { scale = { 0.8, 0.8, 1 }, c.Armature { skeleton = fireflySkeleton, animation = "1", sortingOrder = 6 } },
    c.CircleCollider { radius = ITEM_RADIUS },
  },
  star("star1", -4.3, 3.1, 0), star("star2", 3.6, 3.3, 1.1), star("star3", 4.6, 1.4, 2),
}

---- The cards: six things that shine

local function shiningThing(i, name)
  local rig = {
    { name = "glow", picture = picture.draw("Sprites/num6/thing_glow", { size = { 220, 220 }, origin = "centre", svg.glow(0, 0, 105, light.yellow, 0.9) }) },
    { name = "thing", picture = picture.noto("Sprites/num6/thing" .. i, name, 130) },
  }
  local function shine(motion) return m.together(m.on("thing", motion), m.on("glow", m.keys("opacity", { { 0, 0 }, { 0.3, 1 } }))) end
  return object "item" {
    c.Armature {
      skeleton = figure.skeleton("Animations/num6/thing" .. i, rig, {
        ["1"] = { m.fill(2, m.on("thing", m.bob { height = 6 }), m.on("glow", m.keys("opacity", { { 0, 0 }, { 2, 0 } }))), times = 0 },
        ["2"] = shine(m.times(2, m.hop { height = 50 })),
        ["3"] = shine(m.times(2, m.sway { angle = 14, time = 0.6 })),
        ["4"] = shine(m.times(2, m.pulse { scale = 1.25, time = 0.5 })),
        ["5"] = shine(m.spin { turns = 1, time = 0.9, ease = "easeInOutSine" }),
      }),
      animation = "1", sortingOrder = frame.order.numbers - 2,
    },
  }
end

-- Two rows of three, which let the cards be larger than one row of six would on a 4:3 screen.
local CARD_SCALE = 0.8
local places = {}
for i = 1, 6 do places[i] = { -1.2 + (i - 1) % 3 * 2.15, (i <= 3) and 0.95 or -1.55, 0 } end
local cards = frame.cards(places, {
  shiningThing(1, "red-paper-lantern"), shiningThing(2, "light-bulb"), shiningThing(3, "candle"),
  shiningThing(4, "diya-lamp"), shiningThing(5, "flashlight"), shiningThing(6, "glowing-star"),
})
for _, group in ipairs(cards.children) do group.scale = { CARD_SCALE, CARD_SCALE, 1 } end
-- The counting numbers, smaller than usual, so that those of the upper row stay below the numbers on the wall.
cards.components[1].numScale, cards.components[1].numOffsetY = 0.55, 0.95

scene.define("Write_6", {
  scene.camera(),
  frame.sources(),
  object "num_bg" {
    frame.backdrop(garden),
    gameArea,
    cards,
  },
  frame.digit(DIGIT),
  frame.teaching(DIGIT),
  frame.returnButton "manager",
  object "manager" { c.Num6Manager {} },
})
