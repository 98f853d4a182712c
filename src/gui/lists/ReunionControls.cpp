/*
 * Builds the personal list window's controls and lays them out: the constructor creates each
 * widget with its name and caption, WidthTwips gives the width the button rows need, and Arrange
 * places everything for a given size. Positions are in twips, turned into pixels only when a
 * geometry is set, except the button rows, which are spread in pixels from their size hints.
 * Arrange has to be called again whenever the window's size changes, since no layout follows it.
 */
#include "lists/ReunionControls.h"

#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kMargin = 120;
constexpr int kGridTop = 840;
constexpr int kFrameHeight = 960;
constexpr int kButtonHeight = 375;
// Pixels between two buttons of a row.
constexpr int kGap = 4;
constexpr int kExtractLength = 40;
constexpr int kKeyTwips = 1000;
constexpr int kNumberTwips = 800;
// The title column: the grid's width less this.
constexpr int kTitleLessTwips = 2100;
// Windows RGB of the light-yellow button.
constexpr int kLightYellow = 0xC0FFFF;

// Converts the origin and the size from twips separately.
void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(
        QRect(QPoint(Twips::ToPixels(left), Twips::ToPixels(top)), Twips::ToPixels(width, height)));
}

// No button becomes the default one when it takes the focus.
QPushButton *Button(QWidget *frame, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The buttons side by side over the width, each at least as wide as its caption needs.
void PlaceRow(const QList<QPushButton *> &buttons, int top, int width)
{
    // The spare width is shared equally on top of the size hints: with 600 px, hints summing to
    // 500 and five buttons (four gaps of 4 px), 84 px remain and each button grows by 16 px, the
    // remainder being dropped. When the captions need more than the width, extra is zero and the
    // row runs past the right edge.
    int needed = 0;
    for (QPushButton *button : buttons)
        needed += button->sizeHint().width();
    const int gaps = kGap * int(buttons.size() - 1);
    const int extra = std::max(0, width - needed - gaps) / int(buttons.size());
    int left = 0;
    for (QPushButton *button : buttons) {
        const int w = button->sizeHint().width() + extra;
        button->setGeometry(left, top, w, Twips::ToPixels(kButtonHeight));
        left += w + kGap;
    }
}

int RowWidth(const QList<QPushButton *> &buttons)
{
    int width = kGap * int(buttons.size() - 1);
    for (QPushButton *button : buttons)
        width += button->sizeHint().width();
    return width;
}

} // namespace

ReunionControls::ReunionControls(QWidget *window)
    : etiquette4(
        new QLabel(QStringLiteral("E&xtrait du titre principal ou du nom de l'auteur (1)"), window))
    , extrait(new QLineEdit(window))
    , rechercher(new QPushButton(QStringLiteral("&Rechercher / Ajouter à la liste"), window))
    , progressBar1(new QProgressBar(window))
    , listeChants(new Grid(window))
    , boutons(new QFrame(window))
{
    // The buddy lets the label's mnemonic, Alt+X, move the focus to the extract field.
    etiquette4->setObjectName(QStringLiteral("Etiquette4"));
    etiquette4->setBuddy(extrait);
    extrait->setObjectName(QStringLiteral("Extrait"));
    extrait->setMaxLength(kExtractLength);
    WindowHelpers::InstallUppercase(extrait);
    WindowHelpers::SelectAllOnFocus(extrait);
    rechercher->setObjectName(QStringLiteral("Rechercher"));
    progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The range 0 to 100 matches the percent that the search's progress passes to setValue.
    progressBar1->setRange(0, 100);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);
    listeChants->setObjectName(QStringLiteral("ListeChants"));
    listeChants->SetColumns(
        { QStringLiteral("Clé"), QStringLiteral("Titre"), QStringLiteral("N° Bdd") });
    // The grid's header takes the window's background colour, converted to the Windows RGB form.
    listeChants->SetHeaderColour(WinColour::FromColor(window->palette().color(QPalette::Window)));
    listeChants->SetSelection(Grid::Selection::Single);
    boutons->setObjectName(QStringLiteral("Boutons"));
    inverserP = Button(boutons, "InverserP", QStringLiteral("&Monter"));
    inverserS = Button(boutons, "InverserS", QStringLiteral("&Descendre"));
    ordreAlpha = Button(boutons, "OrdreAlpha", QStringLiteral("&Ordre alphabétique"));
    enlever = Button(boutons, "Enlever", QStringLiteral("&Enlever (Suppr)"));
    toutEnlever = Button(boutons, "ToutEnlever", QStringLiteral("&Tout enlever"));
    horsBase = Button(
        boutons, "HorsBase", QStringLiteral("Ajouter un chant hors de la base de données"));
    imprimerListe = Button(
        boutons, "ImprimerListe", QStringLiteral("&Imprimer / Gérer les listes personnalisées"));
    // The palette is copied from the button itself, so only its button colour changes.
    QPalette yellow = imprimerListe->palette();
    yellow.setColor(QPalette::Button, WinColour::ToColor(kLightYellow));
    imprimerListe->setPalette(yellow);
    fichierTexte = Button(boutons, "Fichier_Texte", QStringLiteral("Fichier texte"));
    quitter = Button(boutons, "Quitter", QStringLiteral("&Fermer"));
}

QList<QPushButton *> ReunionControls::Buttons() const
{
    return FirstRow() + SecondRow();
}

QList<QPushButton *> ReunionControls::FirstRow() const
{
    return { inverserP, inverserS, ordreAlpha, enlever, toutEnlever };
}

QList<QPushButton *> ReunionControls::SecondRow() const
{
    return { horsBase, imprimerListe, fichierTexte, quitter };
}

// Both rows are measured in pixels and converted back to twips before a margin is added on each
// side; the result never falls below the designed width.
int ReunionControls::WidthTwips(int designTwips) const
{
    const int buttons = std::max(RowWidth(FirstRow()), RowWidth(SecondRow()));
    return std::max(designTwips, Twips::FromPixels(buttons) + 2 * kMargin);
}

void ReunionControls::Arrange(int width, int height)
{
    // The frame, the grid and both button rows share this width between the margins.
    const int inner = width - 2 * kMargin;
    Place(etiquette4, kMargin, 90, 5400, 255);
    Place(extrait, kMargin, 390, 4560, 345);
    Place(rechercher, 4800, 375, 2880, kButtonHeight);
    // Of the search line, only the progress bar stretches with the window, from a fixed left edge
    // to the right margin.
    Place(progressBar1, 7800, 420, width - kMargin - 7800, 285);
    // The frame sits at the bottom with half a margin under it, and the grid takes the height from
    // kGridTop to 60 twips above the frame.
    const int frameTop = height - kFrameHeight - kMargin / 2;
    Place(boutons, kMargin, frameTop, inner, kFrameHeight);
    Place(listeChants, kMargin, kGridTop, inner, frameTop - kGridTop - 60);
    // Row tops are in the frame's coordinates, since the buttons are the frame's children.
    PlaceRow(FirstRow(), Twips::ToPixels(60), Twips::ToPixels(inner));
    PlaceRow(SecondRow(), Twips::ToPixels(500), Twips::ToPixels(inner));
    // The key and number columns have fixed widths; the title gets the inner width less
    // kTitleLessTwips, never below zero.
    listeChants->SetColumnWidthTwips(0, kKeyTwips);
    listeChants->SetColumnWidthTwips(1, std::max(0, inner - kTitleLessTwips));
    listeChants->SetColumnWidthTwips(2, kNumberTwips);
}
