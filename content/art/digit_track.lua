-- The shape of each digit as a child writes it, given once, and all that a digit game derives from it: the
-- road that the child sees, the pieces that fill under the finger, the areas that a finger may touch, the
-- paths that keep a tool on the line, and the places of the things along it. What the child sees is what the
-- finger must follow.
--
--   local track = require "art.digit_track"
--   track.road("Sprites/num2/road", 2, { fill = palette.light.brown })
--   track.parts(2, { { stroke = 1, piece = 1 }, { stroke = 1, piece = 2 } }, { ink = palette.grey })
--   track.collider("collider", 3, { stroke = 1 })
--   track.movePath("movePath1", 2, { stroke = 1, piece = 1 }, { fields = { moveItem = "drill" } })
--
-- World units, y up; the game area sits at the origin. Angles are degrees counter-clockwise from +x, and an
-- arc whose `to` is below its `from` runs clockwise. A run is a stroke, or some of its pieces:
-- { stroke = s }, { stroke = s, piece = i } or { stroke = s, pieces = { i, j } }, all counted from 1; `from`
-- and `to` (fractions of the run) narrow it further.
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local track = {
  WIDTH = 0.72, -- Of the road.
  GRIP = 1.5, -- Of the areas that a finger may touch: a four-year-old's finger wanders.
  PIXELS = 100, -- Design pixels to a world unit.
}

local STEP = 0.02 -- Between the points that stand for a curve.
local ZERO_RUN = 1e-6

local function line(from, to) return { kind = "line", from = from, to = to } end
local function arc(centre, radius, from, to) return { kind = "arc", centre = centre, radius = radius, from = from, to = to } end

-- Each digit in the school print that children learn, about four units tall, its middle near (0.2, -0.1).
local SHAPES = {
  [1] = { { line({ 0, 1.7 }, { 0, -1.3 }) } },
  [2] = { {
    arc({ 0.2, 0.95 }, 0.95, 160, -35),
    line({ 0.978, 0.405 }, { -0.95, -2.1 }),
    line({ -0.95, -2.1 }, { 1.45, -2.1 }),
  } },
  [3] = { {
    arc({ 0.2, 0.925 }, 0.975, 150, -100),
    arc({ 0.2, -1.075 }, 1.025, 100, -145),
  } },
  [4] = {
    { line({ 0.75, 1.9 }, { -1.15, -0.85 }), line({ -1.15, -0.85 }, { 1.55, -0.85 }) },
    { line({ 0.75, 1.9 }, { 0.75, -2.1 }) },
  },
  [5] = {
    { line({ -0.62, 1.9 }, { -0.742, -0.29 }), arc({ 0.2, -0.95 }, 1.15, 145, -145) },
    { line({ -0.62, 1.9 }, { 1.3, 1.9 }) },
  },
  [6] = { {
    arc({ 1.45, -1.05 }, 2.3, 95, 180),
    arc({ 0.2, -1.05 }, 1.05, 180, 530),
  } },
  [7] = { {
    line({ -0.95, 1.75 }, { 1.45, 1.75 }),
    line({ 1.45, 1.75 }, { -0.1, -2.1 }),
  } },
  [8] = { {
    arc({ 0.2, 0.95 }, 0.9, 40, 270),
    arc({ 0.2, -1.05 }, 1.05, 90, -240),
    arc({ 0.2, 0.95 }, 0.9, 250, 400),
  } },
  [9] = { {
    arc({ 0.3, 0.85 }, 1.0, 10, 190),
    arc({ 0.3, 0.85 }, 1.0, 190, 360),
    line({ 1.3, 0.85 }, { 1.2, -2.1 }),
  } },
  [10] = {
    { line({ -0.85, 1.9 }, { -0.85, -2.1 }) },
    { arc({ 1.05, -0.1 }, { 0.95, 2.0 }, 95, 445) },
  },
}

---- Geometry

local function radii(piece)
  local r = piece.radius
  if type(r) == "table" then return r[1], r[2] end
  return r, r
end

local function onArc(piece, degrees)
  local rx, ry = radii(piece)
  local a = math.rad(degrees)
  return { piece.centre[1] + rx * math.cos(a), piece.centre[2] + ry * math.sin(a) }
end

