#pragma once

// The tests' executor is the library's own.
#include "Concurrency/ManualExecutor.h"
