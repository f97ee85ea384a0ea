-- The base of the scripts that a scene attaches. It keeps the scene's parameters, by name.
local LevelScript = class("LevelScript", Behaviour)

function LevelScript:ParamsLoaded(values, objects)
  self.values, self.objects = values, objects
end
