-- Videos: a background, pictures that move over it and sounds laid out in time, baked into an MP4 file
-- (H.264 and AAC, 25 frames a second). The same description gives the timing file that the lesson and
-- song players follow, so the two cannot disagree. See docs/content-video.md.
--
--   local lesson = {
--     background = { scenery.sky "day", scenery.hills(440) },
--     sounds = { { "hello", 0.5, piece.english("[a] is for apple.") } },
--     marks = { ask = "hello.end+0.3" },
--     layers = {
--       { "apple", picture = apple, at = { 832, 384 }, keys = { { "hello", scale = 0 }, { "hello+0.4", scale = 1 } } },
--     },
--     timing = { wordName = "a", audioPath = "a", entries = { { "AskApple", msg = "ask", audio = "apple" } } },
--   }
--   video.make("Learn/lesson_a.mp4", lesson)
--   video.timing("Study/a/Config/config_a.txt", lesson)
local picture = require "lib.picture"
local piece = require "lib.piece"
local svg = require "lib.svg"

local video = {}

local SETTINGS = {
  size = true, length = true, background = true, sounds = true, marks = true, layers = true, timing = true,
}
local LAYER = { [1] = true, picture = true, at = true, keys = true }
local KEY = { [1] = true, x = true, y = true, scale = true, opacity = true, ease = true }
local EASES = { smooth = true, linear = true }
local TIMING = { wordName = true, audioPath = true, entries = true }
local ENTRY = { [1] = true, msg = true, stop = true, audio = true, audio2 = true, sprite = true }
local PICTURE = { size = true, origin = true }

local function onlyKnown(given, known, what)
  for key in pairs(given) do
    if not known[key] then bake.fail("%s has no '%s'", what, tostring(key)) end
  end
end

-- A moment is seconds from the start, or a text: the name of a sound (its start) or of a mark, then
-- ".end" for the end of the sound, then an offset in seconds, as in "hello.end+0.5".
local function momentOf(value, names, what)
  if type(value) == "number" then
    if value < 0 then bake.fail("%s lies before the start", what) end
    return value
  end
  if type(value) ~= "string" then bake.fail("%s needs a time: seconds, or a moment such as 'hello.end+0.5'", what) end
  local name, edge, offset = value:match("^([%w_]+)(%.?%a*)(.*)$")
  if not name or (edge ~= "" and edge ~= ".end") or (offset ~= "" and not offset:find("^[+-]%d*%.?%d+$")) then
    bake.fail("'%s' is no moment: write 'name', 'name.end' or either with '+seconds' or '-seconds'", value)
  end
  if not names[name] then bake.fail("%s: there is no sound or mark '%s'", what, name) end
  return { from = name, edge = edge == ".end" and "end" or "start", plus = tonumber(offset) or 0 }
end

-- What both the video and its timing file are laid out by: the sounds, the marks and the length.
local function timelineOf(description, names)
  local sounds = {}
  for i, entry in ipairs(description.sounds or {}) do
    local what = ("sound %d"):format(i)
    if type(entry[1]) ~= "string" then bake.fail("%s needs a name first", what) end
    onlyKnown(entry, { true, true, true, track = true }, "a sound")
    local track = entry.track
    if track ~= nil and track ~= 1 and track ~= 2 then bake.fail("the track of sound '%s' is 1 or 2", entry[1]) end
    sounds[i] = {
      name = entry[1], start = momentOf(entry[2], names, what), piece = piece.check(entry[3]), track = track,
    }
  end
  local marks = {}
  for name, at in pairs(description.marks or {}) do
    table.insert(marks, { name = name, at = momentOf(at, names, "mark '" .. name .. "'") })
  end
  local length = description.length and momentOf(description.length, names, "the length")
  return { sounds = sounds, marks = marks, length = length }
end

local function namesOf(description)
  local names = {}
  local function add(name)
    if type(name) ~= "string" or not name:find("^[%w_]+$") then
      bake.fail("'%s' cannot name a sound or mark", tostring(name))
    end
    if names[name] then bake.fail("'%s' names two sounds or marks", name) end
    names[name] = true
  end
  for _, entry in ipairs(description.sounds or {}) do add(entry[1]) end
  for name in pairs(description.marks or {}) do add(name) end
  return names
end

