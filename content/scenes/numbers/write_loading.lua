-- The scene between two scenes of the number course: a rainbow over the hills, where three digits wait on
-- a path of stars for a second while the next scene is made ready.
local art = require "art.numbers_course"
local particles = require "lib.particles"
local scene = require "lib.scene"

local object, c = scene.object, scene.components

-- On the second, fourth and sixth stars of the path.
local STANDS = { { -3.04, -2.8 }, { 0, -2.58 }, { 3.04, -2.8 } }

local waiting = {}
for i, skeleton in ipairs(art.loadingDigits) do
  waiting[i] = object("digit" .. i) {
    position = STANDS[i], scale = 0.8,
    c.Armature { skeleton = skeleton, animation = i == 2 and "4" or "1", sortingOrder = 2 },
  }
end

scene.define("Write_Loading", {
  scene.camera(),
  object "background" { c.SpriteRenderer { sprite = art.loadingBackground, sortingOrder = -1 } },
  waiting,
  object "twinkle" { particles.twinkle { sortingOrder = 3 } },
  object "Write_Loading" { c.Write_Loading {} },
})
