-- The two reward scenes at the end of a digit's course, and what they share: the digit's board with its
-- four pieces, the ring of light, the stars, the toys that float up at the end, and every sound and voice.
--
--   local rewards = require "art.numbers_rewards"
--   rewards.scene("Write_Ping", { manager = c.Write_Pin {}, backdrop = ..., box = ..., ... })
--
-- The digit's character breaks into four pieces (the "pins"): the quarters of its numeral, or for the
-- narrow 1 four bands. Each piece is drawn with its origin at its middle, and the board's slots sit at the
-- same middles, so a piece that reaches its slot completes the numeral.
local digits = require "figures.digits"
local effects = require "lib.effects"
local figure = require "lib.figure"
local frame = require "art.numbers_frame"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local sound = require "lib.sound"
local svg = require "lib.svg"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local rewards = {}

-- Places in world units. The board stands where the character stops, right of the middle; the pieces
-- fall from the box (or rocket) left of the middle and land on the grass in front, where both a 4:3
-- and a wide screen show them.
rewards.place = {
  start = { -9, -2, 0 },
  spot = { 2.5, -2.2, 0 },
  box = { -1.2, -2.0, 0 },
  rocket = { -0.9, -2.0, 0 },
  floor = -3.0,
  wall = 4.6,
  ceiling = 3.45,
}
rewards.order = {
  backdrop = -100, rug = -60, board = -50, box = -40, pins = -45, ring = -20, character = -10,
  effects = 20, stars = 30, mask = 40, toys = 50, toyEffects = 60,
}

local PIECES = 4
local BOARD_SIZE, WIDE_BOARD_SIZE = 420, 360 -- "10" is wider, so its numeral is drawn smaller.
local GLYPH = 0.47 -- Half the height of a numeral with its rim, as a share of its size.
local GROUND_GAP = 12

local function sizeOf(n) return n == 10 and WIDE_BOARD_SIZE or BOARD_SIZE end
local function widthOf(n) return math.ceil(lettering.width(tostring(n), sizeOf(n))) + 40 end
-- The numeral's middle above the ground.
local function middleOf(n) return GLYPH * sizeOf(n) + GROUND_GAP end
-- The cut of piece k, in the numeral's own space (y down, 0 at its middle): its middle, and the box it
-- keeps, which reaches far out on the outer sides so that nothing of the rim is lost. The narrow 1 is cut
-- into four bands from the top; the others into quarters, in reading order.
local FAR = 1000
local function cut(n, k)
  local half = GLYPH * sizeOf(n)
  if n == 1 then
    local height = 2 * half / PIECES
    local top, bottom = -half + (k - 1) * height, -half + k * height
    return { 0, (top + bottom) / 2 }, { -FAR, k == 1 and -FAR or top, FAR, k == PIECES and FAR or bottom },
      { widthOf(n), height + 40 }
  end
  local quarterX = (widthOf(n) - 40) / 4
  local left, upper = k % 2 == 1, k <= 2
  local box = { left and -FAR or 0, upper and -FAR or 0, left and 0 or FAR, upper and 0 or FAR }
  return { left and -quarterX or quarterX, upper and -half / 2 or half / 2 }, box, { 2 * quarterX + 60, half + 60 }
end

-- Where the slot of piece k lies from the board's foot, in world units.
function rewards.slot(n, k)
  local centre = cut(n, k)
  return { centre[1] / 100, (middleOf(n) - centre[2]) / 100 }
end

-- Wide enough for a finger on any piece, and to keep the pieces apart as they land.
local PIECE_RADIUS = 0.65

---- The board and its pieces

