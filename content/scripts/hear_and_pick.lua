-- The first game of practising a word: a word is said in English, and the child taps the animal that it
-- names. A wrong one wobbles and the word comes again; the right one jumps for joy. After the last round
-- the mistakes set the first count of stars, and the child goes on to write the word.
local HearAndPick = class("HearAndPick", LevelScript)

local POP_TIME, JOY_TIME = 0.4, 0.9
local HINT_AFTER, HINT_AGAIN = 8, 10
local HAND_OFFSET = vec(40, -70, 0)
local BEFORE_NEXT = 0.6

local function split(text)
  local list = {}
  for each in text:gmatch("[^,]+") do table.insert(list, each) end
  return list
end

function HearAndPick:OnStart()
  EnglishHelper.AddGameSceneControl()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.rounds, self.round, self.mistakes = split(self.values.rounds), 1, 0
  -- The stars of this visit come from its own mistakes alone.
  EnglishHelper.Star = 0
  for _, text in ipairs(split(self.values.row)) do
    local animal = SceneObject.Find("animal_" .. text)
    animal:GetComponent(Button).onClick = function() self:Pick(text, animal) end
  end
  objects.hear:GetComponent(Button).onClick = function() self:Hear() end
  self:Speak(self.Welcome)
end

-- Only one thing is said at a time: what starts to speak ends what spoke before.
function HearAndPick:Speak(routine, ...)
  if self.speaking then self:Stop(self.speaking) end
  self.speaking = self:Start(routine, self, ...)
end

function HearAndPick:Target() return self.rounds[self.round] end

function HearAndPick:Welcome()
  self:Say(self.values.listen)
  self:Ask()
end

function HearAndPick:Ask()
  self.ready = true
  self:Say(self.values["name_" .. self:Target()])
  self:After(HINT_AFTER, function() self:ShowHint() end)
end

function HearAndPick:Hear()
  local button = self.objects.hear
  button.scale = vec(1.1, 1.1, 1)
  TweenUtil.ScaleTo(button, self.object, vec(1.3, 1.3, 1), POP_TIME, 0, "", "easeOutBack")
  -- Not over the welcome, nor over the joy, which leads on to the next round.
  if self.ready and not self.done then self:Speak(self.Say, self.values["name_" .. self:Target()]) end
end

-- The hand taps the animal that was said, again and again.
function HearAndPick:Hint()
  self:TapAgainAndAgain(SceneObject.Find("animal_" .. self:Target()), HAND_OFFSET)
end

function HearAndPick:Pick(text, animal)
  if self.done then return end
  -- Before the word has been said, a touch only makes the animal jump.
  if not self.ready then return self:Start(self.Bounce, self, animal) end
  self:HideHint()
  if text == self:Target() then
    self.ready = false
    self:Speak(self.Right, text, animal)
  else
    self.mistakes = self.mistakes + 1
    self:Start(self.Wobble, self, animal)
    self:Speak(self.Wrong)
  end
end

function HearAndPick:Bounce(animal)
  self.effects:PlayOneShot(self.values.fxPop)
  local steps = 18
  for k = 1, steps do
    local grow = 1 + 0.12 * math.sin(k / steps * math.pi)
    animal.scale = vec(grow, grow, 1)
    wait()
  end
  animal.scale = vec(1, 1, 1)
end

function HearAndPick:Wobble(animal)
  self.effects:PlayOneShot(self.values.fxWrong)
  local steps = 30
  for k = 1, steps do
    animal.angle = 10 * math.sin(k * 0.7) * (1 - k / steps)
    wait()
  end
  animal.angle = 0
end

function HearAndPick:Wrong()
  self:Say(self.values.retry)
  self:Say(self.values["name_" .. self:Target()])
  self:After(HINT_AGAIN, function() self:ShowHint() end)
end

-- The right animal glows, and jumps for joy with a wiggle.
function HearAndPick:Right(text, animal)
  local glow = SceneObject.Find("glow_" .. text)
  glow:SetActive(true)
  glow.scale = vec(0.3, 0.3, 1)
  TweenUtil.ScaleTo(glow, self.object, vec(1, 1, 1), POP_TIME, 0, "", "easeOutBack")
  self.effects:PlayOneShot(self.values.fxRight)
  local steps = math.floor(JOY_TIME * 60)
  for k = 1, steps do
    local t = k / steps
    local grow = 1 + 0.22 * math.abs(math.sin(t * math.pi * 2))
    animal.scale = vec(grow, grow, 1)
    animal.angle = 12 * math.sin(t * math.pi * 4)
    wait()
  end
  animal.scale, animal.angle = vec(1, 1, 1), 0
  self:Say(self.values.right)
  glow:SetActive(false)
  if self.round < #self.rounds then
    self.round = self.round + 1
    self:Ask()
    return
  end
  self.done = true
  EnglishHelper.SetWrong(self.mistakes)
  wait(BEFORE_NEXT)
  EnglishHelper.LoadScene("GameScene_2", true)
end
