#pragma once

#include <QDialog>

class App;
class Grid;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Gestion des recueils": adds songbooks and modifies them. Idle, it lists every songbook by
// name and shows the one clicked; editing, only the fields and "&Valider"/"&Abandonner" work,
// and the window cannot be closed.
class Gestion_Recueils : public QDialog
{
    Q_OBJECT
public:
    Gestion_Recueils(App &app, QWidget *parent = nullptr);

    bool IsEditing() const { return m_editing; }

    void ShowSongbook(int row);
    void Modify();
    void Add();
    void Store();
    void EnterIdleState();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *Box(const QString &name, int maxLength);
    void EnterEditingState(const QString &caption);

    App &m_app;
    bool m_editing = false;
    int m_songbook = 0;
    int m_row = -1;
    Grid *m_list;
    QPushButton *m_modifier;
    QPushButton *m_ajouter;
    QPushButton *m_quitter;
    QLineEdit *m_name;
    QLineEdit *m_publisher;
    QLineEdit *m_abbreviation;
    QCheckBox *m_inUse;
    QPushButton *m_valider;
    QPushButton *m_annuler;
};
