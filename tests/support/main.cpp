#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The generated data files, also when a test program is started by hand.
    setenv("VELDARO_DATA", VELDARO_TEST_DATA, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
