-- What every colouring book shares, built in: the voices, the desk and the paper, the tools and what each
-- of them holds, the buttons of the bar, the cursor, the magnifier's frame, the question before the page
-- is cleared, and the burst with which the animal comes alive.
local effects = require "lib.effects"
local figure = require "lib.figure"
local m = require "lib.motions"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scenery = require "art.scenery"
local sound = require "lib.sound"
local svg = require "lib.svg"

local light, dark, white, ink = palette.light, palette.dark, palette.white, palette.ink

local kit = { COMMON = "NewDraw/Common/" }
local SPRITES = kit.COMMON .. "Sprites/"

local function centred(name, width, height, shapes, density)
  return picture.draw(SPRITES .. name, { size = { width, height }, origin = "centre", density = density, shapes })
end

---- Voices

-- Those that the finish loads from the level's pack, into each pack.
function kit.voices()
  local voice = sound.chinese
  voice(kit.COMMON .. "Audios/DrawTitle.mp3", "给小动物涂上漂亮的颜色吧！涂好了，就按绿色的对勾。",
    "gei3 xiao3 dong4 wu4 tu2 shang4 piao4 liang4 de5 yan2 se4 ba5! tu2 hao3 le5, jiu4 an4 lv4 se4 de5 dui4 gou1.")
  local GREAT = {
    { "太漂亮了！", "tai4 piao4 liang4 le5!" },
    { "画得真好！", "hua4 de5 zhen1 hao3!" },
    { "哇，颜色真好看！", "wa1, yan2 se4 zhen1 hao3 kan4!" },
  }
  for i, line in ipairs(GREAT) do
    sound.clip(kit.COMMON .. "Audios/DrawGreat_" .. i .. ".mp3", piece.mix { { 0, effects.sparkle }, { 0.35, piece.chinese(line[1], line[2]) } })
  end
  voice(kit.COMMON .. "Audios/DrawRemember.mp3", "记住它的英文名字哦！", "ji4 zhu4 ta1 de5 ying1 wen2 ming2 zi5 o5!")
  sound.clip(kit.COMMON .. "Audios/DrawLaught.mp3", piece.mix {
    { 0, piece.chinese("哈哈哈！", "ha1 ha1 ha1!") },
    { 0.5, effects.boing },
  })
end
kit.fillSound = sound.clip(kit.COMMON .. "Audios/fill", effects.pop)
kit.stampSound = sound.clip(kit.COMMON .. "Audios/stamp", effects.putDown)
kit.trashSound = sound.clip(kit.COMMON .. "Audios/trash", effects.whoosh)

---- The desk, and the paper on it

