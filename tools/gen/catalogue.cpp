/*
 * Turns per-language text catalogues into generated C++. compileCatalogues reads each file into
 * entries, takes the set and order of keys from the reference catalogue, and puts each language's
 * bytes in the slot of the matching key. Its checks append to one shared errors vector and carry
 * on, so a single run can report many faults and the table may have gaps when that vector is not
 * empty. namesInCode gathers the kind of identifier set those keys are checked against, so it
 * comes first. catalogueHeader and catalogueSource then print the same table, and must agree on
 * names and array sizes.
 */
#include "catalogue.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "latin9.h"

namespace gen {

namespace {

// One accepted key line. chars holds the text between the outer quotes as code points, each with
// its column, so that later checks can point at the exact character.
struct Entry {
    std::string key;
    int line;
    int textColumn;  // column of the text's first character
    std::vector<Utf8Char> chars;
    std::string fit;
};

struct File {
    std::string path;
    std::vector<Entry> entries;
    int lines = 0;
};

std::string where(const std::string& path, int line, int column) {
    return path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// The cast matters: char may be signed, and passing a negative value, such as a UTF-8 byte above
// 0x7F, to the isalpha family is undefined.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// NAME or NAME[digits]; the length of the key at the start of `s`, 0 when there is none.
size_t keyLength(const std::string& s) {
    // MSG[12] gives 7, closing bracket included. An empty index, a non-digit in it or an absent
    // bracket gives 0, not the length of the bare name.
    if (s.empty() || !isNameStart(s[0])) return 0;
    size_t i = 1;
    while (i < s.size() && isNameChar(s[i])) ++i;
    if (i < s.size() && s[i] == '[') {
        size_t j = i + 1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j == i + 1 || j >= s.size() || s[j] != ']') return 0;
        i = j + 1;
    }
    return i;
}

// Without a bracket find returns npos and substr yields the whole key, so a result that differs
// from the key marks a table element.
std::string baseName(const std::string& key) { return key.substr(0, key.find('[')); }

// A rejected line is reported and left out, and reading goes on. Keys in the result are unique,
// which compileCatalogues relies on when it uses one index for several vectors. A file that cannot
// be opened gives no entries, so each reference key is then reported missing from it as well.
File readCatalogue(const std::string& path, std::vector<std::string>& errors) {
    File f;
    f.path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return f;
    }
    // fit lives outside the loop because its comment stands above the key line; blank lines and
    // other comments in between leave it pending.
    std::string line, fit;
    std::map<std::string, int> seen;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Binary mode keeps the carriage return of a CRLF line, which would otherwise follow the
        // closing quote and fail the shape test below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Drops the six characters of the marker and one separator if the line goes on: "#
            // fit: box" gives "box", and a bare "# fit:" gives an empty string without starting
            // past the end.
            if (line.rfind("# fit:", 0) == 0) fit = line.substr(6 + (line.size() > 6));
            continue;
        }
        const size_t k = keyLength(line);
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // The first and last quotes bound the text, so quotes inside it are allowed. Just blanks
        // may stand between key and opening quote, and nothing at all after the closing one. open
        // == close catches a lone quote.
        if (k == 0 || open == std::string::npos || open == close ||
            line.find_first_not_of(" \t", k) != open || close != line.size() - 1) {
            errors.push_back(where(path, n, 1) + "expected KEY \"TEXT\"");
            continue;
        }
        Entry e;
        e.key = line.substr(0, k);
        e.line = n;
        e.fit = fit;
        fit.clear();
        int bad = 0;
        std::vector<Utf8Char> all;
        // The whole line is decoded, not just the text, so that columns count from the start of
        // the line and in characters, not bytes.
        if (!decodeUtf8(line, all, bad)) {
            errors.push_back(where(path, n, bad) + "key " + e.key + ": not UTF-8");
            continue;
        }
        // The text's characters, with their columns on the line.
        int openColumn = 0;
        for (const Utf8Char& c : all)
            if (c.code == '"') {
                openColumn = c.column;
                break;
            }
        // The shape test made the closing quote the last character, so all.back() is that quote
        // and the strict comparisons leave out both outer quotes. An empty text gives no
        // characters.
        for (const Utf8Char& c : all)
            if (c.column > openColumn && c.column < all.back().column) e.chars.push_back(c);
        e.textColumn = openColumn + 1;
        // emplace leaves an existing key alone, so it->second is still the first line. The first
        // entry wins and the repeated one is dropped.
        if (auto [it, fresh] = seen.emplace(e.key, n); !fresh) {
            errors.push_back(where(path, n, 1) + "key " + e.key + " repeated (first on line " +
                             std::to_string(it->second) + ")");
            continue;
        }
        f.entries.push_back(std::move(e));
    }
    f.lines = n;
    return f;
}

