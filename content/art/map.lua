-- The art of the level map: one long landscape that the child scrolls through, from a morning meadow past
-- the farm, the seaside, the jungle, the savannah, the valley of the dinosaurs, the pine woods and the snow,
-- into the starry night. It is baked as tiles of one screen each, which meet without a seam, with a path
-- that winds from box to box. Measures are design pixels from the landscape's top left corner, y down.
--
--   map.tiles                  the paths of the tiles, from left to right, each map.TILE wide
--   map.boxX(i), map.BOX_Y     where the middle of the box of the i-th level (from 0) stands
--   map.box, map.number(n)     the box's pictures, and its number
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local svg = require "lib.svg"

local light, dark, white, mix = palette.light, palette.dark, palette.white, palette.mix
local FOLDER = "Sprites/map/"

local map = {
  TILE = 1664,
  TILES = 11,
  FIRST_BOX = 400,
  SPACING = 216.5,
  LEVELS = 80,
  NUMBERS = 200, -- The server may list more levels than the landscape was drawn for.
  BOX_Y = 530, -- The middle of a box.
  PATH_Y = 604, -- Where the boxes stand.
}
map.WIDTH = map.TILE * map.TILES

function map.boxX(i) return map.FIRST_BOX + map.SPACING * i end

local W, PATH_Y = map.WIDTH, map.PATH_Y
local LAST_BOX = map.boxX(map.LEVELS - 1)
local GOAL = { W - 300, PATH_Y - 130 } -- Where the path ends, under the great star.

---- The lands, from left to right. `to` is where each ends; the colours blend over 400 pixels there.

local lands = {
  { name = "meadow", to = 2800, sky = dark.sky, horizon = light.sky, far = mix(light.teal, palette.sky, 0.4), mid = light.green, near = palette.lime, low = palette.green, path = palette.cream, verge = palette.peach },
  { name = "farm", to = 4600, sky = dark.sky, horizon = light.sky, far = mix(light.teal, palette.sky, 0.4), mid = palette.lime, near = light.lime, low = palette.lime, path = light.orange, verge = palette.orange },
  { name = "beach", to = 6400, sky = palette.blue, horizon = light.sky, far = light.sky, mid = light.teal, near = light.cream, low = dark.cream, path = palette.peach, verge = dark.peach },
  { name = "jungle", to = 8200, sky = palette.blue, horizon = mix(light.sky, light.lime, 0.3), far = mix(palette.teal, light.teal, 0.5), mid = palette.green, near = mix(palette.green, palette.lime, 0.5), low = dark.green, path = light.brown, verge = palette.brown },
  { name = "savannah", to = 11000, sky = mix(palette.blue, dark.sky, 0.6), horizon = light.yellow, far = mix(light.orange, light.purple, 0.35), mid = light.orange, near = light.yellow, low = palette.orange, path = palette.cream, verge = palette.orange },
  { name = "dinosaurs", to = 12900, sky = mix(palette.sky, palette.purple, 0.25), horizon = light.peach, far = mix(palette.purple, palette.peach, 0.4), mid = palette.lime, near = palette.green, low = dark.green, path = light.orange, verge = dark.orange },
  { name = "woods", to = 14500, sky = palette.sky, horizon = light.sky, far = mix(light.blue, light.teal, 0.5), mid = light.teal, near = palette.green, low = dark.teal, path = palette.cream, verge = palette.brown },
  { name = "snow", to = 16000, sky = mix(palette.sky, light.purple, 0.3), horizon = white, far = light.grey, mid = white, near = mix(white, light.sky, 0.45), low = light.sky, path = palette.cream, verge = palette.sky },
  { name = "dusk", to = 16700, sky = mix(palette.purple, palette.night, 0.45), horizon = mix(light.peach, palette.pink, 0.3), far = mix(light.purple, palette.night, 0.35), mid = mix(light.sky, palette.purple, 0.55), near = mix(light.sky, palette.purple, 0.45), low = palette.purple, path = mix(palette.cream, light.purple, 0.5), verge = palette.purple },
  { name = "night", to = W, sky = dark.night, horizon = mix(palette.purple, palette.pink, 0.35), far = mix(palette.night, palette.purple, 0.4), mid = mix(palette.night, palette.teal, 0.35), near = mix(palette.night, palette.green, 0.35), low = dark.night, path = mix(light.night, light.purple, 0.55), verge = palette.purple },
}

