-- The covers of the scratch-off games: a card that a finger rubs away to find what is hidden under it.
--
--   scratch.card "silver" { 540, 420 }   -- a silvery card, for a letter
--   scratch.card "starry" { 420, 400 }   -- a card of the night sky, for an animal
--
-- A pack that calls it at its top level has it built in, once for each size, with a glint of sparkles and a big
-- question mark, so that a child sees at once that something waits beneath. scratch.frame draws what the card
-- stands in. A card is painted at a low density: the mask rubs squares of
-- its texels, so each square is a finger's width on the screen.
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local scenery = require "art.scenery"
local scene = require "lib.scene"
local sound = require "lib.sound"
local svg = require "lib.svg"

local light, dark, white = palette.light, palette.dark, palette.white

local scratch = {}

-- Texels per design pixel: a square of the mask, 61 texels wide, is then about 80 design pixels wide.
scratch.DENSITY = 0.75
local RADIUS, RIM = 34, 12

local tones = {
  silver = {
    face = svg.linear { from = { 0, 0 }, to = { 1, 1 }, light.grey, white, palette.grey, light.grey, white, palette.grey },
    rim = dark.grey,
    mark = light.purple, markLine = palette.purple,
    glints = function(width, height)
      return scenery.scatter(30, { -width / 2 + 30, -height / 2 + 30, width / 2 - 30, height / 2 - 30 }, function(x, y, chance, i)
        local tint = ({ white, light.yellow, light.purple, light.sky })[i % 4 + 1]
        if i % 3 == 0 then return svg.circle(x, y, 3 + 3 * chance, { fill = white, opacity = 0.8 }) end
        return kit.draw.sparkle(x, y, 8 + 10 * chance, tint)
      end)
    end,
  },
  starry = {
    face = svg.linear { light.night, { 0.55, palette.night }, { 1, dark.night } },
    rim = palette.purple,
    mark = light.yellow, markLine = palette.orange,
    glints = function(width, height)
      return {
        svg.group { at = { -width / 2, -height / 2 }, scenery.stars(60, { 16, 16, width - 16, height - 16 }) },
        scenery.scatter(9, { -width / 2 + 40, -height / 2 + 40, width / 2 - 40, height / 2 - 40 }, function(x, y, chance)
          return svg.star(x, y, 9 + 8 * chance, { fill = light.yellow, opacity = 0.9 })
        end),
      }
    end,
  },
}

local function card(tone, width, height)
  local look = tones[tone] or bake.fail("there is no scratch card '%s'", tone)
  local inner = { -width / 2 + RIM, -height / 2 + RIM, width - 2 * RIM, height - 2 * RIM }
  -- A band of light across the face, as on foil.
  local sheen = svg.group { opacity = 0.22, fill = white, clip = svg.rect(inner[1], inner[2], inner[3], inner[4], RADIUS - RIM),
    svg.polygon { { -width * 0.1, -height }, { width * 0.12, -height }, { -width * 0.3, height }, { -width * 0.52, height } },
    svg.polygon { { width * 0.25, -height }, { width * 0.31, -height }, { width * 0.09, height }, { width * 0.03, height } },
  }
  local question = math.min(width, height) * 0.5
  return {
    svg.rect(-width / 2, -height / 2, width, height, RADIUS, { fill = look.rim }),
    svg.rect(inner[1], inner[2], inner[3], inner[4], RADIUS - RIM, { fill = look.face }),
    sheen,
    look.glints(width, height),
    svg.rect(inner[1] + 10, inner[2] + 10, inner[3] - 20, inner[4] - 20, RADIUS - RIM - 6,
      { fill = "none", stroke = white, width = 4, opacity = 0.55 }),
    svg.text("?", 0, 0, { size = question, fill = look.mark, outlines = { { question * 0.06, look.markLine, question * 0.03 } } }),
  }
end

function scratch.card(tone)
  return function(size)
    local width, height = size[1], size[2]
    return picture.draw(("Sprites/scratch/%s_%dx%d"):format(tone, width, height), {
      size = { width, height }, origin = "centre", density = scratch.DENSITY, card(tone, width, height),
    })
  end
end

