#pragma once

#include <QObject>

// What entry boxes of numbers, references, codes and names do: typed letters turn to upper
// case, and the whole text is selected when the box gets the focus. Installed on the box.
class EntryBoxBehaviour : public QObject
{
    Q_OBJECT
public:
    enum Flag { Uppercase = 1, SelectAll = 2 };

    // The behaviour of the box, made on first use, with the flag added.
    static EntryBoxBehaviour &Of(QObject *box);
    void Add(Flag flag) { m_flags |= flag; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EntryBoxBehaviour(QObject *box);

    int m_flags = 0;
};
