-- Tibo's star show, which ends a practise module: the stars that the module earned fly in, each with a
-- burst of sparkles, and Tibo cheers. A practise scene calls it inside its pack's description, so the show's
-- pictures and clips are the pack's own; its root is "success", switched off until the script shows it.
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local sound = require "lib.sound"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local object, c = scene.object, scene.components


local STAR_SIDES = { left = { -2.3, -0.15, 0.8 }, center = { 0, 0.25, 1 }, right = { 2.3, -0.15, 0.8 } }

local function starPicture(side, lit)
  local radius = 78
  local face = lit and { svg.glow(0, 0, 96, palette.light.yellow, 0.7), kit.draw.star(radius, "yellow") }
    or svg.shaded(svg.star(0, 3, radius * 1.08), palette.light.grey, palette.grey, { -1, -4 })
  return picture.draw(("Sprites/success/success_star_%s_%s"):format(side, lit and "on" or "off"), {
    size = { 210, 210 }, origin = "centre",
    svg.star(0, 4, radius * 1.25, { fill = palette.white, shadow = { y = 4, blur = 3, opacity = 0.25 } }, { points = 5, inner = 0.5, round = 0.18 }),
    face,
  })
end

local sparkleRig, sparkleParts = { { name = "burst" } }, {}
for i = 1, 8 do
  sparkleParts[i] = "sparkle" .. i
  sparkleRig[i + 1] = { name = sparkleParts[i], parent = "burst", scale = 1.3, color = palette.light.yellow, picture = kit.particle.sparkle, active = false }
end

local function successClips()
  for n = 1, 3 do sound.clip("Audios/Effect/main_effect_star" .. n, effects.star) end
  local counts = {
    { "一颗星星！", "yi4 ke1 xing1 xing1!" }, { "两颗星星！", "liang3 ke1 xing1 xing1!" }, { "三颗星星！", "san1 ke1 xing1 xing1!" },
  }
  local praise = {
    { { "加油哦，下次会更好！", "jia1 you2 o5, xia4 ci4 hui4 geng4 hao3!" }, { "没关系，我们再来！", "mei2 guan1 xi5, wo3 men5 zai4 lai2!" } },
    { { "真不错！", "zhen1 bu2 cuo4!" }, { "很好，继续加油！", "hen2 hao3, ji4 xu4 jia1 you2!" } },
    { { "太棒了！", "tai4 bang4 le5!" }, { "你真厉害！", "ni3 zhen1 li4 hai4!" } },
  }
  for n = 1, 3 do
    sound.chinese("Audios/main_star" .. n, counts[n][1], counts[n][2])
    for k = 1, 2 do sound.chinese(("Audios/main_star%d_%d"):format(n, k), praise[n][k][1], praise[n][k][2]) end
  end
end

local function success()
  successClips()
  local show = figure.skeleton("Animations/success/tibo_skeleton", tibo.rig(), {
    ["1"] = tibo.appear,
    ["2"] = { m.sequence(tibo.cheer, tibo.wave), times = 0 },
  })
  local sparkle = figure.skeleton("Animations/success/sparkle_skeleton", sparkleRig, {
    ["2"] = m.together(m.scatter { pieces = sparkleParts, reach = 150, time = 0.8 }, m.wait(0.9)),
  })
  local glow = picture.draw("Sprites/success/bg", {
    size = picture.SCREEN, density = 0.5,
    svg.rect(0, 0, picture.SCREEN[1], picture.SCREEN[2], 0, { fill = palette.shadow, opacity = 0.45 }),
    svg.glow(832, 384, 420, palette.light.yellow, 0.55),
  })
  local stars, anims = {}, {}
  for side, place in pairs(STAR_SIDES) do
    starPicture(side, true)
    table.insert(stars, object(side .. "Star") {
      position = { place[1], place[2], -0.1 }, scale = place[3],
      c.SpriteRenderer { sprite = starPicture(side, false), sortingOrder = 21 },
    })
    table.insert(anims, object(side .. "StarAnim") {
      position = { place[1], place[2], -0.2 }, c.Armature { skeleton = sparkle, sortingOrder = 22 },
    })
  end
  return object "success" {
    active = false,
    c.Success {
      successSuvi = "successSuvi", successStar = "successStar",
      leftStar = "leftStar", centerStar = "centerStar", rightStar = "rightStar",
      leftStarAnim = "leftStarAnim", centerStarAnim = "centerStarAnim", rightStarAnim = "rightStarAnim",
      flyStarPosition = { 4.2, 3.1, 0 },
    },
    object "bg" { c.SpriteRenderer { sprite = glow, sortingOrder = 20 } },
    object "successSuvi" { position = { -3.3, -3.2, -0.1 }, c.Armature { skeleton = show, animation = "1", sortingOrder = 21 } },
    object "successStar" { position = { 0.9, 0.6 }, scale = 0, stars, anims },
    object "AudioDub" { c.AudioSource {} },
    object "AudioEffect" { c.AudioSource {} },
  }
end

return success
