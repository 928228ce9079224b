// The credits screen shown on the way out.
#pragma once

// Shows the credits over their own picture and waits for a key.
void Credits();

struct NamedText;
// The credits' lines in every language, for the checks of the font and the width.
extern const NamedText CreditTexts[];
extern const int CreditTextsCount;
