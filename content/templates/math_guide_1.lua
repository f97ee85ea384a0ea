-- The fruit-and-boat guide, laid over a level when the child asks for help with a sum. On a sunny beach a
-- row of fruits stands on the sand and a boat brings more; the fruits hop ashore (adding) or board the boat
-- and sail away (taking away), and the sum rises in bubbles above them and is said part by part.
local effects = require "lib.effects"
local figure = require "lib.figure"
local kit = require "art.kit"
local lettering = require "art.lettering"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local light, dark, white, ink = palette.light, palette.dark, palette.white, palette.ink

-- Above whatever the scene below draws; the fruits take 10010 to 10031.
local ORDER = { backdrop = 10000, deck = 10005, rim = 10040, waves = 10045, bubbles = 10200, signs = 10210, hint = 10300 }
local FRUITS = { apple = "red-apple", orange = "tangerine", strawberry = "strawberry", watermelon = "watermelon" }
local WATER_LINE = 470 -- Where the sand meets the sea, in pixels from the top.

---- The beach

local function waves(y, width, tint, left)
  left = left or 0
  local d = string.format("M%d %d", left, y)
  for x = left, left + width - 1, 80 do d = d .. string.format(" Q%d %d %d %d Q%d %d %d %d", x + 20, y - 12, x + 40, y, x + 60, y + 12, x + 80, y) end
  return svg.line(d, 5, tint)
end

local sand = svg.path(string.format("M0 262 C300 240 700 258 1000 250 C1300 242 1500 256 1664 248 V%d H0 Z", WATER_LINE + 20))
local shoreline = svg.path(string.format(
  "M0 %d C260 %d 520 %d 832 %d C1140 %d 1400 %d 1664 %d V768 H0 Z",
  WATER_LINE + 8, WATER_LINE - 14, WATER_LINE + 18, WATER_LINE, WATER_LINE - 16, WATER_LINE + 12, WATER_LINE - 4))

local background = picture.background("Sprites/guide/guide_beach", {
  scenery.sky "day",
  scenery.sun(1400, 100, 0.75),
  scenery.cloud(300, 110, 0.7, white, light.sky),
  scenery.cloud(960, 70, 0.5, white, light.sky),
  scenery.cloud(1480, 60, 0.45, white, light.sky),
  scenery.hill({ 250, 215, 240, 205, 235, 225, 245 }, palette.mix(light.teal, palette.sky, 0.4), light.teal),
  scenery.hill({ 262, 240, 258, 236, 250, 262 }, light.green, palette.green),
  svg.group { fill = svg.linear { light.peach, { 1, palette.peach } }, sand },
  svg.ellipse(380, 410, 120, 16, { fill = dark.cream, opacity = 0.5 }),
  svg.ellipse(1380, 430, 150, 18, { fill = dark.cream, opacity = 0.5 }),
  svg.noto("palm-tree", 150, 170, 260),
  svg.noto("palm-tree", 1590, 190, 200),
  svg.noto("spiral-shell", 300, 440, 44),
  svg.noto("spiral-shell", 1450, 452, 38),
  svg.group { fill = svg.linear { light.sky, { 0.35, palette.sky }, { 1, palette.blue } }, shoreline },
  svg.path(string.format("M0 %d C260 %d 520 %d 832 %d C1140 %d 1400 %d 1664 %d", WATER_LINE + 8, WATER_LINE - 14,
    WATER_LINE + 18, WATER_LINE, WATER_LINE - 16, WATER_LINE + 12, WATER_LINE - 4), { fill = "none", stroke = white, width = 8 }),
  svg.group { opacity = 0.55, waves(560, 1664, white), waves(650, 1664, light.sky), waves(730, 1664, white) },
})

local waveStrip = picture.draw("Sprites/guide/guide_waves", {
  size = { 1900, 120 }, origin = "centre",
  svg.path("M-950 -20 " .. (function()
    local d = ""
    for x = -950, 949, 100 do d = d .. string.format("Q%d -52 %d -20 Q%d 12 %d -20 ", x + 25, x + 50, x + 75, x + 100) end
    return d
  end)() .. "V60 H-950 Z", { fill = svg.linear { light.blue, { 1, palette.blue } } }),
  svg.group { opacity = 0.8, waves(-12, 1900, white, -950) },
})
local waveSkeleton = figure.skeleton("Animations/guide_waves_skeleton", { { name = "waves", picture = waveStrip } },
  { ["1"] = { m.on("waves", m.drift { x = 40, y = 6, time = 5 }), times = 0 } })

