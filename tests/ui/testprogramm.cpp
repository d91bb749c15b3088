/*
 * Collects the test entries that static initialisers register before main, then runs the one its
 * first argument names with the remaining arguments.
 */
#include "tests/ui/testprogramm.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, Testeinstieg>& einstiege()
{
    // Built on the first call, so registering works whatever order the test files' static
    // initialisers run in.
    static std::map<std::string, Testeinstieg> alle;
    return alle;
}

}  // namespace

bool testAnmelden(const char* name, Testeinstieg einstieg)
{
    einstiege().emplace(name, einstieg);
    return true;
}

int main(int argc, char** argv)
{
    const auto it = argc > 1 ? einstiege().find(argv[1]) : einstiege().end();
    if (it == einstiege().end()) {
        std::fprintf(stderr, "Aufruf: %s TEST [Qt-Test-Argumente]; Tests:\n", argv[0]);
        for (const auto& [name, einstieg] : einstiege()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees its own name as the program's, then its arguments.
    argv[1] = argv[0];
    return it->second(argc - 1, argv + 1);
}
