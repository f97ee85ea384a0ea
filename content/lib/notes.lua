-- Pieces of sound from notes. docs/content-sound.md explains the notation.
--
--   notes.music { tempo = 100,
--     { "marimba", "C5 E5 G5 - | A5 G5 E5 . |" },
--     { "drums", "kick hat snare hat |", velocity = 60 },
--   }
local notes = {}

-- General MIDI programs, counted from 0.
local INSTRUMENTS = {
  piano = 0, electricPiano = 4, celesta = 8, glockenspiel = 9, musicBox = 10, vibraphone = 11, marimba = 12,
  xylophone = 13, bells = 14, accordion = 21, harmonica = 22, guitar = 24, bass = 32, violin = 40, cello = 42,
  pizzicato = 45, harp = 46, timpani = 47, strings = 48, choir = 52, trumpet = 56, trombone = 57, tuba = 58,
  mutedTrumpet = 59, horn = 60, brass = 61, oboe = 68, bassoon = 70, clarinet = 71, piccolo = 72, flute = 73,
  recorder = 74, panFlute = 75, bottle = 76, whistle = 78, ocarina = 79, square = 80, saw = 81, pad = 89,
  banjo = 105, koto = 107, kalimba = 108, tinkle = 112, steelDrum = 114, woodblock = 115, taiko = 116,
  tom = 117, synthDrum = 118, breath = 121, seashore = 122, bird = 123, applause = 126, drums = 0,
}
local DRUM_BANK = 128
local DRUMS = {
  kick = 36, rim = 37, snare = 38, clap = 39, hat = 42, lowTom = 45, openHat = 46, highTom = 50, crash = 49,
  tambourine = 54, splash = 55, cowbell = 56, highBongo = 60, lowBongo = 61, conga = 63, shaker = 70,
  guiro = 74, claves = 75, highBlock = 76, lowBlock = 77, triangle = 81, sleighBells = 83,
}
local DEGREES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local CHORDS = { [""] = { 0 }, maj = { 0, 4, 7 }, min = { 0, 3, 7 }, sus = { 0, 5, 7 }, dom = { 0, 4, 7, 10 } }
local WIDEST_GLIDE = 24
local TOLERANCE = 1e-6

-- The key of "F#4" or "A3min", and the intervals that sound with it.
local function pitch(name)
  local degree, accidental, octave, chord = name:match("^([A-G])([#b]?)([0-8])(%l*)$")
  if not CHORDS[chord] then bake.fail("'%s' is not a note", name) end
  return 12 * (octave + 1) + DEGREES[degree] + ACCIDENTALS[accidental], CHORDS[chord]
end

-- What one step such as "C4+E4", "C4>G4" or "kick+hat" strikes.
local function struck(step, instrument)
  local keys = {}
  for name in step:gmatch("[^+]+") do
    if instrument == "drums" then
      table.insert(keys, { key = DRUMS[name] or bake.fail("'%s' is not a drum", name), glide = {} })
    else
      local root, chord = pitch(name:match("^[^>]*"))
      local glide = {}
      for target in name:gmatch(">([^>]*)") do
        table.insert(glide, pitch(target) - root)
        if math.abs(glide[#glide]) > WIDEST_GLIDE then bake.fail("'%s' glides more than two octaves", name) end
      end
      for _, interval in ipairs(chord) do table.insert(keys, { key = root + interval, glide = glide }) end
    end
  end
  return keys
end

-- Takes "C4:2@90" apart into step, beats and velocity.
local function parse(token, track)
  local step, beats, velocity = token:match("^([^:@]+):?([^@]*)@?(%d*)$")
  if not step then bake.fail("'%s' is not a note", token) end
  local over, under = beats:match("^(%d+)/([1-9]%d*)$")
  beats = beats == "" and (track.step or 1) or over and over / under or tonumber(beats)
  if not beats or beats <= 0 then bake.fail("'%s' has no proper length", token) end
  velocity = tonumber(velocity) or track.velocity or 90
  if velocity < 1 or velocity > 127 then bake.fail("the velocity of '%s' is not from 1 to 127", token) end
  return step, beats, velocity
end

-- The track's notes, timed in beats, and its length.
local function read(track, beatsPerBar)
  local instrument = track[1]
  if not INSTRUMENTS[instrument] then bake.fail("'%s' is not an instrument", instrument) end
  local played, held, now, bars = {}, {}, 0, 0
  for token in track[2]:gmatch("%S+") do
    if token == "|" then
      bars = bars + 1
      if math.abs(now - bars * beatsPerBar) > TOLERANCE then
        bake.fail("bar %d of the %s does not have %g beats", bars, instrument, beatsPerBar)
      end
    else
      local step, beats, velocity = parse(token, track)
      if step ~= "-" then
        held = step == "." and {} or struck(step, instrument)
        for _, note in ipairs(held) do
          note.start, note.velocity = now, velocity
          table.insert(played, note)
        end
      end
      now = now + beats
      for _, note in ipairs(held) do note.length = now - note.start end
    end
  end
  if now == 0 then bake.fail("the %s has no notes", instrument) end
  return { instrument = instrument, notes = played, beats = now }
end

local function play(kind, score, room)
  local tracks, beats = {}, 0
  for i, track in ipairs(score) do
    tracks[i] = read(track, score.bar or 4)
    beats = math.max(beats, tracks[i].beats)
  end

  local beat, all = 60 / (score.tempo or 120), {}
  for _, track in ipairs(tracks) do
    local times = kind == "music" and math.floor(beats / track.beats + TOLERANCE) or 1
    if kind == "music" and math.abs(times * track.beats - beats) > TOLERANCE then
      bake.fail("the %g beats of the %s do not fill %g by repeating", track.beats, track.instrument, beats)
    end
    for round = 0, times - 1 do
      for _, note in ipairs(track.notes) do
        table.insert(all, {
          start = (round * track.beats + note.start) * beat, length = note.length * beat,
          bank = track.instrument == "drums" and DRUM_BANK or 0, program = INSTRUMENTS[track.instrument],
          key = note.key, velocity = note.velocity, glide = note.glide,
        })
      end
    end
  end
  return { type = kind, notes = all, room = score.room or room, seconds = beats * beat }
end

-- Lies under the voice. Shorter tracks repeat until the longest one ends.
function notes.music(score) return play("music", score, 0.4) end

-- As loud as the voice. Every track plays once.
function notes.effect(score) return play("effect", score, 0.15) end

return notes
