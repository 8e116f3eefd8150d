#pragma once

#include <gtest/gtest.h>

// The tests of a file form the suite named after it: CPlayerFileTest.cpp holds
// the suite CPlayerFile, so "ctest -R CPlayerFile" runs that file. A fixture
// shared by several files takes the file's name through an alias
// (using CPersonnelFile = StaffTest;). Where a game class already carries the
// file's name (CNamePoolTest.cpp), TEST_F cannot name its suite so, as it
// takes the suite name for the fixture's type; this names the suite apart:
// TEST_F_IN(CNamePool, NamePoolTest, MissingFilesFail).
#define TEST_F_IN(suite, fixture, name)                                                                      \
    GTEST_TEST_(suite, name, fixture, ::testing::internal::GetTypeId<fixture>())
