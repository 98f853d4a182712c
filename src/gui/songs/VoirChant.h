#pragma once

#include "app/ChildWindow.h"
#include "songs/SongView.h"

#include <QWidget>

class App;
class Grid;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The song viewer "Voir un chant": everything the database holds about one song, read-only. The
// song is typed as a number or a songbook reference, or handed over by another window through
// ContextSongNumber / ContextReference; each activation shows the song again from the files, so
// that edits made elsewhere appear.
class VoirChant : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit VoirChant(App &app, QWidget *parent = nullptr);

    void Activated() override;
    // The song shown, 0 when none (also as soon as the number box is changed).
    int CurrentSong() const { return m_song; }

    // "&Voir": shows the song the number box names.
    void Display();
    // "&Autres options": the song popup menu on the song shown.
    void OtherOptions();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildButtons();
    void BuildLabels();
    void BuildSongbookGrid();
    void Fill(const SongViewContent &view);
    void FillSongbooks(const std::vector<SongbookRow> &rows);
    void FitSongbookColumns();
    void ArrangeFor(int widthTwips, int heightTwips);

    App &m_app;
    int m_song = 0;
    bool m_placed = false;
    std::vector<SongbookRow> m_rows;
    QLineEdit *m_number;
    QPushButton *m_voir;
    QPushButton *m_autre;
    QPushButton *m_quitter;
    QLabel *m_titreT1;
    QLabel *m_titreT2;
    QLabel *m_titre1;
    QLabel *m_titre2;
    QList<QLabel *> m_dataLabels; // References, Source, Auteur1, Auteur2, Cle, Tempo
    QList<QLabel *> m_dataCaptions;
    Grid *m_songbooks;
    QLabel *m_copyright;
    QPlainTextEdit *m_texte;
    QFrame *m_line;
};
