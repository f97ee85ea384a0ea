-- The letter bubbles that the song's friends blow, for every letter: a shiny round bubble with the letter
-- inside, upper-case ("big_") from the left friend and lower-case ("lit_") from the right one, and the
-- letter's pictures and sounds below "Sing/<letter>/".
--
-- The bubble's skin plays "1" while it floats and "2" as it bursts; the letter inside ("Feel") floats with
-- "1" and jumps out with "3"; the splashes at its sides fly off with "1" and "4", and glint on with "3"
-- and "6".
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local effects = require "lib.effects"
local sound = require "lib.sound"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white
local order = 50 -- Over the games of the song, under their finish effects.

-- Design pixels across at scale 1; a bubble lives at 0.4 to 1 of that, so it is never under 100 wide.
local SIZE = 250
local RADIUS = SIZE / 2 / 100 -- In world units.
local BORN = 0.25 -- The scale at which it leaves the friend's mouth.
local LETTER = 150

local function skin(hue)
  local r = SIZE / 2 - 6
  return picture.draw("Sprites/song/bubble_" .. hue, {
    size = { SIZE, SIZE }, origin = "centre",
    svg.circle(0, 0, r, svg.radial { { 0, white, 0.08 }, { 0.7, light[hue], 0.28 }, { 0.93, palette[hue], 0.7 }, { 1, dark[hue], 0.85 } }),
    svg.circle(0, 0, r - 3, { fill = "none", stroke = white, width = 5, opacity = 0.55 }),
    svg.ellipse(-44, -52, 34, 17, { fill = white, opacity = 0.85, rotate = -38 }),
    svg.circle(-76, -12, 7, { fill = white, opacity = 0.75 }),
    svg.path("M54 70 Q80 44 86 12", { fill = "none", stroke = white, width = 7, opacity = 0.5 }),
  })
end
local drop = picture.draw("Sprites/song/bubble_drop", {
  size = { 40, 40 }, origin = "centre",
  svg.circle(0, 0, 14, { fill = light.sky, opacity = 0.9 }), svg.circle(-4, -4, 5, { fill = white }),
})

local DROPS = { "drop1", "drop2", "drop3", "drop4", "drop5", "drop6" }
local function skinSkeleton(hue)
  local rig = { { name = "film", picture = skin(hue) } }
  for _, name in ipairs(DROPS) do table.insert(rig, { name = name, active = false, picture = drop }) end
  return figure.skeleton("Animations/song/bubble_" .. hue .. "_skeleton", rig, {
    -- Wobbles as it floats.
    ["1"] = { m.on("film", m.keys("scale", { { 0, 1 }, { 0.6, { 1.04, 0.97 } }, { 1.2, 1 }, { 1.8, { 0.97, 1.04 } }, { 2.4, 1 } })), times = 0 },
    -- Bursts into droplets.
    ["2"] = m.together(m.on("film", m.burst { scale = 1.35, time = 0.35 }), m.scatter { pieces = DROPS, reach = 170, time = 0.5 }),
  })
end

-- The splashes at the sides: stars that fly off, and a glint left behind.
local star = picture.draw("Sprites/song/bubble_star", { size = { 60, 60 }, origin = "centre", kit.draw.star(24, "yellow") })
local glint = picture.draw("Sprites/song/bubble_glint", { size = { 50, 50 }, origin = "centre", kit.draw.sparkle(0, 0, 20, light.yellow) })
local function splashAnimations(side)
  local s = side == "left" and -1 or 1
  local fly = function(part, to, delay)
    return m.on(part, m.set("active", true), m.after(delay, m.move { to = to, time = 0.45, ease = "easeOutCubic" }),
      m.keys("scale", { { 0, 0.2 }, { 0.2 + delay, 1.1 }, { 0.5 + delay, 0 } }), m.spin { turns = 0.4, time = 0.5 + delay })
  end
  local splash = m.together(fly("star1", { 120 * s, 60 }, 0), fly("star2", { 150 * s, -30 }, 0.05), fly("glint", { 90 * s, 120 }, 0.1))
  local glinting = m.together(m.on("glint", m.set("active", true), m.move { to = { 60 * s, 40 }, time = 0.01 }),
    m.on("glint", m.after(0.8, m.twinkle { time = 0.9 })), m.wait(2.4))
  return splash, glinting
