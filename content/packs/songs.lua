-- The song of every letter level, from one description.
--
-- A song of fifty to sixty seconds: four bars of tune, four verses of the chant "A, a, A is for ant, A, a",
-- each with a bar of tune after it, and a short ending. The capital and the small letter bounce to the beat
-- and jump when they are sung, and the letter's animal when it is named. While they are sung, the song's
-- game lets a bubble of the capital rise on the left and one of the small letter on the right.
--
-- Every letter has a tune of its own, made by the same rules from its place in the alphabet: key, tempo,
-- chords, instruments and melody all change, and all of it stays bright and simple, under the voice.
--
-- The video lies loose in the level's Sing pack, where the player looks for it; its timing file is built in.
local animals = require "art.animals"
local course = require "course"
local lettering = require "art.lettering"
local notes = require "lib.notes"
local pack = require "lib.pack"
local piece = require "lib.piece"
local songVideo = require "art.song_video"
local svg = require "lib.svg"
local video = require "lib.video"

---- The form of every song, in bars of four beats

local BEATS = 4
local INTRO, VERSES, VERSE = 4, 4, 4
local OUTRO = 3
local BARS = INTRO + VERSES * VERSE + OUTRO
-- What the last chord is left to ring.
local TAIL = 1.6

-- The letters whose song has its game in the sky; the others have it in the sea.
local SKY = "acegikmoqsuwx"

---- Tunes

local SCALE = { 0, 2, 4, 5, 7, 9, 11 }
local NAMES = { "C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B" }

-- The tonic of the chords: C, G, D, F, A, Bb, E and Eb. The melody lies an octave above, the bass below.
local KEYS = { 60, 55, 62, 65, 57, 58, 64, 63 }
-- Chords as steps of the scale from the tonic: I IV V I, I vi IV V, I V vi IV, I IV I V, I ii V I.
local PROGRESSIONS = { { 0, 3, 4, 0 }, { 0, 5, 3, 4 }, { 0, 4, 5, 3 }, { 0, 3, 0, 4 }, { 0, 1, 4, 0 } }
local LEADS = {
  "marimba", "xylophone", "glockenspiel", "flute", "musicBox", "vibraphone", "kalimba", "recorder", "steelDrum",
  "ocarina", "celesta",
}
local COMPING = {
  { "piano", "stabs" }, { "harp", "arpeggio" }, { "accordion", "held" }, { "guitar", "strum" },
  { "electricPiano", "stabs" }, { "pizzicato", "arpeggio" }, { "strings", "held" }, { "guitar", "arpeggio" },
}
local BASSES = { { "bass", "halves" }, { "tuba", "oompah" }, { "pizzicato", "walk" }, { "bass", "oompah" } }
-- Per bar, in beats; the light one starts the song, the last one ends it.
local DRUMS = {
  "kick:1/2@60 hat:1/2@40 clap:1/2@45 hat:1/2@40 kick:1/2@60 hat:1/2@40 clap:1/2@45 hat:1/2@40",
  "kick:1@60 shaker:1/2@45 shaker:1/2@35 clap:1@45 shaker:1/2@45 shaker:1/2@35",
  "kick+tambourine:1@55 tambourine:1@35 kick+tambourine:1@55 rim+tambourine:1@45",
}
local LIGHT_DRUMS = "shaker:1/2@40 shaker:1/2@28 shaker:1/2@40 shaker:1/2@28 shaker:1/2@40 shaker:1/2@28 triangle:1@40"
local LAST_DRUMS = "kick+crash:4@60"
-- Lengths of the notes of a bar of melody, and of the bar that ends a phrase.
local RHYTHMS = {
  { 1, 1, 1, 1 }, { 1, 1, 2 }, { 0.5, 0.5, 1, 2 }, { 1, 0.5, 0.5, 2 }, { 2, 1, 1 }, { 1.5, 0.5, 1, 1 },
  { 0.5, 0.5, 0.5, 0.5, 2 },
}
local ENDINGS = { { 1, 1, 2 }, { 2, 2 }, { 1, 3 } }
-- The melody stays within these steps of the scale around its tonic.
local LOWEST, HIGHEST = -2, 9
local LOUD, SOFT = 92, 50

