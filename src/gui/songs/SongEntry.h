#pragma once

#include "songs/SongLookup.h"

class App;
class QAbstractButton;
class QLineEdit;

// The number-or-reference box of the song windows: a number is rewritten as the whole number it
// rounds to and checked against the song count, anything else is looked up as a songbook
// reference. A failure is shown as an error and leaves the focus in the box.
class SongEntry
{
public:
    // The song named by the box, 0 when none (after the message). The print prompt writes the
    // song count in its range message with the sign's blank.
    static int Read(App &app, QLineEdit *box, CountStyle style = CountStyle::Plain);
    // "Impossible de modifier ou d'ajouter un chant : Fermez certaines fenêtres" when another
    // window edits the database; true when this one may start an edit.
    static bool MayStartEdit(App &app, QLineEdit *box);
    // The song another window chose (ContextSongNumber, else ContextReference) is written into
    // the box and opened with the button, when the button is enabled; either way the choice and
    // the pending command are forgotten afterwards.
    static void OpenContextSong(App &app, QLineEdit *box, QAbstractButton *open);
};
