// Contact sheets of every picture and mock-ups of the screens, for looking at the artwork.
#pragma once

#include <map>
#include <string>

#include "art.h"
#include "spr.h"

namespace gen {

void writeSheets(const Art& a, const std::map<std::string, SprFile>& files,
                 const std::string& dir);

}  // namespace gen
