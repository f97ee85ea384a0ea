-- The course: one row for each level, in the order of the map. `require "course"` gives
--   course.levels                                every level; a level's `id` is its place here
--   course.letters, course.digits, course.words  those of one kind
--   course.find(text)                            the level that teaches "a", "7" or "cat"
--
-- Every level has `id`, `kind` and `text`: the letter, digit or word as the app spells it in paths and settings.
-- Pinyin has its tones as they are spoken.

-- `example` is the word level of the animal that stands for the letter.
local function letter(text, example)
  return { kind = "letter", text = text, example = example }
end

local function digit(value, english, chinese, pinyin)
  return { kind = "digit", text = tostring(value), value = value, english = english, chinese = chinese, pinyin = pinyin }
end

-- `english` is the word as it is shown and said. `noto` is nil where that set has no true picture of the animal.
local spellings = { narwal = "narwhal", queenbee = "queen bee" }
local function word(text, chinese, pinyin, noto)
  return { kind = "word", text = text, english = spellings[text] or text, chinese = chinese, pinyin = pinyin, noto = noto }
end

-- Saved stars go by id, so a new level goes at the end. The app takes level 2n for the digit n.
local levels = {
  letter("a", "ant"),
  digit(1, "one", "一", "yi1"),
  letter("b", "bear"),
  digit(2, "two", "二", "er4"),
  letter("c", "cat"),
  digit(3, "three", "三", "san1"),
  letter("d", "dog"),
  digit(4, "four", "四", "si4"),
  letter("e", "elephant"),
  digit(5, "five", "五", "wu3"),
  letter("f", "fish"),
  digit(6, "six", "六", "liu4"),
  letter("g", "goose"),
  digit(7, "seven", "七", "qi1"),
  letter("h", "horse"),
  digit(8, "eight", "八", "ba1"),
  letter("i", "iguana"),
  digit(9, "nine", "九", "jiu3"),
  letter("j", "jellyfish"),
  digit(10, "ten", "十", "shi2"),

  word("ant", "蚂蚁", "ma2 yi3", "ant"),
  word("cat", "小猫", "xiao3 mao1", "cat"),
  letter("k", "kangaroo"),
  word("kangaroo", "袋鼠", "dai4 shu3", "kangaroo"),
  word("koala", "考拉", "kao3 la1", "koala"),
  word("bear", "小熊", "xiao3 xiong2", "bear"),
  letter("l", "lion"),
  word("lion", "狮子", "shi1 zi5", "lion"),
  word("dog", "狗", "gou3", "dog"),
  word("bird", "鸟", "niao3", "bird"),
  letter("m", "monkey"),
  word("monkey", "猴子", "hou2 zi5", "monkey"),
  word("cow", "奶牛", "nai3 niu2", "cow"),
  word("duck", "鸭子", "ya1 zi5", "duck"),
  letter("n", "narwal"),
  word("narwal", "独角鲸", "du2 jiao3 jing1"),
  word("fish", "小鱼", "xiao3 yu2", "fish"),
  word("crab", "螃蟹", "pang2 xie4", "crab"),
  letter("o", "octopus"),
  word("octopus", "章鱼", "zhang1 yu2", "octopus"),
  word("owl", "猫头鹰", "mao1 tou2 ying1", "owl"),
  word("hen", "母鸡", "mu3 ji1"),
  letter("p", "panda"),
  word("panda", "熊猫", "xiong2 mao1", "panda"),
  word("pig", "小猪", "xiao3 zhu1", "pig"),
  word("penguin", "企鹅", "qi3 e2", "penguin"),
  letter("q", "queenbee"),
  word("bee", "蜜蜂", "mi4 feng1", "honeybee"),
  word("queenbee", "蜂后", "feng1 hou4"),
  word("frog", "青蛙", "qing1 wa1", "frog"),
  letter("r", "rabbit"),
  word("rabbit", "兔子", "tu4 zi5", "rabbit"),
  word("horse", "马", "ma3", "horse"),
  word("goose", "白鹅", "bai2 e2", "goose"),
  letter("s", "sheep"),
  word("sheep", "绵羊", "mian2 yang2", "ewe"),
  word("shark", "鲨鱼", "sha1 yu2", "shark"),
  word("dolphin", "海豚", "hai3 tun2", "dolphin"),
  letter("t", "tiger"),
  word("tiger", "老虎", "lao2 hu3", "tiger"),
  word("turtle", "海龟", "hai3 gui1", "turtle"),
  word("elephant", "大象", "da4 xiang4", "elephant"),
  letter("u", "urchin"),
  word("urchin", "海胆", "hai2 dan3"),
  word("jellyfish", "水母", "shui2 mu3", "jellyfish"),
  letter("v", "vole"),
  word("vole", "田鼠", "tian2 shu3"),
  word("giraffe", "长颈鹿", "chang2 jing3 lu4", "giraffe"),
  letter("w", "whale"),
  word("whale", "鲸鱼", "jing1 yu2", "whale"),
  word("wolf", "小狼", "xiao3 lang2", "wolf"),
  letter("x", "fox"),
  word("fox", "狐狸", "hu2 li5", "fox"),
  word("alligator", "鳄鱼", "e4 yu2", "crocodile"),
  letter("y", "yak"),
  word("yak", "牦牛", "mao2 niu2"),
  word("iguana", "鬣蜥", "lie4 xi1"),
  letter("z", "zebra"),
  word("zebra", "斑马", "ban1 ma3", "zebra"),
  word("dinosaur", "恐龙", "kong3 long2", "sauropod"),
}

local course = { levels = levels, letters = {}, digits = {}, words = {} }
local byText = {}

function course.find(text)
  return byText[text] or error("the course has no level for " .. tostring(text), 2)
end

for id, level in ipairs(levels) do
  level.id = id
  byText[level.text] = level
  table.insert(course[level.kind .. "s"], level)
end
for _, level in ipairs(course.letters) do
  level.example = course.find(level.example)
end

-- The level list, as the server sends it.
local function names(level)
  if level.kind == "letter" then
    local forms = level.text:upper() .. level.text
    return "字母 " .. forms, forms
  elseif level.kind == "digit" then
    return "数字 " .. level.text, level.text
  end
  return level.chinese .. " " .. level.english, level.english
end

local list = {}
for id, level in ipairs(levels) do
  local name, shortName = names(level)
  list[id] = {
    scene_id = id,
    name = name,
    short_name = shortName,
    image = "",
    isletter = level.kind == "letter",
    subhead_title = level.text,
    type = level.kind == "digit" and 1 or 0,
  }
end
bake.asset { kind = "data", path = "Web/levels.json", data = list }

return course
