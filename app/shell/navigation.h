#pragma once

class QWidget;

namespace app {

// Make visible, then bring to the top and activate. A visible window is only
// brought to the top; there is never a second copy.
void showWindow(QWidget* window);
// Make invisible; everything in it stays as it was.
void hideWindow(QWidget* window);
// What the close box does: ends the program or hides, by window.
void closeWindow(QWidget* window);
// Ask the message loop to end once the running handler has finished.
void endProgram();

}  // namespace app
