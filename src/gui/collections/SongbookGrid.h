#pragma once

#include "collections/Songbooks.h"

class Grid;
class QWidget;

// The songbook grid of the three songbook windows: the abbreviation (1200 twips) and the name
// (key "Titre", the grid's width less 1500 twips), rows kept sorted by name, each remembering
// its songbook's record number.
class SongbookGrid
{
public:
    static Grid *Make(QWidget *parent);
    // Replaces the rows, striped, sorting suspended while they are added.
    static void Fill(Grid &grid, const std::vector<SongbookEntry> &songbooks);
    // Adds one row into its sorted place; its index.
    static int AddRow(Grid &grid, const SongbookEntry &songbook);
    static void FitColumns(Grid &grid);
    // The record number of the selected row, 0 when none.
    static int SelectedSongbook(const Grid &grid);
};
