-- The places and props of the letter modules. The meadow is where the cards are shown and the letter is
-- picked, the seaside where capitals float in bubbles above the pools of their small letters. Both are
-- built in, so that the packs of the 26 letters carry only what is their own.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local WIDTH, HEIGHT = table.unpack(picture.SCREEN)

local cards = {}

---- The meadow

cards.meadow = picture.background("Sprites/letters/meadow", scenery.meadow { 1230, 112, 0.8 })

-- Tufts and flowers close to the eye, over the feet of whoever stands in the meadow.
cards.meadowFront = picture.draw("Sprites/letters/meadow_front", {
  size = { WIDTH, 110 },
  svg.path("M0 110 V62 Q120 30 260 58 T560 50 T880 62 T1200 48 T1500 60 T1664 54 V110 Z", palette.green),
  svg.path("M0 110 V82 Q160 60 340 80 T700 76 T1040 84 T1400 74 T1664 80 V110 Z", dark.green),
  scenery.flowers(22, { 20, 40, 1644, 96 }, 1.2),
})

-- The card that the pages turn on: a thick cream board with a coloured rim.
cards.board = picture.draw("Sprites/letters/board", {
  size = { 600, 480 },
  origin = "centre",
  kit.draw.panel(600, 480),
})

-- A round badge for a letter that can be picked.
cards.badge = picture.draw("Sprites/letters/badge", {
  size = { 210, 210 },
  origin = "centre",
  svg.circle(0, 4, 96, { fill = dark.peach, shadow = { y = 5, blur = 4, opacity = 0.3 } }),
  svg.circle(0, 0, 96, white),
  svg.shaded(svg.circle(0, 0, 84), palette.cream, dark.cream, { 4, 6 }),
  svg.group { opacity = 0.7, svg.line("M-58 -40 A70 70 0 0 1 -30 -66", 9, white) },
})

-- A ring of light behind a picked letter.
cards.halo = picture.draw("Sprites/letters/halo", {
  size = { 300, 300 },
  origin = "centre",
  svg.glow(0, 0, 150, light.yellow, 0.9),
  svg.star(0, 0, 130, { fill = light.yellow, opacity = 0.7 }, { points = 10, inner = 0.72, round = 0.3 }),
})

cards.butterfly = picture.noto("Sprites/letters/butterfly", "butterfly", 84)
cards.bee = picture.noto("Sprites/letters/bee", "honeybee", 70)

---- The seaside

local function waves(y, height, fill)
  local data = { ("M0 %s"):format(y) }
  for x = 0, WIDTH - 1, 104 do
    table.insert(data, ("Q%s %s %s %s T%s %s"):format(x + 26, y - height, x + 52, y, x + 104, y))
  end
  table.insert(data, ("V%s H0 Z"):format(HEIGHT))
  return svg.path(table.concat(data, " "), fill)
end

cards.seaside = picture.background("Sprites/letters/seaside", {
  scenery.sky "day",
  scenery.sun(540, 92, 0.7),
  scenery.cloud(760, 90, 0.8),
  scenery.cloud(1260, 130, 0.65),
  scenery.cloud(1560, 60, 0.5),
  waves(262, 8, light.blue),
  waves(300, 10, palette.blue),
  waves(360, 12, palette.mix(palette.blue, palette.teal, 0.5)),
  waves(430, 14, palette.teal),
  svg.noto("sailboat", 1360, 250, 90),
  svg.noto("sailboat", 520, 236, 56),
  -- The beach, with a wet rim where the sea runs up.
  svg.path(("M0 512 Q300 470 620 500 T1200 492 T%s 500 V%s H0 Z"):format(WIDTH, HEIGHT), light.teal),
  svg.path(("M0 530 Q300 490 620 520 T1200 512 T%s 520 V%s H0 Z"):format(WIDTH, HEIGHT),
    svg.linear { light.peach, { 0.6, palette.peach } }),
  scenery.scatter(40, { 40, 560, 1624, 750 }, function(x, y, chance)
    return svg.circle(x, y, 2 + chance * 3, { fill = dark.peach, opacity = 0.5 })
  end),
  svg.noto("palm-tree", 90, 520, 260),
  svg.noto("palm-tree", 1580, 540, 230),
})

cards.seaFront = picture.draw("Sprites/letters/sea_front", {
  size = { WIDTH, 90 },
  svg.path("M0 90 V50 Q240 30 520 46 T1100 40 T1664 48 V90 Z", palette.peach),
  svg.noto("spiral-shell", 120, 54, 56),
  svg.noto("spiral-shell", 1300, 50, 48),
  svg.star(1500, 56, 26, palette.orange, { points = 5, inner = 0.5, round = 0.3 }),
  svg.star(380, 62, 20, palette.pink, { points = 5, inner = 0.5, round = 0.3 }),
  scenery.stone(860, 70, 60),
  scenery.stone(1040, 74, 40),
})

-- A soap bubble for a capital to float in.
cards.bubble = picture.draw("Sprites/letters/bubble", {
  size = { 200, 200 },
  origin = "centre",
  svg.circle(0, 0, 94, { fill = svg.radial { { 0.6, light.sky, 0.25 }, { 0.95, light.blue, 0.7 }, { 1, white, 0.9 } } }),
  svg.circle(0, 0, 92, { fill = "none", stroke = white, width = 5, opacity = 0.9 }),
  svg.group { opacity = 0.85, svg.line("M-60 -34 A70 70 0 0 1 -24 -66", 12, white) },
  svg.circle(50, 50, 8, { fill = white, opacity = 0.7 }),
})

-- A tide pool in the sand, where a small letter waits for its capital.
cards.pool = picture.draw("Sprites/letters/pool", {
  size = { 250, 170 },
  origin = "centre",
  svg.ellipse(0, 8, 118, 74, dark.peach),
  svg.ellipse(0, 4, 112, 68, palette.cream),
  svg.ellipse(0, 8, 100, 58, svg.linear { white, { 0.8, light.sky } }),
  svg.group { opacity = 0.8, svg.line("M-60 -18 Q-30 -34 4 -30 M20 30 Q44 26 60 12", 6, light.blue) },
  svg.noto("spiral-shell", -96, -44, 40),
})

cards.crab = picture.noto("Sprites/letters/crab", "crab", 110)
cards.fish = picture.noto("Sprites/letters/fish", "tropical-fish", 90)

return cards
