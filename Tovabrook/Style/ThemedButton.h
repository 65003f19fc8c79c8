#pragma once

#include <string>

#include <QAbstractButton>
#include <QString>

#include "L10n/AppTheme.h"

class QWidget;

// The look of the app's big buttons: in the dessert look a pill on paper, in the plain look the
// style's push button, dark with white text when prominent. A symbol of the table, when named,
// stands before the title.
QAbstractButton* themedButton(AppTheme theme, const QString& title, bool prominent,
                              const std::string& symbol = {}, QWidget* parent = nullptr);
