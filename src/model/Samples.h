#pragma once
// What a logged-in screen reads from the models and the store, for the screens the contact
// sheet draws without a game link: their ingot bars and player panels read the user model,
// their names the stored templates.

#include <string>

namespace sample {

/// Makes 青云子 (level 88, VIP 5, 1280 ingots) the user model's player.
void player();

/// Stores the template `type` with the rows of `document`, as the account service would have
/// left it, unless one is stored already.
void storeTemplate(const std::string& type, const char* document);

}  // namespace sample
