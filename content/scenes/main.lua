-- The level map: a long picture-book landscape that scrolls sideways, with a path of stars, one for each
-- level, and animals that live along the way. The clouds part when it opens. Over it lie the buttons of
-- the main screen, and above those the popups.
local art = require "art.map"
local numbersCourse = require "art.numbers_course"
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local scenery = require "figures.map_scenery"
local sounds = require "sounds.main"
local ui = require "lib.ui"

local object, c = scene.object, scene.components

-- Design pixels from the landscape's top left corner, y up, as a canvas takes them.
local function spot(x, y) return { x, -y } end

local tiles = {}
for k, tile in ipairs(art.tiles) do
  tiles[k] = ui.image("land" .. k) { sprite = tile, pin = "topLeft", position = { (k - 1) * art.TILE, 0 } }
end

-- The twelve that the map sets going, and others that live by themselves.
local animals = {
  scenery.balloon("hotAirBalloon2", spot(560, 300), 0.55),
  scenery.flamingo("flamingo2", spot(5180, 470), 0.8, "2"),
  scenery.flamingo("flamingo3", spot(5330, 478), 0.75, "3", true),
  scenery.flamingo("flamingo4", spot(5560, 466), 0.7, "4"),
  scenery.giraffe("giraffe2", spot(8560, 420), 0.62),
  scenery.elephant("elephant2", spot(9140, 428), 0.62, "2"),
  scenery.elephant("elephant3", spot(9460, 424), 0.72, "3", true),
  scenery.lion("lion2", spot(10240, 352), 0.62),
  scenery.elephant("elephant2_2", spot(10060, 430), 0.5, "2", true),
  scenery.elephant("elephant3_3", spot(10560, 426), 0.66, "3"),
  scenery.sauropod("dinosaur2", spot(11420, 424), 0.85),
  scenery.trex("dinosaur3", spot(12180, 430), 0.7),

  scenery.butterfly("butterfly1", spot(1260, 330), 70),
  scenery.butterfly("butterfly2", spot(2350, 280), -50),
  scenery.butterfly("butterfly3", spot(3500, 320), 60),
  scenery.fish("fish1", spot(5900, 400), 0.8),
  scenery.fish("fish2", spot(4950, 410), 0.7, true),
  scenery.butterfly("butterfly4", spot(7600, 300), -60),
  scenery.hopper("rabbit", art.rabbit, spot(1830, 430), 0.8),
  scenery.hopper("monkey", art.monkey, spot(7160, 420), 0.8, true),
  scenery.percher("parrot", art.parrot, spot(6985, 170), 0.8),
  scenery.hopper("chipmunk", art.chipmunk, spot(13560, 430), 0.8),
  scenery.hopper("hedgehog", art.hedgehog, spot(14100, 440), 0.7, true),
  scenery.owl("owl", spot(16520, 330), 0.8),
  scenery.penguin("penguin1", spot(15420, 440), 0.7),
  scenery.penguin("penguin2", spot(15560, 446), 0.6, true),
  scenery.shootingStar("shootingStar", spot(17700, 90)),
  scenery.firefly("firefly1", spot(16700, 420), 40, 20, 7),
  scenery.firefly("firefly2", spot(17150, 380), -30, 24, 9),
  scenery.firefly("firefly3", spot(17600, 440), 36, -18, 8),
  scenery.firefly("firefly4", spot(18000, 360), -44, 16, 10),
}

-- The clouds part, and are gone.
local reveal = figure.skeleton("Animations/main/reveal_skeleton", {
  { name = "curtainLeft", at = { -840, 0 }, scale = 1.6, picture = art.curtainLeft },
  { name = "curtainRight", at = { 840, 0 }, scale = 1.6, picture = art.curtainRight },
}, {
  ["1"] = m.together(
    m.on("curtainLeft", m.after(0.2, m.move { to = { -1000, 0 }, time = 1.2, ease = "easeInQuad" }, m.after(0.7, m.fade { time = 0.5 }))),
    m.on("curtainRight", m.after(0.2, m.move { to = { 1000, 0 }, time = 1.2, ease = "easeInQuad" }, m.after(0.7, m.fade { time = 0.5 })))),
})

