-- The tests, one card for each level, side by side on a sunny meadow. A card whose level is not yet
-- complete lies under a veil with a lock; an open one beckons with a start mark, or shows its score.
local exams = require "art.exams"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local scene = require "lib.scene"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local ITEM = { 356, 533 }
local THUMB_Y, MARK_Y = 24, -196

local function looping(name, motion)
  local machine = { default = name, states = { [name] = { motion, loop = true } } }
  return c.Animator { controller = figure.controller("Animations/examlist/" .. name, machine) }
end

scene.template("Prefabs/ExamList/ExamItem", ui.image "ExamItem" {
  sprite = exams.card, size = ITEM, catchesPointer = true,
  c.Button { sound = "Audios/ui/tap", onClick = scene.call "ClickItem" },
  c.ExamItem {
    textTitle = "ribbon/textTitle", textTitle2 = "textTitle2", imgThumbBg = "imgThumbBg", imgThumb = "imgThumb",
    score = "score", goLock = "goLock", begin = "begin", textScore = "score/textScore",
  },
  ui.image "imgThumbBg" { sprite = "Sprites/examlist/thumb_bg/0", size = exams.THUMB, position = { 0, THUMB_Y } },
  ui.image "imgThumb" { sprite = "Sprites/examlist/thumb/1", size = { exams.PICTURE, exams.PICTURE }, position = { 0, THUMB_Y } },
  ui.image "ribbon" {
    sprite = kit.ribbon, size = { 300, 108 }, pin = "top", inset = 16,
    ui.label "textTitle" {
      pin = "stretch", inset = { 60, 30, 60, 8 }, fontSize = 42, shrinkToFit = true, wrap = false,
      color = palette.white, outline = 3.5, outlineColor = palette.dark.red,
    },
  },
  ui.label "textTitle2" { position = { 0, -124 }, size = { 290, 56 }, fontSize = 40, shrinkToFit = true, wrap = false },
  ui.image "begin" {
    active = false, sprite = kit.icon.play, size = { 104, 104 }, position = { 0, MARK_Y },
    looping("beckon", m.pulse { scale = 1.08, time = 1.4 }),
  },
  ui.image "score" {
    active = false, sprite = exams.rosette, size = { 124, 124 }, position = { 0, MARK_Y },
    looping("shine", m.sway { angle = 5, time = 2.4 }),
    ui.label "textScore" {
      size = { 80, 50 }, fontSize = 38, shrinkToFit = true, wrap = false, font = "Fonts/Letters",
      color = palette.white, outline = 3, outlineColor = palette.dark.red,
    },
  },
  ui.group "goLock" {
    active = false, pin = "stretch",
    ui.image "veil" { sprite = exams.veil, pin = "stretch" },
    ui.image "lock" { sprite = kit.lock, size = { 112, 112 }, position = { 0, MARK_Y } },
  },
})

scene.define("ExamList", {
  scene.camera(),
  ui.canvas "Canvas" {
    ui.background "background" { sprite = exams.background },
    ui.group "ExamList" {
      pin = "stretch",
      c.ExamList { scrollContent = "scroll/Content" },
      ui.scroll "scroll" { pin = "stretchX", size = { 0, ITEM[2] }, position = { 0, -70 }, elastic = true },
      ui.image "title" { sprite = exams.title, pin = "top", inset = 8 },
      ui.iconButton "btnBack" { icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBack" },
    },
  },
})
