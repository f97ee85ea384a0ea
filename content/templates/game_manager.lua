-- The panels and buttons that lie over every scene.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local parentalGate = require "templates.parental_gate"
local picture = require "lib.picture"
local scene = require "lib.scene"
local svg = require "lib.svg"
local tibo = require "figures.tibo"
local ui = require "lib.ui"

local c, light, dark, white = scene.components, palette.light, palette.dark, palette.white

local function centred(name, width, height, shapes)
  return picture.draw("Sprites/panels/" .. name, { size = { width, height }, origin = "centre", shapes })
end

-- The sign and the colour tell a child what the caption tells a parent.
local function answer(name, hue, sign, caption)
  local function tinted(tint, y) return svg.group { stroke = tint, at = { -66, y }, scale = 0.95, kit.sign[sign] } end
  return centred(name, 280, 112, {
    kit.draw.button(280, 112, hue),
    tinted(dark[hue], -3),
    tinted(white, -6),
    svg.group { at = { 30, 0 }, kit.draw.caption(caption, hue, 46, -6) },
  })
end

local confirm, cancel = answer("confirm", "green", "check", "确定"), answer("cancel", "red", "close", "取消")
local title = centred("title", 340, 108, kit.draw.ribbon(340, "orange", "提示"))

-- A bright idea about a sum.
local bulb = centred("math_guide", 112, 112, {
  kit.draw.iconButton("blue", {}),
  svg.shaded(svg.rect(-9, 8, 18, 17, 6), white, light.sky, { 0, 4 }),
  svg.shaded(svg.path("M-11 12 C-11 3 -22 -1 -22 -15 A22 22 0 0 1 22 -15 C22 -1 11 3 11 12 Z"), light.yellow, palette.yellow, { 4, 3 }),
  svg.line("M-9 -14 H9 M0 -23 V-5", 6, dark.orange),
})

-- Yellow stars would be lost on cream.
local nightSky = centred("night_sky", 176, 176, {
  svg.circle(0, 0, 87, white),
  svg.circle(0, 0, 81, svg.radial { { 0, light.night }, { 1, palette.night } }),
  kit.draw.sparkle(0, 0, 17, light.cream),
})

local mitten = { svg.ellipse(0, 0, 17, 14), svg.circle(-14, -4, 7) }
local function hand(side)
  return svg.group {
    at = { 62 * side, 0 }, scale = { side, 1 },
    svg.group { stroke = dark.peach, width = 3, mitten },
    svg.shaded(mitten, light.cream, light.peach, { 1, 3 }),
  }
end
local hands = centred("hands", 172, 40, { hand(-1), hand(1) })

local peeking = figure.skeleton("Animations/panel_tibo_skeleton", tibo.rig(), {
  peek = {
    m.together(
      m.fill(8, tibo.idle, m.on("tiboAloft", m.bob { height = 5, time = 2 })),
      m.after(1, tibo.face("happy", "open", 0.9))),
    times = 0,
  },
})

-- A panel that pops in, with Tibo holding on to its upper edge at `tiboX`.
local function box(size, tiboX, contents)
  local edge = size[2] / 2 - 16
  return ui.group "box" {
    size = size, position = { 0, -60 },
    c.PopIn {},
    scene.object "peeker" { position = { tiboX, edge - 66 }, scale = 72, c.Armature { skeleton = peeking, animation = "peek" } },
    ui.panel "panel" { size = size },
    ui.image "hands" { sprite = hands, position = { tiboX, edge - 4 } },
    contents,
  }
end

-- What the loading and the progress panel have in common.
local function waitingBox(width, textName, closeName, onClose, more)
  return box({ width, 380 }, 0, {
    ui.image "spinner" { sprite = nightSky, position = { 0, 52 }, ui.image "stars" { sprite = kit.spinner, scale = 1.15 } },
    ui.label(textName) { position = { 0, -84 }, size = { width - 120, 100 }, fontSize = 40, shrinkToFit = true },
    ui.iconButton(closeName) { icon = "close", pin = "topRight", inset = -14, scale = 0.9, onClick = onClose },
    more or false,
  })
end

-- Callers may bring pictures of other shapes.
local function answerButton(name, sprite, x, onClick)
  return ui.iconButton(name) { sprite = sprite, preserveAspect = true, position = { x, -180 }, onClick = onClick }
end

-- Later children lie over earlier ones.
scene.template("Prefabs/GameManager", ui.canvas "GameManager" {
  mode = "Overlay", sortingOrder = 1000,
  c.GameManager {},
  -- The host answers here, whatever the scene.
  scene.object "NativeCallbackReceiver" { c.NativeCallbackReceiver {} },
  ui.iconButton "btnGameBack" {
    active = false, icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBtnBack",
    c.GameBackBehaviour { btnSkin = "btnSkin" },
    ui.iconButton "btnSkin" { active = false, icon = "skip", position = { 124, 0 }, onClick = "ClickBtnSkin" },
  },
  ui.iconButton "btnMathGuide" {
    active = false, sprite = bulb, pin = "topRight", inset = 16, onClick = "OnClickShowGuide",
    c.GuideBehaviour {},
  },
  ui.shade "PanelProgress" {
    active = false,
    c.ProgressBehaviour { textMsg = "textMsg", goProgressBarBg = "bar", imgProgressBar = "bar/fill", goLoading = "spinner" },
    waitingBox(680, "textMsg", "btnStop", "ClickBtnCancel", ui.progress "bar" { position = { 0, 36 }, width = 520 }),
  },
  ui.shade "PanelLoading" {
    active = false,
    c.LoadingBehaviour { textTitle = "textTitle", goLoading = "spinner" },
    waitingBox(540, "textTitle", "btnHide", "OnClickCancel"),
  },
  parentalGate,
  ui.shade "PanelMessage" {
    active = false,
    c.MessageBoxBehaviour {
      Title = "Title", textMsg = "textMsg", btnCancel = "btnCancel", btnConfirm = "btnConfirm", btnCancel2 = "btnCancel2",
      sTitle = title, sConfirm = confirm, sCancel = cancel,
    },
    box({ 820, 560 }, -272, {
      ui.image "Title" { sprite = title, pin = "top", inset = -36, preserveAspect = true },
      ui.image "card" { sprite = kit.card, position = { 0, 40 }, size = { 716, 300 } },
      -- The text's window on the card. A text too long for it at a size that a child can still read keeps
      -- that size and scrolls; MessageBoxBehaviour decides which when the box opens.
      ui.group "view" {
        position = { 0, 40 }, size = { 680, 276 },
        c.Image {}, c.Mask {}, c.ScrollView { content = "textMsg", horizontal = false, vertical = true },
        ui.label "textMsg" { pin = "top", pivot = { 0.5, 1 }, size = { 660, 276 }, fontSize = 50, shrinkToFit = true },
      },
      answerButton("btnCancel", confirm, 0, "OnClickCancel"),
      answerButton("btnConfirm", confirm, -166, "OnClickConfirm"),
      answerButton("btnCancel2", cancel, 166, "OnClickCancel"),
    }),
  },
})