struct Conversion {
    std::string text;
    int column;
};

// The printf conversions of a text (%d, %2d, %s ...); a % that starts none is a fault.
std::vector<Conversion> conversions(const File& f, const Entry& e,
                                    std::vector<std::string>& errors) {
    std::vector<Conversion> out;
    for (size_t i = 0; i < e.chars.size(); ++i) {
        if (e.chars[i].code != '%') continue;
        // For "%2d" j skips the 2 and stops at d, and the text kept is "%2d". Width digits are
        // part of it, so "%2d" and "%d" count as different. "%%" is a fault too.
        size_t j = i + 1;
        while (j < e.chars.size() && e.chars[j].code >= '0' && e.chars[j].code <= '9') ++j;
        if (j >= e.chars.size() || (e.chars[j].code != 'd' && e.chars[j].code != 's')) {
            errors.push_back(where(f.path, e.line, e.chars[i].column) + "key " + e.key +
                             ": a % that is neither %d nor %s");
            continue;
        }
        std::string text;
        // From the % to the d or s the characters are ASCII, so narrowing them loses nothing.
        for (size_t k = i; k <= j; ++k) text += static_cast<char>(e.chars[k].code);
        out.push_back({text, e.chars[i].column});
        i = j;
    }
    return out;
}

// A reason's placeholder at chars[i]: {P} or {p} a piece as the subject, {q} a piece as the
// object, {Q} a second piece as the subject, {S} and {T} squares, {N} a count (rules/reasons.cpp
// fills them in). Its letter, with {p} as {P}: the two name the same piece, and a language
// chooses which by where the piece stands in its sentence.
char placeholderAt(const std::vector<Utf8Char>& chars, size_t i) {
    // The 0 doubles as "no placeholder". An unknown letter such as {X} also gives 0, so toBytes
    // then treats its brace like an ordinary character that needs a glyph.
    if (i + 2 >= chars.size() || chars[i].code != '{' || chars[i + 2].code != '}') return 0;
    const char32_t letter = chars[i + 1].code;
    for (char c : std::string("PpqQSTN"))
        if (letter == static_cast<char32_t>(c)) return c == 'p' ? 'P' : c;
    return 0;
}

struct Placeholder {
    char letter;
    int column;
};

std::vector<Placeholder> placeholders(const Entry& e) {
    std::vector<Placeholder> out;
    for (size_t i = 0; i < e.chars.size(); ++i)
        if (const char c = placeholderAt(e.chars, i)) {
            out.push_back({c, e.chars[i].column});
            i += 2;
        }
    return out;
}

// The placeholders of a translation against the English text's: the same ones, as many times
// each, in any order (the filling goes by letter, not by place).
void checkPlaceholders(const File& f, const Entry& e, const std::vector<Placeholder>& want,
                       std::vector<std::string>& errors) {
    const std::vector<Placeholder> mine = placeholders(e);
    // There is no p in this list because placeholderAt has already folded it into P.
    for (char letter : std::string("PqQSTN")) {
        auto same = [letter](const Placeholder& p) { return p.letter == letter; };
        const auto wanted = std::count_if(want.begin(), want.end(), same);
        std::vector<int> columns;  // of this letter's placeholders in the translation
        for (const Placeholder& p : mine)
            if (same(p)) columns.push_back(p.column);
        const std::string name = std::string("{") + letter + "}";
        // With one {P} in the English text and two here, columns[1] is the second, the first
        // surplus one. The index is in range because size exceeds wanted.
        if (static_cast<long>(columns.size()) > wanted)
            errors.push_back(where(f.path, e.line, columns[wanted]) + "key " + e.key + ": " + name +
                             " that the English text does not have");
        else if (static_cast<long>(columns.size()) < wanted)
            errors.push_back(where(f.path, e.line, e.textColumn) + "key " + e.key + ": no " + name +
                             " where the English text has one");
    }
}

