-- Recognising a letter: Tibo shows the capital, the small letter and the animal on cards that the child
-- turns with a swipe, and says each. When all have been seen, the child picks the letter among three.
local RecognizeLetter = class("RecognizeLetter", LevelScript)

local LINES = { "capital", "small", "animal" }
local POP_TIME, SHRINK_TIME = 0.4, 0.35
local BEFORE_QUESTION, AFTER_RIGHT = 0.6, 0.8

function RecognizeLetter:OnStart()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.guide = objects.tibo:GetComponent(Armature)
  self.pager = objects.pager:GetComponent(PageView)
  self.dots = objects.dots:GetComponent(PageControl)
  self.page, self.seen = 0, { [0] = true }

  self.dots:BindingPage(#LINES)
  self.pager:BindingData()
  self.pager.OnPageChanged = function(index) self:Turned(index) end
  objects.hear:GetComponent(Button).onClick = function() self:Hear() end
  for i = 1, 3 do
    objects["option" .. i]:GetComponent(Button).onClick = function() self:Pick(i) end
  end
  self:Speak(self.Welcome)
end

-- Only one thing is said at a time: what starts to speak ends what spoke before.
function RecognizeLetter:Speak(routine, ...)
  if self.speaking then self:Stop(self.speaking) end
  self.speaking = self:Start(routine, self, ...)
end

function RecognizeLetter:Say(clip)
  self.guide:Play("talk")
  LevelScript.Say(self, clip)
  self.guide:Play("idle")
end

function RecognizeLetter:Pop(thing, from)
  thing.scale = vec(from, from, 1)
  TweenUtil.ScaleTo(thing, self.object, vec(1, 1, 1), POP_TIME, 0, "", "easeOutBack")
end

function RecognizeLetter:Welcome()
  self:Say(self.values.hello)
  self:Say(self.values.capital)
  if self.page == 0 then
    self.objects.hand:SetActive(true)
    self:Say(self.values.swipe)
  end
end

function RecognizeLetter:Turned(index)
  self.dots:pageChanged(index)
  if self.asking then return end
  self.page, self.seen[index] = index, true
  self.objects.hand:SetActive(false)
  self.effects:PlayOneShot(self.values.fxPage)
  self:Pop(SceneObject.Find("page" .. index), 0.8)
  self:Speak(self.ShowCard, index)
end

function RecognizeLetter:ShowCard(index)
  self:Say(self.values[LINES[index + 1]])
  for page = 0, #LINES - 1 do
    if not self.seen[page] then return end
  end
  wait(BEFORE_QUESTION)
  self:Ask()
end

-- The cards shrink away, and the letters to choose from pop up one after the other.
function RecognizeLetter:Ask()
  self.asking = true
  local cards = self.objects.cards
  TweenUtil.ScaleTo(cards, self.object, vec(0, 0, 1), SHRINK_TIME, 0, "", "easeInBack")
  wait(SHRINK_TIME)
  cards:SetActive(false)
  self.objects.quiz:SetActive(true)
  for i = 1, 3 do
    self:Pop(self.objects["option" .. i], 0)
    self.effects:PlayOneShot(self.values.fxTap)
    wait(0.2)
  end
  self:Say(self.values.ask)
  self.ready = true
end

function RecognizeLetter:Hear()
  if self.done then return end
  local button = self.objects.hear
  self:Pop(button, 0.7)
  if self.asking then
    if self.ready then self:Speak(self.Say, self.values.ask) end
  else
    self:Speak(self.Say, self.values[LINES[self.page + 1]])
  end
end

function RecognizeLetter:Pick(i)
  if not self.ready or self.done then return end
  self:Speak(i == tonumber(self.values.answer) and self.Right or self.Wrong, self.objects["option" .. i])
end

function RecognizeLetter:Right(option)
  self.done = true
  option:Child("halo"):SetActive(true)
  self:Pop(option:Child("halo"), 0.3)
  TweenUtil.ScaleTo(option, self.object, vec(1.25, 1.25, 1), POP_TIME, 0, "", "easeOutBack")
  self.effects:PlayOneShot(self.values.fxRight)
  self:Say(self.values.right)
  self.guide:Play("cheer")
  wait(AFTER_RIGHT)
  -- Then the child writes it.
  EnglishHelper.LoadScene("RecognizeScene_2", true)
end

-- The wrong badge shakes its head, and the question comes again.
function RecognizeLetter:Wrong(option)
  self.effects:PlayOneShot(self.values.fxWrong)
  self.guide:Play("think")
  local steps = 24
  for k = 1, steps do
    option.angle = 12 * math.sin(k * 0.8) * (1 - k / steps)
    wait()
  end
  option.angle = 0
  self:Say(self.values.retry)
  self:Say(self.values.ask)
end
