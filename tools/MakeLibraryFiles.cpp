// Writes the projectile library's ten files into the program folder from the readable
// sources of data/library/.
// Usage: make_library_files SOURCE_FOLDER PROGRAM_FOLDER [--bullets-times N]
// With --bullets-times every bullet is written N times over, each copy beside the one
// before, so that the file keeps its diameter order: a library as large as the
// benchmarks need to measure the search at N times the shipped size.
#include "LibraryBuild.h"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    const bool repeated = argc == 5 && std::string(argv[3]) == "--bullets-times";
    if (argc != 3 && !repeated) {
        std::cerr << "usage: make_library_files SOURCE_FOLDER PROGRAM_FOLDER [--bullets-times N]\n";
        return 2;
    }
    try {
        TLibrarySource source = ReadLibrarySource(argv[1]);
        if (repeated) {
            const int times = std::stoi(argv[4]);
            if (times < 1) throw std::runtime_error("--bullets-times wants a count of at least 1");
            std::vector<TBulletRecord> bullets;
            bullets.reserve(source.Bullets.size() * static_cast<std::size_t>(times));
            for (const TBulletRecord& bullet : source.Bullets)
                bullets.insert(bullets.end(), static_cast<std::size_t>(times), bullet);
            source.Bullets = std::move(bullets);
        }
        for (const auto& [name, bytes] : LibraryFileBytes(source)) {
            std::ofstream out(std::string(argv[2]) + "/" + name, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error(name + ": cannot be written");
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