-- Paints its shapes with a gradient from left to right over the whole landscape, with the colour `key` of
-- each land. It is measured in the landscape's own units, so that the tiles meet without a seam.
local function across(key, shapes)
  local stops, from = {}, 0
  for i, land in ipairs(lands) do
    local blend = 320
    table.insert(stops, svg.format('<stop offset="%s" stop-color="%s"/>', math.max(from + (i > 1 and blend or 0), 0) / W, land[key]))
    table.insert(stops, svg.format('<stop offset="%s" stop-color="%s"/>', math.min(land.to - (i < #lands and blend or 0), W) / W, land[key]))
    from = land.to
  end
  local id = "mapAcross-" .. key
  return {
    svg.format('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="%s" y2="0">', id, W),
    table.concat(stops), "</linearGradient></defs>",
    '<g fill="url(#' .. id .. ')">', shapes, "</g>",
  }
end

local function landAt(x)
  for _, land in ipairs(lands) do
    if x < land.to then return land end
  end
  return lands[#lands]
end

-- A ridge over the whole landscape, whose height at x is `height(x)`, and all below it.
local function ridge(height, key, rim)
  local corners = {}
  for x = -40, W + 40, 52 do table.insert(corners, { x, height(x) }) end
  table.insert(corners, { W + 40, 800 })
  table.insert(corners, { -40, 800 })
  local land = svg.polygon(corners)
  return {
    rim and svg.group { fill = rim, opacity = 0.55, at = { 0, -6 }, land } or false,
    across(key, land),
  }
end

local function wave(x, length, phase) return math.sin(x / length * 2 * math.pi + (phase or 0)) end

-- How high the lands lie: the farther ridges change more between the lands.
local farHeights = { meadow = 315, farm = 325, beach = 350, jungle = 285, savannah = 330, dinosaurs = 305, woods = 285, snow = 280, dusk = 300, night = 315 }
local midHeights = { meadow = 400, farm = 405, beach = 455, jungle = 390, savannah = 410, dinosaurs = 400, woods = 392, snow = 400, dusk = 400, night = 400 }

-- The height of a land's ridge, eased into that of the next one.
local function blended(heights, x)
  local previous, from = nil, 0
  for i, land in ipairs(lands) do
    if x < land.to or i == #lands then
      local here = heights[land.name]
      local near = lands[i + 1] and heights[lands[i + 1].name]
      local before = previous and heights[previous.name]
      if near and x > land.to - 300 then
        local t = (x - (land.to - 300)) / 600
        return here + (near - here) * (3 - 2 * t) * t * t
      end
      if before and x < from + 300 then
        local t = 0.5 + (x - from) / 600
        return before + (here - before) * (3 - 2 * t) * t * t
      end
      return here
    end
    previous, from = land, land.to
  end
end

local function farHeight(x) return blended(farHeights, x) + 22 * wave(x, 1300) + 12 * wave(x, 470, 1) end
local function midHeight(x) return blended(midHeights, x) + 18 * wave(x, 900, 2) + 9 * wave(x, 330) end
local function nearHeight(x) return 478 + 12 * wave(x, 760, 0.5) + 6 * wave(x, 290, 2) end

---- The path, which swings up and down between the boxes

local function pathPoints()
  local points = { { -60, PATH_Y + 30, 120 }, { 120, PATH_Y + 40, 120 } }
  for i = 0, map.LEVELS - 1 do
    local x = map.boxX(i)
    table.insert(points, { x, PATH_Y, 124 })
    if i < map.LEVELS - 1 then table.insert(points, { x + map.SPACING / 2, PATH_Y + (i % 2 == 0 and -34 or 34), 112 }) end
  end
  -- On to the great star at the end.
  table.insert(points, { LAST_BOX + 200, PATH_Y - 30, 110 })
  table.insert(points, { LAST_BOX + 380, PATH_Y - 80, 96 })
  table.insert(points, { GOAL[1] - 60, GOAL[2], 84 })
  table.insert(points, { GOAL[1], GOAL[2], 80 })
  return points
end

local function road(points, share, style)
  local left, right = {}, {}
  local steps = 6 * #points
  for i = 0, steps do
    local p = scenery.along(points, i / steps)
    table.insert(left, { p[1], p[2] - p[3] * share * 0.32 })
    table.insert(right, 1, { p[1], p[2] + p[3] * share * 0.32 })
  end
  for _, corner in ipairs(right) do table.insert(left, corner) end
  return svg.polygon(left, style)
end

local function path()
  local points = pathPoints()
  local shapes = {
    svg.group { at = { 0, 8 }, opacity = 0.18, road(points, 1.08, palette.shadow) },
    across("verge", road(points, 1.08)),
    svg.group { at = { 0, -3 }, across("path", road(points, 0.9)) },
  }
  -- A small star lies where the path turns between two boxes.
  for i = 0, map.LEVELS - 2 do
    local x, y = map.boxX(i) + map.SPACING / 2, PATH_Y + (i % 2 == 0 and -34 or 34)
    table.insert(shapes, scenery.steppingStar(x, y - 2, 34))
  end
  return shapes
end

---- Things that stand in the lands. Each is { x, shapes }, so that a tile takes only those near it.

local things = {}
local function put(x, shapes, reach) table.insert(things, { x = x, reach = reach or 400, shapes = shapes }) end
local function noto(name, x, y, size, recolour) return svg.noto(name, x, y - size / 2, size, recolour) end

local function groundShadow(x, y, radius) return svg.ellipse(x, y, radius, radius / 5, { fill = palette.shadow, opacity = 0.15 }) end

local function barn(x, y, scale)
  return svg.group {
    at = { x, y }, scale = scale,
    groundShadow(0, 0, 120),
    svg.shaded(svg.rect(-95, -130, 190, 130, 10), palette.red, dark.red, { 14, 0 }),
    svg.shaded(svg.polygon { { -112, -118, 0.1 }, { -70, -200, 0.15 }, { 70, -200, 0.15 }, { 112, -118, 0.1 } }, light.red, palette.red, { 0, 10 }),
    svg.rect(-46, -92, 92, 92, 8, palette.cream),
    svg.rect(-38, -86, 76, 86, 6, dark.red),
    svg.line("M-38 -86 L38 0 M38 -86 L-38 0", 8, palette.cream),
    svg.rect(-24, -178, 48, 36, 6, { fill = palette.cream }),
    svg.rect(-17, -172, 34, 26, 4, dark.brown),
  }
end

local function fence(x, y, length)
  local posts = {}
  for i = 0, length, 48 do table.insert(posts, svg.rect(x + i - 7, y - 56, 14, 60, 6, light.brown)) end
  return {
    svg.rect(x - 10, y - 44, length + 20, 10, 5, palette.brown),
    svg.rect(x - 10, y - 22, length + 20, 10, 5, palette.brown),
    posts,
  }
end

local function hay(x, y, scale)
  return svg.group {
    at = { x, y }, scale = scale,
    groundShadow(0, 0, 60),
    svg.shaded(svg.path("M-58 0 Q-64 -70 0 -82 Q64 -70 58 0 Z"), palette.yellow, dark.yellow, { 10, 4 }),
    svg.line("M-34 -20 Q0 -30 34 -20 M-40 -46 Q0 -56 40 -46", 4, dark.yellow),
  }
end

local function windmill(x, y, scale)
  local blades = {}
  for i = 0, 3 do blades[i + 1] = svg.rect(-9, -118, 18, 110, 7, { fill = palette.cream, rotate = 90 * i + 20 }) end
  return svg.group {
    at = { x, y }, scale = scale,
    svg.shaded(svg.polygon { { -32, 0 }, { -18, -170, 0.1 }, { 18, -170, 0.1 }, { 32, 0 } }, palette.cream, dark.cream, { 8, 0 }),
    svg.polygon({ { -24, -168 }, { 0, -204, 0.2 }, { 24, -168 } }, palette.red),
    svg.group { at = { 0, -160 }, blades, svg.circle(0, 0, 12, palette.brown) },
  }
end

-- A palm about 300 tall; `lean` tilts its trunk.
local function palm(x, y, scale, lean)
  lean = lean or 1
  local top = { 40 * lean, -290 }
  local fronds = {}
  for i, angle in ipairs { -150, -115, -70, -30, 10, 40 } do
    local rad = math.rad(angle)
    local tip = { top[1] + 130 * math.cos(rad), top[2] + 130 * math.sin(rad) + 50 }
    local mid = { top[1] + 70 * math.cos(rad), top[2] + 70 * math.sin(rad) - 10 }
    fronds[i] = svg.path(svg.format("M%s %s Q%s %s %s %s Q%s %s %s %s Z", top[1], top[2], mid[1], mid[2] - 22, tip[1], tip[2],
      mid[1], mid[2] + 18, top[1], top[2] + 6), i % 2 == 0 and palette.green or dark.green)
  end
  return svg.group {
    at = { x, y }, scale = scale,
    groundShadow(0, 0, 60),
    svg.path(svg.format("M-14 0 Q%s -150 %s %s L%s %s Q%s -150 14 0 Z", 10 * lean, top[1] - 10, top[2], top[1] + 10, top[2],
      24 * lean, 14), palette.brown),
    svg.line(svg.format("M-6 -40 Q%s -140 %s -250", 14 * lean, 30 * lean), 4, light.brown),
    fronds,
    svg.circle(top[1] - 10, top[2] + 8, 11, dark.brown), svg.circle(top[1] + 10, top[2] + 12, 11, palette.brown),
  }
end

-- A flat-topped tree of the savannah, about 360 wide.
local function acacia(x, y, scale)
  local crown = { svg.ellipse(0, -230, 180, 38), svg.ellipse(-80, -250, 90, 30), svg.ellipse(70, -255, 100, 32) }
  return svg.group {
    at = { x, y }, scale = scale,
    groundShadow(0, 0, 90),
    svg.line("M0 0 Q-6 -110 -70 -228 M-4 -100 Q20 -170 80 -236 M-2 -60 Q-2 -150 10 -226", 18, palette.brown),
    svg.shaded(crown, mix(palette.lime, palette.green, 0.5), dark.green, { 8, 10 }),
    svg.line("M-150 -248 Q-110 -272 -60 -274", 8, light.lime),
  }
end

local function cactus(x, y, scale)
  local form = { svg.rect(-20, -150, 40, 152, 20), svg.rect(-62, -104, 26, 64, 13), svg.rect(36, -124, 26, 70, 13),
    svg.rect(-62, -60, 60, 24, 12), svg.rect(4, -74, 58, 24, 12) }
  return svg.group { at = { x, y }, scale = scale, groundShadow(0, 0, 50), svg.shaded(form, palette.green, dark.green, { 8, 0 }),
    svg.circle(0, -156, 9, palette.pink) }
end

local function fern(x, y, scale, hue)
  local leaves = {}
  for i, angle in ipairs { -60, -35, -12, 12, 35, 60 } do
    leaves[i] = svg.ellipse(0, -70, 16, 72, { rotate = angle, fill = i % 2 == 0 and palette[hue or "green"] or dark[hue or "green"] })
  end
  return svg.group { at = { x, y }, scale = scale, leaves }
end

local function volcano(x, y, scale)
  return svg.group {
    at = { x, y }, scale = scale,
    svg.glow(0, -300, 160, light.orange, 0.5),
    svg.shaded(svg.polygon { { -360, 0 }, { -70, -300, 0.1 }, { 70, -300, 0.1 }, { 360, 0 } }, mix(palette.purple, palette.brown, 0.5), mix(dark.purple, dark.brown, 0.5), { 30, 0 }),
    svg.path("M-70 -300 Q-40 -250 -20 -280 Q0 -230 20 -270 Q40 -240 70 -300 Z", palette.orange),
    svg.circle(-20, -350, 34, { fill = light.grey, opacity = 0.8 }), svg.circle(20, -390, 44, { fill = light.grey, opacity = 0.7 }),
    svg.circle(-10, -440, 54, { fill = light.grey, opacity = 0.6 }),
  }
end

local function mountain(x, y, width, height, fill, snow)
  return {
    svg.polygon({ { x - width / 2, y }, { x, y - height, 0.08 }, { x + width / 2, y } }, fill),
    snow and svg.polygon({ { x - width * 0.16, y - height * 0.68 }, { x, y - height, 0.1 }, { x + width * 0.16, y - height * 0.68 },
      { x + width * 0.06, y - height * 0.6 }, { x - width * 0.04, y - height * 0.7 } }, white) or false,
  }
end

local function snowyPine(x, y, scale)
  return { scenery.pine(x, y, scale, { hue = "teal" }), svg.group { at = { x, y }, scale = scale, fill = white,
    svg.ellipse(0, -186, 22, 10), svg.ellipse(-30, -128, 30, 10), svg.ellipse(24, -120, 26, 9), svg.ellipse(-40, -72, 34, 10), svg.ellipse(36, -66, 32, 10) } }
end

local function snowdrift(x, y, width)
  return svg.shaded({ svg.ellipse(x, y, width / 2, width / 6), svg.ellipse(x - width / 4, y - width / 14, width / 4, width / 7) }, white, light.sky, { 0, 8 })
end

local function sea(from, to)
  local waves = {}
  for x = from + 200, to - 260, 120 do
    table.insert(waves, svg.line(svg.format("M%s 384 q15 -9 30 0 t30 0", x + (x % 240 == 0 and 0 or 40)), 4, white))
    table.insert(waves, svg.line(svg.format("M%s 420 q15 -9 30 0 t30 0", x + 60), 4, light.sky))
  end
  -- Its ends fade into the land, which has no coast to show there.
  local function faded(colour)
    return svg.linear { from = { 0, 0 }, to = { 1, 0 }, { 0, colour, 0 }, { 0.08, colour, 1 }, { 0.88, colour, 1 }, { 1, colour, 0 } }
  end
  return {
    svg.rect(from, 350, to - from, 140, 0, faded(light.blue)),
    svg.rect(from, 390, to - from, 100, 0, { fill = faded(palette.blue), opacity = 0.6 }),
    svg.rect(from, 350, to - from, 6, 0, { fill = faded(white), opacity = 0.6 }),
    svg.group { opacity = 0.7, waves },
  }
end

local function sailboat(x, y, scale) return svg.group { at = { x, y }, scale = scale, noto("sailboat", 0, 0, 110) } end

-- The great star at the end of the path, on a hill of its own.
local function goal(x, y)
  return {
    svg.ellipse(x, y + 6, 150, 40, mix(palette.purple, palette.night, 0.3)),
    svg.ellipse(x, y, 146, 36, mix(light.night, light.purple, 0.5)),
    svg.ellipse(x, y - 4, 120, 26, { fill = light.yellow, opacity = 0.35 }),
    svg.glow(x, y - 130, 260, light.yellow, 0.7),
    svg.group { at = { x, y - 130 }, kit.draw.star(110, "yellow") },
    kit.draw.sparkle(x - 150, y - 300, 20, light.yellow), kit.draw.sparkle(x + 160, y - 250, 16, light.yellow),
    kit.draw.sparkle(x + 120, y - 360, 12, white),
  }
end

-- The sky: the colour of each land above, its light at the horizon, and what hangs in it.
local function sky()
  local fadeId = "mapSkyFade"
  local mask = svg.format('<defs><linearGradient id="%s-g" x1="0" y1="0" x2="0" y2="1"><stop offset="0.15" stop-color="#fff" stop-opacity="0"/>'
    .. '<stop offset="1" stop-color="#fff" stop-opacity="1"/></linearGradient><mask id="%s" maskUnits="userSpaceOnUse" x="-100" y="0" width="%s" height="800">'
    .. '<rect x="-100" y="0" width="%s" height="430" fill="url(#%s-g)"/><rect x="-100" y="430" width="%s" height="400" fill="#fff"/></mask></defs>',
    fadeId, fadeId, W + 200, W + 200, fadeId, W + 200)
  return {
    across("sky", svg.rect(-100, 0, W + 200, 800, 0)),
    mask, '<g mask="url(#' .. fadeId .. ')">', across("horizon", svg.rect(-100, 0, W + 200, 800, 0)), "</g>",
  }
end

-- In the morning the sun, clouds by day, the moon and the stars at night.
put(1180, scenery.sun(1180, 120, 0.9))
for i, cloud in ipairs {
  { 300, 200, 0.6 }, { 900, 90, 0.5 }, { 1700, 230, 0.55 }, { 2400, 110, 0.7 }, { 3200, 190, 0.6 }, { 3900, 90, 0.45 },
  { 4700, 160, 0.6 }, { 5500, 230, 0.5 }, { 6300, 110, 0.7 }, { 7200, 200, 0.55 }, { 8100, 100, 0.6 }, { 9000, 180, 0.5 },
  { 9800, 80, 0.65 }, { 10700, 200, 0.55 }, { 11600, 120, 0.5 }, { 12500, 220, 0.6 }, { 13300, 100, 0.7 }, { 14100, 190, 0.5 },
  { 14900, 120, 0.6 }, { 15600, 230, 0.45 },
} do
  put(cloud[1], scenery.cloud(cloud[1], cloud[2], cloud[3], white, i % 2 == 0 and light.sky or light.purple))
end
put(17000, { scenery.stars(70, { 16500, 10, W, 330 }), scenery.moon(17300, 130, 1.1) }, 1200)
put(9600, scenery.sun(9600, 110, 0.6))

local far, water, mid, near, front = {}, {}, {}, {}, {}
local MID_RAISE = -25 -- What stands on the middle ridge stands that much higher than it was measured.
local function at(list, x, shapes, reach)
  if list == mid then shapes = svg.group { at = { 0, MID_RAISE }, shapes } end
  table.insert(list, { x = x, reach = reach or 400, shapes = shapes })
end

-- Far away: mountains and the volcano.
at(far, 8900, mountain(8900, 380, 700, 200, mix(light.purple, light.orange, 0.5), true))
at(far, 11900, volcano(11900, 360, 0.8))
at(far, 13400, { mountain(13200, 330, 600, 220, mix(light.blue, light.purple, 0.4), true), mountain(13650, 330, 500, 170, mix(light.blue, light.teal, 0.5), true) }, 700)
at(far, 15150, { mountain(14900, 320, 700, 260, light.grey, true), mountain(15450, 320, 560, 200, mix(light.grey, light.sky, 0.4), true) }, 700)

-- The meadow
for _, tree in ipairs { { 160, 450, 0.9 }, { 1550, 440, 0.75 }, { 2240, 446, 0.85 } } do at(mid, tree[1], scenery.tree(tree[1], tree[2], tree[3])) end
at(mid, 760, scenery.cottage(760, 440, 1.2))
at(mid, 2000, scenery.bush(2000, 452, 0.7, { fruit = light.pink }))
at(mid, 1000, scenery.bush(1000, 448, 0.6))
for i = 0, 16 do
  local x = 80 + i * 160
  at(mid, x, scenery.flower(x + 40 * (i % 3), 470 + 12 * (i % 2), 0.7, ({ white, light.pink, light.yellow, light.purple })[i % 4 + 1]))
end
-- The farm
at(mid, 3100, barn(3100, 440, 1))
at(mid, 3420, fence(3300, 458, 300))
at(mid, 3850, windmill(3850, 410, 0.9))
at(mid, 2900, hay(2900, 452, 0.7))
at(mid, 4250, hay(4250, 455, 0.8))
at(mid, 3600, noto("cow", 3620, 460, 110))
at(mid, 4420, noto("chicken", 4420, 468, 60))
for i = 0, 6 do at(mid, 2780 + i * 240, noto("sunflower", 2780 + i * 240, 480, 64)) end
-- The seaside
at(water, 5400, sea(4300, 6500), 1200)
at(mid, 5120, sailboat(5120, 420, 0.8))
at(mid, 4680, palm(4680, 480, 0.9, 1))
at(mid, 6300, palm(6300, 478, 1, -1))
at(mid, 5900, noto("crab", 5900, 486, 60))
at(mid, 4900, noto("spiral-shell", 4900, 486, 48))
-- The jungle
for i, tree in ipairs { { 6600, 440, 1.1, 1 }, { 6950, 430, 0.9, -1 }, { 7400, 440, 1.15, 1 }, { 7800, 430, 0.95, -1 }, { 8150, 440, 0.8, 1 } } do
  at(mid, tree[1], palm(tree[1], tree[2], tree[3], tree[4]))
  at(mid, tree[1] + 120, fern(tree[1] + 120, 470, 0.8 + 0.1 * (i % 2)))
end
-- The savannah
at(mid, 8700, acacia(8700, 430, 0.9))
at(mid, 9950, acacia(9950, 425, 0.75))
at(mid, 10650, acacia(10650, 432, 0.85))
at(mid, 9300, svg.group { svg.ellipse(9300, 470, 190, 28, palette.blue), svg.ellipse(9300, 466, 170, 20, light.blue) })
at(mid, 10250, svg.shaded(svg.path("M10120 470 Q10130 380 10230 372 Q10350 368 10380 470 Z"), light.brown, palette.brown, { 14, 0 }))
-- The dinosaurs
for i = 0, 5 do at(mid, 11100 + i * 300, fern(11100 + i * 300, 458, 0.9, i % 2 == 0 and "green" or "lime")) end
at(mid, 12500, scenery.tree(12500, 440, 0.8, { hue = "lime" }))
-- The woods
for i = 0, 9 do at(mid, 12950 + i * 160, scenery.pine(12950 + i * 160, 430 + 18 * (i % 3), 0.7 + 0.1 * (i % 3))) end
at(mid, 13800, scenery.mushroom(13800, 478, 1))
-- The snow
for i = 0, 7 do at(mid, 14600 + i * 190, snowyPine(14600 + i * 190, 426 + 16 * (i % 2), 0.7 + 0.08 * (i % 3))) end
at(mid, 15200, noto("snowman", 15200, 470, 120))
for i = 0, 3 do at(mid, 14700 + i * 400, snowdrift(14700 + i * 400, 470, 220)) end
-- The night
for i, pine in ipairs { { 16300, 430 }, { 16520, 440 }, { 17700, 430 }, { 17900, 440 } } do
  at(mid, pine[1], scenery.pine(pine[1], pine[2], 0.8, { hue = "teal", haze = { dark.night, 0.4 } }))
end
at(mid, 16900, scenery.cottage(16900, 436, 1.1))
at(near, GOAL[1], goal(GOAL[1], GOAL[2]), 600)

-- In front of the path, along the bottom edge.
for i = 0, math.floor(W / 150) do
  local x = 40 + i * 150 + 30 * math.sin(i * 1.7)
  local land = landAt(x).name
  local y = 700 + 24 * ((i * 7) % 3)
  local shapes
  if land == "meadow" or land == "farm" then
    shapes = i % 3 == 0 and scenery.flower(x, y, 1.3, ({ white, light.pink, light.yellow })[i % 3 + 1]) or scenery.grass(x, y, 1.5, dark.green)
  elseif land == "beach" then
    shapes = i % 2 == 0 and noto(i % 4 == 0 and "spiral-shell" or "tropical-fish", x, y + 20, 52) or scenery.grass(x, y, 1.2, palette.lime)
    if i % 4 == 2 then shapes = svg.star(x, y, 22, palette.orange) end
  elseif land == "jungle" or land == "dinosaurs" then
    shapes = fern(x, y + 40, 0.7, i % 2 == 0 and "green" or "lime")
  elseif land == "savannah" then
    shapes = scenery.grass(x, y, 1.8, palette.orange)
  elseif land == "woods" then
    shapes = i % 3 == 0 and scenery.mushroom(x, y, 1.1) or scenery.grass(x, y, 1.5, dark.teal)
  elseif land == "snow" then
    shapes = snowdrift(x, y + 30, 180)
  else
    shapes = i % 2 == 0 and scenery.flower(x, y, 1.2, light.purple) or scenery.grass(x, y, 1.4, mix(dark.green, dark.night, 0.5))
  end
  at(front, x, shapes)
end

local function within(list, left, right)
  local shapes = {}
  for _, thing in ipairs(list) do
    if thing.x + thing.reach >= left and thing.x - thing.reach <= right then table.insert(shapes, thing.shapes) end
  end
  return shapes
end

---- The tiles

map.tiles = {}
for k = 0, map.TILES - 1 do
  local left, right = k * map.TILE, (k + 1) * map.TILE
  local landscape = {
    sky(),
    within(things, left, right),
    within(far, left, right),
    ridge(farHeight, "far", white),
    within(water, left, right),
    ridge(midHeight, "mid", white),
    within(mid, left, right),
    ridge(nearHeight, "near", white),
    svg.group { opacity = 0.5, ridge(function(x) return 668 + 10 * wave(x, 500) end, "low") },
    path(),
    within(near, left, right),
    within(front, left, right),
  }
  map.tiles[k + 1] = picture.draw(FOLDER .. "land_" .. (k + 1), {
    size = { map.TILE, 768 }, density = 1, svg.group { at = { -left, 0 }, landscape },
  })
end

---- The scenery's figures. Each part is drawn around its joint, with (0, 0) where it stands or turns.

local function part(name, width, height, origin, shapes)
  return picture.draw(FOLDER .. name, { size = { width, height }, origin = origin, shapes })
end

map.elephant = part("elephant", 190, 180, { 95, 170 }, { svg.ellipse(0, 0, 80, 12, { fill = palette.shadow, opacity = 0.15 }), noto("elephant", 0, 0, 176) })
map.flamingo = part("flamingo", 130, 150, { 65, 146 }, { svg.ellipse(0, 0, 36, 7, { fill = palette.shadow, opacity = 0.15 }), noto("flamingo", 0, 0, 140) })
map.trex = part("trex", 220, 220, { 110, 214 }, { svg.ellipse(0, 0, 90, 13, { fill = palette.shadow, opacity = 0.15 }), noto("t-rex", 0, 0, 210) })
map.sauropod = part("sauropod", 250, 240, { 125, 234 }, { svg.ellipse(0, 0, 100, 14, { fill = palette.shadow, opacity = 0.15 }), noto("sauropod", 0, 0, 230) })
map.note = part("note", 48, 60, { 24, 30 }, svg.path("M-4 18 V-22 L16 -26 V-14 L0 -11 V16 A9 7 0 1 1 -4 18 Z", { fill = palette.purple, stroke = white, width = 4 }))
map.roar = part("roar", 70, 70, { 10, 35 }, svg.line("M10 -20 Q24 -8 20 4 M20 -34 Q44 -10 36 18 M6 -2 H30", 6, white))

-- The giraffe: a body, and the neck with the head, which turns at the shoulder.
local SPOT = dark.orange
local giraffeBody = part("giraffe_body", 200, 190, { 100, 186 }, {
  svg.ellipse(0, -4, 70, 10, { fill = palette.shadow, opacity = 0.15 }),
  svg.group { fill = palette.yellow, svg.rect(-58, -96, 16, 96, 8), svg.rect(-30, -96, 16, 96, 8), svg.rect(26, -96, 16, 96, 8), svg.rect(50, -96, 16, 96, 8) },
  svg.group { fill = dark.brown, svg.rect(-58, -10, 16, 10, 4), svg.rect(-30, -10, 16, 10, 4), svg.rect(26, -10, 16, 10, 4), svg.rect(50, -10, 16, 10, 4) },
  svg.shaded(svg.ellipse(0, -112, 80, 42), palette.yellow, dark.yellow, { 6, 8 },
    svg.group { fill = SPOT, svg.circle(-40, -120, 12), svg.circle(-8, -100, 14), svg.circle(28, -124, 11), svg.circle(52, -100, 9), svg.circle(4, -136, 8) }),
  svg.line("M-76 -120 Q-92 -110 -90 -86", 6, dark.yellow),
})
local giraffeNeck = part("giraffe_neck", 150, 264, { 56, 258 }, {
  svg.shaded(svg.path("M-20 0 L-10 -180 Q-6 -196 10 -196 L24 -190 L26 0 Z"), palette.yellow, dark.yellow, { 6, 0 },
    svg.group { fill = SPOT, svg.circle(0, -40, 9), svg.circle(8, -90, 8), svg.circle(-2, -140, 7) }),
  svg.path("M-6 -170 Q-24 -150 -20 -120", { fill = "none", stroke = palette.brown, width = 8 }),
  svg.group { at = { 16, -206 },
    svg.rect(-10, -44, 7, 26, 3, palette.brown), svg.rect(6, -44, 7, 26, 3, palette.brown),
    svg.circle(-6, -46, 6, dark.brown), svg.circle(10, -46, 6, dark.brown),
    svg.ellipse(-20, -20, 14, 7, { fill = palette.yellow, rotate = -20 }),
    svg.shaded(svg.ellipse(18, -4, 40, 26, { rotate = 10 }), palette.yellow, dark.yellow, { 4, 4 }),
    svg.ellipse(44, 6, 18, 14, light.peach),
    svg.circle(14, -12, 5, palette.ink), svg.circle(16, -14, 1.6, white),
    svg.line("M38 14 Q46 18 52 12", 3, palette.ink),
  },
})

-- The lion: a body with its tail, and the head, which nods.
local lionBody = part("lion_body", 220, 150, { 110, 146 }, {
  svg.ellipse(0, -4, 84, 11, { fill = palette.shadow, opacity = 0.15 }),
  svg.line("M70 -70 Q110 -80 104 -118", 10, palette.orange),
  svg.circle(104, -120, 12, dark.orange),
  svg.group { fill = palette.orange, svg.rect(-64, -60, 22, 60, 10), svg.rect(-30, -60, 22, 60, 10), svg.rect(24, -60, 22, 60, 10), svg.rect(52, -60, 22, 60, 10) },
  svg.shaded(svg.ellipse(4, -74, 80, 40), light.orange, palette.orange, { 6, 8 }),
})
local lionHead = part("lion_head", 130, 130, { 65, 65 }, noto("lion", 0, 60, 120))

-- The balloon of the morning sky, about 170 wide, with its joint at the basket.
local stripes = {}
for i, hue in ipairs { "red", "yellow", "blue", "yellow", "red" } do
  stripes[i] = svg.rect(-95 + (i - 1) * 38, -290, 38, 240, 0, palette[hue])
end
local envelope = svg.path("M0 -290 C70 -290 96 -236 96 -186 C96 -132 40 -92 22 -60 H-22 C-40 -92 -96 -132 -96 -186 C-96 -236 -70 -290 0 -290 Z")
map.balloon = part("balloon", 210, 320, { 105, 310 }, {
  svg.group { clip = envelope, stripes, svg.ellipse(30, -180, 90, 120, { fill = palette.shadow, opacity = 0.12 }) },
  svg.group { opacity = 0.6, svg.line("M-60 -230 Q-50 -262 -20 -272", 8, white) },
  svg.line("M-20 -58 L-18 -30 M20 -58 L18 -30", 3, palette.brown),
  svg.shaded(svg.rect(-24, -34, 48, 32, 8), light.brown, palette.brown, { 4, 4 }),
  svg.line("M-22 -26 H22", 3, dark.brown),
})

map.giraffe = { body = giraffeBody, neck = giraffeNeck }
map.lion = { body = lionBody, head = lionHead }

-- Small living things that keep the lands busy.
map.butterfly = picture.noto(FOLDER .. "butterfly", "butterfly", 56)
map.penguin = part("penguin", 90, 100, { 45, 96 }, { svg.ellipse(0, 0, 30, 6, { fill = palette.shadow, opacity = 0.15 }), noto("penguin", 0, 0, 90) })
map.owl = part("owl", 80, 90, { 40, 86 }, noto("owl", 0, 0, 84))
map.fish = picture.noto(FOLDER .. "fish", "tropical-fish", 60)
local function standing(name, size) return part(name, size, size, { size / 2, size - 4 }, { svg.ellipse(0, 0, size * 0.3, size * 0.06, { fill = palette.shadow, opacity = 0.15 }), noto(name, 0, 0, size - 8) }) end
map.parrot = standing("parrot", 90)
map.monkey = standing("monkey", 110)
map.chipmunk = standing("chipmunk", 80)
map.rabbit = standing("rabbit", 90)
map.hedgehog = standing("hedgehog", 80)
map.firefly = part("firefly", 40, 40, { 20, 20 }, { svg.glow(0, 0, 20, light.yellow, 0.9), svg.circle(0, 0, 5, light.cream) })
map.shootingStar = part("shooting_star", 160, 60, { 140, 30 }, {
  svg.path("M0 26 L140 4 L140 16 Z", { fill = light.yellow, opacity = 0.5 }),
  svg.star(140, 10, 14, light.yellow),
})

---- The box of a level: a plump star that stands on the path. Unplayed it is pale gold, done it shines.

local function boxStar(face, rim, side)
  local outline = svg.star(0, -4, 86, nil, { round = 0.34 })
  return {
    svg.ellipse(0, 72, 70, 12, { fill = palette.shadow, opacity = 0.22 }),
    svg.group { at = { 0, 8 }, fill = side, outline },
    svg.group { fill = white, svg.star(0, -2, 92, nil, { round = 0.34 }) },
    svg.shaded(outline, face, rim, { 5, 8 }),
    svg.group { opacity = 0.7, svg.line("M-30 -46 Q-22 -62 -8 -66", 7, white) },
  }
end

map.box = picture.draw(FOLDER .. "box", { size = { 200, 200 }, origin = { 100, 104 },
  boxStar(svg.radial { { 0, palette.cream }, { 1, light.yellow }, radius = 0.6 }, palette.yellow, dark.yellow) })
map.boxDone = picture.draw(FOLDER .. "box_done", { size = { 200, 200 }, origin = { 100, 104 },
  boxStar(svg.radial { { 0, light.yellow }, { 0.55, palette.yellow }, { 1, palette.orange }, radius = 0.6 }, dark.orange, mix(dark.orange, palette.red, 0.4)) })
map.glow = picture.draw(FOLDER .. "box_glow", { size = { 300, 300 }, origin = "centre", svg.glow(0, 0, 150, light.yellow, 0.9) })
map.ring = picture.draw(FOLDER .. "box_ring", { size = { 240, 240 }, origin = "centre",
  svg.circle(0, 0, 108, { fill = "none", stroke = white, width = 10, opacity = 0.9 }) })
-- The bubble above a box that is done, whose middle holds the level's icon.
map.bubble = picture.draw(FOLDER .. "bubble", { size = { 150, 170 }, origin = { 75, 75 }, {
  svg.path("M-10 62 L0 86 L10 62 Z", { fill = white, shadow = { y = 3, blur = 2 } }),
  svg.circle(0, 0, 68, { fill = white, shadow = { y = 3, blur = 2 } }),
  svg.circle(0, 0, 60, light.cream),
} })
map.star = picture.draw(FOLDER .. "spark", { size = { 60, 60 }, origin = "centre", kit.draw.star(24, "yellow") })
map.sparkle = picture.draw(FOLDER .. "sparkle", { size = { 40, 40 }, origin = "centre", kit.draw.sparkle(0, 0, 18, white) })

-- The numbers on the boxes, white with a warm rim, as children see them on their pages.
function map.number(n)
  local text = tostring(n)
  local size = ({ 66, 58, 46 })[#text]
  return picture.draw("Sprites/LevelNum/" .. n, { size = { 110, 80 }, origin = "centre",
    svg.text(text, 0, 0, { size = size, font = "Letters", fill = white, weight = 2, spacing = -2,
      outlines = { { 7, dark.orange, 2 }, { 7, dark.orange } } }) })
end
for n = 1, map.NUMBERS do map.number(n) end

-- "You are here": a bouncing pin with a star.
map.pin = picture.draw(FOLDER .. "pin", { size = { 100, 120 }, origin = { 50, 116 }, {
  svg.path("M0 0 C-12 -30 -44 -50 -44 -76 A44 44 0 0 1 44 -76 C44 -50 12 -30 0 0 Z", { fill = palette.red, stroke = white, width = 6 }),
  svg.circle(0, -76, 26, white),
  svg.star(0, -76, 20, palette.yellow),
} })

-- The face of the update button.
map.update = picture.draw("Sprites/version/version_update", { size = { 280, 104 }, origin = "centre", {
  kit.draw.button(280, 104, "green"),
  svg.group { at = { -88, -6 }, fill = white, svg.path("M0 -24 L22 2 H9 V22 H-9 V2 H-22 Z") },
  svg.group { at = { 28, 0 }, kit.draw.caption("更新", "green", 44, -6) },
} })

---- The buttons over the map

local function pill(name, width, hue, iconShapes, caption)
  return picture.draw(FOLDER .. name, { size = { width, 112 }, origin = "centre", {
    kit.draw.button(width, 112, hue),
    svg.group { at = { -width / 2 + 58, -6 }, iconShapes },
    caption and svg.group { at = { 34, 0 }, kit.draw.caption(caption, hue, 44, -6) } or false,
  } })
end

local function face(size)
  return {
    svg.circle(0, 0, size, white),
    svg.circle(0, 0, size - 5, light.peach),
    svg.circle(0, -size * 0.18, size * 0.36, palette.orange),
    svg.path(svg.format("M%s %s Q0 %s %s %s Z", -size * 0.62, size * 0.72, size * 0.05, size * 0.62, size * 0.72), palette.orange),
  }
end

map.login = pill("login", 240, "orange", face(36), "登录")
map.userCard = picture.draw(FOLDER .. "user_card", { size = { 128, 112 }, origin = "centre", border = { 56, 40, 40, 40 }, {
  svg.rect(-62, -52, 124, 104, 40, { fill = white, shadow = { y = 3, blur = 2 } }),
  svg.rect(-56, -46, 112, 92, 34, light.cream),
} })
map.avatar = picture.draw(FOLDER .. "avatar", { size = { 84, 84 }, origin = "centre", face(38) })
map.exam = pill("exam", 250, "purple", { svg.circle(0, 0, 38, white), svg.noto("memo", 0, 0, 56) }, "测一测")
map.math = pill("app_math", 200, "blue", { svg.circle(0, 0, 36, white), svg.noto("abacus", 0, 0, 52) }, "数学")
map.chinese = pill("app_chinese", 200, "orange", { svg.circle(0, 0, 36, white), svg.noto("scroll", 0, 0, 52) }, "识字")
map.english = pill("app_english", 200, "green", { svg.circle(0, 0, 36, white), svg.noto("input-latin-letters", 0, 0, 52) }, "英语")

-- The clouds that part when the map opens.
local function curtain(name, flip)
  local puffs = {}
  for i, puff in ipairs { { 380, 60, 170 }, { 300, 230, 190 }, { 360, 420, 200 }, { 300, 620, 190 }, { 380, 780, 170 },
    { 150, 140, 200 }, { 140, 380, 220 }, { 150, 640, 210 }, { 30, 0, 260 }, { 30, 400, 300 }, { 30, 800, 260 } } do
    puffs[i] = svg.circle(puff[1], puff[2], puff[3])
  end
  return picture.draw(FOLDER .. name, { size = { 600, 860 }, origin = { flip and 600 or 0, 430 }, density = 0.6, {
    svg.group { scale = { flip and -1 or 1, 1 },
      svg.group { fill = light.sky, at = { 18, 14 }, puffs }, svg.group { fill = white, puffs } },
  } })
end
map.curtainLeft, map.curtainRight = curtain("curtain_left"), curtain("curtain_right", true)

return map
