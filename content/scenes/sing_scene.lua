-- The song module: the letter's song plays over the whole screen, and at its "ShowObjects" moment the sky
-- game or the sea game comes up around it. The video's timing file and the friends' bubbles are below
-- "Sing/<letter>/". In the top right corner, as in the test, the home button goes back to the map with the
-- level's stars; the skip button beside it ends the song.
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
    ui.iconButton "home" { icon = "home", pin = "topRight", inset = 16, onClick = scene.call("ClickReturnMain", nil, "SingMain") },
    ui.iconButton "btnSkin" { icon = "skip", pin = "topRight", inset = { 144, 16, 144, 16 }, onClick = scene.call("ClickSkin", nil, "SingMain") },
  },
})
