#pragma once

#include <QString>

#include <functional>

class Folders;

// Where a swap can fail (as a file system error would make it fail) or be cut short (as a crash
// would cut it), for the tests.
enum class SwapStep { SafetyMade, DataSetAside, TextSetAside, StagingInPlace, TextMade, Done };

struct SwapResult
{
    bool ok = true;
    // French, when the swap failed and everything was put back.
    QString reason;
};

// Replaces the database of one folder code by a staged copy of its data folder, all or nothing:
// the restore of a backup and the publisher's update prepare the new data folder in the staging
// folder, then swap it in. The staging and safety folders live in the root folder, beside the
// folders they replace, so that every step is one rename.
//
// The swap, once the staging folder holds the complete new data folder:
//  1. the safety folder is made, empty;
//  2. the data folder is moved into it;
//  3. the text folder is moved into it (when there is one);
//  4. the staging folder becomes the data folder (from here on the new database is in place);
//  5. an empty text folder is made;
//  6. the safety folder is deleted.
// With keepTextFolder (the update, which changes no lyrics file) steps 3 and 5 are left out and
// the text folder stays where it is.
// A failure at steps 1-5 puts every folder back as it was and deletes the staging folder. A
// crash is mended at the next start (Recover): while the staging folder exists the swap is
// undone, once it is gone the swap is ended.
class FolderSwap
{
public:
    // For the code in force in folders.
    explicit FolderSwap(const Folders &folders);

    // "Cantrelo-<code>.nouveau" and "Cantrelo-<code>.ancien" in the root folder.
    QString StagingFolder() const;
    QString SafetyFolder() const;

    // An empty staging folder (what a former attempt left there is removed first).
    bool PrepareStaging(QString *reason);
    void DiscardStaging();
    SwapResult Swap();

    // Ends or undoes the swap a crash interrupted, for the code in force.
    void Recover();
    // The same for every code whose staging or safety folder lies in the root folder: the
    // start-up runs it before any folder is opened.
    static void RecoverAll(const QString &rootFolder);

    // The update keeps the loose lyrics files and the concordance's folder; the restore empties it.
    bool keepTextFolder = false;

    // Test seams: failAt answers true to make a step fail; proceed answers false to stop right
    // after a step, leaving the folders as a crash would.
    std::function<bool(SwapStep step)> failAt;
    std::function<bool(SwapStep step)> proceed;

private:
    FolderSwap(const QString &rootFolder, const QString &code);

    QString Child(const QString &dir, const QString &name) const;
    QString DataFolder() const;
    QString TextFolder() const;
    bool Step(SwapStep step, const std::function<bool()> &action) const;
    bool Proceed(SwapStep step) const;
    // Moves back what the safety folder holds and removes the safety and staging folders.
    void Undo();
    void Finish();
    SwapResult Failure(const QString &reason);

    QString m_root;
    QString m_code;
};
