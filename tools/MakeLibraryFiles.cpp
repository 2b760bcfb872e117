// Writes the projectile library's ten files into the program folder from the readable
// sources of data/library/. Usage: make_library_files SOURCE_FOLDER PROGRAM_FOLDER
#include "LibraryBuild.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_library_files SOURCE_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        for (const auto& [name, bytes] : LibraryFileBytes(ReadLibrarySource(argv[1]))) {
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
