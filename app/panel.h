// The lesson screen's text panel (x 9..102, y 82..186: 13 lines of 8 pixels, line n at
// y = 74 + 8n), its verdicts, counters and scores, the continue pause, and the two pop-up boxes.
// A leading underscore marks the worker that only draws into the buffer.
#pragma once

#include <cstdint>

#include "input/input.h"  // Result

extern char stx[20];
extern uint8_t* BuffTable;

void MyRefTable();
void MyRefLine(int16_t n);
int16_t TestLen(const char* s);
void _DelLine(int16_t n);
void DelLine(int16_t n);
int16_t _WrTxt(int16_t n, const char* s);
int16_t WrTxt(int16_t n, const char* s);
// Word-wraps the text from line n on; answers the line its last words went on.
int16_t _MyTxt(int16_t n, const char* text);
void MyTxt(int16_t n, const char* text);
void TextContinue();
void _ClearTable();
void ClearTable();
// Clears lines 1 to 8, where an exercise's title and instruction stand, in the buffer only:
// the help and the answer write there, above the verdict, counter and score lines.
void _ClearInstruction();
void _WriteExXdiY(int16_t x, int16_t y);
void WriteExXdiY(int16_t x, int16_t y);
void _WriteScore(int16_t points, int16_t total, int16_t percent);
void WriteScore(int16_t points, int16_t total, int16_t percent);
void WriteScoreEnd(int16_t total, int16_t percent);
void SaveTable();
void _RestoreTable();
void RestoreTable();
void RispOk();
void RispWrong();
void Riprova();
// The continue pause: "continue" blinks on line 13 until an icon is clicked or its key typed;
// answers the icon (Menu for the menu request), or Nothing for a click or key that is none.
Result getContinueSosp();
// The closing question of a presentation: Back to see it again, Forward to go on, or Menu.
Result OkContinue();
void WrRepEx();
void WrRepLess();
// Whether to repeat the first series: OK answers Back (repeat), the menu request Menu, any
// other icon Forward.
Result SeconSerie();

// The yes/no box over the current screen: 1 yes, 0 no.
int16_t MySure(const char* question);
// A message box that waits for a key or a click; up to two lines may follow the message (the
// reason of a refused move).
void SendMsg(const char* message, const char* line2 = nullptr, const char* line3 = nullptr);
