-- The walk-in of a digit. In one of three places the digit strolls along the lane while it is announced;
-- the child taps it, it jumps, grows onto its dashed outline, tells what it looks like, sparkles, and steps
-- aside for as many apples or strawberries as it counts. Then it walks off to its game.
local art = require "art.numbers_course"
local digits = require "figures.digits"
local effects = require "lib.effects"
local frame = require "art.numbers_frame"
local particles = require "lib.particles"
local scene = require "lib.scene"
local sound = require "lib.sound"

local object, c = scene.object, scene.components

local NUMBERS = {
  { "一", "yi1", "一个", "yi2 ge4", "像根铅笔细又长", "xiang4 gen1 qian1 bi3 xi4 you4 chang2" },
  { "二", "er4", "两个", "liang3 ge4", "像只小鸭水上漂", "xiang4 zhi1 xiao3 ya1 shui3 shang4 piao1" },
  { "三", "san1", "三个", "san1 ge4", "像只耳朵听声音", "xiang4 zhi1 er3 duo5 ting1 sheng1 yin1" },
  { "四", "si4", "四个", "si4 ge4", "像面小旗迎风飘", "xiang4 mian4 xiao3 qi2 ying2 feng1 piao1" },
  { "五", "wu3", "五个", "wu3 ge4", "像个秤钩来买菜", "xiang4 ge4 cheng4 gou1 lai2 mai3 cai4" },
  { "六", "liu4", "六个", "liu4 ge4", "像个哨子嘟嘟响", "xiang4 ge4 shao4 zi5 du1 du1 xiang3" },
  { "七", "qi1", "七个", "qi1 ge4", "像把镰刀割青草", "xiang4 ba3 lian2 dao1 ge1 qing1 cao3" },
  { "八", "ba1", "八个", "ba1 ge4", "像个葫芦摇呀摇", "xiang4 ge4 hu2 lu5 yao2 ya5 yao2" },
  { "九", "jiu3", "九个", "jiu3 ge4", "像把勺子能盛饭", "xiang4 ba3 shao2 zi5 neng2 cheng2 fan4" },
  { "十", "shi2", "十个", "shi2 ge4", "像根铅笔加鸡蛋", "xiang4 gen1 qian1 bi3 jia1 ji1 dan4" },
}
local THINGS = { small = { "苹果", "ping2 guo3" }, large = { "草莓", "cao3 mei2" } }

for n, number in ipairs(NUMBERS) do
  local name, pinyin, count, countPinyin, looks, looksPinyin = table.unpack(number)
  sound.chinese("Audios/learn/begin_" .. n, "数字" .. name .. "来啦！快来点一下它吧！",
    "shu4 zi4 " .. pinyin .. " lai2 la5! kuai4 lai2 dian3 yi2 xia4 ta1 ba5!")
  sound.chinese("Audios/learn/step_" .. n .. "_1", "我是数字" .. name .. "，" .. looks .. "。",
    "wo3 shi4 shu4 zi4 " .. pinyin .. ", " .. looksPinyin .. ".")
  local thing = n <= 5 and THINGS.small or THINGS.large
  local names, pinyins = {}, {}
  for k = 1, n do names[k], pinyins[k] = NUMBERS[k][1], NUMBERS[k][2] end
  sound.chinese("Audios/learn/step_" .. n .. "_2",
    "这里有" .. count .. thing[1] .. "：" .. table.concat(names, "、") .. "！就是数字" .. name .. "！",
    "zhe4 li2 you3 " .. countPinyin .. " " .. thing[2] .. ": " .. table.concat(pinyins, ", ") .. "! jiu4 shi4 shu4 zi4 " .. pinyin .. "!")
end
sound.chinese("Audios/learn/ao", "哇！", "wa1!")
sound.clip("Audios/learn/au_change", effects.magic)
sound.chinese("Audios/learn/learn_again", "真棒！我们去玩游戏吧！", "zhen1 bang4! wo3 men5 qu4 wan2 you2 xi4 ba5!")
sound.clip("Audios/learn/walk", effects.footsteps)

local ORDER = { background = -10, outline = 1, group = 4, digit = 5 }
local OFF_SCREEN = { 0, -10 }
-- The tap target is larger than the thinnest digit, and stands on its feet like the digit.
local TAP_BOX, TAP_OFFSET = { 2.2, 2.8 }, { 0, 1.3 }
local GROUP_START = { 3.9, -0.6 }

local backgrounds, outlines, stills, characters = {}, {}, {}, {}
for k, sprite in ipairs(art.learnBackgrounds) do
  backgrounds[k] = object("learn_bg_" .. k) { c.SpriteRenderer { sprite = sprite, sortingOrder = ORDER.background } }
end
for n = 1, 10 do
  outlines[n] = object("num_tip_" .. n) { position = art.OUTLINE, c.SpriteRenderer { sprite = digits.outline(n), sortingOrder = ORDER.outline } }
  stills[n] = object("num_dy_" .. n) { position = art.OUTLINE, c.SpriteRenderer { sprite = digits.picture(n), sortingOrder = ORDER.outline } }
  characters[n] = object("ani_num_" .. n) {
    position = OFF_SCREEN,
    c.Armature { skeleton = digits.skeleton(n), animation = "1", sortingOrder = ORDER.digit },
    c.BoxCollider { size = TAP_BOX, offset = TAP_OFFSET },
  }
end

scene.define("Write_Learn", {
  scene.camera(),
  backgrounds,
  object "NumPath" { c.NodePath { nodes = art.walkPath } },
  outlines,
  stills,
  characters,
  object "class_1_5" { position = GROUP_START, c.Armature { skeleton = art.smallGroup, sortingOrder = ORDER.group } },
  object "class_6_10" { position = GROUP_START, c.Armature { skeleton = art.largeGroup, sortingOrder = ORDER.group } },
  object "changeEffect" { position = { art.OUTLINE[1], art.OUTLINE[2] + 1.2 }, particles.starBurst { playOnCreate = false } },
  object "WalkPlayer" { c.AudioSource { clip = "Audios/learn/walk", loop = true, playOnEnable = true, volume = 0.6 } },
  object "twinkle" { particles.twinkle { sortingOrder = ORDER.digit + 1 } },
  object "Write_Learn" { c.Write_Learn {} },
  frame.returnButton "Write_Learn",
})
