// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Test classes register themselves where they are defined, so that adding one touches only its
// own file and its folder's CMakeLists.txt. An executable runs every class it holds in turn, or
// the one its first argument names, with the arguments after it (functions, Qt Test options)
// for that class alone: "tst_session TestWarning comesOnceAtItsSecond".
struct RegisteredTestClass {
    const char *name;
    std::function<std::unique_ptr<QObject>()> make;
};

inline std::vector<RegisteredTestClass> &RegisteredTestClasses() {
    static std::vector<RegisteredTestClass> classes;
    return classes;
}

struct TestClassRegistration {
    TestClassRegistration(const char *name, std::function<std::unique_ptr<QObject>()> make) {
        RegisteredTestClasses().push_back({name, std::move(make)});
    }
};

#define VANTOREL_TEST_CLASS(TestClass)                                                             \
    static const TestClassRegistration TestClass##Registration(                                    \
        #TestClass, [] { return std::make_unique<TestClass>(); });

// The exit code counts the classes that failed.
inline int RunRegisteredTestClasses(int argc, char **argv) {
    const std::vector<RegisteredTestClass> &classes = RegisteredTestClasses();
    const auto chosen = argc > 1 ? std::find_if(classes.begin(), classes.end(),
                                                [argv](const RegisteredTestClass &entry) {
                                                    return std::strcmp(entry.name, argv[1]) == 0;
                                                })
                                 : classes.end();
    if (chosen != classes.end()) {
        std::vector<char *> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        const std::unique_ptr<QObject> test = chosen->make();
        return QTest::qExec(test.get(), int(arguments.size()), arguments.data()) != 0 ? 1 : 0;
    }
    int failedClasses = 0;
    for (const RegisteredTestClass &entry : classes) {
        const std::unique_ptr<QObject> test = entry.make();
        failedClasses += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failedClasses;
}

#define VANTOREL_TEST_MAIN(ApplicationClass)                                                       \
    int main(int argc, char **argv) {                                                              \
        ApplicationClass app(argc, argv);                                                          \
        return RunRegisteredTestClasses(argc, argv);                                               \
    }
