/*
 * Runs the Lua descriptions in one shared state and gathers the assets they ask for. The prelude
 * runs first and sets up `bake` and the way modules are found; each description is then loaded
 * through `require`. Its calls of bake.asset reach Collect, which turns the Lua table into JSON
 * and appends a recipe to the list that RunDescriptions owns. Faults travel as Lua errors up to
 * the protected call, which throws them as BakeError.
 */
#include "bake/recipe.h"

#include <fmt/core.h>
#include <lauxlib.h>
#include <lualib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace starpath::bake {
namespace {

// Stops the recursion on a table that contains itself. An honest table nested deeper than this is
// refused with the same message.
constexpr int kMaxNesting = 100;

// Descriptions see this before anything else. It is given the content folder and the recipe collector.
constexpr const char* kPrelude = R"lua(
local folder, collect = ...
bake = {}

-- The file and line that the shared library was called from.
function bake.here()
  local nearest
  for level = 2, math.huge do
    local frame = debug.getinfo(level, "Sl")
    if not frame then return nearest end
    local file = frame.source:match("^@(content/.*)")
    if file then
      nearest = file .. ":" .. frame.currentline
      if not file:find("^content/lib/") then return nearest end
    end
  end
end

function bake.fail(message, ...) error(bake.here() .. ": " .. message:format(...), 0) end

-- Where assets go: { pack = name, loose = flag }, with neither for what is built in.
local destination = {}
function bake.destination() return destination end

function bake.into(place, describe, ...)
  local outer = destination
  destination = place
  local result = describe(...)
  destination = outer
  return result
end

function bake.asset(recipe)
  recipe.at = recipe.at or bake.here()
  collect(recipe, destination.pack or "", destination.loose)
end

function bake.read(name)
  local file <close> = io.open(folder .. "/" .. name, "rb") or bake.fail("there is no file content/%s", name)
  return file:read("a")
end

package.searchers = {function(module)
  local name = module:gsub("%.", "/") .. ".lua"
  local chunk, problem = load(bake.read(name), "@content/" .. name, "t")
  if not chunk then error(problem, 0) end
  -- A module runs only once, so its own assets are built in, even if a pack is the first to require it.
  return function(...) return bake.into({}, chunk, ...) end
end}

-- Every bake must give the same bytes, so tables are walked in order and chance is seeded.
math.randomseed(1)
function pairs(t)
  local keys = {}
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
  end)
  local i = 0
  return function()
    i = i + 1
    return keys[i], t[keys[i]]
  end
end

-- A misspelt name would otherwise be a silent nil.
setmetatable(_G, {
  __index = function(_, name) error("unknown name '" .. name .. "'", 2) end,
  __newindex = function(_, name) error("'" .. name .. "' must be local", 2) end,
})
)lua";

Json ToJson(lua_State* lua, int depth);

// Reads the table on top of the stack and leaves it there. Lua walks a table in no fixed order, so
// named entries pass through a sorted map to give the same JSON in each bake.
Json TableToJson(lua_State* lua, int depth) {
  if (depth > kMaxNesting || !lua_checkstack(lua, 3)) throw BakeError("a table contains itself");
  Json list = Json::array();
  std::map<std::string, Json> named;
  const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
  // lua_next needs the previous key to find the next one, so only the value is popped after each
  // round.
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    // The type is tested before lua_tostring is called, because that call would turn a number key
    // into a string in place and upset lua_next.
    if (lua_type(lua, -2) == LUA_TSTRING) {
      named[lua_tostring(lua, -2)] = ToJson(lua, depth + 1);
    } else if (const lua_Integer index = lua_tointeger(lua, -2); index >= 1 && index <= length) {
      // Entries may arrive in any order, as JSON fills skipped places with null for the time
      // being: index 3 first gives [null, null, c].
      list[index - 1] = ToJson(lua, depth + 1);
    } else {
      // Keys such as 1.5 or true end up here too, as lua_tointeger gives 0 for them.
      throw BakeError("a list has a gap");
    }
  }
  // An empty table counts as a list and becomes [].
  if (named.empty()) return list;
  if (!list.empty()) throw BakeError("a table mixes named and unnamed entries");
  return Json::object_t(std::move_iterator(named.begin()), std::move_iterator(named.end()));
}

