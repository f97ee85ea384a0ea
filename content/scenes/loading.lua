-- The scene between two others. It puts up one of the templates of content/loading/.
local scene = require "lib.scene"
local ui = require "lib.ui"

local object, c = scene.object, scene.components

scene.define("Loading", {
  scene.camera(),
  object "AudioPlayer" { c.AudioSource {} },
  ui.canvas "Loading" {
    mode = "Overlay",
    c.Loading { btnBack = "btnLoadingBack" },
    ui.iconButton "btnLoadingBack" { active = false, icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBtnBack" },
  },
})
