#pragma once
// The window tests of one folder link into one program, which links the
// window library once. Each test file registers its entry under its own
// name (ZELLOMAT_TESTNAME, set per file by CMake), and CTest runs
// "PROGRAM NAME [Qt Test arguments]": one process per test file, as before.

#include <QApplication>
#include <QTest>

using Testeinstieg = int (*)(int argc, char** argv);

// Registers a test file's entry; returns true, for a static initialiser.
bool testAnmelden(const char* name, Testeinstieg einstieg);

// A test file's own main: ZELLOMAT_TESTMAIN(int argc, char** argv) { ... }
#define ZELLOMAT_TESTMAIN                                                                  \
    static int zellomatTesteinstieg(int, char**);                                         \
    [[maybe_unused]] static const bool zellomatTestAngemeldet =                           \
        testAnmelden(ZELLOMAT_TESTNAME, &zellomatTesteinstieg);                           \
    static int zellomatTesteinstieg

// The entry of a plain Qt Test class, as QTEST_MAIN would make it.
#define ZELLOMAT_QTEST(Klasse)                                                             \
    ZELLOMAT_TESTMAIN(int argc, char** argv)                                              \
    {                                                                                     \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<Klasse>();                    \
        QTEST_MAIN_SETUP()                                                                \
        Klasse tc;                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&tc, argc, argv);                                             \
    }
