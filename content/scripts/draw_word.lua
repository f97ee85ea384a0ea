-- The step drawing of a word, around what the scene's own controller does: the first colour is in the
-- brush from the start, and the colour bar and the legend's button go once the animal is painted, when its
-- home comes behind the paper. The reward of the spoken word shows as many stars as it earned, and when the
-- child may be heard it lets the animal go on to its food.
local DrawStage = class("DrawStage", LevelScript)

local POP_TIME = 0.3

function DrawStage:OnStart()
  self:Start(self.Watch, self)
end

function DrawStage:Watch()
  wait()
  local colours = SceneObject.Find("ColorsPanel")
  local layer, legend = SceneObject.Find("DrawingPlaneCanvas"), SceneObject.Find("LegendBtn")
  colours:GetComponent(UIColor):SetCurrentColorByCircle(0)
  wait(function() return not layer.active end)
  -- The home behind the paper is wanted only once the window in it opens; until then it costs a frame dearly.
  SceneObject.Find("home"):SetActive(true)
  for _, tool in ipairs { colours, legend } do TweenUtil.ScaleTo(tool, self.object, vec(0, 0, 1), POP_TIME, 0, "", "easeInBack") end
end

local DrawReward = class("DrawReward", LevelScript)

local SHOWN, STAR_GAP = 2.4, 0.15

function DrawReward:OnStart()
  self:Start(self.Show, self)
end

function DrawReward:Show()
  local grade = StoredSettings.GetInt("LearnReward", 5)
  grade = math.max(1, math.min(5, grade))
  local badge = SceneObject.Find("badge")
  badge:Descendant("grade" .. grade):SetActive(true)
  self.cheer = SceneObject.Find("cheer"):GetComponent(AudioSource)
  self.cheer:PlayClip(self.values.cheer)
  TweenUtil.ScaleTo(badge, self.object, vec(1, 1, 1), POP_TIME, 0, "", "easeOutBack")
  wait(POP_TIME)
  for i = 1, 6 - grade do
    local star = badge:Descendant("star" .. i)
    star.scale = vec(0, 0, 1)
    star:SetActive(true)
    TweenUtil.ScaleTo(star, self.object, vec(1, 1, 1), POP_TIME, 0, "", "easeOutBack")
    wait(STAR_GAP)
  end
  wait(SHOWN)
  TweenUtil.ScaleTo(badge, self.object, vec(0, 0, 1), POP_TIME, 0, "", "easeInBack")
  wait(POP_TIME)
  -- Without the microphone the controller goes on by itself once the time to speak is over.
  if StoredSettings.GetString("RecordPermission", "0") == "1" then Messenger.Broadcast("DrawResume") end
  self.object.parent:Destroy()
end