end
local splashRig = {
  { name = "star1", active = false, picture = star },
  { name = "star2", active = false, picture = star },
  { name = "glint", active = false, scale = 0, picture = glint },
}
local leftSplash, leftGlint = splashAnimations("left")
local rightSplash, rightGlint = splashAnimations("right")
local splashSkeleton = figure.skeleton("Animations/song/bubble_splash_skeleton", splashRig, {
  ["1"] = leftSplash, ["3"] = leftGlint, ["4"] = rightSplash, ["6"] = rightGlint,
})

-- The letter inside: it floats, and jumps out when the bubble bursts.
local function letterSkeleton(path, letterPicture)
  return figure.skeleton(path, { { name = "letter", picture = letterPicture } }, {
    ["1"] = { m.on("letter", m.sway { angle = 6, time = 2.6 }, m.bob { height = 6, time = 1.3 }, m.after(1.3, m.bob { height = 6, time = 1.3 })), times = 0 },
    ["3"] = m.on("letter", m.keys("scale", { { 0, 1 }, { 0.25, 1.5, "easeOutBack" }, { 0.7, 0 } }), m.spin { turns = 1, time = 0.7 },
      m.keys("position", { { 0, { 0, 0 } }, { 0.7, { 0, 90 } } })),
  })
end

local function bubbleTemplate(w, kind, text, component, hue)
  local letterPicture = picture.draw(svg.format("Sing/%s/Sprites/sing_%s_%s", w, kind, w), {
    size = { LETTER, LETTER }, origin = "centre",
    lettering.fitted(text, LETTER - 20, LETTER - 20),
  })
  local name = (kind == "big" and "big_" or "lit_") .. w
  scene.template(svg.format("Sing/%s/Prefabs/%s", w, name), object(name) {
    scale = { BORN, BORN, 1 },
    c.RigidBody { gravityScale = 0, mass = 1, linearDamping = 0.5, fixedRotation = true, bounce = 0.6, friction = 0 },
    c.CircleCollider { radius = RADIUS },
    component { Feel = "Feel" },
    object "Bubble" {
      c.Armature { skeleton = skinSkeleton(hue), animation = "1", sortingOrder = order + 2 },
      c.CircleCollider { radius = RADIUS },
    },
    object "Feel" {
      c.Armature { skeleton = letterSkeleton(svg.format("Animations/song/%s_%s_letter_skeleton", kind, w), letterPicture), animation = "1", sortingOrder = order + 1 },
    },
    object "cibang_left" { position = { -RADIUS * 0.8, 0 }, c.Armature { skeleton = splashSkeleton, sortingOrder = order + 3 } },
    object "cibang_right" { position = { RADIUS * 0.8, 0 }, c.Armature { skeleton = splashSkeleton, sortingOrder = order + 3 } },
    object "ItemDrop" {
      c.ParticleSystem {
        sprite = letterPicture, sortingOrder = order + 4, playOnCreate = false,
        duration = 0.5, bursts = { { count = 10 }, { time = 0.25, count = 8 } },
        shapeSize = 120, startLifetime = { 1.4, 2 }, speed = { 250, 600 }, direction = 90, spread = 200,
        gravity = 700, drag = 0.6, size = { 50, 90 }, spin = { -120, 120 },
        sizeOverLife = { 0.5, 1, 1, 1, 0.7 }, alphaOverLife = { 1, 1, 1, 1, 0 },
      },
    },
  })
end

local BIG_HUES = { "sky", "pink", "lime", "purple", "orange", "teal" }
for i = 0, 25 do
  local w = string.char(("a"):byte() + i)
  bubbleTemplate(w, "big", w:upper(), c.SingBigAlphaAction, BIG_HUES[i % #BIG_HUES + 1])
  bubbleTemplate(w, "lit", w, c.SingLitAlphaAction, BIG_HUES[(i + 3) % #BIG_HUES + 1])

  -- A pop, then the letter: "Big A!" from the upper-case bubble, "little a" from the lower-case one.
  sound.clip(svg.format("Sing/%s/Audios/big_%s", w, w), piece.mix { { 0, effects.pop }, { 0.15, piece.english("Big [" .. w .. "]!") } })
  sound.clip(svg.format("Sing/%s/Audios/lit_%s", w, w), piece.mix { { 0, effects.pop }, { 0.15, piece.english("little [" .. w .. "]") } })
  sound.letter(svg.format("Sing/%s/Audios/%s", w, w), w)
end
