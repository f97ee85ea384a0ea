-- The colouring book of the word levels that have no step drawing, from one description in which each word
-- is a row.
--
-- The word's animal lies on a sheet of paper as a line drawing of a few parts. With the crayon and the
-- dripping paint the child draws anywhere, with the bucket it fills the part under the finger, with the
-- stamps it drops little pictures, with the hand it moves the page; the page zooms with two fingers, the
-- wheel or the buttons, and every change can be undone. The green tick finishes it: each part is
-- photographed as the child left it and put onto the animal, which comes alive in the child's colours in
-- its home, and the word is said and shown in English and in Chinese.
--
-- A row, one file for each word in art/colour_cuts/, cuts the animal's icon into its parts as
-- art/icon_cut.lua describes.
local colourKit = require "art.colour_kit"
local course = require "course"
local drawKit = require "art.draw_kit"
local iconCut = require "art.icon_cut"
local figure = require "lib.figure"
local m = require "lib.motions"
local pack = require "lib.pack"
local palette = require "lib.palette"
local picture = require "lib.picture"
local piece = require "lib.piece"
local scene = require "lib.scene"
local sound = require "lib.sound"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local white = palette.white

-- The words, and the home that each comes alive in.
local WORDS = {
  crab = "sea", octopus = "sea", owl = "sky", panda = "meadow", pig = "meadow", penguin = "sea", bee = "sky",
  queenbee = "sky", rabbit = "meadow", sheep = "meadow", shark = "sea", dolphin = "sea", tiger = "meadow",
  turtle = "sea", urchin = "sea", vole = "meadow", whale = "sea", wolf = "meadow", yak = "meadow",
  zebra = "meadow", dinosaur = "meadow",
}

-- Where the figure lies, in world units: between the tools on the left and the colours on the right.
local FIGURE = { -0.65, -0.3 }
-- The bars stand beside the page, so that on a wide screen they come with it rather than keep to the
-- screen's edges; on a 4:3 one that leaves them a margin of 14. In design pixels from the middle.
local PAGE_X, BAR_GAP = FIGURE[1] * 100, 13
local TOOLS_WIDTH, CONTENTS_WIDTH = 120, 250
local TOOLS_X = PAGE_X - colourKit.PAPER[1] / 2 - BAR_GAP - TOOLS_WIDTH / 2
local CONTENTS_X = PAGE_X + colourKit.PAPER[1] / 2 + BAR_GAP + CONTENTS_WIDTH / 2
local CONTENTS_TOP, PADDING = 230, 24
-- The layers of the four cameras: the desk, the page (which zooms), the bars, and the finish with the cursor.
local DESK, PAGE, BARS, FINISH = "Default", "MiddleCamera", "UI", "Finish"
-- Above every stroke and stamp.
local OUTLINE_ORDER = 5000
-- The scene grows the animal to a hundred times its size as it comes alive.
local ANIMAL_GROWTH = 100

---- One word's figure: its parts, its outline drawing, and the animal

