#pragma once

#include "Claude/RecordFolderReader.h"
#include "Claude/SessionsFolder.h"

// Reads Claude Code's sessions folder (SessionsFolder).
using SessionsDirReader = RecordFolderReader<SessionsFolder>;
