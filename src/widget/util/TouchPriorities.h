#pragma once
// Touch priorities of the widgets. Handlers are asked in rising order of their number (among
// equal numbers the one registered later first); a swallowing handler that takes a touch
// hides it from the rest.

namespace touch_priority {

inline constexpr int kButton = 1;  ///< titled buttons: behind every modal layer
inline constexpr int kGuideBack = 1;  ///< the binding guide's pages, level with their button
/// An open drop-down list hangs over whatever lies below its head, so it is asked before
/// everything (the message box and the input box included) and keeps the touches that begin
/// on its rows; touches elsewhere pass it by.
inline constexpr int kOpenDropDown = -140;
inline constexpr int kScrollMenu = 0;  ///< menus inside scroll views; plain image buttons
inline constexpr int kModal = -1;  ///< modal pop-ups and tap-catching layers
inline constexpr int kTopBar = -8;  ///< the title bar's back and home buttons
inline constexpr int kMessageBox = -128;  ///< the message box
inline constexpr int kInputBox = -130;  ///< the text input box

}  // namespace touch_priority
