#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Sheets/SheetItem.h"

// Rows of cells in columns: each column as wide as its widest cell, each row as high as its
// highest, every cell aligned in its place. A short row leaves its last columns empty.
struct SheetGrid {
  std::vector<std::vector<SheetItem>> rows;
  double horizontalSpacing = 8;
  double verticalSpacing = 8;
  Qt::Alignment alignment = Qt::AlignCenter;
  // The horizontal alignment of the cells of a column, in place of the grid's.
  std::map<std::size_t, Qt::Alignment> columnAlignments;

  SheetItem item() const;

  // Names every cell "grid-cell.r.k", row r from 0 and cell k from 0, the names the sheets' grids
  // are read by.
  static void nameCells(std::vector<std::vector<SheetItem>>& rows);
};
