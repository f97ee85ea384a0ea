-- The test of a level, on a sheet of paper in a classroom. A letter has six questions, an animal word and a
-- number three: pick the picture, pick the voice, count, and say it aloud. Then the same pages show how the
-- child did, under the stars that the answers earned.
local palette = require "lib.palette"
local scene = require "lib.scene"
local testing = require "testing.kit"
local ui = require "lib.ui"

local object, c = scene.object, scene.components
local CARD, SPEAKER = testing.CARD, testing.SPEAKER
local TAP = "Audios/ui/tap"

---- What pages are made of

-- A skeleton on the canvas, where a unit of the skeleton is a hundred design pixels.
local function figure(name, skeleton, at, more)
  return object(name) { position = at, scale = (more and more.scale or 1) * 100, active = more and more.active,
    c.Armature { skeleton = skeleton, animation = more and more.animation }, more and more.extra }
end

local function speaker(name, at, skeleton, scale)
  return figure(name, skeleton or testing.speaker, at, {
    scale = scale, animation = "5", extra = c.CircleCollider { radius = SPEAKER / 200 },
  })
end

-- The picture on a card; the card is what moves when a page swaps its answers.
local function picture(name, at, side) return ui.image(name) { position = at, size = { side, side }, preserveAspect = true } end

local function choice(name, handler, at, size)
  return ui.group(name) { position = at, size = size, c.Image { catchesPointer = true }, c.Button { sound = TAP, onClick = scene.call(handler) } }
end

local function mark(name, at, skeleton, scale) return figure(name, skeleton, at, { scale = scale, active = false }) end

local function verdicts(at)
  return {
    ui.image "ResultCheck_right" { sprite = testing.right, position = at, active = false },
    ui.image "ResultCheck_wrong" { sprite = testing.wrong, position = at, active = false },
  }
end

local function answerCard(at, scale)
  return ui.image "answer" { sprite = testing.answerCard, position = at, scale = scale,
    ui.image "choose_right_1" { size = { 130, 130 }, preserveAspect = true } }
end

local function page(name, component, children)
  return ui.group(name) { size = { 1024, 640 }, c.AudioSource {}, component, children }
end

---- Which picture

local PAIR_Y, PAIR_X = -60, 190

local function pictureQuestion(index)
  return page("TestType_1_" .. index, c.TestType_1 {
    WordIndex = index, AudioPlayer = ".", sound = "Sound", word_1 = "word_1", word_2 = "word_2",
    choose_right = "choose_right", choose_wrong = "choose_wrong", choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
  }, {
    speaker("Sound", { 0, 200 }),
    picture("word_1", { -PAIR_X, PAIR_Y }, CARD), picture("word_2", { PAIR_X, PAIR_Y }, CARD),
    mark("choosed_right", { -PAIR_X, PAIR_Y }, testing.markCard), mark("choosed_wrong", { PAIR_X, PAIR_Y }, testing.markCard),
    choice("choose_right", "onRightClick", { -PAIR_X, PAIR_Y }, { CARD, CARD }),
    choice("choose_wrong", "onWrongClick", { PAIR_X, PAIR_Y }, { CARD, CARD }),
  })
end

local function pictureReview(index)
  return page("ResultType_1_" .. index, c.ResultType_1 {
    WordIndex = index, AudioPlayer = ".", AudioPlayer_1 = index == 1 and "." or nil,
    sound = "Panel/Sound", word_1 = "word_1", word_2 = "word_2", choose_right_1 = "choose_right_1",
    choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
    ResultCheck_right = "ResultCheck_right", ResultCheck_wrong = "ResultCheck_wrong",
    Star_1 = index == 1 and "ResultTitle/ribbon/star1" or nil, Star_2 = index == 1 and "ResultTitle/ribbon/star2" or nil,
    Star_3 = index == 1 and "ResultTitle/ribbon/star3" or nil,
  }, {
    ui.group "Panel" { speaker("Sound", { 0, 200 }) },
    picture("word_1", { -PAIR_X, PAIR_Y }, CARD), picture("word_2", { PAIR_X, PAIR_Y }, CARD),
    mark("choosed_right", { -PAIR_X, PAIR_Y }, testing.markCard), mark("choosed_wrong", { PAIR_X, PAIR_Y }, testing.markCard),
    answerCard({ -300, 200 }, 0.8), verdicts { 300, 200 },
  })
