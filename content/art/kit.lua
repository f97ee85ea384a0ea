-- The one set of panels, buttons and particles. `kit.panel` and its like are paths of pictures;
-- `kit.draw` holds the functions that return their shapes, for scenes that need a variant.
-- A `hue` is the name of a palette colour.
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local draw = {}
local kit = { draw = draw, button = {}, icon = {}, sign = {}, particle = {} }

local ICON_SIDE = 112
local BUTTON_HEIGHT = 104
local SOFT_SHADOW = { y = 3, blur = 2 }

local function bakeCentred(name, width, height, shapes, border)
  return picture.draw("Sprites/ui/" .. name, { size = { width, height }, origin = "centre", border = border, shapes })
end

-- A rounded box of the given size around (0, y).
local function box(width, height, radius, style, y)
  return svg.rect(-width / 2, (y or 0) - height / 2, width, height, radius, style)
end

local function shine(data, width) return svg.group { opacity = 0.6, svg.line(data, width, white) } end

-- All of these draw around (0, 0), and keep their shadows inside the size that they are given.

function draw.panel(width, height)
  return {
    box(width - 28, height - 36, 56, { fill = dark.peach, shadow = { y = 5, blur = 4.5, opacity = 0.3 } }),
    box(width - 28, height - 44, 56, light.orange, -4),
    box(width - 50, height - 66, 45, dark.cream, -4),
    box(width - 50, height - 72, 45, palette.cream, -1),
  }
end

function draw.card(width, height)
  return { box(width - 4, height - 4, 28, dark.cream), box(width - 10, height - 14, 25, light.cream, -2) }
end

-- White lettering that reads on a face of the given hue.
function draw.caption(text, hue, size, y)
  return svg.text(text, 0, y or 0, { size = size, fill = white, weight = size / 40, outlines = { { size / 12, dark[hue], 1 } } })
end

-- A pill with a white rim and a thick lower lip. The middle of its face is 5 above the centre.
function draw.button(width, height, hue, caption)
  local face = svg.linear { palette.mix(palette[hue], light[hue], 0.6), palette[hue] }
  local w, h = width - 10, height - 14
  local radius = h / 2 - 5
  local gleam = svg.format("M%s %s A%s %s 0 0 1 %s %s", -radius * 0.73, -radius * 0.4, radius * 0.82, radius * 0.82,
    -radius * 0.36, -radius * 0.75)
  return {
    box(w, h, h / 2, { fill = white, shadow = SOFT_SHADOW }, -2),
    box(w - 10, h - 10, radius, dark[hue], -2),
    svg.group {
      clip = box(w - 10, h - 10, radius, nil, -2),
      box(w - 10, h - 10, radius, face, -10),
    },
    svg.group { at = { (h - w) / 2, -2 }, shine(gleam, height / 20) },
    caption and draw.caption(caption, hue, height * 0.4, -6),
  }
end

-- Bakes a pill button with its caption on it, and returns the path.
function kit.captioned(path, caption, hue, width)
  return picture.draw(path, { size = { width, BUTTON_HEIGHT }, origin = "centre", draw.button(width, BUTTON_HEIGHT, hue, caption) })
end

local function stroke(data, width) return svg.path(data, { fill = "none", width = width or 11 }) end
local function solid(data) return svg.path(data, { width = 7 }) end

local function cog()
  local teeth = {}
  for i = 1, 8 do teeth[i] = svg.rect(-5.5, -26, 11, 12, 3.5, { rotate = 45 * i, stroke = "none" }) end
  return { teeth, svg.circle(0, 0, 14, { fill = "none", width = 11 }) }
end

-- For each icon: the hue of its button, and a sign about 50 wide that takes its colour from its group.
local icons = {
  back = { "orange", stroke("M19 0 H-17 M-3 -17 L-20 0 L-3 17") },
  close = { "red", stroke("M-15 -15 L15 15 M15 -15 L-15 15", 12) },
  home = { "orange", solid("M0 -22 L23 -1 H15 V18 H9 V4 H-9 V18 H-15 V-1 H-23 Z") },
  settings = { "blue", cog() },
  play = { "green", solid("M-11 -19 L21 0 L-11 19 Z") },
  pause = { "blue", stroke("M-11 -15 V15 M11 -15 V15", 13) },
  sound = { "blue", { solid("M-22 -6 H-14 L-2 -17 V17 L-14 6 H-22 Z"), stroke("M9 -8 Q14 0 9 8 M17 -16 Q29 0 17 16", 5.5) } },
  check = { "green", stroke("M-19 1 L-6 15 L19 -14", 12) },
  next = { "green", stroke("M-7 -19 L12 0 L-7 19", 13) },
  previous = { "green", stroke("M7 -19 L-12 0 L7 19", 13) },
  skip = { "purple", { solid("M-16 -15 L6 0 L-16 15 Z"), stroke("M17 -15 V15", 8) } },
  help = { "purple", { stroke("M-12 -11 C-11 -27 14 -26 13 -10 C12 -2 0 -3 0 6", 10), stroke("M0 21 V21.1", 12) } },
  replay = { "teal", { stroke("M17 10 A19 19 0 1 1 12 -14", 9), solid("M21 -20 L22 -4 L7 -6 Z") } },
}

