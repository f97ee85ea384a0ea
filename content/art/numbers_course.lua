-- The pictures of the way into the number course: the places where a digit walks in, the groups of things
-- that it counts, the number book with its pages, and the picture behind the loading between scenes.
--
-- Drawings are in design pixels, y down; the scenes place them in world units of 100 pixels, y up.
local digits = require "figures.digits"
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white

local art = {}

-- Where the walk-in scene's digit stands on its outline, in world units; the backgrounds light that spot.
art.OUTLINE = { -2.6, -1.5 }
local function toPixels(at) return 832 + at[1] * 100, 384 - at[2] * 100 end

---- The three places of the walk-in

-- A round lit spot on the ground where the outline waits.
local function stage(tint)
  local x, y = toPixels(art.OUTLINE)
  return { svg.glow(x, y - 110, 210, white, 0.45), svg.ellipse(x, y + 4, 150, 30, { fill = tint, opacity = 0.55 }) }
end

-- The lane along which the digit walks, from one edge to the other.
local function lane(fill, verge)
  local band = "M-20 %d Q416 %d 832 %d T1684 %d V%d Q1248 %d 832 %d T-20 %d Z"
  return {
    svg.path(band:format(594, 574, 600, 592, 670, 656, 678, 674), { fill = verge }),
    svg.path(band:format(602, 582, 608, 600, 662, 648, 670, 666), { fill = fill }),
  }
end

local meadow = picture.background("Sprites/learn/learn_bg_1", {
  scenery.sky "day",
  scenery.sun(1450, 120, 0.8),
  scenery.cloud(260, 110, 0.7), scenery.cloud(980, 70, 0.5), scenery.cloud(1250, 200, 0.4),
  scenery.hills(430),
  scenery.tree(130, 520, 0.9), scenery.tree(1560, 530, 1, { fruit = palette.red }), scenery.pine(1360, 480, 0.6),
  scenery.bush(330, 560, 0.7), scenery.bush(1160, 556, 0.6),
  lane(light.peach, palette.peach),
  stage(light.yellow),
  scenery.scatter(16, { 20, 680, 1644, 760 }, function(x, y, chance, i)
    return i % 3 == 0 and scenery.flower(x, y, 0.5 + 0.3 * chance, i % 2 == 0 and palette.pink or palette.yellow)
      or scenery.grass(x, y, 0.7 + 0.4 * chance)
  end),
})

local beach = picture.background("Sprites/learn/learn_bg_2", {
  scenery.sky "day",
  scenery.sun(240, 110, 0.7),
  scenery.cloud(700, 90, 0.6), scenery.cloud(1320, 130, 0.5),
  svg.rect(0, 300, 1664, 240, 0, svg.linear { { 0, palette.sky }, { 1, palette.blue }, to = { 0, 1 } }),
  scenery.scatter(14, { 40, 320, 1624, 470 }, function(x, y, chance)
    return svg.group { opacity = 0.5 + 0.4 * chance, svg.line(("M%.1f %.1f q18 -10 36 0"):format(x, y), 4, white) }
  end),
  svg.noto("sailboat", 1180, 350, 120),
  svg.path("M0 500 Q420 470 832 492 T1664 486 V768 H0 Z", { fill = light.peach }),
  svg.path("M0 580 Q420 556 832 574 T1664 570 V768 H0 Z", { fill = palette.peach }),
  lane(light.cream, light.peach),
  stage(white),
  svg.noto("palm-tree", 110, 440, 280), svg.noto("palm-tree", 1570, 450, 260),
  svg.noto("spiral-shell", 300, 720, 64), svg.noto("crab", 1320, 712, 84), svg.noto("tropical-fish", 760, 420, 70),
  svg.noto("spiral-shell", 1060, 734, 52),
})

local garden = picture.background("Sprites/learn/learn_bg_3", {
  scenery.sky "twilight",
  scenery.moon(1380, 130, 0.8),
  scenery.stars(40, { 20, 20, 1644, 300 }),
  scenery.hills(440),
  scenery.cottage(1360, 560, 0.9),
  scenery.pine(140, 540, 0.9), scenery.pine(260, 520, 0.6), scenery.tree(1580, 560, 0.8, { haze = { light.purple, 0.3 } }),
  lane(light.purple, palette.purple),
  stage(light.yellow),
  scenery.scatter(12, { 20, 690, 1644, 760 }, function(x, y, chance, i)
    return i % 2 == 0 and scenery.mushroom(x, y, 0.5 + 0.3 * chance) or scenery.flower(x, y, 0.6, light.purple)
  end),
})

art.learnBackgrounds = { meadow, beach, garden }

-- The path of the walk, in world units: along the lane, within what a 4:3 screen shows.
art.walkPath = { { -4.2, -2.45, 0 }, { -2.1, -2.2, 0 }, { 0, -2.5, 0 }, { 2.1, -2.2, 0 }, { 4.2, -2.45, 0 } }

---- The groups of things

local ITEM, GAP = 120, 130

