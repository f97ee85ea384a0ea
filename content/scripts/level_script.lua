-- The base of the scripts that a scene attaches. It keeps the scene's parameters, by name.
local LevelScript = class("LevelScript", Behaviour)

function LevelScript:ParamsLoaded(values, objects)
  self.values, self.objects = values, objects
end

-- Plays the clip on the script's `voice` and waits until it has been said.
function LevelScript:Say(clip)
  self.voice:PlayClip(clip)
  wait()
  wait(function() return not self.voice.isPlaying end)
end

-- The script's hint is its routine `Hint`, which moves the scene's `hand`; it starts anew when shown again.
function LevelScript:ShowHint()
  self:HideHint()
  self.hinting = self:Start(self.Hint, self)
end

-- A hint's routine: the scene's `hand` taps the target, `offset` from its middle, again and again.
function LevelScript:TapAgainAndAgain(target, offset)
  local hand, lift = self.objects.hand, vec(30, -30, 0)
  while true do
    hand.position = target.position + offset + lift
    hand:SetActive(true)
    for k = 1, 20 do
      hand.position = target.position + offset + lift * (1 - k / 20)
      wait()
    end
    wait(0.5)
    hand:SetActive(false)
    wait(0.8)
  end
end

function LevelScript:HideHint()
  if self.hinting then self:Stop(self.hinting) end
  self.hinting = nil
  self:CancelCalls()
  self.objects.hand:SetActive(false)
end
