#pragma once

#include "print/ListDocument.h"

class Grid;

// A grid's first columns as a list ready to print or copy: the header captions, the column
// widths, and each cell's text with its look as the grid shows it.
class GridTable
{
public:
    static ListTableSource Source(const Grid &grid, int columns);
};
