// Precompiled for the tests of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qt.pch.h"
