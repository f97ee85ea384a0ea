-- Shapes to draw pictures with. Lengths are design pixels, y points down, angles are degrees clockwise.
--
-- A shape is a piece of SVG text, or a list of shapes from back to front in which `false` is skipped.
-- A style is a paint (a colour or a gradient) to fill with, or a table of:
--   fill, stroke, width, dash = { on, off }    what a shape leaves out, it takes from its group
--   at = { x, y }, rotate, scale = s | { x, y }
--   opacity, blur, shadow = { x, y, blur, colour, opacity }
--   clip                                       shapes (not groups) outside which nothing shows
local palette = require "lib.palette"

local svg = {}

local Gradient = {}
local NOTO_SIDE = 128
local EVERYWHERE = 'filterUnits="userSpaceOnUse" x="-4096" y="-4096" width="8192" height="8192"'
-- Spelt out, because the painter does not know feDropShadow.
local DROP_SHADOW = '<feOffset result="shape"/><feGaussianBlur stdDeviation="%s"/><feOffset dx="%s" dy="%s" result="cast"/>'
  .. '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="cast" operator="in"/><feComposite in="shape"/>'

-- Like string.format, with every "%s" taking a number or a text.
local function format(pattern, ...)
  local values = table.pack(...)
  for i = 1, values.n do
    if values[i] == nil then bake.fail("a shape lacks one of its measures") end
    if type(values[i]) == "number" then values[i] = ("%.6g"):format(values[i]) end
  end
  return pattern:format(table.unpack(values))
end
svg.format = format

