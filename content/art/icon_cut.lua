-- Cutting an animal's icon into pieces, for the step drawing (art/draw_kit.lua) and the colouring book
-- (art/colour_kit.lua). A row says, in the units of the icon (128 square, y down):
--   word, prefix  the animal, and what the names of its pieces begin with
--   pieces    { polygon, box = { left, top, right, bottom }, joint = { x, y }, parent = a piece's number or a
--             bone's name }; the polygons share their edges and together cover the square, the box holds all
--             that the polygon cuts out of the animal. A piece may have `holes`, polygons of other pieces.
--   bones     joints that no piece shows: { name, joint, parent }
--   order     the pieces from back to front
--   lines     the icon's colours that are drawn over the paint, as its eyes and whiskers, rather than painted
--   apart     of those, the ones that lie outside the animal and so are no part of a piece
--   fills     the icon's other colours
--   details   or else, shapes in the icon's units to draw over the paint
--   head, tail, ears   the pieces that sway, wag and twitch
-- What a cut gives is measured in design pixels from the middle of the icon, y down.
local animals = require "art.animals"
local course = require "course"
local palette = require "lib.palette"
local picture = require "lib.picture"
local svg = require "lib.svg"

local format = svg.format

local cut = {
  SIZE = 520, -- The square that the icon fills, in design pixels.
  OUTLINE = "#eceef3", RIM = "#aeb3c2", LINE = palette.mix(palette.ink, "#000000", 0.1),
}

-- The icon with some of its colours left out.
function cut.recoloured(row, hidden)
  local level = course.find(row.word)
  local recolour = {}
  for _, colour in ipairs(hidden) do recolour[colour] = "none" end
  if next(recolour) == nil then return animals.shape(level, cut.SIZE) end
  if not level.noto then bake.fail("%s has no icon whose colours could be kept apart", row.word) end
  return svg.noto(level.noto, 0, 0, cut.SIZE, recolour)
end

-- What is drawn over the paint: the row's details, or the icon's line colours.
function cut.lines(row)
  return row.details and svg.group { at = { -cut.SIZE / 2, -cut.SIZE / 2 }, scale = cut.SIZE / 128, row.details }
    or cut.recoloured(row, row.fills)
end

-- Icon units to design pixels from the icon's middle.
function cut.scale(value) return (value - 64) * cut.SIZE / 128 end
function cut.point(point) return { cut.scale(point[1]), cut.scale(point[2]) } end

function cut.box(piece)
  local b = piece.box
  local left, top = math.floor(cut.scale(b[1])), math.floor(cut.scale(b[2]))
  local right, bottom = math.ceil(cut.scale(b[3])), math.ceil(cut.scale(b[4]))
  return { left = left, top = top, width = right - left, height = bottom - top }
end

-- The polygon, less its holes.
function cut.clip(piece)
  local rings = {}
  for r, ring in ipairs { piece[1], table.unpack(piece.holes or {}) } do
    local corners = {}
    for i, corner in ipairs(ring) do corners[i] = format("%s %s", cut.scale(corner[1]), cut.scale(corner[2])) end
    rings[r] = "M" .. table.concat(corners, " L") .. " Z"
  end
  return format('<path d="%s" clip-rule="evenodd"/>', table.concat(rings, " "))
end

-- What of the icon the piece holds: its polygon within its box.
function cut.inside(piece, shapes)
  local box = cut.box(piece)
  return svg.group { clip = cut.clip(piece), svg.group { clip = svg.rect(box.left, box.top, box.width, box.height, 0), shapes } }
end

local function filtered(id, primitives, shapes)
  return {
    format('<filter id="%s" filterUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096" '
      .. 'color-interpolation-filters="sRGB">%s</filter>', id, primitives),
    format('<g filter="url(#%s)">', id), shapes, "</g>",
  }
end

-- Parts of an icon that are drawn see-through, as the jellyfish's arms, made solid, so that they paint as
-- solidly as the rest.
function cut.solid(shapes)
  return filtered("solid", '<feComponentTransfer><feFuncA type="linear" slope="3" intercept="-0.5"/></feComponentTransfer>',
    shapes)
end

-- The silhouette in a pale grey with a darker rim.
function cut.outlined(shapes)
  return filtered("outline", '<feMorphology in="SourceAlpha" operator="erode" radius="3" result="inner"/>'
    .. format('<feFlood flood-color="%s"/><feComposite in2="SourceAlpha" operator="in" result="rim"/>', cut.RIM)
    .. format('<feFlood flood-color="%s"/><feComposite in2="inner" operator="in" result="fill"/>', cut.OUTLINE)
    .. '<feMerge><feMergeNode in="rim"/><feMergeNode in="fill"/></feMerge>', shapes)
end

-- The silhouette in one colour, `wider` pixels larger all round (none by default).
function cut.filled(colour, shapes, wider)
  local grow = (wider or 0) > 0 and format('<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="wider"/>', wider)
    or '<feComponentTransfer in="SourceAlpha" result="wider"/>'
  return filtered("filled" .. (wider or 0), grow .. format('<feFlood flood-color="%s"/><feComposite in2="wider" operator="in"/>', colour),
    shapes)
end

-- A line round the whole silhouette, half inside and half outside it.
function cut.contour(shapes, width, colour)
  local half = (width or 5) / 2
  return filtered("contour" .. half, format('<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="out"/>', half)
    .. format('<feMorphology in="SourceAlpha" operator="erode" radius="%s" result="in"/>', half)
    .. '<feComposite in="out" in2="in" operator="out" result="ring"/>'
    .. format('<feFlood flood-color="%s"/><feComposite in2="ring" operator="in"/>', colour or cut.LINE), shapes)
end

-- The picture of a box of the icon, with the pivot at `pivot` (design pixels from the icon's middle).
function cut.draw(path, box, pivot, density, shapes)
  return picture.draw(path, {
    size = { box.width, box.height },
    origin = { -box.left, -box.top },
    pivot = { (pivot[1] - box.left) / box.width, 1 - (pivot[2] - box.top) / box.height },
    density = density,
    shapes,
  })
end

-- The joints of the pieces and bones, and where each hangs, for a rig: `hang(part)` gives its parent's
-- name (nil for none) and its place from the parent's joint in design pixels, y up.
function cut.joints(row)
  local joints = {}
  for _, bone in ipairs(row.bones or {}) do joints[bone[1]] = cut.point(bone[2]) end
  for i, piece in ipairs(row.pieces) do joints[i] = cut.point(piece.joint) end
  local function hang(key, parent)
    local joint = joints[key]
    if parent == nil then return nil, { joint[1], -joint[2] } end
    local id = tonumber(parent) or parent
    local from = joints[id] or bake.fail("%s has no joint '%s'", row.word, parent)
    return type(id) == "number" and row.prefix .. id or id, { joint[1] - from[1], from[2] - joint[2] }
  end
  return joints, hang
end

return cut