---- The boat, wide enough for ten fruits: its deck behind them, its rim in front of their feet

local deck = picture.draw("Sprites/guide/guide_boat_deck", {
  size = { 500, 150 }, origin = "centre",
  svg.shaded(svg.rect(-240, -60, 480, 120, 50), dark.brown, palette.brown, { 0, -8 }),
  svg.rect(-220, -44, 440, 90, 40, { fill = palette.brown }),
  svg.line("M-200 -10 H200 M-200 20 H200", 4, dark.brown),
})
local sail = picture.draw("Sprites/guide/guide_boat_sail", {
  size = { 220, 280 }, origin = "centre",
  svg.rect(-6, -130, 12, 260, 6, { fill = dark.brown }),
  svg.shaded(svg.path("M12 -118 C70 -60 96 20 92 96 H12 Z"), white, light.sky, { 6, 6 }),
  svg.path("M12 -24 H84 M12 36 H92", { fill = "none", stroke = light.red, width = 10 }),
  svg.path("M-6 -130 L-70 -112 L-6 -96 Z", { fill = palette.yellow }),
})
local rim = picture.draw("Sprites/guide/guide_boat_rim", {
  size = { 540, 140 }, origin = "centre",
  svg.shaded(svg.path("M-262 -52 H262 C250 10 210 58 150 62 H-150 C-210 58 -250 10 -262 -52 Z"), palette.red, dark.red, { 6, 8 }),
  svg.rect(-266, -62, 532, 24, 12, { fill = light.orange }),
  svg.line("M-230 4 H230", 6, white),
  svg.circle(-150, 28, 12, light.yellow), svg.circle(0, 30, 12, light.yellow), svg.circle(150, 28, 12, light.yellow),
})

---- The fruits: a Noto fruit on two feet, with eyes

local foot = picture.draw("Sprites/guide/guide_foot", {
  size = { 34, 22 }, origin = "centre", svg.shaded(svg.ellipse(0, 0, 15, 9), palette.orange, dark.orange, { 2, 2 }),
})
local eyesOpen = picture.draw("Sprites/guide/guide_eyes", {
  size = { 48, 26 }, origin = "centre",
  svg.ellipse(-11, 0, 8, 10, white), svg.ellipse(11, 0, 8, 10, white),
  svg.circle(-10, 2, 5, ink), svg.circle(12, 2, 5, ink), svg.circle(-8, -1, 1.8, white), svg.circle(14, -1, 1.8, white),
})
local eyesClosed = picture.draw("Sprites/guide/guide_eyes_closed", {
  size = { 48, 26 }, origin = "centre", svg.line("M-18 0 Q-11 6 -4 0 M4 0 Q11 6 18 0", 3.5, ink),
})

local function fruitRig(name)
  local body = picture.noto("Sprites/guide/guide_" .. name, FRUITS[name], 78)
  return {
    { name = "shadow", at = { 0, 2 }, scale = 0.42, opacity = 0.8, picture = kit.shadow },
    { name = "fruit", parent = "root" },
    { name = "legLeft", parent = "fruit", at = { -17, 8 }, picture = foot },
    { name = "legRight", parent = "fruit", at = { 17, 8 }, picture = foot },
    { name = "body", parent = "fruit", at = { 0, 47 }, picture = body },
    { name = "eyes", parent = "body", at = { 0, -2 }, pictures = { { "open", eyesOpen }, { "closed", eyesClosed } } },
  }
end

local function looking(x) return m.on("eyes", m.set("position", { x, 0 })) end
local idle = m.fill(3, m.on("fruit", m.breathe { depth = 0.05, time = 1.5 }), m.blink { time = 3 })
local function walking(x)
  return { m.together(m.walk { body = "fruit", arms = {}, stride = 16, lift = 10, time = 0.5 }, looking(x)), times = 0 }