-- The points of one piece, from its start to its end.
local function sample(piece)
  if piece.kind == "line" then return { piece.from, piece.to } end
  local rx, ry = radii(piece)
  local sweep = piece.to - piece.from
  local count = math.max(2, math.ceil(math.abs(math.rad(sweep)) * math.max(rx, ry) / STEP))
  local points = {}
  for i = 0, count do points[#points + 1] = onArc(piece, piece.from + sweep * i / count) end
  return points
end

local function distance(a, b) return math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2) end

local function shapeOf(n)
  return SHAPES[n] or bake.fail("there is no track for the digit %s; there are tracks for 1 to 10", tostring(n))
end

-- The pieces of a run, and the fractions of it that it keeps.
local function piecesOf(n, run)
  local stroke = shapeOf(n)[run.stroke or 1] or bake.fail("the digit %d has no stroke %s", n, tostring(run.stroke))
  local first, last = 1, #stroke
  if run.piece then first, last = run.piece, run.piece end
  if run.pieces then first, last = run.pieces[1], run.pieces[2] end
  if not stroke[first] or not stroke[last] or first > last then
    bake.fail("the digit %d's stroke %d has no pieces %s to %s", n, run.stroke or 1, tostring(first), tostring(last))
  end
  return table.move(stroke, first, last, 1, {})
end

