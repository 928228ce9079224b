// The engine's message table: every text the engine and the play screen show during a game, in
// the five languages of the course (Italian, English, French, German, Spanish, the order of the
// program's language index). The engine cannot see the program's own text type, so it keeps
// its texts in a table of the same shape; the play screen picks the entry of the current
// language.
#pragma once

namespace engine {

struct MsgText {
    const char* text[5];
    const char* operator[](int lang) const { return text[lang]; }
};

// Game-end and other comments.
extern const MsgText commentCM, commentSM, commentFC, commentFCtot, commentC, commentFM, commentTR,
    commentLC, commentSC;
// Whose move it is, who plays which colour (indexed by colour: white, black), the clock labels,
// the level and the two waiting messages.
extern const MsgText white2play, black2play;
extern const MsgText whoTotal[2], whoMan[2];
extern const MsgText blackTime, whiteTime, levelMsg, waitPC, waitPL;
// Errors.
extern const MsgText wrgMoveMsg, wrgMoveCheckMsg, wrgInputMsg, loadErr, saveErr, optErr, moveErr;

struct NamedMsg {
    const char* name;
    const MsgText* text;
};
// Every entry above, for checks of the whole table.
extern const NamedMsg AllMsgs[];
extern const int AllMsgsCount;

}  // namespace engine