-- The frame that a card stands in, as on a prize board: a rim of warm wood with little lights all round it,
-- the card's own size inside. With a `back` the inside is a cream board for what the card hides; without,
-- the scene shows through it. `size` is the card's; the picture is FRAME wider on every side.
scratch.FRAME = 44
function scratch.frame(name, size, back)
  local band = scratch.FRAME - 10 -- The wood; the rest is room for its shadow.
  -- The wood is drawn as one broad stroke along the middle of the band, so that the inside stays open.
  local mid = { size[1] + band, size[2] + band }
  local corner = RADIUS + band / 2
  local function ring(style, dy)
    return svg.rect(-mid[1] / 2, -mid[2] / 2 + (dy or 0), mid[1], mid[2], corner, style)
  end
  -- The lights, along the straight of each side, in turn yellow, pink and sky.
  local lights, hues = {}, { "yellow", "pink", "sky" }
  local function side(from, to)
    local length = math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2)
    local count = math.max(1, math.floor(length / 62))
    for i = 0, count do
      local t = i / count
      local x, y = from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t
      local hue = hues[#lights % #hues + 1]
      lights[#lights + 1] = {
        svg.glow(x, y, 16, light[hue], 0.9),
        svg.circle(x, y, 7.5, palette[hue]),
        svg.circle(x - 2.5, y - 2.5, 2.8, { fill = white, opacity = 0.8 }),
      }
    end
  end
  local x, y = mid[1] / 2, mid[2] / 2
  side({ -x + corner, -y }, { x - corner, -y })
  side({ x, -y + corner }, { x, y - corner })
  side({ x - corner, y }, { -x + corner, y })
  side({ -x, y - corner }, { -x, -y + corner })
  for _, at in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } } do
    local d = corner * (1 - math.sqrt(0.5))
    lights[#lights + 1] = svg.star(at[1] * (x - d), at[2] * (y - d), 13, { fill = white, opacity = 0.95 }, { points = 4, inner = 0.35, round = 0.14 })
  end
  return picture.draw(name, {
    size = { size[1] + 2 * scratch.FRAME, size[2] + 2 * scratch.FRAME }, origin = "centre",
    back and svg.rect(-size[1] / 2 - 2, -size[2] / 2 - 2, size[1] + 4, size[2] + 4, RADIUS, svg.linear { white, { 1, palette.cream } }) or false,
    svg.group { shadow = { y = 6, blur = 5, opacity = 0.3 }, ring({ fill = "none", stroke = dark.orange, width = band }, 4) },
    ring { fill = "none", stroke = palette.orange, width = band },
    ring({ fill = "none", stroke = light.orange, width = band * 0.45 }, -3),
    ring { fill = "none", stroke = palette.mix(palette.orange, light.orange, 0.5), width = band * 0.3 },
    lights,
  })
end

-- What both games say and sound like, built in.
scratch.voice = {
  rub = sound.chinese("Audios/scratch/rub", "用手指把它擦开，看看下面藏着什么！",
    "yong4 shou2 zhi3 ba3 ta1 ca1 kai1, kan4 kan5 xia4 mian4 cang2 zhe5 shen2 me5!"),
  found = sound.chinese("Audios/scratch/found", "找到了，你真棒！", "zhao3 dao4 le5, ni3 zhen1 bang4!"),
}
scratch.sounds = {
  sparkle = sound.clip("Audios/scratch/fx_sparkle", effects.sparkle),
  cheer = sound.clip("Audios/scratch/fx_cheer", effects.applause),
  pop = sound.clip("Audios/scratch/fx_pop", effects.pop),
}

-- The hint: a hand, in the world, whose fingertip rubs to and fro over the lower half of the card from
-- where it is put, three strokes at a time. Lengths are world units.
local RUB = { 1.1, 0.35 }
local rubbing = figure.controller("Animations/scratch/rub_hint", { default = "loop", states = { loop = { m.sequence(
  m.fadeIn { time = 0.3 },
  m.keys("position", {
    { 0, { 0, 0 } }, { 0.45, { -RUB[1], RUB[2] * 0.3 } }, { 0.9, { 0, RUB[2] } }, { 1.35, { -RUB[1], RUB[2] * 1.5 } },
    { 1.8, { 0, RUB[2] * 2 } }, { 2.25, { -RUB[1], RUB[2] * 2.6 } },
  }),
  m.fade { time = 0.3 },
  m.wait(0.9)), loop = true } } })

-- Glints that come and go over a card of that size while it is there, as a child of its mask.
function scratch.glints(size, sortingOrder)
  return scene.object "glints" {
    particles.twinkle { shapeSize = { size[1] - 40, size[2] - 40 }, rate = 5, sortingOrder = sortingOrder },
  }
end

function scratch.hint(name, position, sortingOrder)
  return scene.object(name) {
    position = position,
    scene.components.SpriteRenderer { sprite = kit.hand, sortingOrder = sortingOrder },
    scene.components.Animator { controller = rubbing },
  }
end

-- The sources and the level script of a scratch scene: what the card hides is the object "found" with its
-- "glow", and the scene has "burst" and the star show's "success". `values` and `objects` are the script's
-- parameters of this scene, with the card's path as the object "card".
function scratch.script(values, objects)
  local valueParams = {
    { name = "rub", value = scratch.voice.rub }, { name = "found", value = scratch.voice.found },
    { name = "fxSparkle", value = scratch.sounds.sparkle }, { name = "fxCheer", value = scratch.sounds.cheer },
  }
  local objectParams = {
    { name = "found", value = "found" }, { name = "glow", value = "found/glow" }, { name = "burst", value = "burst" },
    { name = "success", value = "success" }, { name = "voice", value = "voice" }, { name = "effects", value = "effects" },
  }
  for _, each in ipairs(values) do table.insert(valueParams, each) end
  for _, each in ipairs(objects) do table.insert(objectParams, each) end
  return {
    scene.object "voice" { scene.components.AudioSource {} },
    scene.object "effects" { scene.components.AudioSource {} },
    scene.object "level" {
      scene.components.ScriptHostBehaviour { scriptName = "ScratchCard", valueParams = valueParams, objectParams = objectParams },
    },
  }
end

return scratch
