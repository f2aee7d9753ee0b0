// The main of the runtime's test programs: the runtime's types, then every test.
#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::RegisterPlatformTypes();
    return RUN_ALL_TESTS();
}
