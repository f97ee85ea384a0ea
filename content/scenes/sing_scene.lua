-- The song module: the letter's song plays over the whole screen, and at its "ShowObjects" moment the sky
-- game or the sea game comes up around it. The video's timing file and the friends' bubbles are below
-- "Sing/<letter>/".
local games = require "art.song_games"
local palette = require "lib.palette"
local scene = require "lib.scene"
local ui = require "lib.ui"

local object, c = scene.object, scene.components

scene.define("SingScene_1", {
  object "Main Camera" { position = { 0, 0, -10 }, c.Camera { background = palette.dark.night } },
  object "VideoPlayer" { c.SpriteRenderer { sortingOrder = -100 }, c.VideoPlayer { audioOutputMode = "Direct" } },
  games.sky(),
  games.sea(),
  games.stopZones(),
  object "SingMain" { c.SingMain { SkyGame = "SkyGame", SeaGame = "SeaGame" }, c.VideoNativeController {} },
  ui.canvas "SingCanvas" {
    mode = "Overlay", sortingOrder = 50,
    ui.iconButton "btnSkin" { icon = "skip", pin = "topRight", inset = 24, onClick = scene.call("ClickSkin", nil, "SingMain") },
  },
})
