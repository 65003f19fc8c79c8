#pragma once

#include <QString>

// The tooltip for text from outside (session names, folders, messages): Qt guesses whether a
// tooltip is rich text and has no plain mode, so the text is escaped and wrapped as rich text,
// which then shows it literally.
QString plainToolTip(const QString& text);
