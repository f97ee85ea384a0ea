-- What the tests say to the child, built in at "Testing/Common/Audios/<name>": the question of each kind
-- (type_1: pick the picture; type_2: pick the voice, or count; type_3: say it aloud), the stars of a
-- result, and the words of handing in.
local notes = require "lib.notes"
local piece = require "lib.piece"
local sound = require "lib.sound"

local function clip(name, content) return sound.clip("Testing/Common/Audios/" .. name, content) end
local function say(name, text, pinyin) return clip(name, piece.chinese(text, pinyin)) end

-- Quick notes: a beat is a tenth of a second.
local function effect(seconds, score)
  score.tempo = 600
  return piece.cut(notes.effect(score), seconds)
end

-- Picking the picture: the item's voice comes right after the question.
say("type_1_alpha", "找一找，哪个是这个字母？", "zhao3 yi5 zhao3, na3 ge5 shi4 zhe4 ge5 zi4 mu3?")
say("type_1_word", "找一找，哪个是这个小动物？", "zhao3 yi5 zhao3, na3 ge5 shi4 zhe4 ge5 xiao3 dong4 wu4?")
say("type_1_num", "找一找，哪个是这个数字？", "zhao3 yi5 zhao3, na3 ge5 shi4 zhe4 ge5 shu4 zi4?")
say("TestTip_1", "我们再听一遍：", "wo3 men5 zai4 ting1 yi2 bian4:")

-- Picking the voice. Numbers have one line for counting and picking the digit, and for picking the voice.
say("type_2_alpha", "听一听，哪个声音说的是图上的字母？", "ting1 yi5 ting1, na3 ge5 sheng1 yin1 shuo1 de5 shi4 tu2 shang5 de5 zi4 mu3?")
say("type_2_word", "听一听，哪个声音说的是图上的小动物？",
  "ting1 yi5 ting1, na3 ge5 sheng1 yin1 shuo1 de5 shi4 tu2 shang5 de5 xiao3 dong4 wu4?")
say("type_2_num", "数一数，图上有几个？", "shu3 yi5 shu3, tu2 shang5 you2 ji3 ge5?")

-- Saying it aloud: the line, and a short rising beep that says "now you".
local beep = effect(0.3, {
  room = 0.1,
  { "ocarina", "G5>C6:1.5 C6:1.5" },
  { "glockenspiel", ".:1.5 C7:1.5", velocity = 60 },
})
local function aloud(name, text, pinyin) clip(name, piece.sequence { piece.chinese(text, pinyin), 0.2, beep }) end
aloud("type_3_alpha", "看一看，大声读出这个字母！", "kan4 yi5 kan4, da4 sheng1 du2 chu1 zhe4 ge5 zi4 mu3!")
aloud("type_3_word", "看一看，用英语说出它的名字！", "kan4 yi5 kan4, yong4 ying1 yu3 shuo1 chu1 ta1 de5 ming2 zi5!")

-- One star, two, three: each a step higher and a little fuller.
clip("test_effect_star1", effect(0.7, { room = 0.4, { "glockenspiel", "C6:0.8 E6:5" }, { "harp", "C5:0.8 E5:5", velocity = 70 } }))
clip("test_effect_star2", effect(0.8, { room = 0.4, { "glockenspiel", "E6:0.8 G6:6" }, { "harp", "E5:0.8 G5:6", velocity = 70 } }))
clip("test_effect_star3", effect(0.95, {
  room = 0.5,
  { "glockenspiel", "G6:0.8 C7:7" },
  { "harp", "G5:0.8 C6+E6:7", velocity = 70 },
  { "celesta", ".:1.6 E7:5", velocity = 55 },
}))

say("submit_ask", "做完了吗？要交卷吗？", "zuo4 wan2 le5 ma5? yao4 jiao1 juan4 ma5?")
say("result_title", "看看你做得怎么样！", "kan4 kan5 ni3 zuo4 de5 zen3 me5 yang4!")
