-- The clips that belong to the whole app.
local effects = require "lib.effects"
local notes = require "lib.notes"
local piece = require "lib.piece"
local sound = require "lib.sound"

sound.clip("Audios/ui/tap", effects.tap)

-- Climbs like a path of stars, makes room for the name, and twinkles once more after it.
local jingle = notes.music {
  tempo = 100, room = 0.7,
  { "celesta", "C5 G5 E5 A5 G5 D6 C7:2 .:1/2 G6@70 C7:1@80", step = 1 / 4 },
  { "harp", "C4 E4 G4 C5 D5 G5 C5maj:2 .:3/4 C5+E5:1@60", step = 1 / 4, velocity = 75 },
  { "strings", "C4+G4:3/2 C4maj:15/4", velocity = 40 },
}

sound.clip("Audios/splash", piece.cut(piece.mix {
  { 0, piece.gain(jingle, 4) },
  { 1.3, piece.chinese("星星小路", "xing1 xing1 xiao3 lu4") },
}, 3.3))
