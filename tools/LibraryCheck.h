#pragma once
// The rules the library's files must keep for the readers, the search and the pictures:
// record sizes, orders, record numbers in range, calibre-name chains, named codes,
// capacities and positive figures. The validator runs them on the shipped files.
#include <map>
#include <string>
#include <vector>

// The problems found in the ten files (name -> bytes); empty when the files are sound.
std::vector<std::string> CheckLibraryFiles(const std::map<std::string, std::string>& files);
