-- The parts that screens are made of, in the look of art/kit.lua. Lengths are design pixels.
--
--   ui.canvas "Canvas" {
--     ui.background "sky" { sprite = sky },
--     ui.iconButton "back" { icon = "back", pin = "topLeft", inset = 16, onClick = "GoBack" },
--     ui.panel "ask" { size = { 640, 420 }, title = "提示",
--       ui.button "yes" { caption = "好的", pin = "bottom", inset = 40, onClick = scene.call("Answer", true) },
--     },
--   }
--
-- Each is written like scene.object, and takes an object's fields, components and children besides the
-- options that are listed with it. All take these two:
--   pin    a corner ("topLeft"), an edge ("bottom") or "centre" of the parent; or "stretch", "stretchX"
--          or "stretchY"; or a list, of which each decides its own axes: { "top", "stretchX" }
--   inset  the distance from the edges that it is pinned to: one number, { x, y }, or
--          { left, bottom, right, top }
-- A handler is the name of an operation, or a scene.call.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"

local c = scene.components
local ui = {}

local TAP_SOUND = "Audios/ui/tap"
local STRETCH = "stretch"

-- Where on each axis, as a fraction of the parent.
local pins = {
  topLeft = { 0, 1 }, top = { nil, 1 }, topRight = { 1, 1 },
  left = { 0 }, centre = {}, right = { 1 },
  bottomLeft = { 0, 0 }, bottom = { nil, 0 }, bottomRight = { 1, 0 },
  stretch = { STRETCH, STRETCH }, stretchX = { STRETCH }, stretchY = { nil, STRETCH },
}

local function pair(value, default)
  value = value or default
  return type(value) == "table" and { table.unpack(value) } or { value, value }
end

local function placeOn(axis, pin)
  local place = 0.5
  for _, name in ipairs(type(pin) == "table" and pin or { pin }) do
    place = (pins[name] or bake.fail("there is no pin '%s'", name))[axis] or place
  end
  return place
end

-- The pivot stays where it is, so that a pinned object still pops and turns about its middle.
local function applyPin(object, pin, inset)
  local size, pivot, position = pair(object.size, 0), pair(object.pivot, 0.5), pair(object.position, 0)
  inset = pair(inset, 0)
  object.anchorMin, object.anchorMax, object.size, object.position = {}, {}, size, position
  for axis = 1, 2 do
    local place, low, high = placeOn(axis, pin), inset[axis], inset[axis + 2] or inset[axis]
    local from, to = place, place
    if place == STRETCH then from, to, size[axis] = 0, 1, -low - high end
    object.anchorMin[axis], object.anchorMax[axis] = from, to
    if from == 0 then
      position[axis] = position[axis] + low + size[axis] * pivot[axis]
    elseif from == 1 then
      position[axis] = position[axis] - high - size[axis] * (1 - pivot[axis])
    end
  end
end

-- `build` returns what the object starts with. It gets the description through `take`, which removes an
-- option; what is left goes to the object, where a misspelt option fails the bake.
local function widget(build)
  return function(name)
    return function(description)
      local rest = {}
      for key, value in pairs(description) do rest[key] = value end
      local function take(key, default)
        local value = rest[key]
        rest[key] = nil
        if value == nil then return default end
        return value
      end
      local object = scene.extend(scene.object(name)(build(take)), rest)
      local pin, inset = object.pin, object.inset
      object.pin, object.inset = nil, nil
      if pin then applyPin(object, pin, inset) elseif inset then bake.fail("'%s' has an inset but no pin", name) end
      return object
    end
  end
end

-- Adds to a component's fields those of the named options that are given.
local function with(fields, take, names)
  for name in names:gmatch "%S+" do fields[name] = take(name, fields[name]) end
  return fields
end

local function handler(call) return type(call) == "string" and scene.call(call) or call end

local function button(take, fields)
  fields.sound, fields.onClick = take("sound", TAP_SOUND) or nil, handler(take "onClick")
  return with(fields, take, "interactable")
end

-- A rectangle with nothing to see.
ui.group = widget(function() return {} end)

-- Options: mode, sortingOrder.
ui.canvas = widget(function(take) return { c.Canvas(with({}, take, "mode sortingOrder")) } end)

-- Has the size of its picture unless it is given one. Options: the fields of Image.
ui.image = widget(function(take)
  local image = with({ catchesPointer = false }, take,
    "sprite color solid preserveAspect catchesPointer fillMethod fillOrigin fillClockwise fillAmount")
  return { size = picture.size(image.sprite), c.Image(image) }
end)

-- As large as the design, so that a narrow screen crops it rather than squeezing it. Option: sprite.
ui.background = widget(function(take)
  return { size = picture.SCREEN, c.Image { sprite = take "sprite", catchesPointer = false } }
end)

