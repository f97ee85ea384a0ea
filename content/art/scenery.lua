-- Pieces of landscape. Each function returns shapes and bakes nothing. What stands on the ground takes
-- the point where it stands, and a scale. A `hue` is the name of a palette colour.
local kit = require "art.kit"
local palette = require "lib.palette"
local svg = require "lib.svg"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local WIDTH, HEIGHT = 1664, 768
local scenery = { width = WIDTH, height = HEIGHT }

local function placed(x, y, scale, shapes) return svg.group { at = { x, y }, scale = scale or 1, shapes } end

local function circles(rows)
  local shapes = {}
  for i, row in ipairs(rows) do shapes[i] = svg.circle(table.unpack(row)) end
  return shapes
end

-- A hue's three shades, faded by `haze` = { colour, amount } for what is far away.
local function shades(hue, haze)
  local function faded(colour) return haze and mix(colour, haze[1], haze[2]) or colour end
  return faded(light[hue]), faded(palette[hue]), faded(dark[hue])
end

-- Spreads `count` things evenly, though not in rows, over the box { left, top, right, bottom }.
-- `make(x, y, chance, index)` returns each one; `chance` lies between 0 and 1. No random numbers are drawn,
-- so a picture never changes because another one did.
function scenery.scatter(count, box, make)
  local shapes = {}
  for i = 1, count do
    local across, down = (i * 0.7549 + 0.03 * math.sin(i * i)) % 1, (i * 0.5698) % 1
    shapes[i] = make(box[1] + (box[3] - box[1]) * across, box[2] + (box[4] - box[2]) * down, (i * 0.381) % 1, i)
  end
  return shapes
end