for n = 1, 10 do
  local text, size, hue = tostring(n), sizeOf(n), lettering.hue(tostring(n))
  local width, middle = widthOf(n), middleOf(n)
  local pale = palette.mix(light[hue], white, 0.35)

  -- The numeral seen through, with a dashed line round it and soft seams where the pieces go.
  local seams
  if n == 1 then
    seams = {}
    for k = 1, PIECES - 1 do
      local _, box = cut(n, k)
      seams[k] = svg.line(("M%s %s H%s"):format(-width / 2, box[4], width / 2), 5, pale)
    end
  else
    seams = svg.line(("M%s 0 H%s M0 %s V%s"):format(-width / 2, width / 2, -size, size), 5, pale)
  end
  local halo = { size = size, fill = white, weight = 0.035 * size, outlines = { { 0.055 * size, white } } }
  picture.draw("Sprites/pinnum_tip_" .. n, {
    size = { width, 2 * middle + 8 }, origin = { width / 2, 2 * middle },
    svg.ellipse(0, -4, width * 0.42, 18, { fill = palette.shadow, opacity = 0.16 }),
    svg.group {
      at = { 0, -middle },
      svg.group { opacity = 0.55, svg.text(text, 0, 0, halo) },
      svg.group { opacity = 0.5, svg.text(text, 0, 0, { size = size, fill = light[hue] }) },
      svg.group { stroke = palette.mix(palette[hue], white, 0.2), width = 8, dash = { 18, 12 },
        svg.text(text, 0, 0, { size = size, fill = "none" }) },
      svg.group { clip = svg.text(text, 0, 0, { size = size }), seams },
    },
  })

  -- Piece k: the numeral cut to its part, in full colour, with a shadow that lifts it off the board.
  for k = 1, PIECES do
    local centre, box, pictureSize = cut(n, k)
    picture.draw("Sprites/pin_" .. n .. "/" .. k, {
      size = pictureSize, origin = "centre",
      svg.group {
        shadow = { y = 4, blur = 3, opacity = 0.3 },
        svg.group {
          at = { -centre[1], -centre[2] },
          clip = svg.rect(box[1], box[2], box[3] - box[1], box[4] - box[2], 0, white),
          lettering.shape(text, size),
        },
      },
    })
  end
end

-- Where the character will stand: a round patch of light on the grass.
local spot = picture.draw("Sprites/numbers/rewards/spot", {
  size = { 260, 90 }, origin = "centre",
  svg.ellipse(0, 0, 120, 34, svg.radial { { 0, light.yellow, 0.9 }, { 0.7, palette.yellow, 0.5 }, { 1, palette.yellow, 0 } }),
  kit.draw.sparkle(-70, -10, 12, white), kit.draw.sparkle(64, 6, 10, white), kit.draw.sparkle(10, -22, 8, white),
})

---- The ring of light and the stars of the end

local ring = picture.draw("Sprites/numbers/rewards/ring", {
  size = { 560, 560 }, origin = "centre",
  svg.circle(0, 0, 270, svg.radial { { 0.55, light.yellow, 0 }, { 0.8, light.yellow, 0.8 }, { 0.9, white, 0.9 }, { 1, light.yellow, 0 } }),
  kit.draw.sparkle(0, -246, 22, white), kit.draw.sparkle(246, 0, 18, white),
  kit.draw.sparkle(0, 246, 22, white), kit.draw.sparkle(-246, 0, 18, white),
})
rewards.ringSkeleton = figure.skeleton("Animations/numbers/rewards/ring_skeleton", { { name = "ring", picture = ring } }, {
  ["1"] = m.together(
    m.keys("scale", { { 0, 0.2 }, { 0.5, 1.1, "easeOutBack" }, { 1.6, 1.2 } }),
    m.spin { turns = 0.35, time = 1.8, ease = "easeOutSine" },
    m.keys("opacity", { { 0, 0 }, { 0.3, 1 }, { 1.3, 1 }, { 1.8, 0 } })),
})

local STAR_PLACES = { { -230, 200 }, { 0, 300 }, { 230, 200 }, { -300, -20 }, { 300, -20 }, { -160, 380 }, { 160, 380 } }
local bigStar = picture.draw("Sprites/numbers/rewards/star", { size = { 110, 110 }, origin = "centre", kit.draw.star(48, "yellow") })
local starRig = {}
local starShow = {}
for i, at in ipairs(STAR_PLACES) do
  starRig[i] = { name = "star" .. i, at = at, scale = i > 3 and 0.6 or 1, picture = bigStar }
  starShow[i] = m.on("star" .. i, m.after(0.12 * i, m.popIn()), m.after(0.12 * i + 0.45, m.times(3, m.twinkle { time = 0.9 })))
end
rewards.starSkeleton = figure.skeleton("Animations/numbers/rewards/stars_skeleton", starRig, {
  ["1"] = { m.together(starShow), times = 0 },
})

---- The magic box

local function starsOn(hue, spots)
  local all = {}
  for i, at in ipairs(spots) do all[i] = svg.star(at[1], at[2], at[3], hue) end
  return all