local function noteName(key) return NAMES[key % 12 + 1] .. (key // 12 - 1) end

-- The key of a step of the scale above `tonic`, going on through the octaves.
local function keyOf(tonic, step) return tonic + 12 * (step // 7) + SCALE[step % 7 + 1] end

local function beatsText(beats)
  if beats == math.floor(beats) then return tostring(math.floor(beats)) end
  return ("%d/2"):format(math.floor(beats * 2))
end

-- A pick from 1 to n that always comes out the same for the same seed.
local function dice(seed)
  local state = seed
  return function(n)
    state = (state * 1103515245 + 12345) % 2147483648
    return state // 65536 % n + 1
  end
end

-- The step of a tone of the chord on `root` nearest to `from`; a tie goes upwards when `up` is set.
local function nearestTone(root, from, up)
  local best
  for octave = -2, 2 do
    for third = 0, 2 do
      local step = root + 2 * third + 7 * octave
      local distance, bestDistance = math.abs(step - from), best and math.abs(best - from)
      if not best or distance < bestDistance or (distance == bestDistance and (step > from) == up) then best = step end
    end
  end
  return best
end

-- Four bars of melody over the chords: chord tones on the beats, steps between them, and the phrase's
-- last note on a tone of its last chord. The third bar repeats the rhythm of the first.
local function melody(roll, progression)
  local first = RHYTHMS[roll(#RHYTHMS)]
  local rhythm = { first, RHYTHMS[roll(#RHYTHMS)], first, ENDINGS[roll(#ENDINGS)] }
  local bars, current = {}, nearestTone(progression[1], 1 + roll(4), true)
  for bar = 1, 4 do
    local root, played, beat = progression[bar], {}, 0
    for n, beats in ipairs(rhythm[bar]) do
      local step
      if beat % 1 ~= 0 then
        step = current + (roll(2) == 1 and 1 or -1)
      else
        local move = ({ -2, -1, 1, 2, 3 })[roll(5)]
        step = nearestTone(root, current + move, move > 0)
      end
      if bar == 4 and n == #rhythm[bar] then step = nearestTone(root, current, false) end
      if step > HIGHEST then step = nearestTone(root, current - 3, false) end
      if step < LOWEST then step = nearestTone(root, current + 3, true) end
      played[n] = { step = step, beats = beats }
      current, beat = step, beat + beats
    end
    bars[bar] = played
  end
  return bars
end

-- The chord's three tones as one step, such as "G3+C4+E4", kept near the tonic.
local function chordKeys(tonic, root)
  local low = root >= 4 and root - 7 or root
  local keys = {}
  for third = 0, 2 do keys[third + 1] = keyOf(tonic, low + 2 * third) end
  return keys
end

local function chordName(keys)
  local names = {}
  for i, key in ipairs(keys) do names[i] = noteName(key) end
  return table.concat(names, "+")
end

local COMP_BARS = {
  stabs = function(chord) return (".:1 %s:1/2@55 .:1/2 .:1 %s:1/2@55 .:1/2"):format(chord, chord) end,
  held = function(chord) return ("%s:4@48"):format(chord) end,
  strum = function(chord) return ("%s:1@55 %s:1/2@40 %s:1/2@45 %s:1@50 %s:1@40"):format(chord, chord, chord, chord, chord) end,
}

local function compBar(style, keys)
  if style == "arpeggio" then
    local order, steps = { 1, 2, 3, 2, 1, 2, 3, 2 }, {}
    for i, tone in ipairs(order) do steps[i] = noteName(keys[tone] + (i == 3 and 12 or 0)) .. ":1/2@48" end
    return table.concat(steps, " ")
  end
  return COMP_BARS[style](chordName(keys))
end

local function bassBar(style, tonic, root)
  local low = root >= 3 and root - 7 or root
  local function at(step) return noteName(keyOf(tonic - 12, low + step)) end
  if style == "halves" then return ("%s:2@70 %s:2@60"):format(at(0), at(4)) end
  if style == "oompah" then return ("%s:1@70 .:1 %s:1@60 .:1"):format(at(0), at(4)) end
  return ("%s:1@70 %s:1@55 %s:1@62 %s:1@55"):format(at(0), at(2), at(4), at(2))
end

local function leadBar(tonic, played, velocity)
  local steps = {}
  for i, note in ipairs(played) do
    steps[i] = ("%s:%s@%d"):format(noteName(keyOf(tonic + 12, note.step)), beatsText(note.beats), velocity)
  end
  return table.concat(steps, " ")
end

-- What each bar of the song plays: its chord, the bar of the phrase that the melody takes, and how loud.
local function formOf(progression)
  local bars = {}
  for bar = 1, INTRO do bars[#bars + 1] = { chord = progression[bar], phrase = bar, velocity = LOUD, light = bar <= 2 } end
  for _ = 1, VERSES do
    for bar = 1, VERSE do
      -- Soft while the letter is chanted, and out loud in the bar after.
      bars[#bars + 1] = { chord = progression[bar], phrase = bar, velocity = bar == VERSE and LOUD or SOFT }
    end
  end
  bars[#bars + 1] = { chord = progression[3], phrase = 3, velocity = LOUD }
  bars[#bars + 1] = { chord = progression[4], phrase = 4, velocity = LOUD }
  bars[#bars + 1] = { chord = 0, last = true }
  return bars
end

local function tuneOf(place)
  local roll = dice(place * 7919 + 17)
  local tonic = KEYS[(place * 5) % #KEYS + 1]
  local progression = PROGRESSIONS[(place * 2) % #PROGRESSIONS + 1]
  local lead = LEADS[place % #LEADS + 1]
  local comp, compStyle = table.unpack(COMPING[(place * 3) % #COMPING + 1])
  local bass, bassStyle = table.unpack(BASSES[place % #BASSES + 1])
  local drums = DRUMS[(place // 2) % #DRUMS + 1]
  local tempo = 96 + (place * 4) % 15
  local phrase = melody(roll, progression)

  local tracks = { leadTrack = {}, compTrack = {}, bassTrack = {}, drumTrack = {} }
  for _, bar in ipairs(formOf(progression)) do
    local keys = chordKeys(tonic, bar.chord)
    if bar.last then
      table.insert(tracks.leadTrack, ("%s:4@80"):format(noteName(keyOf(tonic + 12, 0))))
      table.insert(tracks.compTrack, ("%s:4@60"):format(chordName(keys)))
      table.insert(tracks.bassTrack, ("%s:4@70"):format(noteName(keyOf(tonic - 12, 0))))
      table.insert(tracks.drumTrack, LAST_DRUMS)
    else
      table.insert(tracks.leadTrack, leadBar(tonic, phrase[bar.phrase], bar.velocity))
      table.insert(tracks.compTrack, compBar(compStyle, keys))
      table.insert(tracks.bassTrack, bassBar(bassStyle, tonic, bar.chord))
      table.insert(tracks.drumTrack, bar.light and LIGHT_DRUMS or drums)
    end
  end
  local function score(list) return table.concat(list, " | ") .. " |" end
  local music = notes.music {
    tempo = tempo, bar = BEATS, room = 0.35,
    { lead, score(tracks.leadTrack) },
    { comp, score(tracks.compTrack) },
    { bass, score(tracks.bassTrack) },
    { "drums", score(tracks.drumTrack) },
  }
  return music, 60 / tempo
end

---- One song

-- The line that names the letter's animal.
local function naming(level)
  if level.text == "x" then return ("[x] is in %s."):format(level.example.english) end
  return ("[%s] is for %s."):format(level.text, level.example.english)
end

local function layerPicture(width, height, shapes)
  return { size = { math.ceil(width), math.ceil(height) }, origin = "centre", shapes }
end

-- A move is a few keys that belong together, and the moment it starts.
local function move(start, keys) return { start = start, keys = keys } end

-- Hops from `y` on each of `beats`, as high as `height` says for that beat.
local function hops(y, beats, beat, height)
  local moves = {}
  for i, at in ipairs(beats) do
    moves[i] = move(at, { { at, y = y }, { at + beat * 0.45, y = y - height(at) }, { at + beat * 0.9, y = y } })
  end
  return moves
end

-- Grows in from nothing at `at`, and swells each time it is sung.
local function pops(at, sung)
  local moves = { move(0, { { 0, scale = 0 }, { at, scale = 0 }, { at + 0.25, scale = 1.15 }, { at + 0.45, scale = 1 } }) }
  for _, time in ipairs(sung) do
    table.insert(moves, move(time, { { time, scale = 1 }, { time + 0.12, scale = 1.22 }, { time + 0.45, scale = 1 } }))
  end
  return moves
end

-- ffmpeg follows no more than about ninety changes of one property, so a layer that dances through the
-- whole song is made of one layer for each part of it; each takes over from the one before at a moment of
-- `bounds`, where the dancer stands still.
local function parted(name, picture, at, moves, bounds)
  local layers = {}
  for part = 1, #bounds + 1 do
    local from, to = bounds[part - 1] or -1, bounds[part] or math.huge
    local keys = {}
    for _, each in ipairs(moves) do
      if each.start >= from and each.start < to then table.move(each.keys, 1, #each.keys, #keys + 1, keys) end
    end
    if part > 1 then table.move({ { from, opacity = 0 }, { from, opacity = 1 } }, 1, 2, #keys + 1, keys) end
    if part <= #bounds then table.move({ { to, opacity = 1 }, { to, opacity = 0 } }, 1, 2, #keys + 1, keys) end
    layers[part] = { name .. part, picture = picture, at = at, keys = keys }
  end
  return layers
end

local function joined(...)
  local all = {}
  for _, list in ipairs { ... } do table.move(list, 1, #list, #all + 1, all) end
  return all
end

local function songOf(level)
  local w = level.text
  local place = w:byte() - ("a"):byte()
  local music, beat = tuneOf(place)
  local bar = BEATS * beat
  local function at(barNumber, beatNumber) return (barNumber - 1) * bar + (beatNumber - 1) * beat end
  local length = BARS * bar + TAIL

  -- The chant, and the moments of the capital, the small letter and the animal.
  local name, phrase = piece.letter(w), piece.english(naming(level))
  local said, capitals, smalls, named, entries = {}, {}, {}, {}, {}
  local function say(time, what) table.insert(said, { time, what }) end
  for verse = 1, VERSES do
    local first = INTRO + (verse - 1) * VERSE + 1
    for _, line in ipairs { first, first + 2 } do
      say(at(line, 1), name)
      say(at(line, 3), name)
      table.insert(capitals, at(line, 1))
      table.insert(smalls, at(line, 3))
      table.insert(entries, { "CreateBubbleLeft", msg = at(line, 1), audio = "big_" .. w })
      table.insert(entries, { "CreateBubbleRight", msg = at(line, 3), audio = "lit_" .. w })
    end
    -- The animal comes about halfway through the line, which takes up to a bar.
    say(at(first + 1, 1), phrase)
    table.insert(named, at(first + 1, 3))
  end
  table.insert(entries, 1, { "ShowObjects", msg = at(2, 3) })
  table.insert(entries, { "VideoFinish", msg = at(BARS, 1) })

  -- Everyone lands on every beat from their entrance on, and once more on the last chord.
  local function beatsFrom(first, every)
    local list = {}
    for n = first, BARS * BEATS - BEATS + 1, every do table.insert(list, (n - 1) * beat) end
    return list
  end
  local function higherWhen(moments, high, low)
    return function(time)
      for _, moment in ipairs(moments) do
        if math.abs(moment - time) < 1e-6 then return high end
      end
      return low
    end
  end

  local capital, small = w:upper(), w
  local size = 250
  local hue = lettering.hue(w)
  local sky = SKY:find(w, 1, true) ~= nil
  local word = level.example

  -- The dancers change over in the bars of tune after the first and the third verse.
  local bounds = { at(INTRO + VERSE, 1), at(INTRO + 3 * VERSE, 1) }
  local function letterPicture(text)
    return layerPicture(lettering.width(text, size), 1.5 * size, lettering.shape(text, size, hue))
  end
  local function everyBar() return 14 end
  local layers = joined(
    parted("noteLeft", layerPicture(110, 110, songVideo.note(100, 0, "purple")), { 430, 120 },
      hops(120, beatsFrom(1, BEATS), bar, everyBar), {}),
    parted("noteRight", layerPicture(110, 110, songVideo.note(100, 1, "pink")), { 1236, 130 },
      hops(130, beatsFrom(3, BEATS), bar, everyBar), {}),
    parted("capital", letterPicture(capital), { 590, 270 },
      joined(hops(270, beatsFrom(3, 1), beat, higherWhen(capitals, 44, 10)), pops(at(1, 3), capitals)), bounds),
    parted("small", letterPicture(small), { 1074, 270 },
      joined(hops(270, beatsFrom(5, 1), beat, higherWhen(smalls, 44, 10)), pops(at(2, 1), smalls)), bounds),
    parted("animal", layerPicture(230, 230, animals.shape(word, 220)), { 832, 250 },
      joined(hops(250, beatsFrom(7, 2), beat * 2, higherWhen(named, 40, 8)), pops(at(2, 3), named)), bounds),
    parted("word", layerPicture(340, 84, lettering.fitted(word.english, 320, 74, hue)), { 832, 436 },
      pops(at(3, 1), named), {}))

  return {
    length = length,
    background = (sky and songVideo.meadow or songVideo.seaside)(hue, place // 2 % 2),
    sounds = {
      { "music", 0, piece.cut(music, length) },
      { "chant", 0, piece.mix(said) },
    },
    layers = layers,
    timing = { wordName = w, audioPath = w, entries = entries },
  }
end

for _, level in ipairs(course.letters) do
  local w = level.text
  local song = songOf(level)
  pack.define({ level = level, module = "Sing" }, function()
    pack.loose(function() video.make(svg.format("sing_%s.mp4", w), song) end)
  end)
  video.timing(svg.format("Sing/%s/Config/config_%s.json", w, w), song)
end