std::string toBytes(const File& f, const Entry& e, const Font& font,
                    std::vector<std::string>& errors) {
    std::string out;
    for (size_t i = 0; i < e.chars.size(); ++i) {
        // A placeholder is filled in before the text is drawn: its braces need no glyph.
        if (placeholderAt(e.chars, i)) {
            for (size_t k = i; k < i + 3; ++k) out += static_cast<char>(e.chars[k].code);
            i += 2;
            continue;
        }
        const Utf8Char& c = e.chars[i];
        const int b = latin9Byte(c.code);
        // Space and % pass even without a glyph. The b >= 0 test must precede glyphOf, whose
        // unsigned char parameter would turn -1 into 255.
        const bool printable = b == ' ' || b == '%' || (b >= 0 && font.glyphOf(b) >= 0);
        if (!printable) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.code));
            errors.push_back(where(f.path, e.line, c.column) + "key " + e.key + ": character " +
                             code + " has no glyph in the font");
            // The character is left out and the loop goes on, so one pass reports each unprintable
            // character of the text.
            continue;
        }
        out += static_cast<char>(b);
    }
    return out;
}

}  // namespace

Catalogue compileCatalogues(const std::vector<std::string>& languages,
                            const std::vector<std::string>& files, int reference, const Font& font,
                            const std::set<std::string>& codeNames,
                            std::vector<std::string>& errors) {
    Catalogue c;
    c.languages = languages;
    std::vector<File> cats;
    for (const std::string& path : files) cats.push_back(readCatalogue(path, errors));
    // A reference into cats, which must not grow from here on. The index has to be valid for
    // files, and languages needs the same length, since bytes is sized by cats and kLanguages by
    // languages.
    const File& ref = cats[reference];

    std::map<std::string, size_t> order;  // key -> index in the reference
    std::map<std::string, std::vector<int>> tables;
    for (const Entry& e : ref.entries) {
        // Each reference entry adds exactly one text, so this index also fits ref.entries and the
        // two ref vectors filled below.
        order[e.key] = c.texts.size();
        c.texts.push_back({e.key, std::vector<std::string>(cats.size()), e.fit});
        if (!codeNames.count(baseName(e.key)))
            errors.push_back(where(ref.path, e.line, 1) + "key " + e.key + " is unknown to the code");
        if (const size_t b = e.key.find('['); b != std::string::npos) {
            const std::string name = baseName(e.key);
            // The current text is already pushed, so its predecessor is at size - 2. For A[0], B,
            // A[1] the last finds B there and is reported, because catalogueSource writes a table
            // as one unbroken array.
            const bool goesOn = c.texts.size() > 1 && baseName(c.texts[c.texts.size() - 2].key) == name;
            if (tables.count(name) && !goesOn)
                errors.push_back(where(ref.path, e.line, 1) + "key " + e.key + ": the elements of " +
                                 name + " must stand together");
            // stoi stops at the closing bracket, so "[12]" gives 12.
            tables[name].push_back(std::stoi(e.key.substr(b + 1)));
        }
    }
    // Position and index must match, as an element's place in the generated array is its place in
    // the catalogue: [0], [2] is reported at position 1.
    for (auto& [name, indices] : tables)
        for (size_t i = 0; i < indices.size(); ++i)
            if (indices[i] != static_cast<int>(i))
                errors.push_back(ref.path + ": table " + name + " does not list " + name + "[0], " +
                                 name + "[1] ... in order");

    // Gathered once before the language loop, so each translation compares with the same lists and
    // a faulty % in the reference is reported a single time.
    std::vector<std::vector<Conversion>> refConversions;
    std::vector<std::vector<Placeholder>> refPlaceholders;
    for (const Entry& e : ref.entries) {
        refConversions.push_back(conversions(ref, e, errors));
        refPlaceholders.push_back(placeholders(e));
    }

    for (size_t l = 0; l < cats.size(); ++l) {
        const File& f = cats[l];
        std::set<std::string> present;
        for (const Entry& e : f.entries) {
            auto at = order.find(e.key);
            if (at == order.end()) {
                errors.push_back(where(f.path, e.line, 1) + "key " + e.key + " is not in " +
                                 ref.path);
                continue;
            }
            present.insert(e.key);
            // The reference goes through here too, so its characters are checked against the font.
            // A key absent from a language keeps an empty string in its slot.
            c.texts[at->second].bytes[l] = toBytes(f, e, font, errors);
            if (static_cast<int>(l) == reference) continue;
            checkPlaceholders(f, e, refPlaceholders[at->second], errors);
            const std::vector<Conversion> mine = conversions(f, e, errors);
            const std::vector<Conversion>& want = refConversions[at->second];
            // Conversions are compared by position, unlike placeholders, because printf takes its
            // arguments in order: "%s %d" against "%d %s" fails at once. The first difference ends
            // the comparison, as later ones would often just follow from it.
            for (size_t i = 0; i < std::max(mine.size(), want.size()); ++i) {
                if (i < mine.size() && i < want.size() && mine[i].text == want[i].text) continue;
                const int column = i < mine.size() ? mine[i].column : e.textColumn;
                errors.push_back(where(f.path, e.line, column) + "key " + e.key + ": " +
                                 (i < mine.size() ? mine[i].text : "no conversion") +
                                 " where the English text has " +
                                 (i < want.size() ? want[i].text : "none"));
                break;
            }
        }
        // A missing key is reported at the line where it would follow the key before it.
        int after = 0;
        std::map<std::string, int> lineOf;
        for (const Entry& e : f.entries) lineOf[e.key] = e.line;
        for (const Entry& e : ref.entries) {
            if (present.count(e.key)) {
                after = lineOf[e.key];
                continue;
            }
            errors.push_back(where(f.path, after + 1, 1) + "key " + e.key + " is missing");
        }
    }
    return c;
}

