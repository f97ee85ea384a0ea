-- Motions: the shared pieces that every animation is made of. A motion is a length in seconds and some
-- tracks of keys. It is never changed once made, so it can be used any number of times.
--
--   local idle = m.fill(4, m.on("body", m.breathe()), m.on("tail", m.sway { angle = 12 }))
--
-- Values are relative to the part's rest, in design pixels and degrees, y up. All options are optional.
local m = {}

local NEUTRAL = { position = { 0, 0 }, angle = 0, scale = 1, opacity = 1, color = "#ffffff" }
local SMOOTH, RISE, FALL = "easeInOutSine", "easeOutQuad", "easeInQuad"

-- A misspelt option would otherwise go unnoticed.
local function options(given, defaults)
  for key, value in pairs(given or {}) do
    if defaults[key] == nil then bake.fail("this motion has no option '%s'", key) end
    defaults[key] = value
  end
  return defaults
end

local function append(list, more) return table.move(more, 1, #more, #list + 1, list) end

-- A copy that starts at `start`, and takes `factor` times as long.
local function retimed(motion, start, factor)
  local copy = { length = start + motion.length * factor, tracks = {}, events = {} }
  for i, track in ipairs(motion.tracks) do
    local keys = {}
    for k, key in ipairs(track.keys) do keys[k] = { time = start + key.time * factor, value = key.value, ease = key.ease } end
    copy.tracks[i] = { target = track.target, property = track.property, at = track.at, keys = keys }
  end
  for i, event in ipairs(motion.events) do
    copy.events[i] = { time = start + event.time * factor, call = event.call, argument = event.argument }
  end
  return copy
end

---- The elements

function m.wait(seconds) return { length = seconds, tracks = {}, events = {} } end

-- Each key is { time, value, ease }; the ease leads to that key, and is smooth unless given. `property` is
-- position, angle, scale, opacity, color, active or picture.
function m.keys(property, keys)
  local track = { property = property, at = bake.here(), keys = {} }
  for i, key in ipairs(keys) do track.keys[i] = { time = key[1], value = key[2], ease = key[3] or SMOOTH } end
  return { length = keys[#keys][1], tracks = { track }, events = {} }
end

function m.set(property, value) return m.keys(property, { { 0, value } }) end

-- Shows one of the part's pictures; without a name, the usual one again.
function m.look(name) return m.set("picture", name or "") end

-- Calls a handler on an animator's object.
function m.event(call, argument) return { length = 0, tracks = {}, events = { { time = 0, call = call, argument = argument } } } end

---- Composing. Where several motions are taken, they play together, and may come in lists.

-- Motions of the same property add up.
function m.together(...)
  local all = m.wait(0)
  for _, entry in ipairs { ... } do
    local motion = entry.tracks and entry or m.together(table.unpack(entry))
    all.length = math.max(all.length, motion.length)
    append(all.tracks, motion.tracks)
    append(all.events, motion.events)
  end
  return all
end

-- Gives a part to the motions that have none yet. Those that never get one move the whole figure.
function m.on(part, ...)
  local motion = retimed(m.together(...), 0, 1)
  for _, track in ipairs(motion.tracks) do track.target = track.target or part end
  return motion
end

function m.after(seconds, ...) return retimed(m.together(...), seconds, 1) end

function m.stretch(seconds, ...)
  local motion = m.together(...)
  local copy = retimed(motion, 0, motion.length > 0 and seconds / motion.length or 1)
  copy.length = seconds
  return copy
end

-- The track keeps its last value until the first of the new keys.
local function continue(track, keys)
  local last = track.keys[#track.keys]
  local time = math.max(last.time, keys[1].time)
  keys[1].time = time
  table.insert(track.keys, { time = time, value = last.value })
  append(track.keys, keys)
end

-- One after the other. A property stays as it was left until a later motion takes it over.
function m.sequence(...)
  local all, lanes = m.wait(0), {}
  for _, entry in ipairs { ... } do
    local start, used = all.length, {}
    local motion = m.after(start, entry)
    for _, track in ipairs(motion.tracks) do
      local channel = (track.target or "") .. " " .. track.property
      lanes[channel], used[channel] = lanes[channel] or {}, (used[channel] or 0) + 1
      local lane = lanes[channel][used[channel]]
      if lane then
        continue(lane, track.keys)
      else
        if used[channel] > 1 and start > 0 and NEUTRAL[track.property] then
          local keys = track.keys
          track.keys = { { time = start, value = NEUTRAL[track.property] } }
          continue(track, keys)
        end
        table.insert(lanes[channel], track)
        table.insert(all.tracks, track)
      end
    end
    for channel, count in pairs(used) do
      for i = count + 1, #lanes[channel] do
        local lane = lanes[channel][i]
        local neutral = NEUTRAL[lane.property] or lane.property == "picture" and ""
        if neutral then continue(lane, { { time = start, value = neutral } }) end
      end
    end
    append(all.events, motion.events)
    all.length = motion.length
  end
  return all
end

function m.times(count, ...)
  local passes = {}
  for i = 1, count do passes[i] = m.together(...) end
  return m.sequence(table.unpack(passes))
end

-- Repeats each motion for that long, a little faster or slower so that it comes out even: a seamless loop.
function m.fill(seconds, ...)
  local filled = { m.wait(seconds) }
  for _, entry in ipairs { ... } do
    local length = m.together(entry).length
    local count = length > 0 and math.max(1, math.floor(seconds / length + 0.5)) or 1
    table.insert(filled, m.stretch(seconds, m.times(count, entry)))
  end
  return m.together(filled)
end

-- The same motion on each of the parts, `gap` seconds apart.
function m.stagger(gap, parts, ...)
  local all = {}
  for i, part in ipairs(parts) do all[i] = m.after((i - 1) * gap, m.on(part, ...)) end
  return m.together(all)
end

-- Goes to `value`, stays for `seconds`, and returns.
function m.hold(property, value, seconds, ramp)
  ramp = ramp or 0.2
  local rest = NEUTRAL[property]
  return m.keys(property, { { 0, rest }, { ramp, value }, { ramp + seconds, value }, { 2 * ramp + seconds, rest } })
end

---- Cycles, which end as they began

-- A sine wave: from the rest to one side, to the other, and back.
local function swing(property, time, one, other)
  local rest = NEUTRAL[property]
  return m.keys(property, { { 0, rest }, { time / 4, one, "easeOutSine" }, { time * 3 / 4, other }, { time, rest, "easeInSine" } })
end

local function pulse(property, time, peak) return m.hold(property, peak, 0, time / 2) end

function m.bob(o)
  o = options(o, { height = 8, time = 2 })
  return pulse("position", o.time, { 0, o.height })
end

function m.drift(o)
  o = options(o, { x = 30, y = 0, time = 8 })
  return swing("position", o.time, { o.x, o.y }, { -o.x, -o.y })
end

function m.breathe(o)
  o = options(o, { depth = 0.03, time = 2 })
  return pulse("scale", o.time, { 1 - o.depth / 3, 1 + o.depth })
end

function m.pulse(o)
  o = options(o, { scale = 1.15, time = 0.6 })
  return pulse("scale", o.time, o.scale)
end

function m.sway(o)
  o = options(o, { angle = 4, time = 2 })
  return swing("angle", o.time, o.angle, -o.angle)
end

function m.spin(o)
  o = options(o, { turns = 1, time = 2, ease = "linear" })
  return m.keys("angle", { { 0, 0 }, { o.time, -360 * o.turns, o.ease } })
end

function m.shake(o)
  o = options(o, { angle = 9, time = 0.5 })
  local a, t = o.angle, o.time
  return m.keys("angle", { { 0, 0 }, { t * 0.12, a }, { t * 0.34, -a }, { t * 0.56, a * 0.6 }, { t * 0.78, -a * 0.3 }, { t, 0 } })
end

-- Grows out of nothing, turns a little, and is gone again.
function m.twinkle(o)
  o = options(o, { time = 0.9 })
  return m.together(m.keys("scale", { { 0, 0 }, { o.time * 0.4, 1 }, { o.time, 0 } }), m.spin { turns = 0.25, time = o.time })
end

-- Crouches, stretches on the way up, and lands with a squash. The part's joint should be on the ground.
function m.hop(o)
  o = options(o, { height = 60, time = 0.6, squash = 0.14, shadow = false })
  local off, top, down = o.time * 0.2, o.time * 0.5, o.time * 0.8
  local flat, tall = { 1 + o.squash, 1 - o.squash }, { 1 - o.squash / 2, 1 + o.squash * 0.7 }
  local function flight(property, peak)
    return m.keys(property, { { off, NEUTRAL[property] }, { top, peak, RISE }, { down, NEUTRAL[property], FALL } })
  end
  return m.together(
    flight("position", { 0, o.height }),
    m.keys("scale", {
      { 0, 1 }, { off * 0.7, flat }, { off * 1.4, tall }, { top, 1 }, { down * 0.95, tall }, { down * 1.09, flat }, { o.time, 1 },
    }),
    o.shadow and m.on(o.shadow, flight("scale", 0.7)) or {})
end

---- Characters. The options name their parts; left and right are the viewer's.

-- For eyes that have a picture "closed".
function m.blink(o)
  o = options(o, { eyes = "eyes", time = 3 })
  return m.on(o.eyes, m.keys("picture", { { o.time * 0.7, "closed" }, { o.time * 0.7 + 0.12, "" }, { o.time, "" } }))
end

function m.talk(o)
  o = options(o, { mouth = "mouth", looks = { "open", "", "wide", "open", "round", "" }, time = 0.8 })
  local keys = {}
  for i, look in ipairs(o.looks) do keys[i] = { (i - 1) * o.time / #o.looks, look } end
  table.insert(keys, { o.time, "" })
  return m.on(o.mouth, m.keys("picture", keys))
end

-- Two steps on the spot. `legs` and `arms` are { left, right }; an empty list leaves them out.
function m.walk(o)
  o = options(o, { body = "body", legs = { "legLeft", "legRight" }, arms = { "armLeft", "armRight" }, stride = 20, lift = 9, time = 0.6 })
  local half = o.time / 2
  local all = { m.on(o.body, m.times(2, m.bob { height = o.lift * 0.7, time = half }), m.sway { angle = 3, time = o.time }) }
  for side, leg in ipairs(o.legs) do
    local lifted = m.after((side - 1) * half, m.bob { height = o.lift, time = half })
    table.insert(all, m.on(leg, m.sway { angle = side == 1 and o.stride or -o.stride, time = o.time }, lifted))
  end
  for _, arm in ipairs(o.arms) do table.insert(all, m.on(arm, m.sway { angle = o.stride, time = o.time })) end
  return m.together(all)
end

-- `raise` is negative for an arm on the left.
function m.wave(o)
  o = options(o, { arm = "armRight", raise = 58, waves = 3, time = 1.5 })
  local ramp = 0.2
  local waving = m.stretch(o.time - 2 * ramp, m.times(o.waves, m.sway { angle = o.raise * 0.3 }))
  return m.on(o.arm, m.hold("angle", o.raise, waving.length, ramp), m.after(ramp, waving))
end

-- Jumps for joy, with the arms thrown up.
function m.cheer(o)
  o = options(o, { arms = { "armLeft", "armRight" }, raise = 72, height = 70, time = 0.7, shadow = false })
  local all = { m.hop { height = o.height, time = o.time, shadow = o.shadow } }
  for side, arm in ipairs(o.arms) do
    table.insert(all, m.on(arm, m.hold("angle", side == 1 and -o.raise or o.raise, o.time * 0.3, o.time * 0.35)))
  end
  return m.together(all)
end

---- Coming and going

function m.popIn(o)
  o = options(o, { time = 0.45 })
  return m.keys("scale", { { 0, 0 }, { o.time * 0.45, 1.2, RISE }, { o.time * 0.75, 0.94 }, { o.time, 1 } })
end

function m.popOut(o)
  o = options(o, { time = 0.35 })
  return m.keys("scale", { { 0, 1 }, { o.time * 0.35, 1.15 }, { o.time, 0, FALL } })
end

function m.fade(o)
  o = options(o, { from = 1, to = 0, time = 0.3 })
  return m.keys("opacity", { { 0, o.from }, { o.time, o.to } })
end

function m.fadeIn(o) return m.fade(options(o, { from = 0, to = 1, time = 0.3 })) end

function m.move(o)
  o = options(o, { from = { 0, 0 }, to = { 0, 0 }, time = 0.5, ease = SMOOTH })
  return m.keys("position", { { 0, o.from }, { o.time, o.to, o.ease } })
end

-- Swells and is gone. The parts in `pieces`, inactive at rest, fly apart for `reach` pixels.
function m.burst(o)
  o = options(o, { scale = 1.5, time = 0.5, pieces = {}, reach = 140 })
  local all = { m.keys("scale", { { 0, 1 }, { o.time / 2, o.scale, RISE } }), m.fade { time = o.time / 2 }, m.wait(o.time) }
  return m.together(all, m.scatter { pieces = o.pieces, reach = o.reach, time = o.time })
end

-- The flying pieces alone.
function m.scatter(o)
  o = options(o, { pieces = {}, reach = 140, time = 0.6 })
  local all = {}
  for i, piece in ipairs(o.pieces) do
    local direction, reach = 2 * math.pi * (i - 0.3) / #o.pieces, o.reach * (i % 2 == 0 and 1 or 0.8)
    all[i] = m.on(piece,
      m.keys("active", { { 0, true }, { o.time, false } }),
      m.move { to = { reach * math.cos(direction), reach * math.sin(direction) }, time = o.time, ease = "easeOutCubic" },
      m.keys("scale", { { 0, 0.3 }, { o.time * 0.4, 1 }, { o.time, 0, FALL } }),
      m.spin { turns = 0.3, time = o.time })
  end
  return m.together(all)
end

return m
