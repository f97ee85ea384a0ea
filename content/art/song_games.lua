-- The two games that come up over a letter's song: birds in the sky and a crab and an octopus in the sea.
-- Each game lines the edges of the video, so that the song stays in view: clouds or waves along one side,
-- and a friend in each lower corner who blows letter bubbles and puts on a show when tapped.
--
--   local games = require "art.song_games"
--   games.sky(), games.sea()          the games' roots, each with its controller
--   games.stopZones()                 what halts the bubbles at the edges of a 4:3 screen
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local notes = require "lib.notes"
local palette = require "lib.palette"
local particles = require "lib.particles"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local games = {}

games.order = { edge = 10, figure = 20, show = 30, effects = 70 } -- The bubbles lie between show and effects.
local order = games.order

-- Where the friends sit, in world units: low in the corners of a 4:3 screen.
local FRIEND_X, FRIEND_Y = 3.45, -2.35

---- Eyes and faces shared by the friends

local function eyes(x, y, gap)
  return {
    svg.ellipse(x - gap, y, 11, 14, { fill = palette.ink }), svg.ellipse(x + gap, y, 11, 14, { fill = palette.ink }),
    svg.circle(x - gap - 3, y - 5, 4, white), svg.circle(x + gap - 3, y - 5, 4, white),
  }
end
local function closedEyes(x, y, gap)
  return svg.line(svg.format("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s", x - gap - 11, y, x - gap, y + 9, x - gap + 11, y,
    x + gap - 11, y, x + gap, y + 9, x + gap + 11, y), 5, palette.ink)
end
local function cheeks(x, y, gap)
  return svg.group { fill = palette.blush, opacity = 0.65, svg.ellipse(x - gap, y, 13, 8), svg.ellipse(x + gap, y, 13, 8) }
end

---- The sky: two round birds on clouds

local function birdBody(path, hue)
  return picture.draw(path, {
    size = { 210, 240 }, origin = { 105, 205 },
    svg.ellipse(0, 18, 80, 14, { fill = palette.shadow, opacity = 0.12 }),
    svg.shaded(svg.circle(0, -78, 86), palette[hue], dark[hue], { 8, 10 }),
    svg.ellipse(8, -48, 52, 44, { fill = light[hue] }),
    svg.path("M-30 -160 Q-20 -196 0 -166 Q14 -200 26 -160 Z", { fill = dark[hue] }),
    svg.ellipse(-38, -118, 16, 10, { fill = white, opacity = 0.45 }),
    cheeks(0, -80, 50),
    svg.ellipse(-34, 4, 14, 8, { fill = palette.orange }), svg.ellipse(30, 4, 14, 8, { fill = palette.orange }),
  })
end
local function birdWing(path, hue)
  return picture.draw(path, {
    size = { 100, 90 }, origin = { 10, 20 },
    svg.shaded(svg.path("M0 0 C50 -10 86 20 80 56 C60 70 20 50 0 20 Z"), palette[hue], dark[hue], { 4, 6 }),
  })
end
local birdEyes = {
  { "open", picture.draw("Sprites/song/bird_eyes_open", { size = { 100, 50 }, origin = "centre", eyes(0, 0, 26) }) },
  { "closed", picture.draw("Sprites/song/bird_eyes_closed", { size = { 100, 50 }, origin = "centre", closedEyes(0, 0, 26) }) },
}
local beaks = {
  { "shut", picture.draw("Sprites/song/beak_shut", {
    size = { 60, 50 }, origin = "centre",
    svg.shaded(svg.path("M-22 -10 L22 -10 L0 16 Z"), palette.orange, dark.orange, { 2, 3 }),
  }) },
  { "blow", picture.draw("Sprites/song/beak_blow", {
    size = { 60, 50 }, origin = "centre",
    svg.shaded(svg.circle(0, 0, 17), palette.orange, dark.orange, { 2, 3 }), svg.circle(0, 0, 9, { fill = dark.red }),
  }) },
}

