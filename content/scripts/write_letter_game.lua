-- The first game of practising a letter: the child writes the capital and the small letter again, each of
-- which flies into its star; when the lock springs open, the next game begins.
local WriteLetterGame = class("WriteLetterGame", LevelScript)

local BEFORE_NEXT = 0.3

function WriteLetterGame:OnStart()
  EnglishHelper.AddGameSceneControl()
  EnglishHelper.StartWrite(function() self:Start(self.Next, self) end, function() end)
end

function WriteLetterGame:Next()
  wait(BEFORE_NEXT)
  EnglishHelper.LoadScene(self.values.next, true)
end
