#pragma once
// The player a logged-in screen shows, for the screens the contact sheet draws without a game
// link: their ingot bars and player panels read the user model.

namespace sample {

/// Makes 青云子 (level 88, VIP 5, 1280 ingots) the user model's player.
void player();

}  // namespace sample
