-- The popup of a letter or word level: its name on a ribbon, and two module entries that drop onto the
-- panel one after the other, with an arrow between them that shows which comes first.
local art = require "art.level_menu"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local ui = require "lib.ui"

local c = scene.components

local ENTRY = { 300, 420 }
local PICTURE_Y = 74 -- The module's picture, in the upper part of an entry.
local STARS_Y = -148 -- The stars, and what covers them while the pack comes.
local LANDING_Y = -20 -- Where LevelMenu drops the entries, below "menuItems".

local function once(name, motion)
  return figure.controller("Animations/main/" .. name, { default = name, states = { [name] = motion } })
end
local dim = once("level_menu_dim", m.fadeIn { time = 0.2 })
local drop = once("level_menu_drop", m.move { from = { 0, 620 }, to = { 0, 0 }, time = 0.24, ease = "easeOutQuad" })
-- The arrow waits for the entries to land, and then nudges towards the second.
local nudge = figure.controller("Animations/main/level_menu_arrows", {
  default = "appear",
  states = {
    appear = { m.after(0.55, m.popIn()), transitions = { { to = "nudge" } } },
    nudge = { m.drift { x = 7, y = 0, time = 1.2 }, loop = true },
  },
})

-- Under the stars: the download, with its bar, or the unpacking, with its turning stars.
local function plate(name, contents)
  return ui.image(name) { sprite = art.plate, size = { 268, 92 }, position = { 0, STARS_Y + 2 }, active = false, contents }
end

local stars = {}
for i = 1, 3 do
  stars[i] = ui.image("star" .. i) { sprite = kit.starOff, size = { 66, 66 }, position = { (i - 2) * 74, STARS_Y + (i == 2 and 6 or 0) } }
end

scene.template("Prefabs/main/LevelMenuItem", ui.iconButton "LevelMenuItem" {
  sprite = art.card, size = ENTRY, onClick = "Click",
  c.LevelMenuItem {
    star1 = "star1", star2 = "star2", star3 = "star3", locked = "locked", complete = "complete", progressBg = "progressBg",
    unzip = "unzip", itemBg = "itemBg", imgProgress = "progressBg/bar/fill", textProgress = "textProgress",
    unzipAnim = "unzipAnim", textTitle = "textTitle", spriteStar = kit.starOn,
  },
  ui.image "itemBg" { sprite = art.game, position = { 0, PICTURE_Y } },
  ui.image "locked" { sprite = kit.lock, position = { 0, PICTURE_Y }, active = false },
  ui.label "textTitle" { text = "练一练", fontSize = 52, size = { 260, 68 }, position = { 0, -64 }, shrinkToFit = true },
  stars,
  ui.image "complete" { sprite = art.complete, position = { 104, PICTURE_Y + 96 }, active = false },
  plate("progressBg", {
    ui.label "textProgress" {
      text = "下载：0.0/0.0MB", fontSize = 28, size = { 240, 40 }, position = { 0, 19 }, shrinkToFit = true, wrap = false,
      color = palette.dark.blue,
    },
    ui.progress "bar" { width = 232, position = { 0, -19 } },
  }),
  plate("unzip", {
    ui.image "unzipAnim" { sprite = kit.spinner, size = { 76, 76 }, position = { -76, 0 } },
    ui.label "textUnzip" {
      text = "正在解压…", fontSize = 30, size = { 150, 44 }, position = { 34, 0 }, shrinkToFit = true, wrap = false,
      color = palette.dark.blue,
    },
  }),
})

-- The first module leads to the second. It nudges that way.
local function arrows(position)
  return ui.image "Arrows" {
    sprite = art.arrow, size = { 76, 76 }, position = position,
    c.Animator { controller = nudge },
  }
end
scene.template("Prefabs/main/Arrows", arrows())

scene.template("Prefabs/main/LevelMenu", ui.canvas "LevelMenu" {
  mode = "Overlay", sortingOrder = 500,
  c.LevelMenu { textName = "ribbon/Text", menuItems = "menuItems" },
  ui.shade "backdrop" { c.Animator { controller = dim } },
  ui.group "box" {
    size = { 860, 600 }, position = { 0, -22 },
    c.Animator { controller = drop },
    ui.panel "panel" { pin = "stretch", title = "", ribbonWidth = 580 },
    ui.iconButton "btnBack" { icon = "close", pin = "topRight", inset = -18, onClick = "ClickBack" },
  },
  -- Not in "box", which moves: the entries fall to a place in the world that is taken at the start.
  ui.group "menuItems" {
    size = { 800, ENTRY[2] }, position = { 0, -36 },
    arrows { 0, LANDING_Y + PICTURE_Y },
  },
})
