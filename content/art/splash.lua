-- The art of the splash: a twilight meadow, whose path climbs over the hills and on into the sky.
-- Each `at` is a suggested place in design pixels from the middle of the screen, y up.
--   background          a path
--   clouds, title       lists of { picture, at }; the title's characters in reading order
--   word, goal          { picture, at }: "Starpath", and the great star at the end of the path
--   steps               { off, on, at, scale } from Tibo's feet to the great star
--   tibo                { at, scale }
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local FOLDER = "Sprites/splash/"
local GOAL = { 1226, 150 }
local FAR, NEARER = { light.purple, 0.55 }, { light.night, 0.2 }

local function fromMiddle(x, y) return { x - scenery.width / 2, scenery.height / 2 - y } end

local function centred(name, width, height, shapes)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = "centre", shapes })
end

-- A beam of stardust that carries the path on from the last hill.
local function skyway()
  local route = { { 1076, 520, 26 }, { 1140, 452, 44 }, { 1226, 384, 54 }, { 1262, 296, 50 }, { GOAL[1], GOAL[2] + 20, 40 } }
  local dust = scenery.scatter(60, { -1, 0, 1, 1 }, function(aside, amount, chance, i)
    local x, y, width = table.unpack(scenery.along(route, amount))
    x = x + aside * width * 1.3
    return i % 5 == 0 and kit.draw.sparkle(x, y, 6 + 5 * chance, white) or svg.circle(x, y, 1 + 1.5 * chance, light.cream)
  end)
  return { svg.group { blur = 9, opacity = 0.5, scenery.road(route, light.yellow, light.yellow) }, dust }
end

local function sky()
  return {
    scenery.sky("twilight"),
    -- None behind the title.
    scenery.stars(34, { 10, 10, 340, 350 }), scenery.stars(36, { 1320, 14, 1654, 340 }), scenery.stars(8, { 380, 10, 1300, 40 }),
    svg.group { at = { 1040, 520 }, scale = { 2.2, 1 }, svg.glow(0, 0, 250, light.yellow, 0.9) },
    svg.glow(GOAL[1], GOAL[2], 230, light.pink, 0.55),
    scenery.moon(160, 150, 0.95),
    svg.group {
      opacity = 0.5,
      scenery.cloud(90, 440, 1.3, light.peach, light.pink), scenery.cloud(330, 470, 1.1, light.peach, light.pink),
      scenery.cloud(790, 478, 0.9, light.cream, light.peach), scenery.cloud(1500, 440, 1.4, light.peach, light.pink),
    },
    skyway(),
  }
end

local function distance()
  local far = { haze = FAR }
  return {
    scenery.hill({ 470, 432, 478, 500, 482, 520, 512, 452, 476 }, mix(light.purple, palette.purple, 0.45), light.pink),
    scenery.hill({ 500, 520, 492, 530, 522, 508, 522, 490 }, mix(palette.teal, light.purple, 0.5), light.teal),
    scenery.pine(350, 520, 0.3, far), scenery.pine(392, 512, 0.38, far), scenery.pine(772, 542, 0.24, far),
    scenery.pine(802, 544, 0.32, far), scenery.pine(1340, 532, 0.3, far), scenery.pine(1376, 536, 0.38, far),
  }
end

local function meadow()
  local near = { haze = NEARER }
  local road = { { 1086, 526, 22 }, { 1040, 548, 60 }, { 1096, 584, 120 }, { 1000, 634, 240 }, { 730, 694, 470 }, { 480, 790, 700 } }
  return {
    scenery.hill({ 548, 530, 566, 560, 520, 550, 532 }, mix(light.green, light.teal, 0.4), palette.teal),
    scenery.cottage(1256, 560, 0.62), scenery.tree(1320, 566, 0.3, { hue = "pink" }), scenery.bush(1206, 564, 0.26, near),
    scenery.tree(880, 566, 0.27, near), scenery.bush(914, 566, 0.24, near),
    scenery.hill({ 590, 584, 600, 622, 606, 580 }, mix(palette.lime, light.green, 0.5), mix(palette.green, dark.teal, 0.35)),
    scenery.road(road, svg.linear { light.cream, light.peach }, mix(palette.peach, light.yellow, 0.3)),
    scenery.tree(250, 622, 0.72, { hue = "pink" }), scenery.tree(84, 664, 1.25, { haze = NEARER, fruit = palette.yellow }),
    scenery.pine(1452, 622, 0.72, near), scenery.tree(1592, 668, 1.2, { hue = "pink" }),
    scenery.bush(352, 634, 0.6, { haze = NEARER, fruit = light.pink }), scenery.bush(1486, 656, 0.62, near),
  }
end

