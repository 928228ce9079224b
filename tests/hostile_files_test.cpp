// Files an attacker, a second copy of the program or a mistake put where the program reads and
// writes: every reader meets a FIFO, a device and a file past its size limit and takes its own
// error path without blocking or filling memory; every writer meets links at its file and at the
// name its temporary file once had, and keeps the old file's mode; two writers at once never
// leave a torn saved game, and a second copy never writes the progress of the first.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/loadsave.h"
#include "engine/openlib.h"
#include "gfx/gfx.h"
#include "lessons/playmode.h"
#include "lessons/progress.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "support/scratch.h"
#include "textvga/textvga.h"

namespace fs = std::filesystem;

namespace {

std::string target;  // the file the engine's hooks name
std::string shown;   // the engine's last message

std::string data(const char* name) {
    return scratch::read(std::string(VELDARO_TEST_DATA) + "/" + name);
}

void engineFiles() {
    engine::hooks = engine::EngineHooks{};
    engine::hooks.filepath = [](const char*, bool) { return target; };
    engine::hooks.showmessage = [](const LangText& text) { shown = text[1]; };
}

// What the program made of the file at path, in a few words.
struct Reader {
    const char* name;
    std::string good;  // a file of the kind that reads well
    size_t limit;
    std::string (*read)(const std::string& path);
    const char* refused;   // what it makes of a file it cannot use
    const char* tooLarge;  // ... and of a good file past its limit
};

std::string loadGame(const std::string& path) {
    target = path;
    engineFiles();
    shown.clear();
    int16_t turned = 0;
    return engine::loadit(turned) == 1 ? "loaded" : shown;
}

std::string startProgress(const std::string& path) {
    testing::internal::CaptureStderr();
    StartProgress(path, true);
    const std::string said = testing::internal::GetCapturedStderr();
    StartProgress("", false);
    if (said.empty()) return "taken";
    // One line that says why: "veldaro: cannot read PATH (WHY), starting afresh".
    const bool afresh = said.rfind("veldaro: cannot read " + path + " (", 0) == 0 &&
                        said.find('\n') == said.size() - 1 && said.size() > 18 &&
                        said.substr(said.size() - 18) == ", starting afresh\n";
    return afresh ? "cannot read, starting afresh" : said;
}

std::string loadPicture(const std::string& path) {
    const int status = NLoadGraph(path.c_str());
    NUnLoadGraph();
    return std::to_string(status);
}

std::string loadFont(const std::string& path) {
    const int status = loadtextfont(1, path.c_str(), 1);
    donetext();
    return std::to_string(status);
}

std::string loadBook(const std::string& path) {
    target = path;
    engineFiles();
    engine::resetopening();
    return engine::state.openings[0] == engine::bookloaded ? "book" : "no book";
}

std::vector<Reader> readers() {
    return {
        {"CHESS.SAV", "WHITE to play\nBLACK=Program\nWK E1\nBK E8\n", platform::kSavedGameLimit,
         loadGame, "Game not loaded", "Game not loaded"},
        {"progress", "veldaro-progress 1\n", platform::kProgressLimit, startProgress,
         "cannot read, starting afresh", "cannot read, starting afresh"},
        {"picture", data("spr/_ms.spr"), platform::kPictureFileLimit, loadPicture, "-2", "-2"},
        {"font", data("font8.chv"), platform::kFontFileLimit, loadFont, "-1", "-1"},
        // The book is the first 32,000 bytes of its file, as long as the file is.
        {"OPENING.LIB", data("OPENING.LIB"), engine::openingsize, loadBook, "no book", "book"},
    };
}

class HostileFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::headless::start();
        // A reader that blocks fails the test here instead of hanging it.
        alarm(60);
    }
    void TearDown() override {
        alarm(0);
        engine::hooks = engine::EngineHooks{};
    }
    scratch::Dir dir;
};

TEST_F(HostileFiles, EveryReaderTakesItsOwnErrorPathWithoutBlocking) {
    for (const Reader& r : readers()) {
        SCOPED_TRACE(r.name);
        const std::string path = dir.file(r.name);
        scratch::write(path, r.good);
        EXPECT_NE(r.read(path), r.refused) << "the good file reads";

        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        EXPECT_EQ(r.read(path), r.refused) << "a FIFO with no writer";

        fs::remove(path);
        fs::create_symlink("/dev/zero", path);
        EXPECT_EQ(r.read(path), r.refused) << "a link to /dev/zero";

        fs::remove(path);
        // Padding that the format itself would skip: only the size is wrong.
        std::string large = r.good;
        large.resize(r.limit + 1, r.name == std::string("picture") ? '\0' : '\n');
        scratch::write(path, large);
        EXPECT_EQ(r.read(path), r.tooLarge) << "one byte past " << r.limit;
        fs::remove(path);
    }
}

struct Writer {
    const char* name;
    bool (*save)(const std::string& path);
    const char* begins;  // what the saved file begins with
};

