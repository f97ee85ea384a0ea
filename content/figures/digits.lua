-- The digit characters 1 to 10: each its numeral in the app's big friendly lettering, with a face and two
-- small feet.
--
--   local digits = require "figures.digits"
--   digits.skeleton(n)   the skeleton, with the animations below; it stands on its feet at the origin
--   digits.picture(n)    the same digit standing still, as one picture
--   digits.outline(n)    a pale dashed outline of its numeral, in the same size and place
--
-- The animations: "1" stands and breathes (looping), "2" and "3" are strides of the walk (once each, so a
-- scene may alternate them or repeat either), "4" stands facing the child (looping), "5" hops for joy,
-- "6" is surprised ("oh!") and "7" eats. About 240 design pixels tall, at 100 to the unit.
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local digits = {}

local light, dark, white = palette.light, palette.dark, palette.white
local EYE = palette.ink
local MOUTH = "#8f2f45"
local FONT_SIZE = 230
local CENTRE = 140 -- The numeral's middle above the ground; its foot rests on the legs.
local TOP = 256 -- Room above the ground for the numeral and its white rim.
local DENSITY = 1.5
local SPARKLES, CRUMBS = {}, {}
for i = 1, 6 do SPARKLES[i] = "sparkle" .. i end
for i = 1, 5 do CRUMBS[i] = "crumb" .. i end

