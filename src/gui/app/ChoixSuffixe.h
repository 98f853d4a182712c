#pragma once

#include <QDialog>

class App;
class QLineEdit;
class QPushButton;

// The folder-code dialog: the user types the three-character code of the database to open. A
// code is accepted only when its general record file exists. Cancelling asks whether to quit.
class ChoixSuffixe : public QDialog
{
    Q_OBJECT
public:
    enum class Outcome { Accepted, Cancelled, Quit };

    explicit ChoixSuffixe(App &app, QWidget *parent = nullptr);

    Outcome Result() const { return m_outcome; }
    // Shows the dialog modally, centred on the screen.
    static Outcome Choose(App &app);

    void done(int result) override;
    void reject() override;

private:
    void Validate();
    void AskToQuit();

    App &m_app;
    QLineEdit *m_suffixe;
    QPushButton *m_ok;
    QPushButton *m_quitter;
    Outcome m_outcome = Outcome::Cancelled;
    bool m_asking = false;
};
