#include "print/Config_Impression_Cht.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "platform/ColourButton.h"
#include "platform/DialogFrame.h"
#include "platform/FontChooser.h"
#include "platform/PictureButton.h"
#include "platform/SizeBar.h"
#include "print/PrintConfiguration.h"

#include <QMainWindow>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QFrame *BlueRule(QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFixedHeight(3);
    rule->setStyleSheet(QStringLiteral("background-color: #000080;"));
    return rule;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

const PrintConfiguration::Bar &BarNamed(const char *name)
{
    for (const PrintConfiguration::Bar &bar : PrintConfiguration::Bars()) {
        if (qstrcmp(bar.control, name) == 0)
            return bar;
    }
    Q_UNREACHABLE();
}

} // namespace

Config_Impression_Cht::Config_Impression_Cht(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("Config_Impression_Cht"));
    setWindowTitle(QStringLiteral("Configuration de l'impression"));
    DialogFrame::Apply(this);
    setModal(true);
    auto *column = new QVBoxLayout(this);
    column->addWidget(BuildPrintPart());
    column->addWidget(BuildOffsets());
    column->addWidget(BlueRule(this));
    column->addWidget(BuildProjectionRow());
    column->addWidget(BlueRule(this));
    column->addWidget(BuildFonts());
    column->addWidget(BuildButtons());
    Load();
    setFixedSize(sizeHint());
}

int Config_Impression_Cht::exec()
{
    WindowHelpers::CentreOverMainWindow(this, m_app.MainWindow());
    return QDialog::exec();
}

QCheckBox *Config_Impression_Cht::AddFlag(const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    m_flags[name] = box;
    return box;
}

SizeBar *Config_Impression_Cht::AddBar(const char *name)
{
    const PrintConfiguration::Bar &bar = BarNamed(name);
    SizeBar::Format format;
    if (bar.isOffset) {
        const QChar point = QLocale().decimalPoint().at(0);
        format = [point](int v) { return PrintConfiguration::OffsetText(v, point); };
    }
    auto *sizeBar = new SizeBar(this, QString::fromLatin1(bar.control),
        QString::fromLatin1(bar.valueLabel), bar.minimum, bar.maximum, bar.controlDefault, format);
    m_bars[QString::fromLatin1(bar.control)] = sizeBar;
    return sizeBar;
}

QWidget *Config_Impression_Cht::BuildPrintPart()
{
    auto *part = new QWidget(this);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QGroupBox(QStringLiteral("Données à imprimer"), part);
    frame->setStyleSheet(QStringLiteral("QGroupBox { background-color: #d4d0c8; }"));
    auto *inner = new QGridLayout(frame);
    inner->addWidget(AddFlag(QStringLiteral("Titre_Original"),
                         QStringLiteral("Titre original (Cht. traduit) (&1)")),
        0, 0);
    inner->addWidget(AddFlag(QStringLiteral("Tempo"), QStringLiteral("Tempo (&2)")), 0, 1);
    inner->addWidget(
        AddFlag(QStringLiteral("VosCoordonnees"), QStringLiteral("Vos coordonnées (&3)")), 1, 0);
    m_coordinates = new QLineEdit(frame);
    m_coordinates->setObjectName(QStringLiteral("LesCoordonnees"));
    m_coordinates->setMaxLength(PrintConfiguration::kCoordinatesLength);
    m_coordinates->setMinimumWidth(480);
    WindowHelpers::SelectAllOnFocus(m_coordinates);
    inner->addWidget(m_coordinates, 1, 1, 1, 2);
    m_contract = new QLineEdit(frame);
    m_contract->setObjectName(QStringLiteral("Contrat"));
    m_contract->setMaxLength(PrintConfiguration::kContractLength);
    WindowHelpers::InstallUppercase(m_contract);
    WindowHelpers::SelectAllOnFocus(m_contract);
    inner->addWidget(Caption(QStringLiteral("N° du contrat avec RVX"), m_contract, frame), 2, 0);
    inner->addWidget(m_contract, 2, 1);
    layout->addWidget(frame, 0, 0, 1, 3);

    layout->addWidget(
        AddFlag(QStringLiteral("TexteEnGras"), QStringLiteral("Texte en gras (&6)")), 1, 0);
    SizeBar *text = AddBar("Taille_Texte_Imp");
    SizeBar *title = AddBar("TailleTitre");
    layout->addWidget(
        Caption(QStringLiteral("&Taille du texte (Impression)"), text->bar(), part), 2, 0);
    layout->addWidget(text->bar(), 2, 1);
    layout->addWidget(text->label(), 2, 2);
    layout->addWidget(Caption(QStringLiteral("Taille du titre"), title->bar(), part), 3, 0);
    layout->addWidget(title->bar(), 3, 1);
    layout->addWidget(title->label(), 3, 2);
    return part;
}

QWidget *Config_Impression_Cht::BuildOffsets()
{
    auto *part = new QWidget(this);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, QString> offsets[] = {
        { "PositionHautFeuille", QStringLiteral("&Entête / haut de la feuille") },
        { "PositionBasFeuille", QStringLiteral("&Pied de page / bas de feuille") },
        { "DecalageGD", QStringLiteral("Décalages gauche et droit") },
    };
    int column = 0;
    for (const auto &[name, caption] : offsets) {
        SizeBar *bar = AddBar(name);
        layout->addWidget(Caption(caption, bar->bar(), part), 0, column, 1, 2);
        layout->addWidget(bar->bar(), 1, column);
        layout->addWidget(bar->label(), 1, column + 1);
        column += 2;
    }
    return part;
}

