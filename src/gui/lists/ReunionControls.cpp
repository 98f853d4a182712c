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
constexpr int kExtractLength = 40;
constexpr int kKeyTwips = 1000;
constexpr int kNumberTwips = 800;
// The title column: the grid's width less this.
constexpr int kTitleLessTwips = 2100;
// Windows RGB of the light-yellow button.
constexpr int kLightYellow = 0xC0FFFF;

void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(
        QRect(QPoint(Twips::ToPixels(left), Twips::ToPixels(top)), Twips::ToPixels(width, height)));
}

QPushButton *Button(QWidget *frame, const char *name, const QString &caption, QRect twips)
{
    auto *button = new QPushButton(caption, frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    Place(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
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
    etiquette4->setObjectName(QStringLiteral("Etiquette4"));
    etiquette4->setBuddy(extrait);
    extrait->setObjectName(QStringLiteral("Extrait"));
    extrait->setMaxLength(kExtractLength);
    WindowHelpers::InstallUppercase(extrait);
    WindowHelpers::SelectAllOnFocus(extrait);
    rechercher->setObjectName(QStringLiteral("Rechercher"));
    progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1->setRange(0, 100);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);
    listeChants->setObjectName(QStringLiteral("ListeChants"));
    listeChants->SetColumns(
        { QStringLiteral("Clé"), QStringLiteral("Titre"), QStringLiteral("N° Bdd") });
    listeChants->SetHeaderColour(WinColour::FromColor(window->palette().color(QPalette::Window)));
    listeChants->SetSelection(Grid::Selection::Single);
    boutons->setObjectName(QStringLiteral("Boutons"));
    const int row2 = 500;
    inverserP = Button(boutons, "InverserP", QStringLiteral("&Monter"), { 0, 60, 1440, 375 });
    inverserS = Button(boutons, "InverserS", QStringLiteral("&Descendre"), { 1500, 60, 1440, 375 });
    ordreAlpha = Button(
        boutons, "OrdreAlpha", QStringLiteral("&Ordre alphabétique"), { 3000, 60, 2100, 375 });
    enlever
        = Button(boutons, "Enlever", QStringLiteral("&Enlever (Suppr)"), { 5160, 60, 1980, 375 });
    toutEnlever
        = Button(boutons, "ToutEnlever", QStringLiteral("&Tout enlever"), { 7200, 60, 2160, 375 });
    horsBase = Button(boutons, "HorsBase",
        QStringLiteral("Ajouter un chant hors de la base de données"), { 0, row2, 3600, 375 });
    imprimerListe = Button(boutons, "ImprimerListe",
        QStringLiteral("&Imprimer / Gérer les listes personnalisées"), { 3660, row2, 3480, 375 });
    QPalette yellow = imprimerListe->palette();
    yellow.setColor(QPalette::Button, WinColour::ToColor(kLightYellow));
    imprimerListe->setPalette(yellow);
    fichierTexte = Button(
        boutons, "Fichier_Texte", QStringLiteral("Fichier texte"), { 7200, row2, 1080, 375 });
    quitter = Button(boutons, "Quitter", QStringLiteral("&Fermer"), { 8340, row2, 1020, 375 });
}

QList<QPushButton *> ReunionControls::Buttons() const
{
    return { inverserP, inverserS, ordreAlpha, enlever, toutEnlever, horsBase, imprimerListe,
        fichierTexte, quitter };
}

void ReunionControls::Arrange(int width, int height)
{
    const int inner = width - 2 * kMargin;
    Place(etiquette4, kMargin, 90, 5400, 255);
    Place(extrait, kMargin, 390, 4560, 345);
    Place(rechercher, 4800, 375, 2880, kButtonHeight);
    Place(progressBar1, 7800, 420, width - kMargin - 7800, 285);
    const int frameTop = height - kFrameHeight - kMargin / 2;
    Place(boutons, kMargin, frameTop, inner, kFrameHeight);
    Place(listeChants, kMargin, kGridTop, inner, frameTop - kGridTop - 60);
    listeChants->SetColumnWidthTwips(0, kKeyTwips);
    listeChants->SetColumnWidthTwips(1, std::max(0, inner - kTitleLessTwips));
    listeChants->SetColumnWidthTwips(2, kNumberTwips);
}
