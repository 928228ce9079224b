// The full screens that frame the course: the introduction at start-up, the title presentation
// that opens each piece lesson and the rotating board that opens Lesson 1. They are flip-books
// of pictures shown a fixed number of clock ticks each; a key or a click cuts them short.
// Each ends the program with the loader's status when a picture file is missing or unusable,
// and with -1 when it cannot get its frame memory.
#pragma once

#include <cstdint>

// 1 once the learner has pressed a key or clicked during an animation, which stops it. Reset at
// the start of each presentation and at the end of the introduction; it carries a cut made in
// Present into Scacco.
extern int16_t EndPresent;

// The introduction, once at start-up: six turns of the 38 frames over the title picture.
void Intro();
// The title presentation of a piece lesson: `file` is the lesson's animation file (for the
// bishop ".\spr\_bish.spr": frames 1..32 and the corner emblem 33), `title` the lesson's title
// in the current language. Frees the board display and sets it up again around itself; ends
// with a black palette, so the lesson then fades its own screen in.
void Present(const char* file, const char* title);
// The animation part of Present: the emblems in the corners and six turns of the 32 frames.
void Scacco(const char* file);
// The presentation of Lesson 1: six turns of the rotating board under the title (a string of
// the current language). A key or click stops it only at the end of a turn.
void PresentBoard(const char* title);
