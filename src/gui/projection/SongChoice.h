#pragma once

#include <QString>

class App;
class QLineEdit;
class QProgressBar;

// What the operator typed in the projection's number box, turned into a song: a number (its
// range checked), a songbook reference (any text with a digit), or words of a title, for which
// every matching song is proposed in turn. Messages and questions go through the prompter.
class SongChoice
{
public:
    SongChoice(App &app, QLineEdit &box, QProgressBar &progress);

    // The song chosen, or 0 after a message, a refused proposal or an empty search. The box is
    // rewritten with the number when the text was a number or a proposal was taken.
    int Choose();

private:
    int ByNumberOrReference(const QString &text);
    int ByTitle(const QString &text);

    App &m_app;
    QLineEdit &m_box;
    QProgressBar &m_progress;
};
