#include "FixtureMedium.h"

#include "TestFiles.h"
#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/GestionRecord.h"
#include "records/RecueilRecord.h"
#include "util/Cp1252.h"

#include <QDir>

FixtureMedium::FixtureMedium(const QString &root, const QString &code)
    : m_folder(root + QStringLiteral("/OREUN/KORVELIN.") + code)
    , m_code(code)
{
    QDir().mkpath(m_folder);
    GestionRecord general;
    general.SupplierName = QStringLiteral("Éditeur de la mise à jour");
    Write(QStringLiteral("KVG-GEST"), general.ToBytes());
    Write(QStringLiteral("KVG-ADMT"), {});
    ChantRecord first;
    first.Titre1 = QStringLiteral("Premier corrigé");
    first.Cle = QStringLiteral("Ré");
    ChantRecord second;
    second.Titre1 = QStringLiteral("Nouveau");
    Write(QStringLiteral("KVG-CHT"), first.ToBytes() + second.ToBytes());
    RecueilRecord book;
    book.NomRecueil = QStringLiteral("Recueil de l'éditeur");
    book.NomAbregeDuRecueil = QStringLiteral("PUB");
    book.InUse = QStringLiteral("O");
    Write(QStringLiteral("KVG-REC"), book.ToBytes());
    Write(QStringLiteral("KVG-CREC"), ChantRecueilLink { 1, 2, 7 }.ToBytes());
    Write(QStringLiteral("KVG-CPR"),
        Cp1252::encode(QStringLiteral("$$\\Oreun\\Kvl-Txt.") + code
            + QStringLiteral("\\PRG2.TXT\r\nTexte nouveau\r\n")));
}

QString FixtureMedium::File(const QString &baseName) const
{
    return m_folder + u'/' + baseName + u'.' + m_code;
}

void FixtureMedium::Write(const QString &baseName, const QByteArray &bytes) const
{
    TestFiles::Write(File(baseName), bytes);
}
