#pragma once

#include "Claude/JobsFolder.h"
#include "Claude/RecordFolderReader.h"

// Reads Claude Code's jobs folder (JobsFolder); `read(shortId)` reads one job's state file.
using JobsDirReader = RecordFolderReader<JobsFolder>;
