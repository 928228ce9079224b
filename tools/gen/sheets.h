// Contact sheets of every picture and mock-ups of the screens, for looking at the artwork.
#pragma once

#include <map>
#include <string>

#include "art.h"
#include "spr.h"

namespace gen {

// menuFile: the menu's entries as veldaro-lessons --menu prints them (number, tab, English
// title), for the mock-up of the menu (which has no entries without it).
void writeSheets(const Art& a, const std::map<std::string, SprFile>& files, const std::string& dir,
                 const std::string& menuFile);

}  // namespace gen
