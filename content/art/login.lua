-- The art of the account screens. The login's place is a sunny garden, with a path to Tibo's cottage.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local FOLDER = "Sprites/login/"

local function centred(name, width, height, shapes)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = "centre", shapes })
end

local function fence(left, right, y)
  local rails, pickets = svg.line(svg.format("M%s %s H%s M%s %s H%s", left, y - 18, right, left, y - 44, right), 8, dark.cream), {}
  for x = left + 10, right, 34 do
    local picket = svg.path(svg.format("M%s %s v-56 q0 -6 10 -14 q10 8 10 14 v56 Z", x - 10, y))
    table.insert(pickets, svg.shaded(picket, light.cream, dark.cream, { 4, 0 }))
  end
  return { rails, pickets }
end

local function garden()
  local far = { haze = { light.sky, 0.35 } }
  local road = { { 172, 590, 56 }, { 250, 630, 130 }, { 440, 680, 290 }, { 600, 790, 460 } }
  return {
    scenery.sky "day",
    scenery.sun(1490, 130, 1),
    scenery.cloud(190, 210, 0.8), scenery.cloud(640, 70, 0.65),
    scenery.hills(440),
    scenery.pine(420, 516, 0.42, far), scenery.pine(462, 512, 0.32, far), scenery.tree(668, 500, 0.36, far),
    scenery.pine(1372, 478, 0.45, far),
    scenery.road(road),
    scenery.tree(40, 590, 1.05, { hue = "pink" }),
    scenery.cottage(204, 590, 1.7),
    fence(296, 740, 584),
    scenery.bush(300, 600, 0.55, { fruit = light.pink }), scenery.bush(86, 612, 0.7),
    fence(1300, 1664, 580),
    scenery.tree(1520, 650, 1.2, { fruit = palette.red }),
    scenery.bush(1370, 640, 0.75, { fruit = light.yellow }),
  }
end

local function foreground()
  local shapes, shade = {}, { haze = { dark.teal, 0.3 } }
  for _, tuft in ipairs { { 120, 680 }, { 270, 730 }, { 640, 640 }, { 900, 756 }, { 1180, 760 }, { 1430, 690 } } do
    table.insert(shapes, scenery.grass(tuft[1], tuft[2], 0.8, mix(palette.green, dark.green, 0.7)))
  end
  for _, flower in ipairs {
    { 60, 690, white }, { 186, 716, light.pink }, { 324, 760, white }, { 690, 668, light.pink }, { 1350, 736, white },
    { 1410, 756, light.pink }, { 1620, 690, light.yellow },
  } do
    table.insert(shapes, scenery.flower(flower[1], flower[2], 0.8, flower[3]))
  end
  return {
    shapes,
    scenery.mushroom(1474, 730, 0.85),
    scenery.bush(60, 806, 1.3, shade), scenery.bush(1610, 806, 1.3, shade),
  }
end

local function chatBubble(x, y, scale, mirror)
  return svg.group {
    at = { x, y },
    scale = { scale * mirror, scale },
    svg.path("M0 -17 C27 -17 27 16 0 16 H-6 L-16 21 L-14 12 C-26 2 -19 -17 0 -17 Z", { fill = white, stroke = dark.green, width = 3 }),
    svg.group { fill = dark.green, svg.circle(-8, -1, 2.6), svg.circle(0, -1, 2.6), svg.circle(8, -1, 2.6) },
  }
end

-- A card with Tibo's kind of face on it.
local function identityCard()
  return svg.group {
    rotate = -7,
    svg.shaded(svg.rect(-70, -46, 140, 92, 16), palette.sky, dark.sky, { 4, 6 }),
    svg.rect(-56, -30, 50, 56, 10, light.cream),
    svg.group { at = { -31, -3 }, kit.draw.star(21, "yellow") },
    svg.line("M8 -20 H38 M8 -2 H52 M8 16 H46", 8, white),
  }
end

local function phone()
  return svg.group {
    rotate = -8,
    svg.shaded(svg.rect(-33, -52, 66, 104, 16), palette.blue, dark.blue, { 4, 5 }),
    svg.rect(-26, -42, 49, 70, 8, light.sky),
    svg.group { at = { -1, -9 }, kit.draw.star(20, "yellow") },
    svg.circle(-1, 38, 5, white),
  }
end

local CODE_BUTTON = { 216, 92 }

local function codeButton(name, shapes) return centred("login_verify_" .. name, CODE_BUTTON[1], CODE_BUTTON[2], shapes) end

-- The code swaps these two by their paths.
codeButton("off", svg.group { at = { 0, -1 }, kit.draw.card(CODE_BUTTON[1] - 8, CODE_BUTTON[2] - 12) })

return {
  codeButton = codeButton("on", kit.draw.button(CODE_BUTTON[1], CODE_BUTTON[2], "blue")),
  background = picture.background(FOLDER .. "background", { garden(), foreground() }),
  bubble = centred("bubble", 356, 190, kit.draw.bubble(356, 190, 170)),
  chat = centred("chat", 72, 60, { chatBubble(-10, -8, 1.1, 1), chatBubble(14, 7, 0.9, -1) }),
  divider = centred("divider", 500, 12, svg.path("M-246 0 H-34 M246 0 H34", { stroke = dark.cream, width = 5, dash = { 10, 12 } })),
  identityCard = centred("identity_card", 160, 116, identityCard()),
  phone = centred("phone", 96, 116, phone()),
  farewell = picture.noto(FOLDER .. "farewell", "waving-hand", 120),
}
