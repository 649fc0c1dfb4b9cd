#include "Support/SuiteState.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Engine::ProcessState::Use(Testing::SuiteState());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