end

local boxBody = picture.draw("Sprites/numbers/rewards/box_body", {
  size = { 260, 200 }, origin = { 130, 196 },
  svg.ellipse(0, -4, 116, 14, { fill = palette.shadow, opacity = 0.2 }),
  svg.shaded(svg.rect(-110, -180, 220, 172, 26), palette.purple, dark.purple, { 8, 10 }),
  svg.rect(-110, -120, 220, 26, 0, palette.yellow),
  svg.rect(-110, -120, 220, 8, 0, light.yellow),
  starsOn(light.yellow, { { -62, -58, 18 }, { 60, -48, 14 }, { 0, -150, 16 }, { -70, -154, 9 }, { 72, -152, 10 } }),
  svg.path("M-100 -168 Q-60 -176 -40 -170", { fill = "none", stroke = light.purple, width = 8 }),
})
local boxLid = picture.draw("Sprites/numbers/rewards/box_lid", {
  size = { 270, 80 }, origin = { 135, 62 },
  svg.shaded(svg.rect(-124, -40, 248, 44, 18), palette.pink, dark.pink, { 6, 6 }),
  svg.rect(-18, -40, 36, 44, 0, palette.yellow),
  svg.circle(-26, -50, 16, palette.yellow), svg.circle(26, -50, 16, palette.yellow), svg.circle(0, -44, 11, dark.yellow),
})
local puff = picture.draw("Sprites/numbers/rewards/puff", { size = { 60, 60 }, origin = "centre", kit.draw.sparkle(0, 0, 26, light.yellow) })

local BOX_PUFFS = { "puff1", "puff2", "puff3", "puff4", "puff5", "puff6" }
local boxRig = {
  { name = "body", picture = boxBody },
  { name = "lid", parent = "body", at = { 0, 180 }, picture = boxLid },
}
for i, name in ipairs(BOX_PUFFS) do table.insert(boxRig, { name = name, parent = "body", at = { 0, 200 }, active = false, picture = puff }) end

rewards.boxSkeleton = figure.skeleton("Animations/numbers/rewards/magic_box_skeleton", boxRig, {
  -- Waits with a little wobble of its lid.
  ["2"] = m.together(m.on("body", m.breathe { depth = 0.03, time = 1.2 }), m.on("lid", m.sway { angle = 4, time = 1.2 })),
  -- Rattles: something is going on inside.
  ["4"] = m.together(m.on("body", m.times(2, m.shake { angle = 5, time = 0.5 })),
    m.on("lid", m.times(4, m.bob { height = 14, time = 0.25 }))),
  -- Jumps, and sparkles fly out under the lid.
  ["5"] = m.together(m.on("body", m.hop { height = 40, time = 0.7, squash = 0.1 }), m.scatter { pieces = BOX_PUFFS, reach = 170, time = 0.7 }),
  -- The lid springs open and spins in the air.
  ["6"] = m.on("lid", m.keys("position", { { 0, { 0, 0 } }, { 0.35, { 40, 200 }, "easeOutQuad" }, { 0.8, { 0, 0 }, "easeInQuad" } }),
    m.keys("angle", { { 0, 0 }, { 0.8, -360 } })),
})

rewards.boxRug = picture.draw("Sprites/numbers/rewards/magic_box_bg", {
  size = { 420, 120 }, origin = "centre",
  svg.ellipse(0, 0, 200, 48, { fill = dark.purple }),
  svg.ellipse(0, -6, 190, 42, { fill = palette.purple }),
  svg.ellipse(0, -6, 150, 30, { fill = "none", stroke = palette.yellow, width = 5, dash = { 12, 10 } }),
  starsOn(light.yellow, { { -150, -4, 10 }, { 150, -4, 10 }, { 0, 22, 9 } }),
})

---- The rocket

