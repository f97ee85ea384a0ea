-- The last game of practising a word: some of the level's animals stand there, more come hopping in (or
-- some walk away), and the child picks how many there are now. The math guide is offered meanwhile, and
-- withdrawn with the answer. The mistakes lower the stars, and the scratch card comes next.
local CountAnimals = class("CountAnimals", LevelScript)

local ADD = 0
local POP_TIME, WALK_TIME, HOP_HEIGHT = 0.4, 0.9, 40
local OFF_STAGE = 1000
local HINT_AFTER, HINT_AGAIN = 10, 10
local HAND_OFFSET = vec(30, -60, 0)
local BEFORE_NEXT = 0.8

function CountAnimals:OnStart()
  EnglishHelper.AddGameSceneControl()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.type, self.num1, self.num2 = tonumber(self.values.type), tonumber(self.values.num1), tonumber(self.values.num2)
  self.answer, self.mistakes = tonumber(self.values.answer), 0
  self.digits = {}
  for n = 1, 10 do
    local digit = SceneObject.Find("digit_" .. n)
    if digit then
      table.insert(self.digits, digit)
      digit:GetComponent(Button).onClick = function() self:Pick(n, digit) end
    end
  end
  self:Start(self.Tell, self)
end

-- The guide lies under the bar of games, which would lead away from it: the bar steps aside meanwhile.
function CountAnimals:OnFrame()
  local guiding = SceneObject.Find("btnGuideBack") ~= nil
  if guiding == (self.guiding or false) then return end
  self.guiding = guiding
  local bar = SceneObject.Find("GameControlCanvas(Clone)")
  if bar then bar:SetActive(not guiding) end
end

-- Leaving the game by its bar takes the guide's button along.
function CountAnimals:OnDestroy()
  EnglishHelper.HiddenGuide()
end

function CountAnimals:Pop(thing, to)
  thing.scale = vec(0, 0, 1)
  TweenUtil.ScaleTo(thing, self.object, vec(to, to, 1), POP_TIME, 0, "", "easeOutBack")
end

-- Moves a friend along the ground, hopping, in `time` seconds.
function CountAnimals:Walk(friend, toX, time)
  local from = friend.position
  local steps = math.floor(time * 60)
  for k = 1, steps do
    local t = k / steps
    local hop = math.abs(math.sin(t * math.pi * 3)) * HOP_HEIGHT
    friend.position = vec(from.x + (toX - from.x) * t, from.y + hop, from.z)
    wait()
  end
  friend.position = vec(toX, from.y, from.z)
end

function CountAnimals:Tell()
  wait(0.5)
  self:Pop(self.objects.sum, 1)
  self.effects:PlayOneShot(self.values.fxPop)
  wait(0.6)
  local step = tonumber(self.values.step)
  if self.type == ADD then
    local herd = self.num1 + self.num2
    local gap = tonumber(self.values.gap)
    for i = self.num1 + 1, herd do
      self.effects:PlayOneShot(self.values.fxHop)
      self:Walk(SceneObject.Find("friend_" .. i), (i - (herd + 1) / 2) * step + gap / 2, WALK_TIME)
    end
  else
    for i = self.num1, self.num1 - self.num2 + 1, -1 do
      local friend = SceneObject.Find("friend_" .. i)
      self.effects:PlayOneShot(self.values.fxHop)
      self:Walk(friend, OFF_STAGE, WALK_TIME * 1.5)
      friend:SetActive(false)
    end
    -- Those that stay close up in the middle.
    local left = self.num1 - self.num2
    for i = 1, left do
      self:Start(self.Walk, self, SceneObject.Find("friend_" .. i), (i - (left + 1) / 2) * step, WALK_TIME)
    end
    wait(WALK_TIME)
  end
  for _, digit in ipairs(self.digits) do
    self:Pop(digit, 1)
    self.effects:PlayOneShot(self.values.fxPop)
    wait(0.2)
  end
  -- A child who has counted already may answer while the question is asked.
  wait(POP_TIME)
  self.ready = true
  EnglishHelper.ShowGuide(self.type, self.num1, self.num2)
  self:Say(self.values.question)
  if self.finished then return end
  self:Say(self.values.pick)
  if self.finished then return end
  self:After(HINT_AFTER, function() self:ShowHint() end)
end

function CountAnimals:Hint()
  self:TapAgainAndAgain(SceneObject.Find("digit_" .. self.answer), HAND_OFFSET)
end

function CountAnimals:Pick(n, digit)
  if not self.ready or self.finished then return end
  self:HideHint()
  if n == self.answer then
    self.finished = true
    EnglishHelper.HiddenGuide()
    self:Start(self.Right, self, n, digit)
  else
    self.mistakes = self.mistakes + 1
    self:Start(self.Wrong, self, digit)
  end
end

function CountAnimals:Wrong(digit)
  self.effects:PlayOneShot(self.values.fxWrong)
  local steps = 30
  for k = 1, steps do
    digit.angle = 12 * math.sin(k * 0.8) * (1 - k / steps)
    wait()
  end
  digit.angle = 0
  if self.finished then return end
  -- The guide is offered again, if it was taken already.
  EnglishHelper.ShowGuide(self.type, self.num1, self.num2)
  self:Say(self.values.retry)
  self:After(HINT_AGAIN, function() self:ShowHint() end)
end

-- The digit glows and the friends jump for joy, then the next game.
function CountAnimals:Right(n, digit)
  local glow = SceneObject.Find("glow_" .. n)
  glow:SetActive(true)
  self:Pop(glow, 1)
  TweenUtil.ScaleTo(digit, self.object, vec(1.25, 1.25, 1), POP_TIME, 0, "", "easeOutBack")
  self.effects:PlayOneShot(self.values.fxRight)
  local herd = self.type == ADD and self.num1 + self.num2 or self.num1 - self.num2
  for i = 1, herd do
    local body = SceneObject.Find("friend_" .. i):Child("body")
    TweenUtil.ScaleTo(body, self.object, vec(1.2, 1.2, 1), POP_TIME, 0.1 * i, "", "easeOutBack")
  end
  self:Say(self.values.right)
  EnglishHelper.SetWrong(self.mistakes)
  wait(BEFORE_NEXT)
  EnglishHelper.LoadScene(self.values.next, true)
end
