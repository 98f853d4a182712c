#include "DemoDatabase.h"

#include "DemoLyrics.h"

#include "records/AdminRecord.h"
#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/GestionRecord.h"
#include "records/RecueilRecord.h"
#include "settings/Folders.h"
#include "util/NumberText.h"
#include "util/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kMaxSongs = 32767;

struct DemoSongbook
{
    const char16_t *name;
    const char16_t *abbreviation;
    const char16_t *publisher;
    const char16_t *inUse;
};

const DemoSongbook kSongbooks[] = {
    { u"Chants de Fête", u"CHF", u"Éditions du Cantique", u"O" },
    { u"Noëls de France", u"NOEL", u"Chorale Saint-Exemple", u"O" },
    { u"Ancien recueil", u"ANC", u"Éditions du Cantique", u"N" },
};
// The songbook only the update medium brings.
const DemoSongbook kUpdateSongbook { u"Hymnes latines", u"LAT", u"Éditions du Cantique", u"O" };

AdminRecord Admin(const char16_t *code, const char16_t *name, const char16_t *a1,
    const char16_t *a2, const char16_t *a3, const char16_t *a4, qint16 by)
{
    AdminRecord r;
    r.AdminCode = QString::fromUtf16(code);
    r.AdminName = QString::fromUtf16(name);
    r.Address1 = QString::fromUtf16(a1);
    r.Address2 = QString::fromUtf16(a2);
    r.Address3 = QString::fromUtf16(a3);
    r.Address4 = QString::fromUtf16(a4);
    r.AdministeredBy = by;
    return r;
}

// Fictitious rights holders; the chorale is represented by the publishing house.
std::vector<AdminRecord> Administrators()
{
    return {
        Admin(u"EDCANT", u"Éditions du Cantique", u"12 rue des Orgues", u"", u"00100 Exempleville",
            u"France", 0),
        Admin(u"CHORALE", u"Chorale Saint-Exemple", u"3 place du Temple", u"BP 7",
            u"00200 Villeneuve", u"France", 1),
        Admin(u"PSAUTIER", u"Société du Psautier", u"8 quai des Hymnes", u"",
            u"1200 Genève-Exemple", u"Suisse", 0),
        Admin(u"TRADUCT", u"Fonds des Traductions", u"5 allée des Copistes", u"", u"00300 Bourg",
            u"France", 0),
    };
}

// A small deterministic generator for the synthetic songs.
class Lcg
{
public:
    explicit Lcg(quint32 seed)
        : m_state(seed)
    { }
    int Next(int bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(bound));
    }

private:
    quint32 m_state;
};

const char16_t *const kWords[] = {
    u"gloire",
    u"louange",
    u"Seigneur",
    u"lumière",
    u"paix",
    u"joie",
    u"grâce",
    u"amour",
    u"chemin",
    u"espérance",
    u"cœur",
    u"chantons",
    u"éternel",
    u"fidèle",
    u"berger",
    u"étoile",
    u"matin",
    u"rivière",
    u"montagne",
    u"pardon",
    u"Noël",
    u"âme",
    u"vie",
    u"royaume",
};
const char16_t *const kAuthors[]
    = { u"Anne Morel", u"Jean Dufour", u"Élise Martin", u"Paul Girard", u"Traditionnel" };
const char16_t *const kKeys[] = { u"Do", u"Ré", u"Mi b", u"Fa", u"Sol", u"La m", u"Si b" };

QString Word(Lcg &lcg)
{
    return QString::fromUtf16(kWords[lcg.Next(std::size(kWords))]);
}

DemoDatabase::Song SyntheticSong(int index)
{
    Lcg lcg(quint32(index) * 2654435761u);
    DemoDatabase::Song song;
    QString title = Word(lcg) + u' ' + Word(lcg) + u' ' + Word(lcg);
    title[0] = title[0].toUpper();
    song.Titre1 = title + u' ' + NumberText::Plain(index);
    song.Auteur1 = QString::fromUtf16(kAuthors[lcg.Next(std::size(kAuthors))]);
    song.Cle = QString::fromUtf16(kKeys[lcg.Next(std::size(kKeys))]);
    song.Tempo = QStringLiteral("Modéré");
    song.Source = QStringLiteral("Recueil d'essai");
    song.lyrics = DemoLyrics::Lyrics(index);
    return song;
}

bool WriteRecords(const QString &path, const QByteArray &bytes, QString *error)
{
    if (TextFile::WriteBytes(path, bytes))
        return true;
    *error = QStringLiteral("Impossible d'écrire ") + path;
    return false;
}