-- A round button that bears a sign.
function draw.iconButton(hue, sign)
  local function tinted(tint, y) return svg.group { fill = tint, stroke = tint, at = { 0, y }, scale = 0.92, sign } end
  return { draw.button(ICON_SIDE - 4, ICON_SIDE, hue), tinted(dark[hue], -2), tinted(white, -5) }
end

function draw.ribbon(width, hue, caption)
  local x = width / 2
  local tail = {
    svg.polygon({ { x - 84, -22 }, { x, -22, 0.12 }, { x - 24, 14, 0.1 }, { x, 50, 0.12 }, { x - 84, 50, 0.1 } }, dark[hue]),
    svg.polygon({ { x - 84, 28 }, { x - 52, 28 }, { x - 84, 49 } }, palette.mix(dark[hue], palette.ink, 0.5)),
  }
  return {
    tail,
    svg.group { scale = { -1, 1 }, tail },
    svg.shaded(box(width - 100, 84, 16, nil, -10), palette[hue], palette.mix(palette[hue], dark[hue], 0.6), { 0, 7 }),
    svg.line(svg.format("M%s -42 H%s", 68 - x, x - 68), 4, light[hue]),
    caption and draw.caption(caption, hue, 44, -11),
  }
end

function draw.star(radius, hue)
  local scale = radius / 50
  return svg.group {
    scale = scale,
    svg.shaded(svg.star(0, 4, 54), svg.linear { light[hue], palette[hue], to = { 0, 0.6 } }, dark[hue], { 3, 6 }),
    svg.group { opacity = 0.85, svg.line("M-12 -17 L-4 -32", 5.5, white), svg.circle(-21, -11, 2.8, white) },
  }
end

function draw.sparkle(x, y, radius, tint) return svg.star(x, y, radius, tint, { points = 4, inner = 0.3, round = 0.14 }) end

-- Its tail points down from the lower left corner, or from `tailShift` to the right of it.
function draw.bubble(width, height, tailShift)
  local left, bottom = -width / 2, height / 2
  local form = {
    box(width - 24, height - 52, 40, nil, -16),
    svg.path(svg.format("M%s %s q4 22 -12 38 q-2 5 4 4 q34 -8 46 -42 Z", left + 46 + (tailShift or 0), bottom - 54)),
  }
  return { svg.group { stroke = light.orange, width = 9, shadow = SOFT_SHADOW, form }, svg.group { fill = light.cream, form } }
end

kit.panel = bakeCentred("panel", 256, 256, draw.panel(256, 256), { 88, 88, 88, 88 })
kit.card = bakeCentred("card", 128, 128, draw.card(128, 128), { 40, 40, 40, 40 })
kit.ribbon = bakeCentred("ribbon", 400, 108, draw.ribbon(400, "red"), { 100, 0, 100, 0 })
kit.bubble = bakeCentred("bubble", 240, 176, draw.bubble(240, 176), { 104, 88, 60, 56 })

for _, hue in ipairs { "green", "orange", "blue", "grey" } do
  kit.button[hue] = bakeCentred("button_" .. hue, 240, BUTTON_HEIGHT, draw.button(240, BUTTON_HEIGHT, hue), { 56, 0, 56, 0 })
end

for name, icon in pairs(icons) do
  kit.sign[name] = icon[2]
  kit.icon[name] = bakeCentred("icon_" .. name, ICON_SIDE, ICON_SIDE, draw.iconButton(icon[1], icon[2]))
end

-- A white hollow with a rim.
local function well(width, height, radius, rim)
  return {
    box(width, height, radius, rim),
    box(width - 8, height - 8, radius - 4, palette.cream),
    box(width - 8, height - 13, radius - 4, white, 2.5),
  }
end

kit.input = bakeCentred("input", 160, 80, well(156, 76, 24, light.orange), { 32, 32, 32, 32 })
kit.checkOff = bakeCentred("check_off", 64, 64, well(56, 56, 16, light.orange))
kit.checkOn = bakeCentred("check_on", 64, 64, {
  svg.shaded(box(56, 56, 16), palette.green, dark.green, { 0, 5 }),
  svg.group { stroke = white, at = { 0, -2 }, scale = 0.7, icons.check[2] },
})

