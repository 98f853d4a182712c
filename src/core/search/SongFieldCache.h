#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;

// The titles and the authors of every song, upper-cased and folded for searching, read once
// from the song file and kept for the session's open database, so that a search over 32,767
// songs looks through one prepared text instead of decoding every record again. They are read
// again when the song file changed: another path, size or modification time, another song
// count, or anything written through the database since (a write may keep size and time).
class SongFieldCache
{
public:
    enum class Group { Titles, Authors };

    // One group's fields of every song, song 1's first, each song's in the order the search
    // tries them (titles: translated 2, translated 1, original 2, original 1; authors: 1, 2).
    class Fields
    {
    public:
        int SongCount() const { return m_songCount; }
        int PerSong() const { return m_perSong; }
        // The fields one after the other, each followed by a line feed.
        std::u16string_view Text() const { return m_text; }
        // Field k (0-based, in search order) of song 1..SongCount(), folded.
        std::u16string_view Field(int song, int k) const;
        // Blank fields (nothing but blanks) never match: an empty extract would otherwise add
        // empty parts between the " / " of a row.
        bool IsBlank(int song, int k) const { return m_blank[Index(song, k)]; }
        // The song whose fields hold position pos of Text().
        int SongAt(size_t pos) const;
        // Where song's first field starts in Text() (song = SongCount() + 1: the end).
        size_t SongStart(int song) const { return m_starts[Index(song, 0)]; }

    private:
        friend class SongFieldCache;
        size_t Index(int song, int k) const { return size_t(song - 1) * m_perSong + k; }

        int m_songCount = 0;
        int m_perSong = 0;
        std::u16string m_text;
        std::vector<quint32> m_starts; // one per field, then the end
        std::vector<bool> m_blank;
    };

    // The group's fields as the song file holds them now (an unreadable file holds no song).
    const Fields &Of(Database &db, Group group);
    // Forgets everything (the database was closed).
    void Forget();

private:
    struct Stamp
    {
        QString path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        int songCount = 0;
        quint64 changes = 0;
        bool operator==(const Stamp &) const = default;
    };

    static Stamp StampOf(Database &db);
    void Build(Database &db);

    std::optional<Stamp> m_stamp;
    Fields m_titles;
    Fields m_authors;
};
