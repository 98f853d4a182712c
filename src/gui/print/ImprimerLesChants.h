#pragma once

#include <QDialog>

class App;
class QLineEdit;

// "Imprimer les chants": songs printed one after the other, each typed by number or songbook
// reference and printed through its sheet window; the prompt stays open for the next one.
class ImprimerLesChants : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kEntryLength = 13;

    ImprimerLesChants(App &app, QWidget *parent = nullptr);

private:
    void PrintEntry();

    App &m_app;
    QLineEdit *m_entry = nullptr;
};
