#pragma once
// Connects the layers that may not include one another: the game link reaches the scene on
// screen and the user model through these, and the model scene opens the account pages.

void wireLayers();
