// Carries values between the host and Lua.

#include "engine/registry/convert.h"
#include "engine/script/interpreter.h"

namespace starpath {
namespace {

constexpr int kDeepestTable = 16;
// Push and Read call themselves for nested values, so each level reserves its own slots.
constexpr int kStackPerLevel = 8;
constexpr int kInstructionsPerValue = 10;

void PushNumbers(lua_State* lua, std::initializer_list<std::pair<const char*, float>> numbers) {
  lua_createtable(lua, 0, static_cast<int>(numbers.size()));
  for (const auto& [name, number] : numbers) {
    lua_pushnumber(lua, number);
    lua_setfield(lua, -2, name);
  }
}

// Needs the helpers that the prelude returned. After the two lookups the stack holds the vector,
// the helpers and the metatable, hence -3; setting the metatable pops it, and the last line drops
// the helpers.
void PushVector(lua_State* lua, Vec3 vector) {
  PushNumbers(lua, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
  lua_getfield(lua, LUA_REGISTRYINDEX, kHelpers);
  lua_getfield(lua, -1, "Vector");
  lua_setmetatable(lua, -3);
  lua_pop(lua, 1);
}

// One box per object, so that a script can compare handles and use them as keys.
void PushHandle(lua_State* lua, const Value::Handle& handle) {
  // Scripts see a handle whose object is gone as nil.
  if (!handle) return lua_pushnil(lua);
  lua_getfield(lua, LUA_REGISTRYINDEX, kHandles);
  lua_rawgetp(lua, -1, handle.Get());
  const Value* known = BoxAt(lua, -1);
  // The key is an address, which a new object may have taken over from a dead one. The old box
  // then holds a dead handle and is replaced.
  if (!known || !*known->If<Value::Handle>()) {
    lua_pop(lua, 1);
    PushBox(lua, Value(handle));
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, -3, handle.Get());
  }
  // Takes the table out from under the box, which stays as the only result.
  lua_remove(lua, -2);
}

// Uses the stored length, so text with zero bytes stays whole. The value must already be a string,
// as the callers check.
std::string TextAt(lua_State* lua, int index) {
  return {lua_tostring(lua, index), lua_rawlen(lua, index)};
}

// The name that `class` has put into a script class; empty for any other table.
std::string ClassNameOf(lua_State* lua, int index) {
  // The read is raw because an instance would otherwise find its class's name through `__index`
  // and pass for the class. `index` must be absolute, since the key is pushed before it is used.
  lua_pushliteral(lua, "__name");
  std::string name = lua_rawget(lua, index) == LUA_TSTRING ? TextAt(lua, -1) : "";
  lua_pop(lua, 1);
  return name;
}

}  // namespace

// Leaves exactly one value on the stack, which the recursive calls for lists and maps rely on.
void Interpreter::Push(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, kStackPerLevel, nullptr);
  if (const bool* flag = value.If<bool>()) {
    lua_pushboolean(lua, *flag);
  } else if (const int64_t* whole = value.If<int64_t>()) {
    lua_pushinteger(lua, *whole);
  } else if (const double* number = value.If<double>()) {
    lua_pushnumber(lua, *number);
  } else if (const std::string* text = value.If<std::string>()) {
    lua_pushlstring(lua, text->data(), text->size());
  } else if (const Vec3* vector = value.If<Vec3>()) {
    PushVector(lua, *vector);
  } else if (const Color* color = value.If<Color>()) {
    PushNumbers(lua, {{"r", color->r}, {"g", color->g}, {"b", color->b}, {"a", color->a}});
  } else if (const Value::List* list = value.If<Value::List>()) {
    lua_newtable(lua);
    for (lua_Integer index = 0; const Value& element : *list) {
      Push(lua, element);
      lua_rawseti(lua, -2, ++index);
    }
  } else if (const Value::Map* map = value.If<Value::Map>()) {
    lua_newtable(lua);
    for (const auto& [key, element] : *map) {
      Push(lua, element);
      lua_setfield(lua, -2, key.c_str());
    }
  } else if (const Value::Handle* handle = value.If<Value::Handle>()) {
    PushHandle(lua, *handle);
  } else if (const auto object = ScriptObject::In(value)) {
    // Tables and functions that came from a script go back as themselves and not in a box. In
    // another interpreter they arrive as nil.
    object->table_->Push(lua);
  } else if (const auto* function = value.If<Value::Function>();
             function && function->target<ScriptFunction>()) {
    function->target<ScriptFunction>()->function->Push(lua);
  } else {
    value.IsNothing() ? lua_pushnil(lua) : PushBox(lua, value);
  }
}

