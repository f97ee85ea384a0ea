-- The login screen, and the popups that bind a mobile number, check a real name and cancel an account.
local art = require "art.login"
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local sound = require "lib.sound"
local tibo = require "figures.tibo"
local ui = require "lib.ui"

local c = scene.components

local ROW = 510 -- The width of a form.
local OVER_THE_STARTUP = 500

local function note(name, text, description)
  description.text, description.fontSize, description.color = text, 28, palette.dark.brown
  return ui.label(name)(description)
end

local function closeButton(handler)
  return ui.iconButton "btnClose" { icon = "close", pin = "topRight", inset = -20, onClick = handler }
end

-- The number, the code with its button, and a hint of where the code goes; the first row is at `top`.
local function mobileForm(top, codeButton, submit)
  local codeRow, codeButtonX = top - 94, 152
  return {
    ui.input "inputMobile" { position = { 0, top }, size = { ROW, 80 }, placeholder = "手机号码", digitsOnly = true, characterLimit = 15 },
    ui.input "inputCaptcha" {
      position = { -110, codeRow }, size = { 290, 80 }, placeholder = "验证码", digitsOnly = true, characterLimit = 8, onSubmit = submit,
    },
    ui.iconButton(codeButton) {
      sprite = art.codeButton, position = { codeButtonX, codeRow - 2 }, onClick = "onClickCaptcha",
      ui.label "Text" {
        text = "获取验证码", position = { 0, 6 }, size = { 180, 48 }, fontSize = 30, wrap = false,
        color = palette.white, outline = 3, outlineColor = palette.dark.blue,
      },
    },
    ui.label "countdown" { active = false, position = { codeButtonX, codeRow + 1 }, size = { 200, 72 }, wrap = false },
    note("textMsg", "验证码会用短信发到您的手机", {
      position = { 0, codeRow - 80 }, size = { ROW + 20, 64 },
      c.CodeHint { localText = "这里不发短信，验证码会显示在\n启动本应用的终端窗口里" },
    }),
  }
end

local host = figure.skeleton("Animations/login_tibo_skeleton", tibo.rig(), {
  welcome = { m.sequence(tibo.wave, tibo.talk, tibo.idle, tibo.idle), times = 0 },
})

local function welcome()
  return ui.group "welcome" {
    position = { -318, -306 },
    scene.object "tibo" { scale = 115, c.Armature { skeleton = host, animation = "welcome" } },
    ui.image "bubble" {
      sprite = art.bubble, position = { 12, 460 },
      ui.label "Text" { pin = "stretch", inset = { 24, 48, 24, 16 }, text = "请爸爸妈妈来登录，\n把星星都存起来吧！" },
    },
  }
end

local invitation = sound.chinese("Audios/login/welcome", "请爸爸妈妈来登录，把星星都存起来吧！",
  "qing3 ba4 ba5 ma1 ma5 lai2 deng1 lu4, ba3 xing1 xing5 dou1 cun2 qi3 lai2 ba5!")

local function loginScreen(isStartupLogin)
  return ui.canvas "CanvasLogin" {
    sortingOrder = OVER_THE_STARTUP,
    c.Login { btnWeixin = "btnWeixin", IsStartupLogin = isStartupLogin },
    c.MobileLogin {
      btnVerify = "btnVerify", inputCaptcha = "inputCaptcha", inputMobile = "inputMobile", countdown = "countdown",
      btnSubmit = "btnLogin",
    },
    c.AudioSource { clip = invitation, playOnEnable = true },
    c.Image {}, -- Keeps touches from the start-up scene.
    ui.background "garden" { sprite = art.background },
    welcome(),
    ui.panel "card" {
      position = { 190, -22 }, size = { 630, 670 }, title = "家长登录",
      mobileForm(206, "btnVerify", "onMobileLogin"),
      ui.button "btnLogin" { caption = "登录", hue = "orange", width = 400, position = { 0, -62 }, onClick = "onMobileLogin" },
      ui.image "divider" { sprite = art.divider, position = { 0, -138 }, note("Text", "或", {}) },
      ui.button "btnWeixin" {
        caption = "　 微信登录", width = 400, position = { 0, -220 }, onClick = "ClickWeixin",
        ui.image "icon" { sprite = art.chat, position = { -96, 6 } },
      },
    },
    -- Above the real-name popup, so that a parent who will not pass a required check can still leave.
    ui.iconButton "btnBack" {
      icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBack", c.Canvas { sortingOrder = OVER_THE_STARTUP + 1 },
    },
  }
