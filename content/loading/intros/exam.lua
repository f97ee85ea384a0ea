-- 测一测: at his desk in a classroom, Tibo fills in a sheet. It stands up, with a tick on every line.
local intro = require "loading.intros.intro"
local m = require "lib.motions"
local palette = require "lib.palette"
local svg = require "lib.svg"
local tibo = require "figures.tibo"

local light, dark, white = palette.light, palette.dark, palette.white

local WRITING, DING = 1.3, 0.5 -- Seconds, in step with the sounds.

local function chalk(text, x, y, tint) return svg.text(text, x, y, { size = 64, weight = 1, fill = tint }) end

local background = {
  intro.room("peach", 640),
  svg.shaded(svg.rect(372, 150, 920, 400, 28), light.brown, palette.brown, { 4, 8 }),
  svg.rect(392, 170, 880, 356, 16, svg.linear { palette.teal, dark.teal }),
  chalk("A a", 476, 300, white), chalk("B b", 476, 400, light.yellow), chalk("1 2 3", 1150, 420, light.pink),
  svg.line("M430 520 H480", 10, white), svg.line("M1190 520 H1230", 10, light.pink),
  intro.window(180, 330), intro.shelf(1490, 270, { "globe-showing-asia-australia", "alarm-clock" }),
  intro.shelf(1490, 460, { "books", "abacus" }), svg.noto("potted-plant", 130, 620, 170), svg.noto("backpack", 1420, 660, 130),
}

local desk = intro.picture("desk", { 680, 250 }, {
  svg.group { fill = dark.blue, svg.rect(-290, 60, 30, 150, 8), svg.rect(260, 60, 30, 150, 8) },
  svg.shaded(svg.rect(-304, 70, 608, 56, 14), palette.blue, dark.blue, { 0, 8 }),
  svg.shaded(svg.polygon { { -290, 0, 0.05 }, { 290, 0, 0.05 }, { 338, 100, 0.05 }, { -338, 100, 0.05 } }, light.orange, palette.orange, { 0, 14 }),
  svg.noto("red-apple", -250, 18, 72), svg.shaded(svg.rect(200, 36, 50, 24, 8), light.pink, palette.pink, { 0, 8 }),
}, { 340, 30 })

local pencil = intro.picture("pencil", { 190, 40 }, {
  svg.rect(96, -12, 34, 24, 10, palette.pink), svg.shaded(svg.rect(-22, -12, 130, 24, 0), palette.green, dark.green, { 0, 7 }),
  svg.rect(100, -12, 10, 24, 0, light.grey), svg.path("M-22 -12 L-52 0 L-22 12 Z", light.peach), svg.path("M-41 -4.5 L-53 0 L-41 4.5 Z", palette.ink),
}, { 56, 20 })

-- One, two and three things to count.
local function rowY(row) return 74 * (row - 2) end
local questions = {}
for row, icon in ipairs { "tropical-fish", "lady-beetle", "red-apple" } do
  for i = 1, row do table.insert(questions, svg.noto(icon, -122 + 36 * i, rowY(row), 38)) end
  table.insert(questions, svg.line(svg.format("M-100 %s H100", rowY(row) + 30), 2.5, light.blue))
end
local sheet = intro.picture("sheet", { 250, 270 }, { svg.shaded(svg.rect(-120, -130, 240, 260, 14), white, light.grey, { 4, 5 }), questions })
local tick = intro.picture("tick", { 56, 50 }, svg.line("M-18 0 L-6 14 L19 -16", 9, palette.red))

-- His writing arm comes in front of the desk, which hides the rest of him.
local rig, arm = tibo.rig { at = { -110, -270 }, scale = 1.2 }, nil
for i, part in ipairs(rig) do
  if part.name == "armRight" then
    arm = table.remove(rig, i)
    break
  end
end
arm.parent, arm.at = "tibo", { 42, 93 }
table.insert(rig, { name = "desk", parent = "tibo", at = { 92, 40 }, picture = desk })
table.insert(rig, { name = "sheet", parent = "tibo", at = { 70, -4 }, picture = sheet })
local answers = intro.parts(rig, "answer", 3, function(row)
  local digit = svg.text(tostring(row), 0, 0, { size = 54, weight = 2, fill = dark.blue })
  return { parent = "sheet", at = { 34, -rowY(row) }, picture = intro.picture("answer" .. row, { 50, 64 }, digit) }
end)
local ticks = intro.parts(rig, "tick", 3, function(row) return { parent = "sheet", at = { 84, -rowY(row) }, picture = tick } end)
table.insert(rig, intro.tool("pencil", pencil, 56))
table.insert(rig, arm)

local FLAT, HELD = { 0.8, 0.28 }, { 250, 170 }
local writing = m.together(
  m.on("sheet", m.set("scale", FLAT)), m.stagger(0, ticks, m.set("active", false)),
  m.after(0.1, m.stagger(0.4, answers, m.popIn { time = 0.3 })),
  m.on("armRight", m.fill(WRITING, m.sway { angle = 9, time = 0.22 }), m.move { to = { 8, -16 }, time = WRITING }),
  m.on("head", m.set("angle", -7), m.fill(WRITING, m.bob { height = -4, time = 0.45 })),
  m.on("eyes", m.set("position", { 8, -7 })))

local checking = m.together(
  m.on("sheet", m.keys("scale", { { 0, FLAT }, { 0.4, 1, "easeOutBack" } }), m.move { to = HELD, time = 0.4 }),
  m.on("armRight", m.move { from = { 8, -16 }, time = 0.2 }),
  m.on("head", m.keys("angle", { { 0, -7 }, { 0.3, 0 } })), m.on("eyes", m.set("position", { 8, 0 })),
  m.after(DING, m.stagger(0.1, ticks, m.popIn { time = 0.3 }), tibo.face("wow", "open", 0.5)))

local glad = m.fill(2.4,
  m.on("sheet", m.set("position", HELD), m.bob { time = 1.2 }, m.sway { angle = 3, time = 2.4 }),
  m.wave { arm = "armLeft", raise = -58, time = 1.2 }, m.on("armRight", m.sway { angle = 10, time = 1.2 }),
  m.on("head", m.sway { angle = 5, time = 1.2 }), tibo.face("happy", "wide", 2.4))

intro.define("Exam", {
  background = background,
  tibo = { at = { 0, 0 }, rig = rig, states = { ["1"] = intro.leadsTo("2", writing), ["2"] = checking, ["3"] = intro.loop(glad) } },
  star = { 230, 70 },
  title = { text = "测一测", pinyin = "ce4 yi5 ce4", hue = "blue", voice = "Audios/testing", states = { "3", "4" } },
})
