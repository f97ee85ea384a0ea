-- Scenes and templates: trees of objects that carry components.
--
--   scene.define("Meadow", {
--     scene.camera(),
--     object "sun" { position = { 3, 2 }, c.SpriteRenderer { sprite = "Sprites/sun" }, object "ray" {} },
--   })
--
-- An object's named entries are its own fields. Its unnamed entries are components, children, or lists
-- of those; `false` is skipped, so that `wanted and object "x" {}` works.
local scene = {}

local Object, Component = {}, {}

local function add(object, entries)
  for _, entry in ipairs(entries) do
    if getmetatable(entry) == Object then
      table.insert(object.children, entry)
    elseif getmetatable(entry) == Component then
      table.insert(object.components, entry)
    elseif type(entry) == "table" and (next(entry) == nil or entry[1] ~= nil) then
      add(object, entry)
    elseif entry then
      bake.fail("'%s' holds something that is neither an object nor a component", object.name)
    end
  end
end

-- Gives an object more fields, components and children, and returns it.
function scene.extend(object, description)
  for key, value in pairs(description) do
    if type(key) == "string" then object[key] = value end
  end
  add(object, description)
  return object
end

function scene.object(name)
  local object = setmetatable({ name = name, at = bake.here(), components = {}, children = {} }, Object)
  return function(description) return scene.extend(object, description) end
end

-- `c.Name { field = value }` describes a component of any registered class.
scene.components = setmetatable({}, {
  __index = function(_, class)
    return function(fields)
      local component = { class = class, at = bake.here() }
      for key, value in pairs(fields) do component[key] = value end
      return setmetatable(component, Component)
    end
  end,
})

-- What a button does: calls `handler` on the object `target`, or else on the nearest object above
-- the button that has such a handler.
function scene.call(handler, argument, target) return { call = handler, argument = argument, target = target } end

-- An argument of a call that is an object of the scene, found by its path as the scene is read.
function scene.ref(path) return { object = path } end

-- Shows 7.68 units from top to bottom: one unit is 100 pixels of the design.
function scene.camera(description)
  local camera = scene.object "Main Camera" { position = { 0, 0, -10 }, scene.components.Camera {} }
  return scene.extend(camera, description or {})
end

function scene.define(name, objects)
  local root = scene.object(name)(objects)
  bake.asset { kind = "scene", path = "Scenes/" .. name .. ".json", data = { objects = root.children } }
end

function scene.template(path, object)
  bake.asset { kind = "template", path = path .. ".json", data = { objects = { object } } }
  return path
end

return scene