end
local crouch = m.on("fruit", m.keys("scale", { { 0, 1 }, { 0.18, { 1.18, 0.8 } } }))
local aloft = { m.on("fruit", m.keys("scale", { { 0, { 0.9, 1.15 } }, { 0.4, { 0.92, 1.12 } } })), times = 0 }
local land = m.on("fruit", m.keys("scale", { { 0, { 1.2, 0.82 } }, { 0.12, { 0.92, 1.1 } }, { 0.26, 1 } }))
local cheer = m.on("fruit", m.times(2, m.hop { height = 46, time = 0.5 }))

local FRUIT_ANIMATIONS = {
  ["1"] = { idle, times = 0 }, ["6"] = { idle, times = 0 }, ["7"] = cheer,
  ["2"] = walking(-6), ["13"] = walking(-6), ["12"] = walking(6), ["14"] = walking(6),
  ["3"] = crouch, ["4"] = aloft, ["5"] = land, ["9"] = crouch, ["10"] = aloft, ["11"] = land,
}
for name in pairs(FRUITS) do
  figure.skeleton("Animations/guide_" .. name .. "/skeleton", fruitRig(name), FRUIT_ANIMATIONS)
end

---- The bubbles of the sum

local numberBubble = picture.draw("Sprites/guide/guide_bubble", {
  size = { 150, 150 }, origin = "centre",
  svg.circle(0, 0, 70, light.orange),
  svg.shaded(svg.circle(0, 0, 62), white, palette.cream, { 4, 6 }),
  svg.ellipse(-28, -34, 14, 8, { fill = white, opacity = 0.9 }),
})
local signBubble = picture.draw("Sprites/guide/guide_sign_bubble", {
  size = { 120, 120 }, origin = "centre",
  svg.circle(0, 0, 54, light.blue),
  svg.shaded(svg.circle(0, 0, 47), white, light.sky, { 3, 5 }),
})
local function bubbleSkeleton(name, bubble)
  return figure.skeleton("Animations/guide_" .. name .. "_skeleton", { { name = "bubble", picture = bubble } }, {
    ["1"] = { m.on("bubble", m.breathe { depth = 0.04, time = 2 }), times = 0 },
    ["2"] = m.on("bubble", m.pulse { scale = 1.25, time = 0.45 }),
  })
end
local numberSkeleton, signSkeleton = bubbleSkeleton("number", numberBubble), bubbleSkeleton("sign", signBubble)

-- The train guide draws the same sums: these match its pictures exactly, whichever guide is baked last.
for n = 0, 10 do
  picture.draw("Sprites/guide/guide_num" .. n, {
    size = { 150, 150 }, origin = "centre", lettering.fitted(tostring(n), 110, 104),
  })
end
local plus = picture.draw("Sprites/guide/guide_add", {
  size = { 120, 120 }, origin = "centre", lettering.fitted("+", 80, 80, "orange"),
})
-- Two bars drawn apart, as wide as the minus, so that the sign reads at a glance.
local function bar(y, hue)
  return {
    svg.rect(-40, y - 15, 80, 30, 15, white),
    svg.shaded(svg.rect(-34, y - 10, 68, 20, 10), palette[hue], dark[hue], { 0, 4 }),
  }
end
local equals = picture.draw("Sprites/guide/guide_equal", {
  size = { 120, 120 }, origin = "centre", bar(-17, "teal"), bar(17, "teal"),
})
picture.draw("Sprites/guide/guide_subtract", {
  size = { 120, 120 }, origin = "centre",
  svg.rect(-40, -15, 80, 30, 15, white),
  svg.shaded(svg.rect(-34, -10, 68, 20, 10), palette.orange, dark.orange, { 0, 4 }),
})

local function numberBubbleObject(name)
  return object(name) {
    position = { 0, 0 }, scale = 0,
    object "anim" { c.Armature { skeleton = numberSkeleton, animation = "1", sortingOrder = ORDER.bubbles } },
    object "num" { c.SpriteRenderer { sprite = "Sprites/guide/guide_num0", sortingOrder = ORDER.signs } },
  }
