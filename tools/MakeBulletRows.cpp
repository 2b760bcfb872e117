// Makes data/library/bullets.csv again from the makers' bullet tables and the rows of other
// sources, and tells what it brought in per maker and what it left out, and why.
// Usage: make_bullet_rows LIBRARY_FOLDER TABLES_FOLDER
#include "MakerTables.h"

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_bullet_rows LIBRARY_FOLDER TABLES_FOLDER\n";
        return 2;
    }
    try {
        const std::string library = argv[1];
        std::vector<std::string> leftOut;
        const std::vector<TCsvRow> converted = ConvertMakerTables(library, argv[2], leftOut);
        const std::string text = BulletRowsText(ReadCsv(library + "/other-bullets.csv"), converted);
        std::ofstream out(library + "/bullets.csv", std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error(library + "/bullets.csv: cannot be written");
        std::map<std::string, int> perMaker;
        for (const TCsvRow& row : ParseCsv(text, "bullets.csv"))
            ++perMaker[row.Text("maker")];
        for (const auto& [maker, count] : perMaker)
            std::cout << maker << " " << count << "\n";
        for (const std::string& line : leftOut)
            std::cout << "left out: " << line << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
