#include "maintenance/MAJ_BdDonnees.h"

#include "app/App.h"
#include "app/WindowLook.h"
#include "maintenance/DatabaseUpdate.h"
#include "maintenance/WindowProgress.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char16_t *const kBoxCaptions[]
    = { u"Titres originaux (&1)", u"Titres traduits (&2)", u"Auteurs (&3)", u"Références (&4)",
          u"Source (&5)", u"&Clés (&6)", u"Tempo (&7)", u"Copyrights" };

} // namespace

MAJ_BdDonnees::MAJ_BdDonnees(App &app, QWidget *parent, VolumeLister lister)
    : QDialog(parent)
    , m_app(app)
    , m_lister(lister ? std::move(lister) : VolumeLister(&UpdateSource::Volumes))
{
    setObjectName(QStringLiteral("MAJ_BdDonnees"));
    setWindowTitle(QStringLiteral("Mise à jour de la base de données"));
    DialogFrame::Apply(this);
    BuildControls();
    const QString &options = app.session.settings.UpdateOptionString;
    // Each of the first seven characters checks its box when it is "O": "ONO" checks boxes 0 and
    // 2. A shorter string leaves the remaining boxes unchecked, since mid past the end gives an
    // empty string.
    for (int i = 0; i < 7; ++i)
        m_boxes[i]->setChecked(options.mid(i, 1) == QStringLiteral("O"));
    RefreshSources();
}

QString MAJ_BdDonnees::OtherFolderEntry()
{
    return QStringLiteral("Autre dossier…");
}

void MAJ_BdDonnees::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto *sourceRow = new QHBoxLayout;
    auto *sourceLabel = new QLabel(QStringLiteral("&Lecteur source"), this);
    sourceLabel->setObjectName(QStringLiteral("LabelLecteurSource"));
    WindowLook::MakeCream(sourceLabel);
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("LecteurSource"));
    m_source->setMinimumWidth(Twips::ToPixels(4200));
    sourceLabel->setBuddy(m_source);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(m_source, 1);
    layout->addLayout(sourceRow);
    // Picking the last item opens the folder dialog; any other item is remembered, so a cancelled
    // folder dialog can return to it.
    connect(m_source, &QComboBox::activated, this, [this](int index) {
        if (index == m_source->count() - 1)
            ChooseOtherFolder();
        else
            m_lastIndex = index;
    });

    auto *frame = new QGroupBox(QStringLiteral("Chants : Eléments à mettre à jour"), this);
    frame->setObjectName(QStringLiteral("Cadre"));
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < 8; ++i) {
        auto *box = new QCheckBox(QString::fromUtf16(kBoxCaptions[i]), frame);
        box->setObjectName(QStringLiteral("Coche1_%1").arg(i));
        // Two columns of four: i % 4 gives the row and i / 4 the column, so box 5 lands in row 1,
        // column 1.
        grid->addWidget(box, i % 4, i / 4);
        m_boxes.append(box);
    }
    // The copyright fields are always overwritten.
    m_boxes[7]->setChecked(true);
    m_boxes[7]->setEnabled(false);
    layout->addWidget(frame);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(Twips::ToPixels(300));
    layout->addWidget(m_bar);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Mettre à jour la base de données"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("Abandonner"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &MAJ_BdDonnees::RunUpdate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The size is fixed from the hint once all the controls exist.
    setFixedSize(sizeHint());
}

void MAJ_BdDonnees::RefreshSources()
{
    m_sources = m_lister(m_app.session.folders.FolderCode());
    int selected = -1;
    // The first optical volume is selected, and the loop stops as soon as one is found.
    for (int i = 0; i < m_sources.size() && selected < 0; ++i) {
        if (m_sources[i].optical)
            selected = i;
    }
    // Chosen folders go after the volumes, so the index found above still points at the same
    // source.
    m_sources += m_chosenFolders;
    m_source->clear();
    for (const UpdateSource &source : std::as_const(m_sources))
        m_source->addItem(source.label);
    m_source->addItem(OtherFolderEntry());
    if (selected < 0)
        selected = m_sources.isEmpty() ? -1 : 0;
    m_source->setCurrentIndex(selected);
    m_lastIndex = selected;
}

