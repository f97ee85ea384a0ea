-- The settings window, which the map opens for a parent, and the rows of its cache list.
local art = require "art.settings"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local ui = require "lib.ui"

local c, dark = scene.components, palette.dark

local TAP_SOUND = "Audios/ui/tap"
local PAGE = { 700, 560 } -- The right-hand side of the window, where the open tab lies.
local PAGE_AT = { 105, -25 }
local COLUMN_X = -365
local TAB = { 204, 84 }
local TAB_PITCH = 88
local FIRST_TAB_Y = 205

local function tabY(place) return FIRST_TAB_Y - TAB_PITCH * (place - 1) end

local function text(name, value, description)
  description.text = value
  return ui.label(name)(description)
end

-- A tab-column button: a sign and its caption on a bare rectangle that takes the touch.
local function tabButton(name, signName, caption, handler, y)
  return ui.group(name) {
    position = { COLUMN_X, y }, size = TAB,
    c.Image {},
    c.Button { sound = TAP_SOUND, onClick = scene.call(handler) },
    ui.image "sign" { sprite = art.signs[signName], position = { -64, 0 } },
    text("Text", caption, { position = { 26, 0 }, size = { 130, 60 }, fontSize = 32, wrap = false, shrinkToFit = true, color = palette.ink }),
  }
end

local function mark(name, y, active)
  return ui.image(name) { sprite = art.tabMark, size = { 208, 88 }, position = { COLUMN_X, y }, active = active }
end

-- A caption that begins at `left`.
local function caption(name, value, left, y, width)
  width = width or 150
  return text(name, value, { position = { left + width / 2, y }, size = { width, 60 }, fontSize = 32, alignment = "MiddleLeft", wrap = false, shrinkToFit = true })
end

local function switch(name, x, y)
  return ui.group(name) {
    position = { x, y }, size = { 168, 72 },
    c.Image { sprite = art.switchTrack },
    c.Button { sound = TAP_SOUND, squashes = false, onClick = scene.call "OnClickButton" },
    c.SwitchUI { imageSelect = "knob" },
    ui.image "knob" {
      sprite = art.switchKnob, position = { -32, 0 },
      text("Text", "开启", { size = { 84, 48 }, position = { 0, 1 }, fontSize = 28, wrap = false, color = palette.white, outline = 2.5, outlineColor = dark.green }),
    },
  }
end

local REST = { { "不限", 0 }, { "30", 30 }, { "60", 60 }, { "120", 120 } }

local function restOptions()
  local options = {}
  for i, option in ipairs(REST) do
    options[i] = ui.group("rest" .. (i - 1)) {
      position = { -195 + 130 * (i - 1), 130 }, size = { 100, 100 },
      c.Image { sprite = i == 1 and art.restOn or art.restOff },
      c.Button { sound = TAP_SOUND, onClick = scene.call("ClickRest", option[2]) },
      text("Text", option[1], { pin = "stretch", fontSize = 36, wrap = false, color = palette.ink }),
    }
  end
  return options
end

local basic = ui.group "PanelBasic" {
  position = PAGE_AT, size = PAGE,
  c.SettingBasic {
    restOn = art.restOn, restOff = art.restOff,
    rest0 = "rest0", rest1 = "rest1", rest2 = "rest2", rest3 = "rest3",
    btnMobile = "btnMobile", textMobile = "textMobile",
    switchPlayBgAudio = "switchPlayBgAudio", switchLevelMode = "switchLevelMode", switchLocalRes = "switchLocalRes",
    LevelSetting = "levelMode", btnCertification = "btnCertification",
  },
  ui.image "restSign" { sprite = art.restSign, position = { -290, 222 } },
  caption("restTitle", "休息提醒", -250, 222),
  text("restHint", "孩子玩多久后休息一下（分钟）", { position = { 130, 222 }, size = { 380, 50 }, fontSize = 26, alignment = "MiddleRight", wrap = false, shrinkToFit = true, color = palette.dark.brown }),
  restOptions(),
  ui.image "line1" { sprite = art.divider, position = { 0, 54 } },
  ui.group "music" { caption("Text", "背景音乐", -310, -10), switch("switchPlayBgAudio", -70, -10) },
  ui.group "levelMode" { caption("Text", "关卡模式", 30, -10), switch("switchLevelMode", 254, -10) },
  ui.group "localRes" { caption("Text", "本地资源", -310, -104), switch("switchLocalRes", -70, -104) },
  caption("certificationTitle", "实名认证", 30, -104),
  ui.button "btnCertification" { caption = "去认证", hue = "blue", width = 176, position = { 254, -106 }, onClick = "ClickCertification" },
  ui.image "cardMobile" {
    sprite = kit.card, size = { 660, 100 }, position = { 0, -214 },
    ui.image "line2" { sprite = art.divider, position = { 0, 56 } },
    ui.image "iconMobile" { sprite = art.phone, position = { -280, 0 } },
    caption("labelMobile", "手机号码", -240, 0, 140),
    text("textMobile", "", { active = false, position = { 120, 0 }, size = { 300, 60 }, fontSize = 34, alignment = "MiddleLeft", wrap = false, color = dark.blue }),
    ui.button "btnMobile" { caption = "绑定手机", width = 220, position = { 190, -2 }, onClick = "ClickBindMobile" },
  },
}

local cache = ui.group "PanelCache" {
  active = false, position = PAGE_AT, size = PAGE,
  c.CacheList { content = "list/Content" },
  text("hint", "删除已下载的关卡资源，可以腾出存储空间", { position = { 0, 240 }, size = { 660, 50 }, fontSize = 28, wrap = false, shrinkToFit = true, color = dark.brown }),
  ui.scroll "list" { direction = "vertical", pin = "stretch", inset = { 0, 10, 0, 70 } },
}

