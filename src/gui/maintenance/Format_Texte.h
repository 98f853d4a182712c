#pragma once

#include <QDialog>

class App;
class QLabel;
class QListWidget;
class QProgressBar;

// The text export: one of four tab-separated files written into "Mes chants". The window stays
// open for another export; a file that cannot be written is named in an error message.
class Format_Texte : public QDialog
{
    Q_OBJECT
public:
    explicit Format_Texte(App &app, QWidget *parent = nullptr);

    // OK and a double click: writes the chosen file.
    void Export();

private:
    void ShowFileName();

    App &m_app;
    QListWidget *m_list;
    QLabel *m_fileName;
    QProgressBar *m_bar;
};
