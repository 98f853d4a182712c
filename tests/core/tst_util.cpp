// The porting rules: windows-1252 bytes, line ends, upper case, number texts, names whose case
// differs, and logical paths that must stay inside the root folder.

#include "util/AnsiCase.h"
#include "util/CaseInsensitivePath.h"
#include "util/Cp1252.h"
#include "util/LogicalPath.h"
#include "util/NumberText.h"
#include "util/RowOrder.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each private slot is one QtTest case; a slot named with "_data" fills a table whose rows run the
// slot of the same name through QFETCH.
class TestUtil : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        // One byte of each value from 0 to 255, so the round trip covers the whole single-byte
        // range and not only printable text.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = Cp1252::decode(all);
        // Must hold even for the bytes windows-1252 leaves unassigned, so decode has to map them
        // to characters that encode maps back to the same byte.
        QCOMPARE(Cp1252::encode(text), all);
        // Tells windows-1252 from Latin-1: under Latin-1, byte 0x80 would decode to U+0080 and not
        // to the euro sign.
        QCOMPARE(text[0x80], QChar(0x20AC));
        QCOMPARE(text[0x9C], QChar(0x153)); // œ
        // A character with no windows-1252 byte is written as a single '?'.
        QCOMPARE(Cp1252::encode(QStringLiteral("日")), QByteArray("?"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList { u"a"_s, u"b"_s };
        QTest::newRow("lf") << QByteArray("a\nb") << QStringList { u"a"_s, u"b"_s };
        QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList { u"a"_s, u"b"_s };
        // CR LF counts as one line end, while a lone CR or LF each ends a line of its own: "a",
        // CRLF, CRLF, LF, "b" gives a, "", "", b.
        QTest::newRow("blank lines kept")
            << QByteArray("a\r\n\r\n\nb") << QStringList { u"a"_s, u""_s, u""_s, u"b"_s };
        // A final line end adds no empty last line (see "crlf"), so only input made of a line end
        // alone yields one empty line; empty input yields none.
        QTest::newRow("empty file") << QByteArray() << QStringList {};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList { u""_s };
        // Input bytes are read as windows-1252: 0xEB becomes ë.
        QTest::newRow("ansi") << QByteArray("No\xEBl\r\n") << QStringList { u"Noël"_s };
    }

    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::SplitLines(bytes), lines);
    }

    void writersUseCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        // The last line also gets CR LF, an empty QString becomes an empty line, and the text is
        // written as windows-1252 (ë as 0xEB).
        QVERIFY(TextFile::WriteLines(path, { QStringLiteral("Noël"), QString() }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("No\xEBl\r\n\r\n"));
    }

    void upperCaseKeepsLength()
    {
        // ß and µ stay as they are: their Unicode upper case ("SS", or a Greek capital with no
        // windows-1252 byte) would change the length or the encoding.
        QCOMPARE(AnsiCase::upper(QStringLiteral("éèœÿçßµa")), QStringLiteral("ÉÈŒŸÇßµA"));
    }

    void rowOrder()
    {
        // The key drops accents and capitalises; æ and œ become two letters, so a key can be
        // longer than its cell, while ß stays and ð only becomes Ð.
        QCOMPARE(RowOrder::Key(u"àÁâãÄå æ ç èÉêË ìÍîÏ ñ òÓôõÖø œ ùÚûÜ ýÿ ßð"_s),
            u"AAAAAA AE C EEEE IIII N OOOOOO OE UUUU YY ßÐ"_s);
        // Ties go by the cell itself, by code points: capitals first, accents after.
        QVERIFY(RowOrder::Less(u"ECOLE"_s, u"École"_s));
        QVERIFY(RowOrder::Less(u"École"_s, u"école"_s));
        // Keys are compared before cells: "ECOLE" sorts before "ECOLES", so cell code points only
        // break ties between equal keys.
        QVERIFY(RowOrder::Less(u"école"_s, u"ECOLES"_s));
        QCOMPARE(RowOrder::Compare(u"Noël"_s, u"Noël"_s), 0);
        // Keys are AME for rows 2 and 4 and MER for rows 1, 3 and 5; 'A' comes before 'Â' by code
        // point, so 4 comes before 2, the two identical "MER" cells keep their given order 1 then
        // 3, and lower-case "mer" comes last.
        QList<QStringList> rows { { u"MER"_s, u"1"_s }, { u"Âme"_s, u"2"_s }, { u"MER"_s, u"3"_s },
            { u"AME"_s, u"4"_s }, { u"mer"_s, u"5"_s } };
        RowOrder::Sort(rows, 0);
        QStringList order;
        for (const QStringList &row : rows)
            order.append(row[1]);
        QCOMPARE(order, (QStringList { u"4"_s, u"2"_s, u"1"_s, u"3"_s, u"5"_s }));
    }

    void isNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("plain") << u"12"_s << true;
        // Blanks around the text and a leading sign are accepted, but the whole text must be a
        // number: a sign alone or an exponent with no digits fails.
        QTest::newRow("blanks and sign") << u" -7 "_s << true;
        QTest::newRow("decimals") << u"7.5"_s << true;
        QTest::newRow("comma decimals") << u"7,5"_s << true;
        QTest::newRow("exponent") << u"1E3"_s << true;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("reference") << u"CHR 12"_s << false;
        QTest::newRow("trailing letters") << u"12abc"_s << false;
        QTest::newRow("sign alone") << u"-"_s << false;
        QTest::newRow("bad exponent") << u"1E"_s << false;
    }

    void isNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(NumberText::IsNumeric(text), numeric);
    }

    void numbers()
    {
        // The value is read from the longest numeric start and is 0 when there is none; blanks
        // between digits are skipped, so " 1 2.5x" gives 12.5.
        QCOMPARE(NumberText::LeadingValue(u"12abc"), 12.0);
        QCOMPARE(NumberText::LeadingValue(u"abc"), 0.0);
        QCOMPARE(NumberText::LeadingValue(u" 1 2.5x"), 12.5);
        // Halves round to the even integer: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
        QCOMPARE(NumberText::ToInt32(2.5), std::optional<qint32>(2));
        QCOMPARE(NumberText::ToInt32(3.5), std::optional<qint32>(4));
        QCOMPARE(NumberText::ToInt32(-2.5), std::optional<qint32>(-2));
        // 40000 is above 32767, so the result is an empty optional rather than a wrapped value.
        QCOMPARE(NumberText::ToInt16(40000.0), std::optional<qint16>());
        // Zero gives empty text here, but "0" from Plain; SignBlank puts a blank where a minus
        // sign would go.
        QCOMPARE(NumberText::Hashes(0), QString());
        QCOMPARE(NumberText::Hashes(12), QStringLiteral("12"));
        QCOMPARE(NumberText::TwoDigits(8), QStringLiteral("08"));
        QCOMPARE(NumberText::Plain(0), QStringLiteral("0"));
        QCOMPARE(NumberText::SignBlank(125), QStringLiteral(" 125"));
        QCOMPARE(NumberText::SignBlank(-3), QStringLiteral("-3"));
    }

    void namesResolveWhateverTheirCase()
    {
        QTemporaryDir dir;
        // The names on disk use one mix of case; the lookup below spells each part differently and
        // must get the disk's spelling back for every part.
        QDir(dir.path()).mkpath(QStringLiteral("OREUN/Korvelin.rvx"));
        QFile(dir.path() + QStringLiteral("/OREUN/Korvelin.rvx/Kvg-gest.RVX"))
            .open(QIODevice::WriteOnly);
        QCOMPARE(CaseInsensitivePath::Resolve(
                     dir.path(), QStringLiteral("Oreun/KORVELIN.RVX/KVG-GEST.RVX")),
            dir.path() + QStringLiteral("/OREUN/Korvelin.rvx/Kvg-gest.RVX"));
        // A new name keeps the spelling it was given.
        QCOMPARE(CaseInsensitivePath::Child(dir.path(), QStringLiteral("Neuf.TXT")),
            dir.path() + QStringLiteral("/Neuf.TXT"));
    }

    void logicalPaths_data()
    {
        QTest::addColumn<QString>("logical");
        QTest::addColumn<QString>("local"); // relative to the drive, empty when refused
        // Rows without an expected path are refused: a path outside the root folder, a ".." that
        // climbs out, a name containing a colon, or the root folder alone.
        QTest::newRow("text file")
            << u"\\Oreun\\Kvl-Txt.RVX\\PRG12.TXT"_s << u"Oreun/Kvl-Txt.RVX/PRG12.TXT"_s;
        // The drive letter is dropped, and the root part takes the spelling found on disk
        // ("Oreun"), while X.TXT, which does not exist, keeps the spelling it was given.
        QTest::newRow("drive letter") << u"C:\\OREUN\\X.TXT"_s << u"Oreun/X.TXT"_s;
        QTest::newRow("outside root") << u"\\Windows\\win.ini"_s << u""_s;
        QTest::newRow("climbs out") << u"\\Oreun\\..\\..\\etc\\passwd"_s << u""_s;
        QTest::newRow("stream name") << u"\\Oreun\\a:b"_s << u""_s;
        QTest::newRow("root alone") << u"\\Oreun"_s << u""_s;
    }

    void logicalPaths()
    {
        QFETCH(QString, logical);
        QFETCH(QString, local);
        QTemporaryDir dir;
        // Existing folders let the mapping take their spelling on disk.
        QDir(dir.path()).mkpath(QStringLiteral("Oreun/Kvl-Txt.RVX"));
        const QString mapped = LogicalPath::ToLocal(dir.path(), logical);
        // A refused path maps to an empty QString; an accepted one maps to the temporary drive, a
        // '/' and the expected relative text.
        QCOMPARE(mapped, local.isEmpty() ? QString() : dir.path() + u'/' + local);
    }
};

QTEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
