-- The art of the level popup: a picture for each module, and the marks that an entry shows.
-- Each module has its own colour, and a Noto prop that says what the child does there.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local FOLDER = "Sprites/LevelMenu/"
local SIDE = 220 -- Of a module's picture.

local art = { SIDE = SIDE }

local function centred(name, width, height, shapes)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = "centre", shapes })
end

-- A rounded tile of the module's colour, with a white rim, a soft shadow and a gleam at the upper left.
local function tile(hue, contents)
  local half = SIDE / 2 - 8
  local face = svg.rect(-half + 8, -half + 6, 2 * half - 16, 2 * half - 18, 44)
  return {
    svg.rect(-half, -half, 2 * half, 2 * half - 4, 52, { fill = white, shadow = { y = 4, blur = 3, opacity = 0.3 } }),
    svg.shaded(face, svg.linear { light[hue], palette[hue] }, dark[hue], { 6, 8 }),
    svg.group { opacity = 0.55, svg.line("M-76 -40 Q-76 -74 -42 -78", 9, white) },
    contents,
  }
end

-- A card with a letter on it, as the recognising games show them.
local function letterCard(x, y, angle, letters, hue)
  return svg.group {
    at = { x, y }, rotate = angle,
    svg.rect(-44, -52, 88, 104, 20, { fill = white, shadow = { y = 3, blur = 2, opacity = 0.25 } }),
    svg.rect(-36, -44, 72, 88, 14, light.cream),
    svg.text(letters, 0, 0, { size = 58, font = "Letters", fill = dark[hue] }),
  }
end

local pictures = {
  -- A lesson on the screen.
  learn = tile("sky", {
    svg.noto("television", 0, 4, 150),
    svg.path("M-28 -4 L2 14 L-28 32 Z", { fill = white, stroke = white, width = 8, opacity = 0.9 }),
    kit.draw.sparkle(66, -66, 14, white),
  }),
  -- Which one is it? Cards under a magnifying glass.
  recognize = tile("teal", {
    letterCard(-30, -8, -10, "A", "blue"),
    letterCard(24, 0, 8, "a", "red"),
    svg.noto("magnifying-glass-tilted-left", 48, 52, 88),
  }),
  -- Pieces that fit together.
  creator = tile("purple", {
    svg.noto("puzzle-piece", 0, 0, 146),
    kit.draw.sparkle(-66, -62, 12, white),
  }),
  -- A song to listen to.
  sing = tile("pink", {
    svg.noto("headphone", -6, 12, 140),
    svg.noto("musical-notes", 52, -50, 70),
  }),
  -- Paint and a brush.
  draw = tile("orange", {
    svg.noto("artist-palette", -8, 8, 140),
    svg.noto("paintbrush", 44, -30, 92),
  }),
  -- Games to play with what was learnt.
  game = tile("green", {
    svg.noto("video-game", 0, 6, 150),
    kit.draw.sparkle(-66, -64, 13, light.yellow),
    kit.draw.sparkle(70, 58, 9, white),
  }),
  -- A sheet of questions, answered right.
  exam = tile("yellow", {
    svg.noto("memo", -6, 6, 140),
    svg.noto("check-mark-button", 52, 52, 62),
  }),
}

for name, shapes in pairs(pictures) do
  art[name] = centred(name, SIDE, SIDE, shapes)
end

-- Done: a green seal with a tick.
art.complete = centred("complete", 84, 84, {
  svg.circle(0, 0, 38, { fill = white, shadow = { y = 3, blur = 2, opacity = 0.3 } }),
  svg.shaded(svg.circle(0, -1, 31), palette.green, dark.green, { 3, 4 }),
  svg.group { stroke = white, at = { 0, -2 }, scale = 0.9, kit.sign.check },
})

-- From the first module to the next: a fat arrow.
local arrow = svg.polygon({ { -34, -14, 0.3 }, { 2, -14, 0 }, { 2, -32, 0.2 }, { 36, 0, 0.2 }, { 2, 32, 0.2 }, { 2, 14, 0 },
  { -34, 14, 0.3 } })
art.arrow = centred("arrow", 96, 96, {
  svg.group { fill = white, stroke = white, width = 10, shadow = { y = 3, blur = 2, opacity = 0.25 }, arrow },
  svg.shaded(arrow, palette.orange, dark.orange, { 3, 5 }),
  svg.group { opacity = 0.6, svg.line("M-26 -6 H-6", 5, white) },
})

-- Nine-sliced: the card of an entry, and the plate under its download bar or its unpacking stars.
art.card = picture.draw(FOLDER .. "card", {
  size = { 160, 160 }, origin = "centre", border = { 56, 60, 56, 56 },
  svg.rect(-76, -74, 152, 146, 44, { fill = dark.cream, shadow = { y = 4, blur = 3, opacity = 0.25 } }),
  svg.rect(-70, -68, 140, 130, 38, white),
})
art.plate = picture.draw(FOLDER .. "plate", {
  size = { 96, 96 }, origin = "centre", border = { 40, 40, 40, 40 },
  svg.rect(-44, -44, 88, 88, 32, light.sky),
  svg.rect(-38, -38, 76, 76, 26, palette.mix(light.sky, white, 0.6)),
})

return art
