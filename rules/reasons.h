// A reason in words: its sentence in the current language, wrapped to the text panel's width,
// and the one place the lessons and play mode show it.
//
// A maker notes why the answer it judged wrong is wrong (NoteReason); the verdict path, after
// "WRONG !", says it (SayReason) on panel lines 7 and 8, where it stays while the verdict
// blinks and "Try again" stands, until the learner's next answer or the next exercise
// (ClearReason), which gives back what the lines held before. It never reaches line 9 or the
// score lines below.
#pragma once

#include <string>

#include "rules/rules.h"

namespace rules {

constexpr int16_t kReasonLine = 7;  // the first of its two panel lines, as a rule
constexpr int kReasonLines = 2;
constexpr int16_t kPanelWidth = 94;

// The sentence of a reason in the current language; empty for None.
std::string ReasonText(const Reason& reason);
// A text cut into lines of the panel's width at its spaces, measured with the font; a word too
// wide for a line stands alone on it. All the lines, however many.
int WrapLines(const std::string& text, std::string* lines, int most);

// The reason of the answer just judged wrong, kept for the verdict.
void NoteReason(const Reason& reason);
// The noted reason, if any, on its panel lines from first on (it is then no longer pending).
// Lines 7 and 8 unless the screen holds something of its own there.
void SayReason(int16_t first = kReasonLine);
// The reason shown taken off its lines, and what they held put back.
void ClearReason();
// A new series on a panel of its own: no reason is pending or shown any more.
void ForgetReason();

}  // namespace rules
