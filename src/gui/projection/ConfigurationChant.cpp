#include "projection/ConfigurationChant.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "platform/ColourButton.h"
#include "platform/DialogFrame.h"
#include "platform/FontChooser.h"
#include "platform/PictureButton.h"
#include "platform/SizeBar.h"
#include "records/RecordBytes.h"
#include "util/NumberText.h"

#include <QMainWindow>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kDesignSize = 24;

QLabel *Caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

} // namespace

ConfigurationChant::ConfigurationChant(App &app, int song, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
    , m_song(song)
{
    setObjectName(QStringLiteral("ConfigurationChant"));
    DialogFrame::Apply(this);
    setModal(true);
    BuildControls();
    if (song != 0)
        setWindowTitle(RecordBytes::RightTrimmed(app.session.database.ReadTitleLine(song)));

    m_path = SongCfgFile::PathOf(app.session.folders, song);
    SongCfg cfg = SongCfgFile::GlobalValues(app.session.settings);
    SongCfgFile::ReadInto(m_path, cfg);
    cfg.flags = SongCfgFile::FourCharacters(cfg.flags);
    // The list selects the font the song had when the window opened, whatever was picked since.
    m_fonts->SetPreferredOnFill(cfg.fontName);
    ShowValues(cfg);
}

int ConfigurationChant::exec()
{
    if (m_song == 0)
        return Rejected;
    adjustSize();
    WindowHelpers::CentreOverMainWindow(this, m_app.MainWindow());
    return QDialog::exec();
}

void ConfigurationChant::BuildControls()
{
    Prompter &prompter = m_app.prompter();
    m_colour = new ColourButton(prompter, QStringLiteral("ChoixCouleur"), this);
    m_picture = new PictureButton(prompter, m_app.session.folders, this);
    m_mosaic = new QCheckBox(QStringLiteral("Mosaïque"), this);
    m_mosaic->setObjectName(QStringLiteral("CheckMosaique"));
    m_font3D = new QCheckBox(QStringLiteral("Texte 3D"), this);
    m_font3D->setObjectName(QStringLiteral("CheckFont3D"));
    m_size = new SizeBar(this, QStringLiteral("Taille_texte_Retro"),
        QStringLiteral("Valeur_Taille_Retro"), 6, 60, kDesignSize);
    m_fonts = new FontChooser(this, QStringLiteral("ListePolicesEcran"),
        QStringLiteral("Polices de caractères disponibles (vidéoprojection)"),
        QStringLiteral("PolicesEcran"), QStringLiteral("ExempleEcran"),
        [this] { return m_app.prompter().ScreenFonts(); });
    auto *defaults = new QPushButton(QStringLiteral("Rétablir par défaut"), this);
    defaults->setObjectName(QStringLiteral("Cmd_ParDefaut"));
    defaults->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Abandonner"), this);
    cancel->setObjectName(QStringLiteral("Annuler"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &ConfigurationChant::Save);
    connect(defaults, &QPushButton::clicked, this, &ConfigurationChant::RestoreDefaults);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    auto *title = new QLabel(QStringLiteral("Vidéo projection"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(Caption(QStringLiteral("Couleur d'écriture"), this), 1, 0);
    grid->addWidget(Caption(QStringLiteral("Image de fond"), this), 1, 1, 1, 2);
    grid->addWidget(m_colour, 2, 0);
    grid->addWidget(m_picture, 2, 1, 1, 2);
    grid->addWidget(m_mosaic, 3, 0);
    grid->addWidget(m_font3D, 3, 1);
    grid->addWidget(Caption(QStringLiteral("Taille du texte"), this), 4, 0);
    grid->addWidget(m_size->bar(), 4, 1);
    grid->addWidget(m_size->label(), 4, 2);
    grid->addWidget(m_fonts->button(), 5, 0, 1, 3);
    grid->addWidget(m_fonts->list(), 6, 0, 1, 3);
    grid->addWidget(m_fonts->sample(), 7, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 8, 0, 1, 3);
    m_picture->setMinimumWidth(260);
    m_fonts->list()->setMinimumHeight(140);
    setFixedSize(sizeHint());
}

void ConfigurationChant::ShowValues(const SongCfg &cfg)
{
    m_picture->setText(cfg.picturePath);
    m_fonts->SetFontName(cfg.fontName);
    m_colour->SetColourText(cfg.textColour);
    const QString size = cfg.SizeDigits();
    if (NumberText::IsNumeric(size))
        m_size->SetValue(NumberText::ToInt32(NumberText::LeadingValue(size)).value_or(0));
    m_mosaic->setChecked(cfg.Mosaic());
    m_font3D->setChecked(cfg.ThreeD());
}

void ConfigurationChant::Save()
{
    SongCfg cfg;
    cfg.picturePath = m_picture->text();
    cfg.textColour = m_colour->ColourText();
    cfg.flags = SongCfgFile::Flags(m_mosaic->isChecked(), m_size->Value(), m_font3D->isChecked());
    cfg.fontName = m_fonts->FontName();
    if (!SongCfgFile::Write(m_path, cfg)) {
        m_app.prompter().Error(
            QStringLiteral("Impossible d'enregistrer la configuration du chant :\n") + m_path);
        return;
    }
    accept();
}

void ConfigurationChant::RestoreDefaults()
{
    SongCfgFile::Remove(m_path);
    accept();
}