-- Where each numeral carries its face (from the numeral's middle, y down) and how big the face is, and
-- where its feet stand: their middle and how far apart.
local SHAPES = {
  { face = { 3, -14 }, size = 0.9, feet = { 2, 24 } },
  { face = { 32, -40 }, size = 0.95, feet = { 0, 32 } },
  { face = { 34, 44 }, size = 0.9, feet = { 0, 30 } },
  { face = { 20, 14 }, size = 0.9, feet = { 26, 20 } },
  { face = { 36, 46 }, size = 0.95, feet = { 0, 30 } },
  { face = { -26, -22 }, size = 0.95, feet = { 0, 32 } },
  { face = { 18, 0 }, size = 0.85, feet = { -24, 20 } },
  { face = { 0, -4 }, size = 0.85, feet = { 0, 32 } },
  { face = { 8, 6 }, size = 0.9, feet = { 0, 30 } },
  { face = { -67, -14 }, size = 0.9, feet = { 0, 64 } },
}

local function shapeOf(n)
  return SHAPES[n] or bake.fail("there is no digit character %s; they are 1 to 10", tostring(n))
end

local function mirrored(shapes) return svg.group { scale = { -1, 1 }, shapes } end
local function both(shapes) return { shapes, mirrored(shapes) } end
local function widthOf(n) return math.ceil(lettering.width(tostring(n), FONT_SIZE)) + 20 end

---- The drawings, in place on the standing figure: (0, 0) on the ground, y down

local function numeral(n) return svg.group { at = { 0, -CENTRE }, lettering.shape(tostring(n), FONT_SIZE) } end

-- The face's parts are drawn around the face's middle, at its size.
local function faceAt(n, shapes)
  local shape = shapeOf(n)
  return svg.group { at = { shape.face[1], shape.face[2] - CENTRE }, scale = shape.size, shapes }
end

local function cheeks()
  local blush = palette.blush
  return both { svg.glow(27, 12, 15, blush, 0.5), svg.ellipse(27, 12, 9, 6, { fill = blush, opacity = 0.75 }) }
end

local function eye(x, size)
  return svg.group {
    at = { x, 0 },
    scale = size,
    svg.ellipse(0, 0, 9, 11.5, EYE),
    svg.circle(-3, -4.5, 3.6, white),
    svg.circle(3.5, 4.5, 1.6, white),
  }
end

local EYES = {
  { "open", { eye(-15, 1), eye(15, 1) } },
  { "closed", both(svg.line("M8 1 Q15 7 22 1", 4.5, EYE)) },
  { "happy", both(svg.line("M7 4 Q15 -8 23 4", 5, EYE)) },
  { "wow", { eye(-16, 1.3), eye(16, 1.3), both(svg.line("M9 -22 Q16 -27 23 -22", 3.5, EYE)) } },
}

local function openMouth(outline, tongueY)
  return svg.group { clip = outline, svg.circle(0, 18, 24, MOUTH), svg.ellipse(0, tongueY, 8, 6, palette.blush) }
end

local MOUTHS = {
  { "smile", svg.line("M-8 16 Q0 24 8 16", 4, EYE) },
  { "open", openMouth(svg.path("M-10 14 Q0 16 10 14 Q13 14 12 18 C10 30 -10 30 -12 18 Q-13 14 -10 14 Z"), 27) },
  { "round", openMouth(svg.ellipse(0, 21, 6, 7.5), 26) },
  { "chomp", openMouth(svg.path("M-13 12 Q0 15 13 12 Q17 12 16 18 C14 36 -14 36 -16 18 Q-17 12 -13 12 Z"), 31) },
  { "munch", svg.line("M-10 19 Q-5 14 0 19 Q5 14 10 19", 4, EYE) },
}

local function foot(hue)
  local shoe = svg.path("M-16 -10 C-16 -22 -4 -23 4 -22 C14 -21 19 -14 18 -7 Q17 0 9 0 H-8 Q-16 0 -16 -10 Z")
  return {
    svg.line("M0 -48 V-14", 11, dark[hue]),
    svg.shaded(shoe, palette[hue], dark[hue], { 0, 4 },
      svg.ellipse(5, -15, 5, 3, { fill = light[hue], rotate = 20 })),
  }
end

local function standing(n)
  local shape, hue = shapeOf(n), lettering.hue(tostring(n))
  local feetX, apart = shape.feet[1], shape.feet[2]
  local feet = {
    svg.group { at = { feetX - apart, 0 }, mirrored(foot(hue)) },
    svg.group { at = { feetX + apart, 0 }, foot(hue) },
  }
  return { feet, numeral(n), faceAt(n, { cheeks(), EYES[1][2], MOUTHS[1][2] }) }
end

local function sign(name, text, size, colour)
  local mark = svg.text(text, 0, 0, { size = size, fill = colour, outlines = { { 5, white } } })
  return picture.draw("Sprites/digits/" .. name, { size = { size * 0.7, size * 1.2 }, origin = "centre", mark })
end

local surprise = sign("oh", "!", 100, palette.orange)
local crumb = picture.draw("Sprites/digits/crumb", {
  size = { 16, 16 },
  origin = "centre",
  svg.shaded(svg.path("M-6 -3 Q-2 -7 4 -5 Q7 -1 5 4 Q0 7 -5 4 Q-8 0 -6 -3 Z"), palette.yellow, dark.orange, { 1.5, 2 }),
})

---- The rig

local function rig(n)
  local shape, hue = shapeOf(n), lettering.hue(tostring(n))
  local half = widthOf(n) / 2
  local face = { shape.face[1], shape.face[2] - CENTRE }
  local joints = { body = { 0, 0 } }
  local parts, part = figure.drawnParts("digits/" .. n, joints, DENSITY)
  local function scaled(looks)
    local result = {}
    for i, look in ipairs(looks) do result[i] = { look[1], faceAt(n, look[2]) } end
    return result
  end

  local rig = {
    { name = "digit" },
    { name = "shadow", parent = "digit", at = { shape.feet[1], 2 }, scale = (half + 20) / 200, picture = kit.shadow },
    { name = "aloft", parent = "digit" },
  }
  local feetX, apart = shape.feet[1], shape.feet[2]
  part { name = "footLeft", joint = { feetX - apart, 0 }, box = { feetX - apart - 22, -52, feetX - apart + 22, 2 },
    shapes = svg.group { at = { feetX - apart, 0 }, mirrored(foot(hue)) } }
  part { name = "footRight", joint = { feetX + apart, 0 }, box = { feetX + apart - 22, -52, feetX + apart + 22, 2 },
    shapes = svg.group { at = { feetX + apart, 0 }, foot(hue) } }
  part { name = "body", joint = joints.body, box = { -half, -TOP, half, -8 }, shapes = { numeral(n), faceAt(n, cheeks()) } }
  local faceBox = { face[1] - 36, face[2] - 36, face[1] + 36, face[2] + 36 }
  local mouth = { face[1], face[2] + 16 * shape.size }
  part { name = "eyes", parent = "body", joint = face, box = faceBox, looks = scaled(EYES) }
  part { name = "mouth", parent = "body", joint = mouth, box = faceBox, looks = scaled(MOUTHS) }
  for _, entry in ipairs(parts) do
    entry.parent = entry.parent or "aloft"
    table.insert(rig, entry)
  end

  local function add(entry)
    entry.active = false -- Shown only by the animations that need them.
    table.insert(rig, entry)
  end
  add { name = "oh", parent = "aloft", at = { half * 0.5 + 22, TOP - 4 }, angle = -12, picture = surprise }
  for _, name in ipairs(SPARKLES) do
    add { name = name, parent = "digit", at = { 0, CENTRE }, scale = 1.3, color = light.yellow, picture = kit.particle.sparkle }
  end
  for _, name in ipairs(CRUMBS) do
    add { name = name, parent = "body", at = { mouth[1], -mouth[2] - 8 * shape.size }, picture = crumb }
  end
  return rig
end

---- The animations, built from the shared motions

local function face(eyes, mouth, seconds)
  local function look(name) return m.keys("picture", { { 0, name }, { seconds, "" } }) end
  return m.together(eyes and m.on("eyes", look(eyes)) or {}, mouth and m.on("mouth", look(mouth)) or {})
end

local STRIDE = 0.6

-- One foot steps forward while the other pushes back; then the other way round.
local function step(lifted, planted, time)
  local reach = 14
  return m.together(
    m.on(lifted, m.keys("position", { { 0, { -reach, 0 } }, { time / 2, { 0, 14 } }, { time, { reach, 0 } } })),
    m.on(lifted, m.keys("angle", { { 0, 0 }, { time / 2, 10 }, { time, 0 } })),
    m.on(planted, m.keys("position", { { 0, { reach, 0 } }, { time, { -reach, 0 }, "linear" } })))
end

local stride = m.together(
  m.sequence(step("footRight", "footLeft", STRIDE / 2), step("footLeft", "footRight", STRIDE / 2)),
  m.on("body", m.times(2, m.bob { height = 8, time = STRIDE / 2 }), m.sway { angle = 4, time = STRIDE }),
  m.on("shadow", m.times(2, m.pulse { scale = 0.92, time = STRIDE / 2 })))

local idle = m.fill(4, m.on("body", m.breathe(), m.sway { angle = 1.5, time = 4 }), m.blink())

-- Beaming at the child, and now and then rising on its toes.
local facing = m.fill(4,
  m.on("body", m.breathe { depth = 0.025 }, m.sway { angle = 3, time = 4 }),
  m.on("aloft", m.after(1.5, m.bob { height = 10, time = 0.5 })),
  m.on("mouth", m.keys("picture", { { 0.4, "open" }, { 3.4, "" }, { 4, "" } })),
  m.blink { time = 4 })

local cheer = m.together(
  m.times(2, m.on("aloft", m.hop { height = 70, time = 0.6, shadow = "shadow" })),
  m.on("footLeft", m.times(2, m.hold("angle", 25, 0.1, 0.2))),
  m.on("footRight", m.times(2, m.hold("angle", -25, 0.1, 0.2))),
  m.after(0.15, m.scatter { pieces = SPARKLES, reach = 200, time = 0.8 }),
  face("happy", "open", 1.2))

local react = m.together(
  m.on("aloft", m.hop { height = 28, time = 0.4, squash = 0.1, shadow = "shadow" }),
  m.on("body", m.after(0.1, m.hold("angle", 6, 0.5, 0.15))),
  m.on("oh", m.set("active", true), m.popIn { time = 0.35 }, m.after(0.8, m.popOut { time = 0.2 })),
  face("wow", "round", 1))

-- A crumb drops from the mouth, to one side or the other, and is gone.
local function crumbFalls(side)
  return m.together(
    m.keys("active", { { 0, true }, { 0.5, false } }),
    m.keys("position", { { 0, { 0, 0 } }, { 0.5, { 24 * side, -70 }, "easeInQuad" } }),
    m.keys("scale", { { 0, 0.6 }, { 0.1, 1 }, { 0.5, 0.5 } }),
    m.spin { turns = 0.5 * side, time = 0.5 })
end

local crumbs = {}
for i, name in ipairs(CRUMBS) do crumbs[i] = m.after((i - 1) * 0.2, m.on(name, crumbFalls(i % 2 == 0 and 1 or -1))) end

local chew = m.sequence(face(nil, "chomp", 0.2), face("happy", "munch", 0.16))
local eat = m.together(
  m.on("body", m.hold("angle", -5, 0.1, 0.15), m.after(0.2, m.times(3, m.keys("scale", {
    { 0, 1 }, { 0.18, { 1.05, 0.95 } }, { 0.36, 1 } })))),
  m.times(3, chew),
  m.after(0.15, crumbs),
  m.after(1.08, face("happy", "smile", 0.5)))

local function skeletonOf(n)
  return figure.skeleton("Animations/digits/digit_" .. n .. "_skeleton", rig(n), {
    ["1"] = { idle, times = 0 },
    ["2"] = stride,
    ["3"] = stride,
    ["4"] = { facing, times = 0 },
    ["5"] = cheer,
    ["6"] = react,
    ["7"] = eat,
  })
end

-- Pictures of the same size as the skeleton's, with their pivot on the ground where it stands.
local function still(path, n, shapes)
  local half = widthOf(n) / 2
  return picture.draw(path, { size = { 2 * half, TOP + 4 }, origin = { half, TOP }, shapes })
end

local function pictureOf(n) return still("Sprites/digits/digit_" .. n, n, standing(n)) end

-- Where the numeral will stand: a pale rim and inside it a dashed line in its hue, half hidden under a pale
-- fill, so that only the outer edge of the numeral shows dashed.
local function outlined(n)
  local text, hue = tostring(n), lettering.hue(tostring(n))
  -- As in the lettering, so that the outline is as large as the numeral.
  local rim, weight = 0.055 * FONT_SIZE, 0.035 * FONT_SIZE
  local lip, spacing = 0.04 * FONT_SIZE, 0.03 * FONT_SIZE
  local function shape(fill, extra)
    local options = { size = FONT_SIZE, spacing = spacing, fill = fill }
    for key, value in pairs(extra or {}) do options[key] = value end
    return svg.text(text, 0, 0, options)
  end
  -- Lettering sets its own stroke width; the edge takes the group's, to be dashed.
  local edge = svg.join(shape("none")):gsub(' stroke%-width="0"', "")
  return svg.group {
    at = { 0, -CENTRE },
    svg.group { opacity = 0.4, shape(white, { weight = weight, outlines = { { rim, white, lip }, { rim, white } } }) },
    svg.group {
      opacity = 0.75,
      svg.group { stroke = palette[hue], width = 12, dash = { 8, 22 }, edge },
      shape(palette.mix(light[hue], white, 0.65)),
    },
  }
end

local function outlineOf(n) return still("Sprites/digits/outline_" .. n, n, outlined(n)) end

-- Each is made once, however many scenes ask for it.
local function once(make)
  local made = {}
  return function(n)
    shapeOf(n)
    made[n] = made[n] or make(n)
    return made[n]
  end
end

digits.skeleton, digits.picture, digits.outline = once(skeletonOf), once(pictureOf), once(outlineOf)

-- Every digit is baked, so that scenes need only name the paths.
for n = 1, #SHAPES do
  digits.skeleton(n)
  digits.picture(n)
  digits.outline(n)
end

return digits
