// Replays inputs through a fuzz target without libFuzzer: every file named,
// or every file in and below a folder named. Runs the kept regression inputs and the
// seed corpus as an ordinary test.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p)) {
                if (e.is_regular_file()) dateien.push_back(e.path());
            }
        } else {
            dateien.push_back(p);
        }
    }
    for (const auto& p : dateien) {
        std::ifstream ein(p, std::ios::binary);
        if (!ein) {
            std::fprintf(stderr, "nicht lesbar: %s\n", p.c_str());
            return 1;
        }
        const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", p.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
    }
    std::fprintf(stderr, "%zu Eingaben ohne Befund\n", dateien.size());
    return 0;
}