void MAJ_BdDonnees::ChooseOtherFolder()
{
    const QString chosen = m_app.prompter().FolderName(
        QStringLiteral("Dossier contenant OREUN"), m_app.session.folders.Drive());
    // On cancel the combo goes back to the source selected before, since the activation had
    // already moved it to the last item.
    if (chosen.isEmpty()) {
        m_source->setCurrentIndex(m_lastIndex);
        return;
    }
    const UpdateSource source = UpdateSource::Folder(chosen);
    m_chosenFolders.append(source);
    m_sources.append(source);
    // The new folder is inserted just before the "other folder" entry. Its combo index then equals
    // its index in m_sources, and m_chosenFolders keeps it through later RefreshSources calls.
    const int index = m_source->count() - 1;
    m_source->insertItem(index, source.label);
    m_source->setCurrentIndex(index);
    m_lastIndex = index;
}

void MAJ_BdDonnees::SaveBoxes()
{
    QString &options = m_app.session.settings.UpdateOptionString;
    // A short string is padded with spaces to seven characters so the indexed writes stay in
    // range; characters past the seventh are kept.
    if (options.size() < 7)
        options = options.leftJustified(7, u' ');
    for (int i = 0; i < 7; ++i)
        options[i] = m_boxes[i]->isChecked() ? u'O' : u'N';
}

void MAJ_BdDonnees::RunUpdate()
{
    Prompter &prompter = m_app.prompter();
    const int index = m_source->currentIndex();
    // This covers both no selection (-1) and the "other folder" entry, whose index equals
    // m_sources.size().
    if (index < 0 || index >= m_sources.size()) {
        prompter.Inform(DatabaseUpdate::WrongDiskMessage()
            + QStringLiteral("\nChoisissez le lecteur ou le dossier de la mise à jour."));
        return;
    }
    const UpdateSource source = m_sources[index];
    UpdateMerge::Fields fields {};
    for (int i = 0; i < 7; ++i)
        fields[std::size_t(i)] = m_boxes[i]->isChecked();

    Session &session = m_app.session;
    // The staged copy takes the list settings from disk: those changed in memory go there.
    session.listSettings.Save(session.ListSettingsPath());
    WindowProgress progress(m_bar);
    DatabaseUpdate update(session.folders, progress);
    // The update calls this with a disk number when it needs another disk. The repaint redraws the
    // dialog after the warning, since the update holds the event loop.
    update.insertDisk = [this, &prompter](int disk) {
        prompter.Warn(DatabaseUpdate::InsertDiskMessage(disk));
        repaint();
    };
    UpdateResult result;
    const Session::StartResult reopened
        = session.ReplaceFolderFiles([&] { result = update.Run(source, fields); }, false);
    emit m_app.captionChanged();
    // The bar goes back to 0 whatever the status.
    m_bar->setValue(0);
    switch (result.status) {
    case UpdateResult::Status::Done:
        Finish(result);
        break;
    case UpdateResult::Status::WrongDisk:
        prompter.Inform(result.message);
        // A wrong disk makes the dialog list the volumes again, so a newly inserted disk can be
        // picked; the window stays open.
        RefreshSources();
        break;
    case UpdateResult::Status::Refused:
        prompter.Inform(result.message);
        break;
    case UpdateResult::Status::Failed:
        prompter.Error(result.message);
        break;
    }
    if (!reopened.message.isEmpty())
        prompter.Error(reopened.message);
}

void MAJ_BdDonnees::Finish(const UpdateResult &result)
{
    // The box choices are stored only after a done update, so a refused or failed one leaves the
    // saved options as they were.
    SaveBoxes();
    Session &session = m_app.session;
    QString path;
    const bool written = result.report.Write(session.folders.SongsDocumentsFolder,
        session.folders.FolderCode(), QDateTime::currentDateTime(), &path);
    const QString done = QStringLiteral("Mise à jour effectuée avec succès.\n");
    if (written)
        m_app.prompter().Inform(done
            + QStringLiteral("Le compte rendu de la mise à jour est dans le fichier ")
            + QDir::toNativeSeparators(path) + u'.');
    else
        m_app.prompter().Warn(done
            + QStringLiteral("Le compte rendu n'a pas pu être écrit dans le fichier ")
            + QDir::toNativeSeparators(path) + u'.');
    // Only a done update closes the window; every other outcome keeps it open.
    accept();
}
