// The rule every shown text keeps: every language, only the font's characters, and the same
// printf conversions in each language; and the catalogue's texts by range.
#pragma once

#include <string>
#include <vector>

#include "app/testi.h"

namespace testsupport {

// Checks every entry of a list of named texts with gtest expectations.
void expectFontTexts(const NamedText* texts, int count);

// The catalogue's texts from key `first` to key `last`, both included, in the catalogue's order.
std::vector<NamedText> textsFrom(const std::string& first, const std::string& last);

}  // namespace testsupport
