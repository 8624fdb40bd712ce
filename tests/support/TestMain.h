// The entry point of every test executable.
#pragma once

#include "support/Sandbox.h"

#include <QApplication>
#include <QTest>

// The sandbox comes first because it may start the process again and sets variables that
// QApplication reads. Destruction runs in reverse, so the temporary home outlives the application.
// The result is 0 when all tests pass.
template <typename TestClass>
int runTest(int argc, char** argv)
{
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

#define MURMEL_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return runTest<TestClass>(argc, argv);                                                                         \
    }
