#pragma once

#include <QDialog>

class App;
class QLabel;
class QProgressBar;

// The database status: how many songs, how many of them and of their texts the publisher
// supplied, and the other counts. Recounted at every activation.
class Etat : public QDialog
{
    Q_OBJECT
public:
    explicit Etat(App &app, QWidget *parent = nullptr);

    // What each activation does: the song counts and their gauges.
    void Recount();

protected:
    bool event(QEvent *event) override;

private:
    QLabel *AddCountLabel(const QString &name);
    QProgressBar *AddGauge(const QString &name);
    void FitHeight();

    App &m_app;
    QLabel *m_songs;
    QProgressBar *m_publisherGauge;
    QLabel *m_publisherSongs;
    QProgressBar *m_textGauge;
    QLabel *m_publisherTexts;
    QLabel *m_others;
};
