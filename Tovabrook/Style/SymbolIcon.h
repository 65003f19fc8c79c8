#pragma once

#include <string>

#include <QColor>
#include <QIcon>

// A symbol of the table as an icon `side` points square, sharp at the usual device pixel ratios.
QIcon symbolIcon(const std::string& name, int side, const QColor& colour);
