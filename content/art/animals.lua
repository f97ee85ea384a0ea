-- The animal of each word of the course. A `word` is a level's text, such as "cat", or its row.
--
--   animals.shape("cat", 200)      shapes that fill a square of 200 around (0, 0)
--   animals.picture("cat", 200)    bakes them where it is called, so also into a pack, and returns the path
--
-- An animal that is seen from the side looks to the left.
local course = require "course"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white
local format = svg.format

local animals = {}

-- The icon that stands for an animal that the icons lack and that needs nothing added.
local NEAREST = { hen = "chicken" }

-- Shapes in the units of a Noto icon (128 square, y down), drawn `size` square around (0, 0).
local function inIcon(size, shapes)
  return svg.group { at = { -size / 2, -size / 2 }, scale = size / 128, shapes }
end

local function icon(name, recolour) return svg.noto(name, 64, 64, 128, recolour) end

-- A point `length` from (x, y) towards `angle`, in degrees clockwise from straight up.
local function towards(x, y, angle, length)
  local radians = math.rad(angle)
  return x + length * math.sin(radians), y - length * math.cos(radians)
end

-- A spine from `from` to `to` along `angle` from (x, y), `width` wide at its root and with a round tip
-- of the radius `tip`.
local function spine(x, y, angle, from, to, width, tip, style)
  local ax, ay = towards(x, y, angle, from)
  local bx, by = towards(x, y, angle, to)
  local sideX, sideY = math.cos(math.rad(angle)), math.sin(math.rad(angle))
  return svg.path(format("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z",
    ax + sideX * width / 2, ay + sideY * width / 2, bx + sideX * tip, by + sideY * tip, tip, tip,
    bx - sideX * tip, by - sideY * tip, ax - sideX * width / 2, ay - sideY * width / 2), style)
end

-- Drawings of the animals that the icons lack, in icon units.
local drawn = {}

-- The narwhal: the whale with a greyer, spotted skin, no grooves on its throat, and a long twisted tusk.
function drawn.narwal()
  local skin = { ["#6ba4ae"] = "#8b9fb4", ["#a5d0d6"] = "#dfe6ee", ["#dbecf7"] = "#dfe6ee", ["#fee9c6"] = "#eef1f4" }
  -- From the upper jaw, up and out to the left, narrowing to a point.
  local base, tip, half = { 8, 53 }, { -26, 26 }, 4.5
  local dx, dy = tip[1] - base[1], tip[2] - base[2]
  local length = math.sqrt(dx * dx + dy * dy)
  -- `along` runs from the base (0) to the tip (1), `side` across the base from -1 to 1.
  local function point(along, side)
    local x, y = base[1] + dx * along - dy / length * half * side, base[2] + dy * along + dx / length * half * side
    return format("%s %s", x, y)
  end
  local tusk = svg.path("M" .. point(0, 1) .. " L" .. point(1, 0) .. " L" .. point(0, -1) .. " Z")
  local grooves, groove = {}, "#d2b98c"
  for i = 1, 5 do
    local along = i / 6.2
    local wide = 1.3 * (1 - along)
    grooves[i] = svg.line("M" .. point(along + 0.03, wide) .. " L" .. point(along - 0.03, -wide), 1.3, groove)
  end
  local spots = {}
  -- Mottles on its back, and where it bends to its tail: each across, down and how large.
  local mottles = { { 27, 55, 2 }, { 38, 54, 1.6 }, { 49, 56, 2.2 }, { 62, 61, 1.8 }, { 74, 66, 2.4 }, { 84, 71, 1.9 },
    { 100, 73, 2.2 }, { 110, 84, 1.8 }, { 98, 86, 2.3 }, { 84, 79, 1.7 }, { 71, 75, 1.5 }, { 106, 62, 1.6 } }
  for i, at in ipairs(mottles) do
    spots[i] = svg.ellipse(at[1], at[2], at[3] * 1.3, at[3], "#6f8299")
  end
  -- The whale and its tusk reach from -26 to 124 across, and from 6 to 120 down.
  local scale = 122 / 150
  return svg.group {
    at = { 3 + 26 * scale, 64 - 63 * scale },
    scale = scale,
    svg.shaded(tusk, "#f6ead0", "#e3cc9c", { 0, 1.5 }, grooves),
    icon("whale", skin),
    spots,
  }
end