local function appButton(name, sprite, x, handler)
  return ui.iconButton(name) { sprite = sprite, active = false, pin = "bottomLeft", inset = { x, 16 }, onClick = handler }
end

scene.define("Main", {
  scene.camera {
    c.Main {
      scrollView = "mapScroll", rectViewport = "mapScroll", rectScrollContent = "mapScroll/Content",
      animDinosaur2 = "dinosaur2", animDinosaur3 = "dinosaur3",
      elephant2 = "elephant2", elephant3 = "elephant3", elephant2_2 = "elephant2_2", elephant3_3 = "elephant3_3",
      flamingo2 = "flamingo2", flamingo3 = "flamingo3", flamingo4 = "flamingo4",
      giraffe2 = "giraffe2", hotAirBalloon2 = "hotAirBalloon2", lion2 = "lion2",
    },
  },
  object "AudioEffect" { c.AudioSource {} },
  object "AudioDub" { c.AudioSource {} },
  object "AudioBg" { c.AudioSource { clip = sounds.music, loop = true, volume = 0.7 } },

  ui.canvas "CanvasMap" {
    ui.scroll "mapScroll" {
      pin = "stretch", direction = "horizontal", length = art.WIDTH,
      content = {
        tiles,
        animals,
        ui.group "levels" { pin = "topLeft", position = spot(art.FIRST_BOX, art.BOX_Y) },
      },
    },
  },

  ui.canvas "CanvasReveal" {
    sortingOrder = 20,
    object "reveal" { scale = 100, c.Armature { skeleton = reveal, animation = "1" }, c.ShowLevel { armature = "." } },
  },

  ui.canvas "CanvasMain" {
    sortingOrder = 10,
    c.CanvasMain {
      btnHelp = "btnHelp", textUserId = "textUserId", btnLogin = "btnLogin", panelUser = "panelUser",
      btnMath = "btnMath", btnChineseWord = "btnChineseWord", btnEnglish = "btnEnglish",
    },
    -- Who plays: a guest is asked to log in, a member sees the number.
    ui.iconButton "btnLogin" { sprite = art.login, pin = "topLeft", inset = 16, onClick = "ClickPanelUser" },
    ui.image "panelUser" {
      active = false, sprite = art.userCard, size = { 300, 112 }, pin = "topLeft", inset = 16, catchesPointer = true,
      c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickPanelUser" },
      ui.image "avatar" { sprite = art.avatar, pin = "left", inset = 14 },
      ui.label "textUserId" {
        pin = "right", inset = 18, size = { 176, 60 }, fontSize = 34, wrap = false, shrinkToFit = true,
        alignment = "MiddleLeft", color = palette.dark.orange, text = "未登录",
      },
    },
    ui.iconButton "btnHelp" { icon = "help", pin = "topRight", inset = 16, onClick = "OnClickHelp" },
    ui.iconButton "btnSetting" { icon = "settings", pin = "topRight", inset = { 144, 16, 144, 16 }, onClick = "OnClickSetting" },
    ui.iconButton "btnExam" { sprite = art.exam, pin = "bottomRight", inset = 16, onClick = "OnClickExam" },
    ui.iconButton "btnNumberBook" { sprite = numbersCourse.bookButton, pin = "topRight", inset = { 272, 16, 272, 16 }, onClick = "GotoMain", c.MainUiEvent {} },
    appButton("btnMath", art.math, 16, "GotoMath"),
    appButton("btnChineseWord", art.chinese, 232, "GotoChineseWord"),
    appButton("btnEnglish", art.english, 448, "GotoEnglish"),
  },

  ui.canvas "CanvasPopup" { mode = "Overlay", sortingOrder = 100 },
})
