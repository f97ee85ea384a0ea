-- The reward that lies over a module's last scene: the scene dims, and on a panel Tibo pops up and cheers
-- while the stars that the child earned light up beside him. The panel shrinks away at the end.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local rewards = require "art.rewards"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local svg = require "lib.svg"
local tibo = require "figures.tibo"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, white = palette.light, palette.white

local PANEL = { 880, 500 }
local TIBO, TIBO_SCALE = { -250, -150 }, 0.95
local STARS = { { 0, 10 }, { 165, 60 }, { 330, 10 } }

-- An evening window onto the sky inside the panel, with a cloud for Tibo to stand on.
local view = picture.draw("Sprites/rewards/popup_sky", {
  size = { PANEL[1] - 80, PANEL[2] - 110 }, origin = "centre",
  svg.group {
    clip = svg.rect(-400, -195, 800, 390, 40),
    svg.rect(-400, -195, 800, 390, 0, svg.linear { palette.night, { 0.6, palette.purple }, { 1, light.pink } }),
    svg.group { at = { -832, -384 }, scenery.stars(26, { 440, 200, 1220, 420 }) },
    scenery.cloud(-250, 150, 1.05, white, light.purple),
  },
  svg.rect(-400, -195, 800, 390, 40, { fill = "none", stroke = light.orange, width = 6 }),
})

local function starPlace(n)
  local rig, machine = rewards.starBurst(190)
  return ui.image("star" .. n) {
    sprite = rewards.starOff, position = STARS[n], size = n == 2 and { 180, 180 } or { 150, 150 },
    object "starEffect" { active = false, scale = 100, figure.animated("Animations/rewards/popup_burst", rig, machine) },
  }
end

local cheering = m.sequence(tibo.cheer, m.fill(0.8, tibo.idle), tibo.hop, tibo.wave, m.fill(0.6, tibo.idle))

scene.template("Prefabs/RewardStar/RewardStar", ui.canvas "RewardStar" {
  mode = "Overlay", sortingOrder = 900,
  c.RewardStarPopup {
    mask = "mask", content = "content", animatorTibo = "tibo", star1 = "star1", star2 = "star2", star3 = "star3",
    spriteStarOn = rewards.starOn, audioEffect = "AudioEffect", audioDub = "AudioDub",
  },
  ui.image "mask" { pin = "stretch", solid = true, catchesPointer = true, color = palette.shadow .. "aa" },
  ui.group "content" {
    size = PANEL,
    ui.panel "panel" { size = PANEL },
    ui.image "view" { sprite = view, position = { 0, -4 } },
    object "tibo" {
      position = TIBO, scale = 100 * TIBO_SCALE,
      figure.animated("Animations/rewards/popup_tibo", tibo.rig(), {
        default = "1",
        states = { ["1"] = tibo.appear, ["2"] = { cheering, loop = true } },
      }),
    },
    starPlace(1), starPlace(2), starPlace(3),
  },
  object "AudioEffect" { c.AudioSource {} },
  object "AudioDub" { c.AudioSource {} },
})
