/*
 * Runs the tests without drawing; the process is prepared before Qt's application is constructed.
 */
#include <QGuiApplication>
#include <gmock/gmock.h>

#include "support/Driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    support::Driver::PrepareProcess(false);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