-- The fill lies 8 inside the track on every side.
kit.progressTrack = bakeCentred("progress_track", 400, 48, {
  box(398, 46, 23, white),
  svg.shaded(box(388, 36, 18), dark.cream, palette.mix(dark.cream, light.brown, 0.45), { 0, -4 }),
}, { 24, 0, 24, 0 })
kit.progressFill = bakeCentred("progress_fill", 384, 32, {
  svg.shaded(box(384, 32, 16), palette.green, dark.green, { 0, 5 }),
  svg.line("M-176 -8 H176", 5, light.green),
}, { 18, 0, 18, 0 })

local spinner = {}
for i = 1, 8 do
  spinner[i] = svg.group { rotate = 45 * i, svg.group { at = { 0, -45 }, draw.star(5 + 1.5 * i, "yellow") } }
end
kit.spinner = bakeCentred("spinner", 128, 128, spinner)

kit.dotOn = bakeCentred("dot_on", 32, 32, { svg.circle(0, 0, 15, white), svg.shaded(svg.circle(0, 0, 11.5), palette.orange, dark.orange, { 1, 2 }) })
kit.dotOff = bakeCentred("dot_off", 32, 32, { svg.circle(0, 0, 11, white), svg.circle(0, 0, 8, dark.cream) })

local starRim = svg.star(0, 3, 45.4, { fill = white, stroke = white, width = 8, shadow = { y = 2, blur = 1.5 } })
kit.starOn = bakeCentred("star_on", 96, 96, { starRim, draw.star(42, "yellow") })
kit.starOff = bakeCentred("star_off", 96, 96, { starRim, svg.shaded(svg.star(0, 3, 45.4), light.grey, palette.grey, { -1, -4 }) })

kit.lock = bakeCentred("lock", 96, 96, {
  svg.line("M-19 0 V-19 A19 19 0 0 1 19 -19 V0", 13, dark.grey),
  svg.line("M-20 0 V-20 A19 19 0 0 1 18 -20 V0", 8, light.grey),
  svg.shaded(box(72, 56, 16, nil, 16), palette.yellow, dark.yellow, { 4, 6 }),
  shine("M-27 10 V4 Q-27 -3 -20 -3", 4),
  svg.circle(0, 10, 7.5, dark.brown),
  svg.line("M0 12 V25", 7, dark.brown),
})

-- A white glove whose pivot is the tip of its finger.
local glove = {
  svg.rect(-13, 0, 26, 84, 13), svg.rect(10, 36, 24, 50, 12), svg.rect(30, 42, 23, 48, 11.5), svg.rect(49, 50, 21, 44, 10.5),
  svg.path("M-13 60 H70 V84 Q70 106 56 118 H4 Q-12 108 -37 77 C-46 63 -30 52 -20 64 L-13 72 Z"),
}
kit.hand = picture.draw("Sprites/ui/hand", {
  size = { 144, 160 },
  origin = { 36, 12 },
  svg.group {
    rotate = -18,
    svg.group { stroke = dark.orange, width = 7, shadow = SOFT_SHADOW, glove },
    svg.shaded(glove, white, light.peach, { 5, 4 }),
    svg.line("M12 48 V64 M32 52 V66 M51 58 V69", 3, palette.peach),
    svg.shaded(svg.rect(-4, 112, 68, 22, 11), palette.orange, dark.orange, { 2, 5 }),
  },
})

kit.white = picture.draw("Sprites/ui/white", { size = { 8, 8 }, density = 1, svg.rect(0, 0, 8, 8, 0, white) })
kit.shadow = bakeCentred("shadow", 200, 48, svg.ellipse(0, 0, 100, 24,
  svg.radial { { 0, palette.shadow, 0.32 }, { 0.6, palette.shadow, 0.24 }, { 1, palette.shadow, 0 } }))

-- Particles are white, so that an emitter can tint them.
for name, shapes in pairs {
  sparkle = { svg.glow(0, 0, 20, white, 0.6), draw.sparkle(0, 0, 23, white) },
  star = svg.star(0, 2, 26, white),
  dot = svg.glow(0, 0, 24, white),
  confetti = svg.path("M-17 -10 Q-8 -15 0 -9 T17 -8 V10 Q8 15 0 9 T-17 8 Z", { fill = white, stroke = white, width = 3 }),
} do
  kit.particle[name] = bakeCentred("particle_" .. name, 48, 48, shapes)
end

return kit
