#pragma once
// The resource folders of an edition, in the order the file utilities search them.

#include <string>
#include <vector>

/// Edition 1 (traditional) searches "traditional" first and ends with "traditional/bg1280";
/// every other edition the same with "simplified".
std::vector<std::string> searchPathsForEdition(int edition);
