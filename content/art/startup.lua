-- The art of the start-up scene: a jar that fills with starlight, and the faces of its buttons.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white

local function centred(name, width, height, shapes)
  return picture.draw("Sprites/startup/" .. name, { size = { width, height }, origin = "centre", shapes })
end

-- The jar's three layers are all centred on its hollow.
local function hollow(style) return svg.rect(-72, -72, 144, 144, 44, style) end

local glitter = {}
for i, star in ipairs { { -34, -46, 19, -14 }, { 30, -34, 23, 12 }, { -22, 6, 24, 20 }, { 40, 20, 17, -18 }, { -40, 48, 14, 0 }, { 8, 50, 19, -8 } } do
  local x, y, radius, lean = table.unpack(star)
  glitter[i] = svg.star(0, 0, radius, { fill = light.cream, stroke = dark.yellow, width = 2.5, at = { x, y }, rotate = lean })
end

local function enterFace(name, caption, hue, icon)
  return centred(name, 400, 144, {
    kit.draw.button(400, 144, hue),
    svg.group { at = { -120, -6 }, icon },
    svg.group { at = { 42, 0 }, kit.draw.caption(caption, hue, 58, -8) },
  })
end

local function sign(hue, shapes)
  local function tinted(tint, y) return svg.group { fill = tint, stroke = tint, at = { 0, y }, scale = 1.25, shapes } end
  return { tinted(dark[hue], 3), tinted(white, 0) }
end

return {
  jarBack = centred("jar_back", 280, 280, {
    svg.glow(0, 0, 140, light.yellow, 0.9),
    svg.ellipse(0, 80, 84, 13, { fill = palette.shadow, opacity = 0.22 }),
    svg.line("M-50 -90 C-58 -152 58 -152 50 -90", 7, dark.orange),
    svg.rect(-44, -92, 88, 36, 8, light.sky),
    hollow { fill = svg.linear { palette.night, light.night }, stroke = light.sky, width = 16 },
    hollow(svg.linear { palette.night, light.night }),
    kit.draw.sparkle(30, -38, 9, light.purple), kit.draw.sparkle(-20, -4, 7, light.purple), kit.draw.sparkle(38, 22, 6, light.purple),
  }),
  jarHollow = centred("jar_hollow", 144, 144, hollow(white)),
  jarFront = centred("jar_front", 180, 230, {
    hollow { fill = "none", stroke = white, width = 5 },
    svg.group { opacity = 0.7, svg.line("M-55 -4 V-26 Q-55 -48 -36 -54", 8, white), svg.circle(-55, 14, 4, white) },
    svg.shaded(svg.rect(-56, -106, 112, 26, 12), palette.orange, dark.orange, { 2, 6 }),
    svg.line("M-42 -98 H-10", 4, light.orange),
  }),
  -- Its wavy surface lies 80 above its middle.
  starlight = centred("starlight", 200, 180, {
    svg.path("M-100 -80 q25 -10 50 0 t50 0 t50 0 t50 0 V90 H-100 Z",
      { fill = svg.linear { light.yellow, palette.yellow, palette.orange }, stroke = light.cream, width = 5 }),
    glitter,
  }),
  caption = centred("caption", 340, 84, {
    svg.rect(-166, -38, 332, 76, 38, { fill = palette.night, stroke = white, width = 5 }),
    svg.text("正在收集星光…", 4, -1, { size = 38, weight = 1, fill = light.cream }),
  }),
  guest = centred("guest", 244, 104, { kit.draw.button(244, 104, "blue"), kit.draw.caption("免登录试玩", "blue", 37, -6) }),
  begin = enterFace("begin", "开始学习", "green", sign("green", kit.sign.play)),
  login = enterFace("login", "家长登录", "orange", sign("orange", {
    svg.circle(0, -13, 11, { width = 2 }), svg.path("M-18 20 C-18 -1 18 -1 18 20 Z", { width = 6 }),
  })),
  retry = enterFace("retry", "再试一次", "blue", sign("blue", kit.sign.replay)),
}
