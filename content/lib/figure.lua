-- Figures: puppets of jointed parts, baked with their motions as a skeleton or as objects with an animator.
--
-- A rig lists parts, or lists of parts, from back to front. A part has a `name`, and may have:
--   parent                     any other part, earlier or later; else it hangs on the figure's "root"
--   at                         its joint from the parent's, in design pixels, y up
--   angle, scale, opacity, color, active    at rest; they pass on to its children
--   picture                    or `pictures`, a list of { name, path } whose first shows at rest
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"

local figure = {}

local ROOT = "root"
local PIXELS_PER_UNIT = 100
local PART_FIELDS = {
  name = true, parent = true, at = true, angle = true, scale = true, opacity = true, color = true, active = true,
  picture = true, pictures = true,
}

local function copy(source, changes)
  local result = {}
  for key, value in pairs(source) do result[key] = value end
  for key, value in pairs(changes or {}) do result[key] = value end
  return result
end

-- The parts in drawing order, and by name. Each knows its `children`, its `order` and its `displays`.
local function assemble(rig)
  local parts = {}
  local named = { [ROOT] = { name = ROOT, children = {}, order = 0 } }
  local function add(entry)
    if not entry.name then
      for _, inner in ipairs(entry) do add(inner) end
      return
    end
    for key in pairs(entry) do
      if not PART_FIELDS[key] then bake.fail("the part '%s' has the unknown field '%s'", entry.name, key) end
    end
    if named[entry.name] then bake.fail("two parts are named '%s'", entry.name) end
    local displays = entry.pictures or entry.picture and { { entry.name, entry.picture } }
    named[entry.name] = copy(entry, { parent = entry.parent or ROOT, children = {}, order = #parts + 1, displays = displays })
    table.insert(parts, named[entry.name])
  end
  add(rig)

  for _, part in ipairs(parts) do
    local parent = named[part.parent] or bake.fail("'%s' has the unknown parent '%s'", part.name, part.parent)
    table.insert(parent.children, part)
  end
  return parts, named
end

-- An entry is a motion, or a table of a motion and its settings.
local function timeline(entry, adapt)
  local motion = entry.tracks and entry or entry[1] or bake.fail("an animation needs a motion")
  local result = entry.tracks and {} or copy(entry)
  result[1], result.length, result.tracks = nil, motion.length, {}
  result.events = motion.events[1] and motion.events
  for i, track in ipairs(motion.tracks) do result.tracks[i] = adapt(copy(track)) end
  return result
end

-- `animations` maps names to motions, which play once, or to { motion, times = n }; 0 is endlessly.
-- Returns the path, which should end in "skeleton".
function figure.skeleton(path, rig, animations)
  local parts, named = assemble(rig)
  local data = { bones = {}, slots = {}, animations = {} }
  local function addBone(part)
    table.insert(data.bones, {
      name = part.name, parent = part.parent, position = part.at, angle = part.angle, scale = part.scale,
      opacity = part.opacity, color = part.color, active = part.active,
    })
    for _, child in ipairs(part.children) do addBone(child) end
  end
  addBone(named[ROOT])

  for _, part in ipairs(parts) do
    local displays = {}
    for i, display in ipairs(part.displays or {}) do displays[i] = { name = display[1], picture = display[2] } end
    if displays[1] then table.insert(data.slots, { name = part.name, bone = part.name, displays = displays }) end
  end
  for name, entry in pairs(animations) do
    data.animations[name] = timeline(entry, function(track) return copy(track, { target = track.target or ROOT }) end)
  end
  bake.asset { kind = "skeleton", path = path .. ".json", data = data }
  return path
end

local function bakeController(path, machine, adapt)
  local data = copy(machine, { states = {} })
  for name, entry in pairs(machine.states or bake.fail("%s needs states", path)) do data.states[name] = timeline(entry, adapt) end
  bake.asset { kind = "animator", path = path .. ".json", data = data }
  return path
end

-- A controller for objects that a scene lays out itself. Motions name them by path, pictures by path
-- too, and positions are in the objects' own units. Returns the path.
--   states               names to motions, or to { motion, loop = true, transitions = { ... } }
--   default              the state to begin in
--   booleans, triggers   lists of parameter names
--   fromAnyState         transitions; each is { to = , exitTime = , when = , unless = }
function figure.controller(path, machine)
  return bakeController(path, machine, function(track) return track end)
end

local function inUnits(pixels) return { pixels[1] / PIXELS_PER_UNIT, pixels[2] / PIXELS_PER_UNIT } end

-- A part's picture is an object of its own, so that it can come after some of the part's children.
local function objectOf(part, path)
  part.path = path
  local contents, drawn = {}, not part.displays
  local function draw()
    table.insert(contents, scene.object "picture" { scene.components.SpriteRenderer { sprite = part.displays[1][2], color = part.color } })
    drawn = true
  end
  for _, child in ipairs(part.children) do
    if not drawn and child.order > part.order then draw() end
    table.insert(contents, objectOf(child, path .. "/" .. child.name))
  end
  if not drawn then draw() end
  return scene.object(part.name) {
    position = part.at and inUnits(part.at), angle = part.angle, scale = part.scale, opacity = part.opacity, active = part.active,
    contents,
  }
end

local function pictureOf(part, name)
  for _, display in ipairs(part.displays or {}) do
    if display[1] == name then return display[2] end
  end
  return name == "" and name or bake.fail("'%s' has no picture '%s'", part.name, name)
end

-- The figure as an Animator and a tree of objects, to be put into a scene's object. The animator leaves
-- that object itself alone. A part is drawn together with all that hangs on it, and a colour is its own.
function figure.animated(path, rig, machine)
  local _, named = assemble(rig)
  local root = objectOf(named[ROOT], ROOT)
  bakeController(path, machine, function(track)
    local part = named[track.target or ROOT] or bake.fail("there is no part '%s'", track.target)
    local keys = {}
    for i, key in ipairs(track.keys) do
      keys[i] = copy(key)
      if track.property == "position" then keys[i].value = inUnits(key.value) end
      if track.property == "picture" then keys[i].value = pictureOf(part, key.value) end
    end
    local ofPicture = track.property == "picture" or track.property == "color"
    return copy(track, { target = part.path .. (ofPicture and "/picture" or ""), keys = keys })
  end)
  return { scene.components.Animator { controller = path }, root }
end

-- Draws a rig part by part, each into "Sprites/<folder>/<name>" around its joint. `joints` holds the joints
-- of the parts that carry others, in the drawings' pixels, y down. A part is described by
--   name, parent, joint, and box { left, top, right, bottom }
--   shapes, or `looks`: a list of { name, shapes } whose first shows at rest
-- Returns the rig, which the calls fill in drawing order, and the function to call.
function figure.drawnParts(folder, joints, density)
  local rig = {}
  local function part(description)
    local name, joint, box = description.name, description.joint, description.box
    local function draw(file, shapes)
      return picture.draw("Sprites/" .. folder .. "/" .. file, {
        size = { box[3] - box[1], box[4] - box[2] },
        origin = { joint[1] - box[1], joint[2] - box[2] },
        density = density,
        svg.group { at = { -joint[1], -joint[2] }, shapes },
      })
    end

    local from = description.parent and joints[description.parent] or { 0, 0 }
    local entry = { name = name, parent = description.parent, at = { joint[1] - from[1], from[2] - joint[2] } }
    if description.looks then
      entry.pictures = {}
      for i, look in ipairs(description.looks) do entry.pictures[i] = { look[1], draw(name .. "_" .. look[1], look[2]) } end
    else
      entry.picture = draw(name, description.shapes)
    end
    table.insert(rig, entry)
  end
  return rig, part
end

return figure
