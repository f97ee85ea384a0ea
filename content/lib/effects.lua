-- The shared sound effects, as pieces: `sound.clip("Audios/balloon/pop", effects.pop)`.
-- The tuned ones keep to C major, so that they agree with one another.
local notes = require "lib.notes"
local piece = require "lib.piece"

local effects = {}

-- Effects are quick: a beat is a tenth of a second.
local function effect(seconds, score)
  score.tempo = 600
  return piece.cut(notes.effect(score), seconds)
end

-- Touches
effects.tap = piece.gain(effect(0.18, { room = 0, { "marimba", "G5" }, { "woodblock", "C6@55" } }), -3)
effects.pop = effect(0.2, { room = 0, { "ocarina", "C5>C7:0.7" }, { "woodblock", "G5@75" } })
effects.pickUp = effect(0.35, { { "marimba", "C5:0.6 G5" } })
effects.putDown = effect(0.35, { { "marimba", "G4:0.6 C4" }, { "drums", ".:0.6 lowBongo@55" } })
effects.bubbles = effect(0.6, { { "ocarina", "G4>G5 . C5>C6 . A4>A5 . E5>E6", step = 0.6 } })

-- Movement
effects.whoosh = piece.gain(effect(0.6, { { "seashore", "C5>C7>C6:5" }, { "applause", "C5>C7>C6:3.5@60" } }), -7)
effects.boing = effect(0.65, { { "guitar", "G2>G3>D3>A3>E3>B3>G3>C4:5.5" }, { "ocarina", "G4>G5:1.2@55" } })
effects.rise = piece.gain(effect(0.65, { { "ocarina", "C5>G6:5" } }), -4)
effects.fall = piece.gain(effect(0.75, { { "ocarina", "G6>G4:6" } }), -4)
effects.thud = effect(0.4, { { "tom", "C4>G3:2" }, { "drums", "kick@70" } })
effects.footsteps = piece.loop(notes.effect {
  tempo = 240, room = 0,
  { "woodblock", "C4 G3@75 D4 G3@75" },
  { "pizzicato", "C4 G3 C4 G3", velocity = 60 },
})
effects.burst = effect(0.9, {
  { "drums", "clap+highTom@110" },
  { "glockenspiel", ".:0.5 C7 G6 E6 C6:3", step = 0.5, velocity = 65 },
})

-- Answers and rewards
effects.right = effect(1, { { "vibraphone", "E5:1.2 C6:5" }, { "glockenspiel", "E6:1.2 C7:5", velocity = 55 } })
effects.wrong = piece.gain(effect(0.8, {
  { "marimba", "E4:2 C4:4" },
  { "clarinet", "E4:1.5 .:0.5 C4:3", velocity = 50 },
}), -3)
effects.sparkle = piece.gain(effect(1.2, { room = 0.6, { "celesta", "G5 C6 E6 G6 E6@70 A6 C7:5", step = 0.55 } }), -3)
effects.star = effect(1.1, { room = 0.5, { "glockenspiel", "C6:0.7 G6:0.7 C7:6" }, { "harp", "C5:0.7 G5:0.7 C6+E6:6" } })
effects.magic = effect(1.8, {
  room = 0.6,
  { "harp", "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6:8", step = 0.6 },
  { "celesta", ".:6 E6+C7:8", velocity = 70 },
})
effects.fanfare = effect(2.4, {
  room = 0.5,
  { "trumpet", "G4 C5 E5 G5:2.6 E5 G5 C6:8", step = 1.3 },
  { "horn", ".:3.9 C4maj:3.9 G3maj:1.3 C4maj:8", velocity = 70 },
  { "glockenspiel", ".:9.1 C6+G6:8", velocity = 65 },
  { "drums", "snare snare snare kick:5.2 kick+crash", step = 1.3, velocity = 55 },
})
effects.applause = piece.gain(effect(2.5, { { "applause", "C4:20" } }), -3)

return effects
