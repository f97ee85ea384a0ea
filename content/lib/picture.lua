-- Pictures: drawings that are baked into PNG files. Each function returns the path that scenes use.
--
--   local ball = picture.draw("Sprites/ball", { size = { 100, 100 }, svg.circle(50, 50, 48, palette.red) })
--
-- Declaring a picture again is harmless as long as it is the same picture.
local svg = require "lib.svg"

local picture = { SCREEN = { 1664, 768 } }

local DEFAULT_DENSITY = 1.5
local settings = { size = true, origin = true, pivot = true, border = true, density = true }

-- Each pack has its own pictures, and a path may mean another one in each.
local books = {}
local function bookOf(destination)
  local key = (destination.pack or "") .. (destination.loose and " loose" or "")
  books[key] = books[key] or { declared = {}, sizes = {} }
  return books[key]
end

local function isNew(file, content)
  local declared = bookOf(bake.destination()).declared
  local earlier = declared[file]
  if earlier and earlier.content ~= content then bake.fail("%s is drawn differently at %s", file, earlier.at) end
  declared[file] = earlier or { content = content, at = bake.here() }
  return not earlier
end

-- The description's unnamed entries are shapes. Its named ones:
--   size     { width, height } in design pixels
--   origin   where the shapes' (0, 0) lies: { x, y } from the top left corner, or "centre"
--   pivot    { x, y } from 0 to 1, y up; else the origin, if that is given; else the centre
--   border   { left, bottom, right, top } in design pixels, for nine-slicing
--   density  pixels per design pixel
function picture.draw(path, description)
  for key in pairs(description) do
    if type(key) == "string" and not settings[key] then bake.fail("a picture has no '%s'", key) end
  end
  local width, height = table.unpack(description.size or bake.fail("%s needs a size", path))
  local origin = description.origin == "centre" and { width / 2, height / 2 } or description.origin
  local pivot = description.pivot or origin and { origin[1] / width, 1 - origin[2] / height }
  local density, border = description.density or DEFAULT_DENSITY, description.border
  local drawing = svg.document(origin and -origin[1] or 0, origin and -origin[2] or 0, width, height, description)

  local file = path:find("%.png$") and path or path .. ".png"
  local content = { drawing, density, table.concat(pivot or {}, " "), table.concat(border or {}, " ") }
  if isNew(file, table.concat(content, "\n")) then
    local function pixels(length) return math.floor(length * density + 0.5) end
    bake.asset { kind = "picture", path = file, svg = drawing, width = pixels(width), height = pixels(height) }
    if density ~= 1 or pivot or border then
      bake.asset { kind = "data", path = file .. ".json", data = { density = density, pivot = pivot, border = border } }
    end
  end
  bookOf(bake.destination()).sizes[path] = { width, height }
  return path
end

-- The { width, height } of a picture that has been drawn, in this pack or built in, or nil.
function picture.size(path) return bookOf(bake.destination()).sizes[path] or bookOf({}).sizes[path] end

-- One Noto icon, `size` square.
function picture.noto(path, name, size, recolour)
  return picture.draw(path, { size = { size, size }, svg.noto(name, size / 2, size / 2, size, recolour) })
end

-- Fills the screen. The shapes should cover all of it: an opaque picture is cheaper to show.
function picture.background(path, shapes) return picture.draw(path, { size = picture.SCREEN, density = 1, shapes }) end

return picture