local function birdRig(hue, name, facing)
  local wingAt = facing > 0 and { -70, 80 } or { 70, 80 }
  return {
    { name = "wing", parent = "body", at = wingAt, scale = { -facing, 1 }, picture = birdWing("Sprites/song/bird_wing_" .. hue, hue) },
    { name = "body", picture = birdBody("Sprites/song/bird_" .. name, hue) },
    { name = "eyes", parent = "body", at = { 0, 100 }, pictures = birdEyes },
    { name = "beak", parent = "body", at = { 6 * facing, 70 }, pictures = beaks },
  }
end

local function flap(times, time) return m.on("wing", m.times(times, m.keys("angle", { { 0, 0 }, { time / 2, 40 }, { time, 0 } }))) end
-- Breathes in, puffs up, and blows a bubble out of its beak.
local blow = m.together(
  m.on("body", m.keys("scale", { { 0, 1 }, { 0.35, { 1.12, 1.08 } }, { 0.55, { 0.92, 1.04 } }, { 0.9, 1 } })),
  m.on("beak", m.keys("picture", { { 0.3, "blow" }, { 0.8, "" } })),
  m.on("eyes", m.keys("picture", { { 0.3, "closed" }, { 0.8, "" } })),
  flap(2, 0.45))
-- Jumps for joy with its wings flapping.
local bounce = m.together(m.on("body", m.hop { height = 70, time = 0.7 }), flap(3, 0.25), m.on("eyes", m.keys("picture", { { 0.2, "closed" }, { 0.6, "" } })))
local birdIdle = m.fill(6, m.on("body", m.breathe { depth = 0.03, time = 2 }), m.blink { time = 3 }, m.on("wing", m.after(4, m.sway { angle = 10, time = 1 })))

local function birdSkeleton(hue, name, facing)
  return figure.skeleton("Animations/song/bird_" .. name .. "_skeleton", birdRig(hue, name, facing), {
    ["1"] = { birdIdle, times = 0 },
    ["2"] = bounce,
    ["7"] = blow,
  })
end

-- The puff of cloud that rises around a tapped friend, and swirls away.
local function puffPicture(path, fill, shade)
  return picture.draw(path, {
    size = { 120, 100 }, origin = "centre",
    svg.shaded({ svg.circle(-24, 8, 30), svg.circle(10, -8, 36), svg.circle(32, 14, 24), svg.rect(-50, 10, 100, 30, 15) }, fill, shade, { 4, 6 }),
  })
end
local PUFFS = { { -110, 40 }, { 0, 130 }, { 110, 40 }, { -70, -40 }, { 70, -40 } }
local function puffSkeleton(path, puff, names)
  local rig, swell, swirl = {}, {}, {}
  for i, at in ipairs(PUFFS) do
    rig[i] = { name = "puff" .. i, at = { 0, 60 }, active = false, picture = puff }
    swell[i] = m.on("puff" .. i, m.set("active", true), m.after(0.05 * i, m.move { to = at, time = 0.4, ease = "easeOutBack" }),
      m.keys("scale", { { 0, 0.2 }, { 0.4 + 0.05 * i, 1 } }))
    swirl[i] = m.on("puff" .. i, m.keys("position", { { 0, at }, { 0.6, { at[1] * 1.5, at[2] + 90 } } }),
      m.keys("scale", { { 0, 1 }, { 0.6, 1.3 } }), m.fade { time = 0.6 }, m.spin { turns = 0.2, time = 0.6 })
  end
  local animations = { [names[1]] = m.together(swell), [names[2]] = m.together(swirl) }
  -- The pose it is put away in.
  animations["4"] = animations["4"] or m.on("puff1", m.set("active", false))
  return figure.skeleton(path, rig, animations)
end

