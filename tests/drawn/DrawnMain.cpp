#include <QGuiApplication>
#include <gmock/gmock.h>

#include "support/Driver.h"

// The tests of this folder draw, as a player's device does, on the display that scripts/with-display gives them.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
