// The keys of the keyboard by name, as replay scripts write them: one BIOS code (a character)
// or two (0 and a scan code) for a line such as "key Return", "ctrl Left" or "alt m".
#pragma once

#include <string>
#include <vector>

namespace platform {

// The codes of a script key line's modifier ("key", "ctrl", "alt", "shift") and key name:
// a single printable character stands for itself under "key"; named keys are Return, Space,
// Tab, Escape, BackSpace, Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete
// and F1..F12. Empty when the combination is not a key of the keyboard.
std::vector<int> keyCodes(const std::string& modifier, const std::string& name);

// The script line ("key g", "ctrl Left") for the codes one key press queues; empty when no
// line gives them.
std::string keyLine(const std::vector<int>& codes);

}  // namespace platform
