#include "engine/script/interpreter.h"

namespace starpath {

// Runs in every domain before any script. It closes the sandbox, defines what scripts are written with,
// and returns the helpers that the host calls.
constexpr std::string_view kPrelude = R"lua(
local host = ...
local coroutine, pcall, setmetatable = coroutine, pcall, setmetatable

---- The sandbox

-- Error handlers and finalisers run where the instruction budget cannot stop them, so there are none.
for _, name in ipairs { "load", "loadfile", "dofile", "collectgarbage", "warn", "xpcall", "coroutine" } do
  _G[name] = nil
end
string.dump = nil

function _G.setmetatable(t, metatable)
  if metatable and rawget(metatable, "__gc") ~= nil then error("finalisers are not allowed", 2) end
  return setmetatable(t, metatable)
end

local function unless_exhausted(...)
  host.check_budget()
  return ...
end
function _G.pcall(...) return unless_exhausted(pcall(...)) end

function print(...)
  local words = table.pack(...)
  for i = 1, words.n do words[i] = tostring(words[i]) end
  host.log(table.concat(words, " "))
end

math.randomseed(host.seed())
alive = host.alive

---- Classes

local classes = {}

function class(name, base)
  if classes[name] or host.find_class(name) then error("there already is a class " .. name, 2) end
  local new = setmetatable({ __name = name, __base = base or false }, { __index = base })
  new.__index = new
  classes[name] = new
  return new
end

-- A name that is not a global may be that of a class, the scripts' or the host's.
setmetatable(_G, {
  __index = function(_, name)
    local found = classes[name] or host.find_class(name) or error("unknown name '" .. name .. "'", 2)
    rawset(_G, name, found)
    return found
  end,
})

---- Vectors

local Vector = {}
function vec(x, y, z) return setmetatable({ x = x, y = y, z = z or 0 }, Vector) end
function Vector.__add(a, b) return vec(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector.__sub(a, b) return vec(a.x - b.x, a.y - b.y, a.z - b.z) end
function Vector.__mul(a, k) return vec(a.x * k, a.y * k, a.z * k) end
function Vector.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end
function Vector.__len(a) return math.sqrt(a.x ^ 2 + a.y ^ 2 + a.z ^ 2) end
function Vector.__tostring(a) return ("(%g, %g, %g)"):format(a.x, a.y, a.z) end

---- Step routines

-- A function as an enumerator, which is what the host steps.
local Steps = class "Steps"
function Steps:Current() return self.waiting end
function Steps:MoveNext()
  local fine, waiting = coroutine.resume(self.thread, table.unpack(self.arguments))
  if not fine then error(waiting, 0) end
  self.waiting, self.arguments = waiting, {}
  return coroutine.status(self.thread) ~= "dead"
end

function steps(body, ...) return setmetatable({ thread = coroutine.create(body), arguments = { ... } }, Steps) end

function wait(what)
  if not coroutine.isyieldable() then error("only a routine can wait", 2) end
  coroutine.yield(what)
end

---- For the host

return {
  Vector = Vector,
  create = function(name) return classes[name] and setmetatable({}, classes[name]) end,
  set = function(object, name, value) rawset(object, name, value) end,
  bind = function(object, name, from_base)
    local owner = getmetatable(object)
    if from_base then owner = owner.__base end
    local method = owner and owner[name]
    if type(method) == "function" then return function(...) return method(object, ...) end end
  end,
}
)lua";

}  // namespace starpath
