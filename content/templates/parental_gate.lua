-- The parents' gate, a child of the global panels: a multiplication with one factor missing, ten digit
-- buttons and a close button. It is meant for grown-ups, so it asks in writing and says nothing.
local kit = require "art.kit"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"
local ui = require "lib.ui"

local c, light, dark = scene.components, palette.light, palette.dark

local DIGIT_SIDE, DIGIT_STEP = 112, 124
local EQUATION_Y, FIRST_ROW_Y = 78, -74

local function centred(name, width, height, shapes)
  return picture.draw("Sprites/panels/" .. name, { size = { width, height }, origin = "centre", shapes })
end

-- 1 to 5 above, and 6 to 9 and 0 below, each row in a hue of its own.
local function digitButton(digit)
  local row = (digit >= 1 and digit <= 5) and 0 or 1
  local column = digit == 0 and 4 or (digit - 1) % 5
  local hue = row == 0 and "blue" or "teal"
  local face = centred("gate_digit_" .. digit, DIGIT_SIDE, DIGIT_SIDE, {
    kit.draw.button(DIGIT_SIDE - 4, DIGIT_SIDE, hue),
    kit.draw.caption(tostring(digit), hue, 62, -8),
  })
  return ui.iconButton("btnDigit" .. digit) {
    sprite = face, position = { (column - 2) * DIGIT_STEP, FIRST_ROW_Y - row * DIGIT_STEP },
    onClick = scene.call("OnClickAnswer", digit),
  }
end

local blank = centred("gate_blank", 120, 108, {
  svg.rect(-58, -52, 116, 104, 26, { fill = light.orange, shadow = { y = 3, blur = 2 } }),
  svg.rect(-52, -46, 104, 92, 22, palette.white),
  svg.path("M-30 30 H30", { stroke = light.orange, width = 5, fill = "none", dash = { 8, 8 } }),
})

local function sign(name, text, x)
  return ui.label(name) { text = text, position = { x, EQUATION_Y }, size = { 70, 100 }, fontSize = 68, color = dark.orange, wrap = false }
end

local function number(name, x)
  return ui.label(name) { position = { x, EQUATION_Y }, size = { 150, 100 }, font = "Fonts/Letters", fontSize = 76, wrap = false }
end

local digits = {}
for digit = 0, 9 do digits[#digits + 1] = digitButton(digit) end

return ui.shade "ParentalgateUI" {
  active = false, color = palette.shadow .. "b3",
  c.ParentalgateBehaviour { textQuestion1 = "textQuestion1", textQuestion2 = "textQuestion2", textAnswer = "textAnswer" },
  ui.group "box" {
    size = { 860, 620 }, position = { 0, -40 },
    c.PopIn {},
    ui.panel "panel" { size = { 860, 620 }, title = "家长验证" },
    ui.label "textHint" {
      text = "请家长填上空格里的数字", position = { 0, 200 }, size = { 640, 56 }, fontSize = 36, color = dark.brown, wrap = false,
    },
    ui.image "card" { sprite = kit.card, position = { 0, EQUATION_Y }, size = { 640, 136 } },
    number("textQuestion2", -220),
    sign("times", "×", -118),
    ui.image "blank" { sprite = blank, position = { -12, EQUATION_Y } },
    ui.label "textAnswer" {
      position = { -12, EQUATION_Y }, size = { 100, 100 }, font = "Fonts/Letters", fontSize = 76, color = dark.blue, wrap = false,
    },
    sign("equals", "=", 96),
    number("textQuestion1", 210),
    digits,
    ui.iconButton "btnClose" { icon = "close", pin = "topRight", inset = -14, scale = 0.9, onClick = "OnBtnClose" },
  },
}