local service = ui.group "PanelService" {
  active = false, position = PAGE_AT, size = PAGE,
  c.SettingService { textVersion = "textVersion" },
  ui.image "picture" { sprite = art.service, position = { 0, 120 } },
  text("welcome", "使用中遇到问题，或者有什么建议，\n都可以告诉我们的客服。", { position = { 0, -20 }, size = { 620, 100 }, fontSize = 32, lineSpacing = 1.2 }),
  ui.button "btnQQ" { caption = "QQ联系客服", width = 320, position = { 0, -130 }, onClick = "OnClickServiceQQ" },
  text("textVersion", "", { position = { 0, -226 }, size = { 500, 46 }, fontSize = 28, color = dark.brown }),
}

local function pageStyle(name, fontSize, color, alignment)
  return ui.label(name) {
    active = false, pin = { "top", "stretchX" }, fontSize = fontSize, color = color, alignment = alignment, lineSpacing = 1.1,
  }
end

local spin = figure.controller("Animations/setting/spinner", { default = "spin", states = { spin = { m.spin { time = 1.8 }, loop = true } } })

local about = ui.group "PanelAbout" {
  active = false, position = PAGE_AT, size = PAGE,
  c.SettingAbout { webView = "page" },
  ui.scroll "page" {
    direction = "vertical", pin = "stretch", inset = { 24, 20, 24, 20 },
    c.WebView {
      content = "Content", titleStyle = "title", headingStyle = "heading", paragraphStyle = "paragraph",
      loading = "waiting", failure = "failure",
    },
    pageStyle("title", 38, palette.ink, "UpperCenter"),
    pageStyle("heading", 32, dark.orange, "UpperLeft"),
    pageStyle("paragraph", 27, palette.ink, "UpperLeft"),
    ui.group "waiting" {
      ui.image "spinner" { sprite = kit.spinner, position = { 0, 50 }, c.Animator { controller = spin } },
      text("Text", "正在打开…", { fontSize = 34, position = { 0, -70 } }),
    },
    ui.group "failure" {
      active = false,
      ui.image "star" { sprite = kit.starOff, position = { 0, 90 } },
      text("Text", "页面没能打开。\n请检查网络连接，再点一次“关于我们”。", { fontSize = 32, size = { 620, 110 }, position = { 0, -50 } }),
    },
  },
}

scene.template("Prefabs/setting/Setting", ui.shade "Setting" {
  c.Setting {
    selectedBasic = "SelectedMenu/SelectedBasic", selectedCache = "SelectedMenu/SelectedCache",
    selectedService = "SelectedMenu/SelectedService", selectedAbout = "SelectedMenu/SelectedAbout",
    panelBasic = "PanelBasic", panelCache = "PanelCache", panelService = "PanelService", panelAbout = "PanelAbout",
    textMobile = "labelMobile", MobileBtn = "iconMobile", MobileBtnBind = "cardMobile",
  },
  ui.panel "box" {
    size = { 1000, 690 }, position = { 0, -22 }, title = "设置", c.PopIn {},
    ui.image "column" { sprite = art.column, size = { 230, 560 }, position = { COLUMN_X, PAGE_AT[2] } },
    ui.image "page" { sprite = kit.card, size = { PAGE[1] + 20, PAGE[2] }, position = PAGE_AT },
    ui.group "SelectedMenu" {
      mark("SelectedBasic", tabY(1), true), mark("SelectedCache", tabY(2), false),
      mark("SelectedService", tabY(3), false), mark("SelectedAbout", tabY(4), false),
    },
    tabButton("btnBasic", "basic", "基本设置", "ClickBasic", tabY(1)),
    tabButton("btnCache", "cache", "缓存管理", "ClickCache", tabY(2)),
    tabButton("btnService", "service", "联系客服", "ClickService", tabY(3)),
    tabButton("btnAbout", "about", "关于我们", "ClickAbout", tabY(4)),
    tabButton("btnZhuXiao", "cancel", "注销账号", "ClickZhuXiao", tabY(5)),
    tabButton("btnLoginout", "logout", "退出登录", "ClickLoginout", tabY(6) - 20),
    basic, cache, service, about,
    ui.iconButton "btnClose" { icon = "close", pin = "topRight", inset = -16, onClick = "ClickClose" },
  },
})

-- A row is hung from the list by its own small rectangle; what it shows lies below and to the right of it.
local ROW_OFFSET = { 255, -50 }

scene.template("Prefabs/setting/CacheItem", ui.group "CacheItem" {
  size = { 100, 100 },
  c.CacheItem { textTitle = "card/textTitle", btnDel = "card/btnDel", spriteOn = kit.button.orange, spriteOff = art.buttonOff },
  ui.image "card" {
    sprite = kit.card, size = { 660, 74 }, position = ROW_OFFSET,
    text("textTitle", "", { position = { -120, 0 }, size = { 380, 56 }, fontSize = 32, alignment = "MiddleLeft", wrap = false, shrinkToFit = true }),
    ui.button "btnDel" { caption = "删除", hue = "orange", width = 170, position = { 230, 0 }, scale = 0.72, onClick = "OnClckDel" },
  },
})

scene.template("Prefabs/setting/ClearAllCache", ui.group "ClearAllCache" {
  size = { 280, 45 },
  c.Button { sound = TAP_SOUND }, -- The list that it belongs to binds it.
  ui.image "face" {
    sprite = kit.button.orange, size = { 290, 80 }, position = { 0, 8 }, catchesPointer = true,
    text("Text", "全部删除", { pin = "stretch", inset = { 30, 20, 30, 10 }, fontSize = 38, wrap = false, shrinkToFit = true, color = palette.white, outline = 3.5, outlineColor = dark.orange }),
  },
})