kit.desk = picture.background(SPRITES .. "desk", {
  svg.rect(0, 0, 1664, 768, 0, svg.linear { light.peach, { 1, palette.peach } }),
  scenery.scatter(60, { 20, 20, 1644, 748 }, function(x, y, chance, i)
    local hues = { light.pink, light.yellow, light.sky, light.lime, white }
    return svg.circle(x, y, 4 + 6 * chance, { fill = hues[i % #hues + 1], opacity = 0.6 })
  end),
})
-- The sheet under the figure, as wide as a 4:3 screen leaves room for between the bars.
kit.PAPER = { 600, 640 }
kit.paper = centred("paper", kit.PAPER[1] + 24, kit.PAPER[2] + 24, {
  svg.rect(-kit.PAPER[1] / 2 + 6, -kit.PAPER[2] / 2 + 10, kit.PAPER[1], kit.PAPER[2], 36, { fill = palette.shadow, opacity = 0.16 }),
  svg.rect(-kit.PAPER[1] / 2, -kit.PAPER[2] / 2, kit.PAPER[1], kit.PAPER[2], 36, white),
  svg.rect(-kit.PAPER[1] / 2 + 14, -kit.PAPER[2] / 2 + 14, kit.PAPER[1] - 28, kit.PAPER[2] - 28, 26,
    { fill = "none", stroke = light.orange, width = 3, opacity = 0.6 }),
}, 1)

-- Behind the living animal: its home.
kit.homes = {
  meadow = picture.background(SPRITES .. "home_meadow", {
    scenery.sky "day", scenery.sun(1480, 110, 0.6),
    scenery.cloud(300, 120, 0.8), scenery.cloud(1100, 90, 0.6),
    scenery.hills(470),
    scenery.flowers(22, { 60, 600, 1600, 750 }),
  }),
  sea = picture.background(SPRITES .. "home_sea", {
    svg.rect(0, 0, 1664, 768, 0, svg.linear { light.sky, { 0.5, palette.sky }, { 1, palette.blue } }),
    svg.path("M0 660 C300 630 600 670 900 648 C1200 626 1450 660 1664 642 V768 H0 Z", svg.linear { light.peach, { 1, palette.peach } }),
    scenery.stone(260, 690, 120), scenery.stone(1420, 684, 140),
    scenery.scatter(24, { 40, 40, 1624, 600 }, function(x, y, chance)
      return svg.circle(x, y, 5 + 12 * chance, { fill = "none", stroke = white, width = 3, opacity = 0.5 })
    end),
  }),
  sky = picture.background(SPRITES .. "home_sky", {
    svg.rect(0, 0, 1664, 768, 0, svg.linear { palette.sky, { 1, light.sky } }),
    scenery.sun(1460, 120, 0.7),
    scenery.cloud(260, 160, 0.9), scenery.cloud(900, 90, 0.7), scenery.cloud(1300, 330, 0.6), scenery.cloud(420, 560, 0.7),
    scenery.hills(600),
    scenery.flowers(16, { 60, 680, 1600, 760 }),
  }),
}

---- What the tools hold: twelve colours, and stamps

kit.COLOURS = {
  palette.red, palette.orange, palette.yellow, palette.lime, palette.green, palette.teal,
  palette.sky, palette.blue, palette.purple, palette.pink, palette.brown, palette.ink,
}
local NAMES = { "red", "orange", "yellow", "lime", "green", "teal", "sky", "blue", "purple", "pink", "brown", "ink" }
kit.COLOUR_NAMES = NAMES

-- Each is drawn upright, in a cell of 76 by 96, with its point where the cursor's pivot is.
local CELL = { 76, 96 }
local function cellPicture(name, shapes, pivot)
  return picture.draw(SPRITES .. name, { size = CELL, origin = { CELL[1] / 2, CELL[2] / 2 }, pivot = pivot, shapes })
end
local TIP = { 0.5, 0.97 } -- The point at the top.

local function crayon(colour)
  local shade = palette.mix(colour, "#000000", 0.22)
  return {
    svg.polygon({ { -13, -26 }, { 0, -46, 0.2 }, { 13, -26 } }, colour),
    svg.polygon({ { -5, -38 }, { 0, -46, 0.2 }, { 5, -38 } }, shade),
    svg.rect(-15, -28, 30, 72, 6, colour),
    svg.rect(-15, -14, 30, 40, 0, { fill = white, opacity = 0.9 }),
    svg.rect(-15, -14, 30, 40, 0, { fill = colour, opacity = 0.25 }),
    svg.line("M-15 -10 H15 M-15 22 H15", 3, shade),
    svg.rect(-10, -26, 5, 68, 2.5, { fill = white, opacity = 0.35 }),
  }
end

local function brush(colour)
  return {
    svg.path("M0 -46 C10 -34 13 -22 11 -10 H-11 C-13 -22 -10 -34 0 -46 Z", colour),
    svg.path("M-3 -40 C1 -30 2 -22 1 -14", { fill = "none", stroke = white, width = 3, opacity = 0.5 }),
    svg.rect(-12, -12, 24, 14, 3, { fill = light.grey, stroke = palette.grey, width = 2 }),
    svg.rect(-7, 2, 14, 42, 7, palette.brown),
    svg.rect(-4, 4, 4, 36, 2, { fill = white, opacity = 0.3 }),
    -- A drop that is about to fall.
    svg.path("M-9 -2 C-9 4 -13 8 -13 12 A4 4 0 0 0 -5 12 C-5 8 -9 4 -9 -2 Z", colour),
  }
end

local function bucket(colour)
  return {
    svg.path("M-26 -10 L-20 40 Q0 48 20 40 L26 -10 Z", { fill = light.grey, stroke = palette.grey, width = 3 }),
    svg.ellipse(0, -10, 26, 9, colour),
    svg.path("M-26 -10 Q-30 10 -22 14 Q-18 4 -20 -6 Z", colour),
    svg.path("M-24 -12 C-24 -44 24 -44 24 -12", { fill = "none", stroke = palette.grey, width = 4 }),
    svg.ellipse(-10, 18, 4, 12, { fill = white, opacity = 0.5 }),
  }
end

kit.crayons, kit.brushes, kit.buckets, kit.gradients = {}, {}, {}, {}
for i, colour in ipairs(kit.COLOURS) do
  kit.crayons[i] = cellPicture("crayon_" .. NAMES[i], crayon(colour), TIP)
  kit.brushes[i] = cellPicture("brush_" .. NAMES[i], brush(colour), TIP)
  kit.buckets[i] = cellPicture("bucket_" .. NAMES[i], bucket(colour), { 0.5, 0.5 })
  -- A crayon's stroke is a little lighter where it begins.
  kit.gradients[i] = { keys = { { time = 0, color = colour }, { time = 1, color = colour } } }
end

-- The stamps keep their own colours.
local STAMP_SIDE = 72
local function stamp(name, shapes) return centred("stamp_" .. name, STAMP_SIDE, STAMP_SIDE, shapes) end
local outlined = { stroke = white, width = 4 }
kit.stamps = {
  stamp("star", svg.star(0, 2, 32, { fill = palette.yellow, stroke = dark.yellow, width = 3 })),
  stamp("heart", svg.path("M0 28 C-26 10 -32 -4 -32 -14 C-32 -26 -20 -32 -10 -30 C-4 -28 -1 -24 0 -20 C1 -24 4 -28 10 -30 C20 -32 32 -26 32 -14 C32 -4 26 10 0 28 Z",
    { fill = palette.red, stroke = dark.red, width = 3 })),
  stamp("flower", {
    svg.group { fill = palette.pink, stroke = dark.pink, width = 2,
      svg.circle(0, -16, 12), svg.circle(15, -5, 12), svg.circle(10, 13, 12), svg.circle(-10, 13, 12), svg.circle(-15, -5, 12) },
    svg.circle(0, 0, 10, { fill = palette.yellow, stroke = dark.yellow, width = 2 }),
  }),
  stamp("sun", {
    svg.star(0, 0, 34, { fill = palette.orange }, { points = 10, inner = 0.7, round = 0.2 }),
    svg.circle(0, 0, 20, { fill = palette.yellow, stroke = dark.orange, width = 2 }),
  }),
  stamp("note", svg.group { fill = palette.purple, stroke = dark.purple, width = 2,
    svg.path("M-14 18 m-11 0 a11 8 0 1 0 22 0 a11 8 0 1 0 -22 0 M-3 18 V-26 L20 -30 V-18 L-3 -14 Z") }),
  stamp("paw", svg.group { fill = palette.brown,
    svg.ellipse(0, 10, 16, 13), svg.circle(-18, -8, 7), svg.circle(-7, -20, 7), svg.circle(7, -20, 7), svg.circle(18, -8, 7) }),
  stamp("moon", svg.path("M8 -30 A30 30 0 1 0 28 14 A24 24 0 1 1 8 -30 Z", { fill = light.yellow, stroke = palette.yellow, width = 3 })),
  stamp("drop", svg.path("M0 -30 C14 -10 22 2 22 12 A22 22 0 0 1 -22 12 C-22 2 -14 -10 0 -30 Z", { fill = palette.sky, stroke = palette.blue, width = 3 })),
  stamp("leaf", { svg.path("M-24 24 C-24 -10 0 -28 26 -26 C26 0 10 24 -24 24 Z", { fill = palette.green, stroke = dark.green, width = 3 }),
    svg.line("M-20 20 L14 -14", 3, dark.green) }),
}
for _, path in ipairs(kit.stamps) do assert(path) end
kit.STAMP_SCALE = 1 -- The stamps are as large in the world as they are drawn.

---- The tools' own pictures

local TOOL = 104
local function toolPicture(name, shapes) return centred("tool_" .. name, TOOL, TOOL, shapes) end
kit.hand = toolPicture("hand", {
  svg.path("M-8 30 C-22 26 -30 14 -32 0 L-34 -8 C-35 -14 -27 -16 -25 -10 L-21 0 L-21 -30 C-21 -37 -12 -37 -12 -30 L-12 -8 "
    .. "L-10 -38 C-10 -45 -1 -45 -1 -38 L0 -8 L2 -34 C2 -41 11 -41 11 -34 L10 -6 L14 -26 C15 -33 23 -32 22 -25 L18 6 "
    .. "C16 20 8 30 -8 30 Z", { fill = light.peach, stroke = dark.peach, width = 4 }),
})
-- The cursor's arrow; the scene turns it by 300 degrees, so that it points up and to the left.
kit.arrow = picture.draw(SPRITES .. "arrow", { size = { 64, 64 }, origin = { 8, 32 }, pivot = { 8 / 64, 0.5 }, {
  svg.group { rotate = -175,
    svg.path("M0 0 L-40 -22 L-32 -6 L-54 -6 L-54 6 L-32 6 L-40 22 Z",
      { fill = palette.orange, stroke = white, width = 5 }) },
} })
-- The ring round the chosen tool.
kit.glow = centred("tool_glow", 112, 112, svg.rect(-50, -50, 100, 100, 30, { fill = "none", stroke = palette.yellow, width = 6 }))

---- The bar's buttons: round, in the kit's manner

local BUTTON = 96
local function roundButton(name, hue, sign)
  return centred("button_" .. name, BUTTON, BUTTON, {
    svg.circle(0, 4, 44, { fill = palette.shadow, opacity = 0.18 }),
    svg.circle(0, 0, 44, { fill = white, stroke = palette[hue], width = 6 }),
    svg.group { fill = "none", stroke = dark[hue], width = 9, sign },
  })
end
local solid = function(data, hue) return svg.path(data, { fill = dark[hue], stroke = "none" }) end
kit.undo = roundButton("undo", "blue", { svg.path("M14 16 C22 0 12 -16 -6 -12"), solid("M-20 -12 L-4 -26 L-2 2 Z", "blue") })
kit.redo = roundButton("redo", "blue", { svg.path("M-14 16 C-22 0 -12 -16 6 -12"), solid("M20 -12 L4 -26 L2 2 Z", "blue") })
kit.trash = roundButton("trash", "red", {
  svg.path("M-16 -10 L-12 24 H12 L16 -10 M-22 -14 H22 M-8 -14 V-22 H8 V-14", { width = 6 }),
  svg.path("M-4 -4 V16 M5 -4 V16", { width = 4 }),
})
kit.zoomIn = roundButton("zoom_in", "teal", { svg.circle(-4, -4, 15, { width = 6 }), svg.path("M7 7 L20 20 M-4 -12 V4 M-12 -4 H4", { width = 6 }) })
kit.zoomOut = roundButton("zoom_out", "teal", { svg.circle(-4, -4, 15, { width = 6 }), svg.path("M7 7 L20 20 M-12 -4 H4", { width = 6 }) })
kit.zoomReset = roundButton("zoom_reset", "teal", { svg.rect(-18, -14, 36, 28, 6, { width = 6 }), svg.path("M-6 0 H6", { width = 6 }) })
kit.finish = centred("button_finish", 128, 128, {
  svg.circle(0, 5, 58, { fill = palette.shadow, opacity = 0.2 }),
  svg.shaded(svg.circle(0, 0, 58), light.green, palette.green, { 0, 6 }),
  svg.path("M-26 2 L-8 20 L28 -18", { fill = "none", stroke = white, width = 15 }),
})
kit.dialogYes = roundButton("dialog_yes", "green", svg.path("M-18 2 L-5 15 L19 -12", { width = 11 }))
kit.dialogNo = roundButton("dialog_no", "red", svg.path("M-14 -14 L14 14 M14 -14 L-14 14", { width = 11 }))
-- The dialog's own picture: the bin, with the page going into it.
kit.dialogPicture = centred("dialog_picture", 180, 150, {
  svg.rect(-40, -62, 70, 84, 6, { fill = white, stroke = palette.grey, width = 4, rotate = -14 }),
  svg.path("M-26 -36 Q-6 -52 12 -34 Q0 -20 -20 -22", { fill = "none", stroke = palette.pink, width = 6, rotate = -14 }),
  svg.path("M-44 6 L-36 70 H36 L44 6 Z", { fill = light.grey, stroke = palette.grey, width = 5 }),
  svg.path("M-20 20 V58 M0 20 V58 M20 20 V58", { fill = "none", stroke = palette.grey, width = 4 }),
})

-- The panels: the tools' and the contents' boards.
local function board(name, width, height)
  return picture.draw(SPRITES .. name, { size = { width, height }, origin = "centre", border = { 40, 40, 40, 40 }, {
    svg.rect(-width / 2 + 4, -height / 2 + 8, width - 8, height - 8, 34, { fill = palette.shadow, opacity = 0.15 }),
    svg.rect(-width / 2 + 4, -height / 2 + 2, width - 8, height - 10, 34, { fill = light.cream, stroke = white, width = 6 }),
  } })
end
kit.board = board("board", 160, 160)

-- The thickness buttons: white, so that the colour tints them.
kit.dots = {}
for i, radius in ipairs { 9, 16, 24 } do
  kit.dots[i] = centred("dot_" .. i, 56, 56, svg.circle(0, 0, radius, white))
end
kit.THICKNESS = { 0.08, 0.16, 0.28 }

-- The magnifier: a round window onto the page, in a ring with a handle.
kit.MAGNIFIER = 200
kit.lens = centred("lens", kit.MAGNIFIER, kit.MAGNIFIER, svg.circle(0, 0, kit.MAGNIFIER / 2 - 12, white), 1)
kit.lensRing = centred("lens_ring", kit.MAGNIFIER + 70, kit.MAGNIFIER + 70, {
  svg.line("M70 70 L118 118", 22, dark.brown),
  svg.line("M70 70 L118 118", 12, palette.brown),
  svg.circle(0, 0, kit.MAGNIFIER / 2 - 10, { fill = "none", stroke = palette.orange, width = 12 }),
  svg.circle(0, 0, kit.MAGNIFIER / 2 - 16, { fill = "none", stroke = white, width = 3, opacity = 0.8 }),
})

-- The underline that runs along a word while it is said.
kit.sparkle = centred("word_sparkle", 90, 90, {
  svg.glow(0, 0, 40, light.yellow, 0.8),
  svg.star(0, 0, 30, { fill = palette.yellow, stroke = white, width = 4 }, { points = 4, inner = 0.35, round = 0.1 }),
})
kit.wordCard = picture.draw(SPRITES .. "word_card", { size = { 240, 150 }, origin = "centre", border = { 70, 70, 70, 70 }, {
  svg.rect(-114, -64, 228, 136, 66, { fill = palette.shadow, opacity = 0.18 }),
  svg.rect(-114, -70, 228, 136, 66, { fill = white, stroke = palette.yellow, width = 8 }),
} })

-- The question before the page is cleared.
kit.dialog = picture.draw(SPRITES .. "dialog", { size = { 520, 420 }, origin = "centre", {
  svg.rect(-250, -196, 500, 404, 48, { fill = palette.shadow, opacity = 0.2 }),
  svg.rect(-250, -204, 500, 404, 48, { fill = light.cream, stroke = white, width = 8 }),
  svg.text("把画擦掉吗？", 0, -150, { size = 46, fill = ink }),
} })

---- How the chosen tool, the dialog and its shade come and go
-- (An animator's scale and opacity multiply those that the object has of its own.)

-- A tool or a content that is chosen grows a little and shines.
kit.selection = figure.controller(kit.COMMON .. "Animations/selection", {
  default = "off", booleans = { "RunScale" },
  states = {
    off = { m.together(m.keys("scale", { { 0, 1 } }), m.on("glow", m.set("opacity", 0))), transitions = { { to = "on", when = "RunScale" } } },
    on = { m.together(m.keys("scale", { { 0, 1 }, { 0.15, 1.16, "easeOutQuad" }, { 0.3, 1.1 } }), m.on("glow", m.set("opacity", 1))),
      transitions = { { to = "off", unless = "RunScale" } } },
  },
})
-- Contents have no shine of their own.
kit.contentSelection = figure.controller(kit.COMMON .. "Animations/content_selection", {
  default = "off", booleans = { "RunScale" },
  states = {
    off = { m.keys("scale", { { 0, 1 } }), transitions = { { to = "on", when = "RunScale" } } },
    on = { m.keys("scale", { { 0, 1 }, { 0.15, 1.25, "easeOutQuad" }, { 0.3, 1.18 } }), transitions = { { to = "off", unless = "RunScale" } } },
  },
})
kit.dialogController = figure.controller(kit.COMMON .. "Animations/dialog", {
  default = "hidden", triggers = { "On", "Off" },
  states = {
    hidden = { m.keys("scale", { { 0, 0 } }), transitions = { { to = "shown", when = "On" } } },
    shown = { m.keys("scale", { { 0, 0 }, { 0.25, 1.08, "easeOutQuad" }, { 0.35, 1 } }), transitions = { { to = "hiding", when = "Off" } } },
    hiding = { m.keys("scale", { { 0, 1 }, { 0.2, 0, "easeInQuad" } }), transitions = { { to = "shown", when = "On" } } },
  },
})
kit.shadeController = figure.controller(kit.COMMON .. "Animations/shade", {
  default = "clear", booleans = { "Running" },
  states = {
    clear = { m.on("shade", m.set("active", false)), transitions = { { to = "dim", when = "Running" } } },
    dim = { m.on("shade", m.set("active", true), m.keys("opacity", { { 0, 0 }, { 0.25, 1 } })), transitions = { { to = "clear", unless = "Running" } } },
  },
})

---- The burst that hides the change from the page to the living animal

-- The scene grows the burst to 150 times its size before it plays, so it is drawn a hundred and fiftieth as
-- large, on a bone that all of it hangs on.
local FINISH_GROWTH = 150
local ring = centred("burst_ring", 200, 200, svg.circle(0, 0, 90, { fill = "none", stroke = white, width = 18 }))
local flash = centred("burst_flash", 200, 200, svg.glow(0, 0, 98, white, 1))
local star = centred("burst_star", 90, 90, svg.star(0, 2, 40, { fill = palette.yellow, stroke = white, width = 6 }))
local dots = {}
for i, hue in ipairs { "pink", "sky", "lime", "orange", "purple" } do dots[i] = centred("burst_dot_" .. hue, 50, 50, svg.circle(0, 0, 20, { fill = palette[hue], stroke = white, width = 5 })) end
local burstRig = {
  { name = "unit", scale = 1 / FINISH_GROWTH },
  { name = "flash", parent = "unit", picture = flash, opacity = 0, scale = 0.2 },
  { name = "ring", parent = "unit", picture = ring, opacity = 0, scale = 0.2 },
}
local sparks = {}
for i = 1, 16 do
  sparks[i] = "spark" .. i
  table.insert(burstRig, { name = sparks[i], parent = "unit", picture = i % 3 == 0 and star or dots[i % #dots + 1], active = false })
end
kit.burst = figure.skeleton(kit.COMMON .. "Animations/draw_finish_skeleton", burstRig, {
  Sprite = m.together(
    m.on("flash", m.keys("opacity", { { 0, 0 }, { 0.2, 1 }, { 0.9, 1 }, { 1.5, 0 } }), m.keys("scale", { { 0, 0.2 }, { 0.4, 3.6, "easeOutQuad" }, { 1.5, 4 } })),
    m.on("ring", m.keys("opacity", { { 0, 1 }, { 1, 0 } }), m.keys("scale", { { 0, 0.3 }, { 1, 4.2, "easeOutQuad" } })),
    m.scatter { pieces = sparks, reach = 420, time = 1.3 }),
})
kit.BURST_SOUND = sound.clip(kit.COMMON .. "Audios/burst", effects.magic)

return kit
