-- The last game of a practise module: a card covers what the level is about, and the child rubs it away
-- with a finger. When the card clears, what it hid glows and jumps for joy and is said, a cheer follows,
-- and Tibo's star show ends the module with the stars that the games before earned. The card is a mask
-- of the drawing layer (`mask` names its kind), which reports through the router once it has cleared.
local ScratchCard = class("ScratchCard", LevelScript)

local POP_TIME, JOY_TIME = 0.4, 0.9
local BEFORE_SAYING, BEFORE_STARS = 0.5, 0.4
-- A card left untouched so long after what was said is asked for again, so many times.
local REMIND_AFTER, REMINDERS = 12, 2

local function split(text)
  local list = {}
  for each in (text or ""):gmatch("[^,]+") do table.insert(list, each) end
  return list
end

function ScratchCard:OnStart()
  EnglishHelper.AddGameSceneControl()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  if objects.tibo then self.guide = objects.tibo:GetComponent(Armature) end
  -- Before the child can rub the card away.
  local uncovered = function() self:Uncovered() end
  if self.values.mask == "DrawMask" then
    EnglishHelper.BeeGameActionStart(uncovered)
    self.card = objects.card:GetComponent(DrawMask)
  else
    EnglishHelper.SkySeaGameActionStart(uncovered)
    self.card = objects.card:GetComponent(SkySeaDrawMask)
  end
  self:Speak(self.Welcome)
end

-- Only one thing is said at a time: what starts to speak ends what spoke before.
function ScratchCard:Speak(routine, ...)
  if self.speaking then self:Stop(self.speaking) end
  self.speaking = self:Start(routine, self, ...)
end

function ScratchCard:Say(clip)
  if self.guide then self.guide:Play("talk") end
  LevelScript.Say(self, clip)
  if self.guide then self.guide:Play("idle") end
end

function ScratchCard:Welcome()
  self:Say(self.values.rub)
  for _ = 1, REMINDERS do
    wait(REMIND_AFTER)
    if self.rubbed then return end
    self:Say(self.values.rub)
  end
end

-- The card keeps the finger's last place on it from the first rub on. Then the hint goes: by itself for a
-- card that takes its "gesture" along, or else the scene's `hand`.
function ScratchCard:OnFrame()
  if self.rubbed or not alive(self.card) then return end
  if #self.card.previous_drag_position == 0 then return end
  self.rubbed = true
  local hand = self.objects.hand
  if hand then hand:SetActive(false) end
end

function ScratchCard:Uncovered()
  if self.uncovered then return end
  self.uncovered, self.rubbed = true, true
  local hand = self.objects.hand
  if hand and alive(hand) then hand:SetActive(false) end
  self:Speak(self.Reveal)
end

function ScratchCard:Pop(thing, from, to)
  thing.scale = vec(from, from, 1)
  TweenUtil.ScaleTo(thing, self.object, vec(to, to, 1), POP_TIME, 0, "", "easeOutBack")
end

-- Jumps for joy with a wiggle, and comes back to its own size.
function ScratchCard:Joy(thing)
  local rest = thing.scale
  local steps = math.floor(JOY_TIME * 60)
  for k = 1, steps do
    local t = k / steps
    local grow = 1 + 0.18 * math.abs(math.sin(t * math.pi * 2))
    thing.scale = vec(rest.x * grow, rest.y * grow, 1)
    thing.angle = 8 * math.sin(t * math.pi * 4)
    wait()
  end
  thing.scale, thing.angle = rest, 0
end

function ScratchCard:Reveal()
  local objects = self.objects
  self.effects:PlayOneShot(self.values.fxSparkle)
  objects.burst:GetComponent(ParticleSystem):Play()
  objects.glow:SetActive(true)
  self:Pop(objects.glow, 0.3, 1)
  for _, name in ipairs(split(self.values.appear)) do self:Pop(objects.found:Child(name), 0, 1) end
  for _, name in ipairs(split(self.values.jump)) do self:Start(self.Joy, self, objects.found:Child(name)) end
  if self.guide then self.guide:Play("cheer") end
  wait(BEFORE_SAYING)
  for _, clip in ipairs(split(self.values.say)) do self:Say(clip) end
  self.effects:PlayOneShot(self.values.fxCheer)
  if self.guide then self.guide:Play("cheer") end
  self:Say(self.values.found)
  wait(BEFORE_STARS)
  -- Nothing here can go wrong: the stars are those of the games before, or all three.
  EnglishHelper.SetWrong(0)
  local show = objects.success
  show:SetActive(true)
  show:GetComponent(Success).ActionComplete = function() EnglishHelper.Complete() end
end
