/*
 * Turns plain text into markup that keeps its line breaks.
 */
#include "Style/PlainToolTip.h"

#include <QTextDocument>

QString plainToolTip(const QString& text) { return Qt::convertFromPlainText(text); }
