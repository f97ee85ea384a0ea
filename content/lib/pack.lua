-- Packs: what one module of one level brings along. See docs/level-scripts.md.
--
--   pack.define({ level = row, module = "Recognize", scripts = { "recognize" } }, function()
--     scene.define("RecognizeScene_1", { ... })
--   end)
local pack = {}

-- `type` is what the server calls the pack, `bundle` the file in which the app looks for its resources.
local MODULES = {
  Learn = { type = "learn", bundle = "learnresources" },
  Recognize = { type = "ren", bundle = "recognizeresources" },
  Creator = { type = "pin", bundle = "creatorresources" },
  Sing = { type = "ting", bundle = "singresources" },
  Draw = { type = "draw", bundle = "drawresources" },
  Game = { type = "game", bundle = "levelresources" },
  Exam = { type = "ceshi", bundle = "examresources" },
}
local OPTIONS = { level = true, module = true, scripts = true }
local SHARED_SCRIPTS = { "level_script" }

local function addScripts(names)
  for _, name in ipairs(names) do
    local file = "scripts/" .. name .. ".lua"
    bake.asset { kind = "script", path = "content/" .. file, text = bake.read(file) }
  end
end

-- All that `describe` asks for goes into the pack. Defining the same pack again adds to it. Scripts run
-- in the order in which they are first named.
function pack.define(options, describe)
  for key in pairs(options) do
    if not OPTIONS[key] then bake.fail("a pack has no '%s'", key) end
  end
  if bake.destination().pack then bake.fail("a pack cannot be defined inside another") end
  local module = MODULES[options.module] or bake.fail("there is no module '%s'", options.module)
  local level = type(options.level) == "table" and options.level.id or bake.fail("a pack needs a row of the course")
  local name = ("Level%d/%s"):format(level, options.module)

  bake.into({ pack = name }, function()
    bake.asset { kind = "pack", path = name, level = level, type = module.type, bundle = module.bundle }
    addScripts(SHARED_SCRIPTS)
    addScripts(options.scripts or {})
    describe()
  end)
end

-- Inside a pack: what `describe` asks for becomes plain files in the module's folder, outside the bundles.
function pack.loose(describe)
  bake.into({ pack = bake.destination().pack or bake.fail("only a pack has loose files"), loose = true }, describe)
end

return pack