-- Darkens the screen behind its children, and keeps touches from it. Options: color, onClick.
-- The click is on a child of its own, "shade", so that a tap on a panel does not count.
ui.shade = widget(function(take)
  return {
    pin = "stretch",
    ui.image "shade" {
      pin = "stretch", solid = true, catchesPointer = true, color = take("color", palette.shadow .. "99"),
      c.Button { squashes = false, onClick = handler(take "onClick") },
    },
  }
end)

-- Options: the fields of Text.
ui.label = widget(function(take)
  local text = with({ font = "Fonts/Chinese", fontSize = 32, color = palette.ink }, take,
    "text font fontSize alignment color outline outlineColor shrinkToFit wrap lineSpacing")
  return { size = { 400, text.fontSize * 1.5 }, c.Text(text) }
end)

local function caption(text, hue, inset)
  return ui.label "Text" {
    pin = "stretch", inset = inset, text = text, fontSize = 42, shrinkToFit = true, wrap = false,
    color = palette.white, outline = 3.5, outlineColor = palette.dark[hue],
  }
end

-- Options: title, which goes on the child "ribbon" as its "Text"; ribbonWidth.
ui.panel = widget(function(take)
  local title, ribbonWidth = take "title", take("ribbonWidth", 400)
  return {
    size = { 720, 480 },
    c.Image { sprite = kit.panel },
    title and ui.image "ribbon" {
      sprite = kit.ribbon, size = { ribbonWidth, picture.size(kit.ribbon)[2] }, pin = "top", inset = -40,
      caption(title, "red", { 68, 30, 68, 8 }),
    } or false,
  }
end)

-- A pill whose caption is the child "Text". Options: caption, hue, width, onClick, interactable, and
-- sound, which may be false.
ui.button = widget(function(take)
  local hue = take("hue", "green")
  local sprite = kit.button[hue] or bake.fail("there is no %s button", hue)
  local width, height = table.unpack(picture.size(sprite))
  return {
    size = { take("width", width), height },
    c.Image { sprite = sprite },
    c.Button(button(take, {})),
    caption(take("caption", ""), hue, { 30, 24, 30, 12 }),
  }
end)

-- Options: icon, a name in kit.icon, or else sprite; preserveAspect, onClick, interactable, sound.
ui.iconButton = widget(function(take)
  local icon = take "icon"
  local sprite = take "sprite" or kit.icon[icon] or bake.fail("there is no icon '%s'", icon)
  return { size = picture.size(sprite), c.Image(with({ sprite = sprite }, take, "preserveAspect")), c.Button(button(take, {})) }
end)

-- Options: placeholder, characterLimit, digitsOnly, onChanged, onSubmit.
ui.input = widget(function(take)
  local function line(name, text, color)
    return ui.label(name) { pin = "stretch", inset = { 26, 8 }, alignment = "MiddleLeft", wrap = false, text = text, color = color }
  end
  local field = { label = "Text", placeholder = "Placeholder", onChanged = handler(take "onChanged"), onSubmit = handler(take "onSubmit") }
  return {
    size = { 440, 80 },
    c.Image { sprite = kit.input },
    c.InputField(with(field, take, "characterLimit digitsOnly")),
    line("Placeholder", take "placeholder", palette.grey),
    line("Text"),
  }
end)

-- Shows the fill amount of its child "fill". Options: width, fillAmount.
ui.progress = widget(function(take)
  local width, height = table.unpack(picture.size(kit.progressTrack))
  return {
    size = { take("width", width), height },
    c.Image { sprite = kit.progressTrack, catchesPointer = false },
    ui.image "fill" { sprite = kit.progressFill, pin = "stretch", inset = 8, fillAmount = take("fillAmount", 0) },
  }
end)

-- Scrolls its child "Content", which starts at the top left and is as long as `length` says, or as a Grid
-- on it makes it. Options: direction, "horizontal" or "vertical"; length; content, the description of
-- that child; elastic, inertia, onChanged; draggable, false for content that only code moves.
ui.scroll = widget(function(take)
  local direction = take("direction", "horizontal")
  local pin = ({ horizontal = { "left", "stretchY" }, vertical = { "top", "stretchX" } })[direction]
  if not pin then bake.fail("nothing scrolls in the direction '%s'", direction) end
  local draggable = take("draggable", true)
  local view = { content = "Content", horizontal = draggable and direction == "horizontal", vertical = draggable and direction == "vertical" }
  view.onChanged = handler(take "onChanged")
  local content = ui.group "Content" { pin = pin, pivot = { 0, 1 }, size = take("length", 0) }
  return {
    c.Image { catchesPointer = draggable },
    c.Mask {},
    c.ScrollView(with(view, take, "elastic inertia")),
    scene.extend(content, take("content", {})),
  }
end)

return ui