local function rocketBody(broken)
  local hull = broken and palette.mix(palette.grey, dark.grey, 0.3) or palette.red
  local hullShade = broken and dark.grey or dark.red
  return picture.draw("Sprites/numbers/rewards/rocket_body" .. (broken and "_broken" or ""), {
    size = { 200, 360 }, origin = { 100, 350 },
    svg.shaded(svg.path("M0 -346 C62 -300 78 -200 72 -60 L-72 -60 C-78 -200 -62 -300 0 -346 Z"), hull, hullShade, { 8, 6 }),
    svg.rect(-56, -60, 112, 34, 12, broken and palette.grey or palette.orange),
    svg.circle(0, -210, 40, white),
    svg.circle(0, -210, 30, broken and palette.grey or light.sky),
    svg.circle(-10, -220, 9, white),
    broken and svg.path("M-40 -140 L-10 -120 L-30 -96 L4 -80", { fill = "none", stroke = dark.grey, width = 6 }) or {},
    broken and svg.path("M30 -290 L12 -264 L34 -250", { fill = "none", stroke = dark.grey, width = 5 }) or {},
    not broken and svg.path("M-40 -300 Q-56 -240 -56 -150", { fill = "none", stroke = light.red, width = 10 }) or {},
  })
end
local rocketWhole, rocketBroken = rocketBody(false), rocketBody(true)
local fin = picture.draw("Sprites/numbers/rewards/rocket_fin", {
  size = { 90, 130 }, origin = { 6, 20 },
  svg.shaded(svg.path("M0 0 C40 10 70 50 74 110 L0 70 Z"), palette.blue, dark.blue, { 5, 5 }),
})
local flame = picture.draw("Sprites/numbers/rewards/rocket_flame", {
  size = { 120, 180 }, origin = { 60, 6 },
  svg.path("M-44 0 C-50 60 -20 120 0 170 C20 120 50 60 44 0 Z", { fill = palette.orange }),
  svg.path("M-26 0 C-30 40 -12 90 0 120 C12 90 30 40 26 0 Z", { fill = palette.yellow }),
  svg.path("M-12 0 C-14 24 -6 50 0 66 C6 50 14 24 12 0 Z", { fill = white }),
})
local smoke = picture.draw("Sprites/numbers/rewards/smoke", {
  size = { 90, 90 }, origin = "centre",
  svg.circle(-10, 6, 30, light.grey), svg.circle(16, -8, 26, white), svg.circle(14, 16, 20, palette.grey),
})

local SMOKE = { "smoke1", "smoke2", "smoke3" }
local rocketRig = {
  { name = "flame", parent = "hull", at = { 0, 8 }, active = false, scale = { 1, -1 }, picture = flame },
  { name = "finLeft", parent = "hull", at = { -60, 100 }, scale = { -1, 1 }, picture = fin },
  { name = "finRight", parent = "hull", at = { 60, 100 }, picture = fin },
  { name = "hull", pictures = { { "whole", rocketWhole }, { "broken", rocketBroken } } },
}
for i, name in ipairs(SMOKE) do table.insert(rocketRig, { name = name, parent = "hull", at = { -40 + 40 * i, 240 }, active = false, picture = smoke }) end

local LIGHTNING_AT = 3.5 -- Seconds after the scene starts: the walk in, the walk to the spot, a pause.
local puffing = m.together(m.keys("active", { { 0, true } }), m.keys("position", { { 0, { 0, 0 } }, { 2, { 0, 120 } } }),
  m.keys("scale", { { 0, 0.4 }, { 2, 1.3 } }), m.keys("opacity", { { 0, 1 }, { 2, 0 } }))
rewards.rocketSkeleton = figure.skeleton("Animations/numbers/rewards/rocket_skeleton", rocketRig, {
  -- Stands ready until the lightning strikes; then it is grey and cracked, its fins hang, and it smokes.
  ["3"] = m.together(
    m.on("hull", m.fill(LIGHTNING_AT, m.breathe { depth = 0.01, time = 1.75 })),
    m.on("hull", m.after(LIGHTNING_AT, m.look "broken", m.shake { angle = 6, time = 0.6 })),
    m.on("finLeft", m.after(LIGHTNING_AT, m.keys("angle", { { 0, 0 }, { 0.4, -28, "easeOutBounce" } }))),
    m.on("finRight", m.after(LIGHTNING_AT, m.keys("angle", { { 0, 0 }, { 0.4, 28, "easeOutBounce" } }))),
    m.on("smoke1", m.after(LIGHTNING_AT + 0.2, puffing)),
    m.on("smoke2", m.after(LIGHTNING_AT + 0.5, puffing)),
    m.on("smoke3", m.after(LIGHTNING_AT + 0.8, puffing))),
  -- Mended with a sparkle: whole and red again, fins up.
  ["4"] = m.together(m.on("hull", m.pulse { scale = 1.1, time = 0.6 }), m.on("hull", m.after(0.3, m.look "whole")), m.wait(1.2)),
  -- Lifts off: a shake, and the flame is lit.
  ["5"] = m.together(m.on("hull", m.shake { angle = 3, time = 0.8 }), m.on("flame", m.set("active", true), m.pulse { scale = 1.3, time = 0.4 }), m.wait(1)),
  -- Flies, its flame flickering.
  ["2"] = { m.on("flame", m.set("active", true), m.keys("scale", { { 0, 1 }, { 0.15, { 0.85, 1.25 } }, { 0.3, 1 } })), times = 0 },
})

