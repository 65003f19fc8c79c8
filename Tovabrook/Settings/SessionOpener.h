#pragma once

#include "Session/OpenMode.h"

// Where entering a Claude Code session opens it: the store's open modes, case for case.
using SessionOpener = OpenMode;
