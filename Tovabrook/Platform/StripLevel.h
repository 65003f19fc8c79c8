#pragma once

class QWidget;
class StripWindows;
class WindowStates;

// The two stacking levels of the strip's windows. Both stay on top; a window above the strip
// (the toast, the prompts) is raised again each time the strip is raised.
enum class StripLevel { strip, aboveStrip };

namespace StripLevels {

// Marks a top-level window with its level and keeps it on top, without re-creating it.
void set(QWidget& window, StripLevel level);
StripLevel of(const QWidget& window);
// What the window manager must hear each time one of the strip's windows is shown, as it drops
// these when a window is withdrawn: out of taskbars and pagers, on every desktop, and above the
// others when `above`. Either may be none.
void markShown(QWidget& window, WindowStates* states, StripWindows* windows, bool above);
// Raises the strip's panel, then every shown window above the strip.
void raiseStrip(QWidget& panel);

}  // namespace StripLevels
