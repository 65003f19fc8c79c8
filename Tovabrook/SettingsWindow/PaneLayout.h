#pragma once

class QVBoxLayout;
class QWidget;

// How a settings pane stands in the window's detail: its sections one under another.
namespace PaneLayout {

inline constexpr int margin = 20;
inline constexpr int sectionSpacing = 18;

// The pane's column of sections, set on it.
QVBoxLayout& column(QWidget& pane);

}  // namespace PaneLayout
