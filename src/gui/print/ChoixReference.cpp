#include "print/ChoixReference.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "platform/DocumentPreview.h"
#include "platform/Twips.h"
#include "print/Config_Impression_Cht.h"
#include "print/PdfExport.h"
#include "print/SongPrintOptions.h"
#include "print/SongPrintout.h"
#include "print/SongSheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

ChoixReference::ChoixReference(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("ChoixReference"));
    setWindowTitle(QStringLiteral("Impression d'un chant"));
    setMinimumSize(Twips::ToPixels(10000, 7200));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Titre_Chant"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_preview = new DocumentPreview(this);
    connect(m_preview, &DocumentPreview::rightClicked, this, [this](const QPoint &at) {
        PdfExport::RunExportMenu(
            m_app, m_document, m_content ? m_content->titleLine : QString(), at);
    });

    auto *top = new QHBoxLayout;
    top->addWidget(BuildEntries());
    top->addStretch();
    top->addWidget(BuildButtons());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(top);
    layout->addWidget(m_preview, 1);
}

QWidget *ChoixReference::BuildEntries()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_reference = new QComboBox(box);
    m_reference->setObjectName(QStringLiteral("Reference"));
    m_reference->setEditable(true);
    m_reference->setInsertPolicy(QComboBox::NoInsert);
    m_reference->lineEdit()->setMaxLength(kReferenceLength);
    m_reference->setMinimumContentsLength(kReferenceLength);
    WindowHelpers::InstallUppercase(m_reference->lineEdit());
    connect(m_reference->lineEdit(), &QLineEdit::editingFinished, this,
        [this] { m_app.session.shared.ContextReference = m_reference->currentText(); });
    m_contract = new QLineEdit(box);
    m_contract->setObjectName(QStringLiteral("Contrat"));
    m_contract->setMaxLength(kReferenceLength);
    m_contract->setMinimumWidth(m_reference->sizeHint().width());
    m_contract->setMaximumWidth(m_reference->sizeHint().width());
    WindowHelpers::InstallUppercase(m_contract);
    WindowHelpers::SelectAllOnFocus(m_contract);
    auto *referenceLabel = new QLabel(QStringLiteral("&Référence du chant"), box);
    referenceLabel->setBuddy(m_reference);
    auto *contractLabel = new QLabel(QStringLiteral("&N° du contrat"), box);
    contractLabel->setBuddy(m_contract);
    grid->addWidget(referenceLabel, 0, 0);
    grid->addWidget(m_reference, 1, 0);
    grid->addWidget(contractLabel, 0, 1);
    grid->addWidget(m_contract, 1, 1);
    return box;
}

QWidget *ChoixReference::BuildButtons()
{
    auto *frame = new QWidget(this);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const char *name, const QString &caption, int row, int column) {
        auto *button = new QPushButton(caption, frame);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        grid->addWidget(button, row, column);
        return button;
    };
    QPushButton *ok = add("OK", QStringLiteral("&Aperçu"), 0, 0);
    ok->setDefault(true);
    ok->setToolTip(QStringLiteral("Imprimer"));
    connect(ok, &QPushButton::clicked, this, &ChoixReference::BuildPreview);
    connect(add("Cmd_exportPDF", QStringLiteral("&Exporter en PDF"), 0, 1), &QPushButton::clicked,
        this, [this] {
            PdfExport::ExportPdf(m_app, m_document, m_content ? m_content->titleLine : QString());
        });
    connect(add("Configuration", QStringLiteral("&Configuration"), 1, 0), &QPushButton::clicked,
        this, &ChoixReference::OpenConfiguration);
    connect(add("Annuler", QStringLiteral("Abandonner"), 1, 1), &QPushButton::clicked, this,
        &QDialog::reject);
    return frame;
}

int ChoixReference::exec()
{
    if (const QMainWindow *frame = m_app.MainWindow()) {
        resize(frame->size());
        WindowHelpers::CentreOverMainWindow(this, frame);
    }
    m_reference->setEditText(QString());
    if (!Activate()) {
        done(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

bool ChoixReference::Activate()
{
    SharedState &shared = m_app.session.shared;
    m_content = SongPrintContent::Gather(m_app.session.database, shared.ContextSongNumber);
    if (!m_content)
        return false;
    m_title->setText(m_content->titleLine);
    if (m_reference->currentText().trimmed().isEmpty())
        m_reference->setEditText(shared.ContextReference.left(kReferenceLength));
    const QString typed = m_reference->currentText();
    m_reference->clear();
    m_reference->addItems(m_content->references);
    m_reference->setEditText(typed);
    m_contract->setText(m_app.session.listSettings.ContractNumber);
    if (!m_content->lyricsFound) {
        m_app.prompter().Inform(QStringLiteral("Fichier des paroles vide"));
        return false;
    }
    if (m_reference->currentText().isEmpty())
        m_reference->setEditText(m_content->DefaultReference());
    BuildPreview();
    return true;
}

void ChoixReference::BuildPreview()
{
    if (!m_content)
        return;
    Session &session = m_app.session;
    session.listSettings.ContractNumber = m_contract->text();
    m_app.progress.SetBusy(true);
    const SongPrintLayout layout
        = SongPrintout::Lay(*m_content, SongPrintOptions::FromSettings(session.settings),
            m_reference->currentText(), session.listSettings.ContractNumber);
    SongSheet::Build(m_document, layout);
    m_preview->SetDocument(&m_document);
    m_app.progress.SetBusy(false);
}

void ChoixReference::OpenConfiguration()
{
    Config_Impression_Cht configuration(m_app, this);
    configuration.exec();
    if (!Activate())
        done(Rejected);
}

void ChoixReference::done(int result)
{
    SharedState &shared = m_app.session.shared;
    shared.ContextReference.clear();
    shared.ContextSongNumber = 0;
    m_preview->SetDocument(nullptr);
    QDialog::done(result);
}