std::set<std::string> namesInCode(const std::vector<std::string>& dirs) {
    std::set<std::string> names;
    for (const std::string& dir : dirs) {
        // A directory that does not exist is skipped without an error and adds no names.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& item : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string ext = item.path().extension().string();
            if (!item.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(item.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string s = ss.str();
            // Identifiers outside comments, strings and character literals.
            for (size_t i = 0; i < s.size();) {
                if (s.compare(i, 2, "//") == 0) {
                    i = s.find('\n', i);
                } else if (s.compare(i, 2, "/*") == 0) {
                    i = s.find("*/", i + 2);
                    // An unterminated comment leaves npos; adding 2 to that would wrap round to 1
                    // and scan the file again without end.
                    if (i != std::string::npos) i += 2;
                } else if (s[i] == '"' || s[i] == '\'') {
                    // A backslash skips two characters, so an escaped quote does not end the
                    // literal.
                    const char q = s[i++];
                    while (i < s.size() && s[i] != q) i += s[i] == '\\' ? 2 : 1;
                    ++i;
                } else if (isNameStart(s[i])) {
                    // Takes the whole run as one name. The branch after this one swallows numbers
                    // whole, so 0x1F does not yield a name x1F.
                    size_t j = i;
                    while (j < s.size() && isNameChar(s[j])) ++j;
                    names.insert(s.substr(i, j - i));
                    i = j;
                } else if (std::isdigit(static_cast<unsigned char>(s[i]))) {
                    while (i < s.size() && isNameChar(s[i])) ++i;
                } else {
                    ++i;
                }
                if (i == std::string::npos) break;
            }
        }
    }
    return names;
}

namespace {

std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char b : bytes) {
        // The question mark is escaped so that no trigraph can form. The loop variable is unsigned
        // so that bytes from 0x80 up do not compare as negative.
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
            out += static_cast<char>(b);
        } else {
            char esc[8];
            // Always three octal digits, the most such an escape can take, so a digit that follows
            // stays separate: byte 0xE9 before a 1 gives \3511, read as \351 and 1.
            std::snprintf(esc, sizeof esc, "\\%03o", b);
            out += esc;
        }
    }
    return out + "\"";
}

