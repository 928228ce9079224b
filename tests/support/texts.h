// The rule every shown text keeps: every language, only the font's characters, and the same
// printf conversions in each language.
#pragma once

#include "app/testi.h"

namespace testsupport {

// Checks every entry of a list of named texts with gtest expectations.
void expectFontTexts(const NamedText* texts, int count);

}  // namespace testsupport
