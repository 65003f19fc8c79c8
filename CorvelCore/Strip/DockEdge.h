#pragma once

// The screen edge the Dock occupies, and so the edge the strip stands on.
enum class DockEdge { bottom, left, right };