Json ToJson(lua_State* lua, int depth) {
  switch (lua_type(lua, -1)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, -1) != 0;
    case LUA_TNUMBER:
      // Whole numbers stay integers, so 3 is not written as 3.0.
      return lua_isinteger(lua, -1) ? Json(lua_tointeger(lua, -1)) : Json(lua_tonumber(lua, -1));
    case LUA_TSTRING:
      return std::string(lua_tostring(lua, -1), lua_rawlen(lua, -1));
    case LUA_TTABLE:
      return TableToJson(lua, depth);
    default:
      throw BakeError(fmt::format("a {} cannot be baked", luaL_typename(lua, -1)));
  }
}

// Removes the key as well as returning its text, so that what is left of the table can serve as
// the recipe's details. A missing key reads as null and is reported.
std::string Take(Json& table, const char* key) {
  if (!table[key].is_string()) throw BakeError(fmt::format("the asset needs a '{}'", key));
  std::string text = table[key];
  table.erase(key);
  return text;
}

int Collect(lua_State* lua) {
  auto& recipes = *static_cast<std::vector<Recipe>*>(lua_touserdata(lua, lua_upvalueindex(1)));
  lua_getfield(lua, 1, "at");
  const std::string at = luaL_checkstring(lua, -1);
  const std::string pack = luaL_checkstring(lua, 2);
  const bool loose = lua_toboolean(lua, 3);
  // ToJson reads the top of the stack, so all but the recipe's table has to go first.
  lua_settop(lua, 1);
  try {
    Json table = ToJson(lua, 0);
    // Braces evaluate their items from left to right, so the three keys are taken out before the
    // table is moved into the details.
    recipes.push_back(
        {Take(table, "kind"), Take(table, "path"), Take(table, "at"), std::move(table), pack, loose});
    return 0;
  } catch (const BakeError& error) {
    lua_pushstring(lua, fmt::format("{}: {}", at, error.what()).c_str());
    return lua_error(lua);
  }
}

// An error inside the shared library also names the description that led there.
int AddCaller(lua_State* lua) {
  // Runs as the message handler, before the stack unwinds, so bake.here() can still find the
  // description. "content/lib/a.lua:5: x" becomes "content/b.lua:9: content/lib/a.lua:5: x".
  const std::string message = luaL_tolstring(lua, 1, nullptr);
  if (!message.starts_with("content/lib/")) return 1;
  if (luaL_dostring(lua, "return bake.here()") != LUA_OK) return 1;
  lua_pushstring(lua, fmt::format("{}: {}", luaL_tolstring(lua, -1, nullptr), message).c_str());
  return 1;
}

std::set<std::string> ListModules(const fs::path& content) {
  std::set<std::string> modules;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".lua") continue;
    // Undoes what the prelude's searcher does to a module's name: "level2/game.lua" becomes
    // "level2.game". The set sorts the names, as a folder is listed in no fixed order, and the
    // recipes must come in the same order every time.
    std::string name = entry.path().lexically_relative(content).replace_extension();
    if (name.starts_with("scripts/") || name.starts_with("lib/")) continue;
    std::ranges::replace(name, '/', '.');
    modules.insert(name);
  }
  return modules;
}

}  // namespace

std::vector<Recipe> RunDescriptions(const fs::path& content) {
  std::vector<Recipe> recipes;
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);
  // Stays at index 1 for the life of the state, where lua_pcall below looks for its message
  // handler. Calls leave no results, so nothing piles up above it.
  lua_pushcfunction(lua, AddCaller);
  const auto call = [lua](int arguments) {
    if (lua_pcall(lua, arguments, 0, 1) != LUA_OK) throw BakeError(lua_tostring(lua, -1));
  };

  // Leaves the prelude on the stack as a function; the folder and Collect, bound to the list of
  // recipes, follow as its two arguments.
  luaL_loadstring(lua, kPrelude);
  lua_pushstring(lua, content.c_str());
  lua_pushlightuserdata(lua, &recipes);
  lua_pushcclosure(lua, Collect, 1);
  call(2);

  for (const std::string& module : ListModules(content)) {
    lua_getglobal(lua, "require");
    lua_pushstring(lua, module.c_str());
    // A module that another one has already required does not run again, so its assets are
    // collected once.
    call(1);
  }
  return recipes;
}

}  // namespace starpath::bake