end

---- How many

local COUNT_Y, DIGIT_Y, DIGIT_X, DIGIT = 150, -125, 160, 210

local function countQuestion(index)
  return page("NumTestType_2_" .. index, c.NumTestType_2 {
    WordIndex = index, AudioPlayer = ".", sound = "Sound", num_image = "num_image", word_1 = "word_1", word_2 = "word_2",
    choose_right = "choose_right", choose_wrong = "choose_wrong", choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
  }, {
    ui.image "num_image" { position = { 0, COUNT_Y }, size = { 480, 274 }, preserveAspect = true },
    speaker("Sound", { -345, COUNT_Y }, nil, 0.8),
    picture("word_1", { -DIGIT_X, DIGIT_Y }, DIGIT), picture("word_2", { DIGIT_X, DIGIT_Y }, DIGIT),
    mark("choosed_right", { -DIGIT_X, DIGIT_Y }, testing.markCard, DIGIT / CARD), mark("choosed_wrong", { DIGIT_X, DIGIT_Y }, testing.markCard, DIGIT / CARD),
    choice("choose_right", "onRightClick", { -DIGIT_X, DIGIT_Y }, { DIGIT, DIGIT }),
    choice("choose_wrong", "onWrongClick", { DIGIT_X, DIGIT_Y }, { DIGIT, DIGIT }),
  })
end

local function countReview(index)
  return page("NumResultType_2_" .. index, c.NumResultType_2 {
    WordIndex = index, AudioPlayer = ".", sound = "Panel/Sound", num_image = "num_image", word_1 = "word_1", word_2 = "word_2",
    choose_right_1 = "choose_right_1", choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
    ResultCheck_right = "ResultCheck_right", ResultCheck_wrong = "ResultCheck_wrong",
  }, {
    ui.image "num_image" { position = { 0, COUNT_Y }, size = { 480, 274 }, preserveAspect = true },
    ui.group "Panel" { speaker("Sound", { -345, COUNT_Y }, nil, 0.8) },
    picture("word_1", { -DIGIT_X, DIGIT_Y }, DIGIT), picture("word_2", { DIGIT_X, DIGIT_Y }, DIGIT),
    mark("choosed_right", { -DIGIT_X, DIGIT_Y }, testing.markCard, DIGIT / CARD), mark("choosed_wrong", { DIGIT_X, DIGIT_Y }, testing.markCard, DIGIT / CARD),
    answerCard({ 345, 50 }, 0.7), verdicts { 345, 200 },
  })
end

---- Which voice

local VOICE_PICTURE_Y, VOICE_Y, VOICE_X, PICK_Y = 140, -90, 200, -235

local function voiceQuestion(index, submits)
  return page("TestType_2_" .. index, c.TestType_2 {
    WordIndex = index, AudioPlayer = ".", sound_right = "sound_right", sound_wrong = "sound_wrong", word_1 = "word_1",
    choose_right = "choose_right", choose_wrong = "choose_wrong", choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
    mSubmit = submits and "submit" or nil,
  }, {
    picture("word_1", { 0, VOICE_PICTURE_Y }, 260),
    mark("choosed_right", { -VOICE_X, VOICE_Y }, testing.markRound), mark("choosed_wrong", { VOICE_X, VOICE_Y }, testing.markRound),
    speaker("sound_right", { -VOICE_X, VOICE_Y }), speaker("sound_wrong", { VOICE_X, VOICE_Y }),
    ui.iconButton "choose_right" { icon = "check", position = { -VOICE_X, PICK_Y }, onClick = "onRightClick" },
    ui.iconButton "choose_wrong" { icon = "check", position = { VOICE_X, PICK_Y }, onClick = "onWrongClick" },
  })
