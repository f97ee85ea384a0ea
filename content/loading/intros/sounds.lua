-- The effects of the module intros. The intros wait on their lengths, so the acts are timed to them.
local effects = require "lib.effects"
local notes = require "lib.notes"
local piece = require "lib.piece"
local sound = require "lib.sound"

-- A beat is a tenth of a second.
local function played(score)
  score.tempo = 600
  return notes.effect(score)
end

local function clip(name, seconds, content) sound.clip("Audios/" .. name, piece.cut(content, seconds)) end

-- The star. The title is spoken when it has split.
clip("rumo_star", 0.55, piece.mix { { 0, effects.rise }, { 0, effects.whoosh } })
clip("star_liekai", 0.45, played { room = 0.4, { "glockenspiel", "C7 G6 E6 G6 C7:2", step = 0.5 } })
clip("rumo_baozha", 0.55, effects.burst)
clip("rumo_finish", 0.8, played { room = 0.4, { "xylophone", "G5:1.2 C6+E6:4" }, { "brass", "G4:1.2 C5maj:4", velocity = 60 } })

-- Wondering, and knowing.
clip("rumo_wenhao", 1.3, played { { "clarinet", "E4:2 . C4:2 . D4>A4:5" }, { "pizzicato", "C4:3 G3:3 G4:3", velocity = 70 } })
clip("rumo_ding", 0.8, played { room = 0.5, { "glockenspiel", "C7:7" }, { "vibraphone", "C6+G6:7" } })

-- Hammering.
sound.loop("Audios/fix_sound", played { room = 0, { "woodblock", "C4 E4 C4 G4", step = 3 }, { "drums", "rim cowbell@50 rim claves", step = 3 } })

-- Painting.
clip("rumo_hi", 0.5, piece.english "Hi!")
clip("xuanzhuan", 1, played { room = 0.5, { "harp", "C5 D5 E5 G5 A5 C6 D6 E6 G6 E6 C6 G6:3", step = 0.65 } })

-- Writing.
clip("rumo_write", 1.3, played {
  room = 0,
  { "drums", "shaker shaker shaker . shaker shaker shaker . shaker shaker shaker guiro" },
  { "marimba", ". C5:4 E5:4 G5:3", velocity = 60 },
})

-- Setting the letter free. The star rises for half of the laugh.
sound.clip("Audios/rumo_walk", effects.footsteps)
clip("rumo_huibang", 1, piece.mix { { 0, effects.sparkle }, { 0.5, effects.whoosh } })
clip("rumo_laught", 1, played { { "ocarina", "A5>C6 . A5>C6 . G5>B5 . G5>A5 . E5>G5 . G5>C6:2", step = 0.7 } })
