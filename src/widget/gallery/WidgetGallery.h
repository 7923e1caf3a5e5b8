#pragma once
// A screen that shows every shared widget in its states, for the contact sheet of screens
// and for looking at the widgets side by side.

#include "engine/graphics/Node.h"

namespace widget_gallery {

/// Buttons in their states, toggles and drop-downs.
engine::Scene* buildGallery();
/// Amounts, countdowns, a text cut short, input boxes, bars and the bottom bar.
engine::Scene* buildBarsAndTexts();
/// The ingot-spending confirmation.
engine::Scene* buildSpendConfirmation();
/// The one-button message pop-up.
engine::Scene* buildMessagePopup();
/// The first-run guide on its first page.
engine::Scene* buildUserGuide();
/// The binding guide on its last page, with its back button.
engine::Scene* buildBoundGuide();

}  // namespace widget_gallery
