#pragma once
// Sample screens built on each scene base, for the contact sheet of screens: what every
// feature screen inherits, shown on its own.

namespace engine {
class Scene;
}

namespace frame_gallery {

/// A model scene with its message box showing.
engine::Scene* buildMessage();
/// A model scene with its titled message box showing.
engine::Scene* buildTitledMessage();
/// The background scene with its "no data" label.
engine::Scene* buildBackground();
/// A navigation scene: the top bar with back, home and a title.
engine::Scene* buildNavigation();
/// A navigation scene with the bottom ingot bar.
engine::Scene* buildBottomBar();
/// The ingot-spending confirmation over a bottom-bar scene.
engine::Scene* buildSpendConfirmation();
/// The power purchase's confirmation.
engine::Scene* buildPowerPurchase();
/// A list scene with rows of one-button cells.
engine::Scene* buildTable();
/// A list scene without rows: the "no data" label.
engine::Scene* buildEmptyTable();
/// A table layer embedded in a navigation scene.
engine::Scene* buildTableLayer();
/// An icon hub of seven icons.
engine::Scene* buildIconHub();
/// The page of a function that is not open.
engine::Scene* buildNotRealized();

}  // namespace frame_gallery
