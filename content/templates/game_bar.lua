-- The bar with which a child moves between the games of a practise module: a round button for each game,
-- at the top beside the back button, with the current one dimmed. A pack describes it
-- with the signs of its games:
--
--   gameBar.define { "pencil", "letters" }
local kit = require "art.kit"
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"
local ui = require "lib.ui"

local c = scene.components
local gameBar = {}

local BUTTON, GAP, MARGIN = 112, 12, 14
local INSET = { 144, 8 } -- From the left and the top edge of the screen: the back button comes first.

local function stroke(data, width) return svg.path(data, { fill = "none", width = width }) end

-- A sign about 50 wide for each kind of game, in the manner of the kit's; its colour comes from the button.
local signs = {
  pencil = { "orange", svg.group {
    rotate = 45,
    svg.rect(-8, -26, 16, 34, 3, {}),
    svg.polygon({ { -8, 12 }, { 8, 12 }, { 0, 27 } }, {}),
  } },
  -- A capital and its small letter, as the matching game pairs them.
  letters = { "blue", caption = "Aa" },
  -- An ear, for hearing a word and finding what it names.
  listen = { "green", {
    stroke("M-13 -4 C-13 -24 17 -26 17 -4 C17 8 5 10 5 20 C5 28 -7 28 -9 20", 8),
    stroke("M-3 -4 C-3 -12 7 -12 7 -4", 6),
  } },
  -- A sum, as the counting game asks one.
  count = { "red", caption = "1+2" },
  scratch = { "purple", {
    stroke("M-20 14 L-6 -16 M-8 20 L8 -18 M6 22 L20 -10", 7),
  } },
}

local function icon(name)
  local sign = signs[name] or bake.fail("there is no game sign '%s'", name)
  local face = sign.caption and kit.draw.button(BUTTON - 4, BUTTON, sign[1], sign.caption)
    or kit.draw.iconButton(sign[1], sign[2])
  return picture.draw("Sprites/ui/game_" .. name, { size = { BUTTON, BUTTON }, origin = "centre", face })
end

local function barWidth(count) return count * BUTTON + (count - 1) * GAP + 2 * MARGIN end

-- Where the right end of a bar of `count` games lies on a 4:3 screen, which shows the middle 1024 of the
-- design: in design pixels from the middle. What stands at the top of a scene keeps to the right of it.
function gameBar.reach(count) return -512 + INSET[1] + barWidth(count) end

function gameBar.define(games)
  local width, height = barWidth(#games), BUTTON + 2 * MARGIN
  local tray = picture.draw(("Sprites/ui/game_bar_%d"):format(#games), {
    size = { width, height }, origin = "centre", kit.draw.panel(width + 28, height + 36),
  })
  local buttons = {}
  for i, game in ipairs(games) do
    buttons[i] = ui.iconButton("GameButton_" .. i) {
      sprite = icon(game), position = { -width / 2 + MARGIN + BUTTON / 2 + (i - 1) * (BUTTON + GAP), 0 },
    }
  end
  scene.template("Prefabs/GameControlCanvas", ui.canvas "GameControlCanvas" {
    mode = "Overlay", sortingOrder = 40,
    ui.image "bar" {
      sprite = tray, pin = "topLeft", inset = INSET,
      c.GameLoadControl {},
      buttons,
    },
  })
end

return gameBar