// Each table once, with its size, and each plain text.
std::vector<std::pair<std::string, int>> declarations(const Catalogue& c) {
    // A size of 0 marks a plain text. A[0], A[1], A[2] become one pair of A and 3, which works
    // because compileCatalogues insists that elements stand together.
    std::vector<std::pair<std::string, int>> out;
    for (const CatalogueText& t : c.texts) {
        const std::string name = baseName(t.key);
        const bool table = name != t.key;
        if (!out.empty() && table && out.back().first == name) {
            ++out.back().second;
            continue;
        }
        out.push_back({name, table ? 1 : 0});
    }
    return out;
}

}  // namespace

std::string catalogueHeader(const Catalogue& c) {
    std::string h =
        "// Generated by veldaro-texts from the catalogues in art/: edit those, not this.\n"
        "// Every text of the program and the engine, one string per language, in ISO 8859-15.\n"
        "#pragma once\n\n"
        "// The languages in the program's order:";
    for (size_t i = 0; i < c.languages.size(); ++i)
        h += " " + std::to_string(i) + " " + c.languages[i];
    h += ".\nconstexpr int kLanguages = " + std::to_string(c.languages.size()) + ";\n\n";
    h += "struct LangText {\n"
         "    const char* text[kLanguages];\n"
         "    const char* operator[](int lang) const { return text[lang]; }\n"
         "};\n\n"
         "// A text under its catalogue key, and where it is drawn (the catalogue's fit\n"
         "// comment, empty when it has none).\n"
         "struct NamedText {\n"
         "    const char* name;\n"
         "    const LangText* text;\n"
         "    const char* fit;\n"
         "};\n\n"
         "// Every text, in the catalogues' order.\n"
         "extern const NamedText AllTexts[];\n"
         "extern const int AllTextsCount;\n\n";
    // The size comes from counting elements here, while the source leaves its brackets empty and
    // lets the compiler count the initialisers; the two must match for the generated code to
    // compile.
    for (const auto& [name, size] : declarations(c))
        h += "extern const LangText " + name +
             (size ? "[" + std::to_string(size) + "]" : std::string()) + ";\n";
    return h;
}

std::string catalogueSource(const Catalogue& c) {
    // The include is needed for linkage as well as types: a const object at namespace scope is
    // internal unless an extern declaration comes first.
    std::string s = "// Generated by veldaro-texts from the catalogues in art/: edit those, not this.\n"
                    "#include \"texts/catalogue.h\"\n\n";
    for (const CatalogueText& t : c.texts) {
        const std::string name = baseName(t.key);
        const bool table = name != t.key;
        const bool first = !table || t.key.substr(name.size()) == "[0]";
        if (table && first) s += "const LangText " + name + "[] = {\n";
        // The outer brace opens LangText and the inner one its array member.
        s += table ? "    {{" : "const LangText " + name + "{{";
        for (size_t l = 0; l < t.bytes.size(); ++l) s += (l ? ", " : "") + literal(t.bytes[l]);
        s += table ? "}},\n" : "}};\n";
        // &t + 1 is the next element because t refers into the vector itself; the test for back()
        // must come first to keep it from being read past the end.
        const bool last = &t == &c.texts.back() || baseName((&t + 1)->key) != name;
        if (table && last) s += "};\n";
    }
    s += "\nconst NamedText AllTexts[] = {\n";
    // A key such as A[1] is also a valid C++ expression, so &A[1] addresses that element directly.
    for (const CatalogueText& t : c.texts)
        s += "    {" + literal(t.key) + ", &" + t.key + ", " + literal(t.fit) + "},\n";
    s += "};\nconst int AllTextsCount = " + std::to_string(c.texts.size()) + ";\n";
    return s;
}

}  // namespace gen