-- The point { x, y, ... } at `amount` (0 to 1) along a smooth curve through the points, which may carry
-- further numbers, such as a width.
function scenery.along(points, amount)
  local index = math.min(math.floor(amount * (#points - 1)) + 1, #points - 1)
  local t = amount * (#points - 1) - (index - 1)
  local point = {}
  for axis, b in ipairs(points[index]) do
    local c = points[index + 1][axis]
    local a = points[index - 1] and points[index - 1][axis] or 2 * b - c
    local d = points[index + 2] and points[index + 2][axis] or 2 * c - b
    point[axis] = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
  end
  return point
end

-- Corners that follow a curve closely enough to look smooth. `move` may shift each of them.
local function trace(points, move)
  local corners, steps = {}, 24 * #points
  for i = 0, steps do
    local point = scenery.along(points, i / steps)
    corners[i + 1] = move and move(point) or { point[1], point[2] }
  end
  return corners
end

-- Sky

local skies = {
  day = { dark.sky, { 0.4, palette.sky }, { 0.75, light.sky } },
  night = { dark.night, { 0.45, palette.night }, { 0.85, light.night } },
  twilight = {
    { 0, palette.night }, { 0.2, light.night }, { 0.4, palette.purple }, { 0.55, mix(palette.pink, light.purple, 0.2) },
    { 0.66, palette.peach }, { 0.75, light.yellow },
  },
}

-- Fills the screen. `time` is "day", "twilight" or "night".
function scenery.sky(time)
  return svg.rect(0, 0, WIDTH, HEIGHT, 0, svg.linear(skies[time] or bake.fail("there is no sky for '%s'", time)))
end

function scenery.stars(count, box)
  return scenery.scatter(count, box, function(x, y, chance, i)
    if i % 9 == 0 then return { svg.glow(x, y, 22, light.yellow, 0.3), svg.star(x, y, 7 + 5 * chance, light.yellow) } end
    if i % 5 == 0 then return kit.draw.sparkle(x, y, 6 + 6 * chance, light.cream) end
    return svg.circle(x, y, 1.1 + 1.4 * chance, { fill = white, opacity = 0.4 + 0.5 * chance })
  end)
end

-- About 260 by 120, centred.
function scenery.cloud(x, y, scale, fill, shade)
  local form = { svg.rect(-130, 0, 260, 58, 29), circles { { -68, 4, 40 }, { -4, -6, 54 }, { 62, 10, 40 } } }
  return placed(x, y, scale, svg.shaded(form, fill or white, shade or light.sky, { 5, 12 }))
end

local function sleepyFace(tint)
  return {
    svg.line("M-28 -6 Q-20 3 -12 -6 M12 -6 Q20 3 28 -6 M-8 14 Q0 22 8 14", 4, tint),
    svg.group { fill = palette.blush, opacity = 0.6, svg.ellipse(-33, 11, 9, 6), svg.ellipse(33, 11, 9, 6) },
  }
end

-- About 180 across, centred.
function scenery.sun(x, y, scale)
  return placed(x, y, scale, {
    svg.glow(0, 0, 170, light.yellow, 0.8),
    svg.star(0, 0, 96, dark.yellow, { points = 12, inner = 0.7, round = 0.4 }),
    svg.circle(0, 0, 62, svg.radial { { 0.3, light.yellow }, { 1, palette.yellow } }),
    sleepyFace(dark.brown),
  })
end

-- A crescent about 130 across, centred.
function scenery.moon(x, y, scale)
  local crescent = svg.path("M-6 -64 A65 65 0 1 0 62 22 Q64 13 56 17 C14 36 -22 -12 -1 -55 Q3 -64 -6 -64 Z")
  return placed(x, y, scale, {
    svg.glow(-8, 6, 150, light.yellow, 0.35),
    svg.shaded(crescent, light.yellow, palette.yellow, { 0, 6 }),
    svg.line("M-45 2 Q-37 12 -26 5 M-19 33 Q-10 40 -2 34", 3.5, palette.brown),
    svg.ellipse(-39, 24, 8, 6, { fill = palette.blush, opacity = 0.6 }),
  })
end

-- Land

-- Land from a ridge down to the bottom of the screen. `heights` are the ridge's y at even steps
-- from the left edge to the right one. The colour runs from `top` to `bottom`, under a bright rim.
function scenery.hill(heights, top, bottom)
  local ridge = {}
  for i, y in ipairs(heights) do ridge[i] = { (i - 1) * WIDTH / (#heights - 1), y } end
  local corners = trace(ridge)
  table.insert(corners, { WIDTH, HEIGHT })
  table.insert(corners, { 0, HEIGHT })
  local land = svg.polygon(corners)
  return {
    svg.group { fill = mix(top, palette.cream, 0.4), land },
    svg.group { fill = svg.linear { top, { 0.7, bottom or top } }, at = { 0, 6 }, land },
  }
end

-- Three layers of daylit hills, the farthest at the height of `horizon`.
function scenery.hills(horizon)
  local function ridge(...)
    local heights = { ... }
    for i, y in ipairs(heights) do heights[i] = horizon + y end
    return heights
  end
  return {
    scenery.hill(ridge(10, -50, 10, -20, 20, -60, 0), mix(light.teal, palette.sky, 0.4), light.teal),
    scenery.hill(ridge(30, 70, 40, 80, 20, 50), light.green, palette.green),
    scenery.hill(ridge(150, 115, 140, 160, 120), palette.lime, palette.green),
  }
end

local function groundShadow(radius) return svg.ellipse(0, 0, radius, radius / 6, { fill = palette.shadow, opacity = 0.14 }) end

-- About 220 wide and 280 tall. Options: hue, haze, fruit (a colour).
function scenery.tree(x, y, scale, options)
  options = options or {}
  local bright, leaves, shade = shades(options.hue or "green", options.haze)
  local _, bark, darkBark = shades("brown", options.haze)
  local crown = circles { { 0, -218, 62 }, { -58, -184, 50 }, { 58, -184, 52 }, { -56, -140, 46 }, { 54, -138, 46 }, { 0, -146, 58 } }
  local fruit = circles { { -62, -150, 10 }, { 4, -176, 10 }, { 58, -196, 10 }, { 44, -132, 10 }, { 18, -240, 10 } }
  return placed(x, y, scale, {
    groundShadow(78),
    svg.shaded(svg.path("M-13 -120 H13 Q12 -30 25 -2 Q0 7 -25 -2 Q-12 -30 -13 -120 Z"), bark, darkBark, { 9, 0 },
      svg.ellipse(0, -92, 30, 18, darkBark)),
    svg.shaded(crown, leaves, shade, { 11, 16 }),
    svg.line("M-44 -232 Q-36 -258 -10 -262 M-92 -186 Q-90 -208 -72 -215", 9, bright),
    options.fruit and svg.group { fill = options.fruit, fruit }
      or svg.group { fill = bright, opacity = 0.55, circles { { -44, -160, 8 }, { -26, -150, 5 }, { 22, -214, 7 }, { 56, -168, 9 }, { 40, -152, 5 } } },
  })
end

-- About 130 wide and 220 tall. Options: hue, haze.
function scenery.pine(x, y, scale, options)
  options = options or {}
  local _, needles, shade = shades(options.hue or "teal", options.haze)
  local _, bark = shades("brown", options.haze)
  local shapes = { groundShadow(50), svg.rect(-9, -40, 18, 42, 5, bark) }
  for tier = 0, 2 do
    local base, half = -28 - 50 * tier, 78 - 15 * tier
    local boughs = svg.polygon { { 0, base - 108, 0.2 }, { half, base, 0.22 }, { -half, base, 0.22 } }
    table.insert(shapes, svg.shaded(boughs, needles, shade, { 12, 8 }))
  end
  return placed(x, y, scale, shapes)
end

-- About 170 wide and 85 tall. Options: hue, haze, fruit (a colour).
function scenery.bush(x, y, scale, options)
  options = options or {}
  local bright, leaves, shade = shades(options.hue or "green", options.haze)
  local form = { svg.rect(-84, -40, 168, 40, 20), circles { { -46, -36, 31 }, { 2, -46, 40 }, { 48, -32, 29 } } }
  return placed(x, y, scale, {
    groundShadow(92),
    svg.shaded(form, leaves, shade, { 7, 10 }),
    svg.line("M-23 -60 Q-17 -73 -3 -75", 6, bright),
    options.fruit and svg.group { fill = options.fruit, circles { { -48, -34, 6 }, { -6, -28, 6 }, { 18, -56, 6 }, { 48, -32, 6 } } },
  })
end

-- About 45 wide and 75 tall.
function scenery.flower(x, y, scale, petal)
  local petals = {}
  for i = 1, 5 do petals[i] = svg.ellipse(0, -12, 9, 11, { rotate = 72 * i }) end
  return placed(x, y, scale, {
    svg.line("M0 0 Q-4 -24 1 -50", 4, dark.green),
    svg.path("M-1 -6 Q2 -26 21 -25 Q19 -6 -1 -6 M-2 -12 Q-6 -28 -20 -26 Q-18 -12 -2 -12", dark.green),
    svg.group { at = { 1, -52 }, fill = petal or white, petals, svg.shaded(svg.circle(0, 0, 7.5), palette.yellow, dark.yellow, { 1, 2 }) },
  })
end

-- About 45 wide and 35 tall.
function scenery.grass(x, y, scale, tint)
  return placed(x, y, scale, svg.path("M-12 0 Q-13 -13 -22 -23 Q-9 -20 -5 -9 Q-6 -24 1 -35 Q7 -22 5 -9 Q11 -21 22 -24 Q13 -13 12 0 Z",
    { fill = tint or dark.green, stroke = tint or dark.green, width = 2 }))
end

-- About 60 wide and 55 tall.
function scenery.mushroom(x, y, scale)
  local cap = svg.path("M-30 -29 C-26 -62 26 -62 30 -29 Q31 -20 0 -20 Q-31 -20 -30 -29 Z")
  return placed(x, y, scale, {
    groundShadow(22),
    svg.shaded(svg.rect(-10, -30, 20, 31, 8), palette.cream, dark.cream, { 5, 0 }),
    svg.shaded(cap, palette.red, dark.red, { 3, 4 },
      svg.group { fill = palette.cream, circles { { -14, -37, 5.5 }, { 4, -46, 4.5 }, { 15, -33, 4 } } }),
  })
end

-- About 130 wide and 115 tall, with a light in its window.
function scenery.cottage(x, y, scale)
  return placed(x, y, scale, {
    svg.glow(0, -30, 110, light.yellow, 0.5),
    svg.rect(20, -108, 14, 36, 3, dark.peach),
    svg.shaded(svg.rect(-44, -62, 88, 64, 6), palette.cream, dark.cream, { 12, 0 }),
    svg.shaded(svg.polygon { { 0, -118, 0.15 }, { 68, -52, 0.12 }, { -68, -52, 0.12 } }, light.red, palette.red, { 10, 6 }),
    svg.path("M-30 2 V-26 A12 12 0 0 1 -6 -26 V2 Z", palette.brown),
    svg.rect(8, -40, 22, 22, 6, { fill = palette.yellow, stroke = dark.yellow, width = 3 }),
  })
end

-- Paths. Their `points` are { x, y, width }: narrow the width with distance.

-- Tufts and flowers of five hues scattered over the box, at `scale` of their size.
function scenery.flowers(count, box, scale)
  scale = scale or 1
  local hues = { white, palette.pink, light.yellow, light.purple, palette.orange }
  return scenery.scatter(count, box, function(x, y, chance, i)
    if i % 3 == 0 then return scenery.grass(x, y, scale * (0.8 + chance * 0.4)) end
    return scenery.flower(x, y, scale * (0.8 + chance * 0.5), hues[i % #hues + 1])
  end)
end

-- The meadow of the letters and the words, under a day's sky, with its sun where the scene leaves room.
function scenery.meadow(sun)
  return {
    scenery.sky "day",
    scenery.sun(sun[1], sun[2], sun[3]),
    scenery.cloud(470, 110, 0.9), scenery.cloud(900, 70, 0.6), scenery.cloud(1480, 190, 0.7), scenery.cloud(160, 230, 0.55),
    scenery.hills(420),
    scenery.pine(170, 520, 0.8, { haze = { light.sky, 0.3 } }),
    scenery.pine(250, 500, 0.6, { haze = { light.sky, 0.4 } }),
    scenery.tree(1450, 600, 0.95, { fruit = palette.red }),
    scenery.tree(110, 640, 0.8),
    scenery.bush(1560, 660, 0.8, { fruit = light.pink }),
    scenery.cottage(1290, 520, 0.6),
    scenery.flowers(26, { 330, 560, 1340, 740 }, 0.9),
  }
end

function scenery.road(points, fill, verge)
  local function band(share, style)
    local corners = trace(points, function(p) return { p[1] - p[3] * share / 2, p[2] } end)
    local right = trace(points, function(p) return { p[1] + p[3] * share / 2, p[2] } end)
    for i = #right, 1, -1 do table.insert(corners, right[i]) end
    return svg.polygon(corners, style)
  end
  verge, fill = verge or palette.peach, fill or palette.cream
  return { band(1, { fill = verge, stroke = verge, width = 5 }), band(0.88, fill) }
end

-- A stone that lies on the ground, centred.
function scenery.stone(x, y, width)
  return placed(x, y, width / 100, { svg.ellipse(0, 6, 50, 23, palette.grey), svg.ellipse(0, -2, 49, 21, light.grey) })
end

-- A thick star that lies on the ground, centred.
function scenery.steppingStar(x, y, width, hue)
  local bright, face, side = shades(hue or "yellow")
  local function slab(drop, fill) return svg.star(0, 0, 60, { fill = fill, at = { 0, drop }, scale = { 1, 0.62 } }) end
  local shapes = {}
  for drop = 9, 0, -1 do table.insert(shapes, slab(drop, side)) end
  return placed(x, y, width / 100, { shapes, slab(-1, bright), svg.star(0, 0, 51, { fill = svg.linear { bright, face }, scale = { 1, 0.6 } }) })
end

-- `count` steps along a path, each made by `step(x, y, width)`: `scenery.stone` unless given.
function scenery.steps(points, count, step)
  local shapes = {}
  for i = 1, count do shapes[i] = (step or scenery.stone)(table.unpack(scenery.along(points, (i - 0.5) / count))) end
  return shapes
end

return scenery
