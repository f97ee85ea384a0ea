-- Practising a letter: the child drags each capital in its bubble to the pool of its small letter. A
-- wrong pool sends the bubble back and counts as a mistake; when all are home, the mistakes set the stars
-- and the next game begins.
local PractiseLetter = class("PractiseLetter", LevelScript)

local LIFTED, HINT_AGAIN = 1.12, 10
local HINT_GLIDE, HINT_REST = 1.3, 1.2
local BEFORE_NEXT = 0.6
-- A capital settles on the left of its small letter, which makes room on the right.
local CAPITAL_IN_POOL, SMALL_IN_POOL = vec(-0.5, 0.12, -0.6), vec(0.5, 0.06, -0.01)

function PractiseLetter:OnStart()
  EnglishHelper.AddGameSceneControl()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.letters, self.home, self.mistakes = {}, {}, 0
  for letter in self.values.letters:gmatch(".") do table.insert(self.letters, letter) end
  -- The stars of this visit come from its own mistakes alone.
  EnglishHelper.Star = 0

  local game = objects.game:GetComponent(MoveTargetTouch)
  game.Condition = function(item) return self:MayDrag(item) end
  game.CheckCorrect = function(item, pool) return self:Fits(item, pool) end
  game.MouseDownCallback = function(item) self:PickedUp(item) end
  game.MouseUpCallback = function(item) TweenUtil.ScaleTo(item, self.object, vec(1, 1, 1), 0.2) end
  game.MoveTargetPosition = function(_, pool) return pool.worldPosition + CAPITAL_IN_POOL end
  -- Back among the other bubbles, not in front of them.
  game.MoveOriginInject = function(_, point) return vec(point.x, point.y, 0) end
  game.MoveTargetCompleteCallback = function(item, pool) self:Start(self.Home, self, item, pool) end
  self:Start(self.Welcome, self)
end

local function letterOf(thing) return thing.name:match("_(%a)$") end

function PractiseLetter:MayDrag(item)
  return not self.finished and item.name:find("^cap_") ~= nil and not self.home[item.name]
end

function PractiseLetter:Fits(item, pool)
  if letterOf(item) == letterOf(pool) then return true end
  self.mistakes = self.mistakes + 1
  self:Start(self.NotThere, self, pool)
  return false
end

function PractiseLetter:Welcome()
  self:Say(self.values.drag)
  self:ShowHint()
end

-- A hand carries the first capital that is not home yet to its pool, again and again, until the
-- child picks one up.
function PractiseLetter:Hint()
  local hand = self.objects.hand
  while true do
    local letter
    for _, each in ipairs(self.letters) do
      if not self.home["cap_" .. each] then letter = letter or each end
    end
    if not letter then return end
    local from, to = SceneObject.Find("cap_" .. letter), SceneObject.Find("pool_" .. letter)
    hand.worldPosition = from.worldPosition + vec(0, 0, -2)
    hand:SetActive(true)
    TweenUtil.MoveTo(hand, self.object, to.worldPosition + vec(0, 0, -2), HINT_GLIDE, 0, "", "easeInOutSine")
    wait(HINT_GLIDE + 0.3)
    hand:SetActive(false)
    wait(HINT_REST)
  end
end

function PractiseLetter:PickedUp(item)
  self:HideHint()
  self.effects:PlayOneShot(self.values.fxPickUp)
  TweenUtil.ScaleTo(item, self.object, vec(LIFTED, LIFTED, 1), 0.15)
end

function PractiseLetter:NotThere(pool)
  self.effects:PlayOneShot(self.values.fxWrong)
  local steps = 24
  for k = 1, steps do
    pool.angle = 6 * math.sin(k * 0.9) * (1 - k / steps)
    wait()
  end
  pool.angle = 0
  self:Say(self.values.notThere)
  self:After(HINT_AGAIN, function() self:ShowHint() end)
end

-- The bubble bursts, the two letters stand side by side in the pool, and the letter's name is said.
function PractiseLetter:Home(item, pool)
  local letter = letterOf(item)
  self.home[item.name] = true
  item:Child("float"):Child("bubble"):SetActive(false)
  self.effects:PlayOneShot(self.values.fxPop)
  local small = pool:Child("small")
  TweenUtil.MoveTo(small, self.object, pool.worldPosition + SMALL_IN_POOL, 0.3, 0, "", "easeOutBack")
  TweenUtil.ScaleFrom(item, self.object, vec(1.3, 1.3, 1), 0.4, 0, "", "easeOutBack")
  self.effects:PlayOneShot(self.values.fxRight)
  self:Say(self.values["name_" .. letter])

  local count = 0
  for _ in pairs(self.home) do count = count + 1 end
  if count < #self.letters then
    self:After(HINT_AGAIN, function() self:ShowHint() end)
  elseif not self.finished then
    self.finished = true
    self:Finish()
  end
end

function PractiseLetter:Finish()
  self:HideHint()
  EnglishHelper.SetWrong(self.mistakes)
  self:Say(self.values.right)
  wait(BEFORE_NEXT)
  EnglishHelper.LoadScene(self.values.next, true)
end
