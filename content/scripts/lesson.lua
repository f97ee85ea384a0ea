-- The lesson's moments to touch. At each of the video's messages the thing to touch comes up over the paused
-- picture, with a tapping hand and a spoken ask; a touch answers with a bounce, a chime and praise, and the
-- video plays on ("ResetVideo"). A message without a thing to touch is answered at once, so the lesson
-- never stands still.
local Lesson = class("Lesson", LevelScript)

local POP_TIME, HIDE_TIME, BOUNCE_TIME = 0.35, 0.3, 0.25
local ASK_AGAIN = 7 -- Seconds without a touch before the ask comes again.
local RING_TURN = 40 -- Degrees a second.
local PRAISES = 3

function Lesson:OnStart()
  local objects = self.objects
  self.player = objects.player:GetComponent(LearnVideoNativeController)
  self.video = objects.video:GetComponent(VideoPlayer)
  self.playIcon = objects.btnPlay:GetComponent(Image)
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.praised = 0
  self.targets = {}
  for name in self.values.targets:gmatch("%S+") do
    local target = objects[name]
    self.targets[name] = target
    target:GetComponent(Button).onClick = function() self:Touched(name) end
  end
  -- What the video asks for, at its moments.
  self.onVideoAction = function(_, kind, audio) self:Heard(kind, audio) end
  TextTextTextMessenger.AddListener("VideoAction", self.onVideoAction)
end

-- The bus holds the listener for as long as the module's scripts live, which is longer than the scene when
-- a rest gives the lesson back as a new one: the lesson that goes stops listening.
function Lesson:OnDestroy()
  if self.onVideoAction then TextTextTextMessenger.RemoveListener("VideoAction", self.onVideoAction) end
end

function Lesson:OnFrame()
  -- The play button shows what it would do.
  self.playIcon.sprite = self.video.isPlaying and self.values.pause or self.values.play
  if self.shown then
    local ring = self.shown:Child("ring")
    if ring then ring.angle = ring.angle - RING_TURN * Time.step end
  end
end

function Lesson:Heard(kind, audio)
  local target = kind and self.targets[kind]
  if not target then
    Messenger.Broadcast("ResetVideo")
    return
  end
  if self.asking then self:Stop(self.asking) end
  self.asking = self:Start(self.Ask, self, target, audio)
end

function Lesson:Ask(target, audio)
  self.shown, self.touched = target, false
  self.objects.btnPlay:SetActive(false)
  target:SetActive(true)
  target.scale = vec(0, 0, 1)
  TweenUtil.ScaleTo(target, self.object, vec(1, 1, 1), POP_TIME, 0, "", "easeOutBack")
  self.effects:PlayOneShot(self.values.fxPop)
  wait(POP_TIME)
  target:Child("handPlace"):Child("hand"):SetActive(true)
  while not self.touched do
    self.voice:PlayClip(audio)
    local since = 0
    wait(function()
      since = since + Time.step
      return self.touched or since > ASK_AGAIN
    end)
  end
end

function Lesson:Touched(name)
  local target = self.targets[name]
  if self.shown ~= target or self.touched then return end
  self.touched = true
  if self.asking then self:Stop(self.asking) end
  self:Start(self.Answer, self, target)
end

-- A bounce and a chime, praise, and off it goes; then Tibo goes on.
function Lesson:Answer(target)
  target:Child("handPlace"):Child("hand"):SetActive(false)
  self.effects:PlayOneShot(self.values.fxRight)
  self.praised = self.praised % PRAISES + 1
  self.voice:PlayClip(self.values["praise" .. self.praised])
  TweenUtil.ScaleTo(target, self.object, vec(1.25, 1.25, 1), BOUNCE_TIME, 0, "", "easeOutBack")
  wait(BOUNCE_TIME)
  TweenUtil.ScaleTo(target, self.object, vec(1, 1, 1), BOUNCE_TIME, 0, "", "easeOutQuad")
  wait(BOUNCE_TIME)
  wait(function() return not self.voice.isPlaying end)
  TweenUtil.ScaleTo(target, self.object, vec(0, 0, 1), HIDE_TIME, 0, "", "easeInBack")
  wait(HIDE_TIME)
  target:SetActive(false)
  self.shown = nil
  self.objects.btnPlay:SetActive(true)
  Messenger.Broadcast("ResetVideo")
end