-- The things come one by one and land with a little bounce. `rows` of five; `shown(k)` says how many the
-- animation k shows, and `centred` keeps a single row of them in the middle of the figure.
local function group(name, icon, rows, shown, centred)
  local size, gap = ITEM - 20 * (rows - 1), GAP - 24 * (rows - 1)
  local thing = picture.noto("Sprites/learn/" .. icon, icon, size)
  local rig, count = {}, 5 * rows
  for i = 1, count do
    local row, column = (i - 1) // 5, (i - 1) % 5
    rig[i] = {
      name = "thing" .. i, picture = thing, active = false,
      at = { (column - 2) * gap, (rows - 1) * gap / 2 - row * gap },
    }
  end
  local animations = {}
  for k = 1, 5 do
    local steps = {}
    for i = 1, shown(k) do
      steps[i] = m.after(0.3 * (i - 1), m.on("thing" .. i, m.set("active", true), m.popIn(), m.after(0.3, m.hop { height = 18 })))
    end
    local shift = centred and (5 - shown(k)) * gap / 2 or 0
    animations[tostring(k)] = m.together(m.set("position", { shift, 0 }), steps)
  end
  return figure.skeleton("Animations/learn/" .. name .. "_skeleton", rig, animations)
end

art.smallGroup = group("class_1_5", "red-apple", 1, function(k) return k end, true)
art.largeGroup = group("class_6_10", "strawberry", 2, function(k) return 5 + k end)

---- The number book

local BOOK = { 940, 600 }
local PAGE = { 450, 560 }
art.BOOK = BOOK
art.PAGE = PAGE

local function paper(x, y, width, height, side)
  local inner = side < 0 and { width - 40, 0 } or { 0, 40 }
  return {
    svg.rect(x, y, width, height, 26, light.cream),
    svg.rect(x + inner[1], y, 40, height, 0, { fill = svg.linear { { 0, dark.cream }, { 1, light.cream }, to = side < 0 and { -1, 0 } or { 1, 0 } }, opacity = 0.7 }),
    scenery.scatter(8, { x + 40, y + 40, x + width - 40, y + height - 40 }, function(dx, dy, chance)
      return svg.group { opacity = 0.7, kit.draw.sparkle(dx, dy, 6 + 8 * chance, light.yellow) }
    end),
  }
end

art.book = picture.draw("Sprites/book/spread", {
  size = { BOOK[1] + 40, BOOK[2] + 40 }, origin = "centre",
  svg.group { shadow = { y = 10, blur = 8, colour = palette.shadow, opacity = 0.25 },
    svg.shaded(svg.rect(-BOOK[1] / 2, -BOOK[2] / 2, BOOK[1], BOOK[2], 40), palette.red, dark.red, { 0, 8 }) },
  svg.rect(-PAGE[1] - 6, -PAGE[2] / 2 + 4, PAGE[1], PAGE[2], 26, palette.cream),
  svg.rect(6, -PAGE[2] / 2 + 4, PAGE[1], PAGE[2], 26, palette.cream),
  paper(-PAGE[1] - 2, -PAGE[2] / 2, PAGE[1], PAGE[2], -1),
  paper(2, -PAGE[2] / 2, PAGE[1], PAGE[2], 1),
  svg.rect(-4, -PAGE[2] / 2, 8, PAGE[2], 4, dark.red),
})

-- The leaf that turns: it hangs on the spine and swings from the right page over to the left one.
local leaf = picture.draw("Sprites/book/leaf", {
  size = { PAGE[1] + 8, PAGE[2] + 8 }, origin = { 4, PAGE[2] / 2 + 4 },
  svg.rect(0, -PAGE[2] / 2, PAGE[1], PAGE[2], 26, white),
  svg.rect(0, -PAGE[2] / 2, PAGE[1], PAGE[2], 26, { fill = svg.linear { { 0, palette.cream }, { 1, white }, to = { 1, 0 } }, opacity = 0.8 }),
})
art.turningPage = figure.skeleton("Animations/book/turn_skeleton", {
  { name = "leaf", picture = leaf, active = false },
}, {
  ["1"] = m.sequence(
    m.on("leaf", m.set("active", true)),
    m.on("leaf", m.keys("scale", { { 0, 1 }, { 0.35, { 0.05, 1.04 } }, { 0.7, { -1, 1 } } })),
    m.on("leaf", m.fade { from = 1, to = 0, time = 0.2 }),
    m.on("leaf", m.set("active", false))),
})

-- A curled page corner with an arrow: it turns the page back (left) or on (right). Its pivot is the middle
-- of its half of the book, so that it sits at the half's outer lower corner.
local CORNER = 150
local function corner(path, side, sign)
  local fromHalf = { -side * (PAGE[1] / 2 - CORNER / 2 - 10), -(PAGE[2] / 2 - CORNER / 2 - 10) }
  local flap = side < 0 and "M4 14 Q0 146 10 146 L136 146 Q80 70 4 14 Z" or "M146 14 Q150 146 140 146 L14 146 Q70 70 146 14 Z"
  return picture.draw(path, {
    size = { CORNER, CORNER },
    pivot = { 0.5 + fromHalf[1] / CORNER, 0.5 - fromHalf[2] / CORNER },
    svg.group { shadow = { y = -3, blur = 4, colour = palette.shadow, opacity = 0.25 },
      svg.shaded(svg.path(flap), light.orange, palette.orange, { 4 * side, 4 }) },
    svg.group { at = { 75 + side * 34, 112 }, scale = 0.62, fill = white, stroke = white, sign },
  })
