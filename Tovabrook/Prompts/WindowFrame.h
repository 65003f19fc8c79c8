#pragma once

#include <memory>
#include <string>

#include <QWidget>

// The frame every window of the app stands in, made round its content, and where it first
// stands.
namespace WindowFrame {

enum class Sizing { resizable, byContent };

// A titled, closable top-level window, neither minimisable nor maximisable, holding the content
// edge to edge. A resizable one never goes below the content's minimum size; the other takes
// the content's size and keeps it. Not shown.
std::unique_ptr<QWidget> host(std::unique_ptr<QWidget> content, const std::string& title,
                              Sizing sizing);

// Centres the window's frame on the available area of its screen.
void centre(QWidget& window);

}  // namespace WindowFrame
