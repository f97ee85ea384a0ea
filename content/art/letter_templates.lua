-- The letter templates of both writing scenes, one capital and one small letter per letter, all derived
-- from the shapes in art/letter_strokes.lua.
--
-- A template's root carries the letter's controller. Below it: the letter to trace ("Big"/"Lit", on
-- the right), the letter that draws itself ("TeachBig"/"TeachLit", small, on the left) and the finished
-- letter that shows when it is written. A stroke "bishun_n" holds its segments "1".."K" (filled images
-- with colliders along the centre-line), the arrows "t_1".."t_K" that show the way, and the numbered
-- stars "star_1".."star_K+1" at the segments' starts and the stroke's end.
--
-- The tracer fills a segment by a rule that reads only one coordinate of the finger (src/letters/
-- stroke_rules.cpp: from the left, right, bottom or top of the segment's box), and only in small steps
-- forward. The image,
-- though, is uncovered by its fill method, which may be a sweep about a corner or a centre. So for each
-- segment we choose the method, the origin, the sense and the box (which may reach beyond the ink) that
-- keep the uncovered ink under the finger, and the tracer class of each stroke whose rules its
-- segments need. `measure` walks a finger along the centre-line through the rule and compares what is
-- uncovered with where the finger is; a segment that strays further than TOLERANCE fails the bake.
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local shapes = require "art.letter_strokes"
local svg = require "lib.svg"
local ui = require "lib.ui"
local writing = require "art.writing_kit"

local object, c = scene.object, scene.components
local light, dark = palette.light, palette.dark

local templates = {}

local WIDTH = 44 -- Of a stroke: a child's finger.
local HALF = WIDTH / 2
local DOT_RADIUS = 27
local REACH = 40 -- Of a collider on each side of the centre-line: a finger wanders.
local COLLIDER_PIECE = 36 -- Length of centre-line that one convex collider covers.
local STAR_SCALE = 25
local STAR_TOUCH = 2 -- Radius of a star's collider in its own units: 50 design pixels.
local LETTER_AT = { 190, 0 }
local DEMO_AT, DEMO_SCALE = { -330, 0 }, 0.5

-- Design pixels by which the uncovered ink may run ahead of the finger, or lag behind it, before the
-- segment is written. Measured (STARPATH_LETTER_REPORT): the hook of f and the lower bowl of B 48, the
-- round letters (C, G, a, c, d, g, q, b, p, D) 36, the other bowls up to 28; straight segments 0 to 24.
-- A round letter that begins below its top cannot do better: while the finger climbs, no rule moves on.
templates.TOLERANCE = 48
-- What the tracer shows at once when a segment counts as written, in centre-line pixels: C and G about
-- 125, the bowls of B, P and R and the arches of h, m and n about 110 (their last leg comes whole), most
-- straight segments under 25.
templates.LONGEST_REVEAL = 130
-- How far short of a segment's end the finger may stop, in centre-line pixels, and still write it.
templates.SHORT_OF_END = 12
-- How far a finger may wander off the centre-line, at a segment's ends, and still start and write it.
templates.WANDER = 12
-- The finger's samples: finer than any child's step, and the step that tests take.
local SAMPLE = 4
local TEST_STEP = 12
-- With STARPATH_LETTER_REPORT set, the bake tells for each segment what was chosen and how well it follows.
local REPORT = os.getenv("STARPATH_LETTER_REPORT")

---- The tracer's rules (mirrors src/letters/stroke_rules.cpp)

local H, V, R90, R180, R360 = 0, 1, 2, 3, 4
local METHOD_NAMES = { [0] = "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360" }
local CLASSES = {
  { name = "GameBiShunControl", kind = "Plain" },
  { name = "GameBiShunControl_j", kind = "J" },
  { name = "GameBiShunControl_s", kind = "S" },
  { name = "GameBiShunControl_o", kind = "O" },
  { name = "GameBiShunControl_u", kind = "U" },
  { name = "GameBiShunControl_x", kind = "X" },
}
local WRITTEN, ADVANCED, LONGEST_STEP = 0.75, 0.2, 0.4

function templates.rule(kind, method, origin)
  local quarterFromTopLeft = method == R90 and origin == 1
  local halfFromLeft = method == R180 and origin == 1
  local halfFromBottomOrTop = method == R180 and (origin == 0 or origin == 2)
  if kind == "J" and quarterFromTopLeft then return "right" end
  if (kind == "O" or kind == "X") and halfFromLeft then return "open" end
  if kind == "S" and halfFromBottomOrTop then return "right" end
  if kind == "U" and quarterFromTopLeft then return "left" end
  if kind == "U" and halfFromLeft then return "open" end
  if method == H then return "left" end
  if method == V and origin == 0 then return "bottom" end
  return "top"
end

-- The fill that a finger at p asks for, in a box { left, bottom, right, top }.
function templates.fillAt(rule, box, p)
  local width, height = box[3] - box[1], box[4] - box[2]
  if rule == "left" then return 1 - (box[3] - p[1]) / width end
  if rule == "right" then return (box[3] - p[1]) / width end
  if rule == "top" then return (box[4] - p[2]) / height end
  return 1 - (box[4] - p[2]) / height
end

local function accepts(rule, wanted, last)
  local step = wanted - last
  if rule == "open" then return step >= 0 end
  return step >= 0 and step < LONGEST_STEP
end

---- What a fill uncovers (mirrors src/engine/ui/fill.cpp)

local function onSquare(degrees)
  local x, y = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
  local longest = math.max(math.abs(x), math.abs(y))
  return x / longest, y / longest
end

-- The least fill at which the image shows the point p; above 1 when only a whole image shows it.
function templates.uncoveredAt(fill, box, p)
  local u = { (p[1] - box[1]) / (box[3] - box[1]), (p[2] - box[2]) / (box[4] - box[2]) }
  if fill.method == H or fill.method == V then
    local axis = fill.method == H and 1 or 2
    return fill.origin == 0 and u[axis] or 1 - u[axis]
  end
  local whole = fill.method == R360
  local span = whole and 360 or fill.method == R180 and 180 or 90
  local lowest = 90 * (whole and fill.origin - 1 or -fill.origin)
  local hx, hy = onSquare(lowest + span / 2)
  local hub = whole and { 0.5, 0.5 } or { 0.5 - 0.5 * hx, 0.5 - 0.5 * hy }
  local reach = { math.max(hub[1], 1 - hub[1]), math.max(hub[2], 1 - hub[2]) }
  local dx, dy = (u[1] - hub[1]) / reach[1], (u[2] - hub[2]) / reach[2]
  if math.abs(dx) + math.abs(dy) < 1e-6 then return 0 end
  local angle = math.deg(math.atan(dy, dx))
  local swept = fill.clockwise and (lowest + span - angle) % 360 or (angle - lowest) % 360
  if swept > span + 1e-6 then
    -- Just outside the sweep's first ray is the same as on it.
    if swept > 360 - 1e-3 then return 0 end
    return 2
  end
  return swept / span
end

---- Measuring a segment

-- Points every `step` pixels along a centre-line, each with its distance from the start.
local function resample(points, step)
  local out, travelled, nextAt = { { points[1][1], points[1][2], 0 } }, 0, step
  for i = 2, #points do
    local a, b = points[i - 1], points[i]
    local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
    while length > 0 and travelled + length >= nextAt do
      local t = (nextAt - travelled) / length
      out[#out + 1] = { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, nextAt }
      nextAt = nextAt + step
    end
    travelled = travelled + length
  end
  local last = points[#points]
  if travelled - out[#out][3] > 0.5 then out[#out + 1] = { last[1], last[2], travelled } end
  return out
end

-- Walks the finger along the centre-line. Returns how far the uncovered ink strayed from the finger
-- before the segment was written, where along the line it was written (nil if never), and how long the
-- line is.
function templates.measure(line, fill, box, rule, start)
  -- The points by the fill that uncovers them, with the furthest one along the line that a fill uncovers,
  -- and the nearest one that it leaves covered.
  local order = {}
  for i, q in ipairs(line) do order[i] = { templates.uncoveredAt(fill, box, q), q[3] } end
  table.sort(order, function(a, b) return a[1] < b[1] end)
  local count, furthest, nearest = #order, {}, {}
  local far, near = -math.huge, math.huge
  for i = 1, count do
    far = math.max(far, order[i][2])
    furthest[i] = far
    near = math.min(near, order[count + 1 - i][2])
    nearest[count + 1 - i] = near
  end
  local function stray(shown, at)
    local low, high = 0, count
    while low < high do
      local middle = (low + high + 1) // 2
      if order[middle][1] <= shown + 1e-6 then low = middle else high = middle - 1 end
    end
    local worst = 0
    if low > 0 then worst = math.max(worst, furthest[low] - at) end
    if low < count then worst = math.max(worst, at - nearest[low + 1]) end
    return worst
  end
  local shown, last = start, start
  local worst = start > 0 and stray(shown, 0) or 0
  for _, p in ipairs(line) do
    local wanted = templates.fillAt(rule, box, p)
    if accepts(rule, wanted, last) then
      shown = math.min(math.max(wanted, 0), 1)
      last = shown
      if shown > WRITTEN then return worst, p[3], line[#line][3] end
    end
    worst = math.max(worst, stray(shown, p[3]))
  end
  return worst, nil, line[#line][3]
end

-- Whether a finger that takes steps of TEST_STEP along the line writes it: it may go back a little, which
-- the tracer ignores, but never ask for a step forward that is too long to take.
local function stepsThrough(steps, box, rule, start)
  local last = start
  for _, p in ipairs(steps) do
    local wanted = templates.fillAt(rule, box, p)
    if wanted >= last then
      if not accepts(rule, wanted, last) then return false end
      last = math.min(wanted, 1)
      if last > WRITTEN then return true end
    end
  end
  return false
end

local function inkBox(points, dot)
  local half = dot and DOT_RADIUS or HALF
  local box = { math.huge, math.huge, -math.huge, -math.huge }
  -- A dot is a round blot about the middle of its flick.
  for _, p in ipairs(dot and { points[math.ceil(#points / 2)] } or points) do
    box[1], box[2] = math.min(box[1], p[1] - half), math.min(box[2], p[2] - half)
    box[3], box[4] = math.max(box[3], p[1] + half), math.max(box[4], p[2] + half)
  end
  return box
end

local function padded(box, pads)
  return { box[1] - pads[1], box[2] - pads[2], box[3] + pads[3], box[4] + pads[4] }
end

-- Lower is better: the stray before the segment is written, and a little of what shows at once after.
-- A segment must count as written a little before its end, for a finger that stops short.
local function cost(stray, writtenAt, length)
  if not writtenAt or length - writtenAt < templates.SHORT_OF_END then return math.huge end
  local reveal = (length - writtenAt) * templates.TOLERANCE / templates.LONGEST_REVEAL
  return math.max(stray, reveal) + 0.25 * math.min(stray, reveal)
end

-- Whether a finger WANDER pixels off the line, along the rule's axis, still starts and ends the segment:
-- the furthest fill must pass the mark, and the first of a stroke stay within the first step.
function templates.forgiving(points, box, rule, start)
  if rule == "open" then return true end
  local across = rule == "left" or rule == "right"
  local slack = templates.WANDER / (across and box[3] - box[1] or box[4] - box[2])
  local furthest = -math.huge
  for _, p in ipairs(points) do furthest = math.max(furthest, templates.fillAt(rule, box, p)) end
  if furthest - slack <= WRITTEN then return false end
  return start > 0 or templates.fillAt(rule, box, points[1]) + slack < LONGEST_STEP
end

local function judge(segment, fill, box, rule, start, line)
  segment.steps = segment.steps or resample(segment.points, TEST_STEP)
  if not templates.forgiving(segment.points, box, rule, start) then return math.huge end
  if not stepsThrough(segment.steps, box, rule, start) then return math.huge end
  local stray, writtenAt, length = templates.measure(line, fill, box, rule, start)
  return cost(stray, writtenAt, length), stray, writtenAt, length
end

-- The best box about the ink for a fill: a coarse look at paddings of every edge together, then one edge
-- at a time.
local COARSE_PADDINGS = { 0, 0.3, 0.8, 1.5 }
local PADDINGS = { 0, 0.08, 0.16, 0.25, 0.33, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.7, 2 }
local function bestBox(segment, fill, rule, start, line, jointly, edges)
  local ink = inkBox(segment.points, segment.dot)
  local size = math.max(ink[3] - ink[1], ink[4] - ink[2])
  local pads = { 0, 0, 0, 0 }
  local best = judge(segment, fill, ink, rule, start, line)
  if jointly then
    local n = #COARSE_PADDINGS
    for i = 0, n ^ 4 - 1 do
      local tried = {}
      for edge = 1, 4 do tried[edge] = COARSE_PADDINGS[(i // n ^ (edge - 1)) % n + 1] * size end
      local score = judge(segment, fill, padded(ink, tried), rule, start, line)
      if score < best - 1e-9 then best, pads = score, tried end
    end
  end
  for _ = 1, jointly and 2 or 1 do
    for _, edge in ipairs(edges or { 1, 2, 3, 4 }) do
      local keep = pads[edge]
      for _, share in ipairs(PADDINGS) do
        pads[edge] = share * size
        local score = judge(segment, fill, padded(ink, pads), rule, start, line)
        if score < best - 1e-9 then best, keep = score, pads[edge] end
      end
      pads[edge] = keep
    end
  end
  return best, padded(ink, pads)
end

local STRAIGHT = { { method = H, origin = 0 }, { method = V, origin = 0 }, { method = V, origin = 1 } }
local RADIAL = {}
for _, method in ipairs { R90, R180, R360 } do
  for origin = 0, 3 do
    for _, clockwise in ipairs { false, true } do
      table.insert(RADIAL, { method = method, origin = origin, clockwise = clockwise })
    end
  end
end

-- The best way to fill a segment under each tracer class: { fill, box, rule, score } by class name.
-- Letters share some segments (the bodies of a, d, g and q), which are looked at once.
local known = {}
local function chooseFills(segment, start)
  local parts = { start }
  for i, p in ipairs(segment.points) do parts[i + 1] = ("%.1f %.1f"):format(p[1], p[2]) end
  local key = table.concat(parts, ",")
  if not known[key] then known[key] = { templates.chooseFills(segment, start) } end
  return table.unpack(known[key])
end

function templates.chooseFills(segment, start)
  local coarse, fine = resample(segment.points, 10), resample(segment.points, SAMPLE)
  local straight
  for _, fill in ipairs(STRAIGHT) do
    local rule = templates.rule("Plain", fill.method, fill.origin)
    -- A straight fill's frontier runs across its axis, so only the two ends along it matter.
    local edges = fill.method == H and { 1, 3 } or { 2, 4 }
    local score, box = bestBox(segment, fill, rule, start, fine, false, edges)
    if not straight or score < straight.score then
      straight = { fill = fill, box = box, rule = rule, score = score }
    end
  end
  local choices = {}
  for _, class in ipairs(CLASSES) do choices[class.name] = straight end
  if straight.score <= templates.TOLERANCE * 0.75 then return choices, fine end
  -- Each fill and rule once, whichever classes share it; the most promising are looked at closely.
  local ink, tried, seen = inkBox(segment.points, segment.dot), {}, {}
  local size = math.max(ink[3] - ink[1], ink[4] - ink[2])
  local roomy = padded(ink, { size / 2, size / 2, size / 2, size / 2 })
  for _, class in ipairs(CLASSES) do
    for _, fill in ipairs(RADIAL) do
      local rule = templates.rule(class.kind, fill.method, fill.origin)
      local key = ("%d %d %s %s"):format(fill.method, fill.origin, tostring(fill.clockwise), rule)
      if not seen[key] then
        seen[key] = { fill = fill, rule = rule, classes = {} }
        seen[key].score = math.min(judge(segment, fill, ink, rule, start, coarse),
          judge(segment, fill, roomy, rule, start, coarse))
        tried[#tried + 1] = seen[key]
      end
      table.insert(seen[key].classes, class.name)
    end
  end
  table.sort(tried, function(a, b) return a.score < b.score end)
  for i = 1, math.min(3, #tried) do
    local score, box = bestBox(segment, tried[i].fill, tried[i].rule, start, coarse, true)
    for _, name in ipairs(tried[i].classes) do
      if score < choices[name].score then
        choices[name] = { fill = tried[i].fill, box = box, rule = tried[i].rule, score = score }
      end
    end
  end
  return choices, fine
end

-- A dot is tapped and flicked upwards: any step up is taken, so a tap on its upper half writes it.
local function dotFill(segment)
  local box = inkBox(segment.points, true)
  return { fill = { method = R180, origin = 1, clockwise = false }, box = box, rule = "open", score = 0 }
end

-- For a stroke: the tracer class and each segment's fill, checked against the tolerance.
function templates.derive(letter, strokeNumber, segments)
  local options, lines = {}, {}
  for k, segment in ipairs(segments) do
    if segment.dot then
      local impossible = { score = math.huge }
      options[k], lines[k] = {}, resample(segment.points, SAMPLE)
      for _, class in ipairs(CLASSES) do options[k][class.name] = impossible end
      options[k].GameBiShunControl_o = dotFill(segment)
    else
      options[k], lines[k] = chooseFills(segment, k == 1 and 0 or ADVANCED)
    end
  end
  -- The class that follows the stroke best; of equals, the one named after the letter.
  local own = "GameBiShunControl_" .. letter:lower()
  local chosen, worst
  for _, class in ipairs(CLASSES) do
    local score = 0
    for k = 1, #segments do score = math.max(score, options[k][class.name].score) end
    local better = not worst or score < worst - 1e-9
    local asGood = worst and math.abs(score - worst) <= 1e-9 and score < math.huge
    if better or (asGood and class.name == own) then chosen, worst = class.name, score end
  end
  local fills = {}
  for k, segment in ipairs(segments) do
    local choice = options[k][chosen]
    local start = k == 1 and 0 or ADVANCED
    local stray, writtenAt, length = templates.measure(lines[k], choice.fill, choice.box, choice.rule, start)
    local where = ("%s, stroke %d, segment %d"):format(letter, strokeNumber, k)
    if not writtenAt or not stepsThrough(resample(segment.points, TEST_STEP), choice.box, choice.rule, start) then
      bake.fail("%s cannot be written by following it", where)
    end
    if not templates.forgiving(segment.points, choice.box, choice.rule, start) then
      bake.fail("%s is not written by a finger %d px off its line", where, templates.WANDER)
    end
    if REPORT then
      local sense = choice.fill.clockwise and " clockwise" or ""
      io.stderr:write(("%s: %s, %s from %d%s by the rule from the %s: strays %.0f, %.0f show at once\n"):format(
        where, chosen, METHOD_NAMES[choice.fill.method], choice.fill.origin, sense, choice.rule, stray,
        length - writtenAt))
    end
    if stray > templates.TOLERANCE then
      bake.fail("%s: the ink strays %.0f px from the finger (at most %d)", where, stray, templates.TOLERANCE)
    end
    if length - writtenAt < templates.SHORT_OF_END and not segment.dot then
      bake.fail("%s is written only %.0f px before its end (at least %d)", where, length - writtenAt,
        templates.SHORT_OF_END)
    end
    if length - writtenAt > templates.LONGEST_REVEAL then
      bake.fail("%s: %.0f px show at once when it is written (at most %d)", where, length - writtenAt,
        templates.LONGEST_REVEAL)
    end
    fills[k] = { fill = choice.fill, box = choice.box, rule = choice.rule, stray = stray }
  end
  return { class = chosen, fills = fills }
end

---- Pictures

local STROKE_COLOURS = { palette.orange, palette.blue, palette.green }
local GUIDE = light.grey

local function pathData(points)
  local parts = {}
  for i, p in ipairs(points) do parts[i] = svg.format("%s%s %s", i == 1 and "M" or "L", p[1], -p[2]) end
  return table.concat(parts, " ")
end

local function inkOf(segment, colour, width)
  if segment.dot then
    local p = segment.points[math.ceil(#segment.points / 2)]
    return svg.circle(p[1], -p[2], DOT_RADIUS * width / WIDTH, colour)
  end
  return svg.line(pathData(segment.points), width, colour)
end

-- A picture whose box is `box` in letter-part units.
local function drawIn(path, box, shapesInside)
  return picture.draw(path, {
    size = { box[3] - box[1], box[4] - box[2] }, origin = { -box[1], box[4] }, pivot = { 0.5, 0.5 },
    shapesInside,
  })
end

local function segmentPicture(folder, name, segment, box, colour)
  return drawIn(folder .. name, box, {
    inkOf(segment, dark[colour.name], WIDTH),
    svg.group { at = { 0, -3 }, inkOf(segment, colour.hue, WIDTH - 12) },
  })
end

-- A dotted line along the segment with an arrow head at its end, uncovered by time in the writing order:
-- the way the finger should go, in the stroke's own colour.
local function tipPicture(folder, name, segment, box, colour)
  local points = segment.points
  local last, before = points[#points], points[math.max(1, #points - 3)]
  local dx, dy = last[1] - before[1], last[2] - before[2]
  local length = math.max(1e-6, math.sqrt(dx * dx + dy * dy))
  dx, dy = dx / length, dy / length
  local tip = { last[1], last[2] }
  local back = { last[1] - dx * 16, last[2] - dy * 16 }
  local corners = {
    { tip[1] + dx * 4, -(tip[2] + dy * 4), 0.25 },
    { back[1] - dy * 11, -(back[2] + dx * 11), 0.25 },
    { back[1] + dy * 11, -(back[2] - dx * 11), 0.25 },
  }
  local ink = dark[colour.name]
  return drawIn(folder .. name, box, {
    segment.dot and svg.circle(last[1], -last[2], 8, ink)
      or svg.path(pathData(points), { fill = "none", stroke = ink, width = 8, dash = { 1, 16 } }),
    not segment.dot and svg.polygon(corners, ink),
  })
end

local function guidePicture(path, letter)
  local box = { math.huge, math.huge, -math.huge, -math.huge }
  local inks = {}
  for _, segments in ipairs(letter) do
    for _, segment in ipairs(segments) do
      local b = inkBox(segment.points, segment.dot)
      box = { math.min(box[1], b[1]), math.min(box[2], b[2]), math.max(box[3], b[3]), math.max(box[4], b[4]) }
      inks[#inks + 1] = inkOf(segment, GUIDE, WIDTH)
    end
  end
  box = padded(box, { 4, 4, 4, 4 })
  return drawIn(path, box, { svg.group { at = { 0, 2 }, inks } }), box
end

local function finishedPicture(path, letter, box)
  local inks = {}
  for n, segments in ipairs(letter) do
    local colour = STROKE_COLOURS[n]
    for _, segment in ipairs(segments) do
      inks[#inks + 1] = inkOf(segment, palette.dark.red, WIDTH + 4)
      inks[#inks + 1] = svg.group { at = { 0, -3 }, inkOf(segment, colour, WIDTH - 10) }
    end
  end
  return drawIn(path, box, inks)
end

---- Objects

local function centre(box) return { (box[1] + box[3]) / 2, (box[2] + box[4]) / 2 } end

-- Convex pieces REACH wide on each side of the centre-line, in the object's own units.
local function colliders(segment, middle)
  if segment.dot then return { c.CircleCollider { radius = DOT_RADIUS + 24, offset = { 0, 0 } } } end
  local line, pieces = resample(segment.points, COLLIDER_PIECE / 2), {}
  for i = 1, #line - 1, 2 do
    local a, b = line[i], line[math.min(i + 2, #line)]
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local length = math.max(1e-6, math.sqrt(dx * dx + dy * dy))
    local ux, uy = dx / length, dy / length
    local nx, ny = -uy * REACH, ux * REACH
    -- Each piece overlaps the next, so that a finger on a bend is always on one.
    local ax, ay = a[1] - ux * 10 - middle[1], a[2] - uy * 10 - middle[2]
    local bx, by = b[1] + ux * 10 - middle[1], b[2] + uy * 10 - middle[2]
    pieces[#pieces + 1] = c.PolygonCollider {
      points = { { ax + nx, ay + ny }, { ax - nx, ay - ny }, { bx - nx, by - ny }, { bx + nx, by + ny } },
    }
  end
  return pieces
end

local function filledImage(name, sprite, fill, box, extra)
  local middle = centre(box)
  return ui.image(name) {
    sprite = sprite, position = middle, size = { box[3] - box[1], box[4] - box[2] },
    fillMethod = METHOD_NAMES[fill.method], fillOrigin = fill.origin, fillClockwise = fill.clockwise or false,
    fillAmount = 0,
    extra or {},
  }
end

local function star(number, at)
  return object("star_" .. number) {
    position = at, scale = STAR_SCALE,
    c.Armature { skeleton = writing.starSkeleton, animation = "1" },
    c.CircleCollider { radius = STAR_TOUCH },
    c.GameStarControl {},
  }
end

local function tracedStroke(folder, n, segments, derived)
  local colour = { hue = STROKE_COLOURS[n], name = ({ "orange", "blue", "green" })[n] }
  local parts, tips, stars = {}, {}, {}
  for k, segment in ipairs(segments) do
    local fill = derived.fills[k]
    local sprite = segmentPicture(folder, ("stroke_%d_%d"):format(n, k), segment, fill.box, colour)
    parts[k] = filledImage(tostring(k), sprite, fill.fill, fill.box, colliders(segment, centre(fill.box)))
    local tip = tipPicture(folder, ("tip_%d_%d"):format(n, k), segment, fill.box, colour)
    tips[k] = filledImage("t_" .. k, tip, fill.fill, fill.box)
    stars[k] = star(k, segment.points[1])
  end
  local last = segments[#segments].points
  stars[#segments + 1] = star(#segments + 1, last[#last])
  return object("bishun_" .. n) { c[derived.class] {}, parts, tips, stars }
end

local function demoStroke(n, segments, derived, sprites)
  local parts = {}
  for k = 1, #segments do
    parts[k] = filledImage(tostring(k), sprites[k], derived.fills[k].fill, derived.fills[k].box)
  end
  return object("bishun_" .. n) { c.GameAutoBiShunControl {}, parts }
end

-- The four lines of the paper are the backgrounds' (art/writing_kit.lua); the letters stand on them.
local function letterTemplate(key, letter, big)
  local folder = ("Write/Common/Sprites/letters/%s_%s/"):format(big and "big" or "lit", key:lower())
  local guide, box = guidePicture(folder .. "guide", letter)
  local finished = finishedPicture(folder .. "written", letter, box)
  local traced, demo, derivations = {}, {}, {}
  for n, segments in ipairs(letter) do
    derivations[n] = templates.derive(key, n, segments)
    traced[n] = tracedStroke(folder, n, segments, derivations[n])
    local sprites = {}
    for k = 1, #segments do sprites[k] = folder .. ("stroke_%d_%d"):format(n, k) end
    demo[n] = demoStroke(n, segments, derivations[n], sprites)
  end
  local part, teach, shown = big and "Big" or "Lit", big and "TeachBig" or "TeachLit", big and "ShowBig" or "ShowLit"
  local controller
  if not big then
    controller = c.GameLitLetterControl { LitLetter = part, ShowLitLetter = shown, TeachLit = teach }
  elseif key == "G" then
    controller = c.GameBigLetterControl_g { BigLetter = part, ShowBigLetter = shown, TeachBig = teach }
  else
    controller = c.GameBigLetterControl { BigLetter = part, ShowBigLetter = shown, TeachBig = teach }
  end
  local root = ui.group(("game_%s_%s"):format(big and "big" or "lit", key:lower())) {
    scale = 100, controller,
    ui.group(teach) {
      active = false, position = DEMO_AT, scale = DEMO_SCALE,
      ui.image "guide" { sprite = guide, position = centre(box) },
      demo,
    },
    ui.group(part) {
      active = false, position = LETTER_AT,
      ui.image "guide" { sprite = guide, position = centre(box) },
      traced,
    },
    ui.image(shown) { active = false, sprite = finished, position = { LETTER_AT[1] + centre(box)[1], centre(box)[2] } },
  }
  return root, derivations
end

---- Every letter

local strokeData = {}
for code = string.byte "a", string.byte "z" do
  local small = string.char(code)
  local capital = small:upper()
  for _, case in ipairs { { capital, true }, { small, false } } do
    local key, big = case[1], case[2]
    local letter = shapes[key] or bake.fail("there is no shape for %s", key)
    local root = letterTemplate(key, letter, big)
    if big then
      scene.template(("Write/%s/Prefabs/game_big_%s"):format(capital, small), root)
      scene.template(("Write/%s/Prefabs/game_big_%s"):format(small, small), root)
    else
      scene.template(("Write/%s/Prefabs/game_lit_%s"):format(small, small), root)
    end
    local lines = {}
    for n, segments in ipairs(letter) do
      lines[n] = {}
      for k, segment in ipairs(segments) do
        local points = {}
        for i, p in ipairs(segment.points) do
          points[i] = { math.floor(p[1] * 10 + 0.5) / 10, math.floor(p[2] * 10 + 0.5) / 10 }
        end
        lines[n][k] = points
      end
    end
    strokeData[key] = lines
  end
end

-- Per letter, per stroke, per segment: the centre-line in letter-part units, for whoever follows it.
bake.asset { kind = "data", path = "Write/Common/strokes.json", data = strokeData }

return templates