// The record text named by a key of the source file, or nullptr.
QString *TextFieldOf(DemoDatabase::Song &song, const QString &key)
{
    using Field = QString DemoDatabase::Song::*;
    static const std::pair<const char *, Field> kFields[] = {
        { "Titre1", &DemoDatabase::Song::Titre1 },
        { "Titre2", &DemoDatabase::Song::Titre2 },
        { "Titre1Trdn", &DemoDatabase::Song::Titre1Trdn },
        { "Titre2Trdn", &DemoDatabase::Song::Titre2Trdn },
        { "Auteur1", &DemoDatabase::Song::Auteur1 },
        { "Auteur2", &DemoDatabase::Song::Auteur2 },
        { "References", &DemoDatabase::Song::References },
        { "Source", &DemoDatabase::Song::Source },
        { "Cle", &DemoDatabase::Song::Cle },
        { "Tempo", &DemoDatabase::Song::Tempo },
    };
    for (const auto &[name, field] : kFields) {
        if (key == QLatin1String(name))
            return &(song.*field);
    }
    return nullptr;
}

} // namespace

QString DemoDatabase::DefaultSourcePath()
{
    return QStringLiteral(CANTRELO_DEMO_SONGS);
}

std::vector<DemoDatabase::Song> DemoDatabase::ReadSongs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Fichier introuvable : ") + path;
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::vector<Song> songs;
    Song *song = nullptr;
    bool inLyrics = false;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line == QStringLiteral("@@SONG")) {
            songs.emplace_back();
            song = &songs.back();
            inLyrics = false;
        } else if (line == QStringLiteral("@@LYRICS")) {
            inLyrics = song != nullptr;
        } else if (line == QStringLiteral("@@END")) {
            while (song && !song->lyrics.isEmpty() && song->lyrics.last().isEmpty())
                song->lyrics.removeLast();
            song = nullptr;
            inLyrics = false;
        } else if (song && inLyrics) {
            song->lyrics.append(line);
        } else if (song) {
            const qsizetype colon = line.indexOf(u':');
            if (colon < 0)
                continue;
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            if (QString *field = TextFieldOf(*song, key))
                *field = value;
            else if (key == QStringLiteral("Recueils"))
                for (const QString &ref : value.split(u';', Qt::SkipEmptyParts))
                    song->songbookReferences.append(ref.trimmed());
            else if (key == QStringLiteral("Copyright") && !value.isEmpty())
                for (const QString &part : value.split(QStringLiteral(" | ")))
                    song->copyrightBlock.append(part.trimmed());
        }
    }
    if (songs.empty())
        *error = QStringLiteral("Aucun chant dans ") + path;
    return songs;
}

