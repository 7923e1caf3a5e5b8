#pragma once
// Paints one picture of a list in the companion's look: deep ink panels, jade and gold buttons,
// soft gradients, gold lines. Every kind keeps to the same palette and line widths.

#include <cairo.h>

#include <string>
#include <vector>

#include "SkinList.h"

namespace skin {

/// Kinds the painter knows, for messages.
const std::vector<std::string>& paintableKinds();

/// Paints `recipe` with `text` (the edition's text) onto a surface of the recipe's size. Returns an
/// empty string on success, else why the picture cannot be made.
std::string paint(cairo_t* cr, const PictureRecipe& recipe, const std::string& text);

}  // namespace skin