rewards.bolt = picture.draw("Sprites/numbers/rewards/bolt", {
  size = { 140, 260 }, origin = "centre",
  svg.glow(0, 0, 90, light.yellow, 0.5),
  svg.path("M20 -124 L-46 6 L-6 6 L-30 124 L48 -20 L8 -20 L34 -124 Z", { fill = palette.yellow, stroke = white, width = 6 }),
})
rewards.cloud = picture.draw("Sprites/numbers/rewards/storm_cloud", {
  size = { 360, 220 }, origin = { 180, 120 },
  svg.circle(-90, 20, 56, palette.grey), svg.circle(-20, -20, 74, light.grey), svg.circle(70, 0, 62, palette.grey),
  svg.circle(120, 34, 40, dark.grey), svg.rect(-140, 20, 290, 56, 28, dark.grey),
})

---- The toys and their bursts

local TOY = 110
local function bubble(hue)
  return picture.draw("Sprites/numbers/rewards/bubble_" .. hue, {
    size = { TOY + 10, TOY + 10 }, origin = "centre",
    svg.circle(0, 0, TOY / 2, svg.radial { { 0, white, 0.1 }, { 0.75, light[hue], 0.35 }, { 1, palette[hue], 0.85 } }),
    svg.circle(0, 0, TOY / 2 - 2, { fill = "none", stroke = palette[hue], width = 4 }),
    svg.ellipse(-18, -22, 16, 9, { fill = white, opacity = 0.85, rotate = -35 }),
    svg.circle(20, 24, 5, { fill = white, opacity = 0.7 }),
  })
end
local BUBBLE_HUES = { "sky", "pink", "lime", "purple" }
local droplet = picture.draw("Sprites/numbers/rewards/droplet", { size = { 30, 30 }, origin = "centre", svg.circle(0, 0, 12, { fill = light.sky }) })

-- A toy's appear and burst animations: animation 2k + 1 floats in its look k, 2k + 2 bursts it.
local function toySkeleton(path, rig, looks, first, burstPieces)
  local animations = {}
  for i, look in ipairs(looks) do
    local number = first + 2 * (i - 1)
    animations[tostring(number)] = m.on("toy", m.look(look), m.popIn(), m.after(0.45, m.fill(19.5, m.bob { height = 10, time = 1.6 }, m.sway { angle = 5, time = 2.4 })))
    animations[tostring(number + 1)] = m.together(m.on("toy", m.look(look), m.burst { scale = 1.6, time = 0.5 }), m.scatter { pieces = burstPieces, reach = 120, time = 0.5 })
  end
  return figure.skeleton(path, rig, animations)
end

local function toyRig(pictures, pieceImage)
  local rig = { { name = "toy", pictures = pictures } }
  local pieces = {}
  for i = 1, 6 do
    pieces[i] = "bit" .. i
    table.insert(rig, { name = pieces[i], active = false, picture = pieceImage })
  end
  return rig, pieces
end

local bubbleLooks, bubbleNames = {}, {}
for i, hue in ipairs(BUBBLE_HUES) do
  bubbleLooks[i] = { hue, bubble(hue) }
  bubbleNames[i] = hue
end
local rig, bits = toyRig(bubbleLooks, droplet)
local bubbleSkeleton = toySkeleton("Animations/numbers/rewards/bubble_skeleton", rig, bubbleNames, 1, bits)