namespace {

struct DemoFiles
{
    QByteArray admins, songs, store, songbooks, links;
};

int SongbookIndex(const QString &abbreviation)
{
    for (int i = 0; i < int(std::size(kSongbooks)); ++i) {
        if (QString::fromUtf16(kSongbooks[i].abbreviation) == abbreviation)
            return i + 1;
    }
    return 0;
}

void AddLink(DemoFiles &files, int songbook, int song, int number)
{
    ChantRecueilLink link;
    link.Songbook = qint16(songbook);
    link.Song = qint16(song);
    link.NumberInSongbook = qint16(number);
    files.links.append(link.ToBytes());
}

// The largest database also carries as many songbooks as the program handles and 100,000
// links spread over the added ones, each number used once per songbook.
void AddFullSizeSongbooks(DemoFiles &files, int songs)
{
    constexpr int kMostSongbooks = 200;
    constexpr int kLinks = 100000;
    const int first = int(std::size(kSongbooks)) + 1;
    for (int b = first; b <= kMostSongbooks; ++b) {
        RecueilRecord r;
        r.NomRecueil = QStringLiteral("Recueil d'essai ") + NumberText::Plain(b);
        r.NomAbregeDuRecueil = QStringLiteral("ESS") + NumberText::Plain(b);
        r.NomEditeur = QStringLiteral("Éditions d'essai");
        r.InUse = b % 4 == 0 ? QStringLiteral("N") : QStringLiteral("O");
        r.PublisherNumber = qint16(b);
        files.songbooks.append(r.ToBytes());
    }
    const int spread = kMostSongbooks - first + 1;
    for (int k = 0; files.links.size() / ChantRecueilLink::kLength < kLinks; ++k)
        AddLink(files, first + k % spread, 1 + int((qint64(k) * 7919) % songs), 1 + k / spread);
}

// The links of a song's "Recueils" references.
void AddLinks(DemoFiles &files, const DemoDatabase::Song &song, int number)
{
    for (const QString &reference : song.songbookReferences) {
        const qsizetype blank = reference.lastIndexOf(u' ');
        const int songbook = SongbookIndex(reference.left(blank).trimmed());
        if (songbook > 0)
            AddLink(files, songbook, number, reference.mid(blank + 1).toInt());
    }
}

void AddSong(DemoFiles &files, const Folders &folders, const DemoDatabase::Song &song, int number,
    int adminCount)
{
    ChantRecord r;
    r.Titre1 = song.Titre1;
    r.Titre2 = song.Titre2;
    r.Titre1Trdn = song.Titre1Trdn;
    r.Titre2Trdn = song.Titre2Trdn;
    r.Auteur1 = song.Auteur1;
    r.Auteur2 = song.Auteur2;
    r.References = song.References;
    r.Source = song.Source;
    r.Cle = song.Cle;
    r.Tempo = song.Tempo;
    r.SeriesLetter = QStringLiteral("G");
    r.TextNumber = qint16(number);
    // A share of the songs carries a rights holder, one of them through a chain of two.
    if (number % 3 != 0) {
        r.CopyrightAdmin = qint16(1 + number % adminCount);
        r.CopyrightYear = qint16(1850 + number % 90);
    }
    if (!song.Titre1Trdn.isEmpty()) {
        r.TranslationAdmin = 4;
        r.TranslationYear = qint16(1900 + number % 40);
    }
    files.songs.append(r.ToBytes());

    QStringList section { QStringLiteral("$$") + folders.LogicalTextFolder()
        + QStringLiteral("\\PRG") + NumberText::Hashes(number) + QStringLiteral(".TXT") };
    section += song.lyrics;
    section += song.copyrightBlock;
    files.store.append(TextFile::JoinLines(section));
}

bool HoldsSongs(const Folders &folders)
{
    return QFileInfo(folders.DataFile(QStringLiteral("KVL-CHT"))).size() >= ChantRecord::kLength;
}

// Deletes the files (not the subfolders) of a folder.
bool EmptyFolder(const QString &folder, QString *error)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!QFile::remove(file)) {
            *error = QStringLiteral("Impossible de supprimer ") + file;
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

struct BuiltDatabase
{
    GestionRecord general;
    DemoFiles files;
    int songCount = 0;
};

// Every record and the text store of the demo database, for the text folder of folders.
BuiltDatabase Build(
    const Folders &folders, const std::vector<DemoDatabase::Song> &songs, int syntheticSongs)
{
    BuiltDatabase built;
    built.general.SupplierName = QStringLiteral("Projet Cantrelo - chants de démonstration");
    DemoFiles &files = built.files;
    std::vector<AdminRecord> admins = Administrators();
    for (int i = 1; syntheticSongs > 0 && i <= 40; ++i) {
        admins.push_back(Admin(u"", u"", u"", u"", u"", u"France", 0));
        AdminRecord &a = admins.back();
        a.AdminCode = QStringLiteral("ESS%1").arg(i, 3, 10, QLatin1Char('0'));
        a.AdminName = QStringLiteral("Éditions d'essai ") + NumberText::Plain(i);
        a.Address1 = NumberText::Plain(i) + QStringLiteral(" rue des Essais");
        a.Address3 = QStringLiteral("00400 Essai");
        a.AdministeredBy = qint16(i % 5 == 0 ? 1 : 0);
    }
    for (const AdminRecord &a : admins)
        files.admins.append(a.ToBytes());

    for (const DemoSongbook &b : kSongbooks) {
        RecueilRecord r;
        r.PublisherNumber = qint16(&b - kSongbooks + 1);
        r.NomRecueil = QString::fromUtf16(b.name);
        r.NomAbregeDuRecueil = QString::fromUtf16(b.abbreviation);
        r.NomEditeur = QString::fromUtf16(b.publisher);
        r.InUse = QString::fromUtf16(b.inUse);
        files.songbooks.append(r.ToBytes());
    }

    const int total = std::min<int>(kMaxSongs, int(songs.size()) + std::max(0, syntheticSongs));
    for (int number = 1; number <= total; ++number) {
        const bool real = number <= int(songs.size());
        const DemoDatabase::Song song = real ? songs[number - 1] : SyntheticSong(number);
        AddSong(files, folders, song, number, real ? 4 : int(admins.size()));
        AddLinks(files, song, number);
        if (!real)
            AddLink(files, 1 + number % 2, number, 100 + number);
    }
    if (total == kMaxSongs)
        AddFullSizeSongbooks(files, total);
    built.songCount = total;
    return built;
}

} // namespace