QWidget *Config_Impression_Cht::BuildProjectionRow()
{
    auto *part = new QWidget(this);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("Vidéo projection"), part);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0);
    SizeBar *size = AddBar("Taille_texte_Retro");
    m_colour = new ColourButton(m_app.prompter(), QStringLiteral("ChoixCouleur"), part);
    m_picture = new PictureButton(m_app.prompter(), m_app.session.folders, part);
    m_picture->setMinimumWidth(220);
    layout->addWidget(Caption(QStringLiteral("Taille du texte"), size->bar(), part), 1, 0);
    layout->addWidget(Caption(QStringLiteral("Couleur d'écriture"), m_colour, part), 1, 2);
    layout->addWidget(Caption(QStringLiteral("Image de fond"), m_picture, part), 1, 3);
    layout->addWidget(size->bar(), 2, 0);
    layout->addWidget(size->label(), 2, 1);
    layout->addWidget(m_colour, 2, 2);
    layout->addWidget(m_picture, 2, 3);
    layout->addWidget(AddFlag(QStringLiteral("CheckMosaique"), QStringLiteral("Mosaïque")), 2, 4);
    layout->addWidget(AddFlag(QStringLiteral("CheckFont3D"), QStringLiteral("Texte 3D")), 2, 5);
    return part;
}

QWidget *Config_Impression_Cht::BuildFonts()
{
    auto *part = new QWidget(this);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    m_printFonts = new FontChooser(part, QStringLiteral("ListePolices"),
        QStringLiteral("Polices de caractères &disponibles (Impression)"),
        QStringLiteral("Polices"), QStringLiteral("Exemple"),
        [this] { return m_app.prompter().PrinterFonts(); });
    m_screenFonts = new FontChooser(part, QStringLiteral("ListePolicesEcran"),
        QStringLiteral("Polices de caractères disponibles (Vidéoprojection)"),
        QStringLiteral("PolicesEcran"), QStringLiteral("ExempleEcran"),
        [this] { return m_app.prompter().ScreenFonts(); });
    int column = 0;
    for (FontChooser *chooser : { m_printFonts, m_screenFonts }) {
        layout->addWidget(chooser->button(), 0, column);
        layout->addWidget(chooser->list(), 1, column);
        layout->addWidget(chooser->sample(), 2, column);
        chooser->list()->setMinimumHeight(120);
        ++column;
    }
    return part;
}

QWidget *Config_Impression_Cht::BuildButtons()
{
    auto *part = new QWidget(this);
    auto *layout = new QHBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *ok = new QPushButton(QStringLiteral("&OK"), part);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Abandonner"), part);
    cancel->setObjectName(QStringLiteral("Annuler"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        Store();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addStretch();
    layout->addWidget(ok);
    layout->addWidget(cancel);
    return part;
}

void Config_Impression_Cht::Load()
{
    const Settings &settings = m_app.session.settings;
    const PrintOptions &options = settings.OptionString;
    for (const PrintConfiguration::Flag &flag : PrintConfiguration::Flags())
        m_flags.at(QString::fromLatin1(flag.control))->setChecked(options.IsSet(flag.option));
    WindowHelpers::SetStoredText(
        m_coordinates, settings.Coordinates, PrintConfiguration::kCoordinatesLength);
    WindowHelpers::SetStoredText(
        m_contract, m_app.session.listSettings.ContractNumber, PrintConfiguration::kContractLength);
    for (const PrintConfiguration::Bar &bar : PrintConfiguration::Bars())
        m_bars.at(QString::fromLatin1(bar.control))
            ->SetValue(PrintConfiguration::StartValue(options, bar));
    m_printFonts->SetFontName(settings.PrintFontName);
    m_screenFonts->SetFontName(settings.ScreenFontName);
    m_colour->SetColourText(settings.ProjectionTextColour);
    m_picture->setText(settings.BackgroundImage);
}

void Config_Impression_Cht::Store()
{
    Settings &settings = m_app.session.settings;
    PrintOptions &options = settings.OptionString;
    for (const PrintConfiguration::Flag &flag : PrintConfiguration::Flags())
        options.Set(flag.option, m_flags.at(QString::fromLatin1(flag.control))->isChecked());
    for (const PrintConfiguration::Bar &bar : PrintConfiguration::Bars())
        options.Set(bar.option, m_bars.at(QString::fromLatin1(bar.control))->Value());
    settings.Coordinates = m_coordinates->text();
    settings.PrintFontName = m_printFonts->FontName();
    settings.ScreenFontName = m_screenFonts->FontName();
    settings.ProjectionTextColour = m_colour->ColourText();
    settings.BackgroundImage = m_picture->text();
}

void Config_Impression_Cht::done(int result)
{
    // The contract number is kept however the dialog closes.
    m_app.session.listSettings.ContractNumber = m_contract->text();
    QDialog::done(result);
}