-- The queen bee: the honeybee with a crown.
function drawn.queenbee()
  local crown = svg.polygon {
    { 17, 45, 0.1 }, { 14, 20, 0.2 }, { 25, 31, 0.1 }, { 33, 14, 0.2 }, { 41, 31, 0.1 }, { 52, 20, 0.2 },
    { 49, 45, 0.1 },
  }
  return {
    icon("honeybee"),
    svg.group { stroke = white, width = 5, crown },
    svg.shaded(crown, palette.yellow, dark.orange, { 1.5, 2.5 }),
    svg.circle(33, 38, 3.5, palette.pink), svg.circle(23, 39, 2.5, light.sky), svg.circle(43, 39, 2.5, light.sky),
    svg.circle(14, 20, 3, palette.pink), svg.circle(33, 14, 3.2, palette.pink), svg.circle(52, 20, 3, palette.pink),
  }
end

-- The sea urchin: a round violet shell in a crown of spines, sitting on the sand, with tube feet reaching
-- down to it.
function drawn.urchin()
  local x, y, radius = 64, 62, 29
  local deep, violet = palette.mix(dark.purple, palette.night, 0.4), palette.mix(palette.purple, dark.purple, 0.55)
  local back, feet, face = {}, {}, {}
  -- Round its rim, long and short in turn.
  local lengths = { 58, 49, 55, 46, 57, 51 }
  for i = 0, 35 do
    local angle = i * 10 + 3 * math.sin(i * 2.3)
    back[#back + 1] = spine(x, y, angle, 18, lengths[i % #lengths + 1], 6, 1.3, deep)
  end
  for i, angle in ipairs { 128, 146, 163, 197, 214, 232 } do
    local fx, fy = towards(x, y, angle, radius + 15)
    local rx, ry = towards(x, y, angle, radius - 4)
    feet[i] = {
      svg.line(format("M%s %s L%s %s", rx, ry, fx, fy), 1.8, light.pink),
      svg.circle(fx, fy, 2.3, palette.pink),
    }
  end
  -- Spines on the near side of the shell point partly at the viewer, so look the shorter the nearer they
  -- stand to its middle. They spread out from it in a spiral, as seeds in a sunflower.
  for i = 1, 22 do
    local reach, angle = 0.88 * math.sqrt(i / 22), i * 137.5
    local sx, sy = towards(x, y, angle, radius * reach)
    face[#face + 1] = spine(sx, sy, angle, 0, 26 * reach, 4.5, 1.2, violet)
    face[#face + 1] = svg.circle(sx, sy, 2.2, light.purple)
  end
  -- A low mound of sand, with pebbles.
  local sand = svg.path("M4 121 C10 104 40 98 64 98 C88 98 118 104 124 121 Q64 129 4 121 Z")
  return {
    back,
    feet,
    svg.shaded(svg.circle(x, y, radius), palette.purple, dark.purple, { 4, 5 }),
    svg.ellipse(0, 0, 8, 4.5, { fill = white, opacity = 0.5, at = { x - 13, y - 15 }, rotate = -40 }),
    face,
    svg.shaded(sand, "#f8e2b4", "#ecc88c", { 3, 3 }),
    svg.shaded(svg.ellipse(26, 114, 5, 3.2), light.grey, palette.grey, { 1, 1 }),
    svg.shaded(svg.ellipse(98, 116, 6, 3.6), light.grey, palette.grey, { 1, 1 }),
    svg.shaded(svg.ellipse(107, 110, 3, 2), light.grey, palette.grey, { 0.6, 0.6 }),
  }
end

-- A horn along the curve from `root` through `bend` to `tip`, `width` wide at its root.
local function horn(root, bend, tip, width)
  local left, right = {}, {}
  for i = 0, 10 do
    local t = i / 10
    local x = (1 - t) ^ 2 * root[1] + 2 * (1 - t) * t * bend[1] + t ^ 2 * tip[1]
    local y = (1 - t) ^ 2 * root[2] + 2 * (1 - t) * t * bend[2] + t ^ 2 * tip[2]
    local dx = 2 * (1 - t) * (bend[1] - root[1]) + 2 * t * (tip[1] - bend[1])
    local dy = 2 * (1 - t) * (bend[2] - root[2]) + 2 * t * (tip[2] - bend[2])
    local across = width / 2 * (1 - 0.8 * t) / math.sqrt(dx * dx + dy * dy)
    left[#left + 1] = { x - dy * across, y + dx * across, i == 10 and 0.5 or 0 }
    table.insert(right, 1, { x + dy * across, y - dx * across, 0 })
  end
  table.move(right, 1, #right, #left + 1, left)
  return svg.polygon(left)
end

-- The yak: the bison in darker fur, with long shaggy hair hanging from its flanks over its legs, and long
-- pale horns.
function drawn.yak()
  local hair, shade, strand = "#4e3229", "#3a241d", "#7a5646"
  local fur = {
    ["#8c685c"] = "#6b4a3c", ["#6a463e"] = hair, ["#af7464"] = strand, ["#3b2622"] = "#33201a",
    ["#bf967c"] = "#a08878", ["#f7cc93"] = "none", ["#fadcb2"] = "none",
  }
  local ivory, ivoryShade = "#f3e9d2", "#d6c29c"
  -- The skirt of hair: along the flank from the shoulder to the rump in tufts, and back to the chest in locks
  -- that end at different lengths, each in a rounded point, and lean back a little.
  local corners = {}
  local tufts = { { 36, 74 }, { 50, 70 }, { 62, 71 }, { 72, 66 }, { 82, 67 }, { 90, 62 }, { 98, 64 }, { 106, 60 },
    { 113, 62 }, { 118, 57 } }
  for i, at in ipairs(tufts) do corners[i] = { at[1], at[2], 0.5 } end
  -- Where each lock ends, across and down.
  local locks = { 118, 111, 104, 97, 90, 83, 76, 69, 62, 55, 48, 41, 35 }
  local lengths = { 100, 106, 101, 107, 102, 105, 100, 107, 102, 106, 101, 105, 100 }
  local strands = {}
  for i, x in ipairs(locks) do
    local y = lengths[i]
    corners[#corners + 1] = { x + 3.5, y - 13, 0.3 }
    corners[#corners + 1] = { x + 1, y, 0.5 }
    -- A strand down each, paler towards the rump, where the light falls.
    local bend = i % 2 == 0 and 2 or -1.5
    local data = format("M%s %s Q%s %s %s %s", x + 4, y - 26 + (i % 3) * 3, x + 2.5 + bend, y - 12, x + 1.8, y - 4)
    strands[i] = svg.line(data, 1.3, i < 5 and strand or shade)
  end
  local skirt = svg.polygon(corners)
  return {
    svg.shaded(horn({ 17, 36 }, { -2, 30 }, { 9, 7 }, 8), ivory, ivoryShade, { 1.2, 1.2 }),
    icon("bison", fur),
    svg.shaded(skirt, hair, shade, { 2, 3 }, strands),
    svg.shaded(horn({ 54, 34 }, { 72, 28 }, { 63, 6 }, 8), ivory, ivoryShade, { 1.2, 1.2 }),
  }
end

-- The vole: the mouse in warm brown fur, with small round ears and a short tail.
function drawn.vole()
  local fur, dusk = "#b07b52", "#85573a"
  local recolour = {
    ["#dfdfdf"] = fur, ["#a9a9a9"] = dusk, ["#a8a8a8"] = "#6b4530", ["#ffa7a6"] = "#e39a86",
    ["#feacab"] = "#e2a890", ["#434b55"] = palette.ink,
  }
  -- All of the mouse but its big ears and its long tail: along its head, over a rounder crown and its back,
  -- round its rump and under its feet.
  local kept = svg.path("M0 107.5 V54 H22.6 L23.1 61.4 C23.27 59.97 26.62 54.84 31.92 49.89"
    .. " C36.24 45.86 40.45 43.59 44.54 42.63 C48.63 41.67 50.86 41.59 50.86 41.59 C58 40.6 66.5 45 68.4 55"
    .. " L78 54.8 H128 V78 H101.6 L101.3 85 L99.9 89.8 C97.5 96 93.9 98.1 92 98.9 L93.5 99.5 V107 Z")
  local ear = svg.circle(60, 44, 7.5)
  -- Without its long tail it is smaller than the mouse, so it is drawn larger.
  return svg.group {
    at = { -5, -18 },
    scale = 1.15,
    spine(98, 90, 105, 0, 13, 6, 2.2, dusk),
    svg.shaded(svg.circle(49, 43, 6.5), dusk, "#6b4530", { 1, 1.5 }),
    svg.group { clip = kept, icon("mouse", recolour) },
    svg.shaded(ear, fur, dusk, { 1.2, 1.6 }, svg.circle(59, 43.6, 4.2, "#d9937e")),
  }
end

-- The outline of the lizard's body, head and tail, without its legs.
local LIZARD = "M22.3 30.8C20.9 22.2 24 16.4 26.9 12s4.5-6.9 7.4-7.3s6.2 3.6 8.8 6.8c1.9 2.3 6.8 7.6 7.6 14.9"
  .. "c.8 7.1-.8 12.1.2 13.6c2.4 3.8 12.2 5.3 20.8 11.5s17 16.4 20.3 27.3s2.9 18.6 3.3 21.9s1.9 14 9.2 13.7"
  .. "c6.1-.2 5.7-8.3 1-8.3c-1.5 0-4.3.4-3.5-1.5c1-2.5 5.7-4 9.7-1.9c4.3 2.4 5.5 7 4.1 12c-1.6 5.9-8.7 9.8-15.3 8.3"
  .. "c-20-4.6-18.2-30-28.6-38.9c-10.6-8.9-15-6.4-23.2-13.9c-12.1-11.1-11.9-19.1-13.4-20.8s-11.3-8.2-13-18.6"

-- The iguana: the lizard with a crest of spines along its back, a dewlap under its chin and a banded tail.
-- It is turned so that its back runs across, its head to the left, and the crest stands up from it.
function drawn.iguana()
  local deep, turn = "#00821d", -42
  -- Shapes drawn upright at a point of the lizard.
  local function upright(x, y, shapes) return svg.group { at = { x, y }, rotate = -turn, shapes } end
  -- Along the middle of its back, from the neck to the tail, each spine leaning back a little.
  local crest = {}
  local ridge = { { 41, 42 }, { 46, 48.5 }, { 51.5, 54 }, { 57.5, 59 }, { 64, 63.5 }, { 70.5, 68 }, { 76, 73.5 },
    { 80.5, 80 }, { 84, 87 }, { 86.5, 94 }, { 89, 101 }, { 92, 108 } }
  for i, at in ipairs(ridge) do
    local spike = spine(0, 0, 12, 0, 21 - 1.2 * i, 7, 1.3)
    crest[i] = upright(at[1], at[2], svg.shaded(spike, palette.lime, dark.lime, { 1.2, 1 }))
  end
  -- Across the tail, as far as its outline.
  local bands = {}
  local across = { { 77, 106, 101, 99 }, { 81, 115, 104, 106 }, { 89, 125, 108, 111 }, { 100, 128, 112, 110 },
    { 106, 100, 122, 110 } }
  for i, band in ipairs(across) do bands[i] = svg.line(format("M%s %s L%s %s", table.unpack(band)), 4.5, deep) end
  -- The dewlap hangs from the throat, folded in pleats.
  local dewlap = svg.polygon { { -13, -5, 0 }, { 13, -1, 0 }, { 9, 14, 0.4 }, { -5, 19, 0.4 } }
  local pleats = {}
  for i, x in ipairs { -4, 1, 6 } do
    pleats[i] = svg.line(format("M%s 0 Q%s 8 %s 13", x * 0.5, x, x * 0.9), 1.3, deep)
  end
  return svg.group {
    at = { 59, 66 },
    rotate = turn,
    scale = 0.9,
    svg.group {
      at = { -64, -64 },
      upright(26, 37, svg.shaded(dewlap, "#4cc05a", "#25a048", { 1.5, 2 }, pleats)),
      icon("lizard", { ["#ea7032"] = "none", ["#ef6c32"] = "none" }),
      svg.group { clip = svg.path(LIZARD), bands },
      crest,
      -- The large round scale on its cheek.
      upright(29.5, 31.3, svg.shaded(svg.circle(0, 0, 3.6), "#d8f0b0", "#a8d878", { 0.6, 0.8 })),
    },
  }
end

local function rowOf(word)
  local level = type(word) == "table" and word or course.find(word)
  return level.kind == "word" and level or bake.fail("'%s' is not an animal", level.text)
end

function animals.shape(word, size)
  local level = rowOf(word)
  if drawn[level.text] then return inIcon(size, drawn[level.text]()) end
  return svg.noto(level.noto or NEAREST[level.text], 0, 0, size)
end

function animals.picture(word, size)
  local path = svg.format("Sprites/animals/%s_%s", rowOf(word).text, size)
  return picture.draw(path, { size = { size, size }, origin = "centre", animals.shape(word, size) })
end

return animals