local GIFT_HUES = { "red", "blue", "green" }
local giftLooks, giftNames = {}, {}
for i, hue in ipairs(GIFT_HUES) do
  local recolour = hue ~= "red" and { ["#ff2a23"] = light[hue], ["#dc0d28"] = palette[hue], ["#af0f1b"] = dark[hue] } or nil
  giftLooks[i] = { hue, picture.noto("Sprites/numbers/rewards/gift_" .. hue, "wrapped-gift", TOY, recolour) }
  giftNames[i] = hue
end
rig, bits = toyRig(giftLooks, kit.particle.star)
local giftSkeleton = toySkeleton("Animations/numbers/rewards/gift_skeleton", rig, giftNames, 3, bits)

rig, bits = toyRig({ { "popper", picture.noto("Sprites/numbers/rewards/popper", "party-popper", TOY) } }, kit.particle.confetti)
local popperSkeleton = toySkeleton("Animations/numbers/rewards/popper_skeleton", rig, { "popper" }, 1, bits)

local ROCKET_TILTS = { "left", "up", "right" }
local rocketLooks = {}
for i, tilt in ipairs(ROCKET_TILTS) do
  rocketLooks[i] = { tilt, picture.draw("Sprites/numbers/rewards/small_rocket_" .. tilt, {
    size = { TOY + 20, TOY + 20 }, origin = "centre",
    svg.group { rotate = -45 + (i - 2) * 25, svg.noto("rocket", 0, 0, TOY - 6) },
  }) }
end
rig, bits = toyRig(rocketLooks, kit.particle.sparkle)
local rocketToySkeleton = toySkeleton("Animations/numbers/rewards/small_rocket_skeleton", rig, ROCKET_TILTS, 9, bits)

-- The bursts, made when a toy is, and stopped until it bursts.
local function burstTemplate(path, emitter)
  scene.template(path, object(path:match("[^/]+$")) { emitter })
end
local FIREWORKS = { Green = "green", Purple = "purple", Red = "red", Yellow = "yellow" }
for name, hue in pairs(FIREWORKS) do
  local colours = { palette[hue], light[hue], white }
  burstTemplate("Prefabs/Firework" .. name, particles.starBurst {
    playOnCreate = false, colors = colours, sortingOrder = rewards.order.toyEffects,
  })
  burstTemplate("Prefabs/Firework" .. name .. "Cluster", particles.starBurst {
    playOnCreate = false, colors = colours, sortingOrder = rewards.order.toyEffects, duration = 0.5,
    bursts = { { count = 14 }, { time = 0.2, count = 12 }, { time = 0.4, count = 12 } }, shape = "Disc", shapeSize = { 120, 120 },
  })
end
burstTemplate("Prefabs/ConfettiBlast", particles.confetti { playOnCreate = false, sortingOrder = rewards.order.toyEffects })
burstTemplate("Prefabs/ConfettiBlast_1", particles.confetti {
  playOnCreate = false, sortingOrder = rewards.order.toyEffects, spread = 360, speed = { 300, 1100 },
})

local function toyTemplate(path, skeleton, component)
  scene.template(path, object(path:match("[^/]+$")) {
    c.Armature { skeleton = skeleton, sortingOrder = rewards.order.toys },
    c.RigidBody { gravityScale = -0.12, linearDamping = 1.2, angularDamping = 3, bounce = 0.2, mass = 0.5 },
    c.CircleCollider { radius = 0.55 },
    component,
  })
end
toyTemplate("Prefabs/EndBubble", bubbleSkeleton, c.BubbbleTouche {})
toyTemplate("Prefabs/EndGift", giftSkeleton, c.GiftTouched {})
toyTemplate("Prefabs/EndPao", popperSkeleton, c.PaoTouched {})
toyTemplate("Prefabs/EndRocket", rocketToySkeleton, c.RocketTouched {})

---- Sounds and voices

local function effect(seconds, score)
  score.tempo = 600
  return piece.cut(notes.effect(score), seconds)
end

