#pragma once
// The weekly login test: a new calendar day since the stored daily date.
class PlayerData;

namespace weekly {

// True on the first start of a new day: stores today's date then, and restarts the weekly series after a
// gap of two days or more. The same day, or a stored date still ahead of today, is not a new day.
bool TakeNewDay(PlayerData& player);

}  // namespace weekly
