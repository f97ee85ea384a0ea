-- The films that a level queues (lessons, songs), one after another over the whole screen. VideoSceneMain
-- reads them from the current load, and goes on to what waits behind it.
local palette = require "lib.palette"
local scene = require "lib.scene"

local object, c = scene.object, scene.components

scene.define("VideoScene", {
  object "Main Camera" { position = { 0, 0, -10 }, c.Camera { background = palette.dark.night } },
  object "VideoPlayer" {
    c.SpriteRenderer {},
    c.VideoPlayer { audioOutputMode = "Direct" },
    c.VideoSceneMain { videoPlayer = "." },
  },
})