bool saveGame(const std::string& path) {
    target = path;
    engineFiles();
    engine::setupfen(engine::startfen);
    return engine::saveit(0) == 1;
}

bool saveProgress(const std::string& path) {
    StartProgress(path, false);
    const uint8_t level = DefLevel;
    DefLevel =
        static_cast<uint8_t>(level == 3 ? 4 : 3);  // a change, so there is something to write
    ProgressChanged();
    DefLevel = level;
    StartProgress("", false);
    return fs::exists(path);
}

const Writer writers[] = {
    {"CHESS.SAV", saveGame, "WHITE to play\n"},
    {"progress", saveProgress, "veldaro-progress 1\n"},
};

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

TEST_F(HostileFiles, WritersNeverFollowALinkAndKeepTheOldFilesMode) {
    const std::string victim = dir.file("victim");
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        const std::string path = dir.file(w.name);
        struct Case {
            const char* name;
            std::string link;  // a link to the victim made beforehand at this name
        } cases[] = {
            {"a link at the temporary file's old fixed name", path + ".tmp"},
            {"the file itself a link", path},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            fs::remove(path);
            scratch::write(victim, "not yours\n");
            fs::create_symlink(victim, c.link);
            ASSERT_TRUE(w.save(path));
            EXPECT_EQ(scratch::read(victim), "not yours\n");
            EXPECT_FALSE(fs::is_symlink(path));
            EXPECT_EQ(scratch::read(path).rfind(w.begins, 0), 0u);
            if (c.link != path) fs::remove(c.link);
        }
        for (mode_t mode : {0444, 0640}) {
            ASSERT_EQ(chmod(path.c_str(), mode), 0);
            ASSERT_TRUE(w.save(path));
            struct stat st;
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, mode);
        }
        // A new file follows the umask, but stays the owner's to read back and write again
        // (the browser's file system reports a umask of 0777).
        for (mode_t mask : {mode_t{022}, mode_t{0777}}) {
            fs::remove(path);
            const mode_t before = umask(mask);
            const bool saved = w.save(path);
            umask(before);
            ASSERT_TRUE(saved);
            struct stat st;
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, mask == 022 ? 0644u : 0600u) << std::oct << mask;
        }
        fs::remove(path);
        fs::remove(path + ".lock");
        EXPECT_EQ(names(dir.path()), std::vector<std::string>{"victim"}) << "nothing left behind";
    }
}

// Two processes saving different games into one CHESS.SAV as fast as they can: every save
// succeeds, and whenever it is read the file is one of the two saves, whole.
TEST_F(HostileFiles, TwoCopiesSavingAtOnceNeverLeaveATornGame) {
    target = dir.file("CHESS.SAV");
    const char* fens[] = {engine::startfen, "4k3/8/8/8/8/8/8/4K2R b K - 0 1"};
    std::vector<std::string> saves;
    for (const char* fen : fens) {
        engineFiles();
        engine::setupfen(fen);
        ASSERT_EQ(engine::saveit(0), 1);
        saves.push_back(scratch::read(target));
    }
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) {
            engine::setupfen(fens[i]);
            for (int n = 0; n < 500; ++n)
                if (engine::saveit(0) != 1) _exit(1);
            _exit(0);
        }
    }
    int reads = 0, torn = 0, failed = 0;
    for (bool running = true; running;) {
        running = false;
        for (pid_t& p : writers) {
            int status = 0;
            if (p > 0 && waitpid(p, &status, WNOHANG) == p) {
                failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
                p = 0;
            }
            running = running || p > 0;
        }
        std::string text;
        ASSERT_EQ(platform::readFile(target, platform::kSavedGameLimit, text),
                  platform::ReadStatus::ok);
        ++reads;
        torn += text != saves[0] && text != saves[1];
    }
    EXPECT_EQ(failed, 0) << "every save of both copies succeeds";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"CHESS.SAV"});
}

// The progress file held by a running copy (its lock): a second copy says so once and keeps
// nothing, so the first copy's file stays as that copy wrote it.
TEST_F(HostileFiles, ASecondCopyKeepsNoProgress) {
    const std::string path = dir.file("progress");
    scratch::write(path, "veldaro-progress 1\nDefLevel 2\n");
    platform::FileLock first;
    ASSERT_TRUE(first.take(path + ".lock"));
    testing::internal::CaptureStderr();
    StartProgress(path, true);
    const uint8_t level = DefLevel;
    DefLevel = 6;
    ProgressChanged();
    ProgressChanged();
    DefLevel = level;
    const std::string said = testing::internal::GetCapturedStderr();
    StartProgress("", false);
    EXPECT_EQ(said,
              "veldaro: " + path + " is in use by another copy of Veldaro, progress not kept\n");
    EXPECT_EQ(scratch::read(path), "veldaro-progress 1\nDefLevel 2\n");
    // Once the first copy has ended, the progress is kept again.
    first.release();
    EXPECT_TRUE(saveProgress(path));
    EXPECT_NE(scratch::read(path), "veldaro-progress 1\nDefLevel 2\n");
}

}  // namespace