local function entriesOf(timing, names)
  local entries = {}
  for i, entry in ipairs(timing.entries or {}) do
    onlyKnown(entry, ENTRY, "a timing entry")
    if type(entry[1]) ~= "string" then bake.fail("timing entry %d needs its type first", i) end
    local what = ("timing entry %d (%s)"):format(i, entry[1])
    local msg = momentOf(entry.msg or bake.fail("%s needs a 'msg' moment", what), names, what)
    entries[i] = {
      type = entry[1], msg = msg, stop = entry.stop and momentOf(entry.stop, names, what) or msg,
      audio = entry.audio or "", audio2 = entry.audio2 or "", sprite = entry.sprite or "",
    }
  end
  return entries
end

local function drawingOf(description, what)
  if type(description) ~= "table" then bake.fail("%s needs a picture: a size and shapes", what) end
  for key in pairs(description) do
    if type(key) == "string" and not PICTURE[key] then bake.fail("the picture of %s has no '%s'", what, key) end
  end
  local width, height = table.unpack(description.size or bake.fail("the picture of %s needs a size", what))
  local origin = description.origin == "centre" and { width / 2, height / 2 } or description.origin or { 0, 0 }
  return svg.document(-origin[1], -origin[2], width, height, description), width, height
end

local function layersOf(description, names)
  local layers, seen = {}, {}
  for i, layer in ipairs(description.layers or {}) do
    onlyKnown(layer, LAYER, "a layer")
    local name = layer[1]
    if type(name) ~= "string" or not name:find("^[%w_]+$") then
      bake.fail("layer %d needs a name of letters first", i)
    end
    if seen[name] then bake.fail("two layers are called '%s'", name) end
    seen[name] = true
    local at = layer.at or bake.fail("layer '%s' needs 'at', where its centre lies", name)
    local drawing, width, height = drawingOf(layer.picture, "layer '" .. name .. "'")
    local keys = {}
    for k, key in ipairs(layer.keys or {}) do
      onlyKnown(key, KEY, "a key")
      if key.ease and not EASES[key.ease] then bake.fail("a key eases 'smooth' or 'linear', not '%s'", key.ease) end
      if key.opacity and (key.opacity < 0 or key.opacity > 1) then bake.fail("an opacity lies from 0 to 1") end
      if key.scale and key.scale < 0 then bake.fail("a scale is not below 0") end
      keys[k] = {
        at = momentOf(key[1], names, ("key %d of layer '%s'"):format(k, name)),
        x = key.x, y = key.y, scale = key.scale, opacity = key.opacity, ease = key.ease or "smooth",
      }
    end
    layers[i] = { name = name, svg = drawing, width = width, height = height, x = at[1], y = at[2], keys = keys }
  end
  return layers
end

-- The same for the video and its timing file: the sounds, the marks, the length, and the moments of the keys
-- and of the timing's entries, which must lie within the video.
local function laidOut(description)
  if type(description) ~= "table" then bake.fail("a video needs a description") end
  onlyKnown(description, SETTINGS, "a video")
  local timing = description.timing or {}
  onlyKnown(timing, TIMING, "a video's timing")
  local names = namesOf(description)
  local timeline = timelineOf(description, names)
  local layers = layersOf(description, names)
  timeline.entries = entriesOf(timing, names)
  timeline.keys = {}
  for _, layer in ipairs(layers) do
    for _, key in ipairs(layer.keys) do table.insert(timeline.keys, key.at) end
  end
  return timeline, layers
end

-- The MP4 file. Returns the path.
function video.make(path, description)
  if not path:find("%.mp4$") then bake.fail("a video is an .mp4 file, not %s", path) end
  local timeline, layers = laidOut(description)
  local width, height = table.unpack(description.size or picture.SCREEN)
  if width % 2 ~= 0 or height % 2 ~= 0 then
    bake.fail("a video's width and height are even, not %dx%d", width, height)
  end
  local tracks = 1
  for _, sound in ipairs(timeline.sounds) do tracks = math.max(tracks, sound.track or 1) end
  if not description.background then bake.fail("a video needs a background") end
  bake.asset {
    kind = "video", path = path, width = width, height = height, tracks = tracks, timeline = timeline,
    background = svg.document(0, 0, width, height, description.background), layers = layers,
  }
  return path
end

-- The timing file of the video: each of `timing.entries` at its moments. Returns the path.
function video.timing(path, description)
  local timeline = laidOut(description)
  local timing = description.timing or bake.fail("the video has no 'timing'")
  bake.asset {
    kind = "video-timing", path = path, timeline = timeline,
    wordName = timing.wordName or bake.fail("the timing needs a 'wordName'"),
    audioPath = timing.audioPath or bake.fail("the timing needs an 'audioPath'"),
  }
  return path
end

return video