bool DemoDatabase::Write(const Folders &folders, const std::vector<Song> &songs, int syntheticSongs,
    Existing existing, QString *error)
{
    if (existing == Existing::Refuse && HoldsSongs(folders)) {
        *error = QStringLiteral("La base ") + folders.FolderCode()
            + QStringLiteral(" contient déjà des chants.");
        return false;
    }
    QDir().mkpath(folders.DataFolder());
    QDir().mkpath(folders.TextFolder());
    if (!EmptyFolder(folders.DataFolder(), error) || !EmptyFolder(folders.TextFolder(), error))
        return false;
    const BuiltDatabase built = Build(folders, songs, syntheticSongs);
    const DemoFiles &files = built.files;
    const auto path = [&](const char *base) { return folders.DataFile(QString::fromLatin1(base)); };
    return WriteRecords(path("KVG-GEST"), built.general.ToBytes(), error)
        && WriteRecords(path("KVG-ADMT"), files.admins, error)
        && WriteRecords(path("KVL-CHT"), files.songs, error)
        && WriteRecords(path("KVG-CHT"), files.songs, error)
        && WriteRecords(path("KVG-CPR"), files.store, error)
        && WriteRecords(path("KVL-REC"), files.songbooks, error)
        && WriteRecords(path("KVG-REC"), files.songbooks, error)
        && WriteRecords(path("KVL-CREC"), files.links, error)
        && WriteRecords(path("KVG-CREC"), files.links, error);
}

bool DemoDatabase::WriteFromSource(
    const Folders &folders, int syntheticSongs, Existing existing, QString *error)
{
    const std::vector<Song> songs = ReadSongs(DefaultSourcePath(), error);
    return !songs.empty() && Write(folders, songs, syntheticSongs, existing, error);
}

QString DemoDatabase::UpdateSourcePath()
{
    return QStringLiteral(CANTRELO_DEMO_UPDATE_SONGS);
}

QString DemoDatabase::WriteUpdateMedium(
    const QString &root, const QString &code, int syntheticSongs, QString *error)
{
    std::vector<Song> songs = ReadSongs(DefaultSourcePath(), error);
    const std::vector<Song> added = ReadSongs(UpdateSourcePath(), error);
    if (songs.size() < 3 || added.empty())
        return {};
    // Corrections of the publisher: a key and a title.
    songs[0].Cle = QStringLiteral("Fa");
    songs[2].Titre1 = QStringLiteral("Minuit, chrétiens (Cantique de Noël)");

    Folders folders(root);
    folders.SetFolderCode(code);
    BuiltDatabase built = Build(folders, songs, syntheticSongs);
    DemoFiles &files = built.files;
    RecueilRecord latin;
    latin.PublisherNumber = qint16(files.songbooks.size() / RecueilRecord::kLength + 1);
    latin.NomRecueil = QString::fromUtf16(kUpdateSongbook.name);
    latin.NomAbregeDuRecueil = QString::fromUtf16(kUpdateSongbook.abbreviation);
    latin.NomEditeur = QString::fromUtf16(kUpdateSongbook.publisher);
    latin.InUse = QString::fromUtf16(kUpdateSongbook.inUse);
    files.songbooks.append(latin.ToBytes());
    const int latinNumber = int(files.songbooks.size() / RecueilRecord::kLength);
    for (std::size_t i = 0; i < added.size() && built.songCount < kMaxSongs; ++i) {
        const int number = ++built.songCount;
        AddSong(files, folders, added[i], number, 4);
        AddLink(files, latinNumber, number, int(i) + 1);
    }
    // A song already there joins the new songbook too.
    AddLink(files, latinNumber, 12, int(added.size()) + 1);

    const QString medium
        = root + QStringLiteral("/OREUN/") + Folders::DataFolderName(code).toUpper();
    if (!QDir().mkpath(medium)) {
        *error = QStringLiteral("Impossible de créer ") + medium;
        return {};
    }
    const auto path
        = [&](const char *base) { return medium + u'/' + QString::fromLatin1(base) + u'.' + code; };
    const bool written = WriteRecords(path("KVG-GEST"), built.general.ToBytes(), error)
        && WriteRecords(path("KVG-ADMT"), files.admins, error)
        && WriteRecords(path("KVG-CHT"), files.songs, error)
        && WriteRecords(path("KVG-REC"), files.songbooks, error)
        && WriteRecords(path("KVG-CREC"), files.links, error)
        && WriteRecords(path("KVG-CPR"), files.store, error);
    return written ? medium : QString();
}