end
art.cornerLeft = corner("Sprites/book/corner_left", -1, kit.sign.previous)
art.cornerRight = corner("Sprites/book/corner_right", 1, kit.sign.next)

-- The tab of a page: a round badge on the left page on which the digit stands. Tapping it begins.
art.badge = picture.draw("Sprites/book/badge", {
  size = { 340, 340 }, origin = "centre",
  svg.star(0, 0, 166, light.yellow, { points = 16, inner = 0.86, round = 0.5 }),
  svg.shaded(svg.circle(0, 0, 142), palette.yellow, palette.orange, { 0, 8 }),
  svg.circle(0, 0, 124, light.yellow),
})
art.playBadge = picture.draw("Sprites/book/play", {
  size = { 112, 112 }, origin = "centre", kit.draw.iconButton("green", kit.sign.play),
})

-- The right page of each digit: its Chinese numeral and as many stars as it counts, in rows of five.
local NUMERALS = { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十" }
art.pageThings = {}
for n = 1, 10 do
  local shapes = { svg.text(NUMERALS[n], 0, -170, { size = 110, fill = palette[lettering.hue(tostring(n))], outlines = { { 8, white } } }) }
  for i = 1, n do
    local row, column = (i - 1) // 5, (i - 1) % 5
    local inRow = math.min(5, n - row * 5)
    shapes[#shapes + 1] = svg.noto("star", (column - (inRow - 1) / 2) * 78, 10 + row * 84 - (n > 5 and 40 or 0), 70)
  end
  art.pageThings[n] = picture.draw("Sprites/book/things_" .. n, { size = { 420, 440 }, origin = { 210, 250 }, shapes })
end

-- The page numbers, on a little round seal.
for n = 1, 10 do
  picture.draw("Sprites/page_" .. n, {
    size = { 88, 88 }, origin = "centre",
    svg.shaded(svg.circle(0, 0, 40), palette.orange, dark.orange, { 0, 4 }),
    svg.text(tostring(n), 0, -2, { size = 44, fill = white }),
  })
end

art.room = picture.background("Sprites/book/room", {
  scenery.sky "day",
  scenery.cloud(180, 90, 0.6), scenery.cloud(1480, 120, 0.5),
  scenery.hills(380),
  scenery.tree(90, 470, 0.9), scenery.tree(1580, 470, 0.9, { fruit = palette.orange }),
  svg.path("M-20 540 Q832 470 1684 540 V788 H-20 Z", { fill = palette.green }),
  svg.ellipse(832, 640, 660, 110, { fill = light.pink, opacity = 0.9 }),
  scenery.scatter(14, { 20, 600, 1644, 760 }, function(x, y, chance, i)
    if x > 260 and x < 1400 then return {} end
    return i % 2 == 0 and scenery.flower(x, y, 0.6 + 0.3 * chance, palette.yellow) or scenery.grass(x, y, 0.8)
  end),
})

---- On the map

-- The button that opens the number book, in the manner of the map's other buttons.
art.bookButton = picture.draw("Sprites/main/number_book", { size = { 220, 112 }, origin = "centre",
  kit.draw.button(220, 112, "teal"),
  svg.group { at = { -52, -6 }, svg.circle(0, 0, 38, white), svg.noto("input-numbers", 0, 0, 56) },
  svg.group { at = { 34, 0 }, kit.draw.caption("数字", "teal", 44, -6) },
})

---- Between the scenes

art.loadingBackground = picture.background("Sprites/learn/loading_bg", {
  scenery.sky "day",
  svg.group { opacity = 0.85,
    svg.path("M232 560 A600 600 0 0 1 1432 560", { fill = "none", stroke = light.red, width = 34 }),
    svg.path("M266 560 A566 566 0 0 1 1398 560", { fill = "none", stroke = light.yellow, width = 34 }),
    svg.path("M300 560 A532 532 0 0 1 1364 560", { fill = "none", stroke = light.green, width = 34 }),
    svg.path("M334 560 A498 498 0 0 1 1330 560", { fill = "none", stroke = light.purple, width = 34 }) },
  scenery.cloud(260, 140, 0.7), scenery.cloud(1400, 180, 0.6),
  scenery.hills(470),
  scenery.steps({ { 300, 690, 90 }, { 832, 650, 110 }, { 1364, 690, 90 } }, 7, function(x, y, width) return scenery.steppingStar(x, y, width, "yellow") end),
})

-- The digits that hop along while the next scene loads.
art.loadingDigits = { digits.skeleton(1), digits.skeleton(2), digits.skeleton(3) }

return art
