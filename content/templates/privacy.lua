-- The panel that asks a parent for consent, and the page that shows the whole policy.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local ui = require "lib.ui"

local c = scene.components

-- A summary of web/privacy.html; keep the two in step.
local POINTS = {
  "不登录也可以学习，应用里没有广告。",
  "麦克风只用于跟读，录音从不上传。",
  "登录后，手机号码和星星会保存到服务器。",
  "应用出错时，会发送错误内容和设备型号。",
}

local points = {}
for i, text in ipairs(POINTS) do
  points[i] = ui.group("point" .. i) {
    position = { 0, 162 - 54 * i },
    ui.image "star" { sprite = kit.starOn, size = { 40, 40 }, position = { -310, 0 } },
    ui.label "Text" { text = text, size = { 630, 48 }, position = { 38, 0 }, alignment = "MiddleLeft", wrap = false },
  }
end

scene.template("Prefabs/Startup/PrivacyBegin", ui.shade "PrivacyBegin" {
  c.PrivacyBegin {},
  ui.panel "box" {
    size = { 820, 640 }, position = { 0, -20 }, title = "请家长看一看", ribbonWidth = 480, c.PopIn {},
    ui.label "welcome" { text = "欢迎来到星星小路！开始之前，请您了解：", fontSize = 35, size = { 720, 52 }, position = { 0, 186 } },
    points,
    ui.label "btnOpenPrivacy" {
      text = "阅读完整的《隐私说明》", size = { 440, 76 }, position = { 0, -120 }, color = palette.dark.blue,
      c.Image {}, c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickOpenPrivacy" },
      ui.image "underline" { solid = true, size = { 340, 2 }, position = { -6, -22 }, color = palette.dark.blue },
    },
    ui.button "btnReject" { caption = "不同意", hue = "orange", width = 260, position = { -160, -216 }, onClick = "ClickReject" },
    ui.button "btnAgree" { caption = "同意", width = 260, position = { 160, -216 }, onClick = "ClickAgree" },
  },
})

local function style(name, fontSize, color, alignment)
  return ui.label(name) {
    active = false, pin = { "top", "stretchX" }, fontSize = fontSize, color = color, alignment = alignment, lineSpacing = 1.1,
  }
end

local spin = figure.controller("Animations/startup/spinner", { default = "spin", states = { spin = { m.spin { time = 1.8 }, loop = true } } })

scene.template("Prefabs/Startup/PanelPrivacy", ui.shade "PanelPrivacy" {
  c.PrivacyBehaviour { webView = "page" },
  ui.panel "box" {
    size = { 960, 700 }, position = { 0, -16 }, title = "隐私说明", c.PopIn {},
    ui.image "paper" { sprite = kit.card, pin = "stretch", inset = { 44, 52, 44, 76 } },
    ui.scroll "page" {
      direction = "vertical", pin = "stretch", inset = { 76, 64, 76, 84 },
      c.WebView {
        content = "Content", titleStyle = "title", headingStyle = "heading", paragraphStyle = "paragraph",
        loading = "waiting", failure = "failure",
      },
      style("title", 40, palette.ink, "UpperCenter"),
      style("heading", 34, palette.dark.orange, "UpperLeft"),
      style("paragraph", 28, palette.ink, "UpperLeft"),
      ui.group "waiting" {
        ui.image "spinner" { sprite = kit.spinner, position = { 0, 50 }, c.Animator { controller = spin } },
        ui.label "Text" { text = "正在打开…", fontSize = 36, position = { 0, -70 } },
      },
      ui.group "failure" {
        active = false,
        ui.image "star" { sprite = kit.starOff, position = { 0, 90 } },
        ui.label "Text" { text = "页面没能打开。\n请检查网络连接，关闭后再试一次。", fontSize = 36, size = { 720, 130 }, position = { 0, -50 } },
      },
    },
    ui.iconButton "btnClose" { icon = "close", pin = "topRight", inset = -16, onClick = "ClickClose" },
  },
})
