#pragma once

#include <QPushButton>

class Prompter;

// A button that shows a colour as its background; a click opens the colour dialog preset to
// it, and the colour chosen (or the same one when the dialog is cancelled) becomes the button's.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    ColourButton(Prompter &prompter, const QString &name, QWidget *parent);

    int Colour() const { return m_colour; }
    void SetColour(int rgb);
    // A colour written as a number; anything else leaves the button as it is.
    void SetColourText(const QString &text);
    QString ColourText() const { return QString::number(m_colour); }

private:
    void Choose();

    Prompter &m_prompter;
    int m_colour = 0;
};
