// Which template collection a run shows: the folder named on the command line, else the one
// QUILLMERE_TEMPLATES names, else the Templates folder in the program's folder (the one beside
// the program, or the installed data folder: the session says which).
#pragma once

#include <string>

namespace quillmere {

// The folder the user named for this run, or empty where they named none: the command line's
// argument wins over the environment's variable.
std::string NamedCollection(const std::string& argument, const std::string& variable);

// The collection shown: the one the user named, else the Templates folder in the program's folder.
std::string ShownCollection(const std::string& named, const std::string& programFolder);

}  // namespace quillmere
