#pragma once

#include <QLoggingCategory>

// The application model's diagnostics: opening links, the Claude app and windows.
Q_DECLARE_LOGGING_CATEGORY(openLog)