end

local function voiceReview(index)
  return page("ResultType_2_" .. index, c.ResultType_2 {
    WordIndex = index, AudioPlayer = ".", sound_right = "Panel/sound_right", sound_wrong = "Panel/sound_wrong", word_1 = "word_1",
    SoundAni_right_1 = "RightSound", choosed_right = "choosed_right", choosed_wrong = "choosed_wrong",
    ResultCheck_right = "ResultCheck_right", ResultCheck_wrong = "ResultCheck_wrong",
  }, {
    picture("word_1", { 0, VOICE_PICTURE_Y }, 260),
    mark("choosed_right", { -VOICE_X, VOICE_Y }, testing.markRound), mark("choosed_wrong", { VOICE_X, VOICE_Y }, testing.markRound),
    ui.group "Panel" { speaker("sound_right", { -VOICE_X, VOICE_Y }), speaker("sound_wrong", { VOICE_X, VOICE_Y }) },
    speaker("RightSound", { -300, 190 }, testing.model, 0.85),
    verdicts { 300, 190 },
  })
end

---- Say it

local SAY_PICTURE = { -200, 30 }
local TIBO = { 215, -235 }

local function sayQuestion(index, submits)
  return page("TestType_3_" .. index, c.TestType_3 {
    WordIndex = index, AudioPlayer = ".", Speaker = "Speaker", yinlang_left = "yinlang_left", yinlang_right = "yinlang_right",
    word_1 = "word_1", progress = "meter/fill", ReadFinishBtn = "ReadFinishBtn", mPlay = "ReadFinishBtn/mPlay",
    choosed = "ReadFinishBtn/choosed", mSubmit = submits and "submit" or nil,
  }, {
    picture("word_1", SAY_PICTURE, CARD),
    ui.image "meter" { sprite = testing.meterTrack, position = { 215, 185 },
      ui.image "fill" { sprite = testing.meterFill, pin = "stretch", fillMethod = "Radial360", fillOrigin = 2, fillAmount = 1 } },
    figure("yinlang_left", testing.waves, { 40, -120 }, { animation = "1" }),
    figure("yinlang_right", testing.waves, { 390, -120 }, { animation = "1", scale = -1 }),
    figure("Speaker", testing.tibo, TIBO, { scale = 0.85, animation = "1" }),
    ui.group "ReadFinishBtn" {
      active = false,
      ui.image "choosed" { sprite = testing.playGlow, position = { 140, 0 }, active = false },
      ui.iconButton "mPlay" { sprite = "Testing/Common/Sprites/test_play", position = { 140, 0 }, onClick = "OnClickPlay" },
      ui.iconButton "again" { icon = "replay", position = { 300, 0 }, onClick = "OnClickAgain" },
    },
  })
end

local function sayReview(index)
  return page("ResultType_3_" .. index, c.ResultType_3 {
    WordIndex = index, AudioPlayer = ".", KidSound = "Panel/KidSound", RightSound = "RightSound", word_1 = "word_1",
    ResultRight = "ResultCheck_right", ResultWrong = "ResultCheck_wrong",
  }, {
    picture("word_1", SAY_PICTURE, CARD),
    ui.group "Panel" { speaker("KidSound", { 110, -20 }, testing.kid, 0.85) },
    speaker("RightSound", { 295, -20 }, testing.model, 0.85),
    verdicts { 200, 190 },
  })
end

---- The views

local function pager(pages)
  return ui.scroll "pages" {
    pin = "stretch", elastic = false, inertia = false, draggable = false,
    c.TestPageView { num = "number/Text" },
    content = pages,
  }