sound.clip("Audios/pin/open_box", effects.magic)
sound.clip("Audios/pin/bajian_1", effects.whoosh)
sound.clip("Audios/pin/jianhurt", effects.boing)
sound.clip("Audios/pin/bajian", effects.pop)
sound.clip("Audios/pin/au_diao", effects.fall)
sound.clip("Audios/pin/touch_right", effects.right)
sound.clip("Audios/pin/finish_effect", effects.sparkle)
sound.clip("Audios/pin/au_paishou", effects.applause)
sound.clip("Audios/pin/leidian", effect(1.2, { { "timpani", "C2:3 G1:8" }, { "drums", "crash+kick ." } }))
sound.clip("Audios/pin/au_fly", piece.sequence { effects.rise, effects.whoosh })
sound.clip("Audios/pin/au_pang", effect(0.5, { room = 0, { "drums", "crash+snare@110" }, { "woodblock", "C6" } }))
sound.clip("Audios/gift/au_bubble", effects.pop)
sound.clip("Audios/gift/au_pao", effect(0.6, { room = 0.2, { "drums", "snare@120 crash" }, { "glockenspiel", ". C7 E7 G7" } }))
local CHIMES = { "C6", "D6", "E6", "G6", "A6" }
for i, note in ipairs(CHIMES) do
  sound.clip("Audios/gift/show_gift_" .. (i - 1), effect(0.4, { { "glockenspiel", note .. ":2" }, { "celesta", ". " .. note .. ":2@60" } }))
end
sound.clip("Audios/gift/au_rocket_appear", piece.gain(effects.rise, -2))
sound.clip("Audios/numbers/rewards/footsteps", effects.footsteps)
sound.clip("Audios/rocket/rocket_begin", effect(1.4, { { "timpani", "G2 . G2 . G2 C3:6" } }))

-- Chinese numbers, with the tone each takes when it is said alone or at the end of a phrase.
local NUMBERS = {
  { "一", "yi1" }, { "二", "er4" }, { "三", "san1" }, { "四", "si4" }, { "五", "wu3" },
  { "六", "liu4" }, { "七", "qi1" }, { "八", "ba1" }, { "九", "jiu3" }, { "十", "shi2" },
}
for n, number in ipairs(NUMBERS) do
  local hanzi, pinyin = number[1], number[2]
  sound.chinese("Audios/mosu/magic_" .. n, "我是数字" .. hanzi .. "，看我变个魔术！",
    "wo3 shi4 shu4 zi4 " .. pinyin .. ", kan4 wo3 bian4 ge5 mo2 shu4!")
  sound.chinese("Audios/mosu/magic_2" .. n, "哎呀，数字" .. hanzi .. "散开了！把四块拖回它的身上吧。",
    "ai1 ya1, shu4 zi4 " .. pinyin .. " san4 kai1 le5! ba3 si4 kuai4 tuo1 hui2 ta1 de5 shen1 shang4 ba5.")
  sound.chinese("Audios/rocket/start_" .. n, "数字" .. hanzi .. "坐火箭，出发啦！",
    "shu4 zi4 " .. pinyin .. " zuo4 huo3 jian4, chu1 fa1 la5!")
end
sound.chinese("Audios/mosu/magic_help", "小朋友，请你来帮帮我！", "xiao3 peng2 you5, qing2 ni3 lai2 bang1 bang5 wo3!")
sound.chinese("Audios/mosu/finish_mosu", "变好啦！谢谢你，再见！", "bian4 hao3 la5! xie4 xie5 ni3, zai4 jian4!")
sound.chinese("Audios/mosu/touched_bubble", "泡泡飞起来了，快来拍拍它们！", "pao4 pao4 fei1 qi3 lai2 le5, kuai4 lai2 pai1 pai1 ta1 men5!")
sound.chinese("Audios/mosu/touched_gift", "礼物飞起来了，快来拍拍它们！", "li3 wu4 fei1 qi3 lai2 le5, kuai4 lai2 pai1 pai1 ta1 men5!")
sound.clip("Audios/rocket/rocket_break", piece.sequence {
  effect(0.9, { { "drums", "crash+kick . snare" }, { "timpani", "C2:6" } }),
  piece.chinese("哎呀，火箭坏了！把四块拖回它的身上吧。", "ai1 ya1, huo3 jian4 huai4 le5! ba3 si4 kuai4 tuo1 hui2 ta1 de5 shen1 shang4 ba5."),
})
sound.chinese("Audios/rocket/rocket_fixed", "火箭修好啦！", "huo3 jian4 xiu1 hao3 la5!")
sound.chinese("Audios/rocket/touched_pao", "礼花飞起来了，快来拍拍它们！", "li3 hua1 fei1 qi3 lai2 le5, kuai4 lai2 pai1 pai1 ta1 men5!")
sound.chinese("Audios/rocket/touched_rocket", "小火箭飞起来了，快来拍拍它们！", "xiao3 huo3 jian4 fei1 qi3 lai2 le5, kuai4 lai2 pai1 pai1 ta1 men5!")

