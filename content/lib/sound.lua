-- Clips: the sound files that scenes play. Each function returns the path as it was given.
-- A path without an extension becomes an ".ogg" file. See docs/content-sound.md.
local piece = require "lib.piece"

local sound = {}

function sound.clip(path, content)
  local file = path:find("%.%w+$") and path or path .. ".ogg"
  bake.asset { kind = "sound", path = file, piece = piece.check(content) }
  return path
end

function sound.english(path, text) return sound.clip(path, piece.english(text)) end

function sound.letter(path, letter) return sound.clip(path, piece.letter(letter)) end

function sound.chinese(path, text, pinyin) return sound.clip(path, piece.chinese(text, pinyin)) end

function sound.loop(path, content, seconds) return sound.clip(path, piece.loop(content, seconds)) end

return sound
