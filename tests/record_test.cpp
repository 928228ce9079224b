// The recorder writes replay lines: waits in whole milliseconds that add up to the session,
// keys by name, the mouse at the hot spot (a repeated position once), marks and the end.
#include "platform/record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"

TEST(Recorder, WritesTheSessionAsReplayLines) {
    platform::headless::start();
    char path[] = "/tmp/veldaro-record-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        platform::Recorder r;
        ASSERT_TRUE(r.open(path));
        r.start(1000000);
        r.key({'g'}, 2500400);
        r.key({0, 0x32}, 2500900);  // Alt+M, 500 us later: no wait yet
        r.move(10, 20, 2501500);    // the remainders add up to 1 ms
        r.move(10, 20, 2600000);    // the same place: nothing
        r.button(true, 10, 20, 2600000);
        r.button(false, 11, 20, 2650000);
        r.key({10}, 2650000);
        r.mark(2650000);
        r.end(0);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path);
    std::string s = text.str();
    s = s.substr(s.find("\n", s.find("\n") + 1) + 1);  // after the two lines of the heading
    const std::string hash = s.substr(s.find("hash ") + 5, 16);
    EXPECT_EQ(s,
              "wait 1500\nkey g\nalt m\nwait 1\nmove 14 24\nwait 99\npress 14 24\nwait 50\n"
              "release 15 24\nctrl Return\n# mark 1: the window showed hash " +
                  hash + "\nshot mark1\nhash\n# the program ended with status 0\n");
}

// A disk that fills during the session (here a file size limit just past the heading): the
// failure is said once on standard error, and the recording stops there.
TEST(Recorder, AFullDiskIsSaidOnceAndEndsTheRecording) {
    platform::headless::start();
    char path[] = "/tmp/veldaro-record-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    rlimit was;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    {
        platform::Recorder r;
        ASSERT_TRUE(r.open(path));
        rlimit small = was;
        small.rlim_cur = 120;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        for (int i = 0; i < 100; ++i) r.key({'g'}, 1000 * i);
        EXPECT_FALSE(r.active());
        r.end(0);
    }
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    const std::string said = testing::internal::GetCapturedStderr();
    std::remove(path);
    EXPECT_EQ(said, std::string("veldaro: cannot write ") + path +
                        " (File too large), the recording stops here\n");
}
