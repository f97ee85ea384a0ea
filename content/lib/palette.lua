-- The colours of the whole app, as "#rrggbb": `palette.green`, `palette.light.green`, `palette.dark.green`.
local function strict(colours)
  return setmetatable(colours, { __index = function(_, name) bake.fail("the palette has no colour '%s'", name) end })
end

local palette = strict {
  ink = "#5b3a36", -- Text, eyes and mouths. Nothing is black.
  white = "#ffffff",
  blush = "#ff8a8a",
  shadow = "#3a2a5e", -- Always seen through.
  light = strict {},
  dark = strict {},
}

local shades = {
  red = { "#ff8f80", "#f9594f", "#d43d43" },
  orange = { "#ffc266", "#ff9a2e", "#e5731a" },
  yellow = { "#fff09a", "#ffd83d", "#f9b021" },
  lime = { "#d6f08c", "#aede5a", "#86c440" },
  green = { "#9be27a", "#5fc452", "#3a9c4a" },
  teal = { "#8ae8d4", "#33c2b0", "#1f9495" },
  sky = { "#d5f3ff", "#8fd8fb", "#56b9f2" },
  blue = { "#86c8ff", "#42a0f5", "#2b78d4" },
  night = { "#5f5cc4", "#3b3f9e", "#262a72" },
  purple = { "#cdb0fa", "#a07cec", "#7a58c9" },
  pink = { "#ffc9dc", "#ff8fb8", "#e8639a" },
  peach = { "#ffe3c2", "#ffc59a", "#f5a078" },
  cream = { "#fffdf6", "#fff4dc", "#f5dcae" },
  brown = { "#cf9a68", "#a8714a", "#7f5139" },
  grey = { "#e4e5ee", "#b4b7c9", "#8a8ea6" },
}

for name, row in pairs(shades) do
  palette.light[name], palette[name], palette.dark[name] = table.unpack(row)
end

-- The colour that lies `amount` (0 to 1) of the way from one colour to another.
function palette.mix(from, to, amount)
  local function channel(i)
    local a, b = tonumber(from:sub(i, i + 1), 16), tonumber(to:sub(i, i + 1), 16)
    return math.floor(a + (b - a) * amount + 0.5)
  end
  return ("#%02x%02x%02x"):format(channel(2), channel(4), channel(6))
end

return palette