Value Interpreter::Read(lua_State* lua, int index, int depth) {
  luaL_checkstack(lua, kStackPerLevel, nullptr);
  Charge(lua, kInstructionsPerValue);
  switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      // Keeps Lua's two kinds of number apart: 3 becomes an int64_t, 3.0 a double.
      return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : Value(lua_tonumber(lua, index));
    case LUA_TSTRING:
      // The copy is the host's memory, which the other budget does not cover.
      Charge(lua, static_cast<int>(lua_rawlen(lua, index)));
      return TextAt(lua, index);
    case LUA_TTABLE:
      return ReadTable(lua, lua_absindex(lua, index), depth);
    case LUA_TFUNCTION:
      return Value(Value::Function(ScriptFunction{std::make_shared<HeldValue>(lua, index), label_}));
    default:
      // Boxes give back the Value they hold; nil and coroutines become an empty one.
      return BoxAt(lua, index) ? *BoxAt(lua, index) : Value();
  }
}

// Tells four cases apart: a script class becomes its name, an instance becomes a ScriptObject that
// holds on to the table itself, and other tables are copied into a map or a list. A vector's
// metatable has no `__name`, so a vector becomes a map of x, y and z.
Value Interpreter::ReadTable(lua_State* lua, int index, int depth) {
  if (std::string name = ClassNameOf(lua, index); !name.empty()) return name;
  if (lua_getmetatable(lua, index)) {
    std::string className = ClassNameOf(lua, lua_gettop(lua));
    lua_pop(lua, 1);
    if (!className.empty()) {
      return Value(Value::Shared(std::make_shared<ScriptObject>(
          shared_from_this(), std::make_shared<HeldValue>(lua, index), className)));
    }
  }

  // Checked after the class cases, so script objects that refer to each other are no problem.
  // Depth starts at 0, so 17 levels of plain tables pass and the 18th fails.
  if (depth > kDeepestTable) throw ValueError("a table is nested too deeply, or contains itself");
  Value::Map map;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    // The type is tested first because converting a number key to text in place would confuse
    // `lua_next`. One string key makes the table a map, without its other keys: { 10, 20, name =
    // "x" } keeps only `name`.
    if (lua_type(lua, -2) == LUA_TSTRING)
      map.emplace(FromValue<std::string>(Read(lua, -2)), Read(lua, -1, depth + 1));
  }
  if (!map.empty()) return map;
  Value::List list;
  // Stops at the first gap, so { 1, nil, 3 } gives a list with just the 1. An empty table gives an
  // empty list.
  for (; lua_rawgeti(lua, index, std::ssize(list) + 1) != LUA_TNIL; lua_pop(lua, 1)) {
    list.push_back(Read(lua, -1, depth + 1));
  }
  // The loop ends with the nil still on the stack.
  lua_pop(lua, 1);
  return list;
}

// Gives an empty list when `first` lies above the top. The top is asked for anew each time, which
// works because Read leaves the stack as it found it.
Value::List Interpreter::ReadAll(lua_State* lua, int first) {
  Value::List values;
  for (int index = first; index <= lua_gettop(lua); ++index) values.push_back(Read(lua, index));
  return values;
}

}  // namespace starpath
