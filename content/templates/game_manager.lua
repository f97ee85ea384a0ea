-- The panels and buttons that lie over every scene.
local kit = require "art.kit"
local scene = require "lib.scene"
local ui = require "lib.ui"

local c = scene.components

scene.template("Prefabs/GameManager", ui.canvas "GameManager" {
  mode = "Overlay", sortingOrder = 1000,
  c.GameManager {},
  ui.iconButton "btnGameBack" {
    active = false, icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBtnBack",
    c.GameBackBehaviour { btnSkin = "btnSkin" },
    ui.iconButton "btnSkin" { active = false, icon = "skip", position = { 124, 0 }, onClick = "ClickBtnSkin" },
  },
  ui.iconButton "btnMathGuide" {
    active = false, icon = "help", pin = "topRight", inset = 16, onClick = "OnClickShowGuide",
    c.GuideBehaviour {},
  },
  ui.shade "PanelProgress" {
    active = false,
    c.ProgressBehaviour { textMsg = "textMsg", goProgressBarBg = "bar", imgProgressBar = "bar/fill", goLoading = "spinner" },
    ui.panel "box" {
      size = { 680, 380 }, c.PopIn {},
      ui.label "textMsg" { position = { 0, -80 }, size = { 560, 100 }, fontSize = 38, shrinkToFit = true },
      ui.progress "bar" { position = { 0, 40 }, width = 520 },
      ui.image "spinner" { position = { 0, 50 }, sprite = kit.spinner },
      ui.iconButton "btnStop" { icon = "close", pin = "topRight", inset = -16, onClick = "ClickBtnCancel" },
    },
  },
  ui.shade "PanelLoading" {
    active = false,
    c.LoadingBehaviour { textTitle = "textTitle", goLoading = "spinner" },
    ui.panel "box" {
      size = { 520, 380 }, c.PopIn {},
      ui.label "textTitle" { position = { 0, -80 }, size = { 420, 100 }, fontSize = 38, shrinkToFit = true },
      ui.image "spinner" { position = { 0, 50 }, sprite = kit.spinner },
      ui.iconButton "btnHide" { icon = "close", pin = "topRight", inset = -16, onClick = "OnClickCancel" },
    },
  },
  ui.shade "PanelMessage" {
    active = false,
    c.MessageBoxBehaviour {
      Title = "Title", textMsg = "textMsg", btnCancel = "btnCancel", btnConfirm = "btnConfirm", btnCancel2 = "btnCancel2",
      sTitle = kit.ribbon,
      sConfirm = kit.captioned("Sprites/panels/confirm", "确定", "green", 260),
      sCancel = kit.captioned("Sprites/panels/cancel", "取消", "orange", 260),
    },
    ui.panel "box" {
      size = { 780, 540 }, position = { 0, -50 }, c.PopIn {},
      ui.image "Title" { sprite = kit.ribbon, pin = "top", inset = -40, preserveAspect = true },
      ui.label "textMsg" { position = { 0, 40 }, size = { 640, 290 }, fontSize = 42, shrinkToFit = true },
      ui.iconButton "btnCancel" { sprite = "Sprites/panels/confirm", onClick = "OnClickCancel" },
      ui.iconButton "btnConfirm" { sprite = "Sprites/panels/confirm", position = { -160, -180 }, onClick = "OnClickConfirm" },
      ui.iconButton "btnCancel2" { sprite = "Sprites/panels/cancel", position = { 160, -180 }, onClick = "OnClickCancel" },
    },
  },
})
