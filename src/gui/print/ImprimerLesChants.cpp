#include "print/ImprimerLesChants.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "print/ChoixReference.h"
#include "songs/SongEntry.h"
#include "util/NumberText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

ImprimerLesChants::ImprimerLesChants(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("ImprimerLesChants"));
    setWindowTitle(QStringLiteral("Imprimer les chants"));
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("NumeroChant"));
    m_entry->setMaxLength(kEntryLength);
    QFont font = m_entry->font();
    font.setPointSize(12);
    m_entry->setFont(font);
    WindowHelpers::InstallUppercase(m_entry);
    WindowHelpers::SelectAllOnFocus(m_entry);
    auto *label = new QLabel(QStringLiteral("N° du chant à &imprimer"), this);
    label->setBuddy(m_entry);
    auto *print = new QPushButton(QStringLiteral("&Imprimer"), this);
    print->setObjectName(QStringLiteral("Imprimer"));
    print->setDefault(true);
    print->setToolTip(QStringLiteral("Imprimer"));
    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("Fermer"));
    close->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &ImprimerLesChants::PrintEntry);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_entry);
    layout->addLayout(buttons);
    if (const QMainWindow *frame = app.MainWindow())
        WindowHelpers::CentreOverMainWindow(this, frame);
}

void ImprimerLesChants::PrintEntry()
{
    const int song = SongEntry::Read(m_app, m_entry, CountStyle::SignBlank);
    if (song == 0)
        return;
    SharedState &shared = m_app.session.shared;
    shared.ContextSongNumber = qint16(song);
    // A song asked for by its songbook reference is printed under that reference.
    shared.ContextReference
        = NumberText::IsNumeric(m_entry->text()) ? QString() : m_entry->text().trimmed();
    ChoixReference sheet(m_app, this);
    sheet.exec();
    m_entry->setFocus();
    m_entry->selectAll();
}
