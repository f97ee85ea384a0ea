#pragma once

#include "support/player.h"

namespace starpath {

// Rubs the scratch card on the object at `path` as a finger does: one long drag to and fro across it, a
// row at a time from its top down, until it has gone. Throws when it is still there after `passes` times
// over the whole card.
void RubAway(Player& player, Stage& stage, std::string_view path, int passes = 2);

// Of the opaque texels of the sprite on the object at `path` amid others of their colour, all but the nearly
// white ones, the share that the frame shows in nearly their own colour where they stand.
float ShareSeen(Stage& stage, std::string_view path);

}  // namespace starpath
