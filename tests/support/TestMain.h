// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QTest>

template <typename TestClass> int RunTestClass(int argc, char **argv) {
    TestClass test;
    return QTest::qExec(&test, argc, argv) != 0 ? 1 : 0;
}

// Runs several test classes in one executable, in order; the exit code counts the failed ones.
template <typename... TestClasses> int RunTestClasses(int argc, char **argv) {
    int failedClasses = 0;
    ((failedClasses += RunTestClass<TestClasses>(argc, argv)), ...);
    return failedClasses;
}

#define VANTOREL_TEST_MAIN(ApplicationClass, ...)                                                  \
    int main(int argc, char **argv) {                                                              \
        ApplicationClass app(argc, argv);                                                          \
        return RunTestClasses<__VA_ARGS__>(argc, argv);                                            \
    }