---- The parts of a scene

-- The ten characters and boards, all hidden: the scene shows the digit's own. Each board carries its
-- four slots.
function rewards.digits()
  local all = {}
  for n = 1, 10 do
    table.insert(all, object("ani_" .. n) {
      active = false, position = rewards.place.start,
      c.Armature { skeleton = digits.skeleton(n), animation = "2", sortingOrder = rewards.order.character },
    })
    local slots = {}
    for k = 1, PIECES do
      slots[k] = object("collision_" .. k) {
        position = rewards.slot(n, k),
        c.BoxCollider { size = { 0.5, 0.5 }, isTrigger = true },
        c["Pin_Collision_" .. k] {},
      }
    end
    table.insert(all, object("pinnum_tip_" .. n) {
      active = false, position = { 0, -20, 0 },
      c.SpriteRenderer { sprite = "Sprites/pinnum_tip_" .. n, sortingOrder = rewards.order.board },
      slots,
    })
  end
  return all
end

-- The four pieces, hidden in the box until it breaks. `velocities` throw them apart as they fall out.
function rewards.pins(from, velocities)
  local all = {}
  for k = 1, PIECES do
    local v = velocities[k]
    all[k] = object("pin_" .. k) {
      active = false, position = { from[1] + v[3], from[2] + v[4], 0 },
      c.SpriteRenderer { sprite = "Sprites/pin_1/" .. k, sortingOrder = rewards.order.pins },
      c.RigidBody { simulated = false, gravityScale = 0, linearDamping = 0.8, angularDamping = 2, bounce = 0.25, friction = 0.8, velocity = { v[1], v[2] } },
      c.CircleCollider { radius = PIECE_RADIUS },
    }
  end
  return all
end

-- What keeps the pieces on the screen: the grass (Edge_1, gone when the toys come), and the walls and
-- the sky (Edge_2), under which the toys gather.
function rewards.edges()
  local p = rewards.place
  local thick = 1
  return {
    object "Edge_1" { object "floor" { position = { 0, p.floor - thick / 2 }, c.BoxCollider { size = { 20, thick } } } },
    object "Edge_2" {
      object "left" { position = { -p.wall - thick / 2, 0 }, c.BoxCollider { size = { thick, 12 } } },
      object "right" { position = { p.wall + thick / 2, 0 }, c.BoxCollider { size = { thick, 12 } } },
      object "sky" { position = { 0, p.ceiling + thick / 2 }, c.BoxCollider { size = { 20, thick } } },
    },
  }
end

local mask = picture.background("Sprites/numbers/rewards/mask", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { { 0, palette.night, 0.45 }, { 0.6, palette.night, 0.15 }, { 1, palette.night, 0 } }),
})

-- What both scenes share around their own box or rocket.
function rewards.common(manager)
  local p = rewards.place
  return {
    rewards.digits(),
    object "pinnum_tip_0" { position = p.spot, c.SpriteRenderer { sprite = spot, sortingOrder = rewards.order.rug } },
    object "guangquan" {
      position = { p.spot[1], p.spot[2] + 2.3, 0 },
      c.Armature { skeleton = rewards.ringSkeleton, sortingOrder = rewards.order.ring },
    },
    object "star" {
      active = false, position = { p.spot[1], p.spot[2] + 1.2, 0 },
      c.Armature { skeleton = rewards.starSkeleton, animation = "1", sortingOrder = rewards.order.stars },
    },
    rewards.edges(),
    object "game_mask" { active = false, c.SpriteRenderer { sprite = mask, sortingOrder = rewards.order.mask } },
    object "AudioPlayerWalk" { c.AudioSource { clip = "Audios/numbers/rewards/footsteps", loop = true, playOnEnable = true } },
    ui.canvas "ReturnCanvas" {
      mode = "Overlay", sortingOrder = 50,
      ui.iconButton "btnReturnMain" {
        sprite = frame.returnMain, pin = "topLeft", inset = { 25, 0, 0, 80 },
        onClick = scene.call("OnReturnClick", nil, manager),
      },
    },
  }
end

return rewards