end

scene.define("Login", { scene.camera(), loginScreen(false) })
scene.template("Prefabs/Login/CanvasLogin", loginScreen(true))

local function heading(sprite, text, y)
  return {
    ui.image "picture" { sprite = sprite, position = { -190, y } },
    note("purpose", text, { position = { 86, y }, size = { 370, 110 }, alignment = "MiddleLeft" }),
  }
end

scene.template("Prefabs/setting/PanelBindMobile", ui.shade "PanelBindMobile" {
  c.MobileBinding {
    inputMobile = "inputMobile", inputCaptcha = "inputCaptcha", btnCaptcha = "btnCaptcha", countdown = "countdown",
    textMsg = "textMsg", btnSubmit = "btnBind",
  },
  ui.panel "card" {
    position = { 0, -16 }, size = { 680, 640 }, title = "绑定手机", c.PopIn {},
    heading(art.phone, "绑定手机号码后，\n换了设备也能找回星星。", 182),
    mobileForm(72, "btnCaptcha", "onBindingMobile"),
    ui.button "btnBind" { caption = "绑定", width = 320, pin = "bottom", inset = 58, onClick = "onBindingMobile" },
    closeButton "onClose",
  },
})

scene.template("Prefabs/Certification/Certification", ui.shade "Certification" {
  c.Certification {
    imgCertification = "imgCertification", imgMsg = "imgMsg", textMsg = "textMsg", btnClose = "btnClose",
    inputName = "inputName", inputNum = "inputNum", btnSave = "btnSave",
  },
  ui.panel "imgCertification" {
    position = { 0, -16 }, size = { 680, 620 }, title = "实名认证", c.PopIn {},
    heading(art.identityCard, "为了保护孩子，请家长填写\n自己的姓名和身份证号码。", 168),
    ui.input "inputName" { position = { 0, 52 }, size = { ROW, 80 }, placeholder = "真实姓名", characterLimit = 30 },
    ui.input "inputNum" { position = { 0, -42 }, size = { ROW, 80 }, placeholder = "身份证号码", characterLimit = 18, onSubmit = "ClickSave" },
    note("privacy", "这些信息不会保存在这台设备上", { position = { 0, -114 }, size = { ROW, 40 } }),
    ui.button "btnSave" { caption = "提交", width = 320, pin = "bottom", inset = 58, onClick = "ClickSave" },
    closeButton "ClickClose",
  },
  ui.shade "imgMsg" {
    active = false,
    ui.panel "box" {
      size = { 620, 380 }, title = "提示", c.PopIn {},
      ui.label "textMsg" { pin = "stretch", inset = { 60, 160, 60, 76 }, fontSize = 40, shrinkToFit = true },
      ui.button "btnCloseMsg" { caption = "确定", pin = "bottom", inset = 50, onClick = "ClickCloseMsg" },
    },
  },
})

scene.template("Prefabs/setting/PanelZhuXiao", ui.shade "PanelZhuXiao" {
  c.ZhuXiao { mConfirm = "btnZhuXiaoConfirm", mConfirmText = "btnZhuXiaoConfirm/Text" },
  ui.panel "card" {
    size = { 740, 480 }, title = "注销账号", c.PopIn {},
    ui.image "picture" { sprite = art.farewell, position = { -226, 50 } },
    note("warning", "注销后，这台设备会退出账号，\n孩子将以游客身份学习。\n账号和星星不会被删除，\n再次登录还能找回。", {
      position = { 86, 50 }, size = { 440, 220 }, alignment = "MiddleLeft",
    }),
    ui.button "btnZhuXiaoConfirm" { caption = "注销", hue = "orange", width = 300, pin = "bottomLeft", inset = 60, onClick = "ClickZhuXiao" },
    ui.button "btnZhuXiaoCancle" { caption = "取消", width = 300, pin = "bottomRight", inset = 60, onClick = "ClickCancle" },
  },
})
