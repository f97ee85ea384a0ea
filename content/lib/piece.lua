-- Pieces of sound: speech, and ways to put pieces together. lib/notes.lua makes pieces from notes, and
-- lib/sound.lua bakes a piece into a clip. See docs/content-sound.md.
local lexicon = require "lib.lexicon"

local piece = {}

-- The seconds of silence that punctuation stands for in a Chinese line.
local PAUSES = {
  ["、"] = 0.15, ["，"] = 0.25, ["："] = 0.25, ["；"] = 0.3, ["…"] = 0.3, ["—"] = 0.15, ["～"] = 0.15,
  ["。"] = 0.45, ["！"] = 0.45, ["？"] = 0.45, [","] = 0.25, ["."] = 0.45, ["!"] = 0.45, ["?"] = 0.45,
  [" "] = 0.06, ["“"] = 0, ["”"] = 0, ["《"] = 0, ["》"] = 0,
}
local BETWEEN_LANGUAGES = 0.12

function piece.check(value)
  if type(value) ~= "table" or not value.type then bake.fail("a piece of sound is needed, not a %s", type(value)) end
  return value
end

function piece.pause(seconds) return { type = "pause", seconds = seconds } end

-- One after the other. A number is a pause in seconds.
function piece.sequence(entries)
  local pieces = {}
  for i = 1, #entries do
    pieces[i] = type(entries[i]) == "number" and piece.pause(entries[i]) or piece.check(entries[i])
  end
  return { type = "sequence", pieces = pieces }
end

-- All together, each entry being `{ start in seconds, piece }`.
function piece.mix(timed)
  local entries = {}
  for i, entry in ipairs(timed) do
    if type(entry[1]) ~= "number" or entry[1] < 0 then bake.fail("entry %d of the mix needs a start from 0 on", i) end
    entries[i] = { start = entry[1], piece = piece.check(entry[2]) }
  end
  return { type = "mix", entries = entries }
end

function piece.gain(inner, decibels)
  return { type = "gain", piece = piece.check(inner), decibels = decibels, seconds = inner.seconds }
end

-- Exactly so long: faded out when it is longer, filled with silence when it is shorter.
function piece.cut(inner, seconds) return { type = "cut", piece = piece.check(inner), seconds = seconds } end

-- Repeats without a seam: what rings on past the end is heard over the start. Music knows its own length.
function piece.loop(inner, seconds)
  seconds = seconds or piece.check(inner).seconds or bake.fail("this loop needs its length in seconds")
  return { type = "loop", piece = inner, seconds = seconds }
end

-- "[a]" in the text is the letter's name, and "/ae1/" is said as those phonemes.
function piece.english(text)
  if text:find("[\128-\255]") or not text:find("%w") then bake.fail("'%s' is not English text", text) end
  local words, made = {}, "zq"
  local function madeUpWord(phonemes)
    made = made .. "a"
    words[made] = phonemes
    return made
  end
  local spoken = text:gsub("/(.-)/", madeUpWord):gsub("%[(.-)%]", function(letter)
    return madeUpWord(lexicon.letters[letter:lower()] or bake.fail("'%s' is not a letter", letter))
  end)
  for word in text:lower():gmatch("%a+") do words[word] = lexicon.words[word] end
  return { type = "english", text = spoken, lexicon = next(words) and words }
end

function piece.letter(letter) return piece.english("[" .. letter .. "]") end

local function isChinese(character)
  local code = utf8.codepoint(character)
  return code >= 0x4E00 and code <= 0x9FFF or character:find("%d")
end

-- Splits a line into runs of Chinese characters, runs of English and pauses.
local function runsOf(text)
  local runs, at = {}, 1
  while at <= #text do
    local last = runs[#runs] or {}
    local found = text:match("^%a[%a' -]*", at) or text:match(utf8.charpattern, at)
    if found:find("^%a") then
      table.insert(runs, { english = found })
    elseif PAUSES[found] then
      table.insert(runs, { pause = PAUSES[found] })
    elseif not isChinese(found) then
      bake.fail("'%s' cannot be said in '%s'", found, text)
    elseif last.characters then
      last.characters = last.characters + 1
    else
      table.insert(runs, { characters = 1 })
    end
    at = at + #found
  end
  return runs
end

-- `pinyin` has a syllable for each Chinese character or digit; its punctuation is only for the reader.
-- Latin words in the text are said in English, and a lone letter by its name.
function piece.chinese(text, pinyin)
  local syllables = {}
  for syllable in (pinyin or ""):gsub("ü", "v"):lower():gmatch("%a+%d*") do table.insert(syllables, syllable) end

  local pieces, used, pause = {}, 0, 0
  local function say(spoken)
    if #pieces > 0 then table.insert(pieces, pause > 0 and pause or BETWEEN_LANGUAGES) end
    table.insert(pieces, spoken)
    pause = 0
  end
  for _, run in ipairs(runsOf(text)) do
    if run.english then
      say(piece.english((run.english:gsub("%f[%a']%a%f[^%a']", "[%0]"))))
    elseif run.characters then
      say { type = "chinese", syllables = table.move(syllables, used + 1, used + run.characters, 1, {}) }
      used = used + run.characters
    else
      pause = math.max(pause, run.pause)
    end
  end
  if used ~= #syllables then bake.fail("'%s' has %d characters but %d syllables", text, used, #syllables) end
  return piece.sequence(pieces)
end

return piece
