/*
 * Lists seven folders in search order, the first and last chosen by edition.
 */
#include "app/SearchPaths.h"

std::vector<std::string> searchPathsForEdition(int edition) {
    const std::string folder = edition == 1 ? "traditional" : "simplified";
    return {folder, "avator", "new_res", "petRoom", "award_icon", "xian_jie_training_room", folder + "/" + "bg1280"};
}
