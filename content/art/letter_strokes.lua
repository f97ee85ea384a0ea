-- How each letter is written: its strokes in the order that children are taught, each cut into the
-- segments that the tracer fills one after another. A segment is its centre-line, from where the finger
-- starts to where it goes on to the next segment, in letter-part units with y up.
--
-- Four-line paper: the top line at +180, the middle line at +60, the base line at -60, the bottom line at
-- -180. Capitals stand between the base line and the top; small letters between the base line and the
-- middle, with ascenders to the top and descenders to the bottom. School print: a and g have one storey.
--
-- A segment is written as pieces that continue from where the last one ended:
--   line(x, y)                             straight on to (x, y)
--   arc(cx, cy, rx, ry, from, to)          round an ellipse, from one angle to another in degrees
--                                          (counter-clockwise when `to` is larger)
-- Each stroke begins at `at`. A segment marked `dot` is a tap with a small upward flick.
local strokes = {}

local STEP = 4 -- Design pixels between the points of a centre-line.

local function line(x, y) return { "line", x, y } end
local function arc(cx, cy, rx, ry, from, to) return { "arc", cx, cy, rx, ry, from, to } end

-- Turns pieces into points, each segment starting where the last one ended.
local function stroke(at, ...)
  local segments, here = {}, { at[1], at[2] }
  for _, pieces in ipairs { ... } do
    local points = { { here[1], here[2] } }
    local function go(x, y)
      local last = points[#points]
      local length = math.sqrt((x - last[1]) ^ 2 + (y - last[2]) ^ 2)
      local steps = math.max(1, math.ceil(length / STEP))
      for i = 1, steps do
        points[#points + 1] = { last[1] + (x - last[1]) * i / steps, last[2] + (y - last[2]) * i / steps }
      end
    end
    for _, piece in ipairs(pieces) do
      if piece[1] == "line" then
        go(piece[2], piece[3])
      else
        local _, cx, cy, rx, ry, from, to = table.unpack(piece)
        local turns = math.max(2, math.ceil(math.abs(to - from) * math.pi / 180 * math.max(rx, ry) / STEP))
        for i = 0, turns do
          local angle = math.rad(from + (to - from) * i / turns)
          go(cx + rx * math.cos(angle), cy + ry * math.sin(angle))
        end
      end
    end
    segments[#segments + 1] = { points = points, dot = pieces.dot }
    here = points[#points]
  end
  return segments
end

-- A bowl that leaves a stem to the right and comes back to it: a short straight, half an ellipse, and
-- the straight back.
local function bowl(stem, top, bottom, width, straight)
  local middle, ry = (top + bottom) / 2, (top - bottom) / 2
  return {
    line(stem + straight, top),
    arc(stem + straight, middle, width - straight, ry, 90, -90),
    line(stem, bottom),
  }
end

local function dot(x, y) return stroke({ x, y - 16 }, { line(x, y + 16), dot = true }) end

---- Capitals, 240 high: base line -60 to top line 180

strokes.A = {
  stroke({ 0, 180 }, { line(-100, -60) }),
  stroke({ 0, 180 }, { line(100, -60) }),
  stroke({ -56, 30 }, { line(56, 30) }),
}
strokes.B = {
  stroke({ -75, 180 }, { line(-75, -60) }),
  stroke({ -75, 180 }, bowl(-75, 180, 66, 120, 40), bowl(-75, 66, -60, 140, 40)),
}
strokes.C = { stroke({ 45.9, 172.8 }, { arc(10, 60, 105, 120, 70, 308) }) }
strokes.D = {
  stroke({ -80, 180 }, { line(-80, -60) }),
  stroke({ -80, 180 }, bowl(-80, 180, -60, 175, 40)),
}
strokes.E = {
  stroke({ -65, 180 }, { line(-65, -60) }, { line(75, -60) }),
  stroke({ -65, 180 }, { line(70, 180) }),
  stroke({ -65, 60 }, { line(55, 60) }),
}
strokes.F = {
  stroke({ -60, 180 }, { line(-60, -60) }),
  stroke({ -60, 180 }, { line(75, 180) }),
  stroke({ -60, 60 }, { line(55, 60) }),
}
strokes.G = {
  stroke({ 40.9, 172.8 }, { arc(5, 60, 105, 120, 70, 310) }),
  stroke({ 5, 30 }, { line(92, 30) }, { line(92, -35) }),
}
strokes.H = {
  stroke({ -80, 180 }, { line(-80, -60) }),
  stroke({ 80, 180 }, { line(80, -60) }),
  stroke({ -80, 60 }, { line(80, 60) }),
}
strokes.I = {
  stroke({ -55, 180 }, { line(55, 180) }),
  stroke({ 0, 180 }, { line(0, -60) }),
  stroke({ -55, -60 }, { line(55, -60) }),
}
strokes.J = { stroke({ 50, 180 }, { line(50, 20), arc(-15, 20, 65, 80, 0, -90) }, { arc(-15, 20, 65, 80, -90, -180) }) }
strokes.K = {
  stroke({ -70, 180 }, { line(-70, -60) }),
  stroke({ 85, 180 }, { line(-62, 55) }),
  stroke({ -20, 95 }, { line(90, -60) }),
}
strokes.L = { stroke({ -60, 180 }, { line(-60, -60) }, { line(75, -60) }) }
strokes.M = {
  stroke({ -115, 180 }, { line(-115, -60) }),
  stroke({ -115, 180 }, { line(0, -20) }, { line(115, 180) }),
  stroke({ 115, 180 }, { line(115, -60) }),
}
strokes.N = {
  stroke({ -85, 180 }, { line(-85, -60) }),
  stroke({ -85, 180 }, { line(85, -60) }, { line(85, 180) }),
}
strokes.O = { stroke({ 0, 180 }, { arc(0, 60, 110, 120, 90, 270) }, { arc(0, 60, 110, 120, 270, 450) }) }
strokes.P = {
  stroke({ -70, 180 }, { line(-70, -60) }),
  stroke({ -70, 180 }, bowl(-70, 180, 50, 140, 40)),
}
strokes.Q = {
  stroke({ 0, 180 }, { arc(0, 60, 110, 120, 90, 270) }, { arc(0, 60, 110, 120, 270, 450) }),
  stroke({ 25, 10 }, { line(115, -75) }),
}
strokes.R = {
  stroke({ -70, 180 }, { line(-70, -60) }),
  stroke({ -70, 180 }, bowl(-70, 180, 60, 140, 40)),
  stroke({ 0, 60 }, { line(95, -60) }),
}
strokes.S = {
  stroke({ 72, 144 }, { arc(0, 120, 82, 60, 26, 180) },
    { arc(0, 120, 82, 60, 180, 270), arc(0, 0, 88, 60, 90, 0) },
    { arc(0, 0, 88, 60, 0, -158) }),
}
strokes.T = {
  stroke({ -95, 180 }, { line(95, 180) }),
  stroke({ 0, 180 }, { line(0, -60) }),
}
strokes.U = {
  stroke({ -85, 180 }, { line(-85, 40), arc(0, 40, 85, 100, 180, 270) },
    { arc(0, 40, 85, 100, 270, 360), line(85, 180) }),
  stroke({ 85, 180 }, { line(85, -60) }),
}
strokes.V = { stroke({ -100, 180 }, { line(0, -60) }, { line(100, 180) }) }
strokes.W = { stroke({ -135, 180 }, { line(-68, -60) }, { line(0, 150) }, { line(68, -60) }, { line(135, 180) }) }
strokes.X = {
  stroke({ -90, 180 }, { line(90, -60) }),
  stroke({ 90, 180 }, { line(-90, -60) }),
}
strokes.Y = {
  stroke({ -95, 180 }, { line(0, 60) }),
  stroke({ 95, 180 }, { line(0, 60), line(0, -60) }),
}
strokes.Z = { stroke({ -85, 180 }, { line(85, 180) }, { line(-85, -60) }, { line(90, -60) }) }

---- Small letters: x-height between the base line -60 and the middle line 60

-- The round body of a, d, g and q: from the upper right, over the top and down the left, round the bottom
-- and up again to the stem.
local function body() return stroke({ 33.6, 49.1 }, { arc(-2, 0, 62, 60, 55, 305) }) end

strokes.a = { body(), stroke({ 62, 60 }, { line(62, -60) }) }
strokes.b = {
  stroke({ -60, 180 }, { line(-60, -60) }),
  stroke({ -32.7, 49.1 }, { arc(4, 0, 64, 60, 125, -140) }),
}
strokes.c = { stroke({ 39.4, 49.1 }, { arc(5, 0, 60, 60, 55, 310) }) }
strokes.d = { body(), stroke({ 62, 180 }, { line(62, -60) }) }
strokes.e = {
  stroke({ -58, 0 }, { line(58, 0) }, { arc(0, 0, 60, 60, 0, 180) }, { arc(0, 0, 60, 60, 180, 320) }),
}
strokes.f = {
  stroke({ 62, 160 }, { arc(22, 130, 42, 48, 40, 180), line(-20, -60) }),
  stroke({ -58, 60 }, { line(55, 60) }),
}
strokes.g = {
  body(),
  stroke({ 62, 60 }, { line(62, -120), arc(2, -120, 60, 60, 0, -120) }),
}
strokes.h = {
  stroke({ -58, 180 }, { line(-58, -60) }),
  stroke({ -58, 10 }, { arc(0, 0, 58, 60, 170, 0), line(58, -60) }),
}
strokes.i = { stroke({ 0, 60 }, { line(0, -60) }), dot(0, 128) }
strokes.j = { stroke({ 25, 60 }, { line(25, -120), arc(-30, -120, 55, 60, 0, -120) }), dot(25, 128) }
strokes.k = {
  stroke({ -55, 180 }, { line(-55, -60) }),
  stroke({ 58, 60 }, { line(-48, -5) }),
  stroke({ -18, 15 }, { line(62, -60) }),
}
strokes.l = { stroke({ 0, 180 }, { line(0, -60) }) }
strokes.m = {
  stroke({ -105, 60 }, { line(-105, -60) }),
  stroke({ -105, 10 }, { arc(-52, 0, 53, 60, 170, 0), line(1, -60) }),
  stroke({ 1, 10 }, { arc(54, 0, 53, 60, 170, 0), line(107, -60) }),
}
strokes.n = {
  stroke({ -58, 60 }, { line(-58, -60) }),
  stroke({ -58, 10 }, { arc(0, 0, 58, 60, 170, 0), line(58, -60) }),
}
strokes.o = { stroke({ 0, 60 }, { arc(0, 0, 64, 60, 90, 270) }, { arc(0, 0, 64, 60, 270, 450) }) }
strokes.p = {
  stroke({ -60, 60 }, { line(-60, -180) }),
  stroke({ -32.7, 49.1 }, { arc(4, 0, 64, 60, 125, -140) }),
}
strokes.q = { body(), stroke({ 62, 60 }, { line(62, -180) }) }
strokes.r = {
  stroke({ -40, 60 }, { line(-40, -60) }),
  stroke({ -40, 10 }, { arc(20, -10, 60, 62, 160, 60) }),
}
strokes.s = {
  stroke({ 50, 38 }, { arc(0, 30, 56, 30, 16, 180) },
    { arc(0, 30, 56, 30, 180, 270), arc(0, -30, 60, 30, 90, 0) },
    { arc(0, -30, 60, 30, 0, -160) }),
}
strokes.t = {
  stroke({ -8, 150 }, { line(-8, -20), arc(32, -20, 40, 40, 180, 270), line(50, -60) }),
  stroke({ -52, 60 }, { line(50, 60) }),
}
strokes.u = {
  stroke({ -58, 60 }, { line(-58, 0), arc(0, 0, 58, 60, 180, 270) }, { arc(0, 0, 58, 60, 270, 360), line(58, 60) }),
  stroke({ 58, 60 }, { line(58, -60) }),
}
strokes.v = { stroke({ -65, 60 }, { line(0, -60) }, { line(65, 60) }) }
strokes.w = { stroke({ -105, 60 }, { line(-52, -60) }, { line(0, 45) }, { line(52, -60) }, { line(105, 60) }) }
strokes.x = {
  stroke({ -60, 60 }, { line(60, -60) }),
  stroke({ 60, 60 }, { line(-60, -60) }),
}
strokes.y = {
  stroke({ -62, 60 }, { line(0, -60) }),
  stroke({ 62, 60 }, { line(-62, -180) }),
}
strokes.z = { stroke({ -58, 60 }, { line(58, 60) }, { line(-58, -60) }, { line(62, -60) }) }

return strokes
