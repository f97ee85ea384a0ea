-- The end of recognising a letter: the child writes the capital and then the small letter with a finger,
-- following the arrows and stars; then the letter's animal comes out of the light, and the module is done.
local WriteLetterLearn = class("WriteLetterLearn", LevelScript)

local BEFORE_ANIMAL, AFTER_ANIMAL = 0.8, 1

-- The writing scene clears the event bus as it is made, so nothing here listens on it.
function WriteLetterLearn:OnStart()
  EnglishHelper.StartWrite(function() self:Start(self.Animal, self) end, function() self:Start(self.Done, self) end)
end

function WriteLetterLearn:Animal()
  wait(BEFORE_ANIMAL)
  EnglishHelper.ShowAniaml()
end

function WriteLetterLearn:Done()
  wait(AFTER_ANIMAL)
  EnglishHelper.CompleteRecognize()
end