-- A firework of stars above a friend.
local fireStar = picture.draw("Sprites/song/firework_star", { size = { 70, 70 }, origin = "centre", kit.draw.star(30, "yellow") })
local fireSpark = picture.draw("Sprites/song/firework_spark", { size = { 50, 50 }, origin = "centre", kit.draw.sparkle(0, 0, 22, light.yellow) })
local function fireworkSkeleton(path, name)
  local rig, pieces = { { name = "core", at = { 0, 200 }, active = false, picture = fireStar } }, {}
  for i = 1, 8 do
    pieces[i] = "spark" .. i
    rig[#rig + 1] = { name = pieces[i], parent = "core", active = false, picture = i % 2 == 0 and fireStar or fireSpark }
  end
  return figure.skeleton(path, rig, {
    [name] = m.together(
      m.on("core", m.set("active", true), m.move { from = { 0, -120 }, to = { 0, 0 }, time = 0.35, ease = "easeOutQuad" },
        m.after(0.35, m.burst { scale = 1.8, time = 0.4 })),
      m.after(0.35, m.scatter { pieces = pieces, reach = 170, time = 0.8 })),
  })
end

---- The sea: a crab and an octopus on the rocks

local function seaFriend(name, icon, size, recolour)
  return picture.draw("Sprites/song/" .. name, {
    size = { size + 20, size + 20 }, origin = { (size + 20) / 2, size + 10 },
    svg.noto(icon, 0, -size / 2 - 4, size, recolour),
  })
end
local crab = seaFriend("crab", "crab", 190)
local octopus = seaFriend("octopus", "octopus", 200, {
  ["#ff615e"] = palette.purple, ["#a52914"] = dark.purple, ["#a92813"] = dark.purple, ["#ffa8a8"] = light.purple,
})
local function seaSkeleton(name, body)
  -- Floats in the water.
  local idle = m.fill(4, m.on("body", m.breathe { depth = 0.04, time = 2 }), m.on("body", m.sway { angle = 3, time = 4 }),
    m.on("body", m.bob { height = 12, time = 2 }))
  return figure.skeleton("Animations/song/" .. name .. "_skeleton", { { name = "body", picture = body } }, {
    ["1"] = { idle, times = 0 },
    -- Dances with joy when it is tapped.
    ["3"] = m.on("body", m.hop { height = 60, time = 0.6 }, m.after(0.6, m.shake { angle = 10, time = 0.6 })),
  })
end

local bubbleRing = picture.draw("Sprites/song/small_bubble", {
  size = { 80, 80 }, origin = "centre",
  svg.circle(0, 0, 34, svg.radial { { 0, white, 0.1 }, { 0.8, light.sky, 0.45 }, { 1, palette.sky, 0.9 } }),
  svg.ellipse(-11, -13, 10, 6, { fill = white, opacity = 0.9, rotate = -35 }),
})
local splash = picture.draw("Sprites/song/splash_drop", {
  size = { 50, 70 }, origin = "centre",
  svg.shaded(svg.path("M0 -30 C14 -8 20 6 20 14 A20 20 0 0 1 -20 14 C-20 6 -14 -8 0 -30 Z"), light.blue, palette.blue, { 3, 4 }),
})
local function fountainSkeleton(path)
  local rig, pieces = { { name = "core", at = { 0, 190 }, active = false, picture = bubbleRing } }, {}
  for i = 1, 8 do
    pieces[i] = "drop" .. i
    rig[#rig + 1] = { name = pieces[i], parent = "core", active = false, picture = i % 2 == 0 and splash or bubbleRing }
  end
  return figure.skeleton(path, rig, {
    ["9"] = m.together(
      m.on("core", m.set("active", true), m.move { from = { 0, -110 }, to = { 0, 0 }, time = 0.35, ease = "easeOutQuad" },
        m.after(0.35, m.burst { scale = 1.8, time = 0.4 })),
      m.after(0.35, m.scatter { pieces = pieces, reach = 160, time = 0.8 })),
  })
end

---- What the friends throw: their letters, in a whirl

local function starnado(upper)
  return object "Starnado" {
    position = { 0, 1.2 },
    c.ParticleSystem {
      sprite = kit.particle.star, sortingOrder = order.show + 2, playOnCreate = false,
      duration = 0.6, bursts = { { count = 8 }, { time = 0.2, count = 6 }, { time = 0.4, count = 6 } },
      shapeSize = 60, startLifetime = { 1.2, 1.8 }, speed = { 300, 620 }, direction = 90, spread = 110,
      gravity = 380, drag = 1, size = upper and { 80, 120 } or { 72, 110 }, spin = { -90, 90 },
      sizeOverLife = { 0.4, 1, 1, 1, 0.6 }, alphaOverLife = { 1, 1, 1, 1, 0 },
    },
  }
end

-- A friend: `side` is "left" or "right". It blows bubbles, and puts on a show when tapped.
local function friend(name, side, skeleton, show, collider)
  local x = side == "left" and -FRIEND_X or FRIEND_X
  return object(name .. "_" .. side) {
    position = { x, FRIEND_Y },
    c.Armature { skeleton = skeleton, animation = "1", sortingOrder = order.figure },
    c.CircleCollider { radius = collider[1], offset = { 0, collider[2] }, isTrigger = true },
    show.component,
    object "yan" { c.Armature { skeleton = show.puff, sortingOrder = order.show } },
    object "yanhua" { c.Armature { skeleton = show.firework, sortingOrder = order.show + 1 } },
    starnado(side == "left"),
  }
end

---- The edges of the video

local W, H = 1664, 768

local skyEdge = picture.draw("Sprites/song/sky_edge", {
  size = { W, 150 }, origin = { 0, 0 },
  scenery.cloud(90, 20, 1.3), scenery.cloud(360, -10, 1.1, white, light.sky), scenery.cloud(640, 10, 0.9),
  scenery.cloud(1020, 0, 1.0), scenery.cloud(1300, -14, 1.2, white, light.sky), scenery.cloud(1580, 20, 1.3),
  kit.draw.sparkle(250, 100, 12, white), kit.draw.sparkle(820, 90, 10, white), kit.draw.sparkle(1440, 104, 12, white),
})
-- The clouds the birds sit on.
local perch = picture.draw("Sprites/song/sky_perch", {
  size = { 420, 170 }, origin = { 210, 60 },
  scenery.cloud(-40, 30, 1.25), scenery.cloud(70, 56, 1.05, white, light.sky),
})
local drifter = picture.draw("Sprites/song/sky_drifter", { size = { 300, 140 }, origin = "centre", scenery.cloud(0, -10, 0.95, white, light.sky) })
local drifterSkeleton = figure.skeleton("Animations/song/drifting_cloud_skeleton", { { name = "cloud", picture = drifter } }, {
  ["1"] = { m.on("cloud", m.drift { x = 60, time = 12 }, m.times(3, m.bob { height = 8, time = 4 })), times = 0 },
})
local sun = picture.draw("Sprites/song/sun", { size = { 320, 320 }, origin = "centre", scenery.sun(0, 0, 0.75) })
local sunSkeleton = figure.skeleton("Animations/song/sun_skeleton", { { name = "sun", picture = sun } }, {
  ["1"] = { m.on("sun", m.spin { turns = 0.05, time = 6 }, m.breathe { depth = 0.05, time = 3 }, m.after(3, m.breathe { depth = 0.05, time = 3 })), times = 0 },
})

local function wavePath(top, amplitude, phase)
  local d = { svg.format("M0 %s", top) }
  for x = 0, W, 104 do
    d[#d + 1] = svg.format("Q%s %s %s %s", x + 52, top + (((x / 104 + phase) % 2 == 0) and -amplitude or amplitude), x + 104, top)
  end
  d[#d + 1] = svg.format("V%s H0 Z", 260)
  return table.concat(d, " ")
end
local seaEdge = picture.draw("Sprites/song/sea_edge", {
  size = { W, 260 }, origin = { 0, 0 },
  svg.path(wavePath(40, 14, 0), { fill = light.blue, opacity = 0.85 }),
  svg.path(wavePath(80, 12, 1), { fill = palette.blue, opacity = 0.9 }),
  svg.path("M0 200 Q200 170 420 190 T840 186 T1260 192 T1664 182 V260 H0 Z", { fill = palette.peach }),
  svg.path("M0 220 Q300 204 620 218 T1240 214 T1664 210 V260 H0 Z", { fill = light.peach }),
  svg.group { at = { 300, 196 }, scale = 0.8, svg.shaded(svg.path("M-60 0 C-60 -50 60 -50 60 0 Z"), palette.grey, dark.grey, { 4, 6 }) },
  svg.group { at = { 1360, 200 }, scale = 0.9, svg.shaded(svg.path("M-60 0 C-60 -50 60 -50 60 0 Z"), palette.grey, dark.grey, { 4, 6 }) },
  svg.noto("spiral-shell", 620, 214, 56), svg.noto("coral", 1060, 180, 110), svg.noto("coral", 150, 186, 90),
  svg.star(860, 222, 22, palette.orange), svg.star(1520, 226, 18, palette.pink),
})
local seaTop = picture.draw("Sprites/song/sea_top", {
  size = { W, 70 }, origin = { 0, 0 },
  svg.path("M0 0 H1664 V26 " .. (function()
    local parts = {}
    for x = W, 0, -104 do parts[#parts + 1] = svg.format("Q%s %s %s %s", x - 52, 50, x - 104, 26) end
    return table.concat(parts, " ")
  end)() .. " Z", { fill = light.sky, opacity = 0.75 }),
})
local seaweed = picture.draw("Sprites/song/seaweed", {
  size = { 80, 230 }, origin = { 40, 226 },
  svg.path("M0 0 C-30 -50 30 -100 0 -150 C-24 -190 10 -210 6 -222", { fill = "none", stroke = palette.green, width = 18 }),
  svg.path("M0 0 C-30 -50 30 -100 0 -150", { fill = "none", stroke = light.green, width = 6 }),
})
local seaweedSkeleton = figure.skeleton("Animations/song/seaweed_skeleton", { { name = "weed", picture = seaweed } }, {
  ["1"] = { m.on("weed", m.sway { angle = 8, time = 3 }), times = 0 },
})
local fish = picture.noto("Sprites/song/fish", "tropical-fish", 90)
local fishSkeleton = figure.skeleton("Animations/song/fish_skeleton", { { name = "fish", picture = fish } }, {
  ["1"] = { m.on("fish", m.drift { x = 120, y = 16, time = 10 }, m.times(5, m.sway { angle = 6, time = 2 })), times = 0 },
})

---- Finish effects, lit at the end of the song

local function finishEffects(firstSprite)
  return {
    object "FinishEffect_1" {
      active = false, position = { 0, 4.2 },
      particles.confetti { sortingOrder = order.effects, looping = true, duration = 1, rate = 60, bursts = {}, shape = "Box",
        shapeSize = { 1600, 20 }, direction = -90, spread = 40, speed = { 100, 300 }, gravity = 200,
        sprite = firstSprite, startLifetime = { 3, 4 } },
    },
    object "FinishEffect_2" {
      active = false, position = { -2.6, 1.2 },
      particles.starBurst { sortingOrder = order.effects, looping = true, duration = 1.3 },
    },
    object "FinishEffect_3" {
      active = false, position = { 2.6, 1.2 },
      particles.starBurst { sortingOrder = order.effects, looping = true, duration = 1.7 },
    },
  }
end

-- Where bubbles grow as they pass: the warm middle of the screen.
local function paoArea(y)
  return object "pao_2" { position = { 0, y }, c.BoxCollider { size = { 3.2, 2.2 }, isTrigger = true } }
end

function games.sky()
  local show = {
    component = c.SingHuAction {},
    puff = puffSkeleton("Animations/song/cloud_puff_skeleton", puffPicture("Sprites/song/cloud_puff", white, light.sky), { "4", "41" }),
    firework = fireworkSkeleton("Animations/song/sky_firework_skeleton", "5"),
  }
  return object "SkyGame" {
    object "edge" { position = { -8.32, 3.84 }, c.SpriteRenderer { sprite = skyEdge, sortingOrder = order.edge } },
    object "drifter" { position = { -1.6, 2.5 }, c.Armature { skeleton = drifterSkeleton, animation = "1", sortingOrder = order.edge - 1 } },
    object "sun" { position = { 7.2, 1.5 }, c.Armature { skeleton = sunSkeleton, animation = "1", sortingOrder = order.edge - 2 } },
    object "perch_left" { position = { -FRIEND_X - 0.2, FRIEND_Y - 0.3 }, c.SpriteRenderer { sprite = perch, sortingOrder = order.figure - 1 } },
    object "perch_right" { position = { FRIEND_X + 0.2, FRIEND_Y - 0.3 }, scale = { -1, 1, 1 }, c.SpriteRenderer { sprite = perch, sortingOrder = order.figure - 1 } },
    friend("bird", "left", birdSkeleton("red", "red", 1), show, { 0.95, 0.8 }),
    friend("bird", "right", birdSkeleton("purple", "purple", -1), show, { 0.95, 0.8 }),
    paoArea(0.4),
    finishEffects(nil),
    c.SingGame { RedHu = "bird_left", PurpleHu = "bird_right", FinishEffect_1 = "FinishEffect_1",
      FinishEffect_2 = "FinishEffect_2", FinishEffect_3 = "FinishEffect_3" },
  }
end

function games.sea()
  local show = {
    component = c.SingHuoShanAction {},
    puff = puffSkeleton("Animations/song/bubble_puff_skeleton", bubbleRing, { "7", "8" }),
    firework = fountainSkeleton("Animations/song/sea_fountain_skeleton"),
  }
  return object "SeaGame" {
    object "edge" { position = { -8.32, -3.84 + 2.6 }, c.SpriteRenderer { sprite = seaEdge, sortingOrder = order.edge } },
    object "surface" { position = { -8.32, 3.84 }, c.SpriteRenderer { sprite = seaTop, sortingOrder = order.edge } },
    object "weed_left" { position = { -4.85, -3.5 }, c.Armature { skeleton = seaweedSkeleton, animation = "1", sortingOrder = order.edge + 1 } },
    object "weed_right" { position = { 4.85, -3.45 }, c.Armature { skeleton = seaweedSkeleton, animation = "1", sortingOrder = order.edge + 1 } },
    object "fish" { position = { 0, -2.9 }, c.Armature { skeleton = fishSkeleton, animation = "1", sortingOrder = order.edge + 2 } },
    friend("crab", "left", seaSkeleton("crab", crab), show, { 0.95, 0.9 }),
    friend("octopus", "right", seaSkeleton("octopus", octopus), show, { 0.95, 1.0 }),
    paoArea(0.4),
    finishEffects(bubbleRing),
    c.SingGameHuoShan { RedHu = "crab_left", PurpleHu = "octopus_right", FinishEffect_1 = "FinishEffect_1",
      FinishEffect_2 = "FinishEffect_2", FinishEffect_3 = "FinishEffect_3" },
  }
end

-- Bubbles stop short of the edges that a 4:3 screen shows, and of the top.
function games.stopZones()
  local zone = function(name, at, size)
    return object(name) { position = at, c.BoxCollider { size = size, isTrigger = true }, c.SingStopAction {} }
  end
  return object "StopZones" {
    zone("stop_top", { 0, 4.6 }, { 20, 2.2 }),
    zone("stop_bottom", { 0, -4.8 }, { 20, 2.2 }),
    zone("stop_left", { -6.1, 0 }, { 2.2, 12 }),
    zone("stop_right", { 6.1, 0 }, { 2.2, 12 }),
  }
end

---- The closing jingle

sound.clip("Sing/Common/Audios/sing_end", piece.cut(notes.effect {
  tempo = 132, room = 0.4,
  { "glockenspiel", "C6 E6 G6 C7 . G6 C7:3" },
  { "marimba", "C5 E5 G5 E5 . G5 C6:3", velocity = 70 },
  { "drums", "kick hat snare hat . crash:3", velocity = 60 },
}, 3.2))

return games
