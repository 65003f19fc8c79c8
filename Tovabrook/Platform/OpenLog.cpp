/*
 * Defines the one category object behind the header's declaration.
 */
#include "Platform/OpenLog.h"

Q_LOGGING_CATEGORY(openLog, "Tovabrook.open")
