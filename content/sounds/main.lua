-- The voice, the music and the sounds of the level map.
local effects = require "lib.effects"
local notes = require "lib.notes"
local piece = require "lib.piece"
local sound = require "lib.sound"

local sounds = {}

-- The two greetings take turns; the third welcomes a child back from a level.
sound.chinese("Audios/main/first", "你好呀！欢迎来到星星小路，我们一起出发吧！",
  "ni2 hao3 ya5! huan1 ying2 lai2 dao4 xing1 xing1 xiao3 lu4, wo3 men5 yi4 qi3 chu1 fa1 ba5!")
sound.chinese("Audios/main/second", "又见面啦！今天想学什么呢？点一颗星星吧！",
  "you4 jian4 mian4 la5! jin1 tian1 xiang3 xue2 shen2 me5 ne5? dian3 yi4 ke1 xing1 xing1 ba5!")
sound.chinese("Audios/main/no_complete", "欢迎回来！我们接着往前走吧！", "huan1 ying2 hui2 lai2! wo3 men5 jie1 zhe5 wang3 qian2 zou3 ba5!")
sound.chinese("Audios/main/complete", "太棒了！你完成了一关，星星亮起来啦！",
  "tai4 bang4 le5! ni3 wan2 cheng2 le5 yi4 guan1, xing1 xing1 liang4 qi3 lai5 la5!")
sound.chinese("Audios/main_level", "需要先完成上一关，才能继续新的关卡。",
  "xu1 yao4 xian1 wan2 cheng2 shang4 yi4 guan1, cai2 neng2 ji4 xu4 xin1 de5 guan1 ka3.")
sound.chinese("Audios/main_setting", "这里要请爸爸妈妈来帮忙哦！", "zhe4 li3 yao4 qing3 ba4 ba5 ma1 ma5 lai2 bang1 mang2 o5!")

-- A star lights up: a clap of stars, and a chime.
sounds.boxDone = sound.clip("Audios/main/box_done", piece.mix { { 0, effects.burst }, { 0.25, piece.gain(effects.star, -2) } })

-- A walk through the picture book: a marimba tune over a plucked bass, with a soft beat.
sounds.music = sound.loop("Audios/main/music", notes.music {
  tempo = 104, room = 0.35,
  { "marimba", "C5 E5 G5 E5 | A5 G5 E5 C5 | D5 E5 F5 D5 | G5 - E5 . | E5 G5 C6 G5 | A5 F5 D5 F5 | E5 D5 B4 D5 | C5 - - . |", velocity = 80 },
  { "pizzicato", "C3 G3 C3 G3 | A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3 | C3 G3 C3 G3 | F2 C3 F2 C3 | G2 D3 G2 D3 | C3 G3 C3 . |", velocity = 70 },
  { "glockenspiel", ". . . . | . . . E6 | . . . . | . D6 . . | . . . . | . . . C6 | . . . . | G5 . . . |", velocity = 45 },
  { "drums", "kick hat snare hat |", velocity = 40 },
})

return sounds
