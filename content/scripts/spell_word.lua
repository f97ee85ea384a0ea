-- Spelling a word: the child drags each letter tile into a slot of the row that wants its letter. A
-- wrong slot sends the tile back; when the word is whole it is said, the animal cheers, and the module ends
-- with all its stars.
local SpellWord = class("SpellWord", LevelScript)

local LIFTED, TILT, HINT_AGAIN = 1.1, 7, 8
local HINT_GLIDE, HINT_REST = 1.3, 1.2
local IN_SLOT = vec(0, 0, -0.6)

local function letterOf(thing) return thing.name:match("_(%a)$") end

function SpellWord:OnStart()
  local objects = self.objects
  self.voice = objects.voice:GetComponent(AudioSource)
  self.effects = objects.effects:GetComponent(AudioSource)
  self.slotScale = tonumber(self.values.slotScale)
  self.placed, self.filled, self.into, self.count = {}, {}, {}, #self.values.word

  -- Each tile lies a little askew, and is straightened when it is picked up.
  for i = 1, self.count do
    local tile = self:Tile(i)
    tile.angle = ((i * 5) % 3 - 1) * TILT
  end

  local game = objects.game:GetComponent(MoveTargetTouch)
  game.Condition = function(item) return self:MayDrag(item) end
  game.CheckCorrect = function(item, slot) return self:Fits(item, slot) end
  game.MouseDownCallback = function(item) self:PickedUp(item) end
  game.MouseUpCallback = function(item) TweenUtil.ScaleTo(item, self.object, vec(1, 1, 1), 0.15) end
  game.MoveTargetPosition = function(item) return self.into[item.name].worldPosition + IN_SLOT end
  game.MoveOriginInject = function(_, point) return vec(point.x, point.y, 0) end
  game.MoveOriginCompleteCallback = function(item) item.angle = 0 end
  game.MoveTargetCompleteCallback = function(item) self:Start(self.Placed, self, item, self.into[item.name]) end
  self:Start(self.Welcome, self)
end

function SpellWord:Tile(i) return SceneObject.Find(("tile_%d_%s"):format(i, self.values.word:sub(i, i))) end
function SpellWord:Slot(i) return SceneObject.Find(("slot_%d_%s"):format(i, self.values.word:sub(i, i))) end

function SpellWord:MayDrag(item)
  return not self.finished and item.name:find("^tile_") ~= nil and not self.placed[item.name]
end

-- A tile overlaps the slots on either side of the one under it, so the drop is judged by the slot
-- nearest to the tile's middle.
function SpellWord:Nearest(item, touched)
  local best, distance = touched, #(touched.worldPosition - item.worldPosition)
  for j = 1, self.count do
    local slot = self:Slot(j)
    local d = #(slot.worldPosition - item.worldPosition)
    if d < distance then best, distance = slot, d end
  end
  return best
end

function SpellWord:Fits(item, touched)
  local slot = self:Nearest(item, touched)
  if letterOf(item) == letterOf(slot) and not self.filled[slot.name] then
    self.into[item.name] = slot
    return true
  end
  self:Start(self.NotThere, self, slot)
  return false
end

function SpellWord:Welcome()
  self:Say(self.values.drag)
  self:Say(self.values.say)
  self:ShowHint()
end

-- The first tile that is not in yet and the first free slot of its letter.
function SpellWord:NextMove()
  local word = self.values.word
  for i = 1, self.count do
    local tile = self:Tile(i)
    if not self.placed[tile.name] then
      for j = 1, self.count do
        local slot = self:Slot(j)
        if word:sub(j, j) == word:sub(i, i) and not self.filled[slot.name] then return tile, slot end
      end
    end
  end
end

-- A hand carries a tile to its slot, again and again, until the child picks one up.
function SpellWord:Hint()
  local hand = self.objects.hand
  while true do
    local from, to = self:NextMove()
    if not from then return end
    hand.worldPosition = from.worldPosition + vec(0.25, -0.35, -2)
    hand:SetActive(true)
    TweenUtil.MoveTo(hand, self.object, to.worldPosition + vec(0.25, -0.35, -2), HINT_GLIDE, 0, "", "easeInOutSine")
    wait(HINT_GLIDE + 0.3)
    hand:SetActive(false)
    wait(HINT_REST)
  end
end

function SpellWord:PickedUp(item)
  self:HideHint()
  self.effects:PlayOneShot(self.values.fxPickUp)
  item.angle = 0
  TweenUtil.ScaleTo(item, self.object, vec(LIFTED, LIFTED, 1), 0.12)
end

function SpellWord:NotThere(slot)
  self.effects:PlayOneShot(self.values.fxBack)
  local steps = 20
  for k = 1, steps do
    slot.angle = 5 * math.sin(k * 0.9) * (1 - k / steps)
    wait()
  end
  slot.angle = 0
  self:Say(self.values.notThere)
  self:After(HINT_AGAIN, function() self:ShowHint() end)
end

-- The tile pops into the slot, shrunk to its size, and the letter's name is said.
function SpellWord:Placed(item, slot)
  self.placed[item.name], self.filled[slot.name] = true, true
  self.effects:PlayOneShot(self.values.fxPop)
  local size = self.slotScale
  item.worldPosition = slot.worldPosition + IN_SLOT
  item.scale = vec(size * 1.25, size * 1.25, 1)
  TweenUtil.ScaleTo(item, self.object, vec(size, size, 1), 0.3, 0, "", "easeOutBack")
  self:Say(self.values["name_" .. letterOf(item)])

  local count = 0
  for _ in pairs(self.placed) do count = count + 1 end
  if count < self.count then
    self:After(HINT_AGAIN, function() self:ShowHint() end)
  elseif not self.finished then
    self.finished = true
    self:Finish()
  end
end

-- The word is said, the animal cheers, and the stars come.
function SpellWord:Finish()
  self:HideHint()
  wait(0.3)
  self:Say(self.values.say)
  self.objects.animal:GetComponent(Animator):Play("cheer")
  self.effects:PlayOneShot(self.values.fxCheer)
  self:Say(self.values.done)
  wait(0.6)
  EnglishHelper.CompleteCreator()
end
