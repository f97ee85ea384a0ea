#pragma once

#include "engine/routine/routine.h"
#include "net/api/json_data_helper.h"

// Brings the stored stamps and lists up to date with the server. A failure changes nothing.
namespace starpath::ListRefresh {

// What to make of a list that was stored while the server's stamp was unknown.
enum class Unstamped { IsCurrent, IsOutdated };

// Learns when the server's lists last changed.
Routine Stamps();

// These two take no time when there is a list and it is current. They call back once, if there is a
// callback: with success when the list is current now.
Routine Levels(Unstamped unstamped, ActionCallback callback = {});
Routine Packs(Unstamped unstamped, ActionCallback callback = {});

}  // namespace starpath::ListRefresh