-- A run as one line of points with their distances from its start.
local function polyline(n, run)
  local points = {}
  for _, piece in ipairs(piecesOf(n, run)) do
    for i, p in ipairs(sample(piece)) do
      if i > 1 or #points == 0 or distance(points[#points], p) > ZERO_RUN then points[#points + 1] = p end
    end
  end
  local along = { 0 }
  for i = 2, #points do along[i] = along[i - 1] + distance(points[i - 1], points[i]) end
  local from, to = (run.from or 0) * along[#along], (run.to or 1) * along[#along]
  return { points = points, along = along, from = from, to = to }
end

local function at(line, d)
  local points, along = line.points, line.along
  d = math.max(0, math.min(along[#along], d))
  for i = 2, #points do
    if along[i] >= d then
      local span = along[i] - along[i - 1]
      local t = span > 0 and (d - along[i - 1]) / span or 0
      return { points[i - 1][1] + (points[i][1] - points[i - 1][1]) * t, points[i - 1][2] + (points[i][2] - points[i - 1][2]) * t }, i
    end
  end
  return points[#points], #points
end

-- The run's own points from `from` to `to` (distances along it).
local function cut(line, from, to)
  local out = { (at(line, from)) }
  for i, p in ipairs(line.points) do
    if line.along[i] > from + ZERO_RUN and line.along[i] < to - ZERO_RUN then out[#out + 1] = p end
  end
  out[#out + 1] = (at(line, to))
  return out
end

function track.shape(n)
  local strokes = {}
  for s, pieces in ipairs(shapeOf(n)) do strokes[s] = { pieces = pieces } end
  return { strokes = strokes }
end

function track.length(n, run)
  local l = polyline(n, run)
  return l.to - l.from
end

function track.point(n, run, t)
  local l = polyline(n, run)
  return (at(l, l.from + (l.to - l.from) * t))
end

function track.points(n, run, count)
  local l, out = polyline(n, run), {}
  for i = 0, count - 1 do out[#out + 1] = (at(l, l.from + (l.to - l.from) * i / math.max(1, count - 1))) end
  return out
end

-- With `gap`, a point nearer than that to one kept before it is left out, so that where the way crosses or
-- closes on itself nothing stands twice.
function track.spaced(n, run, spacing, inset, gap)
  local l, out = polyline(n, run), {}
  inset = inset or 0
  local length = l.to - l.from - 2 * inset
  local count = math.max(1, math.floor(length / spacing + 0.5))
  for i = 0, count do
    local p = at(l, l.from + inset + length * i / count)
    local free = true
    for _, q in ipairs(gap and out or {}) do
      if distance(p, q) < gap then free = false end
    end
    if free then out[#out + 1] = p end
  end
  return out
end

function track.angle(n, run, t)
  local l = polyline(n, run)
  local d = l.from + (l.to - l.from) * t
  local a, b = at(l, d - STEP), at(l, d + STEP)
  return math.deg(math.atan(b[2] - a[2], b[1] - a[1]))
end

---- Pictures

local function px(p) return { p[1] * track.PIXELS, -p[2] * track.PIXELS } end

local function pathData(points)
  local parts = {}
  for i, p in ipairs(points) do
    local q = px(p)
    parts[i] = svg.format("%s%s %s", i == 1 and "M" or "L", q[1], q[2])
  end
  return table.concat(parts, " ")
end

local function bounds(lines, margin)
  local low, high = { math.huge, math.huge }, { -math.huge, -math.huge }
  for _, points in ipairs(lines) do
    for _, p in ipairs(points) do
      local q = px(p)
      low = { math.min(low[1], q[1]), math.min(low[2], q[2]) }
      high = { math.max(high[1], q[1]), math.max(high[2], q[2]) }
    end
  end
  return { math.floor(low[1] - margin), math.floor(low[2] - margin), math.ceil(high[1] + margin), math.ceil(high[2] + margin) }
end

-- An arrow head at the point at distance d of a line, pointing along it.
local function arrow(l, d, size, colour)
  local p = at(l, d)
  local a, b = at(l, d - STEP * 2), at(l, d + STEP * 2)
  local angle = math.deg(math.atan(-(b[2] - a[2]), b[1] - a[1]))
  local q = px(p)
  return svg.group { at = q, rotate = angle,
    svg.polygon({ { size * 0.55, 0, 0.2 }, { -size * 0.45, -size * 0.5, 0.2 }, { -size * 0.2, 0, 0 }, { -size * 0.45, size * 0.5, 0.2 } }, colour) }
end

local function startStar(p, size)
  local q = px(p)
  return svg.group { at = q,
    svg.glow(0, 0, size * 1.1, light.yellow, 0.8),
    svg.shaded(svg.star(0, 0, size * 0.62, nil, { round = 0.35 }), palette.yellow, palette.orange, { 3, 3 }),
    svg.circle(-size * 0.12, -size * 0.16, size * 0.09, white),
  }
end

-- The digit as a road: a band with a rim, a dashed line down its middle, arrows for the way to go and a
-- star where each stroke begins. Drawn about the area's origin.
function track.road(path, n, style)
  style = style or {}
  local runs = style.runs
  if not runs then
    runs = {}
    for s in ipairs(shapeOf(n)) do runs[s] = { stroke = s } end
  end
  local width = (style.width or track.WIDTH) * track.PIXELS
  local lines = {}
  for i, run in ipairs(runs) do
    local l = polyline(n, run)
    lines[i] = { line = l, points = cut(l, l.from, l.to) }
  end
  local all = {}
  for i, l in ipairs(lines) do all[i] = l.points end
  local box = bounds(all, width + 40)
  local shapes = {}
  local fill, edge = style.fill or light.cream, style.edge or palette.mix(style.fill or light.cream, dark.brown, 0.35)
  for _, l in ipairs(lines) do
    shapes[#shapes + 1] = svg.line(pathData(l.points), width + 14, edge)
  end
  for _, l in ipairs(lines) do
    shapes[#shapes + 1] = svg.line(pathData(l.points), width, fill)
    shapes[#shapes + 1] = svg.group { opacity = 0.35, svg.line(pathData(l.points), width * 0.35, white) }
  end
  if style.centre ~= false then
    for _, l in ipairs(lines) do
      shapes[#shapes + 1] = svg.path(pathData(l.points), { fill = "none", stroke = style.centre or white, width = 7, dash = { 16, 16 } })
    end
  end
  if style.arrows ~= false then
    for _, l in ipairs(lines) do
      local length = l.line.to - l.line.from
      local count = math.max(1, math.floor(length / 1.3))
      for k = 1, count do
        shapes[#shapes + 1] = arrow(l.line, l.line.from + length * (k - 0.5) / count + 0.2, width * 0.42, style.arrow or palette.mix(fill, dark.orange, 0.55))
      end
    end
  end
  if style.stars ~= false then
    for _, l in ipairs(lines) do shapes[#shapes + 1] = startStar(at(l.line, l.line.from), width * 0.62) end
  end
  return picture.draw(path, {
    size = { box[3] - box[1], box[4] - box[2] }, origin = { -box[1], -box[2] },
    shapes,
  }), box
end

---- The pieces that fill under the finger

-- The radial origins of an image, by the direction in which each lies (degrees).
local ORIGINS = { [0] = -90, [1] = 0, [2] = 90, [3] = 180 }

local function wrap(degrees) return (degrees % 360 + 360) % 360 end

-- Where a radial fill about `centre` starts for an arc from the polar angle `start`: the origin just behind
-- it in the way it runs, and how far past the origin the arc begins.
local function radialOrigin(startAngle, clockwise)
  local best, offset
  for index, direction in pairs(ORIGINS) do
    local past = clockwise and wrap(direction - startAngle) or wrap(startAngle - direction)
    if past < 90 - ZERO_RUN and (not offset or past < offset) then best, offset = index, past end
  end
  return best, offset
end

local QUARTER_LEEWAY = 45 -- Degrees into its first quarter that a radial piece may begin.

local function polar(centre, p) return math.deg(math.atan(p[2] - centre[2], p[1] - centre[1])) end

local function inkPicture(path, points, box, width, style)
  local ink, sheen = style.ink or palette.brown, style.sheen or white
  return picture.draw(path, {
    size = { box[3] - box[1], box[4] - box[2] }, origin = { -box[1], -box[2] },
    svg.line(pathData(points), width, ink),
    svg.group { opacity = 0.45, svg.line(pathData(points), width * 0.3, sheen) },
  })
end

-- The picture of one part, moved so that its own middle is at the part's object.
local function shifted(points, by)
  local out = {}
  for i, p in ipairs(points) do out[i] = { p[1] - by[1], p[2] - by[2] } end
  return out
end

-- The WritePath of one piece: a line fills along its length, an arc about its centre.
local function part(n, index, run, style)
  local pieces = piecesOf(n, run)
  if #pieces ~= 1 then bake.fail("a part of the digit %d is one piece, not %d", n, #pieces) end
  local piece = pieces[1]
  local width = (style.width or track.WIDTH) * track.PIXELS
  local l = polyline(n, run)
  local points = cut(l, l.from, l.to)
  local name = "Sprites/" .. (style.prefix or ("digit" .. n)) .. "/part" .. index
  local shift = style.shift or { 0, 0 }
  if piece.kind == "line" then
    local a, b = points[1], points[#points]
    local length = distance(a, b)
    local middle = { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 }
    local turn = math.deg(math.atan(b[2] - a[2], b[1] - a[1])) + 90
    -- Drawn upright, from its top end downwards, and turned into place.
    local upright = { { 0, length / 2 }, { 0, -length / 2 } }
    local half = (length * track.PIXELS + width) / 2
    local sprite = inkPicture(name, upright, { -width / 2 - 2, -half, width / 2 + 2, half }, width, style)
    local whole = length + width / track.PIXELS
    return object("part" .. index) {
      position = { middle[1] * track.PIXELS - shift[1], middle[2] * track.PIXELS - shift[2] }, angles = { 0, 0, turn }, size = { width + 4, half * 2 },
      c.Image { sprite = sprite, fillMethod = "Vertical", fillOrigin = 1, fillAmount = 0, catchesPointer = false },
      c.WritePath { fillMethod = "Linear", type = "Vertical",
        completeOffset = math.min(0.85, (length * 0.9 + width / track.PIXELS / 2) / whole) },
    }
  end
  local centre = piece.centre
  local clockwise = piece.to < piece.from
  local startAngle = polar(centre, points[1])
  local origin, offset = radialOrigin(startAngle, clockwise)
  if not origin then bake.fail("the digit %d's part %d has no radial origin", n, index) end
  local sweep = math.abs(piece.to - piece.from) * (l.to - l.from) / l.along[#l.along]
  if offset + sweep > 359 then bake.fail("the digit %d's part %d turns too far to fill about its centre", n, index) end
  local rx, ry = radii(piece)
  local half = math.max(rx, ry) * track.PIXELS + width / 2 + 4
  local sprite = inkPicture(name, shifted(points, centre), { -half, -half, half, half }, width, style)
  return object("part" .. index) {
    position = { centre[1] * track.PIXELS - shift[1], centre[2] * track.PIXELS - shift[2] }, size = { half * 2, half * 2 },
    c.Image { sprite = sprite, fillMethod = "Radial360", fillOrigin = origin, fillClockwise = clockwise, fillAmount = 0,
      catchesPointer = false },
    -- A fill that may only grow a quarter at a time must begin well inside its first quarter, for a finger
    -- that comes on from the piece before is some way along already; else the band alone keeps it honest.
    c.WritePath { fillMethod = "Radial", completeOffset = math.min(0.85, (offset + sweep * 0.9) / 360),
      radialQuarterRestriction = offset <= QUARTER_LEEWAY },
  }
end

-- The frame's "parts": a canvas in the world whose children are the pieces in the order given.
function track.parts(n, runs, style)
  style = style or {}
  local children = {}
  for i, run in ipairs(runs) do children[i] = part(n, i, run, style) end
  return object "parts" {
    scale = { 1 / track.PIXELS, 1 / track.PIXELS, 1 },
    c.Canvas { mode = "World", sortingOrder = style.sortingOrder or 3 },
    children,
  }
end

-- The figure that the digit demonstrates itself on: its road, pale, with every piece of every stroke on it,
-- which fill themselves one after another. The pieces lie about the middle of the picture.
function track.teaching(n, style)
  style = style or {}
  local road, box = track.road("Sprites/numbers/teaching" .. n, n, {
    fill = style.fill or white, edge = style.edge or palette.mix(white, palette.grey, 0.5), centre = style.centre or light.grey,
    arrows = true, arrow = style.arrow or palette.grey, stars = true,
  })
  local runs = {}
  for s, stroke in ipairs(shapeOf(n)) do
    for p in ipairs(stroke) do runs[#runs + 1] = { stroke = s, piece = p } end
  end
  local shift = { (box[1] + box[3]) / 2, -(box[2] + box[4]) / 2 }
  local segments = {}
  for i, run in ipairs(runs) do
    segments[i] = part(n, i, run, { ink = style.ink, sheen = style.sheen, prefix = "numbers/teaching" .. n, shift = shift })
    segments[i].name = "stroke" .. i
  end
  return { sprite = road, size = { box[3] - box[1], box[4] - box[2] }, segments = segments }
end

---- Where a finger may be

-- A band along the run, `width` wide, as one polygon.
local function band(points, width)
  local left, right = {}, {}
  for i, p in ipairs(points) do
    local a, b = points[math.max(1, i - 1)], points[math.min(#points, i + 1)]
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local length = math.max(ZERO_RUN, math.sqrt(dx * dx + dy * dy))
    local nx, ny = -dy / length * width / 2, dx / length * width / 2
    left[#left + 1] = { p[1] + nx, p[2] + ny }
    right[#right + 1] = { p[1] - nx, p[2] - ny }
  end
  -- The ends reach a little beyond the line, as a round end would.
  local function extend(side, from, towards)
    local dx, dy = side[from][1] - side[towards][1], side[from][2] - side[towards][2]
    local length = math.max(ZERO_RUN, math.sqrt(dx * dx + dy * dy))
    side[from] = { side[from][1] + dx / length * width / 4, side[from][2] + dy / length * width / 4 }
  end
  if #points >= 2 then
    extend(left, 1, 2); extend(right, 1, 2); extend(left, #left, #left - 1); extend(right, #right, #right - 1)
  end
  local outline = {}
  for _, p in ipairs(left) do outline[#outline + 1] = p end
  for i = #right, 1, -1 do outline[#outline + 1] = right[i] end
  return outline
end

-- Thins a line to points about `gap` apart, keeping its ends.
local function thinned(points, gap)
  local out, last = { points[1] }, points[1]
  for i = 2, #points - 1 do
    if distance(last, points[i]) >= gap then out[#out + 1] = points[i]; last = points[i] end
  end
  out[#out + 1] = points[#points]
  return out
end

function track.collider(name, n, run, options)
  options = options or {}
  local l = polyline(n, run)
  local pieces = piecesOf(n, run)
  if #pieces == 1 and pieces[1].kind == "arc" and math.abs(pieces[1].to - pieces[1].from) * (l.to - l.from) / l.along[#l.along] > 340 then
    bake.fail("%s: a band of nearly a full turn folds onto itself; cover it with two", name)
  end
  local points = thinned(cut(l, l.from, l.to), 0.12)
  for i = 2, #points - 1 do
    local a, b, c2 = points[i - 1], points[i], points[i + 1]
    local turn = (b[1] - a[1]) * (c2[1] - b[1]) + (b[2] - a[2]) * (c2[2] - b[2])
    if turn < -0.9 * distance(a, b) * distance(b, c2) then
      bake.fail("%s: the band turns back on itself at (%.2f, %.2f); cover it with two", name, b[1], b[2])
    end
  end
  return object(name) {
    layer = options.layer, active = options.active,
    c.PolygonCollider { points = band(points, options.width or track.GRIP), isTrigger = options.trigger, enabled = options.enabled },
  }
end

local function boxAt(name, n, run, t, options)
  options = options or {}
  local size = options.size or { track.GRIP, track.GRIP }
  return object(name) {
    position = track.point(n, run, t), layer = options.layer,
    angles = options.turned and { 0, 0, track.angle(n, run, t) } or nil,
    c.BoxCollider { size = size, isTrigger = options.trigger, enabled = options.enabled },
    options.extra,
  }
end

function track.start(name, n, run, options) return boxAt(name, n, run, 0, options) end
function track.finish(name, n, run, options) return boxAt(name, n, run, 1, options) end

---- Keeping a tool on the line

local PATH_THICKNESS = 0.06
local END_LENGTH = 0.5 -- Along the line: the end is found by a finger that has just about reached it.
local END_DEPTH = 0.7 -- Across it: deeper than the path, so that a ray meets the end before the path.

-- A straight chain of thin boxes along points, on `layer`.
local function chain(points, layer)
  local links = {}
  for i = 1, #points - 1 do
    local a, b = points[i], points[i + 1]
    local length = distance(a, b)
    if length > ZERO_RUN then
      links[#links + 1] = object("path" .. i) {
        layer = layer, position = { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 },
        angles = { 0, 0, math.deg(math.atan(b[2] - a[2], b[1] - a[1])) },
        c.BoxCollider { size = { length + PATH_THICKNESS, PATH_THICKNESS } },
      }
    end
  end
  return links
end

-- A move path along the run: a RadialMovePath about an arc's centre (or, for a line with
-- options.radial, towards a point across it), else a LinearMovePath by the line's axis. Its colliders lie on
-- a layer of its own, named after it, and its end "movePathEnd" covers the last stretch of the run.
function track.movePath(name, n, run, options)
  options = options or {}
  local l = polyline(n, run)
  local pieces = piecesOf(n, run)
  local layer = options.layer or name
  local endFrom = options.noEnd and l.to or math.max(l.from, l.to - END_LENGTH)
  local points = thinned(cut(l, l.from, endFrom), 0.1)
  local fields = { layerName = layer, raycastDistance = options.reach or 0.9 }
  for k, v in pairs(options.fields or {}) do fields[k] = v end
  local mover
  local first, last = pieces[1], pieces[#pieces]
  if first.kind == "arc" and (#pieces == 1 or last.kind == "arc" and last.centre == first.centre) then
    fields.targetPoint = first.centre
    local rx, ry = radii(first)
    fields.raycastDistance = options.reach or math.min(0.9, math.min(rx, ry) * 0.85)
    mover = c.RadialMovePath(fields)
  elseif #pieces == 1 and first.kind == "line" then
    local dx, dy = first.to[1] - first.from[1], first.to[2] - first.from[2]
    if options.radial then
      local mid = track.point(n, run, 0.5)
      local length = math.sqrt(dx * dx + dy * dy)
      fields.targetPoint = { mid[1] + dy / length * 50, mid[2] - dx / length * 50 }
      fields.bothway = true
      mover = c.RadialMovePath(fields)
    else
      fields.moveType = math.abs(dx) >= math.abs(dy) and "Horizontal" or "Vertical"
      mover = c.LinearMovePath(fields)
    end
  else
    bake.fail("%s: a move path follows one line or arcs about one centre", name)
  end
  local finish
  if not options.noEnd then
    local a, b = at(l, endFrom), at(l, l.to + END_LENGTH * 0.3)
    local length = distance(a, b)
    finish = object "movePathEnd" {
      layer = layer, position = { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 },
      angles = { 0, 0, math.deg(math.atan(b[2] - a[2], b[1] - a[1])) },
      c.BoxCollider { size = { length, END_DEPTH } },
    }
  end
  return object(name) { mover, chain(points, layer), finish }
end

-- A NodePath through `count` points of the run.
function track.nodes(name, n, run, count)
  local nodes = {}
  for i, p in ipairs(track.points(n, run, count)) do nodes[i] = { p[1], p[2], 0 } end
  return object(name) { c.NodePath { nodes = nodes } }
end

---- For whoever follows the digits: every stroke's centre line, in world units

local lines = {}
for n, strokes in pairs(SHAPES) do
  local out = {}
  for s in ipairs(strokes) do
    local l = polyline(n, { stroke = s })
    local points = {}
    for i, p in ipairs(thinned(l.points, 0.05)) do points[i] = { math.floor(p[1] * 1000 + 0.5) / 1000, math.floor(p[2] * 1000 + 0.5) / 1000 } end
    out[s] = points
  end
  lines[tostring(n)] = out
end
bake.asset { kind = "data", path = "Numbers/tracks.json", data = lines }

return track
