-- What the five module intros share: the star, its bursts, the title, and the template that holds them.
-- Places are in design pixels from the middle of the screen, y up.
local figure = require "lib.figure"
local kit = require "art.kit"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local scene = require "lib.scene"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"

local object, c = scene.object, scene.components
local light, dark, white = palette.light, palette.dark, palette.white

local intro = {}

local TITLE = { 0, 252 } -- Where ModuleIntro sends the star.
local SYLLABLE = 0.26
local ORDER = { background = -1, props = 1, tibo = 2, smoke = 3, burst = 4, star = 5, title = 6 }
intro.ORDER = ORDER

-- The drawing's (0, 0) lies at `origin`, or in its middle.
function intro.picture(name, size, shapes, origin)
  return picture.draw("Sprites/loading/intros/" .. name, { size = size, origin = origin or "centre", shapes })
end

function intro.place(at) return { at[1] / 100, at[2] / 100, 1 } end

-- An object that shows a figure.
function intro.actor(name, at, order, rig, machine)
  return object(name) {
    position = intro.place(at),
    c.DrawGroup { sortingOrder = order },
    figure.animated("Animations/loading/intros/" .. name, rig, machine),
  }
end

-- Adds `count` parts to the rig, each described by `describe(i)`, and returns their names.
function intro.parts(rig, prefix, count, describe)
  local names = {}
  for i = 1, count do
    local part = describe(i)
    names[i], part.name = prefix .. i, prefix .. i
    table.insert(rig, part)
  end
  return names
end

-- A part for Tibo's right hand. The picture points to the right from its grip. It goes before Tibo in the
-- rig, so that the hand closes over it.
function intro.tool(name, path, angle) return { name = name, parent = "armRight", at = { 46, -36 }, angle = angle, picture = path } end

function intro.loop(motion) return { motion, loop = true } end
function intro.leadsTo(state, motion) return { motion, transitions = { { to = state } } } end

