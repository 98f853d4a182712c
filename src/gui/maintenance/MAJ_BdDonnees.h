#pragma once

#include "maintenance/UpdateSource.h"

#include <QDialog>
#include <QList>

#include <functional>

class App;
class QCheckBox;
class QComboBox;
class QProgressBar;
struct UpdateResult;

// The publisher's update: the drive (or folder) holding the delivery, which fields of songs
// already present are overwritten, and the update itself. A wrong disk or a failure leaves the
// window open; a done update closes it after naming its report file.
class MAJ_BdDonnees : public QDialog
{
    Q_OBJECT
public:
    using VolumeLister = std::function<QList<UpdateSource>(const QString &code)>;

    // The volumes come from lister (the mounted volumes by default).
    explicit MAJ_BdDonnees(App &app, QWidget *parent = nullptr, VolumeLister lister = {});

    static QString OtherFolderEntry();

    // Lists the volumes again, and the folders chosen so far; an optical one is selected first.
    void RefreshSources();
    // OK: runs the update.
    void RunUpdate();

private:
    void BuildControls();
    void ChooseOtherFolder();
    void SaveBoxes();
    // After a done update: the report written, its closing message, the window closed.
    void Finish(const UpdateResult &result);

    App &m_app;
    VolumeLister m_lister;
    QComboBox *m_source;
    QList<QCheckBox *> m_boxes;
    QProgressBar *m_bar;
    QList<UpdateSource> m_sources;
    QList<UpdateSource> m_chosenFolders;
    int m_lastIndex = -1;
};
