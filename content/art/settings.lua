-- The art of the settings window: its tab column, the rest badges, the sliding switch and the tab pictures.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local FOLDER = "Sprites/setting/"
local SOFT_SHADOW = { y = 3, blur = 2 }

local function centred(name, width, height, shapes, border)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = "centre", border = border, shapes })
end

local function box(width, height, radius, style, y)
  return svg.rect(-width / 2, (y or 0) - height / 2, width, height, radius, style)
end

local art = {}

-- The open tab lies on a warm pill, with a little star at its end.
art.tabMark = centred("tab_mark", 208, 88, {
  box(198, 76, 38, { fill = white, shadow = SOFT_SHADOW }, -2),
  svg.shaded(box(188, 66, 33, nil, -2), light.yellow, palette.yellow, { 0, 5 }),
}, { 44, 0, 44, 0 })

-- The column behind the tabs.
art.column = centred("column", 128, 128, {
  box(124, 124, 30, dark.cream),
  box(118, 116, 27, light.peach, -1),
}, { 40, 40, 40, 40 })

-- Small signs beside the tab captions, each in its own colour.
local function sign(name, hue, shapes)
  return centred("sign_" .. name, 52, 52, {
    svg.circle(0, 0, 25, { fill = white, shadow = { y = 1.5, blur = 1 } }),
    svg.circle(0, 0, 21.5, palette[hue]),
    svg.group { fill = white, stroke = white, scale = 0.55, shapes },
  })
end

local function cog()
  local teeth = {}
  for i = 1, 8 do teeth[i] = svg.rect(-5.5, -26, 11, 12, 3.5, { rotate = 45 * i, stroke = "none" }) end
  return { teeth, svg.circle(0, 0, 14, { fill = "none", width = 11 }) }
end

art.signs = {
  basic = sign("basic", "blue", cog()),
  cache = sign("cache", "teal", {
    svg.rect(-22, -14, 44, 34, 6, { stroke = "none" }),
    svg.rect(-26, -24, 52, 12, 5, { stroke = "none" }),
    svg.line("M-8 -2 H8", 6, palette.teal),
  }),
  service = sign("service", "green", {
    svg.path("M0 -22 C28 -22 28 14 0 14 H-6 L-18 22 L-15 9 C-30 -2 -22 -22 0 -22 Z", { stroke = "none" }),
    svg.group { fill = palette.green, svg.circle(-9, -4, 3.5), svg.circle(0, -4, 3.5), svg.circle(9, -4, 3.5) },
  }),
  about = sign("about", "purple", {
    svg.circle(0, -17, 5.5, { stroke = "none" }),
    svg.line("M0 -4 V20", 10),
  }),
  cancel = sign("cancel", "red", {
    svg.rect(-16, -22, 26, 44, 5, { fill = "none", width = 6 }),
    svg.line("M2 0 H26 M17 -9 L26 0 L17 9", 6),
  }),
  logout = sign("logout", "orange", {
    svg.line("M-4 -22 A22 22 0 1 0 12 -20", 7),
    svg.line("M4 -26 V2", 7),
  }),
}

-- The rest options: a sunny badge when chosen, a plain hollow one when not.
art.restOn = centred("rest_on", 100, 100, {
  svg.circle(0, 0, 47, { fill = white, shadow = SOFT_SHADOW }),
  svg.shaded(svg.circle(0, 0, 41), light.yellow, palette.yellow, { 3, 5 }),
  svg.group { opacity = 0.7, svg.line("M-26 -14 A30 30 0 0 1 -8 -30", 5, white) },
})
art.restOff = centred("rest_off", 100, 100, {
  svg.circle(0, 0, 46, light.orange),
  svg.circle(0, 0, 41, palette.cream),
  svg.circle(0, 2, 40, white),
})

-- A sleepy moon with a star: time to rest.
art.restSign = centred("rest_sign", 64, 64, {
  svg.shaded(svg.path("M4 -26 A26 26 0 1 0 26 12 A20 20 0 0 1 4 -26 Z"), light.yellow, palette.yellow, { 3, 4 }),
  svg.group { at = { 16, -16 }, kit.draw.star(9, "orange") },
})

-- A phone with a star on its screen, for the bound number.
art.phone = centred("phone", 56, 64, svg.group {
  rotate = -8,
  svg.shaded(svg.rect(-18, -28, 36, 56, 9), palette.blue, dark.blue, { 2, 3 }),
  svg.rect(-13, -22, 26, 37, 4, light.sky),
  svg.group { at = { 0, -4 }, kit.draw.star(10, "yellow") },
  svg.circle(0, 21, 3, white),
})

-- The switch: a long hollow with a knob that slides from one end to the other.
art.switchTrack = centred("switch_track", 168, 72, {
  box(164, 66, 33, { fill = light.orange, shadow = SOFT_SHADOW }, -1),
  box(154, 56, 28, palette.cream),
  box(154, 50, 25, dark.cream, -3),
  box(148, 46, 23, light.grey, -1),
})
art.switchKnob = centred("switch_knob", 104, 64, {
  box(100, 58, 29, { fill = white, shadow = SOFT_SHADOW }, -1),
  svg.shaded(box(90, 48, 24, nil, -1), light.green, palette.green, { 0, 4 }),
})

-- The tab that puts a parent in touch with us: a chat bubble and a little heart.
art.service = centred("service", 220, 180, svg.group {
  at = { -110, -96 },
  svg.path("M110 26 C176 26 196 62 196 92 C196 124 170 152 112 152 C98 152 86 150 76 146 L40 166 L48 132 "
    .. "C30 122 24 106 24 92 C24 60 50 26 110 26 Z", { fill = white, stroke = light.orange, width = 8, shadow = SOFT_SHADOW }),
  svg.group { fill = palette.sky, svg.circle(76, 90, 11), svg.circle(110, 90, 11), svg.circle(144, 90, 11) },
  svg.group { at = { 178, 40 }, svg.shaded(svg.path("M0 10 C-20 -6 -10 -22 0 -12 C10 -22 20 -6 0 10 Z"), palette.pink, dark.pink, { 2, 3 }) },
})

-- A delete button with nothing to delete: a flat pill without a lip. Sized and sliced like the kit's buttons.
art.buttonOff = centred("button_off", 240, 104, {
  box(224, 84, 42, { fill = white, shadow = SOFT_SHADOW }, -2),
  box(214, 74, 37, light.grey, -2),
  box(208, 66, 33, palette.cream, -3),
}, { 56, 0, 56, 0 })

art.divider = centred("divider", 620, 12, svg.path("M-300 0 H300", { stroke = dark.cream, width = 4, dash = { 10, 12 } }))

return art
