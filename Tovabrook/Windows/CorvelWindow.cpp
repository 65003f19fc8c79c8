#include "Windows/CorvelWindow.h"

#include <cmath>

#include "Map/CorvelMap.h"

CorvelWindow::CorvelWindow(QWidget* parent) : QWidget(parent) {
  setMinimumSize(static_cast<int>(std::ceil(CorvelMap::minWindowWidth)),
                 static_cast<int>(std::ceil(CorvelMap::minWindowHeight)));
}
