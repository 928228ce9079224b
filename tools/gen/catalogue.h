// The text catalogues: one UTF-8 file per language in art/, every text of the program and the
// engine under the name the code uses, compiled into one C++ table of ISO 8859-15 strings.
//
// A catalogue line is a comment (# ...), empty, or KEY "TEXT": the key (a C++ name, or NAME[i]
// for an element of a table), spaces, then the text between the first and the last double
// quote of the line. A comment "# fit: ..." says where the next text is drawn; the English
// catalogue's fit comments go into the compiled table for the fit test. A reason's placeholders
// ({P}, {p}, {q}, {Q}, {S}, {T}, {N}) are kept as they are, need no glyph, and must be those of
// the English text, as many times each, in any order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "font.h"

namespace gen {

struct CatalogueText {
    std::string key;
    std::vector<std::string> bytes;  // per language, ISO 8859-15
    std::string fit;                 // the English catalogue's fit comment, or empty
};

struct Catalogue {
    std::vector<std::string> languages;  // codes, in the program's language order
    std::vector<CatalogueText> texts;    // in the reference catalogue's order
};

// Reads the catalogues (files[i] is the language languages[i]; `reference` is the index of the
// one whose keys, order and fit comments count), checks them against the font and against the
// names the code uses, and returns the compiled table. Every fault found is appended to
// `errors` as "file:line:column: message"; the table is only meant for use when there is none.
Catalogue compileCatalogues(const std::vector<std::string>& languages,
                            const std::vector<std::string>& files, int reference, const Font& font,
                            const std::set<std::string>& codeNames,
                            std::vector<std::string>& errors);

// Every C++ identifier in the files under the given directories (.h and .cpp).
std::set<std::string> namesInCode(const std::vector<std::string>& dirs);

// The generated header and source.
std::string catalogueHeader(const Catalogue& c);
std::string catalogueSource(const Catalogue& c);

}  // namespace gen