local function bunting()
  local hues, flags = { "red", "yellow", "blue", "pink", "green", "orange" }, {}
  for i = 0, 26 do
    local turn = math.pi * i / 6.5
    local flag = svg.polygon({ { -24, 0 }, { 24, 0 }, { 0, 54, 0.15 } }, palette[hues[i % #hues + 1]])
    flags[i + 1] = svg.group { at = { 64 * i, 6 + 40 * math.abs(math.sin(turn)) }, rotate = 8 * math.sin(2 * turn), flag }
  end
  return { svg.line("M0 6 q208 80 416 0 q208 80 416 0 q208 80 416 0 q208 80 416 0", 4, white), flags }
end

-- A wall with bunting, and a floor of boards, which meet at the height of `edge`.
function intro.room(hue, edge)
  local stripes, joints = {}, {}
  for x = 0, scenery.width, 104 do table.insert(stripes, svg.rect(x - 26, 0, 52, edge, 0)) end
  for i = -9, 9 do table.insert(joints, svg.line(svg.format("M%s %s L%s 768", 832 + 100 * i, edge, 832 + 150 * i), 3, palette.brown)) end
  return {
    svg.rect(0, 0, scenery.width, edge, 0, light[hue]),
    svg.group { fill = white, opacity = 0.25, stripes },
    bunting(),
    svg.rect(0, edge, scenery.width, scenery.height - edge, 0, svg.linear { light.brown, palette.peach }),
    svg.group { opacity = 0.3, joints },
    svg.rect(0, edge - 26, scenery.width, 30, 0, dark.cream), svg.rect(0, edge - 26, scenery.width, 22, 0, light.cream),
  }
end

-- A shelf whose top is centred on (x, y), with Noto icons standing on it.
function intro.shelf(x, y, icons)
  local width, things = 110 * #icons + 30, {}
  for i, icon in ipairs(icons) do things[i] = svg.noto(icon, x + 110 * (i - (#icons + 1) / 2), y - 46, 98) end
  return {
    things,
    svg.rect(x - width / 2 + 30, y, 16, 44, 8, dark.brown), svg.rect(x + width / 2 - 46, y, 16, 44, 8, dark.brown),
    svg.shaded(svg.rect(x - width / 2, y, width, 20, 10), light.brown, palette.brown, { 0, 6 }),
  }
end

-- About 260 by 270, centred.
function intro.window(x, y)
  local pane = svg.rect(-100, -110, 200, 220, 22)
  local curtain = svg.path("M-124 -128 H-40 Q-50 -30 -104 10 Q-90 60 -96 104 H-124 Z", light.red)
  return svg.group {
    at = { x, y },
    svg.group { clip = pane, fill = palette.sky, pane, scenery.cloud(30, -50, 0.4), svg.ellipse(-20, 130, 170, 70, light.green) },
    svg.group { fill = "none", stroke = light.cream, width = 12, pane, svg.path("M0 -110 V110 M-100 0 H100") },
    curtain, svg.group { scale = { -1, 1 }, curtain },
    svg.line("M-134 -128 H134", 12, palette.brown), svg.line("M-122 116 H122", 18, white),
  }
end

local star = intro.picture("star", { 180, 180 }, {
  svg.star(0, 0, 82, { fill = white, stroke = white, width = 12 }),
  svg.group { at = { 0, -6 }, kit.draw.star(76, "yellow") },
})
local halo = intro.picture("halo", { 300, 300 }, {
  svg.glow(0, 0, 150, light.yellow, 1),
  svg.circle(0, 0, 104, { fill = "none", stroke = white, width = 7 }),
  svg.circle(0, 0, 122, { fill = "none", stroke = dark.yellow, width = 9, dash = { 0.1, 31.84 } }),
})
local flash = intro.picture("flash", { 200, 200 }, { svg.glow(0, 0, 100, white, 1), kit.draw.sparkle(0, 0, 90, light.cream) })

local function burst(name, at, reach)
  local hues = { "yellow", "pink", "orange", "sky", "lime" }
  local rig = { { name = "flash", picture = flash } }
  local pieces = intro.parts(rig, "piece", 14, function(i)
    return { picture = kit.particle.star, color = palette[hues[i % #hues + 1]], active = false }
  end)
  local motion = m.together(m.on("flash", m.burst { scale = 2.2 }), m.scatter { pieces = pieces, reach = reach, time = 0.8 })
  return scene.extend(intro.actor(name, at, ORDER.burst, rig, { states = { ["1"] = motion } }), { active = false })
end

local banner = intro.picture("banner", { 640, 240 }, svg.group {
  shadow = { y = 5, blur = 4 },
  svg.shaded({
    svg.rect(-300, -58, 600, 126, 63), svg.rect(-200, -88, 400, 170, 20),
    svg.circle(-190, -36, 62), svg.circle(-68, -42, 68), svg.circle(68, -42, 68), svg.circle(190, -36, 62),
    svg.circle(-150, 40, 58), svg.circle(0, 42, 62), svg.circle(150, 40, 58),
  }, white, light.sky, { 4, 10 }),
})

-- The characters pop up one by one, and then go on hopping.
local function title(name, description)
  local characters, hue = {}, description.hue
  for character in description.text:gmatch(utf8.charpattern) do table.insert(characters, character) end
  local rig = { { name = "banner", picture = banner } }
  local stars = intro.parts(rig, "star", 2, function(i) return { at = { 540 * (i - 1.5), 0 }, scale = 0.7, picture = kit.starOn } end)
  local letters = intro.parts(rig, "character", #characters, function(i)
    local fill = svg.linear { { 0.2, palette[hue] }, { 0.8, dark[hue] } }
    local lettering = svg.text(characters[i], 0, 0, { size = 132, weight = 2, fill = fill })
    return { at = { 148 * (i - 2), 4 }, picture = intro.picture(name .. "_" .. i, { 170, 170 }, lettering) }
  end)
  local shown = m.together(
    m.on("banner", m.popIn { time = 0.35 }),
    m.after(0.15, m.stagger(SYLLABLE, letters, m.popIn { time = 0.35 })),
    m.after(0.5, m.stagger(0.1, stars, m.popIn { time = 0.35 })))
  local final = m.fill(1.4, m.sequence(m.stagger(SYLLABLE, letters, m.bob { height = 16, time = 0.4 }), m.wait(0.4)),
    m.stagger(0, stars, m.sway { angle = 16, time = 1.4 }))
  sound.chinese(description.voice, table.concat(characters, " "), description.pinyin) -- Unhurried.
  local states = { [description.states[1]] = shown, [description.states[2]] = intro.loop(final) }
  return scene.extend(intro.actor(name, TITLE, ORDER.title, rig, { states = states }), { active = false })
end

local starBurst, titleBurst = burst("starBurst", { 0, 0 }, 230), burst("titleBurst", TITLE, 380)

-- Bakes the template of that name. Besides further objects, the description has:
--   background   shapes
--   tibo         { at, rig, states }
--   star         where the star comes into view
--   title        { text, pinyin, hue, voice, states = { shown, final } }
--   fields       of the component, beyond those that all intros have
function intro.define(name, description)
  local tibo, fields = description.tibo, description.fields or {}
  fields.animatorTibo, fields.animatorTitle = "tibo" .. name, "title" .. name
  fields.loadingStar, fields.circle, fields.starEffect = "loadingStar", "circle", "starEffect"
  fields.animatorStarEffect, fields.animatorStarTitleEffect = "starBurst", "titleBurst"
  local background = picture.background("Sprites/loading/intros/background" .. name, description.background)
  scene.template("Prefabs/Loading/" .. name, object(name) {
    c["Loading" .. name](fields),
    object "background" { c.SpriteRenderer { sprite = background, sortingOrder = ORDER.background } },
    intro.actor(fields.animatorTibo, tibo.at, ORDER.tibo, tibo.rig, { states = tibo.states }),
    { table.unpack(description) },
    object "starEffect" { position = intro.place(description.star), starBurst },
    object "loadingStar" {
      active = false, position = intro.place(description.star), scale = 0.1,
      c.DrawGroup { sortingOrder = ORDER.star },
      object "circle" { active = false, c.SpriteRenderer { sprite = halo } },
      object "face" { c.SpriteRenderer { sprite = star } },
    },
    titleBurst,
    title(fields.animatorTitle, description.title),
  })
end

return intro
