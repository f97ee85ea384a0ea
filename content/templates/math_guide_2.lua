-- The train guide: a little train pulls into a meadow station, the child taps two heaps of vegetables into
-- its carriages, and the numbers of the sum rise into a line of bubbles at the top. Guide2 moves it all;
-- its positions are relative to the middle of the view, in world units of 100 design pixels.
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

-- Drawn in this order over the scene below: the meadow, the train, the vegetables, the bubbles, the hand.
local ORDER = { backdrop = 500, train = 510, wheels = 511, vegetables = 520, bubble = 530, number = 531, hint = 540 }
local TRAIN_START = { 13, -2.49, 0 } -- Off the right of the widest screen; it stops at x 0.61.
local KINDS = { corn = "ear-of-corn", eggplant = "eggplant", tomato = "tomato" }
local PER_KIND = 9 -- Guide2::kMostOfAKind
local VEGETABLE = 0.96 -- Its size on the screen, in units.

---- The meadow station

local RAIL_Y = 750 -- Design pixels from the top, where the wheels run.

local function track()
  local shapes = { svg.rect(0, RAIL_Y + 6, 1664, 48, 0, light.brown) }
  for x = 10, 1664, 56 do shapes[#shapes + 1] = svg.rect(x, RAIL_Y + 2, 34, 22, 6, palette.brown) end
  shapes[#shapes + 1] = svg.rect(0, RAIL_Y - 6, 1664, 10, 5, palette.grey)
  shapes[#shapes + 1] = svg.rect(0, RAIL_Y - 6, 1664, 4, 2, light.grey)
  return shapes
end

local backdrop = picture.background("Sprites/guide/train_meadow", {
  scenery.sky "day",
  scenery.sun(1420, 120, 0.8),
  scenery.cloud(300, 110, 0.7), scenery.cloud(980, 80, 0.55), scenery.cloud(1560, 220, 0.45),
  scenery.hills(470),
  scenery.tree(120, 520, 0.9), scenery.pine(1580, 520, 0.8), scenery.bush(1460, 560, 0.7),
  svg.rect(0, 600, 1664, 168, 0, palette.green),
  scenery.scatter(18, { 20, 610, 1644, 690 }, function(x, y, chance) return scenery.grass(x, y, 0.5 + 0.4 * chance) end),
  scenery.flower(60, 640, 0.6), scenery.flower(1610, 650, 0.6, palette.pink),
  track(),
})

---- The train, facing left. Its origin is the middle of the carriages' tubs; y up in the rig, down in SVG.

local locomotive = picture.draw("Sprites/guide/locomotive", {
  size = { 340, 250 }, origin = { 170, 150 },
  -- The cab at the back, the boiler in front, the chimney on top.
  svg.shaded(svg.rect(40, -90, 100, 150, 18), light.red, palette.red, { 6, 6 }),
  svg.shaded(svg.rect(28, -104, 124, 26, 13), palette.orange, dark.orange, { 0, 4 }),
  svg.rect(62, -64, 56, 46, 12, light.sky),
  svg.circle(76, -50, 7, white),
  svg.shaded(svg.rect(-140, -20, 190, 80, 40), palette.blue, dark.blue, { 6, 6 }),
  svg.rect(-100, -20, 12, 80, 0, light.blue), svg.rect(-40, -20, 12, 80, 0, light.blue),
  svg.shaded(svg.path("M-120 -20 L-128 -78 H-88 L-96 -20 Z"), palette.red, dark.red, { 4, 0 }),
  svg.shaded(svg.rect(-134, -92, 52, 18, 9), palette.orange, dark.orange, { 0, 3 }),
  svg.shaded(svg.circle(-140, 20, 22), light.yellow, palette.yellow, { 3, 3 }),
  svg.circle(-144, 16, 8, white),
  svg.shaded(svg.rect(-150, 60, 300, 24, 12), palette.night, dark.night, { 0, 4 }),
  -- A friendly face on the boiler's front.
  svg.circle(-80, 12, 7, palette.ink), svg.circle(-48, 12, 7, palette.ink),
  svg.circle(-82, 9, 2.5, white), svg.circle(-50, 9, 2.5, white),
  svg.path("M-76 32 Q-64 44 -52 32", { fill = "none", stroke = palette.ink, width = 5 }),
  svg.circle(-94, 28, 7, palette.blush), svg.circle(-34, 28, 7, palette.blush),
})

local function carriagePicture(name, hue)
  return picture.draw("Sprites/guide/" .. name, {
    size = { 180, 120 }, origin = { 90, 30 },
    svg.shaded(svg.rect(-80, -6, 160, 70, 22), light[hue], palette[hue], { 6, 6 }),
    svg.shaded(svg.rect(-88, -14, 176, 18, 9), palette.orange, dark.orange, { 0, 4 }),
    svg.rect(-60, 14, 120, 8, 4, palette.mix(light[hue], white, 0.5)),
    svg.shaded(svg.rect(-86, 58, 172, 22, 11), palette.night, dark.night, { 0, 4 }),
  })
end

local wheel = picture.draw("Sprites/guide/wheel", {
  size = { 64, 64 }, origin = "centre",
  svg.shaded(svg.circle(0, 0, 28), palette.night, dark.night, { 2, 3 }),
  svg.circle(0, 0, 18, palette.grey),
  svg.line("M-18 0 H18 M0 -18 V18", 5, dark.grey),
  svg.circle(0, 0, 7, light.yellow),
})

local puff = picture.draw("Sprites/guide/puff", {
  size = { 96, 80 }, origin = "centre",
  svg.shaded({ svg.circle(-18, 6, 24), svg.circle(10, -6, 28), svg.circle(26, 12, 20) }, white, light.grey, { 3, 4 }),
})

local coupling = picture.draw("Sprites/guide/coupling", {
  size = { 60, 20 }, origin = "centre", svg.shaded(svg.rect(-28, -6, 56, 12, 6), palette.grey, dark.grey, { 0, 2 }),
})

local locomotiveSkeleton = figure.skeleton("Animations/guide/locomotive_skeleton", {
  { name = "engine", at = { -325, -6 }, picture = locomotive },
}, {
  ["1"] = { m.on("engine", m.breathe { depth = 0.015, time = 1.2 }), times = 0 },
  ["5"] = m.on("engine", m.together(m.hop { height = 14, time = 0.5, squash = 0.06 }, m.after(0.5, m.shake { angle = 3, time = 0.6 }))),
})

local function carriageSkeleton(name, hue)
  return figure.skeleton("Animations/guide/" .. name .. "_skeleton", {
    { name = "tub", at = { 0, -10 }, picture = carriagePicture(name, hue) },
  }, {
    ["3"] = { m.on("tub", m.breathe { depth = 0.01, time = 2 }), times = 0 },
    -- The tub dips under what lands in it and springs back.
    ["4"] = m.on("tub", m.keys("scale", { { 0, 1 }, { 0.1, { 1.06, 0.9 } }, { 0.25, { 0.97, 1.05 } }, { 0.4, 1 } })),
  })
end

-- Under the locomotive, then two under each carriage.
local WHEEL_XS = { -440, -320, -210, -150, -42, 28, 136 }
local function wheelRig()
  local rig = {}
  for i, x in ipairs(WHEEL_XS) do rig[#rig + 1] = { name = "wheel" .. i, at = { x, -90 }, picture = wheel } end
  return rig
end
local function allWheels(motion)
  local all = {}
  for i = 1, #WHEEL_XS do all[#all + 1] = m.on("wheel" .. i, motion) end
  return m.together(all)
end
local wheelsSkeleton = figure.skeleton("Animations/guide/wheels_skeleton", wheelRig(), {
  ["1"] = { allWheels(m.spin { turns = 1, time = 0.8 }), times = 0 },
  -- The jolt of stopping.
  ["2"] = allWheels(m.keys("angle", { { 0, 0 }, { 0.2, 30 }, { 0.4, 0 } })),
})

local smokeSkeleton = figure.skeleton("Animations/guide/smoke_skeleton", {
  { name = "puff1", at = { -440, 100 }, picture = puff },
  { name = "puff2", at = { -420, 140 }, picture = puff, scale = 0.7 },
}, {
  ["1"] = {
    m.together(
      m.on("puff1", m.together(m.move { from = { 0, 0 }, to = { 40, 70 }, time = 0.9 }, m.fade { time = 0.9 })),
      m.on("puff2", m.after(0.45, m.move { from = { 0, 0 }, to = { 50, 80 }, time = 0.9 }, m.fade { time = 0.9 }))),
    times = 0,
  },
})

local train = object "train" {
  position = TRAIN_START,
  object "locomotive" { c.Armature { skeleton = locomotiveSkeleton, animation = "1", sortingOrder = ORDER.train } },
  object "coupling1" { position = { -1.76, -0.55 }, c.SpriteRenderer { sprite = coupling, sortingOrder = ORDER.train } },
  object "coupling2" { position = { -0.07, -0.55 }, c.SpriteRenderer { sprite = coupling, sortingOrder = ORDER.train } },
  object "carriage1" { position = { -0.96, 0 }, c.Armature { skeleton = carriageSkeleton("carriage_yellow", "yellow"), animation = "3", sortingOrder = ORDER.train } },
  object "carriage2" { position = { 0.82, 0 }, c.Armature { skeleton = carriageSkeleton("carriage_purple", "purple"), animation = "3", sortingOrder = ORDER.train } },
  object "wheels" { c.Armature { skeleton = wheelsSkeleton, animation = "1", sortingOrder = ORDER.wheels } },
  object "smoke" { c.Armature { skeleton = smokeSkeleton, animation = "1", sortingOrder = ORDER.wheels } },
}

---- The vegetables: a heap of each kind

local hop = sound.clip("Audios/Guide/guide_hop", piece.sequence { effects.pop, 0.05, piece.gain(effects.boing, -8) })

-- A few sit in the middle of their heap; more fill the row below, then the row above.
local ROWS = { 0, -1, 1 }
for kind, icon in pairs(KINDS) do
  local sprite = picture.noto("Sprites/guide/" .. kind, icon, 120)
  local children = {}
  for i = 0, PER_KIND - 1 do
    local column, row = i % 3, ROWS[i // 3 + 1]
    children[#children + 1] = object(kind .. i) {
      position = { (column - 1) * 1.0 + (row % 2) * 0.12, row * 0.95 },
      scale = { VEGETABLE / 1.2, VEGETABLE / 1.2, 1 },
      c.SpriteRenderer { sprite = sprite, sortingOrder = ORDER.vegetables },
      kind == "tomato" and c.CircleCollider { radius = 0.6 } or c.BoxCollider { size = { 1.2, 1.2 } },
      c.AudioSource { clip = hop },
    }
  end
  scene.template("Prefabs/guide/" .. kind, object(kind) { children })
end

---- The formula bubbles: the same numbers, signs and bubbles as the fruit guide's (math_guide_1.lua)

local NUMBER_BUBBLE, SIGN_BUBBLE = "Animations/guide_number_skeleton", "Animations/guide_sign_skeleton"

local function numberBubble(name)
  return object(name) {
    position = { 0, -6 }, scale = { 0, 0, 1 },
    object "anim" { c.Armature { skeleton = NUMBER_BUBBLE, animation = "1", sortingOrder = ORDER.bubble } },
    object "num" { c.SpriteRenderer { sprite = "Sprites/guide/guide_num0", sortingOrder = ORDER.number } },
  }
end

-- The signs wait below the screen and rise into the line between the numbers.
local function signBubble(name, x, part, sign)
  return object(name) {
    position = { x, -5.2 }, scale = { 0.8, 0.8, 1 },
    object "bubbleAnim" { c.Armature { skeleton = SIGN_BUBBLE, animation = "1", sortingOrder = ORDER.bubble } },
    object(part) { c.SpriteRenderer { sprite = sign, sortingOrder = ORDER.number } },
  }
end

---- The hand that shows what to tap

local handSkeleton = figure.skeleton("Animations/guide/hand_skeleton", {
  { name = "hand", picture = kit.hand },
}, {
  ["1"] = { m.on("hand", m.keys("position", { { 0, { 0, 0 } }, { 0.4, { 14, -18 } }, { 0.8, { 0, 0 } } })), times = 0 },
})

---- Sounds

-- The numbers, the signs and "Guide/guide_appear" are the fruit guide's.
sound.chinese("Audios/Guide/train_tap", "请你点蔬菜，把它们送上火车。",
  "qing2 ni2 dian3 shu1 cai4, ba3 ta1 men5 song4 shang4 huo3 che1.")

-- Chugging in, slowing down at the end.
sound.clip("Audios/Guide/guide_train", piece.cut(notes.effect {
  tempo = 200, room = 0.2,
  { "drums", "kick hat snare hat kick hat snare hat kick hat snare hat kick hat snare hat kick hat snare hat kick . snare . kick:2", velocity = 70 },
  { "breath", "C4:2 . . C4:2 . . C4:2 . . C4:2 . . C4:2 . . C4:4", step = 1 / 2, velocity = 50 },
}, 3.6))
sound.clip("Audios/Guide/guide_train_call", notes.effect {
  tempo = 120, room = 0.4,
  { "ocarina", "E5+G5 . E5+G5:2", velocity = 80 }, { "flute", "E5+G5 . E5+G5:2", velocity = 60 },
})

---- The guide

scene.template("Prefabs/guide/mathguide2", object "mathguide2" {
  c.Guide2 {},
  object "guide_bg1" {
    c.SpriteRenderer { sprite = backdrop, sortingOrder = ORDER.backdrop },
    c.BoxCollider { size = { 16.64, 7.68 } },
  },
  train,
  numberBubble "bubbleNum1",
  numberBubble "bubbleNum2",
  numberBubble "bubbleNum3",
  signBubble("bubbleOperator", -1.5, "bubbleType", "Sprites/guide/guide_add"),
  signBubble("bubbleEqual", 1.5, "bubbleSign", "Sprites/guide/guide_equal"),
  object "hint" {
    active = false,
    object "hand" { position = { 0.1, -0.1 }, c.Armature { skeleton = handSkeleton, animation = "1", sortingOrder = ORDER.hint } },
  },
  object "GuideAudioDub" { c.AudioSource {} },
  object "GuideAudioEffects" { c.AudioSource {} },
  ui.canvas "guideCanvas" {
    mode = "Overlay", sortingOrder = 900,
    ui.iconButton "btnGuideBack" { icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBack" },
  },
})
