/*
 * The text export dialog: a list of the TextExport kinds, the path of the file the selected kind
 * writes, a progress bar and two buttons. Selecting a row shows its path. Export, from the button
 * or a double click, writes that kind into the songs documents folder through TextExport::Write,
 * with a WindowProgress on the bar. Only a failure shows a message.
 */
#include "maintenance/Format_Texte.h"

#include "app/App.h"
#include "app/WindowLook.h"
#include "maintenance/TextExport.h"
#include "maintenance/WindowProgress.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Format_Texte::Format_Texte(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("Format_Texte"));
    setWindowTitle(QStringLiteral("Transfert au format texte"));
    DialogFrame::Apply(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Liste"));
    // Row i stands for TextExport::kKinds[i], because ShowFileName and Export index kKinds with
    // the current row; the list order must stay that of kKinds.
    for (TextExport::Kind kind : TextExport::kKinds)
        m_list->addItem(TextExport::EntryName(kind));
    // The list's height shows four rows, plus its frame on both sides and a small margin.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * 4 + 2 * m_list->frameWidth() + 4);
    layout->addWidget(m_list);

    auto *caption = new QLabel(QStringLiteral("Nom du fichier"), this);
    caption->setObjectName(QStringLiteral("LabelNomFichier"));
    layout->addWidget(caption);
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("NomFichier"));
    WindowLook::MakeCream(m_fileName);
    m_fileName->setWordWrap(true);
    m_fileName->setMinimumHeight(Twips::ToPixels(600));
    layout->addWidget(m_fileName);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(Twips::ToPixels(300));
    layout->addWidget(m_bar);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Exporter"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("Quitter"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &Format_Texte::ShowFileName);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Format_Texte::Export);
    connect(ok, &QPushButton::clicked, this, &Format_Texte::Export);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The row is set after the connections, so currentRowChanged fills the file name label before
    // the height is taken from sizeHint; the second kind is the default.
    m_list->setCurrentRow(1);
    setFixedWidth(Twips::ToPixels(6600));
    setFixedHeight(sizeHint().height());
}

void Format_Texte::ShowFileName()
{
    const int row = m_list->currentRow();
    // -1 means there is no current row, and nothing is shown.
    if (row < 0)
        return;
    m_fileName->setText(QDir::toNativeSeparators(
        TextExport::FilePath(m_app.session.folders.SongsDocumentsFolder, TextExport::kKinds[row])));
}

void Format_Texte::Export()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // The progress lives only as long as this export; its destructor gives back the pointer if the
    // export left it busy.
    WindowProgress progress(m_bar);
    const TextExport::Result result = TextExport::Write(m_app.session.database,
        TextExport::kKinds[row], m_app.session.folders.SongsDocumentsFolder, progress);
    // The bar goes back to 0 whatever the outcome, and the dialog stays open for another export.
    m_bar->setValue(0);
    if (!result.ok)
        m_app.prompter().Error(result.message);
}
