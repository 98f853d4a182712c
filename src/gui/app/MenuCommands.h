#pragma once

// The choices of the two command menus of the hidden window, handed back by the menu to the
// window that showed it.

// A choice of the projection menu: one of its fixed entries, or the nth song of the list.
struct ProjectionCommand
{
    enum class Kind {
        None, // the menu was closed without a choice
        ListEntry,
        Next,
        Previous,
        Other,
        Erase,
        Redraw,
        Configure,
        SongSettings
    };

    Kind kind = Kind::None;
    int entry = 0; // the list entry chosen (1, 2, ...) when kind is ListEntry

    bool operator==(const ProjectionCommand &) const = default;
};

// A choice of the preview's export menu.
enum class ExportCommand { None, Pdf, Print };