function svg.join(shape)
  if type(shape) == "string" then return shape end
  if not shape then return "" end
  if type(shape) ~= "table" then bake.fail("a %s is not a shape", type(shape)) end
  local parts = {}
  for index in pairs(shape) do
    if type(index) == "number" then parts[#parts + 1] = svg.join(shape[index]) end
  end
  return table.concat(parts)
end

-- Adds a definition and returns the reference to it. Its id is a digest (FNV-1a) of its text,
-- so that equal drawings are equal texts wherever they are made.
local function define(definitions, tag, attributes, content)
  local digest = 0xcbf29ce484222325
  for byte in (tag .. attributes .. content):gmatch(".") do digest = (digest ~ byte:byte()) * 0x100000001b3 end
  table.insert(definitions, ('<%s id="d%x" %s>%s</%s>'):format(tag, digest, attributes, content, tag))
  return ("url(#d%x)"):format(digest)
end

local function colour(value)
  if type(value) == "string" and (value == "none" or value:find("^#%x%x%x%x%x%x$")) then return value end
  bake.fail("'%s' is not a colour", value)
end

local function paint(value, definitions)
  if getmetatable(value) ~= Gradient then return colour(value) end
  return define(definitions, value.tag, value.attributes, value.stops)
end

local function filter(style, definitions)
  local effects = style.blur and format('<feGaussianBlur stdDeviation="%s"/>', style.blur) or ""
  local shadow = style.shadow
  if shadow then
    effects = effects .. format(DROP_SHADOW, shadow.blur or 4, shadow.x or 0, shadow.y or 4,
      colour(shadow.colour or palette.shadow), shadow.opacity or 0.25)
  end
  return define(definitions, "filter", EVERYWHERE .. ' color-interpolation-filters="sRGB"', effects)
end

local function transform(style)
  local at, scale = style.at or { 0, 0 }, style.scale or 1
  if type(scale) == "number" then scale = { scale, scale } end
  return format("translate(%s %s) rotate(%s) scale(%s %s)", at[1], at[2], style.rotate or 0, scale[1], scale[2])
end

-- For each entry of a style: the attribute that it sets, and how.
local properties = {
  fill = { "fill", function(style, definitions) return paint(style.fill, definitions) end },
  stroke = { "stroke", function(style, definitions) return paint(style.stroke, definitions) end },
  width = { "stroke-width", function(style) return style.width end },
  dash = { "stroke-dasharray", function(style) return format("%s %s", style.dash[1], style.dash[2]) end },
  opacity = { "opacity", function(style) return style.opacity end },
  clip = { "clip-path", function(style, definitions) return define(definitions, "clipPath", "", svg.join(style.clip)) end },
  at = { "transform", transform },
  rotate = { "transform", transform },
  scale = { "transform", transform },
  blur = { "filter", filter },
  shadow = { "filter", filter },
}

local function asStyle(style)
  if type(style) == "string" or getmetatable(style) == Gradient then return { fill = style } end
  return style or {}
end

local function element(tag, geometry, style, content)
  style = asStyle(style)
  local definitions, attributes, isSet = {}, { geometry }, {}
  for key, value in pairs(style) do
    if type(key) == "string" and value then
      local name, write = table.unpack(properties[key] or bake.fail("a style has no '%s'", key))
      if not isSet[name] then table.insert(attributes, format('%s="%s"', name, write(style, definitions))) end
      isSet[name] = true
    end
  end
  return ("%s<%s %s>%s</%s>"):format(table.concat(definitions), tag, table.concat(attributes, " "), content or "", tag)
end

-- A stop is a colour, or { offset, colour, opacity }. Bare colours are spread evenly.
local function gradient(tag, attributes, stops)
  local parts = {}
  for i, stop in ipairs(stops) do
    if type(stop) == "string" then stop = { (i - 1) / (#stops - 1), stop } end
    parts[i] = format('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>', stop[1], colour(stop[2]), stop[3] or 1)
  end
  return setmetatable({ tag = tag, attributes = attributes, stops = table.concat(parts) }, Gradient)
end

-- Runs from top to bottom, or between `from` and `to`, which are fractions of the shape's box.
function svg.linear(stops)
  local from, to = stops.from or { 0, 0 }, stops.to or { 0, 1 }
  return gradient("linearGradient", format('x1="%s" y1="%s" x2="%s" y2="%s"', from[1], from[2], to[1], to[2]), stops)
end

-- Runs outwards from `centre` to `radius`, which are fractions of the shape's box.
function svg.radial(stops)
  local centre = stops.centre or { 0.5, 0.5 }
  return gradient("radialGradient", format('cx="%s" cy="%s" r="%s"', centre[1], centre[2], stops.radius or 0.5), stops)
end

-- Takes a style whose unnamed entries are the shapes.
function svg.group(description) return element("g", "", description, svg.join(description)) end

function svg.circle(x, y, radius, style) return svg.ellipse(x, y, radius, radius, style) end

function svg.ellipse(x, y, radiusX, radiusY, style)
  return element("ellipse", format('cx="%s" cy="%s" rx="%s" ry="%s"', x, y, radiusX, radiusY), style)
end

function svg.rect(left, top, width, height, radius, style)
  return element("rect", format('x="%s" y="%s" width="%s" height="%s" rx="%s"', left, top, width, height, radius), style)
end

function svg.path(data, style) return element("path", format('d="%s"', data), style) end

-- A path that is stroked, with round ends, and not filled.
function svg.line(data, width, stroke) return svg.path(data, { fill = "none", stroke = stroke, width = width }) end

local function towards(from, to, amount)
  return format("%s %s", from[1] + (to[1] - from[1]) * amount, from[2] + (to[2] - from[2]) * amount)
end

-- Each corner { x, y, round } is rounded over `round` (0 to 0.5) of the sides that meet in it.
function svg.polygon(corners, style)
  local parts = {}
  for i, corner in ipairs(corners) do
    local before, after, round = corners[i - 1] or corners[#corners], corners[i + 1] or corners[1], corner[3] or 0
    parts[i] = format("%s Q%s %s %s", towards(corner, before, round), corner[1], corner[2], towards(corner, after, round))
  end
  return svg.path("M" .. table.concat(parts, " L") .. " Z", style)
end

-- `form` may give `points`, the `inner` radius as a fraction, and how `round` the tips are.
function svg.star(x, y, radius, style, form)
  form = form or {}
  local points, inner, round = form.points or 5, form.inner or 0.56, form.round or 0.3
  local corners = {}
  for i = 0, 2 * points - 1 do
    local isTip, angle = i % 2 == 0, i * math.pi / points
    local reach = isTip and radius or radius * inner
    corners[i + 1] = { x + reach * math.sin(angle), y - reach * math.cos(angle), isTip and round or round / 2 }
  end
  return svg.polygon(corners, style)
end

-- A round light that fades to nothing at its rim. Much quicker to bake than a blur.
function svg.glow(x, y, radius, tint, opacity)
  opacity = opacity or 1
  local fade = { { 0, tint, opacity }, { 0.35, tint, opacity * 0.62 }, { 0.7, tint, opacity * 0.17 }, { 1, tint, 0 } }
  return svg.circle(x, y, radius, svg.radial(fade))
end

-- Two-tone shading: fills unpainted shapes, leaving a crescent of `shade` as deep as `depth` = { x, y }
-- at their lower right. The `details` are drawn on top, and only inside the shapes.
function svg.shaded(shape, fill, shade, depth, details)
  return {
    svg.group { fill = shade, shape },
    svg.group { clip = shape, svg.group { fill = fill, at = { -depth[1], -depth[2] }, shape }, details },
  }
end

-- Lettering centred on (x, y). Options: size, fill, font ("Chinese" or "Letters"; chosen by the text when
-- left out), spacing, anchor ("start", "middle", "end"), weight (fattens the strokes),
-- and outlines = { { width, colour, drop }, ... } from the outermost inwards.
function svg.text(text, x, y, options)
  local fonts = {
    Chinese = { family = "LXGW WenKai", middle = 0.35 },
    Letters = { family = "Andika", middle = 0.34 },
  }
  local font = fonts[options.font or (text:find("[\xe3-\xe9]") and "Chinese" or "Letters")]
    or bake.fail("there is no font '%s'", options.font)
  local fill, weight = options.fill or palette.ink, options.weight or 0
  local escaped = text:gsub("[<&>]", { ["<"] = "&lt;", ["&"] = "&amp;", [">"] = "&gt;" })
  local function layer(style, drop)
    local geometry = format(
      'x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" letter-spacing="%s" text-anchor="%s"',
      x, y + options.size * font.middle + (drop or 0), font.family, options.size, options.spacing or 0,
      options.anchor or "middle")
    return element("text", geometry, style, escaped)
  end

  local layers = {}
  for i, outline in ipairs(options.outlines or {}) do
    layers[i] = layer({ fill = outline[2], stroke = outline[2], width = 2 * outline[1] + weight }, outline[3])
  end
  return { layers, layer { fill = fill, stroke = weight > 0 and fill, width = weight } }
end

-- A Noto icon, `size` square and centred on (x, y). `recolour` maps colours of the icon to new ones.
function svg.noto(name, x, y, size, recolour)
  local words = { name }
  for old, new in pairs(recolour or {}) do table.insert(words, old .. " " .. colour(new)) end
  return svg.group {
    at = { x - size / 2, y - size / 2 },
    scale = size / NOTO_SIDE,
    -- An icon is drawn for SVG's own defaults, whatever group it is put in.
    format('<g fill="#000" stroke="none" stroke-width="1" stroke-linecap="butt" stroke-linejoin="miter">'
      .. "<?noto %s?></g>", table.concat(words, " ")),
  }
end

-- The text of a whole drawing, which shows the given box.
function svg.document(left, top, width, height, shapes)
  return format('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
    .. 'viewBox="%s %s %s %s" preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">%s</svg>',
    left, top, width, height, svg.join(shapes))
end

return svg