local function foreground()
  local shapes, shade = {}, { haze = { dark.night, 0.22 }, hue = "teal" }
  local tufts = { { 200, 690 }, { 420, 640 }, { 700, 628 }, { 850, 622 }, { 1060, 700 }, { 1230, 648 }, { 956, 760 }, { 1390, 690 } }
  for _, tuft in ipairs(tufts) do
    table.insert(shapes, scenery.grass(tuft[1], tuft[2], (tuft[2] - 520) / 220, mix(palette.green, dark.green, 0.7)))
  end
  local flowers = {
    { 290, 700, white }, { 356, 686, light.pink }, { 226, 708, light.yellow }, { 770, 630, white }, { 1170, 672, white },
    { 1290, 668, light.pink }, { 1128, 730, light.pink }, { 1020, 748, white }, { 1270, 756, light.yellow }, { 1340, 730, white },
  }
  for _, flower in ipairs(flowers) do table.insert(shapes, scenery.flower(flower[1], flower[2], (flower[2] - 520) / 250, flower[3])) end
  return {
    shapes,
    scenery.mushroom(1196, 738, 0.9), scenery.mushroom(1226, 746, 0.55),
    scenery.bush(40, 800, 1.6, shade), scenery.bush(220, 812, 1.05, shade),
    scenery.bush(1620, 800, 1.6, shade), scenery.bush(1450, 812, 1.1, shade),
    scenery.scatter(22, { 20, 520, 1644, 700 }, function(x, y, chance)
      return math.abs(x - 860) > 380 and { svg.glow(x, y, 11 + 8 * chance, light.yellow, 0.7), svg.circle(x, y, 2.2, light.cream) }
    end),
  }
end

local splash = {
  background = picture.background(FOLDER .. "background", { sky(), distance(), meadow(), foreground() }),
  tibo = { at = fromMiddle(540, 726), scale = 1.05 },
  clouds = {},
  title = {},
  steps = {},
}

for i, cloud in ipairs { { 290, 322, 0.72 }, { 1480, 262, 0.85 }, { 1010, 392, 0.48 } } do
  local x, y, scale = table.unpack(cloud)
  local shapes = scenery.cloud(0, 0, scale, mix(white, light.pink, 0.3), mix(light.pink, light.purple, 0.4))
  splash.clouds[i] = { picture = centred("cloud" .. i, math.ceil(268 * scale), math.ceil(128 * scale), shapes), at = fromMiddle(x, y) }
end

for i, character in ipairs {
  { "星", "yellow", 452, 162, -7 }, { "星", "orange", 642, 138, -2 }, { "小", "pink", 828, 140, 3 }, { "路", "sky", 1016, 156, 6 },
} do
  local text, hue, x, y, lean = table.unpack(character)
  local lettering = svg.text(text, 0, -4, {
    size = 168,
    weight = 3.5,
    fill = svg.linear { { 0.2, light[hue] }, { 0.75, palette[hue] } },
    outlines = { { 19, white, 4 }, { 19, white }, { 11, dark.night, 3 }, { 10, palette.night } },
  })
  local shapes = svg.group { rotate = lean, shadow = { y = 6, blur = 4, opacity = 0.35 }, lettering }
  splash.title[i] = { picture = centred("title" .. i, 232, 232, shapes), at = fromMiddle(x, y) }
end

splash.word = {
  picture = centred("word", 440, 116, {
    svg.text("Starpath", 0, -6, { size = 72, spacing = 3, weight = 2, fill = white, outlines = { { 8, dark.night, 3 }, { 7, palette.night } } }),
    kit.draw.sparkle(-196, 0, 20, light.yellow),
    kit.draw.sparkle(196, 0, 20, light.yellow),
  }),
  at = fromMiddle(740, 304),
}

splash.goal = {
  picture = centred("goal", 260, 260, {
    svg.glow(0, 0, 130, light.yellow, 0.9),
    svg.group { rotate = 10, svg.star(0, 6, 80, { fill = light.cream, stroke = light.cream, width = 9 }), kit.draw.star(74, "yellow") },
  }),
  at = fromMiddle(GOAL[1], GOAL[2]),
}

local STEP_WIDTH = 110
local stepOff = centred("step_off", 200, 140, svg.group { opacity = 0.9, scenery.steppingStar(0, 0, STEP_WIDTH, "purple") })
local stepOn = centred("step_on", 200, 140, {
  svg.group { scale = { 1, 0.7 }, svg.glow(0, 4, 100, palette.yellow, 0.85) },
  scenery.steppingStar(0, 0, STEP_WIDTH),
})
for i, step in ipairs {
  { 728, 696, 1 }, { 862, 664, 0.84 }, { 984, 636, 0.7 }, { 1084, 598, 0.56 }, { 1046, 550, 0.42 },
  { 1122, 470, 0.48 }, { 1200, 408, 0.55 }, { 1252, 338, 0.6 }, { 1256, 266, 0.62 },
} do
  splash.steps[i] = { off = stepOff, on = stepOn, at = fromMiddle(step[1], step[2]), scale = step[3] }
end

return splash
