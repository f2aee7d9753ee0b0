// The main of the game's test programs: every type content can name, then every test.
#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    RegisterGameTypes();
    return RUN_ALL_TESTS();
}
