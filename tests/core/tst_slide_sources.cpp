// Where a slide's content comes from on a real drive: the song record, its lyrics file (restored
// from the stores when missing), its administrators, the contract number and its own settings
// file; and the projection's list of songs read from the personal list file.

#include "FixtureDrive.h"
#include "lists/PersonalListFile.h"
#include "projection/ProjectionList.h"
#include "projection/SlideLoader.h"
#include "projection/SongCfgFile.h"
#include "search/TitleProposals.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSlideSources : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;
    std::unique_ptr<Session> m_session;

    // The songs of the personal list, as the projection takes them when it opens.
    std::vector<ProjectionEntry> ListSongs(const QString &path) const
    {
        std::vector<ProjectionEntry> songs;
        const int count = m_session->database.Counts().SongCount;
        for (const PersonalListRow &row : PersonalListFile::LoadSongs(path, count))
            songs.push_back({ row.key, row.title, row.number });
        return songs;
    }
    QString Lyrics(const QString &name) const { return m_drive.TextFolder() + u'/' + name; }
    bool Load(int song, Slide &slide, ProjectionSettings *resolved = nullptr)
    {
        return SlideLoader::Load(m_session->database, m_session->settings,
            m_session->listSettings.ContractNumber, song, slide, resolved);
    }

private slots:
    void initTestCase()
    {
        AdminRecord holder;
        holder.AdminName = u"Alpha"_s;
        holder.AdministeredBy = 2;
        AdminRecord end;
        end.AdminName = u"Beta"_s;
        end.Address1 = u"1 rue X"_s;
        m_drive.AddAdministrator(holder);
        m_drive.AddAdministrator(end);

        ChantRecord translated = FixtureDrive::Song(u"Original"_s, u"Auteur"_s, u"Ré"_s);
        translated.Titre1Trdn = u"Traduit"_s;
        translated.CopyrightYear = 1990;
        translated.CopyrightAdmin = 1;
        translated.TranslationYear = 2001;
        translated.TranslationAdmin = 2;
        m_drive.AddSong(translated); // 1: lyrics packed in the publisher's store
        m_drive.AddSong(FixtureDrive::Song(u"Avec ligne ©"_s, u"B"_s)); // 2: own © line
        m_drive.AddSong(FixtureDrive::Song(u"Sans paroles"_s)); // 3: no lyrics anywhere
        ChantRecord own = FixtureDrive::Song(u"Chant à nous"_s, u"Nous"_s);
        own.SeriesLetter = u"S"_s;
        own.TextNumber = 1;
        m_drive.AddSong(own); // 4: the user's own song

        m_drive.WriteText(m_drive.DataFile(u"KVG-CPR"_s),
            { u"$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT"_s, u"Ligne un"_s, QString(), u"Ligne deux"_s });
        m_drive.WriteText(
            Lyrics(u"PRG2.TXT"_s), { u"Seule ligne"_s, u"©Texte et musique : B"_s, u"ignorée"_s });
        m_drive.WriteText(Lyrics(u"PRS1.TXT"_s), { u"À nous"_s });
        m_session = m_drive.Open();
        m_session->listSettings.ContractNumber = u"C-42"_s;
    }

    void publisherSongFromTheStore()
    {
        Slide slide;
        QVERIFY(Load(1, slide));
        QCOMPARE(slide.RowCount(), 3 * (3 + 5));
        QCOMPARE(slide.rows[0].text, u"Traduit"_s);
        QCOMPARE(slide.rows[2].text, u"Ligne un"_s);
        QVERIFY(slide.rows[3].IsBlank());
        QCOMPARE(slide.rows[4].text, u"Ligne deux"_s);
        QCOMPARE(slide.rows[6].text,
            u"Auteur\n© 1990 Alpha/Beta\n© Traduction 2001 Beta 1 rue X\nContrat RVX n° C-42"_s);
        QVERIFY(QFile::exists(Lyrics(u"PRG1.TXT"_s))); // restored, and kept as a loose file
    }

    void copyrightLineOfTheFile()
    {
        Slide slide;
        QVERIFY(Load(2, slide));
        QCOMPARE(slide.RowCount(), 3 * (1 + 5));
        QCOMPARE(slide.rows[4].text, u"B\n©Texte et musique : B"_s);
    }

    void missingLyricsLeaveNoFile()
    {
        Slide slide;
        QVERIFY(Load(3, slide));
        QCOMPARE(slide.RowCount(), 15);
        QCOMPARE(slide.rows[3].text, u"\n©  \nContrat RVX n° C-42"_s);
        QVERIFY(!QFile::exists(Lyrics(u"PRG3.TXT"_s)));
    }

    void userSong()
    {
        Slide slide;
        QVERIFY(Load(4, slide));
        QCOMPARE(slide.rows[2].text, u"À nous"_s);
        QCOMPARE(slide.rows[4].text, u"Nous\n\nContrat RVX n° C-42"_s);
    }

    void ownSettingsFile()
    {
        const QString path = SongCfgFile::PathOf(m_session->folders, 2);
        QCOMPARE(path, m_drive.DataFolder() + u"/Donnees chant 2.CFG"_s);
        QVERIFY(SongCfgFile::Write(path, { u"fond.jpg"_s, u"255"_s, u"N30O"_s, u"Serif"_s }));
        Slide slide;
        ProjectionSettings settings;
        QVERIFY(Load(2, slide, &settings));
        QCOMPARE(settings.picturePath, u"fond.jpg"_s);
        QVERIFY(!settings.mosaic);
        QCOMPARE(slide.rows[2].size, 30.0);
        QCOMPARE(slide.rows[2].font, u"Serif"_s);
        QVERIFY(slide.rows[2].threeD);
        SongCfgFile::Remove(path);
        QVERIFY(Load(2, slide, &settings));
        QCOMPARE(slide.rows[2].size, 24.0);
        QVERIFY(settings.mosaic);
    }

    void songOutsideTheFile()
    {
        Slide slide;
        QVERIFY(!Load(0, slide));
        QVERIFY(!Load(5, slide));
    }

    void titleProposals()
    {
        QStringList proposed;
        const auto answerWith = [&proposed](TitleProposals::Answer answer) {
            return [&proposed, answer](int song, const QString &line) {
                proposed.append(QString::number(song) + u':' + line.trimmed());
                return answer;
            };
        };
        Progress none;
        // Words of the author's name match too, since the title line ends with it.
        QCOMPARE(TitleProposals::Find(m_session->database, u"NOUS"_s, none,
                     answerWith(TitleProposals::Answer::Take)),
            4);
        QCOMPARE(proposed, QStringList { u"4:Chant à nous (Nous)"_s });
        proposed.clear();
        QCOMPARE(TitleProposals::Find(m_session->database, QString(), none,
                     answerWith(TitleProposals::Answer::Next)),
            0);
        QCOMPARE(proposed.size(), 4); // an empty text proposes every song in turn
        proposed.clear();
        QCOMPARE(TitleProposals::Find(
                     m_session->database, u"A"_s, none, answerWith(TitleProposals::Answer::Stop)),
            0);
        QCOMPARE(proposed.size(), 1);
    }

    void projectionListFromThePersonalList()
    {
        const QString path = m_drive.DataFile(u"KVL-REUN"_s);
        QStringList lines { u"Ré\tHors base\t"_s, u"Do\tPremier\t1"_s, u"\tPas un chant\t999"_s };
        for (int i = 0; i < 260; ++i)
            lines.append(u"\tChant\t"_s + QString::number(2 + i % 3));
        lines.append(u"\tJamais lu\t3"_s);
        QVERIFY(TextFile::WriteLines(path, lines));

        ProjectionList list;
        list.Load(ListSongs(path));
        // Of the 250 rows the list holds, the free row and the number naming no song are left out.
        QCOMPARE(list.Count(), 248);
        QCOMPARE(list.Entries().front().title, u"Premier"_s);
        QCOMPARE(list.Selected(), -1);
        QCOMPARE(list.PreviousIndex(), -1);
        QCOMPARE(list.NextIndex(), 0);

        list.Select(list.Count() - 1);
        QCOMPARE(list.NextIndex(), -1);
        bool appended = false;
        QCOMPARE(list.Record(5, u"Fa  "_s, u"Chant à nous (Nous)   "_s, &appended), 248);
        QVERIFY(appended);
        QCOMPARE(list.Entries().back().key, u"Fa"_s);
        QCOMPARE(list.Entries().back().title, u"Chant à nous (Nous)"_s);
        QCOMPARE(list.Entries().back().number, u"5"_s);
        QCOMPARE(list.PreviousIndex(), 247);

        // A song listed twice: the selected entry stays selected, so stepping goes on from it.
        list.Select(4); // song 2 again (entries 1, 4, 7... hold song 2)
        QCOMPARE(list.Record(2, {}, {}, &appended), 4);
        QVERIFY(!appended);
        QCOMPARE(list.NextIndex(), 5);
        list.Select(5); // song 3: not song 2, so its first entry is taken
        QCOMPARE(list.Record(2, {}, {}), 1);

        QFile::remove(path);
        list.Load(ListSongs(path));
        QCOMPARE(list.Count(), 0);
        QVERIFY(QFile::exists(path)); // created empty
        QCOMPARE(list.NextIndex(), -1);
    }
};

QTEST_GUILESS_MAIN(TestSlideSources)
#include "tst_slide_sources.moc"
