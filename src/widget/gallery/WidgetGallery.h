#pragma once
// A screen that shows every shared widget in its states, for the contact sheet of screens
// and for looking at the widgets side by side.

#include "engine/graphics/Node.h"

namespace widget_gallery {

/// Buttons, toggles, drop-downs, bars, amounts, a countdown row, an input box, labels.
engine::Scene* buildGallery();
/// The gallery under the ingot-spending confirmation.
engine::Scene* buildSpendConfirmation();
/// The gallery under the one-button message pop-up.
engine::Scene* buildMessagePopup();
/// The first-run guide on its first page.
engine::Scene* buildUserGuide();
/// The binding guide on its last page, with its back button.
engine::Scene* buildBoundGuide();

}  // namespace widget_gallery
