#pragma once

#include <QList>

class Grid;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// The controls of the personal list window, made with their captions and names and laid out in
// twips; the window gives them their behaviour.
struct ReunionControls
{
    explicit ReunionControls(QWidget *window);
    // The grid fills the height between the search line and the button frame at the bottom.
    void Arrange(int widthTwips, int heightTwips);
    // Every button of the frame, in tab order.
    QList<QPushButton *> Buttons() const;
    // The window's width: as designed, or wider when the captions of a row of buttons need it.
    int WidthTwips(int designTwips) const;

    QLabel *etiquette4;
    QLineEdit *extrait;
    QPushButton *rechercher;
    QProgressBar *progressBar1;
    Grid *listeChants;
    QFrame *boutons;
    QPushButton *inverserP;
    QPushButton *inverserS;
    QPushButton *ordreAlpha;
    QPushButton *enlever;
    QPushButton *toutEnlever;
    QPushButton *horsBase;
    QPushButton *imprimerListe;
    QPushButton *fichierTexte;
    QPushButton *quitter;

private:
    QList<QPushButton *> FirstRow() const;
    QList<QPushButton *> SecondRow() const;
};
