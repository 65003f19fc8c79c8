/*
 * Defines the logging category `openLog`, whose messages carry the name Tovabrook.open.
 */
#include "Model/OpenLog.h"

Q_LOGGING_CATEGORY(openLog, "Tovabrook.open")
