-- The art of the rest scene: a meadow at night, where Tibo sleeps on a cloud under the moon while a
-- little clock counts the minutes down.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local FOLDER = "Sprites/rest/"
local NIGHT = { dark.night, 0.45 } -- The haze of the night on all that stands in it.

local function centred(name, width, height, shapes)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = "centre", shapes })
end

local function night(colour, amount) return mix(colour, palette.night, amount) end

local function meadow()
  local far = { haze = NIGHT }
  local near = { dark.night, 0.3 }
  return {
    scenery.sky "night",
    scenery.stars(90, { 0, 0, 1664, 360 }),
    scenery.moon(470, 130, 1.1),
    scenery.cloud(760, 110, 0.55, night(white, 0.35), night(light.sky, 0.45)),
    scenery.cloud(1300, 200, 0.7, night(white, 0.35), night(light.sky, 0.45)),
    scenery.hill({ 420, 380, 410, 370, 400, 360, 410 }, night(light.teal, 0.55), night(palette.teal, 0.6)),
    scenery.pine(1180, 420, 0.4, far), scenery.pine(1224, 414, 0.3, far), scenery.pine(200, 420, 0.38, far),
    scenery.hill({ 480, 510, 470, 500, 460, 490 }, night(light.green, 0.45), night(palette.green, 0.5)),
    scenery.cottage(1290, 500, 1.1),
    scenery.tree(160, 560, 0.8, { haze = near }),
    scenery.hill({ 610, 580, 600, 620, 590 }, night(palette.lime, 0.35), night(palette.green, 0.4)),
    scenery.tree(1540, 660, 1.15, { haze = near }),
    scenery.bush(1380, 660, 0.7, { haze = near, fruit = light.pink }),
    scenery.bush(110, 690, 0.9, { haze = near }),
  }
end

-- Flowers and tufts in front, asleep as well.
local function foreground()
  local shapes = {}
  for _, tuft in ipairs { { 240, 700 }, { 420, 740 }, { 620, 690 }, { 1060, 730 }, { 1250, 700 }, { 1470, 740 } } do
    table.insert(shapes, scenery.grass(tuft[1], tuft[2], 0.9, night(dark.green, 0.3)))
  end
  for _, flower in ipairs { { 330, 720, white }, { 560, 750, light.purple }, { 1120, 745, white }, { 1330, 725, light.purple } } do
    table.insert(shapes, scenery.flower(flower[1], flower[2], 0.85, flower[3]))
  end
  return shapes
end

-- The cloud is cut in two: Tibo stands in the hollow between its back and its front.
local function puff(rows, fill, shade)
  local form = {}
  for i, row in ipairs(rows) do form[i] = svg.circle(table.unpack(row)) end
  return svg.shaded(form, fill, shade, { 4, 10 })
end

local cloudBack = centred("cloud_back", 460, 200, {
  svg.glow(0, 10, 230, light.purple, 0.35),
  puff({ { -120, 20, 62 }, { -40, -10, 78 }, { 60, -8, 74 }, { 140, 24, 56 } }, light.sky, mix(light.sky, palette.purple, 0.3)),
})

local cloudFront = centred("cloud_front", 480, 170, {
  svg.ellipse(0, 66, 200, 18, { fill = palette.shadow, opacity = 0.25 }),
  puff({ { -150, 10, 50 }, { -70, 0, 64 }, { 20, 6, 66 }, { 110, 0, 60 }, { 175, 16, 42 } }, white, light.sky),
  svg.rect(-170, 0, 340, 56, 28, white),
  svg.group { opacity = 0.7, svg.line("M-110 -38 Q-96 -54 -74 -56", 7, white) },
})

-- A clock face of night blue under its ribbon. The middle of the face lies 28 below the picture's.
local clock = centred("clock", 320, 290, {
  svg.rect(-140, -60, 280, 176, 48, { fill = white, shadow = { y = 4, blur = 3, opacity = 0.3 } }),
  svg.rect(-130, -50, 260, 156, 40, svg.linear { light.night, palette.night }),
  kit.draw.sparkle(-104, -18, 10, light.yellow), kit.draw.sparkle(106, 80, 8, light.yellow),
  svg.group { at = { 0, -84 }, kit.draw.ribbon(300, "purple", "休息一下") },
})

local firefly = centred("firefly", 48, 48, {
  svg.glow(0, 0, 24, light.yellow, 0.8),
  svg.circle(0, 0, 6, light.cream),
})

-- For grown-ups: the lock says that the button is theirs.
local parents = centred("parents", 280, 104, {
  kit.draw.button(280, 104, "orange"),
  svg.group { at = { -90, -4 }, scale = 0.55, svg.circle(0, 4, 48, white), svg.line("M-19 0 V-19 A19 19 0 0 1 19 -19 V0", 13, dark.orange),
    svg.rect(-36, -12, 72, 56, 16, palette.yellow), svg.circle(0, 12, 7.5, dark.brown) },
  svg.group { at = { 34, 0 }, kit.draw.caption("提前结束", "orange", 40, -6) },
})

return {
  background = picture.background(FOLDER .. "background", { meadow(), foreground() }),
  cloudBack = cloudBack,
  cloudFront = cloudFront,
  clock = clock,
  firefly = firefly,
  parents = parents,
}