end
-- The signs wait below the screen until the sum is said.
local function signBubbleObject(name, x, sign, child)
  return object(name) {
    position = { x, -5.2 }, scale = 0.8,
    object "bubbleAnim" { c.Armature { skeleton = signSkeleton, animation = "1", sortingOrder = ORDER.bubbles } },
    object(child) { c.SpriteRenderer { sprite = sign, sortingOrder = ORDER.signs } },
  }
end

---- The hint: a hand that points down at the fruit to tap

local hand = picture.noto("Sprites/guide/guide_hand", "backhand-index-pointing-down", 90)
local hintSkeleton = figure.skeleton("Animations/guide_hint_skeleton", { { name = "hand", at = { 0, 150 }, picture = hand } }, {
  ["1"] = { m.on("hand", m.bob { height = 24, time = 0.8 }), times = 0 },
})

---- What is said

local NUMBERS = {
  [0] = { "零", "ling2" }, { "一", "yi1" }, { "二", "er4" }, { "三", "san1" }, { "四", "si4" }, { "五", "wu3" },
  { "六", "liu4" }, { "七", "qi1" }, { "八", "ba1" }, { "九", "jiu3" }, { "十", "shi2" },
}
for n = 0, 10 do sound.chinese("Audios/Guide/num_" .. n, NUMBERS[n][1], NUMBERS[n][2]) end
sound.chinese("Audios/Guide/dub_add", "加", "jia1")
sound.chinese("Audios/Guide/dub_subtract", "减", "jian3")
sound.chinese("Audios/Guide/dub_equal", "等于", "deng3 yu2")
sound.chinese("Audios/Guide/tap_boat", "请你点船上的水果。", "qing2 ni2 dian3 chuan2 shang4 de5 shui2 guo3")
sound.chinese("Audios/Guide/tap_shore", "请你点岸上的水果。", "qing2 ni2 dian3 an4 shang4 de5 shui2 guo3")
sound.clip("Audios/Guide/guide_appear", effects.sparkle)
sound.clip("Audios/Guide/guide_jump", effects.boing)
sound.clip("Audios/Guide/guide_walk", effects.footsteps)

---- The guide

scene.template("Prefabs/guide/mathguide1", object "mathguide1" {
  c.Guide {},
  object "guide_bg1" {
    c.SpriteRenderer { sprite = background, sortingOrder = ORDER.backdrop },
    -- Wider than any screen, so that no tap reaches the scene below.
    c.BoxCollider { size = { 24, 12 } },
  },
  object "shore" {},
  -- Off the screen to the left; it sails in to its mooring.
  object "boat" {
    position = { -9.6, -1.79 },
    object "sail" { position = { -0.2, 1.55 }, c.SpriteRenderer { sprite = sail, sortingOrder = ORDER.deck - 1 } },
    object "deck" { position = { -1.4, 0.25 }, c.SpriteRenderer { sprite = deck, sortingOrder = ORDER.deck } },
    object "rim" { position = { -1.4, -0.85 }, c.SpriteRenderer { sprite = rim, sortingOrder = ORDER.rim } },
  },
  object "waves" { position = { 0, -3.35 }, c.Armature { skeleton = waveSkeleton, animation = "1", sortingOrder = ORDER.waves } },
  numberBubbleObject "bubbleNum1",
  numberBubbleObject "bubbleNum2",
  numberBubbleObject "bubbleNum3",
  signBubbleObject("bubbleOperator", -1.5, plus, "bubbleType"),
  signBubbleObject("bubbleEqual", 1.5, equals, "sign"),
  object "hint" { active = false, c.Armature { skeleton = hintSkeleton, animation = "1", sortingOrder = ORDER.hint } },
  object "GuideAudioDub" { c.AudioSource {} },
  object "GuideAudioEffects" { c.AudioSource {} },
  ui.canvas "guideControls" {
    mode = "Camera", sortingOrder = ORDER.hint + 10,
    ui.iconButton "btnGuideBack" { icon = "back", pin = "topLeft", inset = 16, onClick = "ClickBack" },
  },
})