-- The polygon, in the icon's units, cut to the box.
local function clipped(polygon, box)
  local function cut(points, inside, meet)
    local kept = {}
    for i, point in ipairs(points) do
      local before = points[(i - 2) % #points + 1]
      if inside(point) then
        if not inside(before) then table.insert(kept, meet(before, point)) end
        table.insert(kept, point)
      elseif inside(before) then
        table.insert(kept, meet(before, point))
      end
    end
    return kept
  end
  local function at(axis, value)
    return function(a, b)
      local share = (value - a[axis]) / (b[axis] - a[axis])
      local point = { a[1] + (b[1] - a[1]) * share, a[2] + (b[2] - a[2]) * share }
      point[axis] = value
      return point
    end
  end
  local points = polygon
  for axis = 1, 2 do
    points = cut(points, function(p) return p[axis] >= box[axis] end, at(axis, box[axis]))
    points = cut(points, function(p) return p[axis] <= box[axis + 2] end, at(axis, box[axis + 2]))
  end
  return points
end

local function motions(row)
  local head, tail = row.head and "m" .. row.head, row.tail and "m" .. row.tail
  local function on(part, ...) return part and m.on(part, ...) or {} end
  local ears = {}
  for i, ear in ipairs(row.ears or {}) do ears[i] = m.on("m" .. ear, m.after(1.6, m.shake { angle = 8, time = 0.5 })) end
  -- An animation's opacity multiplies that at rest.
  local shown = m.on("unit", m.set("opacity", 1))
  local breathing = row.bones and row.bones[1] and m.on(row.bones[1][1], m.breathe { depth = 0.025 }) or {}
  return {
    hidden = m.together(m.on("unit", m.set("opacity", 0)), m.wait(0.1)),
    idle = m.fill(4, shown, on(head, m.sway { angle = 4, time = 4 }), on(tail, m.sway { angle = 12, time = 4 / 3 }), breathing, ears,
      m.on("body", m.bob { height = 6, time = 2 })),
    talk = m.fill(2, shown, on(head, m.sway { angle = 6, time = 0.5 }), on(tail, m.sway { angle = 16, time = 1 }),
      m.on("body", m.bob { height = 10, time = 0.5 })),
    laugh = m.fill(1.2, shown, on(head, m.shake { angle = 7, time = 0.3 }), on(tail, m.sway { angle = 18, time = 0.6 }),
      m.on("body", m.times(2, m.hop { height = 40, time = 0.6 }))),
  }
end

-- The template of the word's figure, with the masks of its parts and the animal's skeleton.
local function colouringFigure(level, row)
  local folder = "NewDraw/" .. row.word
  local silhouette = iconCut.solid(iconCut.recoloured(row, row.apart or {}))
  local lines = iconCut.lines(row)
  local joints, hang = iconCut.joints(row)
  local draw = iconCut.draw

  local rank = {}
  for place, i in ipairs(row.order) do rank[i] = place end
  local parts, outlines, rig, overlays = {}, {}, { { name = "unit", scale = 1 / ANIMAL_GROWTH }, { name = "body", parent = "unit" } }, {}
  -- The animal's parts are named as the finish names its slots.
  local function hangOn(key, parent)
    local name, at = hang(key, parent)
    if tonumber(parent) then name = "m" .. parent end
    return name or "body", at
  end
  for _, bone in ipairs(row.bones or {}) do
    local parent, at = hangOn(bone[1], bone[3])
    table.insert(rig, { name = bone[1], parent = parent, at = at })
  end

  local slots, papers = {}, {}
  for i, each in ipairs(row.pieces) do
    local box = iconCut.box(each)
    local middle = { box.left + box.width / 2, box.top + box.height / 2 }
    local inside = iconCut.inside(each, silhouette)
    -- White, so that a fill tints it; a design pixel to a texel, as the finish photographs it.
    local partPicture = draw(("%s/Sprites/part/%d"):format(folder, i), box, middle, 1, iconCut.filled(white, inside))
    draw(("%s/Sprites/animal/m%d"):format(folder, i), box, middle, 1, iconCut.filled(white, inside))
    local corners = {}
    for k, corner in ipairs(clipped(each[1], each.box)) do
      local x, y = iconCut.scale(corner[1]), iconCut.scale(corner[2])
      corners[k] = { (x - middle[1]) / 100, (middle[2] - y) / 100 }
    end
    parts[i] = object(row.prefix .. i) {
      layer = PAGE, position = { middle[1] / 100, -middle[2] / 100 },
      c.SpriteRenderer { sprite = partPicture, sortingOrder = rank[i] },
      c.PolygonCollider { points = corners },
      c.ShapePart {},
    }
    outlines[i] = iconCut.inside(each, iconCut.contour(inside, 6))

    local parent, at = hangOn(i, each.parent)
    slots[i] = { name = "m" .. i, parent = parent, at = at, picture = draw(("%s/Sprites/slot/%d"):format(folder, i), box, joints[i], 1, iconCut.filled(white, inside)) }
    -- Over the child's colours, the part's edge and the icon's lines, as the page showed them; under them,
    -- white paper a little wider than the part, so that no seam opens as the parts move.
    overlays[i] = {
      name = "m" .. i .. "_lines", parent = "m" .. i, at = { 0, 0 },
      picture = draw(("%s/Sprites/lines/%d"):format(folder, i), box, joints[i], 1.5, iconCut.inside(each, { outlines[i], lines })),
    }
    local wider = { left = box.left - 4, top = box.top - 4, width = box.width + 8, height = box.height + 8 }
    papers[i] = {
      name = "m" .. i .. "_paper", parent = "m" .. i, at = { 0, 0 },
      picture = draw(("%s/Sprites/paper/%d"):format(folder, i), wider, joints[i], 1, iconCut.filled(white, inside, 3)),
    }
  end
  for _, i in ipairs(row.order) do table.insert(rig, papers[i]) end
  for _, i in ipairs(row.order) do table.insert(rig, slots[i]) end
  for _, i in ipairs(row.order) do table.insert(rig, overlays[i]) end

  -- The outline drawing: every part's edge, and the lines of the icon.
  local outline = picture.draw(folder .. "/Sprites/figure", { size = { iconCut.SIZE + 20, iconCut.SIZE + 20 }, origin = "centre", density = 1.5, {
    outlines,
    iconCut.contour(silhouette, 7),
    lines,
  } })

  local moves = motions(row)
  local animations = { ["1"] = { moves.idle, times = 0 }, ["2"] = { moves.talk, times = 0 }, ["5"] = { moves.laugh, times = 0 }, m0 = moves.hidden }
  for i = 1, #row.pieces do
    animations["m" .. i], animations["b" .. i] = moves.hidden, moves.hidden
  end
  local skeleton = figure.skeleton(("%s/Animations/draw_%s_skeleton"):format(folder, row.word), rig, animations)

  scene.template(("%s/Prefabs/%s"):format(folder, row.word), object(row.word) {
    layer = PAGE,
    object "Parts" { layer = PAGE, parts },
    object "Figure" { layer = PAGE, c.SpriteRenderer { sprite = outline, sortingOrder = OUTLINE_ORDER } },
    -- Hidden until it lives.
    object "Animal" { layer = FINISH, c.Armature { skeleton = skeleton, animation = "m0", sortingOrder = 10 } },
  })
end

---- The scene

local function toolButton(name, at, icon, fields)
  local tool = {}
  for key, value in pairs(fields) do tool[key] = value end
  return ui.group(name) {
    size = { 96, 96 }, position = at,
    c.Image { sprite = icon, preserveAspect = true },
    c.Button { sound = "Audios/ui/tap", onClick = scene.call("ToolClickEvent", scene.ref(name), "UIEvents") },
    c.Tool(tool),
    c.Animator { controller = colourKit.selection },
    ui.image "glow" { sprite = colourKit.glow },
  }
end

local function contentButtons(prefix, pictures, extra)
  local buttons = {}
  for i, sprite in ipairs(pictures) do
    local fields = { sprite = sprite }
    for key, value in pairs(extra(i)) do fields[key] = value end
    buttons[i] = ui.group(prefix .. i) {
      size = { 76, 96 },
      c.Image { sprite = sprite, preserveAspect = true },
      c.Button { sound = "Audios/ui/tap" },
      c.ToolContent(fields),
      c.Animator { controller = colourKit.contentSelection },
      ui.image "Shadow" { sprite = sprite, preserveAspect = true, color = palette.shadow .. "40", position = { 4, -5 } },
    }
  end
  return buttons
end

local function toolTemplates()
  -- Templates of the pack's own: built into the pack, as the manager's fields expect them.
  local drip = scene.template("NewDraw/Common/Prefabs/PaintLine", object "Drip" {
    layer = PAGE, c.LineRenderer { capVertices = 6, sortingOrder = 30 }, c.PaintLine {},
  })
  local line = scene.template("NewDraw/Common/Prefabs/Line", object "Line" {
    layer = PAGE, c.LineRenderer { capVertices = 8, sortingOrder = 30 }, c.Line { paintLinePrefab = drip, useBezier = true },
  })
  local stamp = scene.template("NewDraw/Common/Prefabs/Stamp", object "Stamp" {
    layer = PAGE, c.SpriteRenderer { sortingOrder = 30 },
  })
  local audio = scene.template("NewDraw/Common/Prefabs/AudioSources", object "AudioSources" {
    c.AudioSources {}, c.AudioSource { clip = drawKit.music, loop = true, playOnEnable = true, volume = 0.5 },
  })
  return line, stamp, audio
end

local function colouringScene(word)
  local line, stamp, audio = toolTemplates()
  local crayons = contentButtons("crayon", colourKit.crayons, function(i) return { applyColor = true, gradientColor = colourKit.gradients[i] } end)
  local brushes = contentButtons("brush", colourKit.brushes, function(i) return { applyColor = true, gradientColor = colourKit.gradients[i] } end)
  local buckets = contentButtons("bucket", colourKit.buckets, function(i) return { applyColor = true, gradientColor = colourKit.gradients[i] } end)
  local stamps = contentButtons("stamp", colourKit.stamps, function() return { applyColor = false } end)
  local names = function(list)
    local result = {}
    for i, button in ipairs(list) do result[i] = button.name end
    return result
  end

  local thickness, thicknessNames = {}, {}
  for i, value in ipairs(colourKit.THICKNESS) do
    thicknessNames[i] = "thickness" .. i
    thickness[i] = ui.image(thicknessNames[i]) {
      sprite = colourKit.dots[i], position = { (i - 2) * 70, 0 }, catchesPointer = true,
      c.ThicknessSize { value = value },
      c.Button { sound = "Audios/ui/tap", onClick = scene.call("ThicknessSizeEvent", scene.ref(thicknessNames[i]), "UIEvents") },
    }
  end

  local function barButton(name, sprite, at, onClick, extra)
    return ui.image(name) { sprite = sprite, position = at, catchesPointer = true, c.Button { sound = "Audios/ui/tap", onClick = onClick }, extra }
  end
  local holdToZoom = function(press, release)
    return c.EventTrigger { entries = {
      { type = "Down", callback = scene.call(press, nil, "MiddleCamera") },
      { type = "Up", callback = scene.call(release, nil, "MiddleCamera") },
    } }
  end

  scene.define("DrawScene_1", {
    object "Main Camera" { position = { 0, 0, -10 }, c.Camera { depth = 0, layers = { DESK }, background = palette.peach } },
    object "MiddleCamera" {
      position = { 0, 0, -10 },
      c.Camera { depth = 1, layers = { PAGE } },
      c.CameraZoom { targetCamera = "MiddleCamera", cameraScope = { 2, 5 }, gameManager = "Manager" },
      c.CameraDrag { targetCamera = "MiddleCamera", gameManager = "Manager" },
    },
    object "UICamera" { position = { 0, 0, -10 }, c.Camera { depth = 2, layers = { BARS } } },
    object "FinishCamera" { position = { 0, 0, -10 }, c.Camera { depth = 3, layers = { FINISH } } },
    object "Magnifier" {
      position = { 0, 0, -10 },
      c.Camera { depth = -1, layers = { PAGE }, orthographicSize = 0.9, background = white },
      c.CursorZoomCamera { cursor = "Cursor" },
    },

    object "desk" { layer = DESK, c.SpriteRenderer { sprite = colourKit.desk, sortingOrder = -100 } },
    object "paper" { layer = PAGE, position = FIGURE, c.SpriteRenderer { sprite = colourKit.paper, sortingOrder = -50 } },
    object "ShapesContainer" { layer = PAGE, position = FIGURE },
    object "DrawingArea" { layer = PAGE },
    object "DrawBg" { layer = FINISH, active = false, c.SpriteRenderer { sprite = colourKit.homes[WORDS[word]], sortingOrder = -100 } },
    object "DrawFinish" { layer = FINISH, position = FIGURE, c.Armature { skeleton = colourKit.burst, sortingOrder = 3000 } },
    object "Cursor" {
      layer = FINISH,
      c.SpriteRenderer { sprite = colourKit.arrow, sortingOrder = 9001 },
      object "Shadow" { layer = FINISH, position = { 0.06, -0.06 }, c.SpriteRenderer { sprite = colourKit.arrow, color = palette.shadow .. "40", sortingOrder = 9000 } },
    },

    ui.canvas "WordCanvas" {
      layer = FINISH, sortingOrder = 4000,
      c.WorldSpaceRender {},
      ui.label "TextEn" { active = false, pin = "top", inset = 36, size = { 900, 150 }, text = word, font = "Fonts/Letters", fontSize = 120,
        alignment = "MiddleCenter", color = palette.orange, outline = 10, outlineColor = white,
        ui.image "mask" { sprite = colourKit.sparkle, position = { -175, -62 } } },
      ui.label "TextCn" { active = false, pin = "top", inset = 50, size = { 1100, 120 }, text = word, fontSize = 84,
        alignment = "MiddleCenter", color = palette.ink, outline = 9, outlineColor = white,
        ui.image "mask" { sprite = colourKit.sparkle, position = { -275, -54 } } },
      ui.label "TextEn_1" { active = false, pin = "top", inset = 36, size = { 900, 150 }, text = word, font = "Fonts/Letters", fontSize = 120,
        alignment = "MiddleCenter", color = palette.purple, outline = 10, outlineColor = white,
        ui.image "mask" { sprite = colourKit.sparkle, position = { -175, -62 } } },
    },

    ui.canvas "ToolsCanvas" {
      layer = BARS, sortingOrder = 10,
      -- Under everything else of the bars, so that the pointer is over the page only where no button is.
      ui.image "DrawArea" {
        pin = "stretch", catchesPointer = true,
        c.EventTrigger { entries = {
          { type = "Enter", callback = { scene.call("OnPointerEnterDrawArea", nil, "UIEvents"), scene.call("ChangeCursorToCurrentSprite", nil, "UIEvents") } },
          { type = "Exit", callback = { scene.call("OnPointerExitDrawArea", nil, "UIEvents"), scene.call("ChangeCursorToArrow", nil, "UIEvents") } },
        } },
      },
      ui.image "ToolBar" {
        sprite = colourKit.board, size = { TOOLS_WIDTH, 610 }, position = { TOOLS_X, -40 }, catchesPointer = true,
        toolButton("crayon", { 0, 228 }, colourKit.crayons[1], { feature = "Line", lineThicknessFactor = 1, cursorRotation = 35, contentRotation = 0,
          sliderContentsCellSize = { 70, 90 }, sliderContentsSpacing = { 6, 6 }, contents = names(crayons) }),
        toolButton("paint", { 0, 114 }, colourKit.brushes[1], { feature = "Line", lineThicknessFactor = 1.6, createPaintLines = true, cursorRotation = 35,
          contentRotation = 0, sliderContentsCellSize = { 70, 90 }, sliderContentsSpacing = { 6, 6 }, contents = names(brushes) }),
        toolButton("bucket", { 0, 0 }, colourKit.buckets[1], { feature = "Fill", cursorRotation = 0, contentRotation = 0,
          sliderContentsCellSize = { 70, 90 }, sliderContentsSpacing = { 6, 6 }, contents = names(buckets), audioClip = colourKit.fillSound }),
        toolButton("stamp", { 0, -114 }, colourKit.stamps[1], { feature = "Stamp", cursorRotation = 0, contentRotation = 0,
          sliderContentsCellSize = { 70, 70 }, sliderContentsSpacing = { 6, 12 }, contents = names(stamps), audioClip = colourKit.stampSound }),
        toolButton("hand", { 0, -228 }, colourKit.hand, { feature = "Hand", useAsCursor = true, cursorRotation = 0, contents = {} }),
      },
      -- As tall as the current tool's contents need: the manager fits it, keeping its top.
      ui.image "ContentsPanel" {
        sprite = colourKit.board, size = { CONTENTS_WIDTH, 600 }, pivot = { 0.5, 1 }, position = { CONTENTS_X, CONTENTS_TOP }, catchesPointer = true,
        ui.group "ToolContents" { pin = "top", inset = PADDING, pivot = { 0.5, 1 }, size = { 226, 420 }, c.Grid { columns = 3, alignment = { 0.5, 1 } } },
        ui.group "Thickness" { pin = "bottom", inset = PADDING, size = { 226, 70 }, thickness },
      },
      ui.group "TemplatesOfContents" { active = false, crayons, brushes, buckets, stamps },
      ui.group "TopBar" {
        pin = "top", inset = 10, size = { 560, 100 }, position = { FIGURE[1] * 100, 0 },
        barButton("undo", colourKit.undo, { -230, 0 }, scene.call("UndoClickEvent", nil, "UIEvents")),
        barButton("redo", colourKit.redo, { -138, 0 }, scene.call("RedoClickEvent", nil, "UIEvents")),
        barButton("trash", colourKit.trash, { -46, 0 }, scene.call("ShowTrashConfirmDialog", nil, "UIEvents")),
        barButton("zoomIn", colourKit.zoomIn, { 46, 0 }, nil, holdToZoom("OnZoomInPress", "OnZoomInPressRelease")),
        barButton("zoomOut", colourKit.zoomOut, { 138, 0 }, nil, holdToZoom("OnZoomOutPress", "OnZoomOutPressRelease")),
        barButton("zoomReset", colourKit.zoomReset, { 230, 0 }, scene.call("ResetZoom", nil, "UIEvents")),
      },
      ui.image "BtnFinish" { sprite = colourKit.finish, pin = "top", inset = 4, position = { CONTENTS_X, 0 }, catchesPointer = true,
        c.Button { sound = "Audios/ui/tap", interactable = false, onClick = scene.call("SavePicture", nil, "Manager") } },
      ui.group "CursorZoomOutput" {
        pin = "top", inset = 96, position = { PAGE_X - colourKit.PAPER[1] / 2 + 3 + colourKit.MAGNIFIER / 2, 0 },
        size = { colourKit.MAGNIFIER, colourKit.MAGNIFIER },
        ui.group "lens" { size = { colourKit.MAGNIFIER, colourKit.MAGNIFIER }, c.Mask { shape = colourKit.lens },
          ui.image "view" { size = { colourKit.MAGNIFIER, colourKit.MAGNIFIER }, c.CameraImage { camera = "Magnifier", size = { 256, 256 } } } },
        ui.image "ring" { sprite = colourKit.lensRing },
      },
      ui.group "whiteArea" {
        pin = "stretch", c.WhiteArea {}, c.Animator { controller = colourKit.shadeController },
        ui.image "shade" { pin = "stretch", solid = true, catchesPointer = true, color = palette.shadow .. "99", active = false },
      },
      ui.image "TrashConfirmDialog" {
        sprite = colourKit.dialog, size = { 520, 420 }, catchesPointer = true,
        c.ConfirmDialog {}, c.Animator { controller = colourKit.dialogController },
        ui.image "picture" { sprite = colourKit.dialogPicture, position = { 0, 6 } },
        ui.image "YesButton" { sprite = colourKit.dialogYes, position = { -100, -126 }, catchesPointer = true,
          c.Button { sound = "Audios/ui/tap", onClick = scene.call("TrashConfirmDialogEvent", scene.ref "YesButton", "UIEvents") } },
        ui.image "NoButton" { sprite = colourKit.dialogNo, position = { 100, -126 }, catchesPointer = true,
          c.Button { sound = "Audios/ui/tap", onClick = scene.call("TrashConfirmDialogEvent", scene.ref "NoButton", "UIEvents") } },
      },
      ui.image "MaskCanvas" { pin = "stretch", active = false, catchesPointer = true },
    },

    object "UIEvents" {
      c.UIEvents {},
      c.EscapeEvent { escapeEvent = scene.call("Hide", nil, "TrashConfirmDialog") },
      c.SingletonManager { values = { audio } },
    },
    object "Shapes" { c.ShapesManager { shapes = { {} } } },
    object "Canvas" { c.ShapesCanvas { shapesContainer = "ShapesContainer" }, c.DrawCanvas {} },
    object "Manager" {
      c.DrawGameManager {
        drawingArea = "DrawingArea", undoBtn = "undo", redoBtn = "redo", BtnFinish = "BtnFinish",
        currentTool = "crayon", currentThickness = "thickness2", linePrefab = line, stampPrefab = stamp,
        cursor = "Cursor", drawCamera = "MiddleCamera", CursorZoomOutput = "CursorZoomOutput",
        toolContentsParent = "ToolContents", thicknessSizeImages = thicknessNames, arrowSprite = colourKit.arrow,
        contentsPanel = "ContentsPanel", thicknessRow = "Thickness", contentsPadding = PADDING,
        MaskCanvas = "MaskCanvas", DrawBg = "DrawBg", TextEn = "TextEn", TextCn = "TextCn", TextEn_1 = "TextEn_1",
      },
    },
  })
end

---- The packs

local function define(level, row)
  pack.define({ level = level, module = "Draw" }, function()
    colourKit.voices()
    colouringFigure(level, row)
    local folder = "NewDraw/" .. level.text
    sound.english(("%s/Audios/%s.mp3"):format(folder, level.text), level.english)
    sound.clip(("%s/Audios/%s_1.mp3"):format(folder, level.text), piece.sequence {
      piece.chinese(level.chinese, level.pinyin), piece.pause(0.2), piece.chinese(level.chinese, level.pinyin), piece.pause(0.2),
      piece.english(level.english),
    })
    colouringScene(level.text)
  end)
end

for _, level in ipairs(course.words) do
  if WORDS[level.text] then define(level, require("art.colour_cuts." .. level.text)) end
end