end

local function view(name, pages, submits)
  return ui.group(name) {
    pin = "stretch", active = false,
    pager(pages),
    ui.image "number" { sprite = testing.numberBadge, position = { 0, -318 },
      ui.label "Text" { pin = "stretch", fontSize = 40, font = "Fonts/Letters", color = palette.white, outline = 3, outlineColor = palette.dark.blue } },
    submits and ui.button "submit" {
      caption = "交卷", hue = "orange", width = 200, position = { 330, -300 },
      interactable = false, onClick = "onSubmitClick",
    } or false,
  }
end

local function results()
  local stars = {}
  for i, x in ipairs { -120, 0, 120 } do stars[i] = figure("star" .. i, testing.star, { x, i == 2 and 8 or 0 }, { scale = 0.5 }) end
  return ui.group "ResultTitle" {
    pin = "stretch", active = false,
    c.AudioSource { clip = "Testing/Common/Audios/result_title", playOnEnable = true },
    ui.image "ribbon" { sprite = testing.starRibbon, pin = "top", inset = -6, stars },
    ui.button "finish" { caption = "完成", hue = "green", width = 200, position = { 330, -300 }, onClick = "FinishLevel" },
    ui.iconButton "home" { icon = "home", pin = "topRight", inset = 16, onClick = "ClickReturnMain" },
  }
end

scene.define("TestingScene", {
  scene.camera(),
  ui.canvas "Canvas" {
    c.TestMain {
      AudioPlayer = ".", Submit = "submit", Mask = "Mask", SubmitModule = "SubmitModule", ResultTitle = "ResultTitle",
      AlphaTestView = "AlphaTestView", AlphaTestResultView = "AlphaTestResultView",
      WordTestView = "WordTestView", WordTestResultView = "WordTestResultView",
      NumTestView = "NumTestView", NumTestResultView = "NumTestResultView",
    },
    c.AudioSource {},
    ui.background "background" { sprite = testing.background },
    view("AlphaTestView", {
      pictureQuestion(1), pictureQuestion(2), voiceQuestion(3), voiceQuestion(4), sayQuestion(5), sayQuestion(6, true),
    }, true),
    view("WordTestView", { pictureQuestion(1), voiceQuestion(2), sayQuestion(3, true) }, true),
    view("NumTestView", { pictureQuestion(1), countQuestion(2), voiceQuestion(3, true) }, true),
    view("AlphaTestResultView", { pictureReview(1), pictureReview(2), voiceReview(3), voiceReview(4), sayReview(5), sayReview(6) }),
    view("WordTestResultView", { pictureReview(1), voiceReview(2), sayReview(3) }),
    view("NumTestResultView", { pictureReview(1), countReview(2), voiceReview(3) }),
    results(),
    ui.iconButton "btnPre" { icon = "previous", position = { -450, -20 }, onClick = "onPreClick" },
    ui.group "btnNext" {
      position = { 450, -20 }, size = { 132, 132 }, c.Image { catchesPointer = true }, c.Button { sound = TAP, onClick = scene.call "onNextClick" },
      figure("next", testing.next, { 0, 0 }, { animation = "1", extra = c.NextAction {} }),
    },
    ui.shade "Mask" { active = false },
    ui.panel "SubmitModule" {
      active = false, size = { 640, 420 }, title = "交卷", c.PopIn {},
      c.AudioSource { clip = "Testing/Common/Audios/submit_ask", playOnEnable = true },
      ui.label "ask" { position = { 0, 50 }, size = { 520, 80 }, text = "做完了吗？要交卷吗？", fontSize = 44 },
      ui.button "no" { caption = "再看看", hue = "blue", position = { -135, -100 }, onClick = "onClickConcelConfirm" },
      ui.button "yes" { caption = "交卷", hue = "orange", position = { 135, -100 }, onClick = "onClickSureConfirm" },
    },
  },
})
